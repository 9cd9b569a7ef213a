/** @file CEventWindow.cpp The window of a database game event: its layout, its options and the choice. */
#include "windows/CEventWindow.h"

#include "core/HandsOffSwitch.h"
#include "core/LocalPlayerState.h"
#include "countries/CTQCountry.h"
#include "countries/LocalPlayerCountry.h"
#include "data/CNewText.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "script/CTQGameEvent.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/KeyCodes.h"

#include <memory>

namespace {

// The window lays itself out from top to bottom with a running y, and creates its surface only
// when the last option has been placed and the height is known. Each option becomes a button whose
// part id is the option's number, and OnButton hands that number back to the game event as the
// selection. The pause is bound to the window's life: the constructor may set it and the
// destructor lifts it.
constexpr std::int32_t kPictureTop = 16;
constexpr std::int32_t kArmsInset = 14;
constexpr std::int32_t kArmsTop = 12;
/// Commands an only option may have for the info line to list them.
constexpr std::size_t kMostListed = 4;

const CTQCountry* LocalCountry()
{
    return LocalPlayerCountry();
}

/// The text's rows times the font's height: what the line takes up.
std::int32_t RowsHeight(const CNewListBox& line)
{
    const std::int32_t height = line.GetFont() != nullptr ? line.GetFont()->GetLineHeight() : 0;
    return static_cast<std::int32_t>(line.GetCount()) * height;
}

// True when option 0 stands alone and has one to four commands, so that the info line can spell
// them out. With five commands, none, or a second option, the general info text is used.
bool ListsItsOnlyOption(const CTQGameEvent& event)
{
    const std::size_t commands = event.GetCommands(0).size();
    return commands >= 1 && commands <= kMostListed && !event.HasOption(1) && !event.HasOption(2) &&
           !event.HasOption(3);
}

} // namespace

// Without a local country the base window gets -1 for the country number.
CEventWindow::CEventWindow(CTQGameEvent* event)
    : CInterfaceWindow(0, LocalCountry() != nullptr ? LocalCountry()->GetId().number : -1), event_(event)
{
    if (!IsMultiplayerGame() && !IsHandsOffOn()) {
        SetWindowPause(true);
    }
}

CEventWindow::~CEventWindow()
{
    SetWindowPause(false);
}

void CEventWindow::Build()
{
    const std::size_t length = event_->GetDescription().size();
    // A description of 1500 characters still gets the 400 column, 1501 to 2000 get 500, and 2001
    // or more get 600. With the margin, the narrowest window is 464 wide.
    const std::int32_t column = length >= 2001 ? kWide : length > 1500 ? kMiddle : kNarrow;
    const std::int32_t width = column + kMargin;
    ResetAreas(column, kAreaHeight);
    SetPicture(kPicture);
    CSprite picture;
    picture.LoadImage(kPicture);

    // The picture is drawn 16 pixels down, so this leaves 16 free below it: a picture 100 high
    // ends at 116 and the title starts at 132.
    std::int32_t y = picture.GetHeight() + 32;
    // Moves y on by the rows the text really fills, not by the height of its area, so short texts
    // leave no hole. As y is shared, the order of the calls is the order on screen.
    const auto place = [&](std::int32_t index, const char* text, std::int32_t after) {
        CNewListBox& line = GetArea(index);
        line.AddText(text);
        line.SetPosition((width - line.GetWidth()) / 2, y);
        y += RowsHeight(line) + after;
    };
    place(1, event_->GetTitle().c_str(), 28);
    place(2, event_->GetDescription().c_str(), 21);
    place(3, ListsItsOnlyOption(*event_) ? GetOptionText(0) : LookupText("EVENTBUTTON_INFO"), 5);

    CFont* font = CFontDB::GetFont(GetFontDatabase(), CTQGenericButton::kDefaultFont);
    for (int option = 0; option < CTQGameEvent::kOptionCount; ++option) {
        if (!event_->HasOption(option)) {
            continue;
        }
        auto button = std::make_unique<CTQGenericButton>(event_->GetCaption(option).c_str(), font, column);
        // Missing options are skipped without renumbering: with options 0 and 2 the buttons keep
        // ids 0 and 2, as OnButton expects.
        button->SetId(option);
        button->SetPosition((width - button->GetFrameWidth()) / 2, y);
        y += button->GetHeight() + kPartGap;
        AddPart(button.release());
    }
    // Return chooses only where there is nothing to choose between; with several options no button
    // gets the key.
    if (GetParts().size() == 1) {
        GetParts().front()->SetHotkey(kReturnKey);
    }

    // The height is rounded up to a multiple of 16 and one more 16 is added: y = 301 gives 304 +
    // 16 = 320, and y = 305 gives 336. Surfaces can be handed to the parts and areas only after
    // this call.
    Create(nullptr, width, (y + 15) / 16 * 16 + 16, 16);
    for (const auto& part : GetParts()) {
        part->SetSurface(GetSurface());
    }
    picture.SetSurface(GetSurface());
    picture.SetPosition((width - picture.GetWidth()) / 2, kPictureTop);
    picture.Draw(0);
    SetCountry(GetCountry());
    CCoatOfArms& arms = *GetArms();
    // One coat of arms is drawn twice, at mirrored places: in a window 464 wide, arms 50 wide
    // stand at 14 and at 400.
    for (const std::int32_t left : {kArmsInset, width - arms.GetWidth() - kArmsInset}) {
        arms.SetPosition(left, kArmsTop);
        arms.Draw(0);
    }
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        GetArea(i).SetSurface(GetSurface());
        GetArea(i).Draw(0);
    }
}

int CEventWindow::HandleEvent(CTQEvent* event)
{
    // The base goes first so that the option buttons get their clicks and keys before the switch
    // below swallows them.
    const int answer = CInterfaceWindow::HandleEvent(event);
    if (answer != 0) {
        return answer;
    }
    if (GetParts().empty()) {
        return 1;
    }
    switch (event->GetType()) {
    case CTQEVT_MOUSELBUP:
    case CTQEVT_MOUSELBDOWN:
    case CTQEVT_MOUSELBDOUBLECLICK:
    case CTQEVT_KEYUP:
        // No acting elsewhere on the screen before the choice.
        return 3;
    default:
        return 0;
    }
}

int CEventWindow::OnButton(std::int32_t partId)
{
    if (partId < 0 || partId >= CTQGameEvent::kOptionCount) {
        return 0;
    }
    const CTQCountry* local = LocalCountry();
    // The choosing country is set before the selection is posted, so the event already knows who
    // chose when it goes out; with no local country it is an empty id.
    event_->SetChoosingCountry(local != nullptr ? local->GetId() : CTQID{});
    event_->PostSelection(partId);
    return 1;
}

bool CEventWindow::IsPartDisabled(std::int32_t)
{
    return false;
}

// The pointer leads into optionText_, which the next call clears and refills, so a caller must be
// done with one option's text before asking for another's.
const char* CEventWindow::GetOptionText(std::int32_t partId)
{
    optionText_.clear();
    for (const CTQCommand& command : event_->GetCommands(partId)) {
        optionText_ += command.GetDescription() + "\n";
    }
    return optionText_.c_str();
}
