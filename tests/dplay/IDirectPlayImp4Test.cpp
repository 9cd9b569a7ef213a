/** @file IDirectPlayImp4Test.cpp Sessions over ENet on 127.0.0.1: joining, players, messages, a host that goes. */
#include "SessionTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace SessionTest;
using Tarsk::IDirectPlayImp4;

// Both sessions are closed after every test, including those that never opened the client or have
// closed the sessions themselves.
class IDirectPlayImp4Test : public ::testing::Test {
protected:
    void SetUp() override { KeepToLoopback(); }
    void TearDown() override { CloseServed(*client, *host); }

    Session host = MakeSession();
    Session client = MakeSession();
};

// Keeps the order of the list, so a comparison checks the order of the players as well as who is
// there.
std::vector<Windows::DPID> Ids(const std::vector<Player>& players)
{
    std::vector<Windows::DPID> ids;
    for (const Player& player : players) {
        ids.push_back(player.id);
    }
    return ids;
}

TEST_F(IDirectPlayImp4Test, AJoinToASessionClosedToJoinsFailsWhenTheHostDisconnects)
{
    HostWithPlayer(*host, HostDescription(Windows::DPSESSION_JOINDISABLED), "Host");
    const Windows::DPSESSIONDESC2 join = JoinDescription();
    {
        // The disconnect ends the wait, not the limit of 5000 ms.
        CountingClock clock;
        {
            // Open returns only when the join is decided, so the host has to be served meanwhile.
            // The block ends that before the clock is read.
            Served serving(*host);
            EXPECT_EQ(client->Open(&join, Windows::DPOPEN_JOIN), -1);
        }
        EXPECT_LT(clock.Counted(), std::chrono::milliseconds(IDirectPlayImp4::kHostWait));
    }
    // The refused machine left no player with the host.
    EXPECT_EQ(Players(*host).size(), 1U);
}

// The client asks the host for its second player and must end without him, whichever of two
// reasons the host has. The first player stays on both machines.
TEST_F(IDirectPlayImp4Test, APlayerTheHostRefusesIsGoneOnTheClient)
{
    struct Case {
        const char* what;
        Windows::DWORD maxPlayers;
        Windows::DWORD flagsAfterJoin; ///< given to the host's description once the client's first player is in
    };
    // In the first case host and first player already fill both places. The second has room for 30
    // more, so only the flag can refuse.
    const Case cases[] = {
        {"a full session", 2, Windows::DPSESSION_KEEPALIVE},
        {"new players disabled", 32, Windows::DPSESSION_KEEPALIVE | Windows::DPSESSION_NEWPLAYERSDISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These hide the fixture's sessions, so each case starts with fresh ones. They are closed
        // at the end of the case, which lets the next host open its session.
        Session host = MakeSession();
        Session client = MakeSession();
        const Windows::DPSESSIONDESC2 description = HostDescription(0, c.maxPlayers);
        HostWithPlayer(*host, description, "Host");
        ASSERT_NE(JoinWithPlayer(*client, *host, "First"), 0U);
        // The flags change only now because the client's first player had to get in under the old
        // ones.
        Windows::DPSESSIONDESC2 changed = description;
        changed.dwFlags = c.flagsAfterJoin;
        changed.dwCurrentPlayers = 2;
        host->SetSessionDesc(&changed, 0);

        {
            // The host's answer ends the wait, not the limit of 5000 ms.
            CountingClock clock;
            EXPECT_EQ(AddPlayer(*client, host.get(), "Second"), 0U);
            EXPECT_LT(clock.Counted(), std::chrono::milliseconds(IDirectPlayImp4::kHostWait));
        }
        // The flag in the middle tells whose player it is: each machine has the same ids and
        // names, but marks only its own player as local.
        EXPECT_EQ(Players(*client), (std::vector<Player>{{1, false, "Host"}, {2, true, "First"}}));
        Settle({host.get(), client.get()});
        EXPECT_EQ(Players(*host), (std::vector<Player>{{1, true, "Host"}, {2, false, "First"}}));
        CloseServed(*client, *host);
    }
}

// The host's first player and 30 more take ids 1 to 31, and the client's takes 32, the last. One
// more must fail from the client and from the host alike.
TEST_F(IDirectPlayImp4Test, TheThirtyThirdPlayerIsRefusedAndLeavesNoRecord)
{
    HostWithPlayer(*host, HostDescription(), "Host");
    for (int player = 2; player <= 31; ++player) {
        ASSERT_NE(AddPlayer(*host, nullptr, "Host's"), 0U) << player;
    }
    ASSERT_EQ(JoinWithPlayer(*client, *host, "Client"), 32U);
    EXPECT_EQ(AddPlayer(*client, host.get(), "One too many"), 0U);
    EXPECT_EQ(AddPlayer(*host, nullptr, "One too many"), 0U);
    Settle({host.get(), client.get()});
    EXPECT_EQ(Players(*client).size(), 32U);
    EXPECT_EQ(Players(*host).size(), 32U);
    // A refused player left behind would stand last in the list, in place of id 32.
    EXPECT_EQ(Players(*client).back(), (Player{32, true, "Client"}));
}

// Ids have to agree on all machines because messages name players by them. A freed place is
// therefore not handed out again while unused ones are left, and a late message cannot reach a
// newcomer by mistake.
TEST_F(IDirectPlayImp4Test, EveryMachineKnowsAPlayerByTheSameIdAndALeaversPlaceIsTakenLast)
{
    // Places 0..2; 1 leaves; the next two take 3 and 4, not 1. An id is the place + 1.
    HostWithPlayer(*host, HostDescription(), "Zero");
    ASSERT_EQ(AddPlayer(*host, nullptr, "One"), 2U);
    ASSERT_EQ(AddPlayer(*host, nullptr, "Two"), 3U);
    EXPECT_EQ(host->DestroyPlayer(2), 0);
    // The place is already empty, so a second removal fails instead of touching another player.
    EXPECT_EQ(host->DestroyPlayer(2), -1);
    EXPECT_EQ(AddPlayer(*host, nullptr, "Three"), 4U);
    EXPECT_EQ(AddPlayer(*host, nullptr, "Four"), 5U);

    // The client joins after the gap was made and must still number the players as the host does,
    // with 2 missing instead of closing up.
    EXPECT_EQ(JoinWithPlayer(*client, *host, "Client"), 6U);
    Settle({host.get(), client.get()});
    EXPECT_EQ(Ids(Players(*host)), (std::vector<Windows::DPID>{1, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(Players(*client)), (std::vector<Windows::DPID>{1, 3, 4, 5, 6}));

    // Whoever removes a player, every machine loses him by the same id.
    EXPECT_EQ(host->DestroyPlayer(4), 0);
    // The client removes its own player by the id the host also knows. The host hears of it while
    // the sessions settle.
    EXPECT_EQ(client->DestroyPlayer(6), 0);
    Settle({host.get(), client.get()});
    EXPECT_EQ(Ids(Players(*host)), (std::vector<Windows::DPID>{1, 3, 5}));
    EXPECT_EQ(Ids(Players(*client)), (std::vector<Windows::DPID>{1, 3, 5}));
}

// Clients are connected to the host alone, so what one sends to another passes through the host.
// The test checks that this neither doubles a message nor sends it back.
TEST_F(IDirectPlayImp4Test, AClientsBroadcastReachesEachOtherMachineOnceAndIsNotEchoed)
{
    Windows::MPEventID hostEvent = nullptr;
    ASSERT_EQ(Windows::MPCreateEvent(&hostEvent), Windows::noErr);
    // The event is tied to the host's player, so a message that arrives for him should set it.
    const Windows::DPID hostPlayer = HostWithPlayer(*host, HostDescription(), "Host", hostEvent);
    Session other = MakeSession();
    const Windows::DPID sender = JoinWithPlayer(*client, *host, "Sender");
    const Windows::DPID receiver = JoinWithPlayer(*other, *host, "Receiver");
    ASSERT_NE(sender, 0U);
    ASSERT_NE(receiver, 0U);
    const std::vector<IDirectPlayImp4*> all = {host.get(), client.get(), other.get()};
    Settle(all);
    for (IDirectPlayImp4* session : all) {
        Drain(*session);
    }
    // The joins may have set the event already. This wait takes those flags away, so that the
    // later one sees only what the broadcast sets.
    Windows::MPWaitForEvent(hostEvent, nullptr, Windows::kDurationImmediate);

    const char text[] = "to everyone";
    // sizeof counts the closing zero, so the received bytes can be read as a C string.
    ASSERT_EQ(client->Send(sender, Windows::DPID_ALLPLAYERS, 9, text, sizeof text), 0);
    Settle(all);
    Windows::MPEventFlags flags = 0;
    EXPECT_EQ(Windows::MPWaitForEvent(hostEvent, &flags, Windows::kDurationImmediate), Windows::noErr);
    EXPECT_EQ(flags, 31U);
    const std::vector<Received> atHost = UserMessages(Drain(*host));
    const std::vector<Received> atOther = UserMessages(Drain(*other));
    ASSERT_EQ(atHost.size(), 1U);
    ASSERT_EQ(atOther.size(), 1U);
    EXPECT_TRUE(UserMessages(Drain(*client)).empty());
    EXPECT_EQ(atHost[0].from, sender);
    // A receiver finds his own id here, not the DPID_ALLPLAYERS the sender gave.
    EXPECT_EQ(atHost[0].to, hostPlayer);
    EXPECT_EQ(atOther[0].from, sender);
    EXPECT_EQ(atOther[0].to, receiver);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(atOther[0].bytes.data())), text);

    // One player of another client: through the host, to him alone.
    const char direct[] = "to you";
    ASSERT_EQ(client->Send(sender, receiver, 9, direct, sizeof direct), 0);
    Settle(all);
    // The host passes the message on without queuing it for its own player.
    EXPECT_TRUE(UserMessages(Drain(*host)).empty());
    const std::vector<Received> atReceiver = UserMessages(Drain(*other));
    ASSERT_EQ(atReceiver.size(), 1U);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(atReceiver[0].bytes.data())), direct);
    // The event outlives the session that sets it.
    CloseServed(*other, *host);
    CloseServed(*client, *host);
    host->Close();
    Windows::MPDeleteEvent(hostEvent);
}

// Receive may take a message off the queue only when it fits. A caller can thus ask with a small
// buffer, learn the size and call again without losing anything.
TEST_F(IDirectPlayImp4Test, TooSmallABufferGetsTheSizeAndTheSameMessageNextTime)
{
    const Windows::DPID first = HostWithPlayer(*host, HostDescription(), "First");
    const Windows::DPID second = AddPlayer(*host, nullptr, "Second");
    Drain(*host);
    std::vector<std::uint8_t> sent(100);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::uint8_t>(i);
    }
    ASSERT_EQ(host->Send(first, second, 9, sent.data(), 100), 0);

    // The filler 0xEE differs from sent[0], which is 0, so a partial copy into the small buffer
    // would show.
    std::vector<std::uint8_t> buffer(100, 0xEE);
    Windows::DWORD size = 10;
    Windows::DPID from = 0;
    Windows::DPID to = 0;
    EXPECT_EQ(host->Receive(&from, &to, Windows::DPRECEIVE_ALL, buffer.data(), &size),
              static_cast<Windows::HRESULT>(0x8877001EU));
    // The call has replaced the 10 by the size needed, so the same variable serves for the next
    // try.
    EXPECT_EQ(size, 100U);
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_EQ(host->Receive(&from, &to, Windows::DPRECEIVE_ALL, buffer.data(), &size), 0);
    EXPECT_EQ(buffer, sent);
    EXPECT_EQ(from, first);
    EXPECT_EQ(to, second);
    // The message was delivered once and is gone: the empty queue has a code of its own, different
    // from the one for a small buffer.
    EXPECT_EQ(host->Receive(&from, &to, Windows::DPRECEIVE_ALL, buffer.data(), &size),
              static_cast<Windows::HRESULT>(0x887700BEU));
}

// Tries the limit from both sides. The sender must be told of the failure, as a message cut to fit
// would reach the receiver as damaged data.
TEST_F(IDirectPlayImp4Test, AMessageTooBigForTheWireIsRefusedNotCut)
{
    const Windows::DPID first = HostWithPlayer(*host, HostDescription(), "First");
    const Windows::DPID second = AddPlayer(*host, nullptr, "Second");
    Drain(*host);
    // 13 bytes of header and the data make one message of at most 8192 bytes.
    const std::vector<std::uint8_t> fits(8192 - 13, 1);
    // One byte more than fits: 8180 bytes of data and 13 of header make 8193, the size the warning
    // names.
    const std::vector<std::uint8_t> tooBig(8192 - 12, 2);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(host->Send(first, second, 9, fits.data(), static_cast<Windows::DWORD>(fits.size())), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(host->Send(first, second, 9, tooBig.data(), static_cast<Windows::DWORD>(tooBig.size())), -1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Message bigger than BIG_ENOUGH!!! Size = 8193."),
              std::string::npos);
    const std::vector<Received> received = UserMessages(Drain(*host));
    // Only the message that fitted was queued, though both were sent to a player on the same
    // machine.
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].bytes, fits);
}

// The client must be able to clear away each remote player by name before it learns that the
// session is over. Its own player is not reported and stays.
TEST_F(IDirectPlayImp4Test, WhenTheHostGoesEachRemotePlayerIsDestroyedThenTheSessionIsLost)
{
    const Windows::DPID hostPlayer = HostWithPlayer(*host, HostDescription(), "Host");
    Session other = MakeSession();
    const Windows::DPID mine = JoinWithPlayer(*client, *host, "Mine");
    const Windows::DPID theirs = JoinWithPlayer(*other, *host, "Theirs");
    Settle({host.get(), client.get(), other.get()});
    Drain(*client);

    host->Close();
    // Each message is read as it comes: its names live until the next Receive.
    std::vector<std::pair<Windows::DPID, std::string>> destroyed;
    int lost = 0;
    const bool ended = ServeUntil({client.get()}, [&] {
        std::uint8_t buffer[256];
        Windows::DWORD size = sizeof buffer;
        // DPID_SYSMSG is 0, so the sender starts at 1; otherwise a call that never wrote it would
        // pass the check below.
        Windows::DPID from = 1;
        Windows::DPID to = 0;
        while (client->Receive(&from, &to, Windows::DPRECEIVE_ALL, buffer, &size) == 0) {
            EXPECT_EQ(from, Windows::DPID_SYSMSG);
            EXPECT_EQ(to, mine);
            Windows::DWORD type = 0;
            // Every system message begins with its type, which decides the structure to copy the
            // rest into. memcpy avoids reading a byte buffer through a structure pointer.
            std::memcpy(&type, buffer, sizeof type);
            if (type == Windows::DPSYS_DESTROYPLAYERORGROUP) {
                EXPECT_EQ(lost, 0) << "a player destroyed after the session was lost";
                Windows::DPMSG_DESTROYPLAYERORGROUP message;
                EXPECT_EQ(size, sizeof message);
                std::memcpy(&message, buffer, sizeof message);
                // The structure holds only a pointer to the name, so the text is copied into a
                // string before Receive is called again.
                destroyed.emplace_back(message.dpId, message.dpnName.lpszShortNameA);
            } else {
                EXPECT_EQ(type, Windows::DPSYS_SESSIONLOST);
                ++lost;
            }
            // Receive leaves the message's own size here, so the full buffer size has to be
            // offered anew each time.
            size = sizeof buffer;
        }
        return lost > 0;
    });
    ASSERT_TRUE(ended);
    // Serving on for a while would bring up a second loss or a late removal, and neither may come.
    Settle({client.get()});
    EXPECT_TRUE(Drain(*client).empty());
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(destroyed, (std::vector<std::pair<Windows::DPID, std::string>>{{hostPlayer, "Host"}, {theirs, "Theirs"}}));
    EXPECT_EQ(Players(*client), (std::vector<Player>{{mine, true, "Mine"}}));
}

// The host's queue is emptied before the join, so the first message it receives must be the
// announcement.
TEST_F(IDirectPlayImp4Test, ANewPlayerIsAnnouncedWithHisNameAndTheCount)
{
    const Windows::DPID hostPlayer = HostWithPlayer(*host, HostDescription(), "Host");
    Drain(*host);
    const Windows::DPID joined = JoinWithPlayer(*client, *host, "Joined");
    bool announced = false;
    ASSERT_TRUE(ServeUntil({host.get()}, [&] {
        std::uint8_t buffer[256];
        Windows::DWORD size = sizeof buffer;
        Windows::DPID from = 1;
        Windows::DPID to = 0;
        if (host->Receive(&from, &to, Windows::DPRECEIVE_ALL, buffer, &size) != 0) {
            // Nothing has come yet: going on serving gives the announcement time to arrive.
            return false;
        }
        Windows::DPMSG_CREATEPLAYERORGROUP message;
        EXPECT_EQ(size, sizeof message);
        std::memcpy(&message, buffer, sizeof message);
        EXPECT_EQ(from, Windows::DPID_SYSMSG);
        EXPECT_EQ(to, hostPlayer);
        EXPECT_EQ(message.dwType, Windows::DPSYS_CREATEPLAYERORGROUP);
        EXPECT_EQ(message.dpId, joined);
        // The count already includes the new player: the host's one and him.
        EXPECT_EQ(message.dwCurrentPlayers, 2U);
        EXPECT_STREQ(message.dpnName.lpszShortNameA, "Joined");
        // A missing long name is reported as null, not as an empty text.
        EXPECT_EQ(message.dpnName.lpszLongNameA, nullptr);
        announced = true;
        return true;
    }));
    EXPECT_TRUE(announced);
}

// Both players are on the host, so the message is waiting in its queue when its receiver is
// destroyed. It must go with him, and the one message left tells the first player of his leaving.
TEST_F(IDirectPlayImp4Test, AMessageForAPlayerWhoLeftIsDropped)
{
    const Windows::DPID first = HostWithPlayer(*host, HostDescription(), "First");
    const Windows::DPID second = AddPlayer(*host, nullptr, "Second");
    Drain(*host);
    const char text[] = "too late";
    ASSERT_EQ(host->Send(first, second, 9, text, sizeof text), 0);
    ASSERT_EQ(host->DestroyPlayer(second), 0);
    const std::vector<Received> left = Drain(*host);
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].SystemType(), Windows::DPSYS_DESTROYPLAYERORGROUP);
    EXPECT_EQ(left[0].to, first);
}

// The counterpart to the test before: messages to a leaver are dropped, but those from him are
// kept.
TEST_F(IDirectPlayImp4Test, WhatAPlayerSentBeforeHeLeftIsStillHis)
{
    // The host's last day and his leaving arrive in one service: the client must still
    // receive the day, from the host's player, before it hears that he has gone.
    const Windows::DPID hostPlayer = HostWithPlayer(*host, HostDescription(), "Host");
    const Windows::DPID mine = JoinWithPlayer(*client, *host, "Mine");
    Settle({host.get(), client.get()});
    Drain(*client);

    const char text[] = "the last day";
    ASSERT_EQ(host->Send(hostPlayer, Windows::DPID_ALLPLAYERS, 9, text, sizeof text), 0);
    // Nothing is served between the two calls, so the message and the removal are both under way
    // before the client looks.
    ASSERT_EQ(host->DestroyPlayer(hostPlayer), 0);
    // The wait ends when the client has already struck the host's player from its list. Only then
    // is its queue read, so the message has to outlast its sender's record.
    ASSERT_TRUE(ServeUntil({host.get(), client.get()}, [&] { return Players(*client).size() == 1; }));
    const std::vector<Received> received = Drain(*client);
    ASSERT_EQ(received.size(), 2U);
    // The sender's id is still given correctly, though no player has it any more.
    EXPECT_EQ(received[0].from, hostPlayer);
    EXPECT_EQ(received[0].to, mine);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(received[0].bytes.data())), text);
    EXPECT_EQ(received[1].SystemType(), Windows::DPSYS_DESTROYPLAYERORGROUP);
}

} // namespace
