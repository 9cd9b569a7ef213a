/** @file CLagMessage.cpp The lag window: its list of silent players, its three buttons and its end. */
#include "windows/CLagMessage.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "events/ClockEvents.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "game/CTQGame.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CNetwork.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CLagEntry.h"

#include <algorithm>
#include <cstdio>

namespace {

// Stops the clock while silent players are listed, and offers to save and end the game, to drop
// those players or to wait. Open copies the slots of the lagging players, builds the list and
// buttons and registers the window, so it has to run before any event or drawing. HandleEvent then
// counts the open time, serves the buttons and answers 1 when the window is to close; the
// destructor unregisters it and sees to the clock. Since the listed slots are copies, changes to
// the session go through a fresh search by player id.
constexpr std::int32_t kFrameKind = 16;
constexpr CPoint kListAt{20, 34};
constexpr std::int32_t kListWidth = 20;
constexpr std::int32_t kHeaderTop = 8;
constexpr std::int32_t kButtonGap = 16;
/// The winner of a game that nobody won: it ends for every machine.
constexpr std::int32_t kNoWinner = -1;

// Not an owner: Open sets it as its last step, and the destructor of that same window clears it.
CLagMessage* g_open = nullptr;

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

std::unique_ptr<CTQGenericButton> TextButton(const char* key)
{
    return std::make_unique<CTQGenericButton>(LookupText(key), FindFont(CLagMessage::kButtonFont), 0);
}

} // namespace

CLagMessage::CLagMessage() = default;

CLagMessage::~CLagMessage()
{
    // Only the recorded window clears the pointer, so destroying another one leaves the open
    // window findable.
    if (g_open == this) {
        g_open = nullptr;
    }
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
    const CDate* start = GetGameStartDate();
    CTQTimer* clock = GetTimer();
    if (clock != nullptr && start != nullptr && GetCurrentDate() > *start) {
        clock->CheckRunning();
    }
}

CLagMessage* CLagMessage::GetOpen()
{
    return g_open;
}

void CLagMessage::Open(std::int32_t ticksSincePreviousFrame)
{
    CDirectPlay* session = GetDirectPlay();
    playerCount_ = session != nullptr ? session->GetPlayerCount() : 0;
    listed_.clear();
    headerText_ = LookupText("PLAYERLAG_HEADER");
    headerFont_ = FindFont(kHeaderFont);

    // The height counts all players, the list leaves out the local one: with four players the
    // window is 18 * 4 + 104 = 176 high and the list 18 * 3 = 54.
    Create(nullptr, kWidth, kRowHeight * playerCount_ + kExtraHeight, kFrameKind);
    drop_ = TextButton("BTN_DROPCONT");
    saveQuit_ = TextButton("BTN_SAVEQUIT");
    wait_ = TextButton("HOST_DROP_MSG_CLIENT_BTN2");
    for (CTQGenericButton* button : {drop_.get(), saveQuit_.get(), wait_.get()}) {
        button->SetSurface(GetSurface());
    }
    // It starts disabled; HandleEvent enables it on the host after the delay.
    drop_->Disable();

    // Without a session there is no one to list: the list takes no room.
    list_ = std::make_unique<CNewListBox>(kListWidth, std::max(kRowHeight * (playerCount_ - 1), 0), 0, 0);
    list_->SetSurface(GetSurface());
    list_->SetPosition(kListAt.x, kListAt.y);

    for (std::int32_t slot = 0; session != nullptr && slot < playerCount_; ++slot) {
        const CDirectPlay::PlayerSlot& player = *session->GetPlayerSlot(slot);
        // The ticks since the previous frame are added to the recorded silence. With a limit of
        // 999, a silence of 990 and 15 more ticks gives 1005 and lists the player, while 9 more
        // gives 999 and does not.
        if (slot != session->GetLocalIndex() && player.ready
            && player.silence + ticksSincePreviousFrame > CNetwork::kLagLimit) {
            listed_.push_back(player);
        }
    }
    for (const CDirectPlay::PlayerSlot& player : listed_) {
        list_->AddEntry(new CLagEntry(player.name.c_str()));
    }
    list_->ScrollToTop();

    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
    if (CTQTimer* clock = GetTimer()) {
        clock->Stop();
    }
    openTime_ = 0;
    g_open = this;
}

// Works upwards from the foot with a gap of 16. In a window 176 high with buttons 20 high, save
// lands at 176 - 20 - 16 = 140, drop at 176 - 40 - 32 = 104 and wait at 176 - 60 - 48 = 68.
void CLagMessage::LayoutButtons()
{
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const std::int32_t saveHeight = saveQuit_->GetHeight();
    const std::int32_t dropHeight = drop_->GetHeight();
    saveQuit_->SetPosition((width - saveQuit_->GetFrameWidth()) / 2, height - saveHeight - kButtonGap);
    drop_->SetPosition((width - drop_->GetFrameWidth()) / 2, height - saveHeight - dropHeight - 2 * kButtonGap);
    // The wait button is centred by the drop button's width, as the two stand one above
    // the other.
    wait_->SetPosition((width - drop_->GetFrameWidth()) / 2,
                       height - saveHeight - dropHeight - wait_->GetHeight() - 3 * kButtonGap);
}

int CLagMessage::Offer(CTQGenericButton& button, CTQEvent* event) const
{
    // The button's position is relative to the window, so the window's place is lent to it for
    // this one call. Resetting it to 0 keeps the offset out of Draw, which paints on the window's
    // own surface.
    button.SetParentOffset(GetX(), GetY());
    const int answer = button.HandleEvent(event);
    button.SetParentOffset(0, 0);
    return answer;
}

bool CLagMessage::IsCurrent() const
{
    const CDirectPlay* session = GetDirectPlay();
    // lagging_ starts at 0 and Open does not set it: SetLagging(true) has to follow before the
    // next event, or that event closes the window. A changed player count ends it whether someone
    // left or joined.
    return lagging_ != 0 && session != nullptr && session->IsSessionOpen() && session->GetPlayerCount() == playerCount_;
}

CDirectPlay::PlayerSlot* CLagMessage::FindSlot(std::int32_t count, std::uint32_t playerId)
{
    CDirectPlay* session = GetDirectPlay();
    for (std::int32_t slot = 0; session != nullptr && slot < count; ++slot) {
        if (CDirectPlay::PlayerSlot* player = session->GetPlayerSlot(slot); player->playerId == playerId) {
            return player;
        }
    }
    return nullptr;
}

void CLagMessage::ResetListedPlayers() const
{
    // Back at 0, a player has to stay silent for the whole limit again before Open would list him.
    for (const CDirectPlay::PlayerSlot& listed : listed_) {
        if (CDirectPlay::PlayerSlot* player = FindSlot(playerCount_, listed.playerId)) {
            player->silence = 0;
        }
    }
}

void CLagMessage::DropListedPlayers() const
{
    // The loop runs over the copies, so what DestroyPlayer does to the session's slots cannot
    // disturb it. Clearing ready also keeps the slot out of later lists, as Open takes ready slots
    // only.
    for (const CDirectPlay::PlayerSlot& listed : listed_) {
        CNetwork::DestroyPlayer(listed.playerId);
        if (CDirectPlay::PlayerSlot* player = FindSlot(playerCount_, listed.playerId)) {
            player->ready = false;
        }
    }
}

int CLagMessage::HandleEvent(CTQEvent* event)
{
    // The buttons need their places before an event is offered to them below.
    LayoutButtons();
    if (event->GetType() == CTQEVT_TICK_ANIMATIONS) {
        openTime_ += static_cast<std::int32_t>(CTQAnimTickEvent(*event).Get(CTQAnimTickEventData::ticks));
        // At 989 ticks the button is still off, from 990 on it is usable. The host is asked again
        // at each later tick, so the button follows a change of host.
        if (openTime_ > kDropDelay) {
            if (CNetwork::IsHost()) {
                drop_->Enable();
            } else {
                drop_->Disable();
            }
        }
    }
    if (!IsCurrent()) {
        ResetListedPlayers();
        return 1;
    }
    // Reached on the event after the save click, which only marked the save as pending. As this
    // stands behind IsCurrent, a session that went in between closes the window without a winner
    // event.
    if (saved_ != 0) {
        auto winner = MakeEvent<CTQWinnerEvent>(CTQEVT_GAME_WINNER, kSystemId);
        winner->Set(CTQWinnerEventData::country, kNoWinner);
        QueueEventLocalAndNet(winner.release());
        return 1;
    }
    // The first button with a non-zero answer ends the handling. Its answer is passed on unless
    // the click was completed, and only then does its action run.
    if (const int answer = Offer(*saveQuit_, event); answer != 0) {
        if (!saveQuit_->WasReleased()) {
            return answer;
        }
        if (CTQGame* game = GetGame()) {
            char name[64];
            // In the year 1187 the name ends in "playerdrop1187.tqg"; a second save in the same
            // year gets the same name.
            std::snprintf(name, sizeof(name), kSaveName, GetCurrentDate().year);
            game->SetName(name);
            game->SetSavePending(true);
        }
        saved_ = 1;
        return 3;
    }
    if (const int answer = Offer(*drop_, event); answer != 0) {
        if (!drop_->WasReleased()) {
            return answer;
        }
        DropListedPlayers();
        ResetListedPlayers();
        return 1;
    }
    if (const int answer = Offer(*wait_, event); answer != 0) {
        if (!wait_->WasReleased()) {
            return answer;
        }
        ResetListedPlayers();
        return 1;
    }
    return CWindow::HandleEvent(event);
}

int CLagMessage::Draw(std::int32_t pass)
{
    // A window that no longer fits the session is not painted; the next event closes it.
    if (!IsCurrent()) {
        return 0;
    }
    DrawFrame();
    if (headerFont_ != nullptr) {
        headerFont_->DrawTextCentered(headerText_.c_str(), GetWidth() / 2, kHeaderTop, GetSurface(),
                                      MakeColor(255, 255, 255), nullptr);
    }
    list_->Draw(pass);
    // Laid out here too, since a draw may come before the first event.
    LayoutButtons();
    for (CTQGenericButton* button : {saveQuit_.get(), drop_.get(), wait_.get()}) {
        button->Draw(pass);
    }
    return CWindow::Draw(pass);
}
