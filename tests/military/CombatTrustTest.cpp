/** @file CombatTrustTest.cpp No machine but the host may remove armies from battles, fight, start or end them, or cancel a march. */
#include "CombatWorld.h"
#include "core/WellKnownIds.h"
#include "events/EventOrigin.h"
#include "events/NetEventReceive.h"
#include "events/NetEventTestSupport.h"
#include "events/UnitEvents.h"
#include "game/CTQServer.h"
#include "game/ChannelTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Messages in these tests come from one of two slots: 0, which the session query names as the
// host, and 1, an ordinary peer.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kPeerSlot = 1;

/// What reached the combat server's channel.
std::vector<std::uint32_t> g_channel;

class CombatTrustTest : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        SessionSlotQueries queries;
        // Makes slot 0 the host for the receiving code, which has to tell a message of the host
        // from one of a peer.
        queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
        SetSessionSlotQueries(queries);
        g_channel.clear();
    }

    void TearDown() override
    {
        SetChannelHandler(HostChannel::Combats, nullptr);
        DeleteServer();
        // The queries and the channel handler are global, so they are put back to empty here and
        // don't reach the next test.
        SetSessionSlotQueries(SessionSlotQueries{});
        SetSessionHostQuery(nullptr);
        CombatWorld::TearDown();
    }

    /// The events that would take a battle apart or cancel a march, each as a peer
    /// could address them to the combat server.
    std::vector<std::unique_ptr<CTQEvent>> Dangerous(const CTQCombat& battle, const CTQUnit& army) const
    {
        // There are five events: one removal, the three of the loop and one march cancel. They
        // name a real battle and a real army, so a refusal can't be put down to an unknown id.
        std::vector<std::unique_ptr<CTQEvent>> events;
        auto removal = MakeEvent<CTQCombatUnitEvent>(CTQEVT_COMBAT_REMOVE_UNIT, kCombatServerId);
        removal->Set(CTQCombatUnitEventData::combat, battle.GetId());
        removal->Set(CTQCombatUnitEventData::unit, army.GetId());
        events.push_back(std::move(removal));
        for (const std::uint32_t type : {CTQEVT_COMBAT_PHASE, CTQEVT_COMBAT_STARTED, CTQEVT_COMBAT_ENDED}) {
            auto combat = MakeEvent<CTQCombatEvent>(type, kCombatServerId);
            combat->Set(CTQCombatEventData::value, CTQCombat::kLandKind);
            combat->Set(CTQCombatEventData::combat, battle.GetId());
            events.push_back(std::move(combat));
        }
        auto cancel = MakeEvent<CTQUnitEvent>(CTQEVT_UNITMOVECANCEL, kCombatServerId);
        cancel->Set(CTQUnitEventData::unit, army.GetId());
        events.push_back(std::move(cancel));
        return events;
    }
};

// Each event is packed and then rebuilt twice from the same bytes. From the peer's slot it yields
// null and a line on stderr, from the host's slot an event. The sender alone decides, not the
// content of the message.
TEST_F(CombatTrustTest, APeersBattleEventsAndMarchCancelsAreRefusedOnReceipt)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    for (const std::unique_ptr<CTQEvent>& event : Dangerous(battle, attacker)) {
        SCOPED_TRACE(event->GetType());
        const std::vector<std::uint8_t> message = PackMessage(*event);
        // Were the message empty, the null result below would prove nothing about the sender.
        ASSERT_FALSE(message.empty());
        std::unique_ptr<CTQEvent> received;
        const std::string said = StderrOf([&] {
            received = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kPeerSlot);
        });
        EXPECT_EQ(received, nullptr);
        EXPECT_NE(said.find("Refused event"), std::string::npos) << said;
        // The host's own message of the same kind is taken.
        EXPECT_NE(RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), kHostSlot), nullptr);
    }
}

// This is the second barrier, behind the check on receipt: events that are already local are
// processed on a machine that is connected but not the host. None may reach the combat channel,
// and the battle and both armies must stay as they were.
TEST_F(CombatTrustTest, AClientsHostHandlerHandsNothingToTheCombatServer)
{
    CTQUnit& attacker = Army(north_, {TroopsOf(1, 40)});
    CTQUnit& defender = Army(south_, {TroopsOf(1, 40)});
    NotingCombat& battle = Open(attacker, defender);
    CreateServer();
    // The handler only notes the type, so even the events that get through later do nothing to the
    // battle.
    SetChannelHandler(HostChannel::Combats, [](CTQEvent* event) {
        g_channel.push_back(event->GetType());
        return 3;
    });
    SetSessionConnectedQuery([] { return true; });
    // Together with the query above this makes the machine a client. Only this answer is changed
    // for the second half.
    SetSessionHostQuery([] { return false; });
    for (std::unique_ptr<CTQEvent>& event : Dangerous(battle, attacker)) {
        ProcessAndDeleteEvent(event.release());
    }
    EXPECT_TRUE(g_channel.empty());
    EXPECT_EQ(attacker.GetCombat(), &battle);
    EXPECT_EQ(defender.GetCombat(), &battle);
    EXPECT_FALSE(battle.IsEnded());

    // The host's handler passes them on.
    SetSessionHostQuery([] { return true; });
    // A new set of events is needed, because processing has deleted the first.
    for (std::unique_ptr<CTQEvent>& event : Dangerous(battle, attacker)) {
        ProcessAndDeleteEvent(event.release());
    }
    // All five arrive: the removal, the three combat events and the march cancel. This also shows
    // that the empty channel before was due to the client's role and not to events that never
    // arrive.
    EXPECT_EQ(g_channel.size(), 5U);
}

} // namespace
