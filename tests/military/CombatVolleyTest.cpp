/** @file CombatVolleyTest.cpp The volley of a battle side: its draws, its kills, its morale damage and its limits. */
#include "military/CTQCombatant.h"

#include "CombatWorld.h"
#include "core/GameRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// What one volley does by the rules: a target picked with the first draw, r = 8 x (second
/// draw % 100), H = trunc(bonus x attack x r x factor) / defence in single precision, a
/// defence of 0 counting as 1; H / 100 kills, or below 100 one kill when H exceeds the third
/// draw % 100; never more than the company holds; morale damage martial factor x shock x
/// r / 100.
struct Expected {
    std::int32_t kills;
    float morale;
    float hits;
};

Expected ByTheRules(std::uint32_t seed, float bonus, float attack, float factor, float defence, std::int32_t count,
                    float martialFactor, float shock)
{
    GameSrand(seed);
    GameRand(); // the target: one company only
    const auto r = static_cast<float>(8 * (GameRand() % 100));
    const float hits = static_cast<float>(static_cast<std::int32_t>(bonus * attack * r * factor)) /
                       (defence == 0.0F ? 1.0F : defence);
    std::int32_t kills = static_cast<std::int32_t>(hits / 100.0F);
    if (hits < 100.0F) {
        kills = hits > static_cast<float>(GameRand() % 100) ? 1 : 0;
    }
    return {std::min(kills, count), martialFactor * shock * r / 100.0F, hits};
}

class CombatVolleyTest : public CombatWorld {
protected:
    // Archers attack 5, heavy cavalry 10; heavy infantry and archers defend with 1,
    // militia has no defence at all; archers shock 2.
    static constexpr const char* kVolleyData =
        "size = { heavy_cav = 50 heavy_inf = 50 archers = 50 militia = 50 }\n"
        "attack = { heavy_cav = 10 archers = 5 }\n"
        "defence = { heavy_inf = 1 archers = 1 }\n"
        "shock = { archers = 2 }\n"
        "morale = { heavy_inf = 1 archers = 1 militia = 1 }\n";
    /// The rulers have no martial skill: a martial factor of 0.5 x 2^0.
    static constexpr float kMartialFactor = 0.5F;
    /// An archer's shock: the leader's martial factor x no advance x base shock 2.
    static constexpr float kArcherShock = kMartialFactor * 2.0F;

    void SetUp() override
    {
        CombatWorld::SetUp();
        UseCombatData(kVolleyData);
    }

    /// A battle of one firing division against one struck division, not started: the
    /// test fires the volleys itself.
    NotingCombat& Face(const CMilitaryComposition& firing, const CMilitaryComposition& struck)
    {
        auto* combat = new NotingCombat(*GetProvince(1), NewDynamicId());
        GetProvince(1)->AddCombat(combat);
        combat->JoinAttackers(&Army(north_, {firing}));
        combat->JoinDefenders(&Army(south_, {struck}));
        return *combat;
    }

    static CDivision& FirstDivision(CTQCombatant& side) { return *side.GetDivisions().front(); }

    /// The attacker fires the type once with the seed; the kills and morale damage its
    /// target division took.
    static Expected Volley(NotingCombat& battle, std::uint32_t seed, std::int32_t type, float factor)
    {
        CDivision& target = FirstDivision(battle.GetDefender());
        const float killedBefore = target.GetPendingLosses().GetTotal();
        const float moraleBefore = target.GetPendingMoraleLoss();
        battle.GetAttacker().BuildCompanies();
        GameSrand(seed);
        battle.GetAttacker().Fire(battle.GetDefender(), type, factor);
        return {static_cast<std::int32_t>(target.GetPendingLosses().GetTotal() - killedBefore),
                target.GetPendingMoraleLoss() - moraleBefore, 0.0F};
    }
};

TEST_F(CombatVolleyTest, EveryVolleyKillsAndShakesByTheRules)
{
    NotingCombat& battle = Face(TroopsOf(5, 30), TroopsOf(4, 30));
    int belowHundredKills = 0;
    int belowHundredMisses = 0;
    int fortyKills = 0;
    int fortyMisses = 0;
    float recorded = 0.0F;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        const Expected expected = ByTheRules(seed, 1.0F, 5.0F, 1.0F, 1.0F, 30, kMartialFactor, kArcherShock);
        const Expected got = Volley(battle, seed, 5, 1.0F);
        ASSERT_EQ(got.kills, expected.kills) << "seed " << seed;
        // The damage piles up in one float: the difference read back is near, not exact.
        ASSERT_NEAR(got.morale, expected.morale, 1e-3F) << "seed " << seed;
        recorded += static_cast<float>(expected.kills);
        if (expected.hits < 100.0F && expected.hits > 0.0F) {
            ++(expected.kills == 1 ? belowHundredKills : belowHundredMisses);
            if (expected.hits == 40.0F) {
                ++(expected.kills == 1 ? fortyKills : fortyMisses);
            }
        }
    }
    // Below a hundred hits a kill is a chance: 40 hits killed with draws 0..39 only.
    EXPECT_GT(belowHundredKills, 0);
    EXPECT_GT(belowHundredMisses, 0);
    EXPECT_GT(fortyKills, 0);
    EXPECT_GT(fortyMisses, 0);
    // The kills of the attacker's volleys are the defender's losses of the battle.
    EXPECT_FLOAT_EQ(battle.GetDefenderLosses().GetTotal(), recorded);
    EXPECT_FLOAT_EQ(battle.GetDefenderLosses().GetValues()[4], recorded);
    EXPECT_FLOAT_EQ(battle.GetAttackerLosses().GetTotal(), 0.0F);
}

TEST_F(CombatVolleyTest, AProductTruncatedToNothingKillsNobodyYetCostsMorale)
{
    NotingCombat& battle = Face(TroopsOf(5, 30), TroopsOf(4, 30));
    float morale = 0.0F;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        // 5 x 792 x 0.0002 is below 1 whatever the draw.
        const Expected got = Volley(battle, seed, 5, 0.0002F);
        EXPECT_EQ(got.kills, 0) << "seed " << seed;
        EXPECT_NEAR(got.morale, ByTheRules(seed, 1.0F, 5.0F, 0.0002F, 1.0F, 30, kMartialFactor, kArcherShock).morale,
                    1e-3F);
        morale += got.morale;
    }
    EXPECT_GT(morale, 0.0F);
}

TEST_F(CombatVolleyTest, ACompanyLosesAtMostItsCountPerVolleyButMayBeStruckAgain)
{
    NotingCombat& battle = Face(TroopsOf(0, 40), TroopsOf(4, 30));
    int capped = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const Expected expected = ByTheRules(seed, 1.0F, 10.0F, 10.0F, 1.0F, 30, kMartialFactor, 0.0F);
        const Expected got = Volley(battle, seed, 0, 10.0F);
        EXPECT_EQ(got.kills, expected.kills) << "seed " << seed;
        EXPECT_LE(got.kills, 30);
        capped += expected.hits >= 3100.0F ? 1 : 0;
    }
    EXPECT_GT(capped, 0);
    // The company's count is not lowered by its losses until they are applied.
    EXPECT_GT(FirstDivision(battle.GetDefender()).GetPendingLosses().GetTotal(), 30.0F);
}

TEST_F(CombatVolleyTest, KnightsOfTheOrdersStrikeMuslimsAQuarterHarder)
{
    constexpr std::int32_t kTemplar = 47;
    constexpr std::int32_t kTeutonic = 48;
    constexpr std::int32_t kHospitaller = 49;
    constexpr std::int32_t kNorse = 46;
    constexpr std::int32_t kMuslim = 34;
    constexpr std::int32_t kSwedish = 3;
    struct Case {
        std::int32_t firing;
        std::int32_t struck;
        float bonus;
    };
    for (const Case& c : std::vector<Case>{{kTeutonic, kMuslim, 1.25F},
                                           {kTemplar, kMuslim, 1.25F},
                                           {kHospitaller, kMuslim, 1.25F},
                                           {kTeutonic, kSwedish, 1.0F},
                                           {kNorse, kMuslim, 1.0F},
                                           {kMuslim, kTeutonic, 1.0F}}) {
        SCOPED_TRACE(testing::Message() << c.firing << " at " << c.struck);
        NotingCombat& battle = Face(TroopsOf(5, 50), TroopsOf(4, 50));
        FirstDivision(battle.GetAttacker()).SetCulture(c.firing);
        FirstDivision(battle.GetDefender()).SetCulture(c.struck);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const Expected expected = ByTheRules(seed, c.bonus, 5.0F, 1.0F, 1.0F, 50, kMartialFactor, kArcherShock);
            EXPECT_EQ(Volley(battle, seed, 5, 1.0F).kills, expected.kills) << "seed " << seed;
        }
        GetProvince(1)->DeleteCombat(&battle);
    }
}

TEST_F(CombatVolleyTest, ATargetWithoutDefenceDefendsAsWithOne)
{
    NotingCombat& battle = Face(TroopsOf(5, 30), TroopsOf(6, 50));
    ASSERT_EQ(FirstDivision(battle.GetDefender()).GetDefence(6), 0.0F);
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        const Expected expected = ByTheRules(seed, 1.0F, 5.0F, 1.0F, 0.0F, 50, kMartialFactor, kArcherShock);
        EXPECT_EQ(Volley(battle, seed, 5, 1.0F).kills, expected.kills) << "seed " << seed;
    }
}

TEST_F(CombatVolleyTest, OnlyReadyCompaniesOfTheTypeFireAndAnEmptyEnemyDrawsNothing)
{
    NotingCombat& battle = Face(TroopsOf(5, 30), TroopsOf(4, 30));
    EXPECT_EQ(Volley(battle, 7, 4, 1.0F).morale, 0.0F);
    FirstDivision(battle.GetAttacker()).SetRouted();
    EXPECT_EQ(Volley(battle, 7, 5, 1.0F).morale, 0.0F);
    FirstDivision(battle.GetAttacker()).SetReady();
    FirstDivision(battle.GetDefender()).SetRouted();
    // No target: the volley draws nothing.
    battle.GetAttacker().BuildCompanies();
    GameSrand(7);
    battle.GetAttacker().Fire(battle.GetDefender(), 5, 1.0F);
    const int next = GameRand();
    GameSrand(7);
    EXPECT_EQ(next, GameRand());
}

TEST_F(CombatVolleyTest, BelowAHundredHitsKillOneOnlyWhenTheyExceedTheThirdDraw)
{
    // A seed whose third draw d is a multiple of its strength r = 8 x (second draw % 100):
    // an attack of d / r makes exactly d hits on a target of no defence.
    std::uint32_t seed = 1;
    std::int32_t draw = 0;
    std::int32_t strength = 0;
    for (;; ++seed) {
        GameSrand(seed);
        GameRand();
        strength = 8 * (GameRand() % 100);
        draw = GameRand() % 100;
        if (strength > 0 && draw > 0 && draw % strength == 0) {
            break;
        }
    }
    const struct {
        std::int32_t attack;
        std::int32_t kills;
    } cases[] = {{draw / strength, 0}, {draw / strength + 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        UseCombatData(("size = { heavy_cav = 50 militia = 50 }\nattack = { heavy_cav = " + std::to_string(c.attack) +
                       " }\nmorale = { militia = 1 }\n")
                          .c_str());
        NotingCombat& battle = Face(TroopsOf(HEAVY_CAV, 40), TroopsOf(MILITIA, 40));
        EXPECT_EQ(Volley(battle, seed, HEAVY_CAV, 1.0F).kills, c.kills);
    }
}

TEST_F(CombatVolleyTest, ADivisionOfEitherSideIsRoutedWhenItsMoraleIsNotAboveOneThousandth)
{
    const struct {
        float morale;
        bool routed;
    } cases[] = {{0.0F, true}, {0.001F, true}, {0.0011F, false}, {1.0F, false}};
    for (const auto& c : cases) {
        for (const bool attacker : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.morale << (attacker ? " attacker" : " defender"));
            NotingCombat& battle = Face(TroopsOf(MILITIA, 40), TroopsOf(MILITIA, 40));
            CTQCombatant& side = attacker ? battle.GetAttacker() : battle.GetDefender();
            CDivision& division = FirstDivision(side);
            division.SetMorale(c.morale);
            // A steady division keeps the side on the field, whose retreat would rally all.
            AddDivision(*side.GetUnits().GetHead()->data, TroopsOf(MILITIA, 40)).SetMorale(1.0F);
            side.CheckMorale();
            EXPECT_EQ(division.GetState(), c.routed ? CDivision::kRouted : CDivision::kReady);
            EXPECT_EQ(division.IsAbleToFight(), !c.routed);
        }
    }
}

} // namespace
