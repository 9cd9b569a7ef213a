/** @file CFrontEndKelmar.cpp The online lobby page on the main thread: its widgets, events, drawing, notices and the Host, Join and Back actions. */
#include "frontend/CFrontEndKelmar.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "events/EventTypes.h"
#include "frontend/CCurrentGamesListEntry.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/ConnectionSteps.h"
#include "frontend/MakeFrontEndButton.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "network/lobby/ClientLobby.h"
#include "network/lobby/LobbyMethods.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/Sleep.h"
#include "platform/win32/Thread.h"
#include "widgets/CDropDown.h"
#include "widgets/CEditBox.h"
#include "widgets/CMessageBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CSelectableListBoxString.h"
#include "widgets/CTQBtn.h"
#include "widgets/KeyCodes.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint32_t kBoxId = 4;
// The four list boxes of the page are all made with this style.
constexpr std::int32_t kArrowStyle = 1;
constexpr std::int32_t kChatFollowLimit = 30;
/// Characters of the no-channel text a drop-down line must differ in to name a channel.
constexpr std::size_t kNoChannelPrefix = 5;
// Milliseconds between two looks at a thread's handle while the main thread waits for it to become
// null.
constexpr Windows::DWORD kThreadPoll = 10;
// Milliseconds the main thread blocks in Back after the farewell line was handed to the client.
constexpr Windows::DWORD kLeavePause = 3000;

struct SButtonRow {
    const char* caption;
    std::int32_t hotkey;
    std::int32_t y;
};

// The row order must match kHost, kJoin and kBack (0, 1, 2): the constructor makes buttons_[k]
// from row k, and HandleInput picks the action by the same index. The rows stand 40 pixels apart,
// from 596 to 676.
constexpr SButtonRow kButtonRows[3] = {
    {"FETCPIPXBTN_HOST", 0, 596},
    {"FETCPIPXBTN_JOIN", kEscapeKey, 636},
    {"FEBTN_BACK", 0, 676},
};
constexpr std::int32_t kButtonX = 764;

// Computed at the call rather than kept in a static constant, so MakeColor does not run before the
// program has started up.
std::uint16_t HeadlineColour()
{
    return CVideo::MakeColor(116, 101, 94);
}

std::uint16_t ChatColour()
{
    return CVideo::MakeColor(240, 220, 176);
}

} // namespace

// Builds everything the workers share before the directory thread starts as the last step. The
// status colour and the list font come before the lists, which take their colour and height from
// them.
CFrontEndKelmar::CFrontEndKelmar(const char* background)
    : CFrontEndPageBase(background), lobbyHost_(Tarsk::RunningStartupSettings().lobbyHost),
      gameName_(LookupText("QL_GAME_NAME")), title_(LookupText("QL_NAME")), noChannel_(LookupText("QL_NO_CHANNEL"))
{
    const std::int32_t settingsPort = Tarsk::RunningStartupSettings().lobbyPort;
    // A settings port of 0 counts as not given, so the page then uses 3943; any other value is
    // taken as it stands.
    port_ = settingsPort != 0 ? static_cast<std::uint32_t>(settingsPort) : kFallbackPort;
    statusColour_ = CVideo::MakeColor(255, 255, 255);
    headlineFont_ = CFontDB::GetFont(GetFontDatabase(), kHeadlineFont);
    listFont_ = CFontDB::GetFont(GetFontDatabase(), kListFont);
    if (CTQTimer* clock = GetTimer()) {
        clock->Stop();
    }
    RenewSession();
    // No host address is given here. Join repeats this call with the chosen game's address once it
    // has renewed the session.
    CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise, nullptr);
    // Until a channel is joined the current name equals the no-channel text, and SendChatLine
    // tests for exactly that before it sends.
    currentChannel_ = noChannel_;

    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        const SButtonRow& row = kButtonRows[k];
        buttons_[k] = MakeFrontEndButton(kButtonFile, row.caption, row.hotkey, kButtonX, row.y);
    }
    // Host and Join start disabled. A click on a games list entry enables Join, and DropClient
    // disables Host again when the lobby client goes.
    buttons_[kHost]->Disable();
    buttons_[kJoin]->Disable();

    // A missing font gives a line height of 0, so the page is still built, with lists of almost no
    // height.
    const std::int32_t line = listFont_ != nullptr ? listFont_->GetLineHeight() : 0;
    // Room for 30 lines of the list font and one pixel more: a line height of 14 gives 30 * 14 + 1
    // = 421.
    chatList_ = std::make_unique<CNewListBox>(400, 30 * line + 1, kArrowStyle, kChatFollowLimit);
    chatList_->SetPosition(80, 176);
    MakePlayerList();
    MakeGamesList();
    MakeInfoList();
    chatInput_ = std::make_unique<CEditBox>(64, 668, 440, 120, listFont_, nullptr, "");
    chatInput_->SetTextColour("%777");
    channels_ = std::make_unique<CDropDown>(210, 108, CDropDown::kDarkStyle);
    channels_->SetPosition(530, 132);

    // Started last because the thread shares the chat list and the drop-down, which must exist by
    // then. On failure the page stays open and says so in the chat.
    if (!StartThread(connectThread_, &ConnectThreadEntry)) {
        AddStatusLine(LookupText("QL_NOT_CREATE_CONNECT_THREAD"));
    }
}

// Gives an empty list of 27 lines. DropClient destroys this list, so playerList_ can be null at
// any later time and its users have to test for that.
void CFrontEndKelmar::MakePlayerList()
{
    const std::int32_t line = listFont_ != nullptr ? listFont_->GetLineHeight() : 0;
    playerList_ = std::make_unique<CNewListBox>(170, 27 * line + 1, kArrowStyle, 0);
    playerList_->SetColour(statusColour_);
    playerList_->SetPosition(548, 210);
}

// The entries put into this list must be CCurrentGamesListEntry objects, because HandleGamesList
// casts them to that type without a check.
void CFrontEndKelmar::MakeGamesList()
{
    const std::int32_t line = listFont_ != nullptr ? listFont_->GetLineHeight() : 0;
    gamesList_ = std::make_unique<CNewListBox>(40, 6 * line, kArrowStyle, 0);
    gamesList_->SetColour(statusColour_);
    gamesList_->SetPosition(788, 152);
}

void CFrontEndKelmar::MakeInfoList()
{
    const std::int32_t line = listFont_ != nullptr ? listFont_->GetLineHeight() : 0;
    infoList_ = std::make_unique<CNewListBox>(210, 10 * line + 1, kArrowStyle, 0);
    infoList_->SetColour(statusColour_);
    infoList_->SetPosition(788, 356);
}

// Holds the client lock for the whole widget part and takes the chat, games and info locks one
// after another inside it, each for a single list. This keeps the page's lock order and never
// holds two of the inner locks together.
int CFrontEndKelmar::Draw(std::int32_t pass)
{
    CFrontEndPageBase::Draw(pass);
    // The workers change the buttons, the drop-down and the lists under the client lock.
    const ThreadSafeHold held(clientLock_);
    if (playerList_ != nullptr) {
        playerList_->Draw(pass);
    }
    {
        const ThreadSafeHold held(chatLock_);
        chatList_->Draw(pass);
    }
    {
        const ThreadSafeHold held(gamesLock_);
        if (gamesList_ != nullptr) {
            gamesList_->Draw(pass);
        }
    }
    {
        const ThreadSafeHold held(infoLock_);
        if (infoList_ != nullptr) {
            infoList_->Draw(pass);
        }
    }
    chatInput_->Draw(pass);
    channels_->Draw(pass);
    if (CImage* screen = CVideo::GetDrawingImage(); headlineFont_ != nullptr && screen != nullptr) {
        const std::uint16_t colour = HeadlineColour();
        headlineFont_->DrawTextCentered(LookupText("KELMAR_CHAT_HEADLINE"), 260, 132, screen, colour, nullptr);
        // The headlines are painted after the drop-down, so this one would show through its open
        // list: the strip starts at 530, 132 and the headline is centred on 632, 192, just below
        // it. It is left out until the list closes.
        if (channels_->IsClosed()) {
            headlineFont_->DrawTextCentered(LookupText("KELMAR_PLAYER_LIST_HEADLINE"), 632, 192, screen, colour,
                                            nullptr);
        }
        headlineFont_->DrawTextCentered(LookupText("KELMAR_CURRENT_GAMES_HEADLINE"), 876, 132, screen, colour,
                                        nullptr);
        headlineFont_->DrawTextCentered(LookupText("KELMAR_GAME_INFO"), 876, 336, screen, colour, nullptr);
    }
    for (const std::unique_ptr<CTQBtn>& button : buttons_) {
        button->Draw(pass);
    }
    return 0;
}

// Runs the lobby's notices first, on a null event too, then the page's own events, then the
// widgets. The two waiting actions, Back and ChooseChannel, are reported through `then` and run
// once the client lock is free.
int CFrontEndKelmar::HandleEvent(CTQEvent* event)
{
    Windows::Sleep(1);
    ShowPendingMessageBoxes();
    {
        const ThreadSafeHold held(clientLock_);
        if (client_ != nullptr) {
            // With no notice waiting the kind is -1. DecodeMessage then returns 0 at once, so the
            // chat below is still looked at on each event.
            const ClientLobby::ClientLobbyMessage first = client_->popMessage();
            // DecodeMessage takes the client lock again while it is held here, so that lock must
            // allow a second hold by the same thread. The client is tested once more because a
            // refused log-in destroys it.
            if (DecodeMessage(first.kind, first.value) != -1 && client_ != nullptr) {
                // The records' mutex covers the test, the copy and the clearing, so a line stored
                // under it cannot slip in between and be cleared unread.
                const MutexHold records(client_->provider().mutex());
                if (client_->hasNewChat()) {
                    const ThreadSafeHold chat(chatLock_);
                    chatList_->AddScrollingText(client_->getLastChat().c_str(), ChatColour());
                    client_->clearNewChat();
                }
            }
        }
    }
    if (event == nullptr) {
        return 0;
    }
    // The game this page led to has started: the lobby is told first, then the client is let go,
    // and the answer lets the page be deleted. This comes before the base class sees the event.
    if (event->GetType() == CTQEVT_GAME_STARTED) {
        const ThreadSafeHold held(clientLock_);
        if (client_ != nullptr) {
            client_->startGame();
            client_.reset();
        }
        return kTakenDelete;
    }
    if (CFrontEndPageBase::HandleEvent(event) != 0) {
        return kTaken;
    }
    // Return is acted on at key-up and ends here, so the edit box and the buttons do not get this
    // event.
    if (event->GetType() == CTQEVT_KEYUP && CTQInputEvent(*event).Get(CTQInputEventData::code) == kReturnKey) {
        SendChatLine();
        return kTaken;
    }
    // The waits of Back and of a channel choice are for threads that take the client
    // lock, so they come after it is left.
    InputOutcome then = kAnswered;
    const int answer = HandleInput(event, then);
    switch (then) {
    case kBackClicked:
        return Back();
    case kChannelChosen:
        return ChooseChannel();
    default:
        return answer;
    }
}

// Offers the event to the buttons, the player and chat lists, the info list, the games list, the
// chat input and the drop-down, in that order, and stops at the first that uses it. The chat input
// is the exception: its answer is ignored and the drop-down still gets the event.
int CFrontEndKelmar::HandleInput(CTQEvent* event, InputOutcome& then)
{
    // The workers change the buttons, the drop-down and the lists under the client lock.
    const ThreadSafeHold held(clientLock_);
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        buttons_[k]->HandleEvent(event);
        if (!buttons_[k]->WasReleased()) {
            continue;
        }
        if (k == kBack) {
            then = kBackClicked;
            return 0;
        }
        return k == kHost ? Host() : Join();
    }
    for (CNewListBox* list : {playerList_.get(), chatList_.get()}) {
        if (list == nullptr) {
            continue;
        }
        const ThreadSafeHold chat(chatLock_);
        if (const int answer = list->HandleEvent(event); answer != 0) {
            return answer;
        }
    }
    // The info list takes events only while a game is chosen; with id -1 it is passed over.
    if (selectedGameId_ != -1) {
        const ThreadSafeHold info(infoLock_);
        if (infoList_ != nullptr) {
            if (const int answer = infoList_->HandleEvent(event); answer != 0) {
                return answer;
            }
        }
    }
    if (const int answer = HandleGamesList(event); answer != -1) {
        return answer;
    }
    chatInput_->HandleEvent(event);
    if (channels_->HandleEvent(event) == 0) {
        return 0;
    }
    // Events the drop-down uses, other than the left button's release, are just marked as taken.
    // The release alone counts as a choice.
    if (event->GetType() != CTQEVT_MOUSELBUP) {
        return kTaken;
    }
    then = kChannelChosen;
    return 0;
}

// Locks by hand instead of with a scoped hold, because the games lock must be free before
// ShowGameInfo runs: client and records come before games in the page's lock order. Each early
// return therefore has its own Unlock.
int CFrontEndKelmar::HandleGamesList(CTQEvent* event)
{
    gamesLock_.Lock();
    const int answer = gamesList_ != nullptr ? gamesList_->HandleEvent(event) : 0;
    if (answer == 0) {
        gamesLock_.Unlock();
        return -1;
    }
    if (event->GetType() != CTQEVT_MOUSELBUP) {
        gamesLock_.Unlock();
        return answer;
    }
    // Clears the mark on all entries before setting the clicked one, so at most one line is shown
    // as chosen, also after a click that hits no entry.
    for (CNewListBox::EntryNode* node = gamesList_->GetHead(); node != nullptr; node = node->next) {
        static_cast<CCurrentGamesListEntry*>(node->data)->SetChosen(false);
    }
    // This points into the list and owns nothing; it is valid only as long as the list keeps that
    // entry.
    selectedEntry_ = static_cast<CCurrentGamesListEntry*>(gamesList_->GetClickedEntry());
    if (selectedEntry_ == nullptr) {
        selectedGameId_ = -1;
        gamesLock_.Unlock();
        return kTaken;
    }
    selectedGameId_ = static_cast<std::int32_t>(selectedEntry_->GetData());
    selectedEntry_->SetChosen(true);
    gamesLock_.Unlock();
    ShowGameInfo();
    buttons_[kJoin]->Enable();
    return answer;
}

// Must run without the client lock: it waits for an earlier channel change to clear its handle,
// and that thread may need the lock to finish.
int CFrontEndKelmar::ChooseChannel()
{
    while (changeThread_ != nullptr) {
        Windows::Sleep(kThreadPoll);
    }
    // The whole name, not the line's text cut to the strip's width, names the channel.
    const CSelectableListBoxString* chosen = channels_->GetSelected();
    if (chosen != nullptr && std::strncmp(chosen->GetFullText().c_str(), noChannel_.c_str(), kNoChannelPrefix) != 0) {
        requestedChannel_ = chosen->GetFullText();
        // Choosing the channel already joined starts no thread and leaves the connection alone.
        if (requestedChannel_ != currentChannel_) {
            StartThread(changeThread_, &ChangeChannelThreadEntry);
        }
        return kTaken;
    }
    currentChannel_ = noChannel_;
    DropClient();
    return kTaken;
}

// Host goes with the client, since Host() takes the player's name from it. The client lock keeps
// workers from using the client or the player list while they are destroyed.
void CFrontEndKelmar::DropClient()
{
    const ThreadSafeHold held(clientLock_);
    buttons_[kHost]->Disable();
    client_.reset();
    playerList_.reset();
}

// With a joined channel an empty input is ignored without a word. Without one the input is cleared
// and a box asks for a channel, and that box is opened after this method's own hold on the lock
// has ended.
void CFrontEndKelmar::SendChatLine()
{
    {
        const ThreadSafeHold held(clientLock_);
        if (client_ != nullptr && client_->isConnected() && currentChannel_ != noChannel_) {
            if (!chatInput_->GetText().empty()) {
                std::string line = chatInput_->GetText();
                client_->sendChat(line);
                chatInput_->Clear();
            }
            return;
        }
    }
    chatInput_->Clear();
    OpenBox(title_.c_str(), LookupText("QL_CHOOSE_CHANNEL"), kBoxId);
}

// Opens a session under the lobby user's name, then leads to the host page and tells the lobby.
// HandleInput already holds the client lock, so the hold here is a nested one.
int CFrontEndKelmar::Host()
{
    {
        const ThreadSafeHold held(clientLock_);
        if (client_ == nullptr) {
            return kTaken;
        }
        const std::string userName = client_->getUserName();
        if (!CNetwork::HostSession(userName.c_str())) {
            // A fresh session object for the next try; the player is told nothing.
            RenewSession();
            CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise, nullptr);
            return kTaken;
        }
        CNetwork::ClearPlayers();
        if (CConfig* config = GetConfig()) {
            // The same setting that Join fills with the chosen host's address; a host names his
            // own machine.
            config->SetConfigSecondName("localhost");
            config->SetConfigPlayerName(userName.c_str());
        }
        nextPage_ = CNewFrontEnd::kHostPage;
        GetFrontEnd().SetPageWithOwner(CNewFrontEnd::kHostPage, this);
    }
    AnnounceHostedGame();
    return kTaken;
}

// Goes from version check to connection, search, join, lobby notice and page change. The next page
// is set only after the session was joined, so a failed try leaves the player on this page.
int CFrontEndKelmar::Join()
{
    if (CheckSelectedGameVersion() == 0) {
        return kTaken;
    }
    if (CConfig* config = GetConfig()) {
        config->SetConfigSecondName(selectedHostAddress_.c_str());
        config->WriteConfigFile();
    }
    RenewSession();
    if (!CNetwork::InitializeConnection(CDirectPlay::kConnectionTcpIp, CDirectPlay::kConnectionInitialise,
                                        selectedHostAddress_.c_str())) {
        return kTaken;
    }
    if (!SearchForSession()) {
        ReleaseSessionLobby();
        OpenBox(LookupText("FETCP_FAIL"),
                FormatText(LookupText("FETCP_FAILTEXT"), selectedHostAddress_.c_str()).c_str(), kBoxId);
        return kTaken;
    }
    // Zero means joined here, the reverse of HostSession, whose true result means success.
    if (CNetwork::JoinSession(SettingsPlayerName(), 0) != 0) {
        ReleaseSessionLobby();
        return kTaken;
    }
    nextPage_ = CNewFrontEnd::kClientPage;
    JoinSelectedGameInLobby();
    GetFrontEnd().SetPageWithOwner(CNewFrontEnd::kClientPage, this);
    return kTaken;
}

// Says goodbye if connected, waits for the directory thread and then gives up the page. Both waits
// happen outside the client lock, because a worker that needs it could otherwise never end.
int CFrontEndKelmar::Back()
{
    bool told = false;
    {
        const ThreadSafeHold held(clientLock_);
        // Only a client in a channel has anybody to say goodbye to.
        if (client_ != nullptr && client_->isConnected()) {
            std::string line = LookupText("QL_USER_LEFT_CHANNEL");
            client_->sendChat(line);
            told = true;
        }
    }
    if (told) {
        // The farewell goes out before the client and its connection go.
        Windows::Sleep(kLeavePause);
    }
    fetching_ = 0;
    while (connectThread_ != nullptr) {
        Windows::Sleep(kThreadPoll);
    }
    SetForward(false);
    return kTakenDelete;
}

// Handles one notice, then pops the next from the client until the kind is -1. For the results of
// requests, value 0 is success and other values choose a box or a chat line; for example a join
// answered with 2 opens the game-full box.
int CFrontEndKelmar::DecodeMessage(std::int32_t kind, std::uint32_t value)
{
    using namespace LobbyMethod;
    const auto box = [this](const char* key) { OpenBox(title_.c_str(), LookupText(key), kBoxId); };
    const auto line = [this](const char* key) { AddStatusLine(LookupText(key)); };
    while (kind != -1) {
        switch (kind) {
        case static_cast<std::int32_t>(kHostGameResult):
            if (value == 0) {
                RefreshGamesList();
            } else if (value == 1) {
                box("QL_GAME_EXISTS");
            } else if (value == 2) {
                box("QL_GAME_LIMIT_REACHED");
                AddStatusLine("the game limit at the server has been reached");
            }
            break;
        case static_cast<std::int32_t>(kJoinGameResult):
            if (value == 0) {
                line("QL_GAME_OK");
            } else if (value == 2) {
                box("QL_GAME_FULL");
            } else if (value == 3) {
                box("QL_GAME_JOINED_FAILED_NOT_EXIST");
            }
            break;
        case static_cast<std::int32_t>(kLeaveGameResult):
            if (value == 0) {
                line("QL_GAME_OK");
            } else if (value == 3 || value == 4) {
                line("QL_GAME_JOINED_FAILED_NOT_EXIST");
            } else if (value == 5) {
                line("QL_GAME_LEAVE_HOST");
            }
            break;
        case static_cast<std::int32_t>(kCloseGameResult):
            if (value == 0) {
                RefreshGamesList();
            }
            break;
        case static_cast<std::int32_t>(kStartGameResult):
            if (value == 3) {
                OpenBox(title_.c_str(), "launch failed the game does not exist.", kBoxId);
            }
            break;
        case static_cast<std::int32_t>(kLoginResult): {
            if (value == 0) {
                RefreshGamesList();
                RefreshPlayerList();
            } else if (value == 12) {
                box("QL_USER_EXISTS_CHANNEL");
                const ThreadSafeHold held(clientLock_);
                if (client_ != nullptr) {
                    client_.reset();
                    buttons_[kHost]->Disable();
                }
                return -1;
            }
            break;
        }
        case static_cast<std::int32_t>(kUserLeftLobby):
        case static_cast<std::int32_t>(kUserAdded):
            RefreshPlayerList();
            break;
        case static_cast<std::int32_t>(kGameEvent): {
            if (value == kGameLaunched) {
                // The address is copied out so that the records' mutex is released before the chat
                // line is added.
                std::string address;
                {
                    const ThreadSafeHold held(clientLock_);
                    if (client_ != nullptr) {
                        const MutexHold records(client_->provider().mutex());
                        address = client_->getLaunchHostAddress();
                    }
                }
                AddStatusLine((std::string(LookupText("QL_RPC_UPDATE_MESSAGE_GAME_LAUNCH")) + address).c_str());
            } else if (value == kGameAbandoned) {
                line("QL_RPC_UPDATE_MESSAGE_GAME_FORCE_LEAVE");
            }
            break;
        }
        case static_cast<std::int32_t>(kChatMessage):
            AddStatusLine("Chatt message was returned");
            break;
        default:
            // An unknown kind is reported and skipped; the loop goes on with the next notice.
            std::fputs("CFrontEndKelmar::DecodeMessage unknown message type", stderr);
            break;
        }
        // Taken anew in each round, as the client may be gone after the notice just handled. A
        // missing client ends the loop with 0, not -1, so callers must test the client themselves.
        const ThreadSafeHold held(clientLock_);
        if (client_ == nullptr) {
            return 0;
        }
        const ClientLobby::ClientLobbyMessage next = client_->popMessage();
        kind = next.kind;
        value = next.value;
    }
    return 0;
}

// For the main thread only; workers go through QueueMessageBox. The page keeps no pointer to the
// box, and a null or empty header selects the form without one.
void CFrontEndKelmar::OpenBox(const char* header, const char* text, std::uint32_t id)
{
    if (header != nullptr && header[0] != '\0') {
        new CMessageBox(header, text, static_cast<std::int32_t>(id));
    } else {
        new CMessageBox(text, static_cast<std::int32_t>(id));
    }
}

std::int32_t CFrontEndKelmar::GetPageId() const
{
    return kPageId;
}

// Stays -1 until Host or Join has succeeded, and so also when the player leaves with Back before
// either.
std::int32_t CFrontEndKelmar::GetNextPage() const
{
    return nextPage_;
}
