/** @file CCharacterMonthlyTest.cpp The piety and prestige a character gains each month, what his grown children at court cost, and the texts that explain both. */
#include "realm/CCharacter.h"

#include "CharacterMonthWorld.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "data/FormatText.h"
#include "data/Keywords.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/TitleTable.h"
#include "support/DemoTexts.h"
#include "support/PapalCountry.h"
#include "support/ProvinceOwner.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kKingdom = 1300;
constexpr std::int32_t kDuchy = 1005;
constexpr std::int32_t kCounty = 5;

/// Rulers holding one title of their country's tier; each text reads as its key and its
/// values ("DESC_PRESTIGE_KINGDOMS 1 0.417").
class MonthlyTest : public CharacterMonthWorld {
protected:
    void SetUp() override
    {
        CharacterMonthWorld::SetUp();
        LoadTexts({
            {"DESC_PIETY_CHANGE", "piety %.3f"},
            {"DESC_PRESTIGE_CHANGE", "prestige %.3f"},
            {"DESC_PIETY_CRUSADES", "DESC_PIETY_CRUSADES %.3f"},
            {"DESC_PIETY_CHURCH_DONATIONS", "DESC_PIETY_CHURCH_DONATIONS %.3f"},
            {"DESC_PIETY_TRAITS", "DESC_PIETY_TRAITS %.3f"},
            {"DESC_PRESTIGE_UNKNIGHTED", "DESC_PRESTIGE_UNKNIGHTED %s %.3f"},
            {"DESC_PRESTIGE_UNMARRIED", "DESC_PRESTIGE_UNMARRIED %s %.3f"},
            {"DESC_PRESTIGE_KINGDOMS", "DESC_PRESTIGE_KINGDOMS %d %.3f"},
            {"DESC_PRESTIGE_DUKES", "DESC_PRESTIGE_DUKES %d %.3f"},
            {"DESC_PRESTIGE_DUCHIES", "DESC_PRESTIGE_DUCHIES %d %.3f"},
            {"DESC_PRESTIGE_COUNTS", "DESC_PRESTIGE_COUNTS %d %.3f"},
            {"DESC_PRESTIGE_COUNT", "DESC_PRESTIGE_COUNT %d"},
            {"DESC_PRESTIGE_TRAITS", "DESC_PRESTIGE_TRAITS %.3f"},
        });
    }
    void TearDown() override
    {
        DeleteCrusade();
        DeletePapacy();
        ResetSystemReceivers();
        CharacterMonthWorld::TearDown();
        titles_.clear();
    }

    /// The ruler of a new country in the slot, of the slot's tier, holding its title.
    CCharacter* RulerOf(std::int32_t slot)
    {
        CTQCountry* country = Country(slot);
        country->SetTier(slot >= kFirstRealm ? GetKingdomTier() : (slot >= kFirstDuchy ? GetDuchyTier() : GetCountyTier()));
        CCharacter* ruler = Person(country);
        country->SetRuler(ruler);
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(slot)));
        titles_.back()->Unregister();
        ruler->AddTitle(*titles_.back());
        return ruler;
    }

    /// A grown child at the parent's court, named.
    CCharacter* Named(CCharacter* child, const char* name)
    {
        child->SetName(name);
        return child;
    }

    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(MonthlyTest, ALandlessCourtierGetsATwelfthOfHisTraitsYearlyScore)
{
    LoadTraits("chaste = { periodic_score = { prestige = 6 piety = 3 } }\n"
               "lustful = { periodic_score = { prestige = -1.5 piety = 1.2 } }");
    CCharacter* courtier = Person(Country(kCounty));
    EXPECT_EQ(courtier->GetMonthlyPiety(), 0.0F);
    EXPECT_EQ(courtier->GetPietyBreakdownText(), "");
    EXPECT_EQ(courtier->GetPrestigeBreakdownText(), "");

    courtier->SetTrait(GetTraitIndex(kw_chaste), true);
    courtier->SetTrait(GetTraitIndex(kw_lustful), true);
    EXPECT_FLOAT_EQ(courtier->GetMonthlyPiety(), 4.2F / 12.0F);
    EXPECT_FLOAT_EQ(courtier->GetMonthlyPrestige(), 4.5F / 12.0F);
    EXPECT_EQ(courtier->GetPietyBreakdownText(), "DESC_PIETY_TRAITS 0.350\n");
    EXPECT_EQ(courtier->GetPrestigeBreakdownText(), "DESC_PRESTIGE_TRAITS 0.375\n");
    EXPECT_EQ(courtier->GetPietyChangeText(), "piety 0.350");
    EXPECT_EQ(courtier->GetPrestigeChangeText(), "prestige 0.375");

    // A translated text whose conversions do not fit what is passed shows as it stands.
    LoadTexts({{"DESC_PIETY_CHANGE", "%s of piety"}, {"DESC_PIETY_TRAITS", "traits %d %n"}});
    EXPECT_EQ(courtier->GetPietyChangeText(), "%s of piety");
    EXPECT_EQ(courtier->GetPietyBreakdownText(), "traits %d %n\n");
}

TEST_F(MonthlyTest, AKingsTwoGrownSonsAtCourtCostMoreThanHisKingdomEarns)
{
    // -5/12 - 3/12 + 5/12 = -0.25 a month.
    CCharacter* king = RulerOf(kKingdom);
    Named(Child(king, CCharacter::kMale, 24), "Aldo");
    Named(Child(king, CCharacter::kMale, 20), "Brun");
    EXPECT_FLOAT_EQ(king->GetMonthlyPrestige(), -0.25F);
    EXPECT_EQ(king->GetPrestigeBreakdownText(), "DESC_PRESTIGE_UNKNIGHTED Aldo -0.417\n"
                                                "DESC_PRESTIGE_UNKNIGHTED Brun -0.250\n"
                                                "DESC_PRESTIGE_KINGDOMS 1 0.417\n"
                                                "DESC_PRESTIGE_DUKES 0 0.000\n");
    EXPECT_EQ(king->GetPrestigeChangeText(), "prestige -0.250");
}

TEST_F(MonthlyTest, EverySonTakesHisPlaceEvenWhenHeCostsNothing)
{
    // A son of 15 years and 11 months costs nothing yet; a month on he is charged as
    // the first son.
    CCharacter* king = RulerOf(kKingdom);
    Child(king, CCharacter::kMale, 15, 330);
    EXPECT_FLOAT_EQ(king->GetMonthlyPrestige(), 5.0F / 12.0F);
    today_.AddMonths(1);
    EXPECT_FLOAT_EQ(king->GetMonthlyPrestige(), (-5.0F + 5.0F) / 12.0F);

    // An elder son who costs nothing still takes the first place: his grown younger
    // brother at court is charged as the second son, -3/12 + 5/12.
    const bool deadCases[] = {true, false};
    for (const bool dead : deadCases) {
        CCharacter* father = RulerOf(dead ? kKingdom + 1 : kKingdom + 2);
        CCharacter* elder = Child(father, CCharacter::kMale, 30);
        Child(father, CCharacter::kMale, 20);
        if (dead) {
            elder->SetDeathDate(CDate(0, 0, 1099));
        } else {
            elder->SetCountry(Country(kCounty));
        }
        EXPECT_FLOAT_EQ(father->GetMonthlyPrestige(), (-3.0F + 5.0F) / 12.0F) << (dead ? "dead" : "elsewhere");
    }
}

TEST_F(MonthlyTest, ADukesDaughtersByTheirPlaceAmongTheDaughters)
{
    // The first was married once (the marriage has ended), the second lives at another
    // court: neither costs, both take their places. The third, grown and unmarried at
    // court, costs 2/12; the duchy earns 3/12.
    CCharacter* duke = RulerOf(kDuchy);
    CCharacter* widow = Named(Child(duke, CCharacter::kFemale, 30), "Ada");
    ASSERT_TRUE(Relate(CRelation::kMarriage, widow, Person())->End());
    Named(Child(duke, CCharacter::kFemale, 25), "Bea")->SetCountry(Country(kCounty));
    Named(Child(duke, CCharacter::kFemale, 20), "Cara");
    Named(Child(duke, CCharacter::kFemale, 10), "Dina");
    EXPECT_FLOAT_EQ(duke->GetMonthlyPrestige(), (-2.0F + 3.0F) / 12.0F);
    EXPECT_EQ(duke->GetPrestigeBreakdownText(), "DESC_PRESTIGE_UNMARRIED Cara -0.167\n"
                                                "DESC_PRESTIGE_DUCHIES 1 0.250\n"
                                                "DESC_PRESTIGE_COUNTS 0 0.000\n");
}

TEST_F(MonthlyTest, EachVassalRulerAddsHisWeightToHisLiegesPrestigeAndToItsLine)
{
    // A duke under the king adds 3/12 to his 5/12; a count under the duke 1/12 to his
    // 3/12. Liege links go through the title table and the titles' holders.
    CCharacter* king = RulerOf(kKingdom);
    CCharacter* duke = RulerOf(kDuchy);
    CCharacter* count = RulerOf(kCounty);
    for (CCharacter* ruler : {king, duke, count}) {
        CTitle* title = ruler->GetPrimaryTitle();
        SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), title);
        title->GetHoldings().Insert(new CTitleHolding(ruler));
    }
    duke->SetLiege(king);
    count->SetLiege(duke);
    EXPECT_FLOAT_EQ(king->GetMonthlyPrestige(), (5.0F + 3.0F) / 12.0F);
    EXPECT_EQ(king->GetPrestigeBreakdownText(), "DESC_PRESTIGE_KINGDOMS 1 0.417\n"
                                                "DESC_PRESTIGE_DUKES 1 0.250\n");
    EXPECT_FLOAT_EQ(duke->GetMonthlyPrestige(), (3.0F + 1.0F) / 12.0F);
    EXPECT_EQ(duke->GetPrestigeBreakdownText(), "DESC_PRESTIGE_DUCHIES 1 0.250\n"
                                                "DESC_PRESTIGE_COUNTS 1 0.083\n");
    ClearTitleTable();
}

TEST_F(MonthlyTest, TheCostOfGrownChildrenByTierAndPlace)
{
    // The two tables as the rules give them, kingdom, duchy and county; places 0..5.
    const float sons[3][6] = {{5, 3, 2, 1, 1, 0}, {3, 1, 1, 0, 0, 0}, {1, 0, 0, 0, 0, 0}};
    const float daughters[3][6] = {{5, 4, 3, 2, 1, 0}, {4, 3, 2, 1, 0, 0}, {3, 2, 1, 0, 0, 0}};
    const std::int32_t slots[3] = {kKingdom, kDuchy, kCounty};
    for (int tier = 0; tier < 3; ++tier) {
        const CCharacter* ruler = RulerOf(slots[tier]);
        for (int place = 0; place < 6; ++place) {
            EXPECT_EQ(ruler->GetUnknightedSonPenalty(place), sons[tier][place]) << tier << " " << place;
            EXPECT_EQ(ruler->GetUnmarriedDaughterPenalty(place), daughters[tier][place]) << tier << " " << place;
        }
        EXPECT_EQ(ruler->GetUnknightedSonPenalty(-1), 0.0F);
        EXPECT_EQ(ruler->GetUnmarriedDaughterPenalty(99), 0.0F);
    }
    EXPECT_EQ(Person()->GetUnknightedSonPenalty(0), 0.0F); // no country
}

TEST_F(MonthlyTest, TheChurchRateCountsWhetherOrNotItShowsALine)
{
    CCharacter* count = RulerOf(kCounty);
    count->GetCountry()->SetChurchRate(0.5F);
    EXPECT_FLOAT_EQ(count->GetMonthlyPiety(), 0.5F);
    EXPECT_EQ(count->GetPietyBreakdownText(), "DESC_PIETY_CHURCH_DONATIONS 0.500\n");
    count->GetCountry()->SetChurchRate(0.005F);
    EXPECT_FLOAT_EQ(count->GetMonthlyPiety(), 0.005F);
    EXPECT_EQ(count->GetPietyBreakdownText(), "");

    // A count's title line carries no value of its own; his rank earns 1/12.
    EXPECT_FLOAT_EQ(count->GetMonthlyPrestige(), 1.0F / 12.0F);
    EXPECT_EQ(count->GetPrestigeBreakdownText(), "DESC_PRESTIGE_COUNT 0\n");
}

TEST_F(MonthlyTest, ARunningCrusadeCostsACatholicRulerPiety)
{
    // The target, province 1, worth 400 gold in Muslim hands; the count's prestige
    // gives him the power that the crusade weighs.
    CTQCountry* emirate = Country(2);
    CCharacter* emir = Person(emirate);
    emirate->SetRuler(emir);
    emir->SetReligion(kReligionMuslim);
    CProvince& target = *GetProvince(1);
    target.SetTerrain(kTerrainPlains);
    target.SetEconomy(4000.0F);
    target.SetLoyalty(CStandsTuple(0.0F, 0.0F, 1.0F, 0.0F));
    const ProvinceOwner owner(target, 1, emirate);
    CCharacter* count = RulerOf(kCounty);
    count->AddScore(CSimpleScore(0.0F, 40000.0F, 0.0F));
    count->GetCountry()->SetChurchRate(0.5F);

    CCrusade* crusade = CreateCrusade();
    CTQIntEvent start;
    start.SetType(CTQEVT_START_CRUSADES);
    start.Set(CTQIntData::value, 1);
    crusade->HandleEvent(&start);
    const float bonus = count->GetCountry()->GetCrusadeBonus();
    ASSERT_GT(bonus, 0.01F);

    EXPECT_FLOAT_EQ(count->GetMonthlyPiety(), (0.0F - bonus) + 0.5F);
    const std::string text = count->GetPietyBreakdownText();
    EXPECT_EQ(text.rfind("DESC_PIETY_CRUSADES -", 0), 0U) << text;
    EXPECT_NE(text.find("\nDESC_PIETY_CHURCH_DONATIONS 0.500\n"), std::string::npos) << text;

    // Ended, it costs nothing.
    CTQGenericEvent won;
    won.SetType(CTQEVT_CRUSADES_WON);
    crusade->HandleEvent(&won);
    EXPECT_FLOAT_EQ(count->GetMonthlyPiety(), 0.5F);
    EXPECT_EQ(count->GetPietyBreakdownText(), "DESC_PIETY_CHURCH_DONATIONS 0.500\n");
}

TEST_F(MonthlyTest, ThePopeSharesHisControllersPrestigeWithoutALine)
{
    CPapacy* papacy = CreatePapacy();
    CCharacter* pope = Person();
    PapalCountry papal(pope);
    pope->SetCountry(&papal);
    CCharacter* king = RulerOf(kKingdom);
    CTQIdEvent control;
    control.SetType(CTQEVT_SETPAPALCONTROLLER);
    control.Set(CTQIdEventData::id, king->GetId());
    papacy->HandleEvent(&control);
    ASSERT_EQ(papacy->GetController(), king);

    EXPECT_FLOAT_EQ(pope->GetMonthlyPrestige(), 5.0F / 12.0F);
    EXPECT_EQ(pope->GetPrestigeBreakdownText(), "");

    // A pope who controls the papacy himself gains nothing twice.
    control.Set(CTQIdEventData::id, pope->GetId());
    papacy->HandleEvent(&control);
    EXPECT_EQ(pope->GetMonthlyPrestige(), 0.0F);
    papal.SetRuler(nullptr);
}

TEST(MonthlyDemoDataTest, TheDemoTextsHoldEveryKeyWithTheConversionsItsCallersPass)
{
    using A = TextArgument;
    const std::vector<A> none;
    const std::vector<A> number = {A::kDouble};
    const std::vector<A> named = {A::kText, A::kDouble};
    const std::vector<A> counted = {A::kInt, A::kDouble};
    const std::vector<A> integer = {A::kInt};
    const DemoTextKey keys[] = {
        // Loyalty: the change, the eleven terms, the bands, what a loyalty allows.
        {"DESC_LOY_CHANGE", number}, {"DESC_LOY_SCUTAGE", number}, {"DESC_LOY_GENERALOPINION", number},
        {"DESC_LOY_FAMILY", number}, {"DESC_LOY_SUCCESSION", number}, {"DESC_LOY_LAWS", number},
        {"DESC_LOY_PRESTIGE", number}, {"DESC_LOY_PIETY", number}, {"DESC_LOY_LIEGE_INTRIGUE", number},
        {"DESC_LOY_BYZANTINE", number}, {"DESC_LOY_REGIMENT", number}, {"DESC_LOY_REPUTATION", number},
        {"LOYALTY_0", none}, {"LOYALTY_1", none}, {"LOYALTY_2", none}, {"LOYALTY_3", none}, {"LOYALTY_4", none},
        {"LOYALTY_5", none}, {"LOYALTY_6", none}, {"LOYALTY_7", none}, {"LOYALTY_8", none}, {"LOYALTY_9", none},
        {"DESC_MAYACCEPTOFFERVASSALIZATION", none}, {"DESC_MAYPLESGEALLEGIENCE", none},
        {"DESC_MAYDOWLIEGE", none}, {"DESC_MAYRECRUIT", none},
        // Piety and prestige.
        {"DESC_PIETY_CHANGE", number}, {"DESC_PRESTIGE_CHANGE", number}, {"DESC_PIETY_CRUSADES", number},
        {"DESC_PIETY_CHURCH_DONATIONS", number}, {"DESC_PIETY_TRAITS", number},
        {"DESC_PRESTIGE_UNKNIGHTED", named}, {"DESC_PRESTIGE_UNMARRIED", named},
        {"DESC_PRESTIGE_KINGDOMS", counted}, {"DESC_PRESTIGE_DUKES", counted}, {"DESC_PRESTIGE_DUCHIES", counted},
        {"DESC_PRESTIGE_COUNTS", counted}, {"DESC_PRESTIGE_COUNT", integer},
        {"DESC_PRESTIGE_TRAITS", number},
    };
    ExpectDemoTexts(keys);
}

} // namespace
