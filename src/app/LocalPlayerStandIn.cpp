/** @file LocalPlayerStandIn.cpp Stand-in of the local player: its pause, what the clock asks of it, the history's bound and its zoom buttons. */
#include "app/LocalPlayerStandIn.h"

#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"
#include "windows/CPauseOwner.h"
#include "widgets/CButtonHandler.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "windows/CTQPauseHandler.h"
#include "world/CGameMap.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <memory>

namespace {

/// The player has no pause button and no dialogs yet; he plays the slot of his session
/// index, and each slot's player its own country.
class StandInOwner : public CPauseOwner {
public:
    void ReleasePauseButton() override {}
    bool IsDialogOpen() const override { return false; }
    std::uint32_t GetSessionSlot() const override
    {
        const auto& index = GetGameHooks().sessionPlayerIndex;
        return index ? index() : 0;
    }
    bool IsOwnCountryAtSlot(std::uint32_t slot) const override { return slot == GetSessionSlot(); }
};

/// The commands of the zoom buttons; the map's, while there is one.
class ZoomCommands : public CButtonHandler {
public:
    int OnButton(std::int32_t id) override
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
};

struct StandIn {
    StandIn()
    {
        LoadInterfaceButtons(buttons, LocalPlayerStandIn::kButtonFile);
        Place(BUTTON_ZOOM_IN, LocalPlayerStandIn::kZoomInY);
        Place(BUTTON_ZOOM_OUT, LocalPlayerStandIn::kZoomOutY);
    }
    ~StandIn() { RemoveInterfaceButtons(buttons); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    void Place(std::int32_t id, std::int32_t y)
    {
        if (CTQInterfaceBaseBtn* button = GetInterfaceButton(buttons, id)) {
            button->SetHandler(&zoom);
            button->SetHomePosition(LocalPlayerStandIn::kZoomX, y);
            ShowInterfaceButton(buttons, id);
        }
    }

    StandInOwner owner;
    CTQPauseHandler pause{owner};
    ZoomCommands zoom;
    InterfaceButtonTable buttons{};
};

std::unique_ptr<StandIn> g_player;

LocalPlayerState AskPlayer()
{
    return LocalPlayerState{true, false, g_player->pause.IsPaused()};
}

} // namespace

void LocalPlayerStandIn::Create()
{
    g_player = std::make_unique<StandIn>();
    SetLocalPlayerQuery(AskPlayer);
    // A player sits at this machine, though he plays no slot yet: the provinces show
    // their sprites.
    EnableProvinceSprites();
    // The map shows what the player sees from now on.
    RefreshMapMode();
    // The start-up box closed at once: the game's timer starts.
    QueueEvent(MakeEvent<CTQGenericEvent>(CTQEVT_START_GAME_TIMER, kSystemId).release());
}

void LocalPlayerStandIn::Delete()
{
    SetLocalPlayerQuery(nullptr);
    g_player.reset();
}

void LocalPlayerStandIn::OnTickLoop()
{
    CMessageHistoryList* history = GetMessageHistory();
    if (g_player != nullptr && history != nullptr && history->GetCount() > CMessageHistoryList::kMaxLines) {
        history->RemoveOldestEntry();
    }
}

const InterfaceButtonTable* LocalPlayerStandIn::GetButtons()
{
    return g_player != nullptr ? &g_player->buttons : nullptr;
}
