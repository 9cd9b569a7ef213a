/** @file CTQCountryBudgetTest.cpp Tests of a country's budget: the rates' bounds by law, the income bases, the rates' effect on the estates, the council's attributes and the realm's measures. */
#include "RealmWorld.h"

#include "core/CSimpleScore.h"
#include "realm/CStandsTuple.h"
#include "realm/CTier.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using BudgetTest = RealmWorld;

TEST_F(BudgetTest, TheDailyClampHoldsEachRateWithinItsLawsBounds)
{
    struct Rate {
        const char* name;
        std::function<void(CTQCountry&, float)> set;
        std::function<float(const CTQCountry&)> get;
    };
    const Rate scutage{"scutage", &CTQCountry::SetScutageRate, &CTQCountry::GetScutageRate};
    const Rate crownDuty{"crown duty", &CTQCountry::SetCrownDutyRate, &CTQCountry::GetCrownDutyRate};
    const Rate censusTax{"census tax", &CTQCountry::SetCensusTaxRate, &CTQCountry::GetCensusTaxRate};
    const Rate tolls{"tolls", &CTQCountry::SetTollsRate, &CTQCountry::GetTollsRate};
    const Rate church{"church", &CTQCountry::SetChurchRate, &CTQCountry::GetChurchRate};
    struct Case {
        int law;
        const Rate& rate;
        float before;
        float after;
    };
    const Case cases[] = {
        {8, scutage, 0.9F, 0.5F},   {10, scutage, 0.2F, 0.5F},   {9, scutage, 0.8F, 0.7F},
        {7, scutage, 0.2F, 0.2F},   {7, crownDuty, 0.2F, 0.5F},  {8, crownDuty, 0.7F, 0.5F},
        {10, crownDuty, 0.9F, 0.9F}, {10, crownDuty, 0.3F, 0.5F}, {9, censusTax, 0.9F, 0.7F},
        {10, censusTax, 0.9F, 0.5F}, {8, censusTax, 0.2F, 0.5F},  {7, censusTax, 0.1F, 0.25F},
        {10, tolls, 0.6F, 0.5F},     {8, tolls, 0.4F, 0.5F},      {14, church, 0.2F, 0.7F},
        {11, church, 0.9F, 0.8F},    {12, church, 0.4F, 0.5F},    {13, church, 0.9F, 0.7F},
        {13, church, 0.1F, 0.3F},
    };
    for (const Case& c : cases) {
        CTQCountry& country = Country(1);
        country.SetLaw(c.law, true);
        c.rate.set(country, c.before);
        country.ClampBudgetRates();
        EXPECT_EQ(c.rate.get(country), c.after) << c.rate.name << " under law " << c.law << " from " << c.before;
    }
    // Upkeep has no bounds; nor do rates without a law of their group.
    CTQCountry lawless(5);
    for (int law = 0; law < 15; ++law) {
        lawless.SetLaw(law, false);
    }
    lawless.SetScutageRate(1.0F);
    lawless.SetChurchRate(0.0F);
    lawless.ClampBudgetRates();
    EXPECT_EQ(lawless.GetScutageRate(), 1.0F);
    EXPECT_EQ(lawless.GetChurchRate(), 0.0F);
    // Every rate keeps either end of 0..1 without a law of its group.
    for (const Rate* rate : {&scutage, &crownDuty, &censusTax, &tolls, &church}) {
        for (const float value : {0.0F, 1.0F}) {
            rate->set(lawless, value);
            lawless.ClampBudgetRates();
            EXPECT_EQ(rate->get(lawless), value) << rate->name << " from " << value;
        }
    }
}

// A province of economic value 10 and full loyalty yields, at the rates 0.5, 2.5 from
// the peasants, 1.5 from the burghers, 1.0 from the clergy and 0.5 from the nobles: 5.5.

TEST_F(BudgetTest, ScutageComesFromTheVassalsProvincesTheyControl)
{
    Country(1).SetTier(GetDuchyTier());
    MakeVassal(2, 1);
    MakeVassal(3, 1);
    Own(Country(1), {1});    // its own
    Own(Country(2), {2, 3}); // a vassal's, 3 held by an enemy
    Own(Country(3), {4});    // a vassal's
    Own(Country(4), {5});    // a stranger's
    P(3).LinkController(&Country(4));
    EXPECT_FLOAT_EQ(Country(1).GetScutageIncome(), 0.5F * (5.5F + 5.5F));

    // A county has no scutage income, whatever its vassals earn.
    Country(1).SetTier(GetCountyTier());
    EXPECT_EQ(Country(1).GetScutageIncome(), 0.0F);
}

TEST_F(BudgetTest, TheBasesCountTheirEstateAtTheFullRateAndPutTheRateBack)
{
    Own(Country(1), {1, 2});
    Own(Country(2), {3});
    CTQCountry& country = Country(1);
    country.SetCrownDutyRate(0.3F);
    country.SetCensusTaxRate(0.1F);
    country.SetTollsRate(0.7F);
    EXPECT_FLOAT_EQ(country.GetCrownDutyBase(), 2.0F); // 1.0 a province
    EXPECT_FLOAT_EQ(country.GetCensusTaxBase(), 10.0F);
    EXPECT_FLOAT_EQ(country.GetTollsBase(), 6.0F);
    EXPECT_EQ(country.GetCrownDutyRate(), 0.3F);
    EXPECT_EQ(country.GetCensusTaxRate(), 0.1F);
    EXPECT_EQ(country.GetTollsRate(), 0.7F);
    // The clergy's 1.0 a province and nothing periodic.
    EXPECT_FLOAT_EQ(country.GetDemesneIncome(), 2.0F);
}

TEST_F(BudgetTest, TheChurchBaseCountsTheDemesnesChurchesByTheClergysPrivileges)
{
    // Church, monastery and cathedral, clergy privilege 0.25: (1.25 + 1 + 4) x 1.5.
    P(1).GetImprovements().Set(25);
    P(1).GetImprovements().Set(26);
    P(1).GetImprovements().Set(29);
    P(1).SetPrivileges(CStandsTuple(0.25F, 0.25F, 0.25F, 0.25F));
    // Nothing built, clergy privilege 0.5: 0.25 x 2.
    P(2).SetPrivileges(CStandsTuple(0.0F, 0.5F, 0.5F, 0.0F));
    GiveDemesne(Ruler(1), {1});
    EXPECT_FLOAT_EQ(Country(1).GetChurchBase(), 9.375F);
    GiveDemesne(Ruler(1), {2});
    EXPECT_FLOAT_EQ(Country(1).GetChurchBase(), 9.875F);
    EXPECT_EQ(Country(2).GetChurchBase(), 0.0F);
}

TEST_F(BudgetTest, TheLiegeDutyIsTheLiegesScutageOfTheDemesnesIncome)
{
    // Province 2 is the vassal's but no demesne of its ruler.
    Own(Country(2), {1, 2});
    GiveDemesne(Ruler(2), {1});
    EXPECT_EQ(Country(2).GetLiegeDuty(), 0.0F);
    MakeVassal(2, 1);
    Country(1).SetScutageRate(0.4F);
    EXPECT_FLOAT_EQ(Country(2).GetLiegeDuty(), 0.4F * 5.5F);
}

TEST_F(BudgetTest, TheRatesMoveTheEstatesAboveAndBelowHalf)
{
    struct Case {
        int estate;
        float rate;
        float effect;
    };
    const Case cases[] = {
        {CStandsTuple::kPeasants, 0.5F, 0.0F},  {CStandsTuple::kPeasants, 1.0F, -0.01F},
        {CStandsTuple::kBurghers, 0.0F, 0.01F}, {CStandsTuple::kClergy, 1.0F, 0.01F},
        {CStandsTuple::kNobles, 1.0F, -0.005F}, {4, 1.0F, 0.0F},
    };
    CTQCountry& country = Country(1);
    for (const Case& c : cases) {
        country.SetCensusTaxRate(c.rate);
        country.SetTollsRate(c.rate);
        country.SetChurchRate(c.rate);
        country.SetCrownDutyRate(c.rate);
        EXPECT_FLOAT_EQ(country.GetTaxRateEffect(c.estate), c.effect) << c.estate << " at " << c.rate;
        EXPECT_FLOAT_EQ(CTQCountry::GetRateEffectPreview(c.estate, c.rate), c.effect) << c.estate << " at " << c.rate;
    }
}

TEST_F(BudgetTest, EachRateMovesItsOwnEstateAlone)
{
    // One rate raised to 1.0, the others at the neutral half: only its estate moves.
    const struct {
        const char* what;
        void (CTQCountry::*set)(float);
        int estate;
        float effect;
    } cases[] = {
        {"census tax", &CTQCountry::SetCensusTaxRate, CStandsTuple::kPeasants, -0.01F},
        {"tolls", &CTQCountry::SetTollsRate, CStandsTuple::kBurghers, -0.01F},
        {"church", &CTQCountry::SetChurchRate, CStandsTuple::kClergy, 0.01F},
        {"crown duty", &CTQCountry::SetCrownDutyRate, CStandsTuple::kNobles, -0.005F},
    };
    CTQCountry& country = Country(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& reset : cases) {
            (country.*reset.set)(0.5F);
        }
        (country.*c.set)(1.0F);
        for (int estate = CStandsTuple::kPeasants; estate <= CStandsTuple::kNobles; ++estate) {
            EXPECT_FLOAT_EQ(country.GetTaxRateEffect(estate), estate == c.estate ? c.effect : 0.0F) << estate;
        }
    }
}

TEST_F(BudgetTest, TheCouncilAddsEachOfficersOwnAttributeToTheRulers)
{
    Ruler(1).SetBaseAttributes(CAttributeTuple(1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F));
    std::array<CCharacter, 5> council;
    for (std::int32_t seat = 0; seat < 5; ++seat) {
        const float v = 10.0F * static_cast<float>(seat + 1);
        council[static_cast<std::size_t>(seat)].SetBaseAttributes(CAttributeTuple(v, v, v, v, v, v));
        Country(1).SetCouncillor(CCharacter::kChancellor + seat, &council[static_cast<std::size_t>(seat)]);
    }
    // Chancellor 10 diplomacy, steward 20 stewardship, marshal 30 martial, spymaster 40
    // intrigue, chaplain nothing; health and fertility the ruler's.
    const CAttributeTuple sum = Country(1).GetCouncilAttributes();
    EXPECT_EQ(sum.GetMartial(), 31.0F);
    EXPECT_EQ(sum.GetDiplomacy(), 12.0F);
    EXPECT_EQ(sum.GetIntrigue(), 43.0F);
    EXPECT_EQ(sum.GetStewardship(), 24.0F);
    EXPECT_EQ(sum.GetHealth(), 5.0F);
    EXPECT_EQ(sum.GetFertility(), 6.0F);

    CTQCountry rulerless(5);
    EXPECT_EQ(rulerless.GetCouncilAttributes().GetStewardship(), 0.0F);
}

TEST_F(BudgetTest, TheMessageDelayIsThirtyDaysScaledByTheCouncilsDiplomacy)
{
    // Diplomacy 20 gives the factor 2, diplomacy 0 the factor 0.5.
    Ruler(1).SetBaseAttributes(CAttributeTuple(0.0F, 20.0F, 0.0F, 0.0F, 0.0F, 0.0F));
    EXPECT_EQ(CTQCountry::GetMessageDelay(Country(1), Country(2)), 120);
    // 7.5 days, truncated.
    EXPECT_EQ(CTQCountry::GetMessageDelay(Country(2), Country(1)), 7);
}

TEST_F(BudgetTest, RealmPowerCountsDemesnePrestigePietyAndVassals)
{
    GiveDemesne(Ruler(1), {1, 2, 3});
    Ruler(1).AddScore(CSimpleScore(500.0F, 50.0F, 20.0F));
    MakeVassal(2, 1);
    MakeVassal(3, 1);
    EXPECT_FLOAT_EQ(Country(1).GetRealmPower(), 120.0F);

    // Without a ruler nothing counts.
    CTQCountry rulerless(5);
    EXPECT_EQ(rulerless.GetRealmPower(), 0.0F);
}

} // namespace
