/** @file ClientLobbyTest.cpp The lobby client against a scripted directory and server: what it sends, mirrors and queues. */
#include "network/lobby/ClientLobby.h"

#include "network/lobby/CRPC.h"

#include "LobbyWaits.h"
#include "support/TempPreferences.h"
#include "ScriptedLobbyPeer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace lobby_wire;

// The channel's listener is open for the whole of each test, the directory's only while a lookup
// is served, so the two need different ports.
constexpr std::uint16_t kDirectoryPort = 34060;
constexpr std::uint16_t kChannelPort = 34061;
/// Nothing listens here.
constexpr std::uint16_t kClosedPort = 34062;
// The key the client holds once joinChannel has found its channel; the scripted server addresses
// its calls to it.
constexpr Key kClientKey{3333, 666};
// The second number is the session the server hands out in call 14, so this is also the client's
// session identity after the login.
constexpr Key kServerKey{3334, 41};

/// A directory that answers one lookup with the given status, address and port, and keeps
/// what it was asked.
class ScriptedDirectory {
public:
    // The thread starts in the initializer list and works on its own copies of the arguments. It
    // can use listener_ and asked_ at once because both are declared before it.
    ScriptedDirectory(std::uint32_t status, std::string address, std::uint32_t port)
        : listener_(kDirectoryPort), thread_([this, status, address, port] { serve(status, address, port); })
    {
    }
    // Waits until the one lookup has been served or given up, so the listener is not closed under
    // the thread.
    ~ScriptedDirectory() { thread_.join(); }

    // Read this only after joinChannel has returned: serve completes asked_ before it sends the
    // answer, and no lock guards it.
    Bytes asked() const { return asked_; }

private:
    void serve(std::uint32_t status, const std::string& address, std::uint32_t port)
    {
        std::unique_ptr<PeerConnection> peer = AcceptPeer(listener_);
        if (!peer) {
            return;
        }
        // Request 1, then two texts: each a decimal length, a 0, and that many bytes.
        for (int item = 0; item < 3; ++item) {
            // The request number comes as four bare bytes with no length in front, unlike the two
            // texts after it.
            if (item == 0) {
                asked_ = peer->receive(4).value_or(Bytes{});
                continue;
            }
            const std::optional<Bytes> text = peer->receiveBlock();
            if (!text) {
                return;
            }
            // receiveBlock gives the text without its frame, so the frame is put back. That way
            // asked_ holds the request as it was on the wire and can be compared byte for byte.
            const Bytes framed = Block(*text);
            asked_.insert(asked_.end(), framed.begin(), framed.end());
        }
        Bytes answer;
        // The answer is the status, the framed address and the port, both numbers with their high
        // byte first.
        PutBig(answer, status);
        const Bytes text = DirectoryText(address);
        answer.insert(answer.end(), text.begin(), text.end());
        PutBig(answer, port);
        peer->send(answer);
    }

    LoopbackListener listener_;
    Bytes asked_;
    std::thread thread_;
};

// Each test gets a fresh client and a listener that is already open when the client joins. Tests
// call joinScriptedServer first and then play the server through deliver or read the client's
// calls from server_.
class ClientLobbyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The identity registry and the handler table are shared by the whole process, so each
        // test sets them up anew, and TearDown takes the table down again.
        initIdentityRegistry(IdentityKey{});
        CRPC::BuildHandlerTable();
    }
    void TearDown() override { CRPC::DestroyHandlerTable(); }

    /// A client joined to the scripted server, which has given it session 41 and taken
    /// its login as Ann.
    void joinScriptedServer()
    {
        {
            // The address is from a range reserved for documentation, where no server answers. The
            // join still succeeds because the client connects to the directory's host and takes
            // only the port from the answer. The inner scope ends the directory as soon as it has
            // served its lookup.
            const ScriptedDirectory directory(0, "192.0.2.9", kChannelPort);
            // An ASSERT that fails here leaves only this helper; the test that called it runs on.
            // The macro also requires the helper to return void.
            ASSERT_EQ(client_.joinChannel("127.0.0.1", kDirectoryPort, "Brannoch", "Main"), 0u);
        }
        // The client's connection is already waiting in the listener's queue, so the server side
        // needs no thread of its own.
        server_ = AcceptPeer(channel_);
        ASSERT_NE(server_, nullptr);
        ASSERT_EQ(client_.endpoint().Start(), 1);
        // Call 14 carries the session number, and waitForLogin returns true only after it. The
        // name is set after that, and setting it is what sends the login, call 12.
        ASSERT_TRUE(server_->sendCall(Call(kServerKey, kClientKey, 14, {41})));
        ASSERT_TRUE(client_.waitForLogin(5000));
        client_.setUserName("Ann");
        const std::optional<ReadCall> login = server_->receiveCall();
        ASSERT_TRUE(login);
        EXPECT_EQ(login->method, 12u);
        // The client's own calls carry the session identity as both sender and target, while the
        // server's calls go to the client's first key.
        EXPECT_EQ(login->from, kServerKey);
        EXPECT_EQ(login->to, kServerKey);
        EXPECT_EQ(login->text(0), "Ann");
    }

    /// Sends the server's calls to the client, then a start result of a code no server
    /// sends as a marker, and gives what the client queued before the marker.
    std::vector<Message> deliver(const std::vector<Bytes>& calls)
    {
        for (const Bytes& call : calls) {
            EXPECT_TRUE(server_->sendCall(call));
        }
        // The counter is raised first, so the markers run 0xC0DE0001, 0xC0DE0002 and so on, and
        // one delivery cannot stop at the marker of another. Call 11 serves because the client
        // queues its value unchanged.
        const Message marker{11, 0xC0DE0000u + ++markers_};
        EXPECT_TRUE(server_->sendCall(Call(kServerKey, kClientKey, 11, {marker.value})));
        // Calls are handled in the order they arrive, so once the marker is out of the queue,
        // everything the calls before it queued is out as well.
        std::vector<Message> messages = MessagesUntil(client_, [&](const Message& m) { return m == marker; });
        EXPECT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), marker);
        // Only the calls' own messages are handed back; an empty result means that they queued
        // nothing.
        messages.pop_back();
        return messages;
    }

    std::uint32_t gameOf(std::uint32_t userId)
    {
        const MutexHold held(client_.provider().mutex());
        const User* user = client_.provider().findUser(userId);
        // An unknown user gives 0xFFFFFFFF, because 0 already means a known user who is in no
        // game.
        return user == nullptr ? 0xFFFFFFFFu : user->getGameID();
    }

    std::string launchAddress()
    {
        const MutexHold held(client_.provider().mutex());
        // The returned string is made while the mutex is still held.
        return client_.getLaunchHostAddress();
    }

    // Declared before the client, so it is open before any join and closed after the client is
    // gone.
    LoopbackListener channel_{kChannelPort};
    ClientLobby client_{10000};
    std::unique_ptr<PeerConnection> server_;
    std::uint32_t markers_ = 0;
};

TEST_F(ClientLobbyTest, StartsWithNothingQueuedAndNoKeys)
{
    // An empty queue answers with the pair -1 and 0xFFFFFFFF.
    EXPECT_EQ(client_.popMessage(), (Message{-1, 0xFFFFFFFFu}));
    EXPECT_FALSE(client_.IsCreated());
    EXPECT_FALSE(client_.sessionIdentity().IsCreated());
    EXPECT_FALSE(client_.isConnected());
}

TEST_F(ClientLobbyTest, JoinsTheDirectoryHostOnTheChannelsPortAndLogsIn)
{
    joinScriptedServer();
    EXPECT_TRUE(client_.isConnected());
    EXPECT_EQ(client_.GetId(), (IdentityKey{3333, 666}));
    EXPECT_EQ(client_.sessionIdentity().GetId(), (IdentityKey{3334, 41}));
    EXPECT_EQ(client_.getUserName(), "Ann");
}

// The lookup succeeds and the connection fails. The client takes its key between the two and keeps
// it, so a created key does not mean a connected client.
TEST_F(ClientLobbyTest, AFoundChannelWhoseServerIsClosedGives3WithTheKeyTaken)
{
    const ScriptedDirectory directory(0, "127.0.0.1", kClosedPort);
    EXPECT_EQ(client_.joinChannel("127.0.0.1", kDirectoryPort, "Brannoch", "Main"), 3u);
    EXPECT_EQ(client_.GetId(), (IdentityKey{3333, 666}));
    EXPECT_FALSE(client_.isConnected());
    // Request 1, the game's name and the channel's, as the directory reads them.
    Bytes asked = {0, 0, 0, 1};
    // The expected request is built as the directory collects it: four bytes of number, then
    // "Brannoch" and "Main" in their frames.
    for (const char* text : {"Brannoch", "Main"}) {
        const Bytes framed = DirectoryText(text);
        asked.insert(asked.end(), framed.begin(), framed.end());
    }
    EXPECT_EQ(directory.asked(), asked);
}

TEST_F(ClientLobbyTest, MirrorsUsersAndGamesAndQueuesWhatTheyAnswer)
{
    joinScriptedServer();
    const std::vector<Message> messages = deliver({
        Call(kServerKey, kClientKey, 20, {"10.1.2.3", "Hal", 77}),
        Call(kServerKey, kClientKey, 20, {"10.1.2.4", "Bea", 78}),
        // A second record under a taken name is dropped, and still noticed.
        Call(kServerKey, kClientKey, 20, {"10.1.2.5", "Hal", 79}),
        Call(kServerKey, kClientKey, 15, {77, 500, "not used", "Alpha", "1.0", 8, "1.0"}),
        // A game whose host the client never heard of.
        Call(kServerKey, kClientKey, 15, {70, 501, "10.0.0.1", "Beta", "1.0", 8, "1.0"}),
        Call(kServerKey, kClientKey, 17, {500, 78}),
        Call(kServerKey, kClientKey, 17, {500, 71}),
        Call(kServerKey, kClientKey, 17, {502, 78}),
        Call(kServerKey, kClientKey, 13, {0}),
    });
    // In the order of the calls: three users noticed; game 500 hosted (1, 0) and game 501 refused
    // for its unknown host 70 (1, 14); user 78 joined (3, 0), unknown user 71 refused (3, 14) and
    // unknown game 502 refused (3, 3); then the result of call 13. Calls 15 and 17 are thus queued
    // under 1 and 3, the numbers of the matching results, and the codes are the provider's own.
    EXPECT_EQ(messages, (std::vector<Message>{{20, 0}, {20, 0}, {20, 0}, {1, 0}, {1, 14}, {3, 0}, {3, 14}, {3, 3}, {13, 0}}));
    // Held to the end of the test, because the pointers below lead into the provider's records.
    const MutexHold held(client_.provider().mutex());
    const GameProvider& provider = client_.provider();
    ASSERT_NE(provider.findUser(77), nullptr);
    EXPECT_EQ(provider.findUser(77)->getIP(), "10.1.2.3");
    EXPECT_EQ(provider.findUser(79), nullptr);
    const Game* game = provider.findGame(500);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getName(), "Alpha");
    // The host's address comes from the record of user 77; the "not used" sent with the game is
    // ignored.
    EXPECT_EQ(game->getHost().getIP(), "10.1.2.3");
    // The host counts as a member: Hal and Bea.
    EXPECT_EQ(game->getMembers().size(), 2u);
    EXPECT_EQ(provider.findGame(501), nullptr);
}

// Call 21 carries a code and a game id, and the code is queued in each case. The address is noted
// only when both fit: code 10 with the unknown game 999 and code 11 with the known game 500 leave
// it empty, code 10 with game 500 sets it.
TEST_F(ClientLobbyTest, NotesTheLaunchedGamesHostOnlyForAKnownGame)
{
    joinScriptedServer();
    deliver({Call(kServerKey, kClientKey, 20, {"10.1.2.3", "Hal", 77}),
             Call(kServerKey, kClientKey, 15, {77, 500, "", "Alpha", "1.0", 8, "1.0"})});

    EXPECT_EQ(deliver({Call(kServerKey, kClientKey, 21, {10, 999})}), (std::vector<Message>{{21, 10}}));
    EXPECT_EQ(launchAddress(), "");
    EXPECT_EQ(deliver({Call(kServerKey, kClientKey, 21, {11, 500})}), (std::vector<Message>{{21, 11}}));
    EXPECT_EQ(launchAddress(), "");
    EXPECT_EQ(deliver({Call(kServerKey, kClientKey, 21, {10, 500})}), (std::vector<Message>{{21, 10}}));
    EXPECT_EQ(launchAddress(), "10.1.2.3");
    const MutexHold held(client_.provider().mutex());
    // A launch does not take the game out of the mirror.
    EXPECT_NE(client_.provider().findGame(500), nullptr);
}

TEST_F(ClientLobbyTest, AHostLeavingItsGameClosesItWithoutANotice)
{
    joinScriptedServer();
    // Two games stand after this: Alpha, hosted by Hal with Bea as a member, and Gamma, with its
    // host Cid alone.
    deliver({Call(kServerKey, kClientKey, 20, {"10.1.2.3", "Hal", 77}),
             Call(kServerKey, kClientKey, 20, {"10.1.2.4", "Bea", 78}),
             Call(kServerKey, kClientKey, 20, {"10.1.2.6", "Cid", 80}),
             Call(kServerKey, kClientKey, 15, {77, 500, "", "Alpha", "1.0", 8, "1.0"}),
             Call(kServerKey, kClientKey, 15, {80, 503, "", "Gamma", "1.0", 8, "1.0"}),
             Call(kServerKey, kClientKey, 17, {500, 78})});

    EXPECT_TRUE(deliver({Call(kServerKey, kClientKey, 18, {77})}).empty());
    // Closing the game puts the host and the remaining member back to game 0, while both users
    // stay known.
    EXPECT_EQ(gameOf(77), 0u);
    EXPECT_EQ(gameOf(78), 0u);
    // A closed game's announcement, a member leaving a lobby and a host leaving it.
    EXPECT_EQ(deliver({Call(kServerKey, kClientKey, 16, {77}), Call(kServerKey, kClientKey, 19, {78}),
                       Call(kServerKey, kClientKey, 19, {80})}),
              (std::vector<Message>{{7, 3}, {19, 0}, {19, 0}}));
    const MutexHold held(client_.provider().mutex());
    EXPECT_TRUE(client_.provider().getGames().empty());
    EXPECT_EQ(client_.provider().findUser(78), nullptr);
}

TEST_F(ClientLobbyTest, QueuesEachResultUnderItsCallsNumberInArrivalOrder)
{
    joinScriptedServer();
    EXPECT_EQ(deliver({Call(kServerKey, kClientKey, 1, {2}), Call(kServerKey, kClientKey, 3, {7}),
                       Call(kServerKey, kClientKey, 5, {5}), Call(kServerKey, kClientKey, 7, {9}),
                       Call(kServerKey, kClientKey, 11, {9}), Call(kServerKey, kClientKey, 13, {12})}),
              (std::vector<Message>{{1, 2}, {3, 7}, {5, 5}, {7, 9}, {11, 9}, {13, 12}}));
}

// These are numbers of calls that go from client to server. Coming the other way they queue
// nothing, and the marker still arrives after them, so the connection survives them.
TEST_F(ClientLobbyTest, DropsTheServersOwnRequestsAndUnknownMethods)
{
    joinScriptedServer();
    EXPECT_TRUE(deliver({Call(kServerKey, kClientKey, 0, {"Alpha", "1.0", 8, "1.0"}),
                         Call(kServerKey, kClientKey, 2, {500}), Call(kServerKey, kClientKey, 4),
                         Call(kServerKey, kClientKey, 6), Call(kServerKey, kClientKey, 8, {1}),
                         Call(kServerKey, kClientKey, 10), Call(kServerKey, kClientKey, 12, {"Eve"}),
                         Call(kServerKey, kClientKey, 22, {"hi"})})
                    .empty());
}

TEST_F(ClientLobbyTest, SendsEachRequestAsItsCall)
{
    joinScriptedServer();
    client_.hostGame("Ann's game", "1.0 demo", 32, "1.0 demo");
    client_.joinGame(1001);
    client_.leaveGame();
    client_.closeGame();
    client_.startGame();
    // The length 24, then the session identity twice, each number with its low byte first: 3334 is
    // 13 * 256 + 6, hence 6, 13, 0, 0, and then 41. The method number that ends the header is left
    // out.
    const Bytes bare = {24, 0, 0, 0, 6, 13, 0, 0, 41, 0, 0, 0, 6, 13, 0, 0, 41, 0, 0, 0};
    const std::vector<Bytes> expected = {
        Call(kServerKey, kServerKey, 0, {"Ann's game", "1.0 demo", 32, "1.0 demo"}),
        Call(kServerKey, kServerKey, 2, {1001}),
        Call(kServerKey, kServerKey, 4),
        Call(kServerKey, kServerKey, 6),
        Call(kServerKey, kServerKey, 10),
    };
    // The calls are read in the order they were made, so the first one missing or out of place
    // shows up by its index.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::optional<Bytes> call = server_->receiveBlock();
        ASSERT_TRUE(call) << i;
        EXPECT_EQ(*call, expected[i]) << i;
    }
    // The bare calls are the header alone: 24 bytes, length 18 00 00 00.
    const Bytes start = Call(kServerKey, kServerKey, 10);
    EXPECT_EQ(Bytes(start.begin(), start.begin() + 20), bare);
}

TEST_F(ClientLobbyTest, ChatGoesAsTheNamedLineWhichTheCallersTextKeeps)
{
    joinScriptedServer();
    std::string text = "hi";
    // sendChat writes the named line back into the caller's string, so a caller that passes the
    // same string again would get the name twice.
    EXPECT_EQ(client_.sendChat(text), 0u);
    EXPECT_EQ(text, "<Ann>: hi");
    const std::optional<Bytes> chat = server_->receiveBlock();
    ASSERT_TRUE(chat);
    const Bytes line = {'<', 'A', 'n', 'n', '>', ':', ' ', 'h', 'i', 0};
    EXPECT_EQ(Bytes(chat->begin() + 20, chat->begin() + 24), (Bytes{22, 0, 0, 0}));
    // The text's length has its high byte first, unlike the method number before it. It is 10:
    // nine characters and the closing 0.
    EXPECT_EQ(Bytes(chat->begin() + 24, chat->begin() + 28), (Bytes{0, 0, 0, 10}));
    EXPECT_EQ(Bytes(chat->begin() + 28, chat->end()), line);

    // Whatever the text's length, the caller's text holds the whole line and no more.
    std::string longText(5000, 'x');
    client_.sendChat(longText);
    EXPECT_EQ(longText, "<Ann>: " + std::string(5000, 'x'));
    const std::optional<ReadCall> longChat = server_->receiveCall();
    ASSERT_TRUE(longChat);
    EXPECT_EQ(longChat->text(0), longText);
}

TEST_F(ClientLobbyTest, KeepsTheLastChatLineAndRaisesItsFlag)
{
    joinScriptedServer();
    deliver({Call(kServerKey, kClientKey, 23, {"<Bea>: hello"})});
    const MutexHold held(client_.provider().mutex());
    EXPECT_TRUE(client_.hasNewChat());
    EXPECT_EQ(client_.getLastChat(), "<Bea>: hello");
    // The flag stays up until it is cleared by hand; the kept line is not touched by the test
    // after that.
    client_.clearNewChat();
    EXPECT_FALSE(client_.hasNewChat());
}

TEST_F(ClientLobbyTest, AChatLineOfNoTextIsReportedAndNotKept)
{
    TempPreferences prefs;
    joinScriptedServer();
    deliver({Call(kServerKey, kClientKey, 23, {"<Bea>: hello"})});
    // Called directly on the handler, with a good line already kept, so that a wrongly overwritten
    // line would be noticed below.
    client_.onChatMessage(nullptr);
    const std::vector<std::string> lines = prefs.LinesOf("assert");
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests only whether the line begins this way; what follows the
    // parenthesis is left open.
    EXPECT_EQ(lines[0].rfind("ERROR [assert] chatMessage!=NULL (", 0), 0u) << lines[0];
    const MutexHold held(client_.provider().mutex());
    EXPECT_EQ(client_.getLastChat(), "<Bea>: hello");
}

} // namespace
