/** @file IDirectPlayImp4PeerTest.cpp What a peer that breaks the rules gets: a host's session against raw ENet peers and a host that never answers. */
#include "SessionTestSupport.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace SessionTest;
using Tarsk::IDirectPlayImp4;
using Bytes = std::vector<std::uint8_t>;

// Appends the lowest byte first, whatever the machine's own order: 8200 is 0x2008 and becomes 08
// 20 00 00.
void PutU32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The closing zero is the only mark of a text's end on the wire, so an empty text still takes one
// byte.
void PutText(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// Reads what PutU32 writes. Going through at() makes a packet that is too short throw instead of
// being read past its end.
std::uint32_t GetU32(const Bytes& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(bytes.at(at + static_cast<std::size_t>(i))) << (8 * i);
    }
    return value;
}

/// A user message as the wire carries it.
Bytes UserMessage(std::uint32_t from, std::uint32_t to, std::uint32_t claimedSize, const std::string& data)
{
    // Kind 0, then sender, receiver and size make a header of 1 + 3 × 4 = 13 bytes. The claimed
    // size is written as given and not compared with the data, so a case can lie about it.
    Bytes bytes{0};
    PutU32(bytes, from);
    PutU32(bytes, to);
    PutU32(bytes, claimedSize);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

/// An ENet connection of the test's own, speaking the wire's bytes directly.
class RawPeer {
public:
    // enet_host_connect only starts the handshake. The connection stands once Serve has seen the
    // connect event, so a test waits for `connected` before it sends.
    RawPeer() : host_(enet_host_create(nullptr, 1, 1, 0, 0))
    {
        ENetAddress address{};
        address.host = htonl(INADDR_LOOPBACK);
        address.port = IDirectPlayImp4::kSessionPort;
        peer_ = enet_host_connect(host_, &address, 1, 0);
    }
    // A reset tells the other side nothing: the peer just falls silent. It comes first because the
    // peer lives in memory that belongs to the ENet host.
    ~RawPeer()
    {
        enet_peer_reset(peer_);
        enet_host_destroy(host_);
    }
    // A copy would reset the peer and destroy the host a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void Send(const Bytes& bytes)
    {
        // The packet passes to ENet once it is queued. The flush puts it on the wire at once,
        // without waiting for the next Serve.
        enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }
    /// Serves the connection; the packets that came, and whether it is connected.
    void Serve()
    {
        ENetEvent event;
        // A timeout of 0 takes what has already come and returns, so the one thread can go on to
        // serve the sessions.
        while (enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // The bytes are copied out because the packet is destroyed right after.
                received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                enet_packet_destroy(event.packet);
            }
        }
    }

    bool connected = false;
    std::vector<Bytes> received;

private:
    ENetHost* host_;
    ENetPeer* peer_ = nullptr;
};

// A host and an honest client, each with one player, are in session before a raw peer connects.
// The two players are the ones a bad packet could harm.
class IDirectPlayImp4PeerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KeepToLoopback();
        hostPlayer = HostWithPlayer(*host, HostDescription(), "Host");
        honest = JoinWithPlayer(*client, *host, "Honest");
        // Id 0 means that no player was made.
        ASSERT_NE(honest, 0U);
    }
    void TearDown() override { CloseServed(*client, *host); }

    /// Serves the host, the client and the raw peer until `done` holds.
    template <class Done>
    bool ServeAll(RawPeer& raw, Done done)
    {
        // The raw peer is served inside the condition, so its side of the connection moves on each
        // time the sessions' wait checks whether it is done.
        return ServeUntil({host.get(), client.get()}, [&] {
            raw.Serve();
            return done();
        });
    }

    Session host = MakeSession();
    Session client = MakeSession();
    Windows::DPID hostPlayer = 0;
    Windows::DPID honest = 0;
};

// The raw peer first joins properly and gets a player, so that the bad packets are judged by their
// contents and not by the peer's standing. Each must bring exactly one warning and change nothing
// on either machine.
TEST_F(IDirectPlayImp4PeerTest, APeerSpeakingForAnotherOrBreakingItsPacketIsDroppedWithAWarning)
{
    RawPeer raw;
    ASSERT_TRUE(ServeAll(raw, [&] { return raw.connected; }));
    // Kind 2 is the request to join, answered by kind 3 when the host accepts.
    raw.Send({2});
    // A player message is kind 4, two texts with their zeros and two 32 bit numbers, here 1 + 4 +
    // 1 + 4 + 4 = 14 bytes.
    Bytes player{4};
    PutText(player, "Raw");
    PutText(player, "");
    PutU32(player, 0);
    PutU32(player, 0xFFFFFFFFU);
    raw.Send(player);
    // Accepted, then the two players already there, then the answer with the raw peer's place.
    ASSERT_TRUE(ServeAll(raw, [&] { return raw.received.size() >= 4; }));
    ASSERT_EQ(raw.received[0], Bytes{3});
    ASSERT_EQ(raw.received[3].at(0), 5);
    ASSERT_EQ(raw.received[3].at(1), 1);
    // The answer is kind 5, a byte that is 1 here, and then the new player's place in bytes 2 to
    // 5.
    const std::uint32_t rawIndex = GetU32(raw.received[3], 2);
    // The wire carries places, while the calls use ids, which are the place + 1.
    const std::uint32_t honestIndex = honest - 1;
    // The raw player's arrival is announced on both machines. Those messages are taken out here,
    // or the later checks for empty queues would find them.
    Settle({host.get(), client.get()});
    Drain(*host);
    Drain(*client);
    const std::vector<Player> players = Players(*host);
    ASSERT_EQ(players.size(), 3U);

    // Its own player may speak: the same message with its own place reaches everyone.
    raw.Send(UserMessage(rawIndex, 0xFFFFFFFFU, 5, "hello"));
    Settle({host.get(), client.get()});
    raw.Serve();
    EXPECT_EQ(UserMessages(Drain(*host)).size(), 1U);
    EXPECT_EQ(UserMessages(Drain(*client)).size(), 1U);

    Bytes playerGone{6};
    PutU32(playerGone, honestIndex);
    // The name runs to the packet's last byte with no zero, so the reader must stop at the
    // packet's end.
    Bytes noZero{4, 'N', 'o', 'z', 'e', 'r', 'o'};
    // With its header this is 13 + 8200 = 8213 bytes. Its claimed size is true, so the length is
    // all that is wrong with it.
    Bytes huge = UserMessage(rawIndex, 0xFFFFFFFFU, 8200, std::string(8200, 'x'));
    struct Case {
        const char* what;
        Bytes bytes;
        const char* printed;
    };
    const Case cases[] = {
        {"a user message claiming the honest client's place", UserMessage(honestIndex, 0xFFFFFFFFU, 5, "spoof"),
         "Dropped a session message: a user message claims a sender of another machine\n"},
        {"a player-gone message naming the honest client", playerGone,
         "Dropped a session message: a player-gone message names a player of another machine\n"},
        {"a name without its zero", noZero, "Dropped a session message: a player message ends inside a field\n"},
        {"a size past the packet", UserMessage(rawIndex, 0xFFFFFFFFU, 100, "short"),
         "Dropped a session message: a user message's data runs past its packet\n"},
        {"a header cut short", Bytes{0, 1, 0}, "Dropped a session message: a user message ends inside its header\n"},
        {"an empty packet", Bytes{}, "Dropped a session message: empty\n"},
        {"a packet over 8192 bytes", huge, "Dropped a session message: longer than 8192 bytes\n"},
        {"kind 1", Bytes{1}, "Got unknown message in connection callback - handle it\n"},
        {"a kind past the last", Bytes{9, 0, 0}, "Got unknown message in connection callback - handle it\n"},
    };
    // The cases share one connection. If a dropped packet also ended it, the next case would print
    // no warning and fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::internal::CaptureStderr();
        raw.Send(c.bytes);
        Settle({host.get(), client.get()});
        raw.Serve();
        // The whole output is compared, so a second warning for the same packet would fail as
        // well.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.printed);
        EXPECT_EQ(Players(*host), players);
        EXPECT_TRUE(Drain(*host).empty());
        EXPECT_TRUE(Drain(*client).empty());
    }
}

// The peer is connected to ENet but never sends kind 2. Its player message is well formed, so only
// the missing join can be the ground for the refusal.
TEST_F(IDirectPlayImp4PeerTest, APeerThatNeverJoinedCannotAddAPlayer)
{
    RawPeer raw;
    ASSERT_TRUE(ServeAll(raw, [&] { return raw.connected; }));
    Bytes player{4};
    PutText(player, "Uninvited");
    PutText(player, "");
    PutU32(player, 0);
    PutU32(player, 0xFFFFFFFFU);
    ::testing::internal::CaptureStderr();
    raw.Send(player);
    Settle({host.get(), client.get()});
    raw.Serve();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Dropped a session message: a player message from a peer that has not joined\n");
    // The refused peer gets no answer at all; only the host's own output tells of it.
    EXPECT_TRUE(raw.received.empty());
    EXPECT_EQ(Players(*host).size(), 2U);
}

/// An ENet host of the test's own that takes connections and answers only what it is told to.
class SilentHost {
public:
    // Answers at most the join request. The thread starts as the last step, when the ENet host it
    // serves exists and every member is set up.
    explicit SilentHost(bool acceptsJoins) : acceptsJoins_(acceptsJoins)
    {
        ENetAddress address{};
        address.host = htonl(INADDR_LOOPBACK);
        address.port = IDirectPlayImp4::kSessionPort;
        host_ = enet_host_create(&address, 4, 1, 0, 0);
        thread_ = std::thread([this] {
            while (!stop_) {
                ENetEvent event;
                // Waiting 5 ms at a time keeps the thread from spinning and still lets it see
                // stop_ soon.
                while (enet_host_service(host_, &event, 5) > 0) {
                    // Only a receive event carries a packet to read and destroy.
                    if (event.type != ENET_EVENT_TYPE_RECEIVE) {
                        continue;
                    }
                    // Just the single byte 2 is answered. A player message is longer and falls
                    // through to be thrown away, which is what leaves the client waiting.
                    if (acceptsJoins_ && event.packet->dataLength == 1 && event.packet->data[0] == 2) {
                        const std::uint8_t accepted = 3;
                        enet_peer_send(event.peer, 0, enet_packet_create(&accepted, 1, ENET_PACKET_FLAG_RELIABLE));
                    }
                    enet_packet_destroy(event.packet);
                }
            }
        });
    }
    // The thread uses the ENet host until it has been joined, so the host may be destroyed only
    // after that.
    ~SilentHost()
    {
        stop_ = true;
        thread_.join();
        enet_host_destroy(host_);
    }
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;

private:
    bool acceptsJoins_;
    ENetHost* host_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The first half has the join itself unanswered; the second lets the join through and leaves the
// new player unanswered. Both waits must end by themselves and report failure.
TEST(IDirectPlayImp4SilentHostTest, AJoinAndAClientsNewPlayerWaitForTheHostFiveSecondsAtMost)
{
    KeepToLoopback();
    const Windows::DPSESSIONDESC2 join = JoinDescription();
    const auto waited = [](auto call) {
        const auto start = std::chrono::steady_clock::now();
        call();
        return std::chrono::steady_clock::now() - start;
    };
    {
        // The inner block ends this host before the next is made, because both bind the same
        // session port.
        SilentHost silent(false);
        Session client = MakeSession();
        const auto joining = waited([&] { EXPECT_EQ(client->Open(&join, Windows::DPOPEN_JOIN), -1); });
        // The limit is 5000 ms. The lower bound shows that the call really waited; the upper one
        // leaves 2 seconds for a slow machine.
        EXPECT_GE(joining, std::chrono::milliseconds(4900));
        EXPECT_LT(joining, std::chrono::milliseconds(7000));
    }
    SilentHost silent(true);
    Session client = MakeSession();
    ASSERT_EQ(client->Open(&join, Windows::DPOPEN_JOIN), 0);
    const auto creating = waited([&] { EXPECT_EQ(AddPlayer(*client, nullptr, "Unanswered"), 0U); });
    EXPECT_GE(creating, std::chrono::milliseconds(4900));
    EXPECT_LT(creating, std::chrono::milliseconds(7000));
    // The player who was given up must leave neither a record nor a message behind.
    EXPECT_TRUE(Players(*client).empty());
    EXPECT_TRUE(Drain(*client).empty());
}

} // namespace
