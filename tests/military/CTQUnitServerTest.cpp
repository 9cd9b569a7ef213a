/** @file CTQUnitServerTest.cpp Tests of the unit server: its dispatch, whose orders it carries out, the return to friendly land, the names in use, and what it takes only from the host. */
#include "MarchWorld.h"

#include "../events/ReceivedMessageChecks.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Sends events straight to the unit server and checks its answer, the armies and what goes out to
// the other machines. Provinces 1 to 3 form a chain owned by a. Since the server often answers 0
// whether or not it acted, the tests judge by the army's path and place and by the sent events.
// Tests that install a checked session replace shared queries about the player slots, which the
// tear-down clears again.
class UnitServerTest : public MarchWorld {
protected:
    void SetUp() override
    {
        MarchWorld::SetUp();
        Chain({1, 2, 3});
        for (std::int32_t id = 1; id <= 3; ++id) {
            Owned(id, &a_);
        }
    }
    void TearDown() override
    {
        // The slot queries outlive the fixture, so an empty set replaces them before the base
        // world is taken down.
        SetSessionSlotQueries(SessionSlotQueries{});
        MarchWorld::TearDown();
    }

    /// A return to friendly land (54) for the unit id.
    int SendHome(CTQID unit)
    {
        CTQPhantomZoneEvent home;
        home.SetType(CTQEVT_GOTO_FRIENDLY_PROVINCE);
        home.SetReceiver(kUnitServerId);
        home.Set(CTQPhantomZoneEventData::unit, unit);
        return server_.HandleEvent(&home);
    }
};

TEST_F(UnitServerTest, ItHasTheUnitServersIdAndTakesNothingElse)
{
    EXPECT_EQ(server_.GetId(), kUnitServerId);
    CTQUnit& army = Army(&a_, 1);
    // These types are addressed to the server, yet it leaves them alone: the answer is 0, nothing
    // is sent, no step is queued and the army stays put.
    for (const std::uint32_t type : {CTQEVT_TIMER_DAY, CTQEVT_UNITMOVE, CTQEVT_SET_IN_PROVINCE, CTQEVT_UNITDELETE}) {
        CTQGenericEvent event;
        event.SetType(type);
        event.SetReceiver(kUnitServerId);
        EXPECT_EQ(server_.HandleEvent(&event), 0) << type;
    }
    EXPECT_TRUE(SentTypes().empty());
    EXPECT_EQ(army.GetProvinceId(), 1U);
    EXPECT_TRUE(QueuedOfType(CTQEVT_UNITSERVERUPDATE).empty());
}

TEST_F(UnitServerTest, AnOrderFromAnotherMachineIsCarriedOutOnlyForItsOwnCountrysArmy)
{
    // Slot 0 is the host's; slot s plays country s: a is 2, b is 3.
    InstallCheckedSession();
    CTQUnit& army = Army(&a_, 1);
    const auto order = [&](std::int32_t slot) {
        CTQUnitMoveAddDestEvent event;
        event.SetType(CTQEVT_UNITMOVE_ADD_DEST);
        event.SetReceiver(kUnitServerId);
        event.Set(CTQUnitMoveAddDestEventData::unit, army.GetId());
        event.Set(CTQUnitMoveAddDestEventData::destination, 3);
        event.Set(CTQUnitMoveAddDestEventData::replace, true);
        // The origin is what the server compares with the army's owner. The same order from slot 3
        // is refused, and from slot 2 carried out.
        event.SetOrigin(slot);
        return server_.HandleEvent(&event);
    };
    // Refused or carried out, the order answers 0, as the order's own handling does.
    EXPECT_EQ(order(b_.GetId().number), 0);
    EXPECT_FALSE(army.IsMoving()) << "b's machine may not move a's army";
    EXPECT_EQ(order(a_.GetId().number), 0);
    // The order names only the destination 3; the server finds the way through 2 itself.
    EXPECT_EQ(PathOf(army), (std::vector<int>{2, 3}));
}

TEST_F(UnitServerTest, AnArmyThatMayNotStayIsPlacedInItsCapitalOnEveryMachine)
{
    a_.SetCapitalId(1);
    CTQUnit& welcome = Army(&a_, 2);
    SendHome(welcome.GetId());
    EXPECT_EQ(welcome.GetProvinceId(), 2U);
    // Friendly land needs no move, so neither an event nor a change of place results.
    EXPECT_TRUE(SentTypes().empty());

    // The pass 947 is closed to a, which is at war with b, the keeper of 496.
    constexpr std::int32_t kPass = 947;
    // Province 947 lies outside the chain, so its id, terrain and link to 3 are set by hand before
    // an army is placed there.
    GetProvince(kPass)->SetProvinceId(kPass);
    GetProvince(kPass)->SetTerrain(kTerrainPlains);
    GetProvince(496)->LinkController(&b_);
    a_.SetAtWarWith(b_.GetId().number, true);
    Link(3, kPass);
    CTQUnit& stranded = Army(&a_, kPass);
    // The army is given a march first, so that the placement has a path and a pending step to
    // clear.
    Order(stranded, 3);
    ASSERT_TRUE(stranded.IsMoving());
    ClearSent();
    SendHome(stranded.GetId());
    EXPECT_EQ(stranded.GetProvinceId(), 1U);
    EXPECT_EQ(stranded.GetPreviousProvince(), static_cast<std::uint32_t>(kPass));
    EXPECT_TRUE(GetProvince(1)->GetUnits().Contains(&stranded));
    EXPECT_FALSE(GetProvince(kPass)->GetUnits().Contains(&stranded));
    EXPECT_TRUE(stranded.GetPath().IsEmpty());
    EXPECT_EQ(stranded.GetPendingStep(), nullptr);
    // The other machines place it too.
    ASSERT_EQ(SentTypes(), std::vector<std::uint32_t>{CTQEVT_SET_IN_PROVINCE});
    EXPECT_EQ(CTQProvEvent(*LastSent(CTQEVT_SET_IN_PROVINCE)).Get(CTQProvEventData::province), 1);
    EXPECT_EQ(LastSent(CTQEVT_SET_IN_PROVINCE)->GetReceiver(), stranded.GetId());

    // One that no longer exists is ignored.
    ClearSent();
    EXPECT_EQ(SendHome(CTQID{4712, 999}), 0);
    EXPECT_TRUE(SentTypes().empty());
}

TEST_F(UnitServerTest, ANameIsInUseWhenAnArmyOrADivisionOfTheCountryBearsItInAnyCase)
{
    CTQUnit& army = Army(&a_, 1);
    army.SetName("Northern Host");
    // The search goes through the country's own list of armies, so the army must be entered there.
    // The list is emptied again at the end, as the army belongs to the test world.
    a_.GetUnits().AddTail(&army);
    army.GetHead()->data->SetName("Red Lances");
    EXPECT_TRUE(CTQUnitServer::IsNameInUse(a_, "northern HOST"));
    EXPECT_TRUE(CTQUnitServer::IsNameInUse(a_, "RED LANCES"));
    // Case is ignored but the whole name must match: a name one letter shorter is free.
    EXPECT_FALSE(CTQUnitServer::IsNameInUse(a_, "Red Lance"));
    EXPECT_FALSE(CTQUnitServer::IsNameInUse(b_, "Northern Host"));
    a_.GetUnits().RemoveAll();
}

TEST_F(UnitServerTest, AClientMayNeitherSendArmiesHomeNorMakeTheirStepsFallDue)
{
    InstallCheckedSession();
    CTQPhantomZoneEvent home;
    home.SetType(CTQEVT_GOTO_FRIENDLY_PROVINCE);
    home.SetReceiver(kUnitServerId);
    // This test makes no army, since the refusal comes while the message is rebuilt, before the
    // server would look up a unit.
    home.Set(CTQPhantomZoneEventData::unit, CTQID{4712, 5});
    CTQUnitServerMoveUpdateEvent step;
    step.SetType(CTQEVT_UNITSERVERUPDATE);
    step.SetReceiver(kUnitServerId);
    step.Set(CTQUnitServerMoveUpdateEventData::unit, CTQID{4712, 5});
    step.Set(CTQUnitServerMoveUpdateEventData::value, 2);
    for (const CTQEvent* event : {static_cast<const CTQEvent*>(&home), static_cast<const CTQEvent*>(&step)}) {
        CTQNetEvent raw;
        ASSERT_EQ(raw.SetFromEvent(*event), 1);
        MessageBuffer buffer;
        ASSERT_TRUE(PackNetEvent(buffer, raw));
        const auto size = static_cast<std::int32_t>(buffer.GetSize());
        // The bytes are the same in both calls and the slot of the sender decides: null for the
        // client, an event for the host.
        EXPECT_EQ(RebuildReceivedEvent(buffer.GetStorage(), size, kCheckedClientSlot), nullptr) << event->GetType();
        EXPECT_NE(RebuildReceivedEvent(buffer.GetStorage(), size, kCheckedHostSlot), nullptr) << event->GetType();
    }
}

} // namespace
