/** @file CTQCountryUnitsTest.cpp Tests of a country's armies: raising, removing, and the land given back after a change of war. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/IdRegistries.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/ProvinceMessages.h"

#include "military/MilitaryWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct PostedMessage {
    std::int32_t type;
    std::int32_t country;
    std::int32_t province;
};
std::vector<PostedMessage> g_messages;

void RecordMessage(std::int32_t type, std::int32_t country, const char*, const char*, const char*,
                   std::int32_t province)
{
    g_messages.push_back({type, country, province});
}

/// A country that notes the provinces whose control it is told has changed.
class ControlRecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    int OnProvChangeControl(CTQEvent* event) override
    {
        changed.push_back(CTQProvChangeEvent(*event).Get(CTQProvChangeEventData::province));
        return 3;
    }
    std::vector<std::int32_t> changed;
};

class CountryUnitsTest : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        g_messages.clear();
        SetProvinceMessagePoster(&RecordMessage);
    }
    void TearDown() override
    {
        DeleteArmies({&a_, &rebels_});
        SetProvinceMessagePoster(nullptr);
        ResetCountryControl();
        MilitaryWorld::TearDown();
    }
};

TEST_F(CountryUnitsTest, RebelsRisingWhereTheLocalPlayerHoldsTheLandTellHim)
{
    SetCountryController(2, kLocalPlayerController);
    Owned(5, &a_);                               // the player's own
    Owned(6, &b_);                               // another's
    Owned(7, &a_).LinkController(&rebels_);      // the player's, held by rebels
    CTQUnit* army = rebels_.CreateUnit(5, CTQID{4712, 1});
    rebels_.CreateUnit(6, CTQID{4712, 2});
    rebels_.CreateUnit(7, CTQID{4712, 3});
    ASSERT_EQ(g_messages.size(), 2U);
    EXPECT_EQ(g_messages[0].type, 17);
    EXPECT_EQ(g_messages[0].country, 2);
    EXPECT_EQ(g_messages[0].province, 5);
    EXPECT_EQ(g_messages[1].type, 17);
    EXPECT_EQ(g_messages[1].country, kRebelSlot);
    EXPECT_EQ(g_messages[1].province, 7);

    // The army stands in its province, listed by its country and found by its id.
    EXPECT_EQ(army->GetProvince(), GetProvince(5));
    EXPECT_TRUE(GetProvince(5)->GetUnits().Contains(army));
    EXPECT_EQ(rebels_.GetUnits().GetCount(), 3U);
    EXPECT_EQ(CTQCountry::FindUnit(CTQID{4712, 1}), army);
    // The player's own armies tell him nothing of rising.
    a_.CreateUnit(5, CTQID{4712, 4});
    EXPECT_EQ(g_messages.size(), 2U);
}

TEST_F(CountryUnitsTest, AUnitDeletedTwiceIsKilledOnceAndLeavesOneFadingFigure)
{
    Owned(5, &a_);
    const CTQID id{4712, 1};
    CTQUnit* army = a_.CreateUnit(5, id);
    RecordedUnitDisplay::FigureOf(*army).SetKey(9, 0, 2, 4, 3);
    RecordedUnitDisplay::FigureOf(*army).SetPosition(120, 80);
    TakeQueued();
    EXPECT_EQ(a_.DeleteUnit(id), 0);
    EXPECT_EQ(a_.DeleteUnit(id), 0);
    // A copy of its figure as it stood fades where it stood, once.
    const std::vector<RecordedUnitDisplay::FadingCopy>& copies = unitDisplay_.GetFadingCopies();
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(copies[0].key, (std::array<std::int32_t, 5>{0, 9, 2, 4, 3}));
    EXPECT_EQ(copies[0].at.x, 120);
    EXPECT_EQ(copies[0].at.y, 80);
    EXPECT_EQ(copies[0].province, 5);
    EXPECT_TRUE(army->IsBeingDeleted());
    EXPECT_FALSE(a_.GetUnits().Contains(army));
    EXPECT_FALSE(GetProvince(5)->GetUnits().Contains(army));
    std::vector<std::unique_ptr<CTQEvent>> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetType(), static_cast<std::uint32_t>(CTQEVT_KILL));
    EXPECT_EQ(queued[0]->GetReceiver(), id);
    // The kill removes the army from the game.
    ProcessAndDeleteEvent(queued[0].release());
    EXPECT_EQ(CTQCountry::FindUnit(id), nullptr);
    EXPECT_EQ(a_.DeleteUnit(id), 0);
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(CountryUnitsTest, ThePlayerHearsOfAnArmyLeftWithoutATroopWastedOnTheMarchOrLost)
{
    constexpr std::int32_t kNone = 0;
    constexpr std::int32_t kLost = 19;
    constexpr std::int32_t kWasted = 20;
    Owned(5, &a_);
    const struct {
        const char* name;
        bool player;
        float troops;
        bool marching;
        bool disbanded;
        std::int32_t message;
    } cases[] = {
        {"destroyed where it stands", true, 0.0F, false, false, kLost},
        {"wasted on the march", true, 0.5F, true, false, kWasted},
        {"disbanded with no troop", true, 0.0F, false, true, kLost},
        {"a troop left", true, 1.0F, false, false, kNone},
        {"a computer's army", false, 0.0F, true, false, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCountryControl();
        if (c.player) {
            SetCountryController(2, kLocalPlayerController);
        }
        g_messages.clear();
        const CTQID id = NewDynamicId();
        CTQUnit* army = a_.CreateUnit(5, id);
        if (c.troops > 0.0F) {
            auto* division = new CDivision(NewDynamicId());
            division->SetTroops(TroopsOf(6, c.troops));
            division->SetUnit(army);
            army->AddTail(division);
        }
        if (c.marching) {
            army->GetPath().AddTail(6);
        }
        if (c.disbanded) {
            army->SetDisbanded();
        }
        a_.DeleteUnit(id);
        if (c.message == kNone) {
            EXPECT_TRUE(g_messages.empty());
            continue;
        }
        ASSERT_EQ(g_messages.size(), 1U);
        EXPECT_EQ(g_messages[0].type, c.message);
        EXPECT_EQ(g_messages[0].country, 2);
        EXPECT_EQ(g_messages[0].province, 5);
    }
    // The kills free the armies.
    for (std::unique_ptr<CTQEvent>& kill : TakeQueued()) {
        ProcessAndDeleteEvent(kill.release());
    }
}

TEST_F(CountryUnitsTest, AChangeOfWarAndTheGameStartRefreshWhereTheArmiesStand)
{
    Owned(5, &a_);
    CTQUnit* army = a_.CreateUnit(5, CTQID{4712, 1});
    for (const bool release : {false, true}) {
        SCOPED_TRACE(release);
        army->SetExiled(true);
        a_.RefreshAfterWarChange(release);
        EXPECT_FALSE(army->IsExiled());
    }
    army->SetExiled(true);
    CTQGenericEvent started;
    started.SetType(CTQEVT_GAME_STARTED);
    a_.OnGameStarted(&started);
    EXPECT_FALSE(army->IsExiled());
}

TEST_F(CountryUnitsTest, AfterAPeaceTheLandOfFormerEnemiesGoesBackUnlessASiegeIsLeftUnopposed)
{
    ControlRecordingCountry owner(4);
    Owned(5, &b_).LinkController(&a_);
    Owned(6, &owner).LinkController(&a_);
    Owned(8, &b_).LinkController(&a_);
    GetProvince(6)->SetOccupied(1.0F);
    GetProvince(8)->SetOccupied(1.0F);
    // An army of b stands in 8 and keeps up the siege while b and a are at war.
    CTQUnit hostile(CTQID{4712, 9}, &b_);
    hostile.SetInProvince(8);
    GetProvince(8)->AddUnit(&hostile);
    a_.SetAtWarWith(3, true);
    b_.SetAtWarWith(2, true);

    a_.RefreshAfterWarChange(true);
    EXPECT_EQ(GetProvince(5)->GetController(), &a_) << "still an enemy's";
    EXPECT_FLOAT_EQ(GetProvince(6)->GetOccupied(), 0.0F) << "a siege nobody opposes ends";
    EXPECT_EQ(GetProvince(6)->GetController(), &a_);
    EXPECT_EQ(owner.changed, std::vector<std::int32_t>{6});
    EXPECT_FLOAT_EQ(GetProvince(8)->GetOccupied(), 1.0F) << "the enemy's army keeps it up";

    // The peace: the enemy's land goes back; the siege that b's army no longer keeps up
    // as an enemy ends, and b takes its province back through the change of control.
    a_.SetAtWarWith(3, false);
    b_.SetAtWarWith(2, false);
    GetProvince(6)->SetOccupied(0.0F);
    a_.RefreshAfterWarChange(true);
    EXPECT_EQ(GetProvince(5)->GetController(), &b_);
    EXPECT_EQ(GetProvince(6)->GetController(), &owner);
    EXPECT_FLOAT_EQ(GetProvince(8)->GetOccupied(), 0.0F);
    EXPECT_EQ(GetProvince(8)->GetController(), &b_);
    GetProvince(8)->RemoveUnit(&hostile);
}

TEST_F(CountryUnitsTest, ASiegeIsOneWhoseOccupationLiesStrictlyBetweenNoneAndTwo)
{
    // After the peace no enemy army stands anywhere: a siege ends, anything else of the
    // former enemy's goes back. On a client, so that the siege's end keeps the control.
    BecomeClient();
    const struct {
        float occupied;
        bool siegeEnds;
    } cases[] = {{0.0F, false}, {0.01F, true}, {1.99F, true}, {2.0F, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occupied);
        Owned(5, &b_).LinkController(&a_);
        GetProvince(5)->SetOccupied(c.occupied);
        a_.RefreshAfterWarChange(true);
        EXPECT_EQ(GetProvince(5)->GetController(), c.siegeEnds ? static_cast<CTQCountry*>(&a_) : &b_);
        if (c.siegeEnds) {
            EXPECT_FLOAT_EQ(GetProvince(5)->GetOccupied(), 0.0F);
        }
    }
}

TEST_F(CountryUnitsTest, OnAClientTheSiegeEndsWithoutTellingTheOwner)
{
    ControlRecordingCountry owner(4);
    Owned(6, &owner).LinkController(&a_);
    GetProvince(6)->SetOccupied(0.5F);
    BecomeClient();
    a_.RefreshAfterWarChange(true);
    EXPECT_FLOAT_EQ(GetProvince(6)->GetOccupied(), 0.0F);
    EXPECT_TRUE(owner.changed.empty());
    // Without the release flag nothing is given back.
    GetProvince(6)->SetOccupied(0.0F);
    a_.RefreshAfterWarChange(false);
    EXPECT_EQ(GetProvince(6)->GetController(), &a_);
}

} // namespace
