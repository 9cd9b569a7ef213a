/** @file CProvinceEstatesTest.cpp Tests of a province's estates and holdings: privileges, loyalty, revolts, improvements and constructions. */
#include "ProvinceEventWorld.h"

#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "events/DivisionEvents.h"
#include "game/ChannelTable.h"
#include "military/CMilitaryComposition.h"
#include "platform/sound/PlaySample.h"
#include "realm/CAdvanceType.h"
#include "world/CProvinceEffectType.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The four expected values follow the argument order of the CStandsTuple constructor: peasants,
// burghers, clergy, nobles. The tolerance of 1e-6 absorbs float rounding from the thirds and
// quotients used in the tests, and the label tells which of several comparisons failed.
void ExpectStands(const CStandsTuple& tuple, float p, float b, float c, float n, const char* what)
{
    EXPECT_NEAR(tuple.GetPeasants(), p, 1e-6F) << what;
    EXPECT_NEAR(tuple.GetBurghers(), b, 1e-6F) << what;
    EXPECT_NEAR(tuple.GetClergy(), c, 1e-6F) << what;
    EXPECT_NEAR(tuple.GetNobles(), n, 1e-6F) << what;
}

/// The records of the division creations the realm channel was asked for.
std::vector<CMilitaryComposition> g_rebelTroops;
/// The province, commander, culture, the three flags and the country of each.
struct RebelDivision {
    std::uint32_t province;
    CTQID commander;
    std::int32_t culture;
    std::uint32_t flags[3];
    std::uint32_t country;
};
// Filled together with g_rebelTroops, so the same index in both vectors describes the same
// division. Both are globals because the channel handler is a plain function with no access to the
// fixture.
std::vector<RebelDivision> g_rebelDivisions;

// Stands in for the receiver of the realm requests. Other event types pass through unrecorded, so
// the vectors count division creations alone, and the result is 0 in either case.
int RecordDivision(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_CREATE_DIVISION) {
        using D = CTQDivisionEventData;
        const CTQDivisionEvent record(*event);
        g_rebelTroops.push_back(CMilitaryComposition::FromValues(record.Get(D::troops)));
        // The braces fill RebelDivision by position, so the fields must be read in the order of
        // its members. The country travels in value2 and the culture in value1, which the event's
        // own field names do not tell.
        g_rebelDivisions.push_back({record.Get(D::value),
                                    record.Get(D::second),
                                    record.Get(D::value1),
                                    {record.Get(D::flag1), record.Get(D::flag2), record.Get(D::flag3)},
                                    record.Get(D::value2)});
    }
    return 0;
}

// One posted province message, reduced to what the tests compare. The improvement's name is held
// as a std::string, so it stays valid whatever becomes of the pointer passed to the poster.
struct Message {
    std::int32_t type;
    std::int32_t country;
    std::string improvement;
    std::int32_t province;
};
std::vector<Message> g_messages;

// Keeps the second of the three texts and drops the other two. That text must not be null, because
// a std::string is built from it.
void RecordMessage(std::int32_t type, std::int32_t country, const char*, const char* second, const char*,
                   std::int32_t province)
{
    g_messages.push_back({type, country, second, province});
}

// Adds the recorders for divisions and messages to the shared world. A test that looks at
// divisions must still install RecordDivision on the channel itself; the message poster is
// installed for every test here.
class ProvinceEstatesTest : public ProvinceEventWorld {
protected:
    void SetUp() override
    {
        ProvinceEventWorld::SetUp();
        // The recorders are globals and outlive a single test, so leftovers from an earlier one
        // would upset the counts below if they were not dropped here.
        g_rebelTroops.clear();
        g_rebelDivisions.clear();
        g_messages.clear();
        SetProvinceMessagePoster(&RecordMessage);
    }
    void TearDown() override
    {
        // Some tests make country 1 the local player's. Resetting it here also covers a test that
        // stops early at a failed ASSERT, and the poster is withdrawn before the world itself is
        // torn down.
        ResetCountryControl();
        SetProvinceMessagePoster(nullptr);
        ProvinceEventWorld::TearDown();
    }
};

// ---------------------------------------------------------------- privileges and loyalty

TEST_F(ProvinceEstatesTest, RaisingAnEstateTakesUpToAThirdFromEachOtherAndNeverMoreThanItHas)
{
    CProvince& p = Province(5, &a_);
    p.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
    // A rise of 0.3 asks each other estate for a third of it, 0.1. All hold 0.25 here, so each can
    // pay in full, and the same 0.1 leaves both its privileges and its loyalty.
    p.ChangePrivileges(CStandsTuple::kClergy, 0.3F);
    // The clergy gain 0.8 x 0.3; the others lose 0.1 of both.
    ExpectStands(p.GetLoyalty(), 0.4F, 0.4F, 0.74F, 0.4F, "loyalty");
    // 0.15, 0.15, 0.49, 0.15 before the reading normalises them to a sum of 1.
    ExpectStands(p.GetPrivileges(), 0.15F / 0.94F, 0.15F / 0.94F, 0.49F / 0.94F, 0.15F / 0.94F, "privileges");

    CProvince& q = Province(6, &a_);
    // The peasants hold only 0.05, less than the 0.1 asked of them. They drop to 0 privileges and
    // lose 0.05 loyalty, while burghers and clergy pay the full 0.1. The nobles still gain 0.8 x
    // 0.3 = 0.24 and reach 0.69.
    q.SetPrivileges(CStandsTuple(0.05F, 0.25F, 0.25F, 0.45F));
    q.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
    q.ChangePrivileges(CStandsTuple::kNobles, 0.3F);
    ExpectStands(q.GetLoyalty(), 0.45F, 0.4F, 0.4F, 0.74F, "a poor estate loses only what it has");
    // 0, 0.15, 0.15, 0.69 before the reading normalises them to a sum of 1.
    ExpectStands(q.GetPrivileges(), 0.0F, 0.15F / 0.99F, 0.15F / 0.99F, 0.69F / 0.99F, "privileges");

    CProvince& r = Province(7, &a_);
    // The nobles start at 0.05 so that the loss would carry them below 0 and the lower bound
    // shows. A loss is not shared out: the other three keep their 0.5.
    r.SetLoyalty(CStandsTuple(0.5F, 0.5F, 0.5F, 0.05F));
    r.ChangePrivileges(CStandsTuple::kNobles, -0.3F);
    ExpectStands(r.GetLoyalty(), 0.5F, 0.5F, 0.5F, 0.0F, "a loss touches only the estate, held at 0");
    // Index 7 names none of the four estates, so the call must leave every loyalty as it was,
    // without raising or charging anyone.
    r.ChangePrivileges(7, 0.3F);
    ExpectStands(r.GetLoyalty(), 0.5F, 0.5F, 0.5F, 0.0F, "no such estate");
}

TEST_F(ProvinceEstatesTest, EstatesBelowOneFifthLoyaltyStirByTheirShortfall)
{
    CProvince& p = Province(5, &a_);
    // The shortfall from 0.2 times 50 gives 0.5 for the peasants, truncated to 0, then 5 for the
    // burghers and 10 for the clergy. The nobles are above 0.2 and come out negative, which no
    // draw of 0 to 99 can fall below.
    p.SetLoyalty(CStandsTuple(0.19F, 0.1F, 0.0F, 0.5F));
    EXPECT_EQ(p.GetEstateRevoltChance(CStandsTuple::kPeasants), 0);
    EXPECT_EQ(p.GetEstateRevoltChance(CStandsTuple::kBurghers), 5);
    EXPECT_EQ(p.GetEstateRevoltChance(CStandsTuple::kClergy), 10);
    EXPECT_LT(p.GetEstateRevoltChance(CStandsTuple::kNobles), 0);
    // (0.2 - 0.101) x 50 = 4.95, truncated to 4.
    p.SetLoyalty(CStandsTuple(0.101F, 0.5F, 0.5F, 0.5F));
    EXPECT_EQ(p.GetEstateRevoltChance(CStandsTuple::kPeasants), 4);
}

TEST_F(ProvinceEstatesTest, EachDayDrawsForEveryEstateInTurnAndASecondTimeOnlyAfterTheFirstPasses)
{
    SetChannelHandler(HostChannel::RealmRequests, &RecordDivision);
    CProvince& p = Province(5, &a_);
    // Read as clamped: the clergy's -1 counts as 0. The chances are (0.2 - loyalty) x 50:
    // peasants 5, burghers -40, clergy and nobles 10.
    const CStandsTuple loyalty(0.1F, 1.0F, -1.0F, 0.0F);
    const float clamped[] = {0.1F, 1.0F, 0.0F, 0.0F};
    const int chance[] = {5, -40, 10, 10};
    // Long enough for each restless estate to revolt at least once. The peasants pass with 5/100 x
    // 10/300, about one day in 600, so some eight revolts are to be expected from them.
    constexpr int kDays = 5000;

    // Day by day: for each estate in order, rand() % 100 below its chance, then
    // rand() % 300 of 9 or less, and the first estate through revolts.
    GameSrand(5);
    // The model runs first and stores one entry a day: the index of the estate that revolts, or
    // -1. The province is then run from the same seed and has to give the same list.
    std::vector<int> expected;
    for (int day = 0; day < kDays; ++day) {
        int revolt = -1;
        // The loop ends at the first revolt, so the estates after it draw nothing that day. This
        // matters as much as the result, since one extra draw would shift all the numbers that
        // follow.
        for (int estate = 0; estate < 4 && revolt < 0; ++estate) {
            // The short circuit of && is part of the rule under test: the second number is drawn
            // only if the first is below the chance. The burghers' -40 still costs one draw a day,
            // although it can never pass.
            if (GameRand() % 100 < chance[estate] && GameRand() % 300 <= 9) {
                revolt = estate;
            }
        }
        expected.push_back(revolt);
    }
    // Taken from the generator right after the modelled days, to be compared with the number the
    // province's run leaves next in line.
    const int expectedNext = GameRand();
    // Guards against an empty proof: the comparison says little about an estate that never revolts
    // in the sequence. The burghers are left out because their negative chance rules a revolt out.
    for (const int estate : {0, 2, 3}) {
        ASSERT_NE(std::find(expected.begin(), expected.end(), estate), expected.end()) << "estate " << estate;
    }

    GameSrand(5);
    std::vector<int> seen;
    for (int day = 0; day < kDays; ++day) {
        // Set anew each day, because a revolt raises the estate's loyalty by 0.2 and would change
        // its chance for all later days, which the model does not follow.
        p.SetLoyalty(loyalty);
        p.CheckEstateRevolt();
        int revolt = -1;
        for (int estate = 0; estate < 4; ++estate) {
            const float now = p.GetLoyalty().GetStand(estate);
            // The revolt is read from its effect on loyalty. The limit of 0.1 lies midway between
            // no change and the full 0.2, so rounding cannot tip the decision.
            if (now > clamped[estate] + 0.1F) {
                revolt = estate;
                // A revolt calms its estate by 0.2 from its clamped loyalty.
                EXPECT_NEAR(now, clamped[estate] + 0.2F, 1e-6F) << "day " << day;
            }
        }
        seen.push_back(revolt);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(GameRand(), expectedNext) << "no draw more or less";
    // Ties the two traces of a revolt together: each day with a revolt must have asked the channel
    // for exactly one division.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(expected.begin(), expected.end(), [](int e) { return e >= 0; })),
              g_rebelTroops.size());
}

TEST_F(ProvinceEstatesTest, OnlyARestlessEstateRevoltsAndARevoltCalmsIt)
{
    SetChannelHandler(HostChannel::RealmRequests, &RecordDivision);
    CProvince& calm = Province(5, &a_);
    // The first two stand at the edge: 0.19 gives a chance of 0.5, truncated to 0, and 0.2 gives
    // 0. No draw is below 0, so this province can never revolt, however many days pass.
    calm.SetLoyalty(CStandsTuple(0.19F, 0.2F, 0.5F, 1.0F));
    CProvince& restless = Province(6, &a_);
    restless.SetLoyalty(CStandsTuple(1.0F, 1.0F, 0.0F, 1.0F));
    // At loyalty 0 an estate revolts on about one day in 300: a thousand days see some.
    int revolts = 0;
    for (int day = 0; day < 1000; ++day) {
        calm.CheckEstateRevolt();
        restless.SetLoyalty(CStandsTuple(1.0F, 1.0F, 0.0F, 1.0F));
        // Read after the calm province's check, so a division raised by that one would not be
        // counted as a revolt of the restless province.
        const std::size_t before = g_rebelTroops.size();
        restless.CheckEstateRevolt();
        if (g_rebelTroops.size() > before) {
            ++revolts;
            EXPECT_FLOAT_EQ(restless.GetLoyalty().GetClergy(), 0.2F);
        }
    }
    // If the calm province had raised anything, the total would exceed the revolts counted for the
    // restless one.
    EXPECT_EQ(static_cast<int>(g_rebelTroops.size()), revolts);
    // A chance of 10/100 x 10/300 over 1000 days gives a little over three revolts on average, so
    // the bounds are set wide on both sides.
    EXPECT_GT(revolts, 0);
    EXPECT_LT(revolts, 15);
}

TEST_F(ProvinceEstatesTest, RebelsAreTheEstatesMixScaledByTheEconomyAndItsPrivileges)
{
    SetChannelHandler(HostChannel::RealmRequests, &RecordDivision);
    CProvince& p = Province(5, &a_);
    p.SetCulture(4);
    p.SetLoyalty(CStandsTuple(0.0F, 0.5F, 0.5F, 0.5F));
    // Raised directly, without any draw. The peasants come first at the initial economy and again
    // at economy 0, which gives the same mix at two factors, 3.75 and 0.2.
    p.RaiseEstateRebels(CStandsTuple::kPeasants);
    p.SetEconomy(0.0F);
    p.RaiseEstateRebels(CStandsTuple::kPeasants);
    // The order of these three calls fixes records 2, 3 and 4, and the rows of the table of mixes
    // below must follow it.
    p.RaiseEstateRebels(CStandsTuple::kClergy);
    p.RaiseEstateRebels(CStandsTuple::kBurghers);
    p.RaiseEstateRebels(CStandsTuple::kNobles);

    ASSERT_EQ(g_rebelTroops.size(), 5U);
    // Factor 10 x (0.25 + 0.5) x 0.5 = 3.75; at economy 0 the least factor 0.2.
    EXPECT_FLOAT_EQ(g_rebelTroops[0].GetValues()[ARCHERS], 375.0F);
    EXPECT_FLOAT_EQ(g_rebelTroops[0].GetValues()[MILITIA], 937.5F);
    // The sum is 375 + 937.5 = 1312.5, and the total drops the half man.
    EXPECT_EQ(g_rebelTroops[0].GetTotal(), 1312);
    EXPECT_FLOAT_EQ(g_rebelTroops[1].GetValues()[ARCHERS], 20.0F);
    EXPECT_FLOAT_EQ(g_rebelTroops[1].GetValues()[MILITIA], 50.0F);
    // The other estates' mixes at the least factor, in type order: heavy and light
    // cavalry, horse archers, pikemen, heavy infantry, archers, militia.
    const float mixes[3][kTroopTypeCount] = {
        {4.0F, 0.0F, 0.0F, 20.0F, 20.0F, 2.0F, 0.0F},   // clergy
        {0.0F, 0.0F, 0.0F, 20.0F, 40.0F, 10.0F, 0.0F},  // burghers
        {10.0F, 20.0F, 0.0F, 0.0F, 20.0F, 20.0F, 0.0F}, // nobles
    };
    // Records 0 and 1 belong to the two peasant revolts, hence the offset of 2.
    for (std::size_t raised = 0; raised < 3; ++raised) {
        for (int type = 0; type < kTroopTypeCount; ++type) {
            EXPECT_FLOAT_EQ(g_rebelTroops[raised + 2].GetValues()[static_cast<std::size_t>(type)], mixes[raised][type])
                << raised << " " << type;
        }
    }
    // Two revolts at 0.2 each lift the peasants from 0 to 0.4, whereas the clergy rose once, from
    // 0.5 to 0.7.
    EXPECT_NEAR(p.GetLoyalty().GetPeasants(), 0.4F, 1e-6F);
    EXPECT_NEAR(p.GetLoyalty().GetClergy(), 0.7F, 1e-6F);
    // Each division is the rebels' (1422), raised in the province of its culture under the
    // default commander, neither siege train nor anything else the three flags could say.
    for (const RebelDivision& d : g_rebelDivisions) {
        EXPECT_EQ(d.province, 5U);
        EXPECT_EQ(d.commander, kDefaultCharacterId);
        EXPECT_EQ(d.culture, 4);
        EXPECT_EQ(d.flags[0], 0U);
        EXPECT_EQ(d.flags[1], 0U);
        EXPECT_EQ(d.flags[2], 0U);
        EXPECT_EQ(d.country, 1422U);
    }
    // The rebels create an army for each division and add the division to it.
    std::vector<std::uint32_t> posted;
    // The pairs must alternate: each division gets its own army before it is added, five times
    // over, with no other event sent to the rebels.
    for (int division = 0; division < 5; ++division) {
        posted.push_back(CTQEVT_CREATE_ARMY);
        posted.push_back(CTQEVT_ADD_DIVISION);
    }
    EXPECT_EQ(rebels_.received, posted);
    // The revolt calms its estate from the clamped loyalty: -0.5 counts as 0.
    p.SetLoyalty(CStandsTuple(0.5F, 0.5F, -0.5F, 0.5F));
    p.RaiseEstateRebels(CStandsTuple::kClergy);
    EXPECT_NEAR(p.GetLoyalty().GetClergy(), 0.2F, 1e-6F);
}

// ---------------------------------------------------------------- holdings

TEST_F(ProvinceEstatesTest, ACompletedConstructionPaysItsBonusAndTellsOnlyTheLocalPlayer)
{
    const CProvinceImprovementType& church = Improvement(26, "onetime_bonus = { gold = 7 }");
    CProvince& p = Province(5, &a_);
    p.StartConstruction(church);
    // Read after the start of the construction, so that whatever the start does to the score stays
    // out of the comparison and the bonus of 7 stands alone.
    const CSimpleScore before = rulerA_.GetScore();

    p.CreateImprovement(church);
    EXPECT_TRUE(p.HasImprovement(26));
    EXPECT_FALSE(p.IsConstructing());
    EXPECT_FLOAT_EQ(rulerA_.GetScore().GetGold(), before.GetGold() + 7.0F);
    // Country 1 is not the local player's at this point, so the bonus is paid without a message.
    EXPECT_TRUE(g_messages.empty());

    // The same construction is run again with only the controller changed, which leaves the
    // controller as the sole reason for the message.
    SetCountryController(1, kLocalPlayerController);
    p.StartConstruction(church);
    p.CreateImprovement(church);
    SetCountryController(1, kComputerController);
    ASSERT_EQ(g_messages.size(), 1U);
    EXPECT_EQ(g_messages[0].type, 41);
    EXPECT_EQ(g_messages[0].country, 1);
    EXPECT_EQ(g_messages[0].improvement, church.GetName());
    EXPECT_EQ(g_messages[0].province, 5);

    // An improvement that was not under construction is only set.
    const CSimpleScore after = rulerA_.GetScore();
    // Type 25 was never started here, so no bonus may be paid and the gold must stay where the
    // second completion left it.
    p.CreateImprovement(*GetProvinceImprovementType(25));
    EXPECT_TRUE(p.HasImprovement(25));
    EXPECT_FLOAT_EQ(rulerA_.GetScore().GetGold(), after.GetGold());
    p.DestroyImprovement(*GetProvinceImprovementType(25));
    EXPECT_FALSE(p.HasImprovement(25));
}

TEST_F(ProvinceEstatesTest, EffectsAndAdvancesComeAndGoAndTheLocalPlayerHearsOnlyTheirArrival)
{
    CProvince& p = Province(5, &a_);
    // The local player hears effects 2 to 9 (sound 23) and every advance (sound 14);
    // a computer's province is silent.
    const struct {
        // The pairs 1 and 2, and 9 and 10, test both edges of the audible range. Effect 5 lies
        // inside it and is silent only because the province is a computer's.
        int effect;
        bool local;
        bool heard;
    } cases[] = {
        {1, true, false}, {2, true, true}, {9, true, true}, {10, true, false}, {5, false, false},
    };
    for (const auto& c : cases) {
        SetCountryController(1, c.local ? kLocalPlayerController : kComputerController);
        const CProvinceEffectType effect(c.effect);
        // The count of played samples keeps running across the cases, so each check compares
        // against the value just before the call.
        const PlayedSamples before = GetPlayedSamples();
        p.AddEffect(effect);
        EXPECT_TRUE(p.HasEffect(effect)) << c.effect;
        EXPECT_EQ(GetPlayedSamples().count, before.count + (c.heard ? 1 : 0)) << c.effect;
        if (c.heard) {
            EXPECT_EQ(GetPlayedSamples().last, 23) << c.effect;
        }
        // Taken after the arrival, so that a sound made by the removal would show up as a further
        // increase.
        const int played = GetPlayedSamples().count;
        p.RemoveEffect(effect);
        EXPECT_FALSE(p.HasEffect(effect)) << c.effect;
        EXPECT_EQ(GetPlayedSamples().count, played) << c.effect;
    }

    const CAdvanceType advance(7);
    for (const bool local : {true, false}) {
        SetCountryController(1, local ? kLocalPlayerController : kComputerController);
        const PlayedSamples before = GetPlayedSamples();
        p.AddAdvance(advance);
        EXPECT_TRUE(p.HasAdvance(advance)) << local;
        EXPECT_EQ(GetPlayedSamples().count, before.count + (local ? 1 : 0)) << local;
        if (local) {
            EXPECT_EQ(GetPlayedSamples().last, 14);
        }
        p.RemoveAdvance(advance);
        EXPECT_FALSE(p.HasAdvance(advance)) << local;
    }
    SetCountryController(1, kComputerController);
}

TEST_F(ProvinceEstatesTest, CancellingRefundsTheShareOfTheCostForTheTimeNotSpent)
{
    CProvinceImprovementType& type = Improvement(26, "cost = { gold = 120 prestige = 60 piety = 30 }");
    // The share is the part of the cost still due back. With 4 months counted as 120 days, a
    // cancel after 30 days returns 0.75: 90 gold, 45 prestige and 22.5 piety. After 150 days it is
    // held at 0 and not allowed to turn into a charge. A construction of no time has no days to
    // divide by and returns everything.
    struct Case {
        const char* what;
        float months;
        int daysLater;
        float share;
    };
    const Case cases[] = {
        {"on the start day", 4.0F, 0, 1.0F},     {"a quarter through", 4.0F, 30, 0.75F},
        {"on the completion day", 4.0F, 120, 0.0F}, {"after the completion day", 4.0F, 150, 0.0F},
        {"a construction of no time", 0.0F, 0, 1.0F},
    };
    for (const Case& c : cases) {
        type.SetConstructionTime(c.months);
        // Every case starts from the same date, because the previous one moved today_ forward.
        today_ = CDate(12, 10, 1100);
        CProvince& p = Province(5, &a_);
        p.StartConstruction(type);
        today_.AddDays(c.daysLater);
        // Taken after the start and just before the cancel, so the difference is the refund alone.
        const CSimpleScore before = rulerA_.GetScore();
        p.CancelConstruction();
        EXPECT_FALSE(p.IsConstructing()) << c.what;
        EXPECT_NEAR(rulerA_.GetScore().GetGold() - before.GetGold(), 120.0F * c.share, 1e-3F) << c.what;
        EXPECT_NEAR(rulerA_.GetScore().GetPrestige() - before.GetPrestige(), 60.0F * c.share, 1e-3F) << c.what;
        EXPECT_NEAR(rulerA_.GetScore().GetPiety() - before.GetPiety(), 30.0F * c.share, 1e-3F) << c.what;
        // A second cancel has nothing left to refund.
        const CSimpleScore once = rulerA_.GetScore();
        p.CancelConstruction();
        EXPECT_FLOAT_EQ(rulerA_.GetScore().GetGold(), once.GetGold()) << c.what;
    }
}

TEST_F(ProvinceEstatesTest, AProvinceWithoutAnOwnerChargesAndRefundsNobody)
{
    CProvince& p = Province(5, nullptr);
    // Starting, cancelling and ending an occupation would each reach for an owner, and here the
    // pointer is null. The test holds if all three get through without one.
    p.StartConstruction(*GetProvinceImprovementType(26));
    p.CancelConstruction();
    EXPECT_FALSE(p.IsConstructing());
    p.EndOccupation();
    // With no owner the siege makes no progress and returns exactly 0, and the besieging country
    // is sent no event.
    EXPECT_EQ(p.AdvanceSiege(1.0F, &b_, nullptr), 0.0F);
    EXPECT_TRUE(b_.received.empty());
}

TEST_F(ProvinceEstatesTest, AClientDrawsNoRevoltAndRaisesNoRebels)
{
    SetChannelHandler(HostChannel::RealmRequests, &RecordDivision);
    // Connected but not the host is what makes this session a client, so both queries have to be
    // set for the test.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    CProvince& restless = Province(6, &a_);
    // The seed makes draws countable: if nothing was drawn, the next number is still the first one
    // of this seed.
    GameSrand(77);
    for (int day = 0; day < 1000; ++day) {
        restless.SetLoyalty(CStandsTuple(1.0F, 1.0F, 0.0F, 1.0F));
        restless.CheckEstateRevolt();
    }
    // Called directly as well, since the daily check never gets as far as raising rebels on a
    // client.
    restless.RaiseEstateRebels(CStandsTuple::kClergy);
    const int next = GameRand();
    GameSrand(77);
    EXPECT_EQ(next, GameRand()) << "a client draws no revolt";
    EXPECT_TRUE(g_rebelTroops.empty());
    // Rebels and calming go together: where no division is raised, the loyalty must not gain the
    // 0.2 either.
    EXPECT_FLOAT_EQ(restless.GetLoyalty().GetClergy(), 0.0F);
    // Clears both queries so that the client role ends with this test.
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);
}

} // namespace
