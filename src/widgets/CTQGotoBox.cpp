/** @file CTQGotoBox.cpp The search panel's opening, search and drawing. */
#include "widgets/CTQGotoBox.h"

#include "core/LocalPlayerState.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "platform/win32/WinStrings.h"
#include "widgets/CEditBox.h"
#include "widgets/KeyCodes.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <cstdlib>

namespace {

/// "?", and the key with virtual-key code 220, which stands where "?" is on some keyboards.
constexpr std::int32_t kQuestionMark = '?';
constexpr std::int32_t kKey220 = -89;

constexpr const char* kFieldColour = "%777";
constexpr int kPromptRed = 240;
constexpr int kPromptGreen = 220;
constexpr int kPromptBlue = 176;

/// The panel's, the field's and the prompt's offsets from the screen's centre.
constexpr CPoint kPanelOffset{-300, -32};
constexpr CPoint kFieldOffset{-250, 0};
constexpr CPoint kPromptOffset{-290, -21};

std::int32_t KeyCode(CTQEvent* input)
{
    return input->GetType() == CTQEVT_KEYUP ? CTQInputEvent(*input).Get(CTQInputEventData::code) : 0;
}

/// The number at the start of the text, as the C library reads a decimal integer; 0
/// without leading digits.
long LeadingNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

CTQGotoBox::CTQGotoBox()
    : panel_(std::make_unique<CSprite>(kPanelFile)),
      field_(std::make_unique<CEditBox>(0, 0, kFieldWidth, kMaxLength, CFontDB::GetFont(GetFontDatabase(), kFont),
                                        CVideo::GetDrawingImage(), nullptr))
{
    field_->SetTextColour(kFieldColour);
}

CTQGotoBox::~CTQGotoBox()
{
    // Made anew with the display's pictures while open, the box would leave the game
    // held with nothing on screen to lift it.
    if (active_) {
        SetWindowPause(false);
    }
}

void CTQGotoBox::Open()
{
    field_->Clear();
    prompt_ = LookupText("GOTOBOX");
    active_ = true;
    if (!IsMultiplayerGame()) {
        SetWindowPause(true);
    }
}

void CTQGotoBox::Close()
{
    active_ = false;
    SetWindowPause(false);
}

int CTQGotoBox::HandleEvent(CTQEvent* input)
{
    if (input == nullptr) {
        return 0;
    }
    if (!active_) {
        const std::int32_t code = KeyCode(input);
        if (code != kQuestionMark && code != kKey220) {
            return 0;
        }
        Open();
        return kTaken;
    }
    const int answer = field_->HandleEvent(input);
    if (!field_->IsEntered()) {
        if (KeyCode(input) == kEscapeKey) {
            Close();
            return kTaken;
        }
        return answer;
    }
    if (const std::optional<CPoint> point = Find(field_->GetText())) {
        CGameMapBase::CenterMapOn(point->x, point->y);
        InvalidateMap();
        Close();
        return answer;
    }
    // The field is entered only by the Return that is this very event, never by an
    // Escape: the player edits the text and tries again, or closes the box with Escape.
    field_->ClearEntered();
    prompt_ = LookupText("GOTOBOX_FAIL");
    return answer;
}

std::optional<CPoint> CTQGotoBox::Find(const std::string& text)
{
    const long number = LeadingNumber(text);
    if (number >= 1 && number < kProvinceCount) {
        if (const CProvince* province = GetProvince(static_cast<std::int32_t>(number))) {
            return province->GetCentrePoint();
        }
    }
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province != nullptr && Windows::stricmp(province->GetName(), text.c_str()) == 0) {
            return province->GetCentrePoint();
        }
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        const CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr || Windows::stricmp(country->GetName(), text.c_str()) != 0) {
            continue;
        }
        // A country without a capital province has nowhere to be shown.
        const CProvince* capital = EventProvince(country->GetCapitalId());
        return capital != nullptr ? std::optional<CPoint>(capital->GetCentrePoint()) : std::nullopt;
    }
    return std::nullopt;
}

void CTQGotoBox::Draw()
{
    if (!active_) {
        return;
    }
    const CPoint centre{CVideo::GetWidth() / 2, CVideo::GetHeight() / 2};
    panel_->SetPosition(centre.x + kPanelOffset.x, centre.y + kPanelOffset.y);
    panel_->Draw(0);
    field_->SetPosition(centre.x + kFieldOffset.x, centre.y + kFieldOffset.y);
    field_->Draw(0);
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kFont);
    if (prompt_ != nullptr && font != nullptr) {
        font->DrawText(prompt_, centre.x + kPromptOffset.x, centre.y + kPromptOffset.y, CVideo::GetDrawingImage(),
                       CVideo::MakeColor(kPromptRed, kPromptGreen, kPromptBlue), nullptr);
    }
}
