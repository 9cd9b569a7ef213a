/** @file CTQAIRealmDayTest.cpp Tests of a computer country's day: which decision runs on which day, and which countries take none. */
#include "ai/CTQAI.h"

#include "core/CountrySlots.h"
#include "core/WellKnownIds.h"
#include "events/GenericEvents.h"
#include "realm/CClaim.h"
#include "world/ProvinceEffectTable.h"

#include "ComputerMapWorld.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using RealmDayTest = ComputerMapWorld;

// A period's decision falls on the days whose remainder by the period equals that of the country's
// id, so countries with different remainders act on different days. For country 47 and period 20
// the remainder is 7, which gives days 7 and 27; the count starts afresh each month, so the gap
// over the month's end is shorter than 20.
TEST_F(RealmDayTest, ACountrysDecisionsFallOnTheDaysOfItsId)
{
    // Country 47, days of the month counted 0..29.
    ai_.SetId(CTQID{CTQCountry::kIdKind, 47});
    struct Case {
        std::int32_t period;
        std::vector<int> days;
    };
    // Period 17 does not divide the month: 47 leaves 13, and the next match would be day 30, past
    // the last day, so a single day remains.
    const Case cases[] = {
        {30, {17}},
        {10, {7, 17, 27}},
        {15, {2, 17}},
        {20, {7, 27}},
        {17, {13}},
        {6, {5, 11, 17, 23, 29}},
        {5, {2, 7, 12, 17, 22, 27}},
        {3, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}},
    };
    for (const Case& c : cases) {
        std::vector<int> days;
        for (int day = 0; day < CDate::kDaysPerMonth; ++day) {
            today_.day = static_cast<std::int8_t>(day);
            if (ai_.IsDayOf(c.period)) {
                days.push_back(day);
            }
        }
        EXPECT_EQ(days, c.days) << "every " << c.period << " days";
    }
    ai_.SetId(CTQID{CTQCountry::kIdKind, kComputer});
}

// The same setup runs for four slots, so the slot alone can explain a different outcome: 12
// disbands its one division, while 0, the none slot and the rebels' slot disband nothing.
TEST_F(RealmDayTest, OnlyARealCountryTakesRealmDecisions)
{
    // At peace with a division and no province in need of one, a country disbands it
    // on its every-six-days day.
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    for (const std::int32_t slot : {0, kNoneSlot, kRebelSlot, 12}) {
        RecordingComputer country;
        country.SetId(CTQID{CTQCountry::kIdKind, slot});
        CCharacter ruler;
        ruler.SetId(CTQID{kCharacterKind, 100 + slot});
        ruler.SetCountry(&country);
        country.SetRuler(&ruler);
        Army(country, 1, {100.0F});
        // Puts each slot on its own every-six-days day, day 0 for slot 12. Without this a slot
        // could pass with no kill merely because the day was wrong for it.
        today_.day = static_cast<std::int8_t>(slot % 6);
        country.TimerDay(&day);
        EXPECT_EQ(country.kills.size(), slot == 12 ? 1U : 0U) << slot;
        country.GetUnits().RemoveAll();
    }
}

TEST_F(RealmDayTest, TheMonthlyDayChoosesTheEnemiesAgainEvenWhenBothStillHoldTitles)
{
    // With a title b's ruler does not count as spent, so the ten-day check below has no reason to
    // replace him.
    titles_.Ensure(rulerB_);
    today_.day = static_cast<std::int8_t>(kComputer % 30);
    ai_.RunRealmDecisions();
    ASSERT_EQ(ai_.GetWeakestEnemy(), &rulerB_);
    // b moves its capital out of reach: only a new choice notices.
    b_.SetCapitalId(3);
    Capital(b_, 3, {0, 5000});
    // For country 4 this is day 14: it matches the ten-day period (remainder 4) but not the
    // monthly one, which falls on day 4 only. The two kinds of choice are thus told apart.
    today_.day = static_cast<std::int8_t>(kComputer % 10 + 10);
    ai_.RunRealmDecisions();
    EXPECT_EQ(ai_.GetWeakestEnemy(), &rulerB_) << "every ten days only a spent enemy is replaced";
    today_.day = static_cast<std::int8_t>(kComputer % 30);
    ai_.RunRealmDecisions();
    EXPECT_EQ(ai_.GetWeakestEnemy(), nullptr);
}

TEST_F(RealmDayTest, TheSteppeAtWarFallsOnANeighbourItsEnemyShieldsPastTenThousandAndOnAnyPastFifteen)
{
    // A Mongol ruler at war with a; b borders it. Day 1 of the month holds no other
    // decision of country 4 that declares war.
    today_.day = 1;
    ruler_.SetCulture(36);
    ListedWar(wars_, 1, &ruler_, &rulerA_);
    ai_.SetAtWar(true);
    ai_.SetAtWarWith(2, true);
    // The horde starts empty; each case replaces the troops of its first division, so the army's
    // total is exactly the case's number.
    CTQUnit& horde = Army(ai_, 1, {0.0F});
    struct Case {
        const char* name;
        float troops;
        bool vassalOfA;  ///< b's ruler a vassal of a's
        bool aFights;    ///< a at war with the steppe
        bool truce;
        bool declares;
    };
    // Both limits are strict: 10000 and 15000 do not declare, one man more does. The vassal of a
    // liege at peace has 10001 troops, past the lower limit but short of the higher one, so
    // neither rule applies to him.
    const Case cases[] = {
        {"a shielded neighbour, ten thousand", 10000.0F, true, true, false, false},
        {"a shielded neighbour, past ten thousand", 10001.0F, true, true, false, true},
        {"a shielded neighbour under truce", 10001.0F, true, true, true, false},
        {"a vassal of a liege at peace", 10001.0F, true, false, false, false},
        {"any neighbour, fifteen thousand", 15000.0F, false, false, false, false},
        {"any neighbour, past fifteen thousand", 15001.0F, false, false, false, true},
    };
    for (const Case& c : cases) {
        horde.GetHead()->data->SetTroops(TroopsOf(6, c.troops));
        titles_.MakeVassal(rulerB_, c.vassalOfA ? &rulerA_ : nullptr);
        a_.SetAtWarWith(kComputer, c.aFights);
        // Marks outlive a case: the truce of the third would otherwise still protect b in those
        // after it and hide the declaration expected in the last.
        ai_.ClearTruceAndAllianceMarks();
        if (c.truce) {
            ai_.SetTruceWith(3);
        }
        WarRequests().clear();
        // A copy of the counters of every war reason, raised only for the sweep. Comparing the
        // whole set also fails when a war is counted under a second reason.
        auto started = GetAIStats().warsStarted;
        started[CAIStats::kSteppeSweep] += c.declares ? 1 : 0;
        ai_.RunRealmDecisions();
        const std::vector<WarRequest> expected =
            c.declares ? std::vector<WarRequest>{{kComputer, 3, false, false}} : std::vector<WarRequest>{};
        EXPECT_EQ(WarRequests(), expected) << c.name;
        EXPECT_EQ(GetAIStats().warsStarted, started) << c.name << ": counted as a steppe sweep alone";
    }
}

TEST_F(RealmDayTest, AnArmyLootsTheEnemyProvinceItHoldsUnlessItsRulerClaimsItOrItIsLootedAlready)
{
    // Country 4 loots every three days: day 1 of the month holds no other decision.
    today_.day = 1;
    CProvince& province = Owned(7, &b_);
    // The army in the country's own province 8 is a control: no case expects an effect there, so
    // looting at home would fail every one of them.
    Owned(8, &ai_);
    Army(ai_, 7, {100.0F});
    Army(ai_, 8, {100.0F});
    CClaim claim(7, ruler_.GetId());
    claim.AssignNewId();
    const CProvinceEffectType& looted = *GetProvinceEffectType(0);
    struct Case {
        const char* name;
        bool atWar;
        bool controlled;
        bool claimed;
        bool lootedAlready;
        bool loots;
    };
    // The first case meets every condition, and each later one changes a single condition, so a
    // refusal points to the rule that caused it.
    const Case cases[] = {
        {"held at war", true, true, false, false, true},
        {"besieged, not held", true, false, false, false, false},
        {"claimed by the ruler", true, true, true, false, false},
        {"looted already", true, true, false, true, false},
        {"held at peace", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        ai_.SetAtWar(c.atWar);
        ai_.SetAtWarWith(3, c.atWar);
        // When not controlled, the province stays with b although the army stands in it: presence
        // alone must not be enough to loot.
        province.LinkController(c.controlled ? static_cast<CTQCountry*>(&ai_) : &b_);
        ruler_.GetClaims().RemoveAll();
        if (c.claimed) {
            ruler_.GetClaims().AddTail(claim.GetId());
        }
        if (c.lootedAlready) {
            province.AddEffect(looted);
        } else {
            // Takes away the effect a previous case may have added, so that the peace case is
            // refused for the peace and not for earlier looting.
            province.RemoveEffect(looted);
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> effects;
        ai_.RunRealmDecisions();
        for (CTQEvent* event : QueuedOfType(CTQEVT_ADD_PROVINCE_EFFECT)) {
            const CTQIntIntEvent command(*event);
            effects.emplace_back(command.Get(CTQIntIntEventData::first), command.Get(CTQIntIntEventData::second));
        }
        // The posted commands are dropped, not carried out, so the province changes only through
        // the case's own setup and the next case counts only its own events.
        GetScheduler()->Clear();
        // A pair is the province's id and the index of the effect type: {7, 0} is province 7 given
        // the type fetched above by index 0.
        const std::vector<std::pair<std::int32_t, std::int32_t>> expected =
            c.loots ? std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 0}}
                    : std::vector<std::pair<std::int32_t, std::int32_t>>{};
        EXPECT_EQ(effects, expected) << c.name;
    }
    ruler_.GetClaims().RemoveAll();
}

} // namespace
