/** @file CharacterConditionTest.cpp Tests of the conditions on a character: state, offices, values, names, family, realm and wars. */
#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "events/CharacterEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CDivision.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "realm/CAttributeTuple.h"
#include "realm/LawTable.h"
#include "script/ConditionKeywords.h"
#include "script/ConditionWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

class CharacterConditionTest : public ConditionWorld {
protected:
    struct Case {
        const char* block;
        int character;
        bool holds;
    };

    void ExpectCases(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases) {
            EXPECT_EQ(Holds(c.block, CharacterScope(c.character)), c.holds) << c.block << " for " << c.character;
        }
    }
};

TEST_F(CharacterConditionTest, TheFlagsTestTheCharactersStateOfficesAndTitles)
{
    Prov(445)->SetOccupied(0.5F); // the king's army stands in 445, the queen's in 442
    ExpectCases({
        {"type = is_alive", 1, true},
        {"type = ruler", 10, true},
        {"type = ruler", 3, false},
        {"type = is_independent", 1, true},
        {"type = is_independent", 10, false}, // a ruler with a liege
        {"type = is_independent", 3, false},  // no ruler
        {"type = is_vassal", 12, true},
        {"type = is_vassal", 1, false},
        {"type = has_vassal", 10, true},
        {"type = has_vassal", 12, false},
        {"type = is_married", 1, true},
        {"type = is_married", 2, true},
        {"type = is_married", 3, false},
        {"type = command", 21, true},
        {"type = command", 3, false},
        {"type = combat", 1, false},
        {"type = siege", 1, true},
        {"type = siege", 21, false},
        {"type = siege", 3, false},
        {"type = atwar", 1, true},
        {"type = atwar", 20, true},
        {"type = atwar", 13, false}, // a courtier of a country at war
        {"type = atwar", 10, false}, // the duchy is at peace
        {"type = on_crusade", 1, false},
        {"type = county", 12, true},
        {"type = county", 10, false},
        {"type = duchy", 10, true},
        {"type = duchy", 12, false}, // a count
        {"type = kingdom", 1, true},
        {"type = kingdom", 3, false}, // no title
        {"type = chancellor", 13, true},
        {"type = chancellor", 14, false},
        {"type = marshal", 14, true},
        {"type = steward", 13, false},
    });
}

TEST_F(CharacterConditionTest, PregnantHoldsFromTheConceptionUntilItEnds)
{
    EXPECT_FALSE(Holds("type = pregnant", CharacterScope(2)));
    CTQImpregnationEvent conception;
    conception.SetType(CTQEVT_IMPREGNATION);
    conception.Set(CTQImpregnationEventData::second, Char(1)->GetId());
    conception.Set(CTQImpregnationEventData::date, GetCurrentDate());
    Char(2)->HandleEvent(&conception);
    ExpectCases({
        {"type = pregnant", 2, true},
        {"type = pregnant", 1, false}, // the father
        {"type = pregnant", 5, false},
    });
    Char(2)->ClearPregnancy();
    EXPECT_FALSE(Holds("type = pregnant", CharacterScope(2)));
}

TEST_F(CharacterConditionTest, CombatAsksWhetherTheCommandedArmyFights)
{
    ASSERT_NE(Char(1)->GetCommandedUnit(), nullptr);
    CTQUnit* army = Char(1)->GetCommandedUnit()->GetUnit();
    ASSERT_NE(army, nullptr);
    CTQLandCombat battle(*Prov(445), CTQID{4712, 90});
    army->EnterCombat(battle.GetId(), true);
    ExpectCases({
        {"type = combat", 1, true},   // he leads the royal levy of the fighting army
        {"type = combat", 21, false}, // her marshal's army stands idle in 442
        {"type = combat", 3, false},  // he commands nothing
    });
    army->LeaveCombat(battle.GetId());
    EXPECT_FALSE(Holds("type = combat", CharacterScope(1)));
}

TEST_F(CharacterConditionTest, OnCrusadeAsksForAWarWithTheOwnerOfTheTarget)
{
    CCrusade* crusade = GetCrusade();
    ASSERT_NE(crusade, nullptr);
    EXPECT_FALSE(Holds("type = on_crusade", CharacterScope(1))) << "no target yet";
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 442); // the queen's capital
    crusade->HandleEvent(&start);
    ASSERT_TRUE(crusade->IsActive());
    ExpectCases({
        {"type = on_crusade", 1, true},   // the king is at war with her
        {"type = on_crusade", 13, true},  // so is the country of his chancellor
        {"type = on_crusade", 20, false}, // the owner herself
        {"type = on_crusade", 10, false}, // the duchy is at peace
    });
    CTQIntEvent won;
    won.SetType(CTQEVT_CRUSADES_WON);
    crusade->HandleEvent(&won);
    EXPECT_FALSE(Holds("type = on_crusade", CharacterScope(1))) << "ended";
}

TEST_F(CharacterConditionTest, EachOfficeHoldsForItsOwnCourtPositionOnly)
{
    // Court positions: 0 not at court, 1 courtier, 2 chancellor, 3 steward, 4 marshal,
    // 5 spymaster, 6 chaplain.
    const std::pair<const char*, int> offices[] = {
        {"chancellor", 2}, {"steward", 3}, {"marshal", 4}, {"spymaster", 5}, {"chaplain", 6},
    };
    for (int position = 0; position <= 6; ++position) {
        Char(6)->SetCourtPosition(position);
        for (const auto& [office, held] : offices) {
            EXPECT_EQ(Holds(std::string("type = ") + office, CharacterScope(6)), position == held)
                << office << " at position " << position;
        }
    }
}

TEST_F(CharacterConditionTest, AiAsksWhetherTheComputerPlaysTheCountry)
{
    EXPECT_TRUE(Holds("type = ai", CharacterScope(3)));
    SetCountryController(GetIdFromTag("ALEP"), 1);
    EXPECT_FALSE(Holds("type = ai", CharacterScope(3)));
    EXPECT_TRUE(Holds("type = ai", CharacterScope(10)));
}

TEST_F(CharacterConditionTest, PapacyAsksForThePapalController)
{
    // In this game the king controls the papacy from the start.
    ASSERT_EQ(GetPapacy()->GetController(), Char(1));
    EXPECT_TRUE(Holds("type = papacy", CharacterScope(1)));
    EXPECT_FALSE(Holds("type = papacy", CharacterScope(12)));
}

TEST_F(CharacterConditionTest, ValuesHoldFromTheValueOn)
{
    ExpectCases({
        {"type = age value = 45", 1, true}, // born 2 March 1020, today is 1 January 1066
        {"type = age value = 46", 1, false},
        {"type = martial value = 8", 1, true},
        {"type = martial value = 8.5", 1, false},
        {"type = stewardship value = 7", 1, true},
        {"type = intrigue value = 30", 1, false},
        {"type = gold value = 100", 1, true},
        {"type = gold value = 100.5", 1, false},
        {"type = piety value = 10", 1, true},
        {"type = prestige value = 50", 1, true},
        {"type = prestige value = 51", 1, false},
        {"type = badboy value = 0", 1, true},
        {"type = badboy value = 1", 1, false},
        // The king may hold at least 2 x 3 / 2 = 3 provinces himself and holds two: full efficiency.
        {"type = efficiency value = 1", 1, true},
        {"type = efficiency value = 1.01", 1, false},
        // The queen, of no intrigue, may hold one and holds three: 1 - 0.1 x 2 = 0.8.
        {"type = efficiency value = 0.79", 20, true},
        {"type = efficiency value = 0.81", 20, false},
        {"type = court value = 0", 12, true}, // a count with nobody at court
        {"type = court value = 0", 8, true},
        {"type = court value = 1", 12, false},
        {"type = court value = 50", 1, false},
        {"type = gender value = male", 1, true},
        {"type = gender value = male", 20, false},
        {"type = gender value = female", 20, true},
        {"type = gender value = female", 1, false},
        {"type = gender value = lady", 20, true}, // any word but "male" asks for a woman
    });
}

TEST_F(CharacterConditionTest, EachAttributeIsReadFromItsOwnField)
{
    // He has no traits: his attributes are his base ones.
    Char(4)->SetBaseAttributes(CAttributeTuple(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F));
    Char(4)->SetLoyalty(0.75F);
    const struct {
        const char* keyword;
        const char* reached;
        const char* above;
    } fields[] = {
        {"martial", "1", "1.25"},  {"diplomacy", "2", "2.25"}, {"intrigue", "3", "3.25"}, {"stewardship", "4", "4.25"},
        {"health", "5", "5.25"},   {"fertility", "6", "6.25"}, {"loyalty", "0.75", "0.8"},
    };
    for (const auto& field : fields) {
        const std::string type = std::string("type = ") + field.keyword + " value = ";
        EXPECT_TRUE(Holds(type + field.reached, CharacterScope(4))) << field.keyword;
        EXPECT_FALSE(Holds(type + field.above, CharacterScope(4))) << field.keyword;
    }
}

TEST_F(CharacterConditionTest, BadboyIsTheValueOfTheCountry)
{
    CountryOf("ALEP")->SetBadboy(2.5F);
    ExpectCases({
        {"type = badboy value = 2", 1, true},
        {"type = badboy value = 2", 13, true}, // a courtier: his country's value
        {"type = badboy value = 3", 1, false},
        {"type = badboy value = 2", 20, false},
    });
}

TEST_F(CharacterConditionTest, ACharacterAtNoCourtFailsTheTestsOfHisCountry)
{
    Char(7)->SetCountry(nullptr);
    ASSERT_EQ(Char(7)->GetCountry(), nullptr);
    for (const char* block :
         {"type = court value = 0", "type = badboy value = 0", "type = efficiency value = 0", "type = ai", "type = atwar",
          "type = region value = netherlands", "type = has_advance value = longbow", "type = has_law value = { }",
          "type = has_province_effect value = { }"}) {
        EXPECT_FALSE(Holds(block, CharacterScope(7))) << block;
    }
}

TEST_F(CharacterConditionTest, AgeHoldsOnTheBirthday)
{
    Char(5)->SetBirthDate(CDate(0, 0, 1050)); // sixteen today
    EXPECT_TRUE(Holds("type = age value = 16", CharacterScope(5)));
    Char(5)->SetBirthDate(CDate(1, 0, 1050)); // sixteen tomorrow
    EXPECT_FALSE(Holds("type = age value = 16", CharacterScope(5)));
}

TEST_F(CharacterConditionTest, TheCourtCountsAdultsAlive)
{
    // At the duke's court: his daughter, sixteen.
    EXPECT_TRUE(Holds("type = court value = 1", CharacterScope(10)));
    // A child does not count, nor does a courtier who has died and is still listed.
    const CDate born = Char(11)->GetBirthDate();
    Char(11)->SetBirthDate(CDate(0, 0, 1060));
    EXPECT_FALSE(Holds("type = court value = 1", CharacterScope(10)));
    Char(11)->SetBirthDate(born);
    Char(11)->SetDeathDate(CDate(0, 0, 1065));
    bool listed = false;
    for (const CCharacter* courtier : Char(10)->GetCountry()->GetCourtiers()) {
        listed = listed || courtier == Char(11);
    }
    ASSERT_TRUE(listed);
    EXPECT_FALSE(Holds("type = court value = 1", CharacterScope(10)));
}

TEST_F(CharacterConditionTest, NamedValuesCompareWithTheirIndex)
{
    CountryOf("ALEP")->SetLaw(kFeudalContractLaw, true);
    ExpectCases({
        {"type = trait value = wise", 1, true},
        {"type = trait value = wise", 3, false},
        {"type = trait value = nosuchtrait", 1, false},
        {"type = father_trait value = wise", 3, true},
        {"type = father_trait value = wise", 8, false},
        {"type = father_trait value = wise", 2, false}, // no father
        {"type = religion value = catholic", 1, true},
        {"type = religion value = catholic", 10, false},
        {"type = religion value = orthodox", 10, true},
        {"type = culture value = cuman", 12, true},
        {"type = culture value = cuman", 1, false},
        // The count's liege is orthodox, his liege's liege catholic.
        {"type = ruler_religion value = catholic", 12, true},
        {"type = ruler_religion value = orthodox", 12, false},
        {"type = ruler_religion value = catholic", 10, true},
        {"type = ruler_religion value = catholic", 1, false}, // no liege
        {"type = ruler_culture value = persian", 12, true},
        {"type = ruler_culture value = cuman", 12, false}, // a cuman count under persian lieges
        {"type = title value = MILA", 10, true},
        {"type = title value = MILA", 1, false},
        {"type = region value = netherlands", 1, true},
        {"type = region value = atlantis", 1, false},
        {"type = has_advance value = longbow", 1, true},
        {"type = has_advance value = composite_longbow", 1, false},
        {"type = has_advance value = longbow", 10, false},
        {"type = has_advance value = nosuchadvance", 1, false},
        {"type = has_law value = { }", 1, true},
        {"type = has_law value = { feudal_contract_law = yes }", 1, true},
        {"type = has_law value = { feudal_contract_law = yes popular_law = yes }", 1, false},
        {"type = has_law value = { feudal_contract_law = yes }", 10, false},
        {"type = has_province_effect value = { poor = yes }", 1, true}, // at his capital 448
        {"type = has_province_effect value = { prosperous = yes }", 1, false},
        {"type = has_province_effect value = { }", 20, true},
    });
}

TEST_F(CharacterConditionTest, FaithIsJudgedTwoLevelsUpAtMost)
{
    ExpectCases({
        {"type = same_religion", 1, true},  // no liege
        {"type = same_religion", 20, true}, // no liege, another faith than the king
        {"type = same_religion", 10, false},
        {"type = same_religion", 12, true}, // like the king, not like the duke
    });
    // The king becomes the orthodox queen's vassal: the count still looks at the king.
    Char(1)->SetLiege(Char(20));
    ASSERT_EQ(Char(1)->GetLiege(), Char(20));
    ExpectCases({
        {"type = same_religion", 12, true},
        {"type = same_religion", 1, false},
        {"type = ruler_religion value = catholic", 12, true},
    });
}

TEST_F(CharacterConditionTest, FamilyTestsLookAtTheParentsAndTheirHeirs)
{
    ASSERT_GE(Char(1)->GetHeirs().GetCount(), 2u);
    ExpectCases({
        {"type = ruler_child", 3, true},
        {"type = ruler_child", 5, true},
        {"type = ruler_child", 11, true}, // the duke's daughter at his court
        {"type = ruler_child", 8, false}, // his father rules nothing
        {"type = ruler_child", 1, false}, // a ruler himself
        {"type = is_primary_heir", 3, true},
        {"type = is_primary_heir", 4, false},
        {"type = is_primary_heir", 8, false},
        {"type = is_other_heir", 3, false}, // the first heir
        {"type = is_other_heir", 8, false}, // his father holds no title
        {"type = is_other_heir", 2, false},
    });
    EXPECT_TRUE(Holds("type = is_other_heir", CharacterScope(4)));
    // Under semi-salic primogeniture a daughter is no heir: her father's list lacks her.
    CountryOf("ALEP")->SetLaw(kSemisalicPrimogenitureLaw, true);
    ExpectCases({
        {"type = is_other_heir", 5, false},
        {"type = is_other_heir", 4, true},
    });
    // A ruling mother makes a ruler's child as well; a ruling father of another country does not.
    Char(21)->SetParentIds(CTQID{}, Char(20)->GetId());
    Char(14)->SetParentIds(Char(10)->GetId(), CTQID{});
    ExpectCases({
        {"type = ruler_child", 21, true},
        {"type = ruler_child", 14, false},
    });
    Char(1)->Die(GetCurrentDate());
    EXPECT_FALSE(Holds("type = ruler_child", CharacterScope(3)));
}

TEST_F(CharacterConditionTest, TheEnemyIsTheAttackerUnlessHeIsTheCharacter)
{
    ExpectCases({
        // The queen's enemy, the king, has mercenaries; she has none.
        {"type = enemy_has_mercenaries", 20, true},
        {"type = enemy_has_mercenaries", 1, false},
        {"type = enemy_has_mercenaries", 10, false},
        {"type = enemy_same_religion", 1, false},
        {"type = enemy_same_religion", 13, true}, // his enemy is his own king
        {"type = enemy_same_religion", 21, false},
        {"type = enemy_same_religion", 10, true}, // no war
    });
    for (const int courtier : {13, 21}) {
        Recording(0, "type = any_enemy", false).Evaluate(CharacterScope(courtier));
    }
    Recording(0, "type = random_enemy", false).Evaluate(CharacterScope(1));
    EXPECT_EQ(AskedIds(), (std::vector<CTQID>{Char(1)->GetId(), Char(1)->GetId(), Char(20)->GetId()}));
}

TEST_F(CharacterConditionTest, ATestWithoutItsCharacterFailsButTwo)
{
    const TQEventScope nobody = CharacterScope(999);
    for (const std::string& keyword : kCharacterConditions) {
        const bool holds = keyword == "same_religion" || keyword == "enemy_same_religion";
        EXPECT_EQ(Holds("type = " + keyword, nobody), holds) << keyword;
    }
    // A province's id names no character.
    EXPECT_FALSE(Holds("type = is_alive", TQEventScope{0, Prov(445)->GetId(), CTQID{}, 1}));
}

} // namespace
