/** @file CInterface.cpp The interface's routing, draws, lists and cursors. */
#include "widgets/CInterface.h"

#include "core/CConfig.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CPaletteDB.h"
#include "events/CTQChatEvent.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "graphics/CDisplayList.h"
#include "graphics/CFontDB.h"
#include "graphics/CMiniMap.h"
#include "graphics/CSprite.h"
#include "widgets/CInput.h"
#include "widgets/CInputable.h"
#include "widgets/CShowDots.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGotoBox.h"
#include "widgets/CWindow.h"
#include "widgets/ChatBoxSlot.h"
#include "widgets/ChatRecipients.h"
#include "widgets/HelpPicture.h"
#include "widgets/MessageHistoryBand.h"
#include "widgets/OptionsPageInput.h"
#include "widgets/SpanTable.h"
#include "world/CGameMap.h"

#include <string>

namespace {

// Set only once the constructor has returned, so GetInterface answers null to any code that runs
// during construction.
CInterface* g_interface = nullptr;

constexpr const char* kPanelTopFile = "gfx\\interface\\top.bmp";
constexpr const char* kPanelMiddleFile = "gfx\\interface\\middle.bmp";
constexpr const char* kPanelBottomFile = "gfx\\interface\\bottom.bmp";
constexpr const char* kActiveCursorFile = "gfx\\interface\\cursor_active.bmp";
constexpr const char* kInactiveCursorFile = "gfx\\interface\\cursor_inactive.bmp";
constexpr const char* kWaitingFont = "gfx\\fonts\\proformaB12.bmp";
constexpr std::int32_t kWaitingY = 58;
constexpr std::uint16_t kWhite = 0xFFFF;
/// The message type of history lines that do not come from the message handler.
constexpr std::int32_t kNoMessageType = -1;

constexpr std::int32_t kPlus = '+';
constexpr std::int32_t kMinus = '-';
constexpr std::int32_t kFullStop = '.';
constexpr std::int32_t kComma = ',';

/// The chat box's answer when Escape closed it.
constexpr int kChatClosed = 1;

/// A game runs, and the front end does not stand over it.
bool IsGameScreen()
{
    return IsGameRunning() && !IsFrontEndActive();
}

// An empty hook answers 0, which the callers read as not taken.
int Offer(const EventHook& hook, CTQEvent* event)
{
    if (!hook) {
        return 0;
    }
    // The call goes through a copy, so a handler that empties or replaces the stored hook while it
    // runs does not destroy the callable it is running in.
    const EventHook held = hook;
    return held(event);
}

/// Keeps the receivers' nodes while they are walked, nested walks and an error that
/// ends a walk too: the list's lock is a flag, so only the outermost walk unlocks it.
class ReceiverWalk {
public:
    ReceiverWalk(CList<CInputable*>& list, std::uint32_t& walks) : list_(list), walks_(walks)
    {
        // A walk started inside another raises the count from 1 to 2 and leaves the lock alone;
        // its end brings the count back to 1, and only the outer walk's end, at 0, unlocks.
        if (walks_++ == 0) {
            list_.Lock();
        }
    }
    ~ReceiverWalk()
    {
        if (--walks_ == 0) {
            list_.Unlock();
        }
    }
    ReceiverWalk(const ReceiverWalk&) = delete;
    ReceiverWalk& operator=(const ReceiverWalk&) = delete;

private:
    CList<CInputable*>& list_;
    std::uint32_t& walks_;
};

/// +1 for a key that makes the game faster, -1 slower, 0 for none. The plain keys are
/// text while the chat box is open; the control forms never are.
int SpeedStep(CTQEvent* input)
{
    if (input->GetType() != CTQEVT_KEYUP) {
        return 0;
    }
    // The cast rests on the type check above.
    const std::int32_t code = static_cast<CTQInputEvent*>(input)->Get(CTQInputEventData::code);
    const bool typing = GetOpenChatBox() != nullptr;
    // Control is asked for when the event is handled, not when the key went down. With the chat
    // box open, '.' gives 0 here and goes on to the box as text, while '+' with Control still
    // gives 1.
    if ((code == kPlus && CInput::IsControlHeld()) || (code == kFullStop && !typing)) {
        return 1;
    }
    if ((code == kMinus && CInput::IsControlHeld()) || (code == kComma && !typing)) {
        return -1;
    }
    return 0;
}

} // namespace

CInterface::CInterface()
{
    SetName("d");
    // Must come before LoadFrameBitmaps, which gives this palette to the three panel pictures.
    palette_ = GetPalette("topblob.act");
    LoadFrameBitmaps();
    // The one object is listed three times, and Draw tells the calls apart by their pass. Without
    // a display list the interface is still made, but is registered for no draw.
    if (CDisplayList* list = GetDisplayList()) {
        list->Add(this, kPanelLayer, kPanelPass);
        list->Add(this, kButtonLayer, kButtonPass);
        list->Add(this, kWindowLayer, kWindowPass);
    }
    ResetSpanTable();
    ReloadCursors();
    // A window's answer to a system event is its own affair: were it the interface's,
    // the router would keep the event from this machine's countries alone, and the
    // machines would part ways (an expired notice would cost this machine a day).
    GetSystemReceivers().gameInterface = [this](CTQEvent* event) {
        HandleEvent(event);
        return 0;
    };
    // A reload may give the cursors new indices, so the hook answers the fresh index of whichever
    // cursor was selected before.
    CVideo::SetCursorReloadHook([this] {
        ReloadCursors();
        return static_cast<int>(selectedCursor_ == 0 ? cursorActive_ : cursorInactive_);
    });
}

void CInterface::SetShowDots(std::unique_ptr<CShowDots> dots)
{
    // The old overlay leaves the display list before the assignment below deletes it, so the list
    // keeps no pointer to it. The new one is not added to the list here.
    if (CDisplayList* list = GetDisplayList(); list != nullptr && showDots_ != nullptr) {
        list->Remove(showDots_.get());
    }
    showDots_ = std::move(dots);
}

CInterface::~CInterface()
{
    // Both hooks capture this object, so they are emptied before anything is torn down; otherwise
    // a cursor reload or a system event could call into a half-destroyed interface.
    CVideo::SetCursorReloadHook(nullptr);
    GetSystemReceivers().gameInterface = nullptr;
    CVideo::ClearCursors();
    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(this);
    }
    DeletePanel();
    gotoBox_.reset();
    if (CDisplayList* list = GetDisplayList(); list != nullptr && showDots_ != nullptr) {
        list->Remove(showDots_.get());
    }
    showDots_.reset();
    DeleteWindows();
    buttons_.UnlinkAll();
}

// Each round asks for the first window afresh instead of following a kept node, so a destructor
// that takes other windows off the list does not upset the loop. It ends when the list is empty.
void CInterface::DeleteWindows()
{
    // One at a time and unlinked first: a window's destructor may unlink itself.
    while (CDrawable* window = windows_.FindFirst([](CDrawable&) { return true; })) {
        windows_.Unlink(window);
        delete window;
    }
}

int CInterface::HandleInput(CTQEvent* input)
{
    int r = Offer(CInput::GetConsoleHook(), input);
    const EventHook& optionsPage = GetOptionsPageInput();
    // While an options page has its hook set, its answer is final: even a 0 is returned, and
    // nothing below sees the event.
    if (r == 0 && optionsPage) {
        return Offer(optionsPage, input);
    }
    // The goto box is passed over while the chat box is open, so that typed text reaches the chat
    // line.
    if (r == 0 && gotoBox_ != nullptr && IsGameScreen() && GetOpenChatBox() == nullptr) {
        r = gotoBox_->HandleEvent(input);
    }
    if (r == 0 && !IsGameScreen()) {
        // Off the game screen only kTaken stops the event here; any other answer from the
        // receivers lets it go on to the windows and the front end. In a game any non-zero answer
        // stops it.
        if (OfferToReceivers(input) == kTaken) {
            return kTaken;
        }
        if (const int answer = windows_.HandleEvent(input); answer != 0) {
            return answer;
        }
        return Offer(GetSystemReceivers().frontEnd, input);
    }
    // Asked before the chat box gets the event, which is why SpeedStep itself checks whether text
    // is being typed.
    if (const int step = SpeedStep(input); step != 0) {
        ChangeSpeed(step);
        return kTaken;
    }
    // From here each taker is asked only while r is still 0, so the first non-zero answer wins and
    // is returned below.
    if (r == 0) {
        r = HandleChatInput(input);
    }
    if (r == 0) {
        r = windows_.HandleEvent(input);
    }
    if (r == 0) {
        if (MessageHistoryBand* history = GetMessageHistoryBand()) {
            r = history->HandleEvent(input);
        }
    }
    if (r == 0) {
        r = buttons_.HandleEvent(input);
    }
    if (r != 0) {
        return r;
    }
    if (CMiniMap* mini = GetMiniMap(); mini != nullptr && GetLocalPlayerState().exists) {
        if (const int answer = mini->HandleEvent(input); answer != 0) {
            return answer;
        }
    }
    if (const int answer = OfferToReceivers(input); answer != 0) {
        return answer;
    }
    // The map comes last, so a click or key reaches the world only when nothing in front of it
    // answered.
    CGameMap* map = GetGameMap();
    return map != nullptr ? map->HandleInput(input) : 0;
}

void CInterface::ChangeSpeed(int step)
{
    CConfig* config = GetConfig();
    // Elsewhere than on the server nothing changes, yet HandleInput still reports the key as
    // taken.
    if (!IsServer() || config == nullptr) {
        return;
    }
    const std::int32_t speed = config->GetBlock().GetGameSpeed();
    if ((step > 0 && speed >= ConfigBlock::kMaxGameSpeed) || (step < 0 && speed <= 0)) {
        return;
    }
    // The new speed in either direction: speed 3 with step -1 gives 2, and the history line is
    // then looked up under GAMESPEED2.
    const std::int32_t faster = speed + step;
    config->GetBlock().SetGameSpeed(faster);
    if (CTQTimer* clock = GetTimer()) {
        clock->SetSpeed(faster);
    }
    if (MessageHistoryBand* history = GetMessageHistoryBand()) {
        const std::string key = FormatLiteral("GAMESPEED%d", faster);
        history->AddEntry(LookupText(key.c_str()), kNoMessageType);
    }
}

int CInterface::OfferToReceivers(CTQEvent* input)
{
    // A receiver may leave the list while it takes the event: the walk's nodes stay.
    const ReceiverWalk walk(receivers_, receiverWalks_);
    int last = 0;
    for (CList<CInputable*>::Node* node = receivers_.GetHead(); node != nullptr; node = node->next) {
        // A receiver removed during the walk keeps its node, marked as deleted. It must be
        // skipped, since the receiver itself may already be gone.
        if (node->deleted != 0) {
            continue;
        }
        // Only the latest answer is kept: receivers answering 1 and then 0 give 0.
        last = node->data->HandleInput(input);
        if (last == kTaken) {
            break;
        }
    }
    return last;
}

int CInterface::HandleChatInput(CTQEvent* input)
{
    ChatBox* box = GetOpenChatBox();
    if (box == nullptr) {
        return 0;
    }
    const int answer = box->HandleEvent(input);
    if (answer == kChatClosed) {
        // The box is gone after this call, so box must not be used again.
        DeleteOpenChatBox();
        return kTaken;
    }
    // A non-zero answer without the send mark means the box used the input itself; it stays open.
    if (answer == 0 || !box->IsSendSet()) {
        return answer;
    }
    if (MessageHistoryBand* history = GetMessageHistoryBand()) {
        history->RestoreShown();
    }
    if (const ChatRecipients* players = GetChatRecipients()) {
        const std::string text = box->GetText();
        const std::int32_t self = players->GetLocalIndex();
        // The sender's own line is queued on this machine whether marked or not; the others get
        // theirs over the net only if marked. With three players, self 0 and only player 2 marked,
        // 0 is queued, 1 gets nothing and 2 is sent one.
        for (std::int32_t index = 0; index < players->GetPlayerCount(); ++index) {
            if (index == self) {
                QueueEvent(new CTQChatEvent(text.c_str(), self, players->GetPlayerCountry(index)));
            } else if (players->IsMarked(index)) {
                SendEventToNetNow(new CTQChatEvent(text.c_str(), self, players->GetPlayerCountry(index)));
            }
        }
    }
    DeleteOpenChatBox();
    return answer;
}

int CInterface::HandleEvent(CTQEvent* event)
{
    if (!IsGameScreen()) {
        // The front end's answer is dropped, and the windows get the event whatever it was.
        Offer(GetSystemReceivers().frontEnd, event);
        return windows_.HandleEvent(event);
    }
    if (const int answer = windows_.HandleEvent(event); answer != 0) {
        return answer;
    }
    if (ChatBox* box = GetOpenChatBox()) {
        if (const int answer = box->HandleEvent(event); answer != 0) {
            return answer;
        }
    }
    if (MessageHistoryBand* history = GetMessageHistoryBand()) {
        if (const int answer = history->HandleEvent(event); answer != 0) {
            return answer;
        }
    }
    return buttons_.HandleEvent(event);
}

int CInterface::Draw(std::int32_t pass)
{
    // With the front end up the pass is not looked at: each call paints the windows, starting from
    // a reset span table.
    if (IsFrontEndActive()) {
        PaintWindows();
        return 0;
    }
    if (!IsGameRunning()) {
        return 0;
    }
    // A shown help picture takes the place of the panel, the buttons and the windows in each pass.
    if (CSprite* help = GetShownHelpPicture()) {
        help->SetPosition(0, 0);
        help->Draw(pass);
        return 0;
    }
    switch (pass) {
    case kPanelPass:
        if (IsMultiplayerGame() && IsWaitingForPlayers()) {
            DrawWaitingNotice();
        }
        if (MessageHistoryBand* history = GetMessageHistoryBand()) {
            history->Draw(pass);
        }
        DrawPanel();
        break;
    case kButtonPass:
        buttons_.Draw(pass);
        break;
    default:
        PaintWindows();
        if (gotoBox_ != nullptr) {
            gotoBox_->Draw();
        }
        break;
    }
    return 0;
}

void CInterface::DrawWaitingNotice()
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kWaitingFont);
    if (font == nullptr) {
        return;
    }
    // The middle of the area right of the panel: at a screen width of 1024 it is 244 + 780 / 2 =
    // 634.
    const std::int32_t centre = kPanelWidth + (CVideo::GetWidth() - kPanelWidth) / 2;
    font->DrawTextCentered(LookupText("WAITING_FOR_PLAYERS"), centre, kWaitingY, CVideo::GetDrawingImage(), kWhite,
                           nullptr);
}

void CInterface::DrawPanel()
{
    std::int32_t y = 0;
    // Each piece starts where the one above ends: heights of 100 and 200 put the pieces at 0, 100
    // and 300. All three must exist, as LoadFrameBitmaps leaves them.
    for (CSprite* piece : {panelTop_.get(), panelMiddle_.get(), panelBottom_.get()}) {
        piece->SetPosition(0, y);
        piece->Draw(kPanelPass);
        y += piece->GetHeight();
    }
}

std::int32_t CInterface::GetPanelBottom() const
{
    std::int32_t bottom = 0;
    for (const CSprite* piece : {panelTop_.get(), panelMiddle_.get(), panelBottom_.get()}) {
        // A missing piece counts as 0, so the height can be asked for while the panel is deleted.
        bottom += piece != nullptr ? piece->GetHeight() : 0;
    }
    return bottom;
}

void CInterface::PaintWindows()
{
    // Spans left from the last paint would hide parts of the windows now. What this paint leaves
    // in the table is what IsPointCovered reads.
    ResetSpanTable();
    windows_.DrawReverse(kWindowPass);
}

void CInterface::DeletePanel()
{
    panelTop_.reset();
    panelMiddle_.reset();
    panelBottom_.reset();
}

void CInterface::LoadFrameBitmaps()
{
    DeletePanel();
    panelTop_ = std::make_unique<CSprite>(kPanelTopFile);
    panelBottom_ = std::make_unique<CSprite>(kPanelBottomFile);
    panelMiddle_ = std::make_unique<CSprite>(kPanelMiddleFile);
    for (CSprite* piece : {panelTop_.get(), panelMiddle_.get(), panelBottom_.get()}) {
        piece->SetPalette(palette_);
    }
    // Reset first, so the old box is destroyed before the new one is constructed; the assignment
    // alone would build the new one while the old still lived.
    gotoBox_.reset();
    gotoBox_ = std::make_unique<CTQGotoBox>();
}

void CInterface::ReloadCursors()
{
    // The stored indices are void from here until both are loaded again. Nothing is selected here;
    // that is left to SetCursor or to the reload hook's answer.
    CVideo::ClearCursors();
    cursorInactive_ = static_cast<std::uint32_t>(CVideo::AddCursor(kInactiveCursorFile));
    cursorActive_ = static_cast<std::uint32_t>(CVideo::AddCursor(kActiveCursorFile));
}

void CInterface::SetCursor(std::int32_t index)
{
    // Keeps the choice, not the video's index, because the index may change with a reload. Any
    // value but 0 selects the inactive cursor.
    selectedCursor_ = index;
    CVideo::SetCursor(static_cast<int>(index == 0 ? cursorActive_ : cursorInactive_));
}

void CInterface::AddWindow(CWindow* window)
{
    windows_.Append(window);
}

void CInterface::AddWindowFront(CWindow* window)
{
    windows_.Prepend(window);
}

void CInterface::RemoveWindow(CWindow* window)
{
    windows_.Unlink(window);
}

void CInterface::AddButton(CDrawable* button)
{
    buttons_.Append(button);
}

void CInterface::RemoveButton(CDrawable* button)
{
    buttons_.Unlink(button);
}

void CInterface::AddInputable(CInputable* receiver)
{
    receivers_.AddTail(receiver);
}

void CInterface::RemoveInputable(CInputable* receiver)
{
    receivers_.Remove(receiver);
}

void CInterface::DeleteInputable(CInputable* receiver)
{
    // Unlinking comes before deleting, so that a walk under way finds the node marked and does not
    // call the deleted receiver.
    RemoveInputable(receiver);
    delete receiver;
}

std::int32_t CInterface::GetButtonIdAt(std::int32_t x, std::int32_t y)
{
    CDrawable* hit = buttons_.FindFirst([x, y](CDrawable& member) {
        // List members that are not a CTQBtn are passed over, and the static_cast below relies on
        // that.
        auto* button = dynamic_cast<CTQBtn*>(&member);
        return button != nullptr && button->HitTest(x, y) != 0;
    });
    return hit != nullptr ? static_cast<CTQBtn*>(hit)->GetId() : -1;
}

CWindow* CInterface::FindWindowAt(const CPoint& point)
{
    // Searched from the end, in step with the painting order, so the topmost window wins. With
    // both edges included, a window at x 10 of width 20 holds columns 10 to 30.
    CDrawable* found = windows_.FindLast([&point](CDrawable& member) {
        auto* window = dynamic_cast<CWindow*>(&member);
        return window != nullptr && point.x >= window->GetX() && point.x <= window->GetX() + window->GetWidth() &&
               point.y >= window->GetY() && point.y <= window->GetY() + window->GetHeight();
    });
    return static_cast<CWindow*>(found);
}

const char* CInterface::GetWindowTooltipAt(const CPoint& point)
{
    CWindow* window = FindWindowAt(point);
    return window != nullptr ? window->GetTooltip(point) : nullptr;
}

const char* CInterface::GetWindowDropDownTextAt(const CPoint& point)
{
    CWindow* window = FindWindowAt(point);
    return window != nullptr ? window->GetDropDownText(point) : nullptr;
}

bool CInterface::IsPointCovered(std::int32_t x, std::int32_t y) const
{
    // Checked before y is used to pick a row of the span table.
    if (x < 0 || y < 0 || x >= CVideo::GetWidth() || y >= CVideo::GetHeight()) {
        return false;
    }
    for (const SSpan& span : GetRowSpans(y)) {
        // The row's spans are the stretches still uncovered, with ends in doubled columns. Column
        // 10 is tested as 20: a span from 20 to 40 holds it, so the point is not covered, while
        // one from 0 to 18 does not. A row with no spans left is covered throughout.
        if (span.start <= 2 * x && 2 * x <= span.end) {
            return false;
        }
    }
    return true;
}

CInterface* GetInterface()
{
    return g_interface;
}

CInterface* CreateInterface()
{
    if (g_interface == nullptr) {
        g_interface = new CInterface;
        // The constructor only loads the cursors; this makes the first selection.
        g_interface->SetCursor(0);
    }
    return g_interface;
}

void DeleteInterface()
{
    // Its windows may still ask for it while they go.
    delete g_interface;
    // Lets a later CreateInterface build a new one, and makes a second delete do nothing.
    g_interface = nullptr;
}
