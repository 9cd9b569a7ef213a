/** @file CTQPlayerStandIns.cpp Stand-ins of the local player's operations that the panel code and the key handler fill. */
#include "windows/CTQPlayer.h"

#include "widgets/CTQInterfaceBaseBtn.h"
#include "world/CGameMap.h"

namespace {

/// Where the zoom buttons stand on the panel until the panel lays out every button.
constexpr std::int32_t kZoomX = 216;
constexpr std::int32_t kZoomInY = 662;
constexpr std::int32_t kZoomOutY = 742;

} // namespace

void CTQPlayer::ShowWindow(std::uint32_t window, std::int32_t) { currentWindow_ = window; } // Filled by the panel code.
int CTQPlayer::Draw(std::int32_t) { return 0; } // Filled by the panel code.
CCoatOfArms* CTQPlayer::GetOwnCoatOfArms() { return ownCoatOfArms_; } // Filled by the panel code.
void CTQPlayer::UpdateOwnerCoatOfArms() {} // Filled by the panel code.
void CTQPlayer::RebuildOwnCoatOfArms() {} // Filled by the panel code.
void CTQPlayer::UpdateTooltip() {} // Filled by the panel code.
void CTQPlayer::UpdateHover() {} // Filled by the panel code.

// Filled by the panel code: until it lays out every button, the zoom buttons alone
// stand on the panel and zoom the map.
void CTQPlayer::LayoutButtons()
{
    for (const auto& [id, y] : {std::pair{BUTTON_ZOOM_IN, kZoomInY}, std::pair{BUTTON_ZOOM_OUT, kZoomOutY}}) {
        if (CTQInterfaceBaseBtn* button = GetInterfaceButton(buttonTable_, id); button != nullptr) {
            button->SetHomePosition(kZoomX, y);
            if (button->GetPosition().x != kZoomX) {
                ShowInterfaceButton(buttonTable_, id);
            }
        }
    }
}

// Filled by the panel code.
int CTQPlayer::OnButton(std::int32_t id)
{
    CGameMap* map = GetGameMap();
    if (map == nullptr) {
        return 0;
    }
    switch (id) {
    case BUTTON_ZOOM_IN:
        return map->ZoomIn();
    case BUTTON_ZOOM_OUT:
        return map->ZoomOut();
    default:
        return 0;
    }
}

int CTQPlayer::HandleKeyUp(CTQEvent*) { return 0; } // Filled by the key handler.
int CTQPlayer::HandleQuestionBoxAnswer(CTQEvent*) { return kTaken; } // Filled by the key handler.
