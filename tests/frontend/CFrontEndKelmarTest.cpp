/** @file CFrontEndKelmarTest.cpp Tests of the online lobby page against a lobby server on 127.0.0.1: the channel list and its progress lines, joining a channel, the chat line, the drop-down's choices, the queued notices, Back and Join, and the page's answers to a server that fails it. */
#include "frontend/CFrontEndKelmar.h"

#include "SessionPageFixture.h"
#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "frontend/CCurrentGamesListEntry.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/FrontEndPages.h"
#include "game/CompatibilityRecord.h"
#include "lobby/LobbyServerProcess.h"
#include "lobby/ScriptedLobbyClient.h"
#include "network/lobby/ChannelDirectoryClient.h"
#include "network/lobby/ClientLobby.h"
#include "network/lobby/LobbyMethods.h"
#include "network/lobby/Bsocket.h"
#include "network/lobby/UInteger4.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/Sleep.h"
#include "platform/win32/Thread.h"
#include "support/DemoTexts.h"
#include "widgets/CDropDown.h"
#include "widgets/CEditBox.h"
#include "widgets/CMessageBox.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CSelectableListBoxString.h"
#include "widgets/CTQBtn.h"

#include "ChannelDirectory.h"
#include "LoopbackListener.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint16_t kDirectoryPort = 34056;
constexpr std::uint16_t kMainPort = 34057;
constexpr std::uint16_t kSecondPort = 34058;
/// Nothing listens here.
constexpr std::uint16_t kClosedPort = 34059;
constexpr const char* kGame = "Brannoch";
constexpr const char* kTitle = "Lobby";
constexpr const char* kNoChannel = "No channel";
constexpr const char* kGetting = "Getting";

/// A body of n lines in the boxes' 300 pixels of 6-pixel glyphs: n words of 45 letters.
std::string Lines(int n)
{
    std::string text;
    for (int k = 0; k < n; ++k) {
        text += (k > 0 ? " " : "") + std::string(45, static_cast<char>('a' + k));
    }
    return text;
}

/// Each box the main thread opens itself has a body of its own number of lines.
const std::string kChooseText = Lines(1);
const std::string kWrongVersionText = Lines(2);
const std::string kUserExistsText = Lines(3);
const std::string kFailText = Lines(4) + " %s";

/// The sleeps of the page and its client: none waits really, and the status thread's
/// pauses of 800 ms, counted, last until the test lets them go, so that how many tries
/// are shown never depends on how fast the directory answers.
struct SSleeps {
    std::mutex mutex;
    std::condition_variable changed;
    int pauses = 0;
    int released = 0;
    /// How many sleeps of 1 ms, the polls of a bounded wait, each ended thread made.
    std::vector<int> polls;
};
SSleeps g_sleeps;

/// A thread's polls, handed over as it ends: a thread's id may be a dead one's again.
struct SPollCount {
    int count = 0;
    ~SPollCount()
    {
        const std::lock_guard<std::mutex> lock(g_sleeps.mutex);
        g_sleeps.polls.push_back(count);
    }
};
thread_local SPollCount t_polls;

/// How many pauses have begun.
int Pauses()
{
    const std::lock_guard<std::mutex> lock(g_sleeps.mutex);
    return g_sleeps.pauses;
}

/// Ends the pauses up to the given one, and every one for good without.
void ReleasePauses(int upTo = 1 << 30)
{
    const std::lock_guard<std::mutex> lock(g_sleeps.mutex);
    g_sleeps.released = upTo;
    g_sleeps.changed.notify_all();
}

/// What the session search finds from its first pause on, when the test offers it: the
/// host's one session, which answers the join as given.
FakeDirectPlayScope* g_offeringFakes = nullptr;
Windows::HRESULT g_joinAnswer = Windows::DP_OK;

void FakeSleep(Windows::DWORD milliseconds)
{
    if (milliseconds == 100 && g_offeringFakes != nullptr && g_offeringFakes->Fake() != nullptr) {
        g_offeringFakes->Fake()->sessions = {FakeDirectPlay::Session{"Bo", 0, 0, 0}};
        g_offeringFakes->Fake()->openResult = g_joinAnswer;
    }
    if (milliseconds == 1) {
        ++t_polls.count;
    }
    if (milliseconds != CFrontEndKelmar::kStatusPause) {
        std::this_thread::yield();
        return;
    }
    std::unique_lock<std::mutex> lock(g_sleeps.mutex);
    const int mine = ++g_sleeps.pauses;
    g_sleeps.changed.notify_all();
    g_sleeps.changed.wait_for(lock, std::chrono::seconds(20),
                              [mine] { return g_sleeps.released >= mine; });
}

/// How many more threads may start while the filter is installed; none after them.
std::atomic<int> g_threadsLeft{0};

bool CountedThreads(Windows::LPTHREAD_START_ROUTINE)
{
    return g_threadsLeft.fetch_sub(1) > 0;
}

/// Whether some thread has ended that polled exactly the given number of times.
bool SomeThreadPolled(int times)
{
    const std::lock_guard<std::mutex> lock(g_sleeps.mutex);
    return std::find(g_sleeps.polls.begin(), g_sleeps.polls.end(), times) != g_sleeps.polls.end();
}

/// The condition, within a minute: a loaded machine may take that long over the ten
/// thousand yields of a fake ten-second wait.
bool WaitFor(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A channel directory on a port of its own whose one answer waits until the test lets it go.
class HeldDirectory {
public:
    HeldDirectory(std::vector<ChannelDirectory::Channel> channels)
        : directory_(kGame, std::move(channels)), listener_(kDirectoryPort), thread_([this] { serve(); })
    {
    }
    ~HeldDirectory()
    {
        release();
        thread_.join();
    }
    bool listening() const { return listener_.listening(); }
    void release()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        go_.notify_all();
    }

private:
    void serve()
    {
        // One connection for the list, then those of the look-ups, answered at once.
        for (bool first = true;; first = false) {
            const int descriptor = listener_.accept(first ? 10000 : 2000);
            if (descriptor < 0) {
                return;
            }
            if (first) {
                std::unique_lock<std::mutex> lock(mutex_);
                go_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
            }
            directory_.serve(descriptor);
        }
    }

    ChannelDirectory directory_;
    LoopbackListener listener_;
    std::mutex mutex_;
    std::condition_variable go_;
    bool released_ = false;
    std::thread thread_;
};

class LobbyPageTest : public SessionPageFixture {
protected:
    void SetUp() override
    {
        SessionPageFixture::SetUp();
        folder_.Write("gfx/interface/btn_dropdown_dark.bmp", FlatBitmap(4 * kArrow, kArrow, kButtonColour));
        LoadTestTexts(folder_, {{"QL_GAME_NAME", kGame},
                                {"QL_NAME", kTitle},
                                {"QL_NO_CHANNEL", kNoChannel},
                                {"QL_GETTING_CHANNEL_LIST", kGetting},
                                {"QL_CHOOSE_CHANNEL", kChooseText.c_str()},
                                {"QL_NO_NAME_SERVER", "No server"},
                                {"QL_CHANGING_CHANNEL", "Changing"},
                                {"QL_GAME_CHANNEL_FOUND", "Found"},
                                {"QL_CHANNEL_NOT_FOUND", "Unknown channel"},
                                {"QL_CONNECTION_BROKE", "Broke"},
                                {"QL_ERROR_RPC_THREAD", "No threads"},
                                {"QL_PLAYER_LOGGED_IN_TO_CHANNEL", "is here"},
                                {"QL_USER_LEFT_CHANNEL", "has gone"},
                                {"QL_WRONG_VERSION", kWrongVersionText.c_str()},
                                {"QL_USER_EXISTS_CHANNEL", kUserExistsText.c_str()},
                                {"QL_GAME_OK", "Done"},
                                {"QL_GAME_INFO_IP_ADDRESS", "At "},
                                {"QL_VERSION", "Version "},
                                {"QL_GAME_INFO_HOSTED_BY", "By "},
                                {"QL_GAME_INFO_PLAYERS", "Players"},
                                {"QL_NOT_CREATE_CONNECT_THREAD", "No connect thread"},
                                {"QL_NOT_CREATE_STATUS_THREAD", "No status thread"},
                                {"QL_GAME_LEAVE_HOST", "Host left"},
                                {"FETCP_FAIL", "No game"},
                                {"QL_GAME_NOT_FOUND", "Unknown game"},
                                {"QL_SERVER_TIMED_OUT", "Too slow"},
                                {"QL_NO_CONNECTION", "No connection"},
                                {"QL_HOST_GAME_NAME", "'s game"},
                                {"QL_GAME_STARTED_WITH_NAME", "announces "},
                                {"FETCP_FAILTEXT", kFailText.c_str()}});
        GetConfig()->GetBlock().SetPlayerName("Ann");
        GetConfig()->GetBlock().SetHostAddress("10.0.0.7");
        Tarsk::RunningStartupSettings().lobbyHost = "127.0.0.1";
        Tarsk::RunningStartupSettings().lobbyPort = kDirectoryPort;
        g_sleeps.pauses = 0;
        g_sleeps.released = 0;
        g_sleeps.polls.clear();
        Tarsk::SetSleepFunction(FakeSleep);
    }
    void TearDown() override
    {
        g_offeringFakes = nullptr;
        g_joinAnswer = Windows::DP_OK;
        GetFrontEnd().SetPageFactory(nullptr);
        ReleasePauses();
        Tarsk::SetThreadCreationFilter(nullptr);
        Tarsk::SetSleepFunction(nullptr);
        Tarsk::RunningStartupSettings() = Tarsk::StartupSettings();
        SessionPageFixture::TearDown();
    }

    static constexpr std::int32_t kArrow = 16;

    /// The page once the directory's answer is in, its boxes still queued.
    static std::unique_ptr<CFrontEndKelmar> OpenPage()
    {
        auto page = std::make_unique<CFrontEndKelmar>("GFX/interface/frontend/bg_tarnlink.bmp");
        AwaitAnswer(*page);
        return page;
    }
    /// The connect thread ends, then the status thread's pause.
    static void AwaitAnswer(CFrontEndKelmar& page)
    {
        EXPECT_TRUE(WaitFor([&page] { return !page.IsConnectThreadRunning(); }));
        ReleasePauses();
        EXPECT_TRUE(WaitFor([&page] { return !page.IsStatusThreadRunning(); }));
    }
    /// A move far from every widget: the page shows its boxes and reads the client's notices.
    static int Idle(CFrontEndKelmar& page) { return page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 1, 1).get()); }

    static std::vector<std::string> ChatLines(CFrontEndKelmar& page)
    {
        std::vector<std::string> lines;
        const ThreadSafeHold held(page.GetChatLock());
        for (const CNewListBoxEntry* entry : *page.GetChatList()) {
            lines.push_back(static_cast<const CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }
    static std::vector<std::string> DropDownLines(CFrontEndKelmar& page)
    {
        std::vector<std::string> lines;
        for (const CNewListBoxEntry* entry : page.GetChannelDropDown().GetList()) {
            lines.push_back(static_cast<const CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }
    struct Box {
        std::string header;
        std::string text;
        std::uint32_t id;
        bool operator==(const Box&) const = default;
    };
    static std::vector<Box> Pending(CFrontEndKelmar& page)
    {
        std::vector<Box> boxes;
        for (const CFrontEndKelmar::PendingMessageBox& box : page.GetPendingBoxes()) {
            boxes.push_back({box.header.data(), box.text.data(), box.id});
        }
        return boxes;
    }
    /// The body lines of each box on the interface, oldest first.
    static std::vector<std::int32_t> ShownBoxLines()
    {
        std::vector<std::int32_t> lines;
        GetInterface()->GetWindows().FindFirst([&lines](CDrawable& window) {
            if (const auto* box = dynamic_cast<CMessageBox*>(&window)) {
                lines.push_back((box->GetHeight() - 80) / kLine);
            }
            return false;
        });
        return lines;
    }
    /// Opens the drop-down by its arrow and clicks its line of the text.
    static void ChooseChannel(CFrontEndKelmar& page, const std::string& text)
    {
        CDropDown& channels = page.GetChannelDropDown();
        Click(page, 530 + 210 - kArrow / 2, 132 + 4);
        page.Draw(0);
        const std::vector<std::string> lines = DropDownLines(page);
        const auto line = std::find(lines.begin(), lines.end(), text);
        ASSERT_NE(line, lines.end()) << text;
        const std::int32_t row = static_cast<std::int32_t>(line - lines.begin());
        Click(page, channels.GetList().GetX() + 10, channels.GetList().GetY() + row * kLine + kLine / 2);
        ASSERT_NE(channels.GetSelected(), nullptr);
        ASSERT_EQ(channels.GetSelected()->GetFullText(), text);
    }
    /// Chooses the channel and waits until its thread has ended.
    static void Join(CFrontEndKelmar& page, const std::string& channel)
    {
        ChooseChannel(page, channel);
        EXPECT_TRUE(WaitFor([&page] { return !page.IsChangeThreadRunning(); }));
    }
    /// The page's events until the condition holds.
    static bool IdleUntil(CFrontEndKelmar& page, const std::function<bool()>& condition)
    {
        return WaitFor([&page, &condition] {
            Idle(page);
            return condition();
        });
    }
    static void Type(CFrontEndKelmar& page, const std::string& text)
    {
        Click(page, 64 + 20, 668 + 5); // the chat line takes the focus
        for (const char c : text) {
            page.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, c).get());
        }
    }
    static int Enter(CFrontEndKelmar& page) { return page.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, 13).get()); }
    static int ClickButton(CFrontEndKelmar& page, std::size_t button)
    {
        const CTQBtn& pressed = page.GetButton(button);
        return Click(page, pressed.GetX() + 10, pressed.GetY() + 10);
    }
    static std::vector<std::string> InfoLines(CFrontEndKelmar& page)
    {
        std::vector<std::string> lines;
        for (const CNewListBoxEntry* entry : *page.GetInfoList()) {
            lines.push_back(static_cast<const CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }
    static bool HasClient(CFrontEndKelmar& page)
    {
        const ThreadSafeHold held(page.GetClientLock());
        return page.GetClient() != nullptr;
    }

    lobby_wire::LobbyServerProcess StartServer(const std::vector<std::string>& channels)
    {
        std::vector<std::string> arguments = {"--port", std::to_string(kDirectoryPort), "--game", kGame};
        for (const std::string& channel : channels) {
            arguments.push_back("--channel");
            arguments.push_back(channel);
        }
        return lobby_wire::LobbyServerProcess(arguments);
    }
};

TEST_F(LobbyPageTest, TheDropDownHoldsTheNoChannelTextThenEachChannelOnceAndThePlayerIsAskedToChoose)
{
    lobby_wire::LobbyServerProcess server({"--port", std::to_string(kDirectoryPort), "--game", kGame, "--channel",
                                           "Main:" + std::to_string(kMainPort), "--channel",
                                           "Second:" + std::to_string(kSecondPort), "--channel", "MAIN:34060"});
    ASSERT_TRUE(server.ready());
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    // "MAIN" is "Main" to the drop-down, letter case aside.
    EXPECT_EQ(DropDownLines(*page), (std::vector<std::string>{kNoChannel, "Main", "Second"}));
    EXPECT_EQ(Pending(*page), (std::vector<Box>{{kTitle, kChooseText, 2}}));
    EXPECT_EQ(ChatLines(*page), (std::vector<std::string>{std::string(kGetting) + " try:1", kChooseText}));
    EXPECT_EQ(page->GetCurrentChannel(), kNoChannel);
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kJoin).IsDisabled());
    PassStartUp(*page);
    EXPECT_TRUE(Pending(*page).empty());
    EXPECT_EQ(ShownBoxLines(), (std::vector<std::int32_t>{1}));
}

TEST_F(LobbyPageTest, WithoutADirectoryTheOnlyLineIsTheFirstTryAndTheNoNameServerBoxIsQueued)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    EXPECT_EQ(ChatLines(*page), (std::vector<std::string>{std::string(kGetting) + " try:1"}));
    EXPECT_EQ(Pending(*page), (std::vector<Box>{{kTitle, "No server", 4}}));
    EXPECT_EQ(DropDownLines(*page), (std::vector<std::string>{kNoChannel}));
    EXPECT_FALSE(page->IsFetching());
}

TEST_F(LobbyPageTest, TheTriesCountFromOneAtOnceEachAfterAPauseUntilTheDirectoryAnswers)
{
    HeldDirectory directory({{"Main", kMainPort}});
    ASSERT_TRUE(directory.listening());
    const std::string first = std::string(kGetting) + " try:1";
    const std::string second = std::string(kGetting) + " try:2";
    const std::string third = std::string(kGetting) + " try:3";
    CFrontEndKelmar page("GFX/interface/frontend/bg_tarnlink.bmp");

    ASSERT_TRUE(WaitFor([] { return Pauses() == 1; }));
    EXPECT_EQ(ChatLines(page), (std::vector<std::string>{first}));
    ReleasePauses(1);
    ASSERT_TRUE(WaitFor([] { return Pauses() == 2; }));
    EXPECT_EQ(ChatLines(page), (std::vector<std::string>{first, second}));
    ReleasePauses(2);
    ASSERT_TRUE(WaitFor([] { return Pauses() == 3; }));
    EXPECT_EQ(ChatLines(page), (std::vector<std::string>{first, second, third}));

    // The answer comes during the third pause: no fourth line.
    directory.release();
    ASSERT_TRUE(WaitFor([&page] { return !page.IsConnectThreadRunning(); }));
    ReleasePauses(3);
    ASSERT_TRUE(WaitFor([&page] { return !page.IsStatusThreadRunning(); }));
    EXPECT_EQ(Pauses(), 3);
    EXPECT_EQ(ChatLines(page), (std::vector<std::string>{first, second, third, kChooseText}));
}

TEST_F(LobbyPageTest, BackDuringTheFetchWaitsForTheDirectoryBeforeThePageIsLeft)
{
    HeldDirectory directory({{"Main", kMainPort}});
    ASSERT_TRUE(directory.listening());
    CFrontEndKelmar page("GFX/interface/frontend/bg_tarnlink.bmp");
    ASSERT_TRUE(WaitFor([&page] { return page.IsFetching(); }));
    std::atomic<int> answer{-1};
    std::atomic<bool> fetchEndedFirst{false};
    // The page's events wait while the connect thread holds the client over the exchange.
    std::thread back([&] {
        PassStartUp(page);
        const int clicked = ClickButton(page, CFrontEndKelmar::kBack);
        fetchEndedFirst = !page.IsConnectThreadRunning();
        answer = clicked;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(answer, -1) << "Back must wait for the directory";
    directory.release();
    back.join();
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(fetchEndedFirst);
    EXPECT_FALSE(page.IsForward());
    AwaitAnswer(page);
}

TEST_F(LobbyPageTest, JoiningAChannelShowsWhatTheLookUpAnswered)
{
    // The directory lists names cut to 99 characters and looks up whole ones: the cut
    // name is listed but unknown. Nothing listens on the port of "Shut".
    const std::string longName(120, 'L');
    lobby_wire::LobbyServerProcess server({"--port", std::to_string(kDirectoryPort), "--game", kGame, "--channel",
                                           "Main:" + std::to_string(kMainPort), "--channel",
                                           longName + ":" + std::to_string(kSecondPort)});
    ASSERT_TRUE(server.ready());
    struct Case {
        std::string channel;
        Box box;
        bool loggedIn;
    };
    const Case cases[] = {
        {std::string(99, 'L'), {kTitle, "Unknown channel", 4}, false},
        {"Main", {"", "Found", 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel.substr(0, 8));
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        PassStartUp(*page);
        Join(*page, c.channel);
        EXPECT_EQ(Pending(*page), (std::vector<Box>{c.box}));
        EXPECT_EQ(page->GetCurrentChannel(), c.loggedIn ? c.channel : std::string(kNoChannel));
        EXPECT_EQ(page->GetButton(CFrontEndKelmar::kHost).IsDisabled(), !c.loggedIn);
        EXPECT_EQ(HasClient(*page), c.loggedIn);
        const std::vector<std::string> chat = ChatLines(*page);
        EXPECT_EQ(chat.at(chat.size() - 1), "Changing");
    }
}

TEST_F(LobbyPageTest, InAChannelThePlayerSeesHimselfAndTheChatLineGoesToEveryone)
{
    lobby_wire::LobbyServerProcess server = StartServer({"Main:" + std::to_string(kMainPort)});
    ASSERT_TRUE(server.ready());
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    Join(*page, "Main");
    ASSERT_TRUE(IdleUntil(*page, [&page] {
        const ThreadSafeHold held(page->GetClientLock());
        return page->GetPlayerList() != nullptr && page->GetPlayerList()->GetCount() == 1;
    }));
    {
        const ThreadSafeHold held(page->GetClientLock());
        const auto* own = static_cast<const CNewListBoxString*>(page->GetPlayerList()->GetHead()->data);
        EXPECT_EQ(own->GetFullText(), "Ann");
        EXPECT_EQ(own->GetColour(), CVideo::MakeColor(255, 255, 200));
    }
    // The log-in's announcement comes back as the server's chat, in the chat colour.
    ASSERT_TRUE(IdleUntil(*page, [&page] { return ChatLines(*page).back() == "<Ann>: is here"; }));

    // An empty line sends nothing and opens nothing; a line goes out and comes back.
    const std::size_t boxes = ShownBoxLines().size();
    EXPECT_EQ(Enter(*page), 3);
    EXPECT_EQ(ShownBoxLines().size(), boxes);
    Type(*page, "hi");
    EXPECT_EQ(Enter(*page), 3);
    EXPECT_EQ(page->GetChatInput().GetText(), "");
    ASSERT_TRUE(IdleUntil(*page, [&page] { return ChatLines(*page).back() == "<Ann>: hi"; }));
    {
        const ThreadSafeHold held(page->GetChatLock());
        EXPECT_EQ(page->GetChatList()->GetTail()->data->GetColour(), CVideo::MakeColor(240, 220, 176));
    }
    EXPECT_EQ(ShownBoxLines().size(), boxes);
}

TEST_F(LobbyPageTest, ChoosingTheCurrentChannelDoesNothingAndTheNoChannelEntryOrItsLookAlikeLeavesIt)
{
    // "No chance" shares the no-channel text's first five characters.
    lobby_wire::LobbyServerProcess server =
        StartServer({"Main:" + std::to_string(kMainPort), "No chance:" + std::to_string(kSecondPort)});
    ASSERT_TRUE(server.ready());
    for (const char* leaving : {kNoChannel, "No chance"}) {
        SCOPED_TRACE(leaving);
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        PassStartUp(*page);
        Join(*page, "Main");
        ASSERT_FALSE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
        const ClientLobby* client = page->GetClient();
        const std::size_t lines = ChatLines(*page).size();

        ChooseChannel(*page, "Main");
        EXPECT_FALSE(page->IsChangeThreadRunning());
        EXPECT_EQ(page->GetClient(), client) << "the same client, no new join";
        EXPECT_EQ(ChatLines(*page).size(), lines) << "no \"Changing\" line";

        ChooseChannel(*page, leaving);
        EXPECT_FALSE(page->IsChangeThreadRunning());
        EXPECT_EQ(page->GetClient(), nullptr);
        EXPECT_EQ(page->GetPlayerList(), nullptr);
        EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
        EXPECT_EQ(page->GetCurrentChannel(), kNoChannel);
    }
}

TEST_F(LobbyPageTest, EnterBeforeAnyChannelEmptiesTheLineAndAsksForAChannel)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    const std::vector<std::int32_t> before = ShownBoxLines();
    // Empty or not, the line goes nowhere before a channel.
    for (const char* typed : {"", "hello"}) {
        Type(*page, typed);
        EXPECT_EQ(Enter(*page), 3);
        EXPECT_EQ(page->GetChatInput().GetText(), "");
    }
    std::vector<std::int32_t> expected = before;
    expected.push_back(1);
    expected.push_back(1);
    EXPECT_EQ(ShownBoxLines(), expected);
}

/// The page's client given a host "Bo" and his game, as the server would announce them.
void AnnounceGame(CFrontEndKelmar& page, const char* name, const char* version)
{
    const ThreadSafeHold held(page.GetClientLock());
    ClientLobby& client = *page.GetClient();
    client.onUserAdded("10.1.2.3", "Bo", UInteger4(7));
    client.onGameAdded(UInteger4(7), UInteger4(1000), "10.1.2.3", name, version, UInteger4(32), version);
}

TEST_F(LobbyPageTest, AGameOfAnotherVersionIsRefusedBeforeTheSettingsOrTheNetworkAreTouched)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    struct Case {
        const char* version;
        std::vector<std::int32_t> boxLines; // of the boxes the join opens
        const char* hostAddress;            // in the settings afterwards
        bool newSession;
        int closes; // of the session the join leaves behind
    };
    const std::string here = GetCompatibilityRecord().text;
    const Case cases[] = {
        {"another version", {2}, "10.0.0.7", false, 0},
        // The same version goes on to look for the host, whom the test's network never
        // finds: the new session is closed again.
        {here.c_str(), {5}, "10.1.2.3", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        GetConfig()->GetBlock().SetHostAddress("10.0.0.7");
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        PassStartUp(*page);
        // A name wider than the column: the full name still finds the game.
        const std::string name = std::string(30, 'G');
        AnnounceGame(*page, name.c_str(), c.version);
        ASSERT_TRUE(IdleUntil(*page, [&page] { return page->GetGamesList()->GetCount() == 1; }));
        const auto* entry = static_cast<const CCurrentGamesListEntry*>(page->GetGamesList()->GetHead()->data);
        EXPECT_EQ(entry->GetShownName(), std::string(24, 'G') + "...");
        EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kJoin).IsDisabled());

        Click(*page, 788 + 5, 152 + kLine / 2);
        EXPECT_EQ(page->GetSelectedGameId(), 1000);
        EXPECT_TRUE(entry->IsSelected());
        ASSERT_FALSE(page->GetButton(CFrontEndKelmar::kJoin).IsDisabled());
        const std::size_t boxes = ShownBoxLines().size();
        const int sessions = fakes_.Made();

        EXPECT_EQ(ClickButton(*page, CFrontEndKelmar::kJoin), 3);
        const std::vector<std::int32_t> shown = ShownBoxLines();
        EXPECT_EQ(std::vector<std::int32_t>(shown.begin() + static_cast<std::ptrdiff_t>(boxes), shown.end()),
                  c.boxLines);
        EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), c.hostAddress);
        EXPECT_EQ(fakes_.Made() != sessions, c.newSession);
        EXPECT_EQ(fakes_.Fake()->closes, c.closes);
        EXPECT_EQ(page->GetNextPage(), -1);
    }
}

TEST_F(LobbyPageTest, AChosenGameShowsItsDetailsStaysChosenAcrossARefreshAndIsRefusedOnceItHasGone)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    AnnounceGame(*page, "Bo's game", "v1");
    ASSERT_TRUE(IdleUntil(*page, [&page] { return page->GetGamesList()->GetCount() == 1; }));
    Click(*page, 788 + 5, 152 + kLine / 2);
    ASSERT_EQ(page->GetSelectedGameId(), 1000);
    EXPECT_EQ(InfoLines(*page), (std::vector<std::string>{"At 10.1.2.3", "Version v1", "By Bo", "Players", "Bo"}));

    // Another game comes: the list is made anew, the choice kept by its id, Join off again.
    {
        const ThreadSafeHold held(page->GetClientLock());
        ClientLobby& client = *page->GetClient();
        client.onUserAdded("10.4.5.6", "Cy", UInteger4(8));
        client.onGameAdded(UInteger4(8), UInteger4(1001), "10.4.5.6", "Cy's game", "v1", UInteger4(32), "v1");
    }
    ASSERT_TRUE(IdleUntil(*page, [&page] { return page->GetGamesList()->GetCount() == 2; }));
    const auto* first = static_cast<const CCurrentGamesListEntry*>(page->GetGamesList()->GetHead()->data);
    const auto* second = static_cast<const CCurrentGamesListEntry*>(page->GetGamesList()->GetTail()->data);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(page->GetGamesList()->GetClickedEntry(), first);
    EXPECT_EQ(page->GetSelectedGameId(), 1000);
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kJoin).IsDisabled());
    EXPECT_TRUE(InfoLines(*page).empty());

    // The chosen game closes before the list hears of it: no join, and no box.
    {
        const ThreadSafeHold held(page->GetClientLock());
        page->GetClient()->onGameClosed(UInteger4(7));
    }
    const std::size_t boxes = ShownBoxLines().size();
    EXPECT_EQ(page->CheckSelectedGameVersion(), 0);
    EXPECT_EQ(ShownBoxLines().size(), boxes);
}

TEST_F(LobbyPageTest, AWorkerThatCannotStartIsToldInTheChatAndThePageStillEnds)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    struct Case {
        int threadsLeft;
        std::vector<std::string> lines;
        bool client;
    };
    const Case cases[] = {
        {0, {"No connect thread"}, false},
        {1, {"No status thread"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threadsLeft);
        g_threadsLeft = c.threadsLeft;
        Tarsk::SetThreadCreationFilter(CountedThreads);
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        Tarsk::SetThreadCreationFilter(nullptr);
        EXPECT_EQ(ChatLines(*page), c.lines);
        EXPECT_EQ(HasClient(*page), c.client);
    }
}

TEST_F(LobbyPageTest, ARefusedLogInAmongTheNoticesDropsTheClientAndLeavesTheRestUnread)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    {
        const ThreadSafeHold held(page->GetClientLock());
        ClientLobby& client = *page->GetClient();
        client.onJoinGameResult(UInteger4(0));  // a line "Done"
        client.onLoginResult(UInteger4(12));    // the name is taken
        client.onLeaveGameResult(UInteger4(5)); // a line "Host left", never read
    }
    const std::vector<std::int32_t> before = ShownBoxLines();
    Idle(*page);
    EXPECT_EQ(page->GetClient(), nullptr);
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
    const std::vector<std::string> chat = ChatLines(*page);
    EXPECT_EQ(chat.back(), "Done");
    std::vector<std::int32_t> expected = before;
    expected.push_back(3);
    EXPECT_EQ(ShownBoxLines(), expected);
}

TEST_F(LobbyPageTest, EachNoticeOfTheLobbyGivesItsBoxOrItsLine)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    LoadTestTexts(folder_, {{"QL_NAME", kTitle},
                            {"QL_NO_CHANNEL", kNoChannel},
                            {"QL_GETTING_CHANNEL_LIST", kGetting},
                            {"QL_NO_NAME_SERVER", "No server"},
                            {"QL_GAME_EXISTS", Lines(2).c_str()},
                            {"QL_GAME_LIMIT_REACHED", Lines(3).c_str()},
                            {"QL_GAME_FULL", Lines(4).c_str()},
                            {"QL_GAME_JOINED_FAILED_NOT_EXIST", "Gone"},
                            {"QL_GAME_LEAVE_HOST", "Host left"},
                            {"QL_RPC_UPDATE_MESSAGE_GAME_FORCE_LEAVE", "Left alone"}});
    using Notice = std::function<void(ClientLobby&)>;
    struct Case {
        const char* what;
        Notice notice;
        std::vector<std::int32_t> boxLines;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a game of that name", [](ClientLobby& c) { c.onHostGameResult(UInteger4(1)); }, {2}, {}},
        {"the game limit", [](ClientLobby& c) { c.onHostGameResult(UInteger4(2)); }, {3},
         {"the game limit at the server has been reached"}},
        {"a full game", [](ClientLobby& c) { c.onJoinGameResult(UInteger4(2)); }, {4}, {}},
        {"no such game to join", [](ClientLobby& c) { c.onJoinGameResult(UInteger4(3)); }, {1}, {}},
        {"an answer of no meaning", [](ClientLobby& c) { c.onJoinGameResult(UInteger4(7)); }, {}, {}},
        {"no game to leave", [](ClientLobby& c) { c.onLeaveGameResult(UInteger4(4)); }, {}, {"Gone"}},
        {"the host leaves", [](ClientLobby& c) { c.onLeaveGameResult(UInteger4(5)); }, {}, {"Host left"}},
        {"no game to launch", [](ClientLobby& c) { c.onStartGameResult(UInteger4(3)); }, {1}, {}},
        {"the host has gone", [](ClientLobby& c) { c.onGameEvent(UInteger4(11), UInteger4(1000)); }, {},
         {"Left alone"}},
    };
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t boxes = ShownBoxLines().size();
        const std::size_t lines = ChatLines(*page).size();
        {
            const ThreadSafeHold held(page->GetClientLock());
            c.notice(*page->GetClient());
        }
        Idle(*page);
        const std::vector<std::int32_t> shown = ShownBoxLines();
        EXPECT_EQ(std::vector<std::int32_t>(shown.begin() + static_cast<std::ptrdiff_t>(boxes), shown.end()),
                  c.boxLines);
        const std::vector<std::string> chat = ChatLines(*page);
        EXPECT_EQ(std::vector<std::string>(chat.begin() + static_cast<std::ptrdiff_t>(lines), chat.end()), c.lines);
    }
}

TEST_F(LobbyPageTest, ALogInNeverConfirmedEndsAfterItsWaitWithTheBrokenConnectionBox)
{
    // The channel's server takes the connection and never gives the session its number.
    HeldDirectory directory({{"Mute", kMainPort}});
    directory.release();
    LoopbackListener mute(kMainPort);
    ASSERT_TRUE(mute.listening());
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    ChooseChannel(*page, "Mute");
    const int accepted = mute.accept(5000);
    ASSERT_GE(accepted, 0);
    // The ten seconds are ten thousand polls of 1 ms on the test's clock, which sleeps for
    // nobody.
    ASSERT_TRUE(WaitFor([&page] { return !page->IsChangeThreadRunning(); }));
    EXPECT_TRUE(WaitFor([] { return SomeThreadPolled(10000); }));
    EXPECT_EQ(Pending(*page), (std::vector<Box>{{"", "Found", 0}, {kTitle, "Broke", 4}}));
    EXPECT_FALSE(HasClient(*page));
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
    EXPECT_EQ(page->GetCurrentChannel(), kNoChannel);
    close(accepted);
}

TEST_F(LobbyPageTest, AClientWhoseThreadsCannotStartIsDroppedAndThePageStays)
{
    lobby_wire::LobbyServerProcess server = StartServer({"Main:" + std::to_string(kMainPort)});
    ASSERT_TRUE(server.ready());
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    // The change-channel thread starts; the client's reader and writer do not.
    g_threadsLeft = 1;
    Tarsk::SetThreadCreationFilter(CountedThreads);
    Join(*page, "Main");
    Tarsk::SetThreadCreationFilter(nullptr);
    EXPECT_EQ(Pending(*page), (std::vector<Box>{{"", "Found", 0}, {kTitle, "No threads", 4}}));
    EXPECT_FALSE(HasClient(*page));
    EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
    EXPECT_EQ(page->GetCurrentChannel(), kNoChannel);
    // The page goes on: the channel can be joined again.
    Join(*page, "Main");
    EXPECT_EQ(page->GetCurrentChannel(), "Main");
    EXPECT_FALSE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
}

TEST_F(LobbyPageTest, OverLongBoxTextsAreReportedAndCutToTheirFields)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    const std::string header(300, 'h');
    const std::string text(5000, 't');
    page->QueueMessageBox(header.c_str(), text.c_str(), 4);
    page->QueueMessageBox(nullptr, "plain", 0);
    EXPECT_EQ(Pending(*page), (std::vector<Box>{{std::string(255, 'h'), std::string(4095, 't'), 4}, {"", "plain", 0}}));
}

TEST_F(LobbyPageTest, TheFrontEndBuildsThisPageForTheLobbysId)
{
    Tarsk::RunningStartupSettings().lobbyPort = kClosedPort;
    CNewFrontEnd front;
    InstallFrontEndPages(front, 0, nullptr);
    front.SetPage(CNewFrontEnd::kLobbyPage);
    auto* page = dynamic_cast<CFrontEndKelmar*>(front.GetPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageId(), 5);
    AwaitAnswer(*page);
    front.ClosePage();
}

/// A channel directory that lists the channel and answers its look-up with the status
/// given, no address and port 0, as a directory that refuses it does.
class RefusingDirectory {
public:
    RefusingDirectory(std::string channel, std::uint32_t status)
        : directory_(kGame, {{channel, kMainPort}}), status_(status), listener_(kDirectoryPort),
          thread_([this] { serve(); })
    {
    }
    ~RefusingDirectory() { thread_.join(); }
    bool listening() const { return listener_.listening(); }

private:
    void serve()
    {
        const int list = listener_.accept(10000);
        if (list < 0) {
            return;
        }
        directory_.serve(list);
        const int lookUp = listener_.accept(10000);
        if (lookUp < 0) {
            return;
        }
        Bsocket socket(0, 1, 10000);
        socket.Attach(lookUp);
        std::uint32_t request = 0;
        std::string game;
        std::string channel;
        if (ReceiveDirectoryNumber(socket, request) && ReceiveDirectoryText(socket, game) &&
            ReceiveDirectoryText(socket, channel)) {
            SendDirectoryNumber(socket, status_);
            SendDirectoryText(socket, "");
            SendDirectoryNumber(socket, 0);
        }
    }

    ChannelDirectory directory_;
    std::uint32_t status_;
    LoopbackListener listener_;
    std::thread thread_;
};

TEST_F(LobbyPageTest, EachRefusalOfTheChannelLookUpGivesItsBoxAndNoClient)
{
    struct Case {
        std::uint32_t status;
        const char* text;
    };
    const Case cases[] = {
        {1, "No server"}, {2, "Too slow"}, {4, "Unknown game"}, {5, "Unknown channel"}, {6, "No connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        RefusingDirectory directory("Main", c.status);
        ASSERT_TRUE(directory.listening());
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        PassStartUp(*page);
        Join(*page, "Main");
        EXPECT_EQ(Pending(*page), (std::vector<Box>{{kTitle, c.text, 4}}));
        EXPECT_FALSE(HasClient(*page));
        EXPECT_TRUE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
        EXPECT_EQ(page->GetCurrentChannel(), kNoChannel);
    }
}

/// The pages the front end was asked to open with an owner: (id, owner).
struct OpenedPages {
    std::vector<std::pair<std::int32_t, CFrontEndPageBase*>> pages;
    /// The front end records the request; no page is built, so the lobby page stays current.
    void Record()
    {
        GetFrontEnd().SetPageFactory([this](std::int32_t id, const char*, CFrontEndPageBase* owner) {
            pages.emplace_back(id, owner);
            return std::unique_ptr<CFrontEndPageBase>();
        });
    }
};

/// The texts of a call's arguments from the offset on, each a count with its 0 after it.
std::vector<std::string> TextsFrom(const lobby_wire::ReadCall& call, std::size_t at, std::size_t count)
{
    std::vector<std::string> texts;
    for (std::size_t k = 0; k < count; ++k) {
        texts.push_back(call.text(at));
        at += 4 + texts.back().size() + 1;
    }
    return texts;
}

TEST_F(LobbyPageTest, HostOpensTheSessionAndTheHostPageUnderTheLobbyPageAndAnnouncesTheGame)
{
    lobby_wire::LobbyServerProcess server = StartServer({"Main:" + std::to_string(kMainPort)});
    ASSERT_TRUE(server.ready());
    // Another player in the channel hears what the server tells its members.
    lobby_wire::ScriptedClient bo(kMainPort);
    ASSERT_TRUE(bo.connected());
    ASSERT_EQ(bo.login("Bo"), 0u);
    const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
    PassStartUp(*page);
    Join(*page, "Main");
    ASSERT_FALSE(page->GetButton(CFrontEndKelmar::kHost).IsDisabled());
    OpenedPages opened;
    opened.Record();
    // The settings' name changed since the log-in: the lobby's name is the one hosted under.
    GetConfig()->GetBlock().SetPlayerName("Zed");

    // The session refused: a new session object ready for the next try, no page, nothing
    // announced or stored.
    fakes_.Fake()->openResult = Windows::DPERR_UNAVAILABLE;
    const int sessions = fakes_.Made();
    EXPECT_EQ(ClickButton(*page, CFrontEndKelmar::kHost), 3);
    EXPECT_EQ(fakes_.Made(), sessions + 1);
    EXPECT_EQ(fakes_.Fake()->initialisations, 1);
    EXPECT_TRUE(opened.pages.empty());
    EXPECT_EQ(page->GetNextPage(), -1);
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "10.0.0.7");

    EXPECT_EQ(ClickButton(*page, CFrontEndKelmar::kHost), 3);
    EXPECT_EQ(fakes_.Fake()->openNames, (std::vector<std::string>{"Ann"})) << "the session under the lobby name";
    EXPECT_EQ(opened.pages, (std::vector<std::pair<std::int32_t, CFrontEndPageBase*>>{{7, page.get()}}));
    EXPECT_EQ(page->GetNextPage(), 7);
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "localhost");
    EXPECT_STREQ(GetConfig()->GetBlock().GetPlayerName(), "Ann");
    // The host page fills the player table afresh.
    EXPECT_EQ(GetDirectPlay()->GetPlayerCount(), 0);

    // The server lists the game: the name, the version, 32 players and the version again.
    const std::string version = GetCompatibilityRecord().text;
    const std::optional<lobby_wire::ReadCall> added = bo.next(LobbyMethod::kGameAdded);
    ASSERT_TRUE(added);
    EXPECT_EQ(TextsFrom(*added, 8, 3), (std::vector<std::string>{"127.0.0.1", "Ann's game", version}));
    const std::size_t limitAt = 8 + 4 * 3 + std::string("127.0.0.1Ann's game").size() + version.size() + 3;
    EXPECT_EQ(added->number(limitAt), 32u);
    EXPECT_EQ(added->text(limitAt + 4), version);
    const std::optional<lobby_wire::ReadCall> chat = bo.next(LobbyMethod::kChatMessage);
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->text(0), "<Ann>: announces Ann's game");
}

TEST_F(LobbyPageTest, JoinFindsTheHostsSessionOpensTheClientPageAndJoinsTheGameInTheLobby)
{
    lobby_wire::LobbyServerProcess server = StartServer({"Main:" + std::to_string(kMainPort)});
    ASSERT_TRUE(server.ready());
    lobby_wire::ScriptedClient bo(kMainPort);
    ASSERT_TRUE(bo.connected());
    ASSERT_EQ(bo.login("Bo"), 0u);
    const std::string version = GetCompatibilityRecord().text;
    bo.send(LobbyMethod::kHostGame, {"Bo's game", version, 32u, version});
    ASSERT_EQ(bo.numberOf(LobbyMethod::kHostGameResult), 0u);
    struct Case {
        const char* player;
        Windows::HRESULT answer; // the session's answer to the join
        std::vector<std::pair<std::int32_t, CFrontEndPageBase*>> pages;
        std::int32_t nextPage;
        int closes;
    };
    // (each case a player of his own: the server may not yet have seen the last one go)
    Case cases[] = {
        {"Cy", Windows::DPERR_UNAVAILABLE, {}, -1, 1},
        {"Ann", Windows::DP_OK, {{6, nullptr}}, 6, 0},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.player);
        GetConfig()->GetBlock().SetPlayerName(c.player);
        const std::unique_ptr<CFrontEndKelmar> page = OpenPage();
        PassStartUp(*page);
        Join(*page, "Main");
        ASSERT_TRUE(IdleUntil(*page, [&page] { return page->GetGamesList()->GetCount() == 1; }));
        Click(*page, 788 + 5, 152 + kLine / 2);
        ASSERT_FALSE(page->GetButton(CFrontEndKelmar::kJoin).IsDisabled());
        OpenedPages opened;
        opened.Record();
        g_offeringFakes = &fakes_;
        g_joinAnswer = c.answer;
        for (auto& [id, owner] : c.pages) {
            owner = page.get();
        }

        EXPECT_EQ(ClickButton(*page, CFrontEndKelmar::kJoin), 3);
        g_offeringFakes = nullptr;
        EXPECT_EQ(fakes_.Fake()->openNames.size(), 1u);
        EXPECT_EQ(opened.pages, c.pages);
        EXPECT_EQ(page->GetNextPage(), c.nextPage);
        EXPECT_EQ(fakes_.Fake()->closes, c.closes);
        // The host's address as the lobby knows it, kept for the next start.
        EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "127.0.0.1");
        std::ifstream file(folder_.Root() / CConfig::kFileName, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ConfigBlock stored;
        ASSERT_TRUE(DecodeConfigBlock(bytes, stored));
        EXPECT_STREQ(stored.GetHostAddress(), "127.0.0.1");
        if (c.answer == Windows::DP_OK) {
            // The lobby hears of the join that succeeded: the host is told that a player
            // joined his game. (Read while the page lives: its client's queued calls go with it.)
            const std::optional<lobby_wire::ReadCall> joined = bo.next(LobbyMethod::kUserJoinedGame);
            ASSERT_TRUE(joined);
            EXPECT_EQ(static_cast<std::int32_t>(joined->number(0)), page->GetSelectedGameId());
        }
    }
}

TEST(LobbyPageDemoDataTest, TheDemoTextsHoldEveryTextOfTheLobbyPage)
{
    const DemoTextKey keys[] = {
        {"QL_GAME_NAME", {}}, {"QL_NAME", {}}, {"QL_NO_CHANNEL", {}}, {"QL_NOT_CREATE_CONNECT_THREAD", {}},
        {"QL_NOT_CREATE_STATUS_THREAD", {}}, {"QL_GETTING_CHANNEL_LIST", {}}, {"QL_CHOOSE_CHANNEL", {}},
        {"QL_NO_NAME_SERVER", {}}, {"QL_CHANGING_CHANNEL", {}}, {"QL_GAME_CHANNEL_FOUND", {}},
        {"QL_SERVER_TIMED_OUT", {}}, {"QL_CONNECTION_BROKE", {}}, {"QL_GAME_NOT_FOUND", {}},
        {"QL_CHANNEL_NOT_FOUND", {}}, {"QL_NO_CONNECTION", {}}, {"QL_ERROR_RPC_THREAD", {}},
        {"QL_PLAYER_LOGGED_IN_TO_CHANNEL", {}}, {"QL_USER_LEFT_CHANNEL", {}}, {"QL_GAME_EXISTS", {}},
        {"QL_GAME_LIMIT_REACHED", {}}, {"QL_GAME_OK", {}}, {"QL_GAME_FULL", {}},
        {"QL_GAME_JOINED_FAILED_NOT_EXIST", {}}, {"QL_GAME_LEAVE_HOST", {}}, {"QL_USER_EXISTS_CHANNEL", {}},
        {"QL_RPC_UPDATE_MESSAGE_GAME_LAUNCH", {}}, {"QL_RPC_UPDATE_MESSAGE_GAME_FORCE_LEAVE", {}},
        {"QL_WRONG_VERSION", {}}, {"QL_GAME_INFO_IP_ADDRESS", {}}, {"QL_VERSION", {}},
        {"QL_GAME_INFO_HOSTED_BY", {}}, {"QL_GAME_INFO_PLAYERS", {}}, {"QL_HOST_GAME_NAME", {}},
        {"QL_GAME_STARTED_WITH_NAME", {}}, {"KELMAR_CHAT_HEADLINE", {}}, {"KELMAR_PLAYER_LIST_HEADLINE", {}},
        {"KELMAR_CURRENT_GAMES_HEADLINE", {}}, {"KELMAR_GAME_INFO", {}}, {"FETCP_FAILTEXT", {TextArgument::kText}}};
    ExpectDemoTexts(keys);
}

} // namespace
