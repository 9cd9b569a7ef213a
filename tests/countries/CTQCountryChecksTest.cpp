/** @file CTQCountryChecksTest.cpp Tests of the country's action checks: alliance, war, titles, vassalization, levies, plots. */
#include "countries/CTQCountry.h"

#include "core/CSimpleScore.h"
#include "countries/CPapacy.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"

#include "RealmWorld.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using CountryChecksTest = RealmWorld;

/// Ruler with the given gold, prestige and piety added to his score.
void Give(CCharacter& character, float gold, float prestige, float piety)
{
    character.AddScore(CSimpleScore(gold, prestige, piety));
}

TEST_F(CountryChecksTest, OneAllyForbidsASecondAlliance)
{
    EXPECT_TRUE(Country(1).CanOfferAlliance(Country(2)));
    Ruler(1).GetAllies().AddTail(&Ruler(3));
    EXPECT_FALSE(Country(1).CanOfferAlliance(Country(2)));
    EXPECT_FALSE(Country(1).CanOfferAlliance(Country(4)));
}

TEST_F(CountryChecksTest, ADifferentFaithIsReasonEnoughForWarButOrthodoxIsNoOtherFaith)
{
    const struct {
        const char* what;
        std::int32_t religion;
        bool allowed;
    } cases[] = {
        {"catholic on catholic", kReligionCatholic, false},
        {"catholic on orthodox", kReligionOrthodox, false},
        {"catholic on muslim", kReligionMuslim, true},
        {"catholic on pagan", kReligionPagan, true},
    };
    for (const auto& c : cases) {
        Ruler(2).SetReligion(c.religion);
        EXPECT_EQ(Country(1).CanDeclareWarOn(Country(2)), c.allowed) << c.what;
    }
    // Already at war: never again, whatever the faith.
    Ruler(2).SetReligion(kReligionMuslim);
    Country(1).SetAtWarWith(2, true);
    EXPECT_FALSE(Country(1).CanDeclareWarOn(Country(2)));
}

TEST_F(CountryChecksTest, AnUnheldDuchyIsClaimedWithTwoThirdsOfItsProvincesOrOneWithAClaim)
{
    // The duchy of 1000 spans provinces 1..10; the ruler of 1 owns some of them.
    CTitle duchy(1000);
    SetTitleAt(1000, &duchy);
    for (std::int32_t id = 1; id <= 10; ++id) {
        P(id).SetGroupIds(1000, 0);
    }
    Ruler(1).SetId(CTQID{10, 1});
    Give(Ruler(1), 100.0F, 0.0F, 0.0F); // an unheld duchy costs 100 gold
    // In the order of the provinces ruled, each case adding to the last one's.
    const struct {
        const char* what;
        std::int32_t ruled;
        bool claim;
        bool allowed;
    } cases[] = {
        {"none with a claim", 0, true, false},
        {"1 with a claim", 1, true, true},
        {"1 of 10", 1, false, false},
        {"6 of 10", 6, false, false},
        {"7 of 10", 7, false, true},
    };
    std::int32_t owned = 0;
    for (const auto& c : cases) {
        while (owned < c.ruled) {
            Own(Country(1), {++owned});
        }
        std::unique_ptr<CClaim> claim;
        if (c.claim) {
            claim = std::make_unique<CClaim>(1000, Ruler(1).GetId());
            claim->SetId(CTQID{14, 1});
            claim->Register();
        }
        EXPECT_EQ(Country(1).CanClaimTitle(Ruler(1), duchy), c.allowed) << c.what;
        if (claim) {
            claim->Detach();
        }
    }
    // Short of the duchy's value in gold, or held by someone: refused.
    Own(Country(1), {8});
    CCharacter poor;
    poor.SetCountry(&Country(1));
    EXPECT_FALSE(Country(1).CanClaimTitle(poor, duchy));
    EXPECT_TRUE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    SetTitleAt(1000, nullptr);
}

TEST_F(CountryChecksTest, UsurpingIsForDuchiesAndKingdomsTheClaimantMostlyRules)
{
    CTitle county(5);
    CTitle duchy(1001);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), county));
    // A duchy of two provinces, none of them his.
    P(1).SetGroupIds(1001, 0);
    P(2).SetGroupIds(1001, 0);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    Own(Country(1), {1, 2});
    EXPECT_TRUE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    Ruler(1).SetReligion(kReligionMuslim);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), duchy));
}

TEST_F(CountryChecksTest, TheLastDemesneCountyAndADuchyForALandlessCourtierAreNotGranted)
{
    Own(Country(1), {5, 6});
    GiveDemesne(Ruler(1), {5});
    CTitle county(5);
    CTitle duchy(1002);
    CCharacter courtier;
    courtier.SetCountry(&Country(1));
    EXPECT_FALSE(Country(1).CanGrantTitle(county, courtier));
    EXPECT_FALSE(Country(1).CanGrantTitle(duchy, courtier));

    // With a second demesne county the first may go; a courtier with land may take the duchy.
    GiveDemesne(Ruler(1), {6});
    EXPECT_TRUE(Country(1).CanGrantTitle(county, courtier));
    CTitle own(7);
    courtier.AddTitle(own);
    EXPECT_TRUE(Country(1).CanGrantTitle(duchy, courtier));
    // A county under siege is not granted, nor one another country holds.
    P(5).SetOccupied(0.5F);
    EXPECT_FALSE(Country(1).CanGrantTitle(county, courtier));
    courtier.RemoveTitle(own);
}

TEST_F(CountryChecksTest, AVassalIsWonOnlyBelowHalfLoyaltyAndPledgesOnlyBelowLowLoyalty)
{
    Country(1).SetTier(GetKingdomTier());
    Country(2).SetTier(GetDuchyTier());
    Country(3).SetTier(GetKingdomTier());
    MakeVassal(2, 3);
    const struct {
        float loyalty;
        bool vassalize;
        bool pledge;
    } cases[] = {{0.5F, false, false}, {0.49F, true, false}, {0.3F, true, false}, {0.29F, true, true}};
    Give(Ruler(2), 0.0F, 25.0F, 0.0F);
    for (const auto& c : cases) {
        Ruler(2).SetLoyalty(c.loyalty);
        EXPECT_EQ(Country(1).CanVassalize(Country(2)), c.vassalize) << c.loyalty;
        EXPECT_EQ(Country(2).CanPledgeAllegiance(Country(1)), c.pledge) << c.loyalty;
    }
    // A realm of no higher tier cannot take a vassal; a knight order neither.
    EXPECT_FALSE(Country(2).CanVassalize(Country(3)));
    Country(1).SetGovernment(3);
    EXPECT_FALSE(Country(1).CanVassalize(Country(2)));
}

TEST_F(CountryChecksTest, AProvinceMobilisesWhileItsLevyExceedsATenthOfItsMaximum)
{
    Own(Country(1), {5});
    CMilitaryComposition maximum(false);
    maximum.SetCount(6, 100); // militia
    const struct {
        int current;
        bool allowed;
    } cases[] = {{10, false}, {11, true}, {50, true}};
    for (const auto& c : cases) {
        CMilitaryComposition current(false);
        current.SetCount(6, c.current);
        P(5).SetRegimentSizes(maximum, current);
        EXPECT_EQ(Country(1).CanMobilizeProvince(5), c.allowed) << c.current;
    }
    // Held by an enemy, the levy does not answer.
    P(5).LinkController(&Country(2));
    EXPECT_FALSE(Country(1).CanMobilizeProvince(5));
}

TEST_F(CountryChecksTest, APlotNeedsALivingTargetOtherThanTheRulerAndItsPrice)
{
    CCharacter target;
    target.SetCountry(&Country(2));
    const float price = target.GetAssassinationCost(false).GetGold();
    ASSERT_GT(price, 0.0F);
    EXPECT_FALSE(Country(1).CanAssassinate(target));
    Give(Ruler(1), price, 0.0F, 0.0F);
    EXPECT_TRUE(Country(1).CanAssassinate(target));
    EXPECT_FALSE(Country(1).CanAssassinate(Ruler(1)));
    target.SetDeathDate(CDate(0, 0, 1099));
    EXPECT_FALSE(Country(1).CanAssassinate(target));
}

TEST_F(CountryChecksTest, OnlyACatholicRulerWhosePriceThePopesPrestigeMeetsIsExcommunicated)
{
    CreatePapacy();
    CCharacter pope;
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2))) << "no pope";
    const PapalCountry papal(&pope);
    // The price of a ruler without titles, vassals or piety is 1 prestige.
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    Give(pope, 0.0F, 1.0F, 0.0F);
    EXPECT_TRUE(Country(1).CanExcommunicate(Ruler(2)));
    Ruler(2).SetReligion(kReligionOrthodox);
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    Ruler(2).SetReligion(kReligionCatholic);
    Ruler(2).SetTrait(CCharacter::kTraitExcommunicated, true);
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    CCharacter courtier;
    courtier.SetCountry(&Country(2));
    EXPECT_FALSE(Country(1).CanExcommunicate(courtier)) << "not a ruler";
    DeletePapacy();
}

} // namespace
