/** @file SendNetEventTest.cpp The senders of game-event messages and the network facade's forwarders. */
#include "network/SendNetEvent.h"

#include "events/CTQChatEvent.h"
#include "events/CountryEvents.h"
#include "events/NetEventLock.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"

#include "NetEventTestSupport.h"
#include "support/FakeDirectPlay.h"
#include "support/AnotherThreadCanEnter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(SendNetEventTest, EachSenderHandsOneRoundedMessageToTheSession)
{
    // Declared before the session, so the fake is destroyed after it.
    FakeDirectPlayScope fake;
    CDirectPlay session;
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(CTQChatEvent("abc", 2, CTQID{1, -1})), 1); // a 28-byte message
    ASSERT_TRUE(SendNetEventToPlayer(session, raw, 0x4711));
    ASSERT_TRUE(SendNetEventToAll(session, raw));
    // Asked from another thread, because a recursive lock would let the thread that holds it in
    // again and hide a missing release.
    EXPECT_TRUE(AnotherThreadCanEnter(NetEventLock));

    const std::vector<std::uint8_t> message = PackMessage(CTQChatEvent("abc", 2, CTQID{1, -1}));
    // Fatal on a mismatch, since the lines below index both entries.
    ASSERT_EQ(fake.Sent().size(), 2U);
    EXPECT_EQ(fake.Sent()[0].player, 0x4711U);
    EXPECT_EQ(fake.Sent()[0].bytes, message);
    EXPECT_EQ(fake.Sent()[1].player, CDirectPlay::kAllPlayers);

    // A message that cannot be packed is not sent at all.
    CTQCreateCountryEvent country(EventEntryCount{3000});
    country.SetType(156);
    // Filling the raw event still succeeds with 3000 entries, so the refusal below comes from the
    // send.
    ASSERT_EQ(raw.SetFromEvent(country), 1);
    StderrOf([&] { EXPECT_FALSE(SendNetEventToAll(session, raw)); });
    EXPECT_EQ(fake.Sent().size(), 2U);
    // The failing path has to release the lock too.
    EXPECT_TRUE(AnotherThreadCanEnter(NetEventLock));
}

TEST(SendNetEventTest, TheFacadeSendsNothingWithoutASession)
{
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(CTQChatEvent("abc", 2, CTQID{1, -1})), 1);
    // No session has been created yet, so both forwarders must return false.
    EXPECT_FALSE(CNetwork::SendToAll(raw));
    EXPECT_FALSE(CNetwork::SendToPlayer(raw, 3));

    FakeDirectPlayScope fake;
    // The same raw event now goes through, so only the session was lacking.
    CreateDirectPlay();
    EXPECT_TRUE(CNetwork::SendToPlayer(raw, 3));
    ASSERT_EQ(fake.Sent().size(), 1U);
    EXPECT_EQ(fake.Sent()[0].player, 3U);
    // Ends the session while the fake is still in scope.
    DeleteDirectPlay();
}

} // namespace
