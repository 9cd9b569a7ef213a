/** @file LobbyServerTest.cpp The lobby client against the lobby server tool on 127.0.0.1, with scripted clients beside it. */
#include "network/lobby/ClientLobby.h"

#include "network/lobby/CRPC.h"
#include "network/lobby/ChannelDirectoryClient.h"

#include "LobbyServerProcess.h"
#include "LobbyWaits.h"
#include "ScriptedLobbyClient.h"

#include <gtest/gtest.h>

namespace {

using namespace lobby_wire;

// The ports are fixed, so two tests of this fixture running at the same time on one machine would
// ask for the same ones.
constexpr std::uint16_t kDirectoryPort = 34050;
constexpr std::uint16_t kMainPort = 34051;
constexpr std::uint16_t kSecondPort = 34052;
/// Nothing listens here.
constexpr std::uint16_t kNoDirectoryPort = 34059;

// googletest builds a new fixture object for every test, so each test gets a server process of its
// own, with no users or games left over from the test before.
class LobbyServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The server was started and its first output line awaited when server_ was constructed,
        // before this runs. A fatal failure here makes googletest skip the test body.
        ASSERT_TRUE(server_.ready());
        initIdentityRegistry(IdentityKey{});
        CRPC::BuildHandlerTable();
    }
    // The clients are locals of the test bodies, so they are gone before the handler table is
    // destroyed.
    void TearDown() override { CRPC::DestroyHandlerTable(); }

    /// The client in channel Main, its endpoint started and its session known.
    void join(ClientLobby& client)
    {
        // An ASSERT that fails here returns from join() alone; logIn() still carries on, which is
        // why the tests check the message it gives back.
        ASSERT_EQ(client.joinChannel("127.0.0.1", kDirectoryPort, "Brannoch", "Main"), 0u);
        ASSERT_EQ(client.endpoint().Start(), 1);
        ASSERT_TRUE(client.waitForLogin(5000));
    }
    /// Joined and logged in under the name, with the server's answer.
    Message logIn(ClientLobby& client, const std::string& name)
    {
        join(client);
        client.setUserName(name);
        // Notices of other kinds that arrive before the answer are popped and dropped, so a test
        // cannot look for them after logging in. {13, 0} is a login accepted, {13, 12} a name
        // refused.
        return NextOf(client, 13);
    }

    // Walks the provider's users, so the caller holds the provider's mutex for the call and for as
    // long as it uses the returned pointer. Gives nullptr when nobody has the name.
    const User* userNamed(ClientLobby& client, const std::string& name)
    {
        for (const auto& [id, user] : client.provider().getUsers()) {
            if (user->getName() == name) {
                return user;
            }
        }
        return nullptr;
    }

    // The third channel's name has 120 characters, more than a client reads, to exercise the cut
    // in the directory's list. The destructor ends the process after TearDown().
    LobbyServerProcess server_{{"--port", std::to_string(kDirectoryPort), "--game", "Brannoch", "--channel",
                                "Main:" + std::to_string(kMainPort), "--channel",
                                "Second:" + std::to_string(kSecondPort), "--channel", std::string(120, 'L') + ":34053"}};
};

TEST_F(LobbyServerTest, TheDirectoryListsTheGamesChannelsAndWhereEachRuns)
{
    // The list starts with an entry of its own to show that the call replaces the contents instead
    // of adding to them.
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(getChannelList("127.0.0.1", kDirectoryPort, "Brannoch", names), 0);
    // A name longer than a client reads goes cut to 99 characters.
    EXPECT_EQ(names, (std::vector<std::string>{"Main", "Second", std::string(99, 'L')}));
    // A game the directory does not know is no error for a listing: the result is 0 with an empty
    // list. A lookup of one of its channels does fail, with status 4.
    EXPECT_EQ(getChannelList("127.0.0.1", kDirectoryPort, "Another game", names), 0);
    EXPECT_TRUE(names.empty());

    // The client keeps what the directory listed, and nothing when it cannot be reached.
    ClientLobby client(10000);
    {
        const MutexHold held(client.provider().mutex());
        EXPECT_EQ(client.getChannelList("127.0.0.1", kDirectoryPort, "Brannoch"), 0u);
        EXPECT_EQ(client.getChannels(), (std::vector<std::string>{"Main", "Second", std::string(99, 'L')}));
        // The failed call also empties the list that the successful one filled just before.
        EXPECT_EQ(client.getChannelList("127.0.0.1", kNoDirectoryPort, "Brannoch"), 1u);
        EXPECT_TRUE(client.getChannels().empty());
    }

    struct Lookup {
        const char* game;
        const char* channel;
        std::string address;
        std::uint32_t port;
        std::uint32_t status;
    };
    // Channel names are matched by case: "main" is unknown (5) although "Main" exists. A lookup
    // that fails leaves the address empty and the port 0.
    const std::vector<Lookup> lookups = {
        {"Brannoch", "Main", "127.0.0.1", kMainPort, 0},
        {"Brannoch", "Second", "127.0.0.1", kSecondPort, 0},
        {"Brannoch", "main", "", 0, 5},
        {"Another game", "Main", "", 0, 4},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.game) + " / " + lookup.channel);
        const ChannelLocation found = lookupChannel("127.0.0.1", kDirectoryPort, lookup.game, lookup.channel);
        EXPECT_EQ(found.getIP(), lookup.address);
        EXPECT_EQ(found.getPort(), lookup.port);
        EXPECT_EQ(found.getStatus(), lookup.status);
    }
}

TEST_F(LobbyServerTest, AChannelNotJoinedLeavesTheClientUnkeyedAndUnconnected)
{
    struct Case {
        const char* what;
        std::uint16_t directoryPort;
        const char* game;
        const char* channel;
        std::uint32_t status;
    };
    // The first two statuses are those of the directory's lookup, passed on by joinChannel(); 1
    // stands for a directory that could not be reached, as with getChannelList().
    const std::vector<Case> cases = {
        {"an unknown channel", kDirectoryPort, "Brannoch", "Nowhere", 5},
        {"an unknown game", kDirectoryPort, "Another game", "Main", 4},
        {"no directory", kNoDirectoryPort, "Brannoch", "Main", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientLobby client(10000);
        EXPECT_EQ(client.joinChannel("127.0.0.1", c.directoryPort, c.game, c.channel), c.status);
        EXPECT_FALSE(client.IsCreated());
        EXPECT_FALSE(client.isConnected());
        EXPECT_EQ(client.socket().GetSocket(), -1);
        EXPECT_NE(client.socket().GetState(), Bsocket::kConnected);
    }
}

TEST_F(LobbyServerTest, ALoginIsAnsweredWithTheChannelAndTheConnectionsAddress)
{
    // Bob and his game exist before Cid and Ann connect, so both learn of them from what the
    // server tells a newcomer.
    ScriptedClient bob(kMainPort);
    ASSERT_TRUE(bob.connected());
    ASSERT_EQ(bob.login("Bob"), 0u);
    bob.send(0, {"Bob's game", "1.0", 4, "1.0 extra"});
    ASSERT_EQ(bob.numberOf(1), 0u);
    // A new connection hears the channel before it logs in.
    ScriptedClient cid(kMainPort);
    const std::optional<ReadCall> heard = cid.next(20);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text(0), "127.0.0.1");
    EXPECT_EQ(heard->text(14), "Bob");
    const std::optional<ReadCall> game = cid.next(15);
    ASSERT_TRUE(game);
    ASSERT_EQ(cid.login("Cid"), 0u);
    // The game's id is the second number of the announcement, at byte 4, and goes back as the
    // argument of the join.
    cid.send(2, {game->number(4)});
    ASSERT_EQ(cid.numberOf(3), 0u);

    ClientLobby ann(10000);
    EXPECT_EQ(logIn(ann, "Ann"), (Message{13, 0}));
    EXPECT_EQ(ann.sessionIdentity().GetId().type, 3334u);
    // Held to the end of the test, because the users and the game below are referred to in place
    // inside the provider.
    const MutexHold held(ann.provider().mutex());
    const User* annUser = userNamed(ann, "Ann");
    const User* bobUser = userNamed(ann, "Bob");
    ASSERT_NE(annUser, nullptr);
    ASSERT_NE(bobUser, nullptr);
    EXPECT_EQ(annUser->getIP(), "127.0.0.1");
    EXPECT_EQ(bobUser->getIP(), "127.0.0.1");
    ASSERT_EQ(ann.provider().getGames().size(), 1u);
    const Game& announced = ann.provider().getGames().begin()->second;
    EXPECT_EQ(announced.getName(), "Bob's game");
    EXPECT_EQ(announced.getExtraText(), "1.0 extra");
    EXPECT_EQ(announced.getHost().getID(), bobUser->getID());
    // The host counts as a member: Bob and Cid make two.
    EXPECT_EQ(announced.getMembers().size(), 2u);
    EXPECT_EQ(userNamed(ann, "Cid")->getGameID(), announced.getID());
}

TEST_F(LobbyServerTest, ATakenNameIsRefusedAndLeavesTheClientWithoutAUser)
{
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Ann"), 0u);
    // A session logs in once.
    EXPECT_EQ(bob.login("Bob"), 12u);

    ClientLobby ann(10000);
    // The refusal has the same code, 12, as the second login of a session above.
    EXPECT_EQ(logIn(ann, "Ann"), (Message{13, 12}));
    // Without a user the client can still send the request, but hosting is answered with 14.
    ann.hostGame("Ann's game", "1.0", 32, "1.0");
    EXPECT_EQ(NextOf(ann, 1), (Message{1, 14}));
}

TEST_F(LobbyServerTest, ChatIsEchoedToEveryClientAsTheNamedLine)
{
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);
    ClientLobby ann(10000);
    ASSERT_EQ(logIn(ann, "Ann"), (Message{13, 0}));

    std::string text = "hi";
    // The client's side puts the name in front: the server echoes a scripted client's text
    // unchanged, as the test of the longest block shows.
    ann.sendChat(text);
    const std::optional<ReadCall> heard = bob.next(23);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text(0), "<Ann>: hi");
    // The sender gets its own line back as well. The lock is taken anew for each poll and released
    // before the sleep, so it is not held through the wait.
    EXPECT_TRUE(WaitUntil([&] {
        const MutexHold held(ann.provider().mutex());
        return ann.hasNewChat();
    }));
    const MutexHold held(ann.provider().mutex());
    EXPECT_EQ(ann.getLastChat(), "<Ann>: hi");
}

TEST_F(LobbyServerTest, AHostLeavingAnswers5ButItsGameEndsForAll)
{
    ClientLobby ann(10000);
    ASSERT_EQ(logIn(ann, "Ann"), (Message{13, 0}));
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);
    ann.hostGame("Ann's game", "1.0", 32, "1.0");
    EXPECT_EQ(MessagesUntil(ann, [](const Message& m) { return m.kind == 1; }).back(), (Message{1, 0}));
    // A host gets {1, 0} twice, while a client that merely sees a new game gets it once.
    // MessagesUntil() stops right at the first, so the second is still queued for this call.
    EXPECT_EQ(NextOf(ann, 1), (Message{1, 0}));
    const std::optional<ReadCall> added = bob.next(15);
    ASSERT_TRUE(added);
    const std::uint32_t gameId = added->number(4);
    bob.send(2, {gameId});
    ASSERT_EQ(bob.numberOf(3), 0u);
    // Taking this notice off the queue matters: the exact list compared after leaveGame() would
    // otherwise begin with it.
    EXPECT_EQ(NextOf(ann, 3), (Message{3, 0}));

    ann.leaveGame();
    const std::vector<Message> heard = MessagesUntil(ann, [](const Message& m) { return m.kind == 5; });
    // The order is part of the expectation: the event 11, then the game's removal, and the answer
    // to the leave last, with 5 rather than 0.
    EXPECT_EQ(heard, (std::vector<Message>{{21, 11}, {7, 0}, {5, 5}}));
    const std::optional<ReadCall> event = bob.next(21);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->number(0), 11u);
    EXPECT_EQ(event->number(4), gameId);
    ASSERT_TRUE(bob.next(16));
    const MutexHold held(ann.provider().mutex());
    EXPECT_TRUE(ann.provider().getGames().empty());
    // Bob never asked to leave; the end of the game alone sets his game id back to 0.
    EXPECT_EQ(userNamed(ann, "Bob")->getGameID(), 0u);
}

TEST_F(LobbyServerTest, OnlyTheHostStartsItsGameAndItsMembersGetItsAddress)
{
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);
    bob.send(0, {"Bob's game", "1.0", 4, "1.0"});
    ASSERT_EQ(bob.numberOf(1), 0u);
    ClientLobby ann(10000);
    ASSERT_EQ(logIn(ann, "Ann"), (Message{13, 0}));
    std::uint32_t gameId = 0;
    {
        // The lock has a scope of its own so that it is free again before the join and the waits
        // that follow.
        const MutexHold held(ann.provider().mutex());
        ASSERT_EQ(ann.provider().getGames().size(), 1u);
        gameId = ann.provider().getGames().begin()->first;
    }
    ann.joinGame(gameId);
    EXPECT_EQ(MessagesUntil(ann, [](const Message& m) { return m.kind == 3; }).back(), (Message{3, 0}));
    // The joining client gets {3, 0} twice, just as a host gets {1, 0} twice; both are taken here
    // so that neither turns up in a later comparison.
    EXPECT_EQ(NextOf(ann, 3), (Message{3, 0}));

    ann.startGame();
    EXPECT_EQ(NextOf(ann, 11), (Message{11, 9}));
    {
        // A refused start changes nothing for the client: no launch address is set and the game
        // stays listed.
        const MutexHold held(ann.provider().mutex());
        EXPECT_EQ(ann.getLaunchHostAddress(), "");
        EXPECT_NE(ann.provider().findGame(gameId), nullptr);
    }

    bob.send(10);
    EXPECT_EQ(bob.numberOf(11), 0u);
    // A start is told to members as event 10, where a host's leaving is event 11; in both cases
    // {7, 0} follows as the game goes from the list.
    EXPECT_EQ(MessagesUntil(ann, [](const Message& m) { return m.kind == 7; }),
              (std::vector<Message>{{21, 10}, {7, 0}}));
    const MutexHold held(ann.provider().mutex());
    EXPECT_EQ(ann.getLaunchHostAddress(), "127.0.0.1");
    EXPECT_EQ(ann.provider().findGame(gameId), nullptr);
}

TEST_F(LobbyServerTest, AClientThatLeavesTakesItsUserAndItsGameAlong)
{
    ClientLobby ann(10000);
    ASSERT_EQ(logIn(ann, "Ann"), (Message{13, 0}));
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);
    bob.send(0, {"Bob's game", "1.0", 4, "1.0"});
    ASSERT_EQ(bob.numberOf(1), 0u);
    // Takes the notice of the new game off the queue, so that the list compared below holds just
    // what the disconnects cause.
    EXPECT_EQ(NextOf(ann, 1), (Message{1, 0}));

    // One that never logged in goes unheard.
    ScriptedClient silent(kMainPort);
    ASSERT_TRUE(silent.connected());
    silent.disconnect();
    bob.disconnect();
    // The silent client left first. Had its going been announced, the wait would have stopped at
    // that 19, before the {7, 0} of Bob's game.
    EXPECT_EQ(MessagesUntil(ann, [](const Message& m) { return m.kind == 19; }),
              (std::vector<Message>{{7, 0}, {19, 0}}));
    {
        const MutexHold held(ann.provider().mutex());
        EXPECT_TRUE(ann.provider().getGames().empty());
        EXPECT_EQ(userNamed(ann, "Bob"), nullptr);
    }
    // Its name is free again, and the server still speaks to those who stayed.
    ScriptedClient again(kMainPort);
    // Ann's notice 19 has been awaited by now, so the server has already dropped the old Bob when
    // the name is asked for again.
    EXPECT_EQ(again.login("Bob"), 0u);
    std::string text = "still here";
    ann.sendChat(text);
    const std::optional<ReadCall> heard = again.next(23);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text(0), "<Ann>: still here");
}

TEST_F(LobbyServerTest, ABlockOfTenThousandBytesIsReadAndALongerOneEndsTheConnection)
{
    ClientLobby ann(10000);
    ASSERT_EQ(logIn(ann, "Ann"), (Message{13, 0}));
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);

    // A chat call of 24 + 4 + 9972 bytes: the longest block.
    const std::string longest(9971, 'x');
    bob.send(22, {longest});
    const std::optional<ReadCall> echoed = bob.next(23);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(echoed->text(0), longest);

    ScriptedClient eve(kMainPort);
    ASSERT_EQ(eve.login("Eve"), 0u);
    // One character more than the longest: 24 + 4 + 9972 + 1 makes 10001 bytes.
    eve.send(22, {std::string(9972, 'y')});
    EXPECT_TRUE(eve.connection().closedByPeer());
    // The others hear of this end as they do of a client that leaves by itself.
    EXPECT_EQ(NextOf(ann, 19), (Message{19, 0}));
}

TEST_F(LobbyServerTest, SigtermEndsTheServerAndItsConnections)
{
    ScriptedClient bob(kMainPort);
    ASSERT_EQ(bob.login("Bob"), 0u);
    // Status 0 means the server handled the signal and exited: a process killed by a signal gives
    // -1 here.
    EXPECT_EQ(server_.terminate(), 0);
    EXPECT_TRUE(bob.connection().closedByPeer());
}

// Uses no fixture, and so has no server running beside it; the tool gets ports that the fixture's
// server does not use.
TEST(LobbyServerToolTest, EndsByItselfAfterItsTimeAndRefusesBadArguments)
{
    LobbyServerProcess timed({"--port", "34054", "--game", "Brannoch", "--channel", "Main:34055", "--seconds", "1"});
    ASSERT_TRUE(timed.ready());
    // The limit is just an upper bound: waitForEnd() returns within milliseconds of the exit,
    // about a second after the start.
    EXPECT_EQ(timed.waitForEnd(std::chrono::seconds(10)), 0);

    // In turn: no channel, no game, a channel without a port, port 0, an option without its value,
    // and a time that is no number.
    const std::vector<std::vector<std::string>> bad = {
        {"--game", "Brannoch"},
        {"--channel", "Main:34055"},
        {"--game", "Brannoch", "--channel", "Main"},
        {"--game", "Brannoch", "--channel", "Main:0"},
        {"--game", "Brannoch", "--channel", "Main:34055", "--port"},
        {"--game", "Brannoch", "--channel", "Main:34055", "--seconds", "x"},
    };
    for (const std::vector<std::string>& arguments : bad) {
        LobbyServerProcess refused(arguments);
        // A tool that exits without printing closes its end of the pipe, so the constructor's read
        // ends at once and ready() is false.
        EXPECT_FALSE(refused.ready());
        // Status 2 tells refused arguments apart from 127, which the child gives when the tool
        // could not be executed.
        EXPECT_EQ(refused.waitForEnd(std::chrono::seconds(10)), 2);
    }
}

} // namespace
