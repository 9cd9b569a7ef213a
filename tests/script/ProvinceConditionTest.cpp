/** @file ProvinceConditionTest.cpp Tests of the conditions of province and province-pair scope. */
#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "data/Keywords.h"
#include "military/CDivision.h"
#include "realm/CStandsTuple.h"
#include "realm/LawTable.h"
#include "script/ConditionKeywords.h"
#include "script/ConditionWorld.h"
#include "world/ProvinceEffectTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;

// Evaluates script conditions for a single province or a pair of provinces against a small world
// of realms, rulers and lieges that ConditionWorld supplies. A test first changes that world
// through Prov(), Char() and CountryOf(), then hands a condition block and a scope to Holds() and
// compares the answer. Recording() leaves in asked_ the scopes that a nested condition was asked
// with, and FailureOf() yields the message of a block that is refused. In the scopes the first
// number is the kind: 0 for a character, 1 for a province, 3 for a pair. World changes have to
// come before the evaluation that depends on them.
class ProvinceConditionTest : public ConditionWorld {
protected:
    // One row of a table: the condition block, the id of the province it is asked of, and the
    // answer expected.
    struct Case {
        const char* block;
        int province;
        bool holds;
    };

    // Asks each block of its province in the world as it stands at the call, so preparation such
    // as SetOccupied() must be done before it. EXPECT_EQ lets the remaining rows run after a
    // mismatch, and the message names the block and the province because the reported line is the
    // same for all rows.
    void ExpectCases(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            EXPECT_EQ(Holds(c.block, ProvinceScope(c.province)), c.holds) << c.block << " in " << c.province;
        }
    }

    static constexpr int kUnowned = 446; // a land province whose county nobody holds
};

TEST_F(ProvinceConditionTest, TheProvinceItself)
{
    // A quarter occupied is enough for is_besieged to hold in 442, while 441, left alone, answers
    // false.
    Prov(442)->SetOccupied(0.25F);
    // The eight shares in these two tuples all differ, so a condition that read another estate, or
    // power in place of loyalty, would meet another number. The rows ask for the exact share and,
    // for some estates, for 0.01 more: noble_power 0.4 holds and 0.41 does not, which makes the
    // comparison "at least".
    Prov(449)->SetPrivileges(CStandsTuple(0.1F, 0.2F, 0.3F, 0.4F)); // peasants, burghers, clergy, nobles
    Prov(449)->SetLoyalty(CStandsTuple(0.5F, 0.6F, 0.7F, 0.8F));
    // The tests lean on this province having no owner, so a world in which somebody holds it stops
    // the test here instead of giving misleading rows.
    ASSERT_EQ(Prov(kUnowned)->GetOwner(), nullptr);
    // The king's royal levy is 448's own division, raised.
    Prov(448)->SetDivisionId(Char(1)->GetCommandedUnit()->GetId());
    // Province ids run 0..1003: 0 is one, the spare slot 1004 is none, even in 441's area.
    GetProvince(0)->SetAreaIndex(Prov(441)->GetAreaIndex());
    // The spare slot gets the same area as 441, so a lookup that went by the area alone would let
    // "area value = 1004" hold there. The row expects false, which pins the id range check.
    GetProvince(1004)->SetAreaIndex(Prov(441)->GetAreaIndex());
    // A block of several entries holds only if each entry does: church and smithy are both in 445,
    // but church with hill_fort fails for want of the second. An empty block asks for nothing and
    // holds even in the unowned province. Names and ids that match nothing, such as atlantis or
    // area -5, give false and not an error.
    ExpectCases({
        {"type = province value = 445", 445, true},
        {"type = province value = 445", 448, false},
        {"type = terrain value = hill", 445, true},
        {"type = terrain value = forest", 450, true},
        {"type = terrain value = plains", 445, false},
        {"type = region value = netherlands", 445, true},
        {"type = region value = atlantis", 445, false},
        {"type = area value = 448", 450, true}, // both in papal_states
        {"type = area value = 448", 441, false},
        {"type = area value = 1004", 441, false},
        {"type = area value = 0", 441, true},
        {"type = area value = -5", 445, false},
        {"type = religion value = orthodox", 450, true},
        {"type = religion value = orthodox", 449, false},
        {"type = culture value = cuman", 441, true},
        {"type = culture value = cuman", 445, false},
        {"type = is_besieged", 442, true},
        {"type = is_besieged", 441, false},
        {"type = regiment_mobilized", 445, false},
        {"type = regiment_mobilized", 448, true},
        {"type = has_improvement value = { }", kUnowned, true},
        {"type = has_improvement value = { church = yes smithy = yes }", 445, true},
        {"type = has_improvement value = { church = yes hill_fort = yes }", 445, false},
        {"type = has_improvement value = { church = no }", 448, true},
        {"type = has_advance value = { shortbow = yes longbow = yes }", 445, true},
        {"type = has_advance value = { shortbow = yes }", 448, false},
        {"type = has_province_effect value = { prosperous = yes heretic = yes }", 445, true},
        {"type = has_province_effect value = { prosperous = yes poor = yes }", 445, false},
        {"type = noble_power value = 0.4", 449, true},
        {"type = noble_power value = 0.41", 449, false},
        {"type = clergy_power value = 0.3", 449, true},
        {"type = burgher_power value = 0.2", 449, true},
        {"type = burgher_power value = 0.21", 449, false},
        {"type = peasant_power value = 0.1", 449, true},
        {"type = noble_loyalty value = 0.8", 449, true},
        {"type = clergy_loyalty value = 0.7", 449, true},
        {"type = clergy_loyalty value = 0.71", 449, false},
        {"type = burgher_loyalty value = 0.6", 449, true},
        {"type = peasant_loyalty value = 0.5", 449, true},
        {"type = peasant_loyalty value = 0.51", 449, false},
    });
}

// The entries of the block are looked for among all neighbours together, so malaria in one and
// dysentery in another satisfy it. The effects are added one at a time to show the answer turning
// only with the second.
TEST_F(ProvinceConditionTest, NeighbourEffectsMayLieOnDifferentNeighbours)
{
    const auto& neighbours = Prov(449)->GetNeighbours();
    // Must be an ASSERT, since the next lines index the first two neighbours.
    ASSERT_GE(neighbours.size(), 2u);
    const int first = static_cast<int>(neighbours[0].neighbour);
    const int second = static_cast<int>(neighbours[1].neighbour);
    const char* both = "type = neighbor_province_effect value = { malaria = yes dysentery = yes }";
    EXPECT_FALSE(Holds(both, ProvinceScope(449)));
    Prov(first)->GetEffects().Set(GetEffectIndexFromToken(kw_malaria));
    EXPECT_FALSE(Holds(both, ProvinceScope(449)));
    Prov(second)->GetEffects().Set(GetEffectIndexFromToken(kw_dysentery));
    EXPECT_TRUE(Holds(both, ProvinceScope(449)));
    // Nothing is asked for, so nothing can be lacking and the empty block holds.
    EXPECT_TRUE(Holds("type = neighbor_province_effect value = { }", ProvinceScope(449)));
    // The province's own effects do not count.
    Prov(449)->GetEffects().Set(GetEffectIndexFromToken(kw_looted));
    EXPECT_FALSE(Holds("type = neighbor_province_effect value = { looted = yes }", ProvinceScope(449)));
}

// An unowned province answers false to "yes" and to "no" alike, so "no" is not the plain opposite
// of "yes". A missing value counts as "yes". Province 450 shows the two keywords apart: it is the
// capital of the duke's own country but not that of the realm he belongs to.
TEST_F(ProvinceConditionTest, CapitalAsksYesOrNoOfOwnedProvinces)
{
    ExpectCases({
        {"type = capital value = yes", 448, true},
        {"type = capital value = yes", 445, false},
        {"type = capital value = no", 445, true},
        {"type = capital value = no", 448, false},
        {"type = capital value = maybe", 445, true}, // any word but "yes" is "no"
        {"type = capital", 448, true},
        {"type = capital value = no", kUnowned, false},
        {"type = capital value = yes", kUnowned, false},
        {"type = capital value = yes", 450, true}, // the duke's own capital
        {"type = realm_capital value = yes", 450, false},
        {"type = realm_capital value = no", 450, true},
        {"type = realm_capital value = yes", 448, true},
        {"type = realm_capital value = no", kUnowned, false},
    });
}

TEST_F(ProvinceConditionTest, TheOwnerAndTheOwnersRuler)
{
    // The law goes to ALEP alone, so 448 has it and 450, in another country, does not.
    CountryOf("ALEP")->SetLaw(kFeudalContractLaw, true);
    CountryOf("ALEP")->SetDevelopmentFocus(1); // the warfare group of the crossbows
    // Gives POLA a controller, after which "ai" is false in 441 while it stays true for ALEP's
    // 445. The unowned province is false too, as it has no country to ask about.
    SetCountryController(GetIdFromTag("POLA"), 1);
    // The ruler's figures are compared as "at least": martial 8 holds and 8.1 fails. The same goes
    // for realm_regiments, where two divisions satisfy 2 but not 3, and a count without an army
    // still satisfies 0. With no owner even "ruler_gold value = 0" is false, because there is no
    // ruler whose gold could be compared.
    ExpectCases({
        {"type = demesne value = ALEP", 445, true},
        {"type = demesne value = ALEP", 450, false},
        {"type = ai", 445, true},
        {"type = ai", 441, false},
        {"type = ai", kUnowned, false},
        {"type = has_law value = { feudal_contract_law = yes }", 448, true},
        {"type = has_law value = { feudal_contract_law = yes }", 450, false},
        {"type = has_law value = { }", 450, true},
        {"type = advance_focus value = arbalest", 448, true},
        {"type = advance_focus value = light_crossbow", 445, true},
        {"type = advance_focus value = marksman_longbow", 448, false},
        {"type = advance_focus value = arbalest", kUnowned, false},
        {"type = realm_regiments value = 2", 449, false}, // the count has no army
        {"type = realm_regiments value = 2", 445, true},  // the king's army of two divisions
        {"type = realm_regiments value = 3", 448, false},
        {"type = realm_regiments value = 0", 449, true},
        {"type = trait value = wise", 445, true},
        {"type = trait value = wise", 441, false},
        {"type = ruler_martial value = 8", 448, true},
        {"type = ruler_martial value = 8.1", 448, false},
        {"type = ruler_stewardship value = 7", 448, true},
        // Diplomacy 6 and intrigue 3, each raised by one by the trait "wise".
        {"type = ruler_diplomacy value = 7", 448, true},
        {"type = ruler_diplomacy value = 7.5", 448, false},
        {"type = ruler_intrigue value = 4", 445, true},
        {"type = ruler_intrigue value = 4.5", 445, false},
        {"type = ruler_gold value = 100", 445, true},
        {"type = ruler_gold value = 41", 441, false},
        {"type = ruler_piety value = 10", 445, true},
        {"type = ruler_prestige value = 50", 445, true},
        {"type = ruler_prestige value = 50.5", 445, false},
        {"type = ruler_religion value = orthodox", 450, true},
        {"type = ruler_culture value = cuman", 449, true},
        {"type = ruler_culture value = cuman", 445, false},
        {"type = ruler_gold value = 0", kUnowned, false},
    });
}

TEST_F(ProvinceConditionTest, FaithAndCultureAreThoseOfTheRealmsHead)
{
    // The province is compared with a liege above its owner where there is one. That is why
    // persian 449 passes same_culture though its own count is cuman, and why orthodox 450 fails
    // same_religion though its duke shares its faith.
    ExpectCases({
        {"type = same_religion", 448, true}, // the king's own
        {"type = same_religion", 441, true}, // the queen's own
        {"type = same_religion", 449, true}, // the count's, under the catholic king
        {"type = same_religion", 450, false}, // orthodox, the duke's, under the catholic king
        {"type = same_culture", 449, true},  // persian, the cuman count under the persian king
        {"type = same_culture", 441, true},
        {"type = same_religion", kUnowned, false},
    });
    // Never more than two levels up: under the orthodox queen, the count's province
    // is still judged by the king's faith.
    Char(1)->SetLiege(Char(20));
    EXPECT_TRUE(Holds("type = same_religion", ProvinceScope(449)));
    EXPECT_FALSE(Holds("type = same_religion", ProvinceScope(448)));
}

TEST_F(ProvinceConditionTest, OwnerMovesToTheOwnersRuler)
{
    const char* queen = "type = owner condition = { type = gender value = female }";
    EXPECT_TRUE(Holds(queen, ProvinceScope(441)));
    EXPECT_FALSE(Holds(queen, ProvinceScope(445)));
    // Without a nested condition the keyword just asks whether there is a ruler to move to.
    EXPECT_FALSE(Holds("type = owner", ProvinceScope(kUnowned)));
    EXPECT_TRUE(Holds("type = owner", ProvinceScope(449)));
    // The nested condition must be asked of the ruler as a character, kind 0, with the second id
    // empty. The last number of the scope, 99, has to arrive unchanged.
    Recording(1, "type = owner", true).Evaluate(ProvinceScope(449, 99));
    EXPECT_EQ(asked_, (std::vector<TQEventScope>{{0, Char(12)->GetId(), CTQID{}, 99}}));
    // Inside the block the scope is a character's, so a province keyword such as terrain is
    // refused while the block is read.
    EXPECT_THAT(FailureOf(1, "type = owner condition = { type = terrain value = forest }"),
                HasSubstr("(unknown condition type)"));
}

// These mistakes are caught when the block is read and not when it is evaluated, unlike an unknown
// region, which merely gives false. The improvement list also insists on a block, so a bare number
// is refused.
TEST_F(ProvinceConditionTest, AdvanceFocusRefusesAWordThatIsNoAdvance)
{
    EXPECT_THAT(FailureOf(1, "type = advance_focus value = catapults"), HasSubstr("(Unknown advance type)"));
    EXPECT_THAT(FailureOf(1, "type = has_advance value = { catapults = yes }"), HasSubstr("Unknown "));
    EXPECT_THAT(FailureOf(1, "type = has_improvement value = 3"), HasSubstr("(a block must follow)"));
}

// The keyword "from" moves to the first province of the pair and "to" to the second. The two
// comparisons of owners exclude each other: same_ruler wants one owner for both, same_realm wants
// different owners under a common head. Two unowned provinces count as having the same ruler, but
// they share no realm.
TEST_F(ProvinceConditionTest, PairsCompareTheirProvincesAndMoveToEither)
{
    const struct {
        const char* block;
        int first;
        int second;
        bool holds;
    } cases[] = {
        {"type = same_ruler", 445, 448, true},
        {"type = same_realm", 445, 448, false}, // one owner
        {"type = same_ruler", 445, 450, false},
        {"type = same_realm", 445, 450, true}, // the king's and his duke's
        {"type = same_realm", 449, 450, true},  // the count's and his duke's
        {"type = same_realm", 445, 441, false},
        {"type = same_ruler", kUnowned, 447, true}, // nobody's and nobody's
        {"type = same_realm", kUnowned, 447, false},
        {"type = same_ruler", 445, kUnowned, false},
        {"type = same_culture", 445, 449, true},
        {"type = same_culture", 445, 441, false},
        {"type = same_religion", 441, 450, true},
        {"type = same_religion", 445, 450, false},
        {"type = from condition = { type = province value = 445 }", 445, 441, true},
        {"type = to condition = { type = province value = 445 }", 445, 441, false},
        {"type = to condition = { type = demesne value = POLA }", 445, 441, true},
        {"type = to", 445, kUnowned, true}, // a province with no owner is still there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Holds(c.block, PairScope(c.first, c.second)), c.holds) << c.block << " " << c.first << "-" << c.second;
    }
    // The pair scope, kind 3, becomes a scope of kind 1 holding the second province alone, and the
    // trailing 7 is carried along.
    Recording(3, "type = to", true).Evaluate(PairScope(445, 441, 7));
    EXPECT_EQ(asked_, (std::vector<TQEventScope>{{1, Prov(441)->GetId(), CTQID{}, 7}}));
}

TEST_F(ProvinceConditionTest, ATestWithoutItsProvinceFails)
{
    // A character's id names no province.
    const TQEventScope nowhere{1, Char(1)->GetId(), CTQID{}, 1};
    // Both ids are those of characters, so neither side of the pair can be found.
    const TQEventScope noPair{3, Char(1)->GetId(), Char(2)->GetId(), 1};
    // The loops run over the keyword lists themselves, so a keyword added there is tested here
    // without further work. The keywords stand without a value, which means each must cope with
    // both a missing value and a missing province.
    for (const std::string& keyword : kProvinceConditions) {
        EXPECT_FALSE(Holds("type = " + keyword, nowhere)) << keyword;
    }
    // A missing province is not the same as an unowned one: same_ruler holds for two provinces
    // that nobody owns, but must fail here, where there are no provinces at all.
    for (const std::string& keyword : kProvincePairConditions) {
        EXPECT_FALSE(Holds("type = " + keyword, noPair)) << keyword;
    }
}

} // namespace
