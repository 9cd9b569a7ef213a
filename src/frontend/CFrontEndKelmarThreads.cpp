/** @file CFrontEndKelmarThreads.cpp The online lobby page's worker threads, its queued boxes, the lists it fills from the lobby's records and its end. */
#include "frontend/CFrontEndKelmar.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "frontend/CCurrentGamesListEntry.h"
#include "game/CompatibilityRecord.h"
#include "graphics/CFont.h"
#include "network/lobby/CQLIdentity.h"
#include "network/lobby/CRPC.h"
#include "network/lobby/ClientLobby.h"
#include "platform/shell/TarskAssert.h"
#include "platform/win32/Sleep.h"
#include "platform/win32/Thread.h"
#include "widgets/CDropDown.h"
#include "widgets/CEditBox.h"
#include "widgets/CMessageBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQBtn.h"

#include <cstdio>
#include <cstring>

namespace {

/// The longest call the page's lobby client reads.
constexpr std::uint32_t kLongestCall = 10000;
// Box ids passed to OpenBox along with the text: 4 goes with the titled notices, 0 with the
// untitled box of a successful join and 2 with the box that asks for a channel.
constexpr std::uint32_t kBoxId = 4;
constexpr std::uint32_t kFoundBoxId = 0;
constexpr std::uint32_t kChooseBoxId = 2;
constexpr Windows::DWORD kThreadPoll = 10;
/// A hosted game takes at most this many players.
constexpr std::uint32_t kHostedPlayers = 32;
/// The marker a thread's handle holds from just before its start until CreateThread answers.
Windows::HANDLE const kStarting = reinterpret_cast<Windows::HANDLE>(static_cast<std::uintptr_t>(1));

std::uint16_t OwnNameColour()
{
    return CVideo::MakeColor(255, 255, 200);
}

/// What joinChannel's result shows: the box's text and whether it has the page's header.
struct SJoinBox {
    const char* key;
    bool titled;
};

// Results 1 to 5 each have their own text and any other non-zero value falls to the default: 4
// gives a titled QL_GAME_NOT_FOUND, 9 a titled QL_NO_CONNECTION. Only 0, the success, is untitled,
// and ChangeChannelThread picks the box id by that flag.
SJoinBox JoinBox(std::uint32_t result)
{
    switch (result) {
    case 0:
        return {"QL_GAME_CHANNEL_FOUND", false};
    case 1:
        return {"QL_NO_NAME_SERVER", true};
    case 2:
        return {"QL_SERVER_TIMED_OUT", true};
    case 3:
        return {"QL_CONNECTION_BROKE", true};
    case 4:
        return {"QL_GAME_NOT_FOUND", true};
    case 5:
        return {"QL_CHANNEL_NOT_FOUND", true};
    default:
        return {"QL_NO_CONNECTION", true};
    }
}

} // namespace

CFrontEndKelmar::~CFrontEndKelmar()
{
    // The worker threads use the page through a plain pointer, so nothing may be torn down until
    // all three handles are null. Each thread entry clears its handle as its last access to the
    // page.
    while (connectThread_ != nullptr || statusThread_ != nullptr || changeThread_ != nullptr) {
        Windows::Sleep(kThreadPoll);
    }
    {
        const ThreadSafeHold held(gamesLock_);
        gamesList_.reset();
    }
    {
        const ThreadSafeHold held(infoLock_);
        infoList_.reset();
    }
    {
        const ThreadSafeHold held(clientLock_);
        client_.reset();
        playerList_.reset();
    }
    // ConnectThread builds this table, so it goes only after the threads have ended and the client
    // has been destroyed.
    CRPC::DestroyHandlerTable();
    const ThreadSafeHold held(chatLock_);
    pendingBoxes_.clear();
}

bool CFrontEndKelmar::StartThread(std::atomic<Windows::HANDLE>& handle, Windows::LPTHREAD_START_ROUTINE routine)
{
    // The marker has to be in place before CreateThread, because the new thread may run to its end
    // and clear the handle before that call returns. The waiting loops only compare with null, so
    // the marker already counts as a running thread.
    handle = kStarting;
    Windows::HANDLE started = Windows::CreateThread(nullptr, 0, routine, this, 0, nullptr);
    if (started == nullptr) {
        handle = nullptr;
        return false;
    }
    // A thread that has already ended has cleared the marker; it stays cleared.
    Windows::HANDLE expected = kStarting;
    // The real handle is stored only if the marker is still there. A plain assignment after a
    // quick thread had cleared it would leave a non-null handle for good, and the destructor would
    // wait forever.
    handle.compare_exchange_strong(expected, started);
    return true;
}

Windows::DWORD CFrontEndKelmar::ConnectThreadEntry(void* page)
{
    auto* self = static_cast<CFrontEndKelmar*>(page);
    self->ConnectThread();
    // This must stay the last use of the page: once the handle is null the destructor may go on
    // and free it.
    self->connectThread_ = nullptr;
    return 0;
}

Windows::DWORD CFrontEndKelmar::StatusThreadEntry(void* page)
{
    auto* self = static_cast<CFrontEndKelmar*>(page);
    self->StatusThread();
    self->statusThread_ = nullptr;
    return 0;
}

Windows::DWORD CFrontEndKelmar::ChangeChannelThreadEntry(void* page)
{
    auto* self = static_cast<CFrontEndKelmar*>(page);
    // The name is copied to this thread's own stack, so the reference given to ChangeChannelThread
    // does not follow later changes of requestedChannel_.
    const std::string channel = self->requestedChannel_;
    self->ChangeChannelThread(channel);
    self->changeThread_ = nullptr;
    return 0;
}

// Runs on the connect thread: it starts the progress thread, fetches the channels and queues the
// box with the outcome. Boxes are only queued here; ShowPendingMessageBoxes opens them.
void CFrontEndKelmar::ConnectThread()
{
    // Set before the status thread starts, since that thread's loop tests it on entry and would
    // end without a line if it were still 0.
    fetching_ = 1;
    if (!StartThread(statusThread_, &StatusThreadEntry)) {
        AddStatusLine(LookupText("QL_NOT_CREATE_STATUS_THREAD"));
    }
    {
        const ThreadSafeHold held(clientLock_);
        if (client_ == nullptr) {
            client_ = std::make_unique<ClientLobby>(kLongestCall);
        }
    }
    initIdentityRegistry(IdentityKey{});
    CRPC::BuildHandlerTable();
    const std::int32_t found = FetchChannelList();
    // The first progress line always comes before what the answer shows.
    while (statusThread_ != nullptr && statusLines_ == 0) {
        Windows::Sleep(1);
    }
    fetching_ = 0;
    if (found == 0) {
        QueueMessageBox(title_.c_str(), LookupText("QL_NO_NAME_SERVER"), kBoxId);
        return;
    }
    QueueMessageBox(title_.c_str(), LookupText("QL_CHOOSE_CHANNEL"), kChooseBoxId);
    AddStatusLine(LookupText("QL_CHOOSE_CHANNEL"));
    // The lock was released after the fetch, so client_ is tested again. The endpoint starts only
    // when at least one channel was found.
    const ThreadSafeHold held(clientLock_);
    if (client_ != nullptr) {
        client_->endpoint().Start();
    }
}

// Writes a numbered line, pauses and repeats until ConnectThread sets fetching_ to 0. The number
// counts the lines written, not requests sent: try:1, then try:2 one pause later, all during a
// single fetch.
void CFrontEndKelmar::StatusThread()
{
    for (std::int32_t attempt = 1; fetching_ == 1; ++attempt) {
        char line[kTextSize] = {};
        std::snprintf(line, sizeof line, "%s try:%d", LookupText("QL_GETTING_CHANNEL_LIST"), attempt);
        AddStatusLine(line);
        // Counted after the line is in the list, because ConnectThread takes a non-zero count as
        // proof that the line is there.
        ++statusLines_;
        // Tested again so that a fetch that has just ended does not cost another full pause.
        if (fetching_ == 1) {
            Windows::Sleep(kStatusPause);
        }
    }
}

// Returns the number of channels the lobby named, 0 also when there is no client. clientLock_ is
// held for the whole request, so other users of the client wait until it is over.
std::int32_t CFrontEndKelmar::FetchChannelList()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return 0;
    }
    const MutexHold records(client_->provider().mutex());
    client_->getChannelList(lobbyHost_, port_, gameName_);
    // This row stands for no channel and is not counted: three names give four rows and a result
    // of 3.
    channels_->AddEntry(noChannel_.c_str(), -1, true);
    const std::vector<std::string> names = client_->getChannels();
    for (const std::string& name : names) {
        channels_->AddEntry(name.c_str(), -1, true);
    }
    return static_cast<std::int32_t>(names.size());
}

// Replaces the client with one joined to the channel and logged in. Every failure path queues a
// box, puts currentChannel_ back to noChannel_ and drops the client, so other methods can take a
// null client_ as not connected.
void CFrontEndKelmar::ChangeChannelThread(const std::string& channel)
{
    // The connect thread works on the same client_, which is replaced below, so it must have
    // finished first.
    while (connectThread_ != nullptr) {
        Windows::Sleep(kThreadPoll);
    }
    selectedGameId_ = -1;
    AddStatusLine(LookupText("QL_CHANGING_CHANNEL"));
    {
        const ThreadSafeHold held(clientLock_);
        buttons_[kJoin]->Disable();
        // The new client is built before the assignment destroys the previous one, so the two
        // exist together for a moment.
        client_ = std::make_unique<ClientLobby>(kLongestCall);
        const std::uint32_t result = client_->joinChannel(lobbyHost_, port_, gameName_, channel);
        const SJoinBox box = JoinBox(result);
        // This box is queued before the login is tried, so after a successful join a failed login
        // adds a second box behind it.
        QueueMessageBox(box.titled ? title_.c_str() : nullptr, LookupText(box.key), box.titled ? kBoxId : kFoundBoxId);
        if (result != 0) {
            // Nothing to log in to: the channel can be chosen again.
            currentChannel_ = noChannel_;
            client_.reset();
            return;
        }
        currentChannel_ = channel;
        if (client_->endpoint().Start() == 0) {
            QueueMessageBox(title_.c_str(), LookupText("QL_ERROR_RPC_THREAD"), kBoxId);
            currentChannel_ = noChannel_;
            client_.reset();
            return;
        }
        if (!client_->waitForLogin(kLoginWaitMs)) {
            // A server that never confirms must not hold the page: the client goes.
            QueueMessageBox(title_.c_str(), LookupText("QL_CONNECTION_BROKE"), kBoxId);
            currentChannel_ = noChannel_;
            client_.reset();
            return;
        }
        const CConfig* config = GetConfig();
        client_->setUserName(config != nullptr ? config->GetBlock().GetPlayerName() : "");
        // Hosting is enabled only here, after the login has been confirmed and the user name set.
        buttons_[kHost]->Enable();
        std::string line = LookupText("QL_PLAYER_LOGGED_IN_TO_CHANNEL");
        client_->sendChat(line);
    }
    // Both methods take clientLock_ themselves and test client_ again, so they run after the block
    // above has released it.
    RefreshGamesList();
    RefreshPlayerList();
}

// Lets a worker thread ask for a box without opening it. Both texts are copied into the record, so
// the caller's pointers need not outlive the call; a null becomes an empty text.
void CFrontEndKelmar::QueueMessageBox(const char* header, const char* text, std::uint32_t id)
{
    const char* head = header != nullptr ? header : "";
    const char* body = text != nullptr ? text : "";
    // The length plus one must stay below the size: with 256, a header of 254 characters passes
    // and one of 255 is reported.
    if (std::strlen(head) + 1 >= kHeaderSize) {
        Tarsk::ReportAssert("::strlen( hdr )+1 < 256", "frontkelmar", 384);
    }
    if (std::strlen(body) + 1 >= kTextSize) {
        Tarsk::ReportAssert("::strlen( mbString )+1 < 4096", "frontkelmar", 387);
    }
    PendingMessageBox box;
    CopyText(box.header.data(), box.header.size(), head);
    CopyText(box.text.data(), box.text.size(), body);
    box.id = id;
    const ThreadSafeHold held(chatLock_);
    pendingBoxes_.push_back(box);
}

// Returns a copy made under the lock, so the caller can walk it while other threads go on
// queueing.
std::deque<CFrontEndKelmar::PendingMessageBox> CFrontEndKelmar::GetPendingBoxes()
{
    const ThreadSafeHold held(chatLock_);
    return pendingBoxes_;
}

// Opens the boxes in the order they were queued. chatLock_ is held throughout, so a thread that
// wants to queue a box or add a status line waits until the queue is empty.
void CFrontEndKelmar::ShowPendingMessageBoxes()
{
    const ThreadSafeHold held(chatLock_);
    while (!pendingBoxes_.empty()) {
        const PendingMessageBox& box = pendingBoxes_.front();
        OpenBox(box.header.data(), box.text.data(), box.id);
        // box refers to the front element, so it may be removed only after OpenBox has used its
        // texts.
        pendingBoxes_.pop_front();
    }
}

void CFrontEndKelmar::AddStatusLine(const char* text)
{
    if (text == nullptr) {
        return;
    }
    const ThreadSafeHold held(chatLock_);
    chatList_->AddScrollingText(text, statusColour_);
}

void CFrontEndKelmar::RefreshPlayerList()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return;
    }
    MakePlayerList();
    // The provider's records are read only under its own mutex, which is taken after clientLock_
    // wherever both are needed.
    const MutexHold records(client_->provider().mutex());
    for (const auto& [id, user] : client_->provider().getUsers()) {
        const std::uint16_t colour = user->getName() == client_->getUserName() ? OwnNameColour() : statusColour_;
        playerList_->AddEntry(new CNewListBoxString(listFont_, user->getName().c_str(), 170, colour, false, true));
    }
}

// Rebuilds the games list from the records and finds the earlier selection again by game id, since
// the old rows do not survive the rebuild.
void CFrontEndKelmar::RefreshGamesList()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return;
    }
    {
        const ThreadSafeHold games(gamesLock_);
        // The pointer refers to a row of the list about to be replaced, so it is cleared first;
        // selectedGameId_ is kept for the search below.
        selectedEntry_ = nullptr;
        MakeGamesList();
    }
    {
        const ThreadSafeHold info(infoLock_);
        buttons_[kJoin]->Disable();
        MakeInfoList();
    }
    const MutexHold records(client_->provider().mutex());
    const ThreadSafeHold games(gamesLock_);
    for (const auto& [id, game] : client_->provider().getGames()) {
        auto* entry = new CCurrentGamesListEntry(game.getName().c_str(), game.getID());
        gamesList_->AddEntry(entry);
        // The test for -1 comes first because the cast turns -1 into 4294967295, which would
        // otherwise be compared as a real id.
        if (selectedGameId_ != -1 && game.getID() == static_cast<std::uint32_t>(selectedGameId_)) {
            gamesList_->SetClickedEntry(entry);
            selectedEntry_ = entry;
            entry->SetChosen(true);
        }
    }
    // The selected game is no longer among the records, so its id is forgotten too.
    if (selectedEntry_ == nullptr) {
        selectedGameId_ = -1;
    }
}

// The caller must hold clientLock_ and the provider's mutex and have a non-null client_. The
// result points into the provider's records, so it may be used only while that mutex is held.
const Game* CFrontEndKelmar::FindSelectedGame() const
{
    if (selectedEntry_ == nullptr) {
        return nullptr;
    }
    for (const auto& [id, game] : client_->provider().getGames()) {
        if (game.getName() == selectedEntry_->GetFullName()) {
            return &game;
        }
    }
    return nullptr;
}

void CFrontEndKelmar::ShowGameInfo()
{
    {
        // The old details go first, so an early return below leaves an empty list. This hold ends
        // before clientLock_ is taken; keeping it would reverse the order in RefreshGamesList,
        // which takes infoLock_ while holding clientLock_, and the two could deadlock.
        const ThreadSafeHold info(infoLock_);
        MakeInfoList();
    }
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return;
    }
    const MutexHold records(client_->provider().mutex());
    const ThreadSafeHold games(gamesLock_);
    const ThreadSafeHold info(infoLock_);
    const Game* game = FindSelectedGame();
    if (game == nullptr) {
        return;
    }
    selectedHostAddress_ = game->getHost().getIP();
    const auto add = [this](const std::string& text) { infoList_->AddTextWithColour(text.c_str(), statusColour_); };
    add(LookupText("QL_GAME_INFO_IP_ADDRESS") + game->getHost().getIP());
    add(LookupText("QL_VERSION") + game->getVersion());
    add(LookupText("QL_GAME_INFO_HOSTED_BY") + game->getHost().getName());
    add(LookupText("QL_GAME_INFO_PLAYERS"));
    for (const auto& [id, member] : game->getMembers()) {
        add(member->getName());
    }
}

// Returns 1 only when the selected game is still listed and its version text equals this
// program's. Of the cases that give 0, only a differing version opens a box.
std::int32_t CFrontEndKelmar::CheckSelectedGameVersion()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr || selectedEntry_ == nullptr) {
        return 0;
    }
    const MutexHold records(client_->provider().mutex());
    const Game* game = FindSelectedGame();
    if (game == nullptr) {
        return 0;
    }
    if (game->getVersion() == GetCompatibilityRecord().text) {
        return 1;
    }
    OpenWrongVersionBox();
    return 0;
}

void CFrontEndKelmar::JoinSelectedGameInLobby()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return;
    }
    // The id is copied out because the game pointer must not be used once the inner block has
    // released the records' mutex; joinGame then runs with only clientLock_ held.
    std::uint32_t gameId = 0;
    {
        const MutexHold records(client_->provider().mutex());
        const Game* game = FindSelectedGame();
        if (game == nullptr) {
            return;
        }
        if (game->getVersion() != GetCompatibilityRecord().text) {
            OpenWrongVersionBox();
            return;
        }
        gameId = game->getID();
    }
    client_->joinGame(gameId);
}

void CFrontEndKelmar::OpenWrongVersionBox()
{
    OpenBox(title_.c_str(), LookupText("QL_WRONG_VERSION"), kBoxId);
}

void CFrontEndKelmar::AnnounceHostedGame()
{
    const ThreadSafeHold held(clientLock_);
    if (client_ == nullptr) {
        return;
    }
    const MutexHold records(client_->provider().mutex());
    const std::string name = client_->getUserName() + LookupText("QL_HOST_GAME_NAME");
    // The hosted game carries this program's compatibility text, the same record that the version
    // checks compare with a listed game's version.
    char version[CompatibilityRecord::kTextSize] = {};
    CopyText(version, GetCompatibilityRecord().text);
    client_->hostGame(name, version, kHostedPlayers, version);
    std::string line = LookupText("QL_GAME_STARTED_WITH_NAME") + name;
    client_->sendChat(line);
}
