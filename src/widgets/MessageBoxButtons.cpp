/** @file MessageBoxButtons.cpp The buttons of a message box: their row, their keys and what each does. */
#include "widgets/MessageBoxButtons.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "game/CTQGame.h"
#include "graphics/CFontDB.h"
#include "widgets/CMessageProp.h"
#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/ChatBoxSlot.h"
#include "widgets/MessageTypeTable.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMapBase.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

namespace {

// Draws a message box's row of buttons and turns input into what they do. Draw paints the window
// first and the buttons over it, leaving each button at its screen position, where HandleButtons
// next offers it events. Input goes to OK, the action, the history button and the right click in
// that order, and the first to answer ends the search; the box's base sees only what none of them
// took.
constexpr int kHandled = 3;

} // namespace

MessageBoxButtons::MessageBoxButtons() = default;
// Defined here, where CTQGenericButton is complete, because the unique_ptr members cannot delete
// the type that the header only forward-declares.
MessageBoxButtons::~MessageBoxButtons() = default;

std::unique_ptr<CTQGenericButton> MessageBoxButtons::Make(const char* caption)
{
    return std::make_unique<CTQGenericButton>(caption != nullptr ? caption : "",
                                              CFontDB::GetFont(GetFontDatabase(), kFont), 0);
}

void MessageBoxButtons::Place(CTQGenericButton& button, std::int32_t centre, std::int32_t left, std::int32_t top,
                              std::int32_t boxHeight)
{
    // With centre 100, a frame 80 wide, a button 24 high and a box 300 high at 0, 0, the button
    // lands at x 60, y 260.
    button.SetPosition(left + centre - button.GetFrameWidth() / 2, top + boxHeight - button.GetHeight() - kBottomGap);
}

int MessageBoxButtons::Draw(CNiceMsgBoxBasePause& box, std::int32_t pass)
{
    box.CWindow::Draw(pass);
    DrawButtons(box);
    return 0;
}

void MessageBoxButtons::DrawButtons(CNiceMsgBoxBasePause& box)
{
    const std::pair<CTQGenericButton*, std::int32_t> row[] = {
        {ok.get(), okCentre}, {action.get(), actionCentre}, {history.get(), historyCentre}};
    for (const auto& [button, centre] : row) {
        if (button == nullptr) {
            continue;
        }
        // The box's surface has its own origin, so the button is drawn at box-relative coordinates
        // and moved to screen coordinates afterwards.
        Place(*button, centre, 0, 0, box.GetHeight());
        button->SetSurface(box.GetSurface());
        button->Draw(0);
        Place(*button, centre, box.GetX(), box.GetY(), box.GetHeight());
    }
}

void MessageBoxButtons::RunAction()
{
    if (actionKind == MessageBoxAction::kGoto) {
        const CProvince::Point centre = GetProvinceCenter(parameter);
        CGameMapBase::CenterMapOn(centre.x, centre.y);
        InvalidateMap();
    }
    // The map-mode button shows the player's window of the parameter, without a trail
    // entry; a number of no window shows nothing.
    if (actionKind == MessageBoxAction::kMapMode) {
        if (CTQPlayer* player = GetLocalPlayer(); player != nullptr && parameter >= 0) {
            player->ShowWindow(static_cast<std::uint32_t>(parameter), 1);
        }
    }
}

void MessageBoxButtons::OpenProperties(std::int32_t messageType, CPoint at)
{
    if (messageType < 0 || static_cast<std::size_t>(messageType) >= kMessageTypeCount) {
        return;
    }
    // The dialog puts itself on the interface's windows.
    new CMessageProp(static_cast<std::uint32_t>(messageType), at);
}

int MessageBoxButtons::HandleEvent(CNiceMsgBoxBasePause& box, CTQEvent* event)
{
    const int answer = HandleButtons(box, event);
    // Naming the base class bypasses virtual dispatch, so this cannot come back through an
    // override in the box.
    return answer != 0 ? answer : box.CNiceMsgBoxBase::HandleEvent(event);
}

int MessageBoxButtons::HandleButtons(CNiceMsgBoxBasePause& box, CTQEvent* event)
{
    // Without an OK button nothing here reacts, not even the right click, and the event falls
    // through to the base.
    if (ok == nullptr) {
        return 0;
    }
    // Typing into the chat must never press a box's button.
    const bool typing = IsMultiplayerGame() && GetOpenChatBox() != nullptr;
    // Set again on every event, since the chat box can open or close while this box stays up.
    ok->SetHotkey(typing ? 0 : kReturnKey);
    if (action != nullptr) {
        action->SetHotkey(typing ? 0 : kSpace);
    }
    if (const int answer = ok->HandleEvent(event); answer != 0) {
        return ok->WasReleased() ? kTakenDelete : answer;
    }
    if (action != nullptr) {
        if (const int answer = action->HandleEvent(event); answer != 0) {
            if (!action->WasReleased()) {
                return answer;
            }
            RunAction();
            return kHandled;
        }
    }
    if (history != nullptr) {
        // Undoes the Disable of an earlier click; an event that OK or the action answers returns
        // before this and leaves the look unchanged.
        history->Enable();
        if (const int answer = history->HandleEvent(event); answer != 0) {
            if (!history->WasReleased()) {
                return answer;
            }
            history->Disable();
            return kHandled;
        }
    }
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input != nullptr && event->GetType() == CTQEVT_MOUSERBUP) {
        const std::int32_t x = input->Get(CTQInputEventData::x);
        const std::int32_t y = input->Get(CTQInputEventData::y);
        // Both edges count as inside: a box at x 100 with width 200 takes 100 to 300.
        if (x >= box.GetX() && x <= box.GetX() + box.GetWidth() && y >= box.GetY() &&
            y <= box.GetY() + box.GetHeight()) {
            OpenProperties(box.GetMessageType(), CPoint{x, y});
            return kHandled;
        }
    }
    return 0;
}
