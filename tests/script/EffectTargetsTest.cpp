/** @file EffectTargetsTest.cpp Tests of the target keywords: family, court, heirs, vassals, neighbours, enemies, opinions and draws. */
#include "core/CRef.h"
#include "core/GameRandom.h"
#include "countries/CCrusade.h"
#include "data/Keywords.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "realm/CTitle.h"
#include "realm/ReligionTable.h"
#include "realm/TitleTable.h"
#include "script/EffectTargets.h"
#include "script/ScriptWorld.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

class EffectTargetsTest : public ScriptWorld {
protected:
    /// The number of the character the keyword names for character (6, number), with
    /// the seed; 0 for the null id.
    static std::int32_t Target(int number, std::uint32_t keyword, std::uint32_t seed = 1)
    {
        GameSrand(seed);
        const CTQID id = ResolveEffectTarget(CharacterScope(number, seed), keyword);
        EXPECT_TRUE(id == CTQID{} || id.type == 6) << "keyword " << keyword;
        return id.number;
    }

    /// The numbers the keyword names over many seeds.
    static std::set<std::int32_t> Drawn(int number, std::uint32_t keyword)
    {
        std::set<std::int32_t> drawn;
        for (std::uint32_t seed = 0; seed < 64; ++seed) {
            drawn.insert(Target(number, keyword, seed));
        }
        return drawn;
    }

    static void Give(int number, std::uint32_t trait) { Char(number)->SetTrait(GetTraitIndex(trait), true); }
};

TEST_F(EffectTargetsTest, FixedTargetsNameFamilyLiegeRulerAndCouncil)
{
    // King 1 rules ALEP with queen 2; sons 3 and 4; duke 10 is his vassal and count 12
    // duke 10's; 13 is the chancellor, 14 the marshal; no steward is seated.
    const struct {
        int scope;
        std::uint32_t keyword;
        std::int32_t expected; ///< 0: nobody
    } cases[] = {
        {1, kw_this, 1},          {3, kw_father, 1},      {3, kw_mother, 2},        {1, kw_spouse, 2},
        {7, kw_father, 0},        {12, kw_liege, 10},     {10, kw_liege, 1},        {1, kw_liege, 0},
        {13, kw_ruler, 1},        {21, kw_ruler, 20},     {3, kw_chancellor, 13},   {3, kw_marshal, 14},
        {3, kw_steward, 0},       {21, kw_marshal, 21},   {3, kw_primary_heir, 0},  {1, kw_value, 0},
        {1, kw_gold, 0},          {1, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Target(c.scope, c.keyword), c.expected) << c.scope << " " << c.keyword;
    }
}

TEST_F(EffectTargetsTest, AScopeWithoutACharacterNamesNobody)
{
    const TQEventScope province = ProvinceScope(445);
    const TQEventScope gone = CharacterScope(99);
    for (std::uint32_t keyword :
         {kw_this, kw_father, kw_liege, kw_ruler, kw_chancellor, kw_primary_heir, kw_other_heir, kw_random_son,
          kw_worst_son, kw_random_vassal, kw_best_vassal, kw_random_courtier, kw_knight, kw_random_neighbor,
          kw_worst_neighbor, kw_any_enemy, kw_random_enemy, kw_papacy, kw_crusade_target_owner}) {
        EXPECT_EQ(ResolveEffectTarget(province, keyword), CTQID{}) << keyword;
        EXPECT_EQ(ResolveEffectTarget(gone, keyword), CTQID{}) << keyword;
    }
}

TEST_F(EffectTargetsTest, TheHeirsAreTheTitledCharactersHeirList)
{
    const CList<CRef<CCharacter>> heirs = Char(1)->GetHeirs();
    ASSERT_GE(heirs.GetCount(), 2u);
    EXPECT_EQ(Target(1, kw_primary_heir), heirs.GetHead()->data.GetId().number);

    std::set<std::int32_t> listed;
    for (const CRef<CCharacter>& heir : heirs) {
        listed.insert(heir.GetId().number);
    }
    // Any heir, the first included.
    const std::set<std::int32_t> drawn = Drawn(1, kw_other_heir);
    EXPECT_EQ(drawn, listed);
}

TEST_F(EffectTargetsTest, SonsAndVassalsByOpinionTakeTheFirstOfEqualsAndMenOnlyAtRandom)
{
    // Sons 3 and 4 in the child list's order, neither known for anything.
    EXPECT_EQ(Target(1, kw_worst_son), 3);
    EXPECT_EQ(Target(1, kw_best_son), 3);
    EXPECT_EQ(Drawn(1, kw_random_son), (std::set<std::int32_t>{3, 4}));
    Give(4, kw_vengeful); // thought less of
    EXPECT_EQ(Target(1, kw_worst_son), 4);
    EXPECT_EQ(Target(1, kw_best_son), 3);
    Give(3, kw_vengeful);
    Give(3, kw_selfish);
    EXPECT_EQ(Target(1, kw_worst_son), 3);
    EXPECT_EQ(Target(1, kw_best_son), 4);

    // Duke 10 has only a daughter.
    EXPECT_EQ(Drawn(10, kw_random_son), std::set<std::int32_t>{0});
    EXPECT_EQ(Target(10, kw_worst_son), 0);

    EXPECT_EQ(Drawn(1, kw_random_vassal), std::set<std::int32_t>{10});
    Char(10)->SetGender(CCharacter::kFemale);
    EXPECT_EQ(Drawn(1, kw_random_vassal), std::set<std::int32_t>{0});
    EXPECT_EQ(Target(1, kw_worst_vassal), 10);
    EXPECT_EQ(Target(1, kw_best_vassal), 10);
    // A vassal's vassal is none of the king's.
    EXPECT_EQ(Target(10, kw_worst_vassal), 12);
}

TEST_F(EffectTargetsTest, CourtiersAnyoneAtCourtKnightsOnlyGrownMen)
{
    // ALEP's court but the king: queen 2, sons 3 and 4 (16 today), daughter 5, father 6,
    // grandfather 7, grandson 8 (2), chancellor 13, marshal 14.
    EXPECT_EQ(Drawn(1, kw_random_courtier), (std::set<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 13, 14}));
    EXPECT_EQ(Drawn(1, kw_knight), (std::set<std::int32_t>{3, 4, 6, 7, 13, 14}));
    Give(14, kw_vengeful);
    EXPECT_EQ(Target(1, kw_worst_courtier), 14);
    Give(8, kw_generous);
    EXPECT_EQ(Target(1, kw_best_courtier), 8);

    Char(7)->SetCountry(nullptr);
    for (std::uint32_t keyword : {kw_random_courtier, kw_knight, kw_worst_courtier, kw_best_courtier}) {
        EXPECT_EQ(Target(7, keyword), 0) << keyword;
    }
}

TEST_F(EffectTargetsTest, NeighboursAreWorldlyRulersOutsideTheRealmAroundTheCapital)
{
    // ALEP's army takes 447, which joins its counties 445 and 448 into one capital area
    // that touches those of C449 (count 12, a vassal's vassal, not the king's) and POLA
    // (queen 20); MILA (duke 10) touches nobody but lies in their region.
    Prov(447)->SetController(Prov(448)->GetController());
    EXPECT_EQ(Drawn(1, kw_random_neighbor), (std::set<std::int32_t>{12, 20}));
    EXPECT_EQ(Target(1, kw_worst_neighbor), 12); // equals: the first slot
    EXPECT_EQ(Target(1, kw_best_neighbor), 12);
    Give(20, kw_generous);
    EXPECT_EQ(Target(1, kw_best_neighbor), 20);
    EXPECT_EQ(Target(1, kw_worst_neighbor), 12);

    // The duke's liege and vassal are no neighbours; the queen's country counts by region
    // for the random choice only.
    EXPECT_EQ(Drawn(10, kw_random_neighbor), std::set<std::int32_t>{20});
    EXPECT_EQ(Target(10, kw_worst_neighbor), 0);
    EXPECT_EQ(Target(10, kw_best_neighbor), 0);

    // Orthodox counts as catholic; another faith only for the random choice.
    Char(20)->SetReligion(kReligionMuslim);
    EXPECT_EQ(Drawn(1, kw_random_neighbor), std::set<std::int32_t>{12});
    EXPECT_EQ(Target(1, kw_best_neighbor), 20);

    // A church realm is no neighbour.
    CTitle* church = LookupTitle(1323);
    ASSERT_TRUE(church->IsChurchRealm());
    church->SetHolder(Char(12));
    Char(12)->AddTitle(*church);
    ASSERT_EQ(Char(12)->GetPrimaryTitle(), church);
    EXPECT_EQ(Target(1, kw_worst_neighbor), 20);
}

TEST_F(EffectTargetsTest, EnemiesAreTheOtherSideOfEachWarOrItsAttacker)
{
    // King 1 attacks queen 20.
    const struct {
        int scope;
        std::int32_t expected;
    } cases[] = {
        {1, 20}, {20, 1}, {3, 1}, {21, 1}, {10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Drawn(c.scope, kw_any_enemy), std::set<std::int32_t>{c.expected}) << c.scope;
        EXPECT_EQ(Drawn(c.scope, kw_random_enemy), std::set<std::int32_t>{c.expected}) << c.scope;
    }
}

TEST_F(EffectTargetsTest, ThePopeAndTheCrusadeTargetsRuler)
{
    EXPECT_EQ(Target(3, kw_papacy), 0);
    const PapalCountry papal(Char(13));
    EXPECT_EQ(Target(3, kw_papacy), 13);

    EXPECT_EQ(Target(3, kw_crusade_target_owner), 0);
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 442);
    GetCrusade()->HandleEvent(&start);
    EXPECT_EQ(Target(3, kw_crusade_target_owner), 20);
    Char(7)->SetCountry(nullptr);
    EXPECT_EQ(Target(7, kw_crusade_target_owner), 0);
}

} // namespace
