/** @file SetUpPageParts.cpp The host and client pages' shared widgets, owner release and headings. */
#include "frontend/SetUpPageParts.h"

#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "frontend/CFrontEndPageBase.h"
#include "frontend/CPlayerEntry.h"
#include "frontend/MakeFrontEndButton.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "widgets/CEditBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQBtn.h"

namespace {

// Builds the widgets the host and client pages have in common, at fixed screen places, and draws
// their headings. The makers hand each widget to the calling page, which owns it from then on.
// ReleaseOwnerPage ends the life of the page that opened the current one, and the heading
// functions draw into the current drawing image, so they belong in a page's drawing.
constexpr const char* kButtonFile = "GFX\\interface\\frontend\\btn_frontend.bmp";
constexpr const char* kHeadingFont = "gfx\\fonts\\Lafayette30.bmp";
constexpr const char* kLineFont = "gfx\\fonts\\proforma12.bmp";
constexpr std::int32_t kOffScreen = -100;
constexpr std::int32_t kButtonY = 724;
constexpr std::int32_t kPlayerRows = 16;

// The position in this table is the button's index in the returned array, so the order must match
// what the pages expect; there is one label for each of the seven buttons.
constexpr const char* kButtonLabels[] = {
    "FEBTN_OPTIONS", "FEBTN_START", "FEBTN_ACCEPT", "FEBTN_BACK", "FEBTN_BACK", "FEBTN_BACK", "FEBTN_CANCEL",
};

} // namespace

std::array<std::unique_ptr<CTQBtn>, 7> MakeSetUpButtons()
{
    std::array<std::unique_ptr<CTQBtn>, 7> buttons;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        // Every button starts off the screen, and only those placed below become visible at once.
        buttons[k] = MakeFrontEndButton(kButtonFile, kButtonLabels[k], 0, kOffScreen, kOffScreen);
    }
    // OPTIONS stays down while the options box is open.
    buttons[0]->SetAutoRelease(false);
    // Left to right the row is OPTIONS (0), BACK (3), START (1), which is not the order of the
    // indices.
    buttons[0]->SetPosition(280, kButtonY);
    buttons[3]->SetPosition(524, kButtonY);
    buttons[1]->SetPosition(768, kButtonY);
    return buttons;
}

std::unique_ptr<CNewListBox> MakeChatList()
{
    auto list = std::make_unique<CNewListBox>(680, 154, 0, 0);
    list->SetPosition(290, 480);
    return list;
}

std::unique_ptr<CEditBox> MakeChatEdit()
{
    auto edit = std::make_unique<CEditBox>(290, 650, 740, 256, CFontDB::GetFont(GetFontDatabase(), kLineFont),
                                           CVideo::GetDrawingImage(), "");
    edit->SetTextPixel(0xFFFF);
    return edit;
}

std::unique_ptr<CNewListBox> MakePlayerList()
{
    const CFont* font = CFontDB::GetFont(GetFontDatabase(), kLineFont);
    const std::int32_t lineHeight = font != nullptr ? font->GetLineHeight() : 0;
    // Sixteen rows and one pixel: a line height of 15 gives 241. Without the font the height is
    // just 1.
    auto list = std::make_unique<CNewListBox>(CPlayerEntry::kRowWidth, kPlayerRows * lineHeight + 1, 0, 0);
    list->SetPosition(30, 506);
    return list;
}

void ReleaseOwnerPage(CFrontEndPageBase*& owner)
{
    if (owner == nullptr) {
        return;
    }
    CFrontEndPageBase* told = owner;
    // Cleared through the reference before the owner handles the event, so the page no longer
    // points at it while it is told and deleted.
    owner = nullptr;
    auto started = MakeEvent<CTQGenericEvent>(CTQEVT_GAME_STARTED, kSystemId);
    // The event is only lent to the owner; it is freed when this function ends.
    told->HandleEvent(started.get());
    // Nobody else holds the owner once the front end has moved on to this page.
    delete told;
}

void DrawSetUpHeading(const char* text, std::int32_t x, std::int32_t y)
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kHeadingFont);
    if (CImage* screen = CVideo::GetDrawingImage(); font != nullptr && screen != nullptr) {
        font->DrawTextCentered(text, x, y, screen, CVideo::MakeColor(255, 255, 255), nullptr);
    }
}

void DrawSetUpHeadings()
{
    DrawSetUpHeading(LookupText("FESTR_SCENARIOS"), 112, 20);
    // The count is read at each drawing, so the heading follows players who join or leave; three
    // players give "3" and then the looked-up word.
    DrawSetUpHeading(FormatText("%d %s", SessionPlayerCount(), LookupText("FESTR_PLAYERS")).c_str(), 132, 476);
}

std::int32_t SessionPlayerCount()
{
    const CDirectPlay* session = GetDirectPlay();
    return session != nullptr ? session->GetPlayerCount() : 0;
}
