/** @file CTQUnitEnteringTest.cpp Tests of where an army may go: entering, placing, stepping, the guarded pass, and the choice of a retreat. */
#include "MarchWorld.h"

#include "countries/CTQCountry.h"
#include "events/EventTypes.h"
#include "events/ProvinceEvents.h"
#include "military/CTQLandCombat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

class EnteringTest : public MarchWorld {
protected:
    void SetUp() override
    {
        MarchWorld::SetUp();
        a_.SetAtWarWith(b_.GetId().number, true);
        b_.SetAtWarWith(a_.GetId().number, true);
    }

    /// The province owned by the one country and controlled by the other (either may be null).
    void Hold(std::int32_t id, CTQCountry* owner, CTQCountry* controller)
    {
        if (owner != nullptr) {
            owners_.emplace_back(*GetProvince(id), id, owner);
        }
        GetProvince(id)->LinkController(controller);
    }
};

TEST_F(EnteringTest, TheRulesOfEnteringPlacingAndSteppingByOwnerControllerAndArmies)
{
    // The army of a stands in its own province 1; each case's province is its neighbour.
    Hold(1, &a_, &a_);
    struct Case {
        const char* what;
        std::function<void(std::int32_t)> make;
        bool enter;
        bool open;
        bool placed;
        bool step;
    };
    const Case cases[] = {
        {"own", [&](std::int32_t id) { Hold(id, &a_, &a_); }, true, true, true, true},
        {"nobody's", [](std::int32_t) {}, true, true, true, true},
        {"a neutral's", [&](std::int32_t id) { Hold(id, &c_, &c_); }, false, false, false, false},
        {"an enemy's", [&](std::int32_t id) { Hold(id, &b_, &b_); }, true, true, true, true},
        {"an enemy's, held by a neutral", [&](std::int32_t id) { Hold(id, &b_, &c_); }, true, false, false, true},
        {"a neutral's, held by an enemy", [&](std::int32_t id) { Hold(id, &c_, &b_); }, true, true, true, true},
        {"a neutral's without a controller", [&](std::int32_t id) { Hold(id, &c_, nullptr); }, true, false, false,
         true},
        {"own with an enemy army", [&](std::int32_t id) {
             Hold(id, &a_, &a_);
             Army(&b_, static_cast<std::uint32_t>(id));
         }, true, false, false, true},
        // Not open while the enemy's army stands there, but an army is placed where the
        // enemy holds the land.
        {"an enemy's with its army", [&](std::int32_t id) {
             Hold(id, &b_, &b_);
             Army(&b_, static_cast<std::uint32_t>(id));
         }, true, false, true, true},
        {"ocean", [](std::int32_t id) { GetProvince(id)->SetTerrain(kTerrainOcean); }, true, false, false, false},
        {"river", [](std::int32_t id) { GetProvince(id)->SetTerrain(kTerrainRiver); }, true, false, false, true},
    };
    CTQUnit& army = Army(&a_, 1);
    std::int32_t id = 2;
    for (const Case& test : cases) {
        test.make(id);
        Link(1, id);
        const auto province = static_cast<std::uint32_t>(id);
        EXPECT_EQ(army.CanEnterProvince(*GetProvince(id)), test.enter) << test.what;
        EXPECT_EQ(army.IsOpenToEnter(*GetProvince(id)), test.open) << test.what;
        EXPECT_EQ(army.CanBePlacedIn(province), test.placed) << test.what;
        EXPECT_EQ(army.CanMoveTo(province), test.step) << test.what;
        ++id;
    }
}

TEST_F(EnteringTest, ANeutralsProvinceIsOpenFromItsOwnLandAndToThoseWhoMayPassThrough)
{
    Hold(1, &c_, &c_);
    Hold(2, &c_, &c_);
    Link(1, 2);
    Link(2, 3);
    CTQUnit& army = Army(&a_, 1);
    EXPECT_TRUE(army.CanEnterProvince(*GetProvince(2))) << "standing in the same owner's land";
    CTQUnit& outside = Army(&a_, 3);
    EXPECT_FALSE(outside.CanEnterProvince(*GetProvince(2)));
    // Rulers of one faith pass through each other's land.
    CCharacter rulerC;
    rulerC.SetId(CTQID{kCharacterKind, 3});
    rulerC.SetCountry(&c_);
    c_.SetRuler(&rulerC);
    EXPECT_TRUE(outside.CanEnterProvince(*GetProvince(2)));
    c_.SetRuler(nullptr);
}

TEST_F(EnteringTest, NeitherTheRebelsNorAnArmyFarAwayStepsInAndAFightingArmyIsPlacedOnlyNextDoor)
{
    Link(1, 2);
    EXPECT_FALSE(Army(&rebels_, 1).CanMoveTo(2));
    CTQUnit& army = Army(&a_, 1);
    EXPECT_FALSE(army.CanMoveTo(3)) << "not a neighbour";
    EXPECT_FALSE(army.CanMoveTo(0));
    EXPECT_TRUE(army.CanBePlacedIn(3));
    CTQLandCombat battle(*GetProvince(1), CTQID{4712, 90});
    army.EnterCombat(battle.GetId(), true);
    EXPECT_FALSE(army.CanBePlacedIn(3));
    EXPECT_TRUE(army.CanBePlacedIn(2));
}

TEST_F(EnteringTest, ThePassIsClosedToACountryAtWarWithTheKeeperOrItsFaith)
{
    constexpr std::int32_t kPass = 947;
    constexpr std::int32_t kKeep = 496;
    GetProvince(kPass)->SetTerrain(kTerrainPlains);
    GetProvince(kKeep)->SetTerrain(kTerrainPlains);
    Hold(kPass, &a_, &a_);
    CTQUnit& army = Army(&a_, 1);
    EXPECT_TRUE(army.CanEnterProvince(kPass)) << "the keep has no controller";
    Hold(kKeep, nullptr, &c_);
    EXPECT_TRUE(army.CanEnterProvince(kPass)) << "at peace with a keeper without a ruler";
    CCharacter rulerC;
    rulerC.SetId(CTQID{kCharacterKind, 3});
    rulerC.SetCountry(&c_);
    rulerC.SetReligion(2);
    c_.SetRuler(&rulerC);
    EXPECT_TRUE(army.CanEnterProvince(kPass));
    a_.SetAtWarWithReligion(2, true);
    EXPECT_FALSE(army.CanEnterProvince(kPass)) << "at war with the keeper's faith";
    a_.SetAtWarWithReligion(2, false);
    Hold(kKeep, nullptr, &b_);
    EXPECT_FALSE(army.CanEnterProvince(kPass)) << "at war with the keeper";
    c_.SetRuler(nullptr);
}

class RetreatTest : public EnteringTest {
protected:
    /// The army of a stands in 10, held by the enemy b; it may fall back on the
    /// provinces linked to 10.
    CTQUnit& Beaten()
    {
        Hold(10, &b_, &b_);
        return Army(&a_, 10);
    }
    /// The army came from the province.
    static void CameFrom(CTQUnit& army, std::uint32_t province)
    {
        CTQProvEvent place;
        place.SetType(CTQEVT_SET_IN_PROVINCE);
        place.Set(CTQProvEventData::province, static_cast<std::int32_t>(province));
        army.HandleEvent(&place);
        place.Set(CTQProvEventData::province, 10);
        army.HandleEvent(&place);
    }
};

TEST_F(RetreatTest, TheOwnersLandScoresTenMoreAndTheProvinceItCameFromSeventy)
{
    // 11 is a's, 13 nobody's held by c: one province each, level factor 1.
    Link(10, 11);
    Link(10, 13);
    Link(11, 13);
    Hold(11, &a_, &a_);
    Hold(13, nullptr, &c_);
    GetProvince(11)->SetLevelCounter(5);
    GetProvince(13)->SetLevelCounter(5);
    BuildAreas();
    CTQUnit& army = Beaten();
    // (1 + 199 + 10) x 1 against (1 + 199) x 1.
    EXPECT_EQ(army.ChooseRetreatProvince(), 11U);
    // 13 becomes (1 + 199 + 70) x 1.
    CameFrom(army, 13);
    EXPECT_EQ(army.GetPreviousProvince(), 13U);
    EXPECT_EQ(army.ChooseRetreatProvince(), 13U);
}

TEST_F(RetreatTest, APoorProvinceOutsideTheCapitalsAreaScoresItsLevelFactorOnly)
{
    // 11 and 12 are a's but touch only through the enemy's 10: two areas. The capital
    // is 12. 11 is poor (0.25), 12 poorer (0.10) but in the capital's area.
    Link(10, 11);
    Link(10, 12);
    Hold(11, &a_, &a_);
    Hold(12, &a_, &a_);
    GetProvince(11)->SetLevelCounter(0);
    GetProvince(12)->SetLevelCounter(-1);
    a_.SetCapitalId(12);
    BuildAreas();
    CTQUnit& army = Beaten();
    // 11: 0.25; 12: (1 + 199 + 10) x 0.10 = 21.
    EXPECT_EQ(army.ChooseRetreatProvince(), 12U);
    // Inside the capital's area 11 scores (1 + 199 + 10) x 0.25 = 52.5.
    a_.SetCapitalId(11);
    EXPECT_EQ(army.ChooseRetreatProvince(), 11U);
    // Outside it, 12 alone scores 0.10, which does not count.
    GetProvince(11)->LinkController(&b_);
    EXPECT_EQ(army.ChooseRetreatProvince(), 0U);
}

TEST_F(RetreatTest, NoEnemyNoClosedProvinceNoWaterNeitherOnAClientNorForTheRebels)
{
    Link(10, 11);
    Link(10, 12);
    Link(10, 13);
    Link(10, 14);
    Hold(11, &b_, &b_);
    Hold(12, &c_, &c_);
    GetProvince(13)->SetTerrain(kTerrainLake);
    Hold(14, nullptr, &c_);
    BuildAreas();
    CTQUnit& army = Beaten();
    EXPECT_EQ(army.ChooseRetreatProvince(), 14U);
    // Coming from 12, only its neighbours and itself may take the army.
    CameFrom(army, 12);
    EXPECT_EQ(army.ChooseRetreatProvince(), 0U);
    Link(12, 14);
    EXPECT_EQ(army.ChooseRetreatProvince(), 14U);

    EXPECT_EQ(Army(&rebels_, 10).ChooseRetreatProvince(), 0U);
    BecomeClient();
    SetSessionHostQuery(nullptr);
    EXPECT_EQ(army.ChooseRetreatProvince(), 0U);
}

} // namespace
