/** @file CharacterScopeConditionTest.cpp Tests of the conditions that move from a character to other characters and to provinces. */
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "script/ConditionWorld.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CharacterScopeConditionTest : public ConditionWorld {
protected:
    void TearDown() override
    {
        for (const auto& [slot, country] : borrowedSlots_) {
            SetCountryAt(slot, country);
        }
        ConditionWorld::TearDown();
    }

    /// The ids of the targets the condition of the block visits from the character,
    /// its list answering no to each.
    std::vector<CTQID> Targets(const std::string& block, int character)
    {
        asked_.clear();
        EXPECT_FALSE(Recording(0, block, false).Evaluate(CharacterScope(character))) << block;
        return AskedIds();
    }

    static std::vector<CTQID> Characters(std::initializer_list<int> numbers)
    {
        std::vector<CTQID> ids;
        for (const int number : numbers) {
            ids.push_back(Char(number)->GetId());
        }
        return ids;
    }
    static std::vector<CTQID> Provinces(std::initializer_list<int> numbers)
    {
        std::vector<CTQID> ids;
        for (const int number : numbers) {
            ids.push_back(Prov(number)->GetId());
        }
        return ids;
    }

    /// The characters' ids in the order of their countries' slots.
    static std::vector<CTQID> InSlotOrder(std::initializer_list<int> numbers)
    {
        std::vector<std::pair<std::int32_t, CTQID>> bySlot;
        for (const int number : numbers) {
            bySlot.emplace_back(Char(number)->GetCountry()->GetId().number, Char(number)->GetId());
        }
        std::sort(bySlot.begin(), bySlot.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CTQID> ids;
        for (const auto& entry : bySlot) {
            ids.push_back(entry.second);
        }
        return ids;
    }

    /// The slots given another country, with the country each held before.
    std::vector<std::pair<std::int32_t, CTQCountry*>> borrowedSlots_;
};

TEST_F(CharacterScopeConditionTest, EachConditionMovesToItsTargets)
{
    const struct {
        const char* block;
        int from;
        std::vector<CTQID> targets;
    } cases[] = {
        {"type = father", 3, Characters({1})},
        {"type = father", 2, {}},
        {"type = mother", 3, Characters({2})},
        {"type = spouse", 2, Characters({1})},
        {"type = spouse", 3, {}},
        {"type = liege", 12, Characters({10})},
        {"type = liege", 1, {}},
        {"type = ruler_csc", 13, Characters({1})},
        {"type = ruler_csc", 12, Characters({12})},
        {"type = realm_ruler", 12, Characters({1})},
        {"type = chancellor_csc", 3, Characters({13})},
        {"type = marshal_csc", 3, Characters({14})},
        {"type = marshal_csc", 20, Characters({21})},
        {"type = steward_csc", 3, {}},
        {"type = primary_heir", 1, Characters({3})},
        {"type = primary_heir", 3, {}},  // he holds no title
        {"type = primary_heir", 12, {}}, // a count with nobody to follow him
        {"type = any_vassal", 1, Characters({10})},
        {"type = any_vassal", 10, Characters({12})},
        {"type = any_child", 10, Characters({11})},
        {"type = any_child", 12, {}},
        {"type = any_allied_ruler", 1, {}},
        {"type = any_same_culture_ruler", 21, InSlotOrder({12, 20})},
        {"type = any_same_religion_ruler", 13, InSlotOrder({1, 12})},
        {"type = any_enemy", 20, Characters({1})},
        {"type = random_enemy", 20, Characters({1})},
        {"type = any_enemy", 10, {}},
        {"type = any_precursor", 8, Characters({3})},
        {"type = any_precursor max = 3", 8, Characters({3, 1, 6})},
        {"type = any_precursor max = 0", 8, {}},
        {"type = capital", 3, Provinces({448})},
        {"type = capital", 12, Provinces({449})},
        {"type = realm_capital", 12, Provinces({448})},
        {"type = location", 1, Provinces({445})}, // where his army stands
        {"type = location", 3, Provinces({448})}, // no troops: the capital
        {"type = province province = 449", 3, Provinces({449})},
        {"type = province", 3, Provinces({0})},
        {"type = province province = 1004", 3, {}},
        {"type = province province = -1", 3, {}},
        {"type = any_demesne_province", 1, Provinces({445, 448})},
        {"type = any_demesne_province", 10, Provinces({450})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Targets(c.block, c.from), c.targets) << c.block << " from " << c.from;
    }
}

TEST_F(CharacterScopeConditionTest, AConditionHoldsAtTheFirstTargetWhereItsListHolds)
{
    EXPECT_TRUE(Holds("type = father", CharacterScope(3)));
    EXPECT_FALSE(Holds("type = father", CharacterScope(2)));
    Char(3)->SetParentIds(CTQID{6, 999}, Char(2)->GetId()); // a father no longer in the game
    EXPECT_FALSE(Holds("type = father", CharacterScope(3)));

    EXPECT_TRUE(Holds("type = any_child condition = { type = gender value = female }", CharacterScope(1)));
    EXPECT_FALSE(Holds("type = any_child condition = { type = age value = 40 }", CharacterScope(1)));
    EXPECT_TRUE(Recording(0, "type = any_child", true).Evaluate(CharacterScope(1)));
    EXPECT_EQ(asked_.size(), 1u);
    EXPECT_FALSE(Holds("type = any_precursor max = 0", CharacterScope(8))); // an empty list, and still no target

    // The sub-conditions are those of the new scope's kind.
    EXPECT_TRUE(Holds("type = capital condition = { type = has_province_effect value = { poor = yes } }",
                      CharacterScope(1)));
    EXPECT_TRUE(Holds("type = liege condition = { type = title value = MILA }", CharacterScope(12)));
    // A condition with a field of its own reads its list as well.
    EXPECT_TRUE(Holds("type = province province = 449 condition = { type = province value = 449 }", CharacterScope(3)));
    EXPECT_FALSE(Holds("type = province province = 449 condition = { type = province value = 445 }", CharacterScope(3)));
    EXPECT_NE(FailureOf(0, "type = capital condition = { type = age value = 3 }").find("(unknown condition type)"),
              std::string::npos);
    EXPECT_NE(FailureOf(0, "type = father condition = { type = terrain value = forest }").find("(unknown condition type)"),
              std::string::npos);
}

TEST_F(CharacterScopeConditionTest, CourtiersAreVisitedDeadOrYoung)
{
    // The king's court in court order: his family, then his officers.
    const std::vector<CTQID> court = Targets("type = any_courtier", 1);
    EXPECT_EQ(court.size(), 9u);
    for (const int number : {2, 3, 4, 5, 6, 7, 8, 13, 14}) {
        EXPECT_EQ(std::count(court.begin(), court.end(), Char(number)->GetId()), 1) << number;
    }
    Char(7)->SetDeathDate(CDate(0, 0, 1065)); // dead, and still in the list
    ASSERT_FALSE(Char(7)->IsAlive());
    EXPECT_EQ(Targets("type = any_courtier", 1), court);
}

TEST_F(CharacterScopeConditionTest, PrecursorsAreAtMostFifty)
{
    // Fathers in a circle: 8, 3, 1, 6, 7, 8, ...
    Char(7)->SetParentIds(Char(8)->GetId(), CTQID{});
    EXPECT_EQ(Targets("type = any_precursor max = 4", 8), Characters({3, 1, 6, 7}));
    EXPECT_EQ(Targets("type = any_precursor max = 80", 8).size(), 50u);
    EXPECT_EQ(Targets("type = any_precursor max = -2", 8), std::vector<CTQID>{});
    // An old man at the top: only max = 4 reaches him.
    EXPECT_FALSE(Holds("type = any_precursor max = 3 condition = { type = age value = 80 }", CharacterScope(8)));
    EXPECT_TRUE(Holds("type = any_precursor max = 4 condition = { type = age value = 80 }", CharacterScope(8)));
}

TEST_F(CharacterScopeConditionTest, TheRulersAreThoseOfRealCountriesInSlotOrder)
{
    // The slots of no country of their own, holding a country with a ruler, are passed over.
    for (const std::int32_t slot : {0, 1401, 1422}) {
        borrowedSlots_.emplace_back(slot, GetCountryAt(slot));
        SetCountryAt(slot, CountryOf("POLA"));
    }
    EXPECT_EQ(Targets("type = any_ruler", 3), InSlotOrder({1, 10, 12, 20}));
}

TEST_F(CharacterScopeConditionTest, ProvincesOfAKindAreVisitedInIdOrder)
{
    const std::vector<CTQID> all = Targets("type = any_province", 3);
    ASSERT_FALSE(all.empty());
    // Only provinces that a country controls, and every one of ours.
    for (const int id : {441, 442, 444, 445, 448, 449, 450}) {
        EXPECT_EQ(std::count(all.begin(), all.end(), Prov(id)->GetId()), 1) << id;
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CProvince* province = dynamic_cast<CProvince*>(FindIdentity(all[i]));
        ASSERT_NE(province, nullptr);
        EXPECT_NE(province->GetController(), nullptr);
        if (i > 0) {
            EXPECT_LT(dynamic_cast<CProvince*>(FindIdentity(all[i - 1]))->GetProvinceId(), province->GetProvinceId());
        }
    }
    // The count is catholic and cuman: the provinces of his faith, of his culture.
    const std::vector<CTQID> faith = Targets("type = any_same_religion_province", 12);
    EXPECT_EQ(std::count(faith.begin(), faith.end(), Prov(449)->GetId()), 1);
    EXPECT_EQ(std::count(faith.begin(), faith.end(), Prov(450)->GetId()), 0);
    const std::vector<CTQID> culture = Targets("type = any_same_culture_province", 12);
    EXPECT_EQ(std::count(culture.begin(), culture.end(), Prov(441)->GetId()), 1);
    EXPECT_EQ(std::count(culture.begin(), culture.end(), Prov(449)->GetId()), 0);
}

TEST_F(CharacterScopeConditionTest, TheDemesneLeavesOutTheProvincesOfAnotherOwner)
{
    // The king's army holds one of the queen's provinces: he controls it, she owns it.
    Prov(441)->LinkController(CountryOf("ALEP"));
    ASSERT_EQ(Prov(441)->GetController(), CountryOf("ALEP"));
    EXPECT_EQ(Targets("type = any_demesne_province", 1), Provinces({445, 448}));
    EXPECT_EQ(Targets("type = any_demesne_province", 20), Provinces({442, 444}));
}

TEST_F(CharacterScopeConditionTest, ACharacterAtNoCourtHasNoCountryToMoveTo)
{
    Char(7)->SetCountry(nullptr);
    ASSERT_EQ(Char(7)->GetCountry(), nullptr);
    for (const char* block :
         {"type = ruler_csc", "type = realm_ruler", "type = chancellor_csc", "type = any_courtier", "type = capital",
          "type = realm_capital", "type = location", "type = any_demesne_province"}) {
        EXPECT_EQ(Targets(block, 7), std::vector<CTQID>{}) << block;
    }
}

TEST_F(CharacterScopeConditionTest, ACountryOfNoCountrysOwnHasNoCapitalToMoveTo)
{
    // The slots 0, 1401 and 1422 hold no real country: a character at such a court has
    // neither capital nor realm capital, and without troops no location.
    for (const std::int32_t slot : {0, kNoneSlot, kRebelSlot}) {
        borrowedSlots_.emplace_back(slot, GetCountryAt(slot));
        CTQCountry court(slot);
        SetCountryAt(slot, &court);
        court.SetCapitalId(449);
        Char(7)->SetCountry(&court);
        ASSERT_EQ(Char(7)->GetCountry(), &court);
        for (const char* block : {"type = capital", "type = realm_capital", "type = location"}) {
            EXPECT_EQ(Targets(block, 7), std::vector<CTQID>{}) << block << " at slot " << slot;
        }
        Char(7)->SetCountry(nullptr);
    }
}

TEST_F(CharacterScopeConditionTest, TheNewScopeKeepsTheParentsSeed)
{
    const TQEventScope parent{0, Char(3)->GetId(), CTQID{}, 4242};
    Recording(0, "type = father", true).Evaluate(parent);
    Recording(0, "type = capital", true).Evaluate(parent);
    EXPECT_EQ(asked_, (std::vector<TQEventScope>{{0, Char(1)->GetId(), CTQID{}, 4242}, {1, Prov(448)->GetId(), CTQID{}, 4242}}));
}

TEST_F(CharacterScopeConditionTest, EachCouncilSeatLeadsToItsOwnHolder)
{
    // Court positions: 2 chancellor, 3 steward, 4 marshal, 5 spymaster, 6 chaplain; the
    // king's council gets five different holders.
    const struct {
        const char* keyword;
        std::int32_t seat;
        int holder;
    } seats[] = {
        {"chancellor_csc", 2, 13}, {"steward_csc", 3, 6}, {"marshal_csc", 4, 14}, {"spymaster_csc", 5, 7},
        {"chaplain_csc", 6, 4},
    };
    for (const auto& seat : seats) {
        CountryOf("ALEP")->SetCouncillor(seat.seat, Char(seat.holder));
    }
    for (const auto& seat : seats) {
        EXPECT_EQ(Targets(std::string("type = ") + seat.keyword, 5), Characters({seat.holder})) << seat.keyword;
        EXPECT_EQ(Targets(std::string("type = ") + seat.keyword, 12), std::vector<CTQID>{}) << seat.keyword;
    }
}

TEST_F(CharacterScopeConditionTest, ThePopeRulesThePapalSlotAndTheControllerIsApart)
{
    // In this game the king controls the papacy; there is no papal country, so no pope.
    EXPECT_EQ(Targets("type = papacy_csc", 12), std::vector<CTQID>{});
    EXPECT_EQ(Targets("type = controller_csc", 12), Characters({1}));
    const PapalCountry papal(Char(7));
    EXPECT_EQ(Targets("type = papacy_csc", 12), Characters({7}));
    EXPECT_EQ(Targets("type = controller_csc", 20), Characters({1}));
}

TEST_F(CharacterScopeConditionTest, AlliedRulersAreTheCharactersOfTheAlliances)
{
    Char(1)->GetOrCreateAlliance(Char(12));
    Char(20)->GetOrCreateAlliance(Char(1));
    EXPECT_EQ(Targets("type = any_allied_ruler", 1), Characters({12, 20}));
    EXPECT_EQ(Targets("type = any_allied_ruler", 20), Characters({1}));
    EXPECT_EQ(Targets("type = any_allied_ruler", 10), std::vector<CTQID>{});
}

} // namespace
