/** @file CTQCountryChecksTest.cpp Tests of the country's action checks: alliance, war, titles, vassalization, levies, plots. */
#include "countries/CTQCountry.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/IdRegistries.h"
#include "core/CSimpleScore.h"
#include "countries/CPapacy.h"
#include "military/CDivision.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "realm/CClaim.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "core/CountrySlots.h"
#include "countries/COfferAllianceRequest.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"

#include "HandlerWorld.h"
#include "RealmWorld.h"
#include "support/PapalCountry.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using CountryChecksTest = RealmWorld;

/// A clerical education: the detached priest's trait.
constexpr int kTraitDetachedPriest = 49;

/// Ruler with the given gold, prestige and piety added to his score.
void Give(CCharacter& character, float gold, float prestige, float piety)
{
    // AddScore adds to what the character already has, so two calls sum up. Tests that need an
    // exact figure add the difference instead.
    character.AddScore(CSimpleScore(gold, prestige, piety));
}

// The check reads ruler 1's ally list. With ruler 3 in it, country 2, allowed a moment before, is
// refused, and so is country 4, which has nothing to do with that alliance.
TEST_F(CountryChecksTest, OneAllyForbidsASecondAlliance)
{
    EXPECT_TRUE(Country(1).CanOfferAlliance(Country(2)));
    Ruler(1).GetAllies().AddTail(&Ruler(3));
    EXPECT_FALSE(Country(1).CanOfferAlliance(Country(2)));
    EXPECT_FALSE(Country(1).CanOfferAlliance(Country(4)));
}

TEST_F(CountryChecksTest, AnAllianceIsOfferedInPeaceNeitherToTheOwnLiegeNorToAVassal)
{
    // Country 1 offers an alliance to country 2; each case says whose vassal each is.
    const struct {
        const char* what;
        std::int32_t liegeOfOne; // 0: free
        std::int32_t liegeOfTwo;
        float loyaltyOfOne;
        bool atWar;
        bool allowed;
    } cases[] = {
        {"two free realms", 0, 0, 1.0F, false, true},
        {"two free realms at war", 0, 0, 1.0F, true, false},
        {"a loyal vassal", 3, 0, 0.5F, false, false},
        {"a disloyal vassal", 3, 0, 0.49F, false, true},
        {"a disloyal vassal to his own liege", 2, 0, 0.49F, false, false},
        {"a liege to his own vassal", 0, 1, 1.0F, false, false},
        {"to another's loyal vassal", 0, 3, 1.0F, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bonds are written anew for each case, and 0 becomes a null liege, which frees the
        // ruler. Without that, the bond of one row would carry over into the next.
        rulerTitles_.MakeVassal(Ruler(1), c.liegeOfOne != 0 ? &Ruler(c.liegeOfOne) : nullptr);
        rulerTitles_.MakeVassal(Ruler(2), c.liegeOfTwo != 0 ? &Ruler(c.liegeOfTwo) : nullptr);
        // The rows move the vassals between the lieges 1, 2 and 3, so the lists of all four
        // countries are rebuilt. Otherwise a former liege could still list a vassal he has lost.
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            Country(slot).RebuildVassals();
        }
        // The loyalty is set after the bonds, so the check sees the figure of the table. The limit
        // is strict: at 0.5 the vassal still counts as loyal, at 0.49 he no longer does.
        Ruler(1).SetLoyalty(c.loyaltyOfOne);
        Ruler(2).SetLoyalty(1.0F);
        Country(1).SetAtWarWith(2, c.atWar);
        EXPECT_EQ(Country(1).CanOfferAlliance(Country(2)), c.allowed);
    }
    // Both rulers are free and at peace again, the same state as the first row, which was allowed.
    // The refusal that follows can therefore come only from the alliance.
    rulerTitles_.MakeVassal(Ruler(1), nullptr);
    rulerTitles_.MakeVassal(Ruler(2), nullptr);
    Country(1).SetAtWarWith(2, false);
    Country(1).SetAlliedWith(2);
    EXPECT_FALSE(Country(1).CanOfferAlliance(Country(2))) << "already allied";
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
    // Only ruler 2's faith changes. Ruler 1 keeps the one the fixture gave him, which the labels
    // call catholic.
    for (const auto& c : cases) {
        Ruler(2).SetReligion(c.religion);
        EXPECT_EQ(Country(1).CanDeclareWarOn(Country(2)), c.allowed) << c.what;
    }
    // Without a ruler on the other side there is no reason for war, faith or none.
    Ruler(2).SetReligion(kReligionMuslim);
    // The Muslim faith set just before was reason enough in the table, so the refusal here is due
    // to the missing ruler alone.
    Country(2).SetRuler(nullptr);
    EXPECT_FALSE(Country(1).CanDeclareWarOn(Country(2)));
    // The ruler returns before the war flag is set, so that the next refusal tests the flag and
    // not an empty throne.
    Country(2).SetRuler(&Ruler(2));
    // Already at war: never again, whatever the faith.
    Country(1).SetAtWarWith(2, true);
    EXPECT_FALSE(Country(1).CanDeclareWarOn(Country(2)));
}

TEST_F(CountryChecksTest, AnUnheldDuchyIsClaimedWithTwoThirdsOfItsProvincesOrOneWithAClaim)
{
    // The duchy of 1000 spans provinces 1..10; the ruler of 1 owns some of them.
    CTitle duchy(1000);
    // The table gets a plain pointer to a local title, so the entry has to be cleared before the
    // test returns.
    SetTitleAt(1000, &duchy);
    // The first id is the duchy, the second the kingdom, left at 0 here because the test is about
    // the duchy only.
    for (std::int32_t id = 1; id <= 10; ++id) {
        P(id).SetGroupIds(1000, 0);
    }
    // A claim names its claimant by id, so the ruler needs one before the claims below are made
    // for him.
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
    // Two thirds of 10 provinces is 6.67, so 6 fall short and 7 suffice. A single province is
    // enough with a claim, but a claim without any province is not.
    std::int32_t owned = 0;
    for (const auto& c : cases) {
        // Provinces are added and never taken back: going from the row with 1 to the row with 6
        // gives him 2 to 6. A row with fewer provinces than the one before it would silently test
        // too many.
        while (owned < c.ruled) {
            Own(Country(1), {++owned});
        }
        std::unique_ptr<CClaim> claim;
        if (c.claim) {
            // The claim is registered under its id but not put in the ruler's own claim list, as
            // the tests with wars and title grabbing do. For this check the registered claim is
            // enough.
            claim = std::make_unique<CClaim>(1000, Ruler(1).GetId());
            claim->SetId(CTQID{14, 1});
            claim->Register();
        }
        EXPECT_EQ(Country(1).CanClaimTitle(Ruler(1), duchy), c.allowed) << c.what;
        // The claim is detached before its unique_ptr deletes it at the end of the pass, so the
        // next case starts without it.
        if (claim) {
            claim->Detach();
        }
    }
    // Short of the duchy's value in gold, or held by someone: refused.
    Own(Country(1), {8});
    // He belongs to the same country, whose 8 of 10 provinces are more than the two thirds needed.
    // What he lacks is the 100 gold that ruler 1 was given.
    CCharacter poor;
    poor.SetCountry(&Country(1));
    EXPECT_FALSE(Country(1).CanClaimTitle(poor, duchy));
    EXPECT_TRUE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    // The duchy dies with this scope, and the table must not go on pointing to it.
    SetTitleAt(1000, nullptr);
}

TEST_F(CountryChecksTest, UsurpingIsForDuchiesAndKingdomsTheClaimantMostlyRules)
{
    // The index gives the rank: 5 is a county, 1001 a duchy. The county is refused whatever the
    // later steps would allow for a duchy.
    CTitle county(5);
    CTitle duchy(1001);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), county));
    // A duchy of two provinces, none of them his.
    P(1).SetGroupIds(1001, 0);
    P(2).SetGroupIds(1001, 0);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    Own(Country(1), {1, 2});
    EXPECT_TRUE(Country(1).CanUsurpTitle(Ruler(1), duchy));
    // Nothing but the claimant's faith changes after the allowed call. Ruling both provinces of
    // the duchy does not help a Muslim ruler.
    Ruler(1).SetReligion(kReligionMuslim);
    EXPECT_FALSE(Country(1).CanUsurpTitle(Ruler(1), duchy));
}

TEST_F(CountryChecksTest, TheLastDemesneCountyAndADuchyForALandlessCourtierAreNotGranted)
{
    // What the country owns and what the ruler keeps as demesne are set apart here: the country
    // owns 5 and 6, but the demesne holds only 5. Granting county 5 would leave the ruler without
    // any.
    Own(Country(1), {5, 6});
    GiveDemesne(Ruler(1), {5});
    CTitle county(5);
    CTitle duchy(1002);
    CCharacter courtier;
    courtier.SetCountry(&Country(1));
    EXPECT_FALSE(Country(1).CanGrantTitle(county, courtier));
    // The courtier holds no title yet, which is what bars him from the duchy. The same call
    // succeeds once he has county 7.
    EXPECT_FALSE(Country(1).CanGrantTitle(duchy, courtier));

    // With a second demesne county the first may go; a courtier with land may take the duchy.
    GiveDemesne(Ruler(1), {6});
    EXPECT_TRUE(Country(1).CanGrantTitle(county, courtier));
    CTitle own(7);
    courtier.AddTitle(own);
    EXPECT_TRUE(Country(1).CanGrantTitle(duchy, courtier));
    // Only a feudal realm grants titles, and only to the living.
    Country(1).SetGovernment(CTQCountry::kEcclesiastical);
    EXPECT_FALSE(Country(1).CanGrantTitle(duchy, courtier));
    Country(1).SetGovernment(CTQCountry::kFeudal);
    CTitle second(6);
    CCharacter dead;
    dead.SetCountry(&Country(1));
    // The grant is asserted while the character still lives, so the refusal after it can only stem
    // from the death date.
    ASSERT_TRUE(Country(1).CanGrantTitle(second, dead));
    dead.SetDeathDate(CDate(0, 0, 1099));
    EXPECT_FALSE(Country(1).CanGrantTitle(second, dead));
    // A county under siege is not granted, nor one another country holds.
    P(5).SetOccupied(0.5F);
    EXPECT_FALSE(Country(1).CanGrantTitle(county, courtier));
    // The county of the realm's own slot stays with the realm.
    Own(Country(1), {1});
    CTitle realm(1);
    EXPECT_FALSE(Country(1).CanGrantTitle(realm, courtier));
    // The title was declared after the courtier and so is destroyed before him. Taking it from him
    // first keeps him from listing a title that no longer exists.
    courtier.RemoveTitle(own);
}

TEST_F(CountryChecksTest, AVassalIsWonOnlyBelowHalfLoyaltyAndPledgesOnlyBelowLowLoyalty)
{
    // The tiers are chosen so that they are no obstacle in the table: country 1 is a kingdom and
    // country 2 a duchy. Country 3, also a kingdom, is the liege from whom the vassal would be
    // won.
    Country(1).SetTier(GetKingdomTier());
    Country(2).SetTier(GetDuchyTier());
    Country(3).SetTier(GetKingdomTier());
    MakeVassal(2, 3);
    const struct {
        float loyalty;
        bool vassalize;
        bool pledge;
    } cases[] = {{0.5F, false, false}, {0.49F, true, false}, {0.3F, true, false}, {0.29F, true, true}};
    // The middle figure is prestige, given to the ruler who pledges, not to the realm that
    // receives him.
    Give(Ruler(2), 0.0F, 25.0F, 0.0F);
    for (const auto& c : cases) {
        Ruler(2).SetLoyalty(c.loyalty);
        EXPECT_EQ(Country(1).CanVassalize(Country(2)), c.vassalize) << c.loyalty;
        EXPECT_EQ(Country(2).CanPledgeAllegiance(Country(1)), c.pledge) << c.loyalty;
    }
    // A realm of no higher tier cannot take a vassal; a knight order neither.
    EXPECT_FALSE(Country(2).CanVassalize(Country(3)));
    // The loyalty is still 0.29 from the last row, at which country 1 could take the vassal. Only
    // the change of government turns the answer.
    Country(1).SetGovernment(3);
    EXPECT_FALSE(Country(1).CanVassalize(Country(2)));
}

// The first row is the one that passes. The row with the war and the one with the knightly order
// each differ from it in a single point, and the other two differ in the tiers, where an equal one
// is not enough.
TEST_F(CountryChecksTest, AllegianceIsPledgedOnlyInPeaceToARealmOfHigherTier)
{
    // The loyalty lies just below the limit of 0.3, so it does not stand in the way of the rows
    // below.
    Ruler(2).SetLoyalty(0.29F);
    Give(Ruler(2), 0.0F, 25.0F, 0.0F);
    const struct {
        const char* what;
        const CTier* own;
        const CTier* theirs;
        bool atWar;
        std::int32_t government;
        bool pledge;
    } cases[] = {
        {"a duchy to a kingdom", GetDuchyTier(), GetKingdomTier(), false, CTQCountry::kFeudal, true},
        {"a duchy to a kingdom it fights", GetDuchyTier(), GetKingdomTier(), true, CTQCountry::kFeudal, false},
        {"a duchy to a duchy", GetDuchyTier(), GetDuchyTier(), false, CTQCountry::kFeudal, false},
        {"a kingdom to a duchy", GetKingdomTier(), GetDuchyTier(), false, CTQCountry::kFeudal, false},
        {"a knightly order to a kingdom", GetDuchyTier(), GetKingdomTier(), false, CTQCountry::kKnightOrder, false},
    };
    for (const auto& c : cases) {
        Country(2).SetTier(c.own);
        Country(1).SetTier(c.theirs);
        // War flag and government are both set on country 2, the one that pledges. The government
        // of the receiving realm is not varied here.
        Country(2).SetAtWarWith(1, c.atWar);
        Country(2).SetGovernment(c.government);
        EXPECT_EQ(Country(2).CanPledgeAllegiance(Country(1)), c.pledge) << c.what;
    }
}

TEST_F(CountryChecksTest, AProvinceMobilisesWhileItsLevyExceedsATenthOfItsMaximum)
{
    Own(Country(1), {5});
    CMilitaryComposition maximum(false);
    // A maximum of 100 puts the limit at 10. A levy of exactly 10 is refused and 11 is allowed.
    maximum.SetCount(6, 100); // militia
    const struct {
        int current;
        bool allowed;
    } cases[] = {{10, false}, {11, true}, {50, true}};
    for (const auto& c : cases) {
        CMilitaryComposition current(false);
        current.SetCount(6, c.current);
        // The maximum comes first and the current levy second; swapped, the rows would compare 100
        // with a tenth of 10, 11 or 50.
        P(5).SetRegimentSizes(maximum, current);
        EXPECT_EQ(Country(1).CanMobilizeProvince(5), c.allowed) << c.current;
    }
    // Held by an enemy, the levy does not answer; nor does a province the map lacks.
    P(5).LinkController(&Country(2));
    EXPECT_FALSE(Country(1).CanMobilizeProvince(5));
    // Province ids run from 1 to kProvinceCount - 1. These two calls ask for the ids just outside
    // that range, which must be refused and not used as an index.
    EXPECT_FALSE(Country(1).CanMobilizeProvince(0));
    EXPECT_FALSE(Country(1).CanMobilizeProvince(kProvinceCount));
}

TEST_F(CountryChecksTest, APlotNeedsALivingTargetOtherThanTheRulerAndItsPrice)
{
    CCharacter target;
    target.SetCountry(&Country(2));
    // The price is asked of the target, so ruler 1 can be given exactly that much. Having just the
    // price is enough.
    const float price = target.GetAssassinationCost(false).GetGold();
    // With a price of zero, the refusal for lack of gold below would prove nothing, so the test
    // stops here.
    ASSERT_GT(price, 0.0F);
    EXPECT_FALSE(Country(1).CanAssassinate(target));
    Give(Ruler(1), price, 0.0F, 0.0F);
    EXPECT_TRUE(Country(1).CanAssassinate(target));
    EXPECT_FALSE(Country(1).CanAssassinate(Ruler(1)));
    // The ruler still has the gold that made the plot possible, so it is the target's death that
    // refuses it.
    target.SetDeathDate(CDate(0, 0, 1099));
    EXPECT_FALSE(Country(1).CanAssassinate(target));
}

TEST_F(CountryChecksTest, ABishopricWantsSomeCourtierFitForABishop)
{
    CCharacter layman;
    CCharacter priest;
    layman.SetCountry(&Country(1));
    priest.SetCountry(&Country(1));
    // The trait is all that sets the priest apart from the layman.
    priest.SetTrait(kTraitDetachedPriest, true);
    const struct {
        const char* what;
        std::vector<CCharacter*> courtiers;
        bool candidate;
    } cases[] = {
        {"nobody at court", {}, false},
        {"a layman", {&layman}, false},
        {"a layman and a priest", {&layman, &priest}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Country(1).GetCourtiers().RemoveAll();
        // In the last row the layman stands first in the list, so the check has to look past an
        // unfit courtier to find the priest.
        for (CCharacter* courtier : c.courtiers) {
            Country(1).GetCourtiers().AddTail(courtier);
        }
        EXPECT_EQ(Country(1).HasBishopCandidate(), c.candidate);
    }
    // The court list holds plain pointers to characters local to this test, so it is emptied
    // before they are destroyed.
    Country(1).GetCourtiers().RemoveAll();
}

TEST_F(CountryChecksTest, OnlyACatholicRulerWhosePriceThePopesPrestigeMeetsIsExcommunicated)
{
    // The papacy exists from here on but has no pope yet, which is the first reason for refusal.
    CreatePapacy();
    CCharacter pope;
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2))) << "no pope";
    const PapalCountry papal(&pope);
    // The price of a ruler without titles, vassals or piety is 1 prestige.
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    // The pope gets exactly the price, and meeting it is enough. The prestige counted is his,
    // although the question is put to country 1, whose ruler is given none in this test.
    Give(pope, 0.0F, 1.0F, 0.0F);
    EXPECT_TRUE(Country(1).CanExcommunicate(Ruler(2)));
    Ruler(2).SetReligion(kReligionOrthodox);
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    // The faith is put back before the trait is set, so that each refusal has one cause of its
    // own.
    Ruler(2).SetReligion(kReligionCatholic);
    Ruler(2).SetTrait(CCharacter::kTraitExcommunicated, true);
    EXPECT_FALSE(Country(1).CanExcommunicate(Ruler(2)));
    CCharacter courtier;
    courtier.SetCountry(&Country(2));
    EXPECT_FALSE(Country(1).CanExcommunicate(courtier)) << "not a ruler";
    DeletePapacy();
}

// The loyalty that counts here is the partner's, not that of the realm asking. The limit is again
// a strict 0.5, but a loyal vassal fits as well when both share the top liege, as the last row
// shows with a loyalty of 1.
TEST_F(CountryChecksTest, AllianceFitsAFreeRealmOneOfTheSameTopLiegeOrADisloyalVassal)
{
    // Country 2 is a vassal of 3; 1 stands alone until the last case.
    MakeVassal(2, 3);
    const struct {
        const char* what;
        bool twoFree;
        float loyalty;
        bool oneUnderThree;
        bool valid;
    } cases[] = {
        {"another's loyal vassal", false, 0.5F, false, false},
        {"another's disloyal vassal", false, 0.49F, false, true},
        {"an independent realm", true, 1.0F, false, true},
        {"a vassal of the same top liege", false, 1.0F, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bonds are set in each pass, so the vassalage made at the start does not outlast the
        // first row that frees country 2.
        rulerTitles_.MakeVassal(Ruler(2), c.twoFree ? nullptr : &Ruler(3));
        rulerTitles_.MakeVassal(Ruler(1), c.oneUnderThree ? &Ruler(3) : nullptr);
        Ruler(2).SetLoyalty(c.loyalty);
        EXPECT_EQ(Country(1).IsValidAlliancePartner(Country(2)), c.valid);
    }
}

TEST_F(CountryChecksTest, EachPrivilegeShiftStopsWhenTheFavouredEstateHoldsThemAll)
{
    const struct {
        const char* what;
        CStandsTuple privileges; // peasants, burghers, clergy, nobles
        float delta;
        bool peasantsNobles;
        bool burghersClergy;
    } cases[] = {
        {"towards the nobles, who hold all", CStandsTuple(0.0F, 0.0F, 0.0F, 1.0F), 0.1F, false, true},
        {"towards the peasants, nobles holding all", CStandsTuple(0.0F, 0.0F, 0.0F, 1.0F), -0.1F, true, true},
        {"towards the peasants, who hold all", CStandsTuple(1.0F, 0.0F, 0.0F, 0.0F), 0.0F, false, true},
        {"towards the clergy, who hold all", CStandsTuple(0.0F, 0.0F, 1.0F, 0.0F), 0.1F, true, false},
        {"towards the burghers, who hold all", CStandsTuple(0.0F, 1.0F, 0.0F, 0.0F), -0.1F, true, false},
        {"towards the burghers, clergy holding all", CStandsTuple(0.0F, 0.0F, 1.0F, 0.0F), -0.1F, true, true},
        {"shared", CStandsTuple(0.25F, 0.25F, 0.25F, 0.25F), 0.1F, true, true},
    };
    // The sign of the delta gives the direction: positive favours nobles and clergy, negative
    // peasants and burghers, and zero counts as towards the peasants. A shift is refused when the
    // favoured estate already holds 1.0: nobles at 1.0 refuse +0.1 but allow -0.1, which takes
    // from them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        P(5).SetPrivileges(c.privileges);
        // The two pairs are judged apart with the same delta. An estate holding everything stops
        // only the shift of its own pair.
        EXPECT_EQ(Country(1).CanShiftPeasantNoblesPrivileges(P(5), c.delta), c.peasantsNobles);
        EXPECT_EQ(Country(1).CanShiftBurgherClergyPrivileges(P(5), c.delta), c.burghersClergy);
    }
}

TEST_F(CountryChecksTest, AnUnheldRealDuchyOrKingdomOverARuledProvinceIsNearby)
{
    // Province 5 is the ruler's (through a county held at his court); it lies in the
    // duchy and the kingdom of the case, each held by another or by nobody.
    Own(Country(1), {5});
    CCharacter other;
    const struct {
        const char* what;
        std::int32_t duchyId;
        bool duchyHeld;
        std::int32_t kingdomId;
        bool kingdomHeld;
        bool nearby;
    } cases[] = {
        {"an unheld duchy", 1000, false, 1300, true, true},
        {"an unheld kingdom", 1000, true, 1300, false, true},
        {"both held", 1000, true, 1300, true, false},
        {"the duchy of no realm", kNoneSlot, false, 1300, true, false},
    };
    // One unheld title is enough, be it the duchy or the kingdom. The last row shows that an
    // unheld duchy under kNoneSlot does not count, so with the kingdom held nothing is left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<CTitle>> titles;
        // The duchy and the kingdom of the case go through the same steps: made, put in the table
        // and, if the case says so, given a holder.
        for (const auto& [index, held] : {std::pair{c.duchyId, c.duchyHeld}, std::pair{c.kingdomId, c.kingdomHeld}}) {
            titles.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
            titles.back()->Unregister();
            SetTitleAt(index, titles.back().get());
            if (held) {
                // Only the title learns of its holder. The character's own title list stays empty,
                // so nothing has to be taken from him when the pass ends.
                titles.back()->GetHoldings().Insert(new CTitleHolding(&other));
            }
        }
        P(5).SetGroupIds(c.duchyId, c.kingdomId);
        EXPECT_EQ(Country(1).HasUnheldTitleNearby(Ruler(1)), c.nearby);
        // Nothing counts for a character who rules no province.
        EXPECT_FALSE(Country(1).HasUnheldTitleNearby(Ruler(2)));
        // The table entries are cleared while the titles still exist; the vector deletes them at
        // the end of the pass.
        for (const auto& title : titles) {
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
    }
}

/// The checks that look at wars, claims, vassals and armies: rulers with ids and the
/// game's war list.
class CountryChecksAtWarTest : public HandlerWorld {
protected:
    /// The title of the index, held by the character as the link pass gives it.
    CTitle& Hold(CCharacter& holder, std::int32_t index)
    {
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        // The title lives on the heap behind a unique_ptr, so the returned reference stays valid
        // when later calls make the vector grow.
        CTitle& title = *titles_.back();
        title.Unregister();
        SetTitleAt(index, &title);
        // The bond is made on both sides: the title gets a holding that names the character, and
        // the character gets the title in his list. A check may start from either end.
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
        return title;
    }
    // The titles go first, because releasing them touches the rulers and the title table, which
    // have to be in place still when the world is torn down.
    void TearDown() override
    {
        ReleaseTitles();
        HandlerWorld::TearDown();
    }
    /// The titles given leave their holders and the table.
    void ReleaseTitles()
    {
        // The holder drops the title and the table entry is cleared before the objects are
        // deleted, so neither keeps a pointer to a dead title. A second call finds an empty vector
        // and does nothing, which lets a test release its titles after each case and leave the
        // rest to TearDown.
        for (const auto& title : titles_) {
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
        }
        titles_.clear();
    }
    static void SetPiety(CCharacter& character, float piety)
    {
        // Scores can only be added to, so the difference to the wanted piety is added: going from
        // 25 to 0 adds -25.
        character.AddScore(CSimpleScore(0.0F, 0.0F, piety - character.GetScore().GetPiety()));
    }

    // Owns the titles made by Hold until ReleaseTitles. The title table and the holders have only
    // pointers to them.
    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(CountryChecksAtWarTest, PeaceAcrossFaithsWaitsForTheChristianSidesPiety)
{
    // The war is put on the list and flagged at the country as well. At the end only the flag is
    // cleared, and the listed war alone does not open the way to peace.
    ListedWar(wars_, 1, &Ruler(1), &Ruler(2));
    Country(1).SetAtWarWith(2, true);
    const struct {
        const char* what;
        std::int32_t ours;
        std::int32_t theirs;
        float ourPiety;
        float theirPiety;
        bool allowed;
    } cases[] = {
        {"one faith", kReligionCatholic, kReligionOrthodox, 0.0F, 0.0F, true},
        {"a Christian with 25 piety", kReligionCatholic, kReligionMuslim, 25.0F, 0.0F, true},
        {"a Christian short of 25", kReligionOrthodox, kReligionMuslim, 24.9F, 100.0F, false},
        {"facing Christians with 25", kReligionMuslim, kReligionCatholic, 0.0F, 25.0F, true},
        {"facing Christians short of 25", kReligionMuslim, kReligionOrthodox, 100.0F, 24.9F, false},
        {"no Christian side", kReligionMuslim, kReligionPagan, 0.0F, 0.0F, true},
    };
    // Piety matters only between a Christian and another faith, and only that of the Christian
    // side, whichever of the two it is. With 24.9 against 25 peace is refused even though the
    // other side has 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ruler(1).SetReligion(c.ours);
        Ruler(2).SetReligion(c.theirs);
        SetPiety(Ruler(1), c.ourPiety);
        SetPiety(Ruler(2), c.theirPiety);
        EXPECT_EQ(Country(1).CanSueForPeace(Country(2)), c.allowed);
    }
    // Without the war flag there is no peace to sue for.
    Country(1).SetAtWarWith(2, false);
    EXPECT_FALSE(Country(1).CanSueForPeace(Country(2)));
}

TEST_F(CountryChecksAtWarTest, ACatholicAttacksAnOrthodoxRealmForAClaimAVassalsWarOrAnAllysWar)
{
    // Between these two faiths religion gives no reason for war, so each row stands or falls by
    // the reason it adds.
    Ruler(1).SetReligion(kReligionCatholic);
    Ruler(2).SetReligion(kReligionOrthodox);
    // Ruler 2 has to hold the county that the claim is on, or the claim would give no reason
    // against him.
    Hold(Ruler(2), 5);
    const struct {
        const char* what;
        bool claim;
        bool vassalsWar; // Ruler 3, his vassal, fights ruler 2
        bool allysWar;   // Ruler 4, his ally, fights ruler 2
        bool allowed;
    } cases[] = {
        {"no reason", false, false, false, false},
        {"a claim", true, false, false, true},
        {"a vassal's war", false, true, false, true},
        {"an ally's war", false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wars, allies and the vassal bond are all reset before the case sets its own, so that no
        // reason is left over from the row before.
        DeleteWars(wars_);
        Ruler(1).GetAllies().RemoveAll();
        rulerTitles_.MakeVassal(Ruler(3), c.vassalsWar ? &Ruler(1) : nullptr);
        Country(1).RebuildVassals();
        if (c.vassalsWar) {
            ListedWar(wars_, 1, &Ruler(3), &Ruler(2));
        }
        if (c.allysWar) {
            Ruler(1).GetAllies().AddTail(&Ruler(4));
            // Ruler 2 is named first in this war and second in the vassal's war, so the check has
            // to find him on either side.
            ListedWar(wars_, 2, &Ruler(2), &Ruler(4));
        }
        std::unique_ptr<CClaim> claim;
        if (c.claim) {
            claim = std::make_unique<CClaim>(5, Ruler(1).GetId());
            claim->SetId(CTQID{14, 1});
            claim->Register();
            // The ruler's list holds the claim's id, not the claim itself. The claim must be
            // registered for that id to lead to it.
            Ruler(1).GetClaims().AddTail(claim->GetId());
        }
        EXPECT_EQ(Country(1).CanDeclareWarOn(Country(2)), c.allowed);
        if (claim) {
            // The id leaves the ruler's list before the claim is detached, so the list never names
            // a claim that is gone.
            Ruler(1).GetClaims().RemoveAll();
            claim->Detach();
        }
    }
    // A realm without a ruler has no ally whose war it could join.
    ASSERT_TRUE(Country(1).HasAllyAtWarWith(Ruler(2)));
    Country(1).SetRuler(nullptr);
    EXPECT_FALSE(Country(1).HasAllyAtWarWith(Ruler(2)));
    Country(1).SetRuler(&Ruler(1));
}

TEST_F(CountryChecksAtWarTest, ATitleIsRevokedUnlessItIsTheLastDemesneCountyOfAHolderOfSeveral)
{
    // Ruler 2 holds the titles of the case; his demesne counts the given provinces.
    const struct {
        const char* what;
        std::vector<std::int32_t> held;
        std::int32_t demesne;
        std::int32_t revoked;
        std::int32_t requestTo; // the country a request of country 1 waits on; 0: none
        bool allowed;
    } cases[] = {
        {"his only title", {5}, 1, 5, 0, true},
        {"a county of two with two demesne provinces", {5, 6}, 2, 5, 0, true},
        {"a county of two with one demesne province", {5, 1000}, 1, 5, 0, false},
        {"the duchy beside his one demesne province", {5, 1000}, 1, 1000, 0, true},
        {"his only title, a request to his realm pending", {5}, 1, 5, 2, false},
        {"his only title, a request to another realm pending", {5}, 1, 5, 3, true},
    };
    // The refusal needs three things together: a county, a holder with other titles, and a demesne
    // of one province. With {5} alone and one demesne province the county may be revoked; with {5,
    // 1000} it may not, while the duchy 1000 may.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::int32_t index : c.held) {
            Hold(Ruler(2), index);
        }
        Ruler(2).GetDemesne().RemoveAll();
        for (std::int32_t id = 1; id <= c.demesne; ++id) {
            // The demesne gets provinces 21 and 22, not the counties 5 and 6 he holds. It is the
            // number of demesne provinces that decides, not which ones they are.
            Ruler(2).GetDemesne().AddTail(20 + id);
        }
        std::unique_ptr<CRequest> request;
        if (c.requestTo != 0) {
            // An alliance offer stands for the pending request. It has nothing to do with titles
            // and still blocks the revocation if it waits on the holder's country.
            request = std::make_unique<COfferAllianceRequest>(1, c.requestTo);
            Country(1).GetRequests().AddTail(request.get());
        }
        EXPECT_EQ(Country(1).CanRevokeTitle(*LookupTitle(c.revoked)), c.allowed);
        // The request list is emptied before the unique_ptr deletes the request at the end of the
        // pass.
        Country(1).GetRequests().RemoveAll();
        ReleaseTitles();
    }
}

TEST_F(CountryChecksAtWarTest, TitleGrabbingIsForAChristianFeudalRulerWithPrestigeEnoughAndNoClaim)
{
    // A computer's claim on a duchy, at the neutral aggressiveness 2, is worth ten times
    // the duchy's value.
    CreateConfig();
    GetConfig()->GetBlock().SetAiAggressiveness(2);
    CTitle& duchy = Hold(Ruler(2), 1000);
    const float price = 10.0F * duchy.GetValue();
    ASSERT_GT(price, 0.0F);
    // The score is a change to the ruler's own, so a cost is negative. The whole price is paid in
    // prestige and none of it in gold.
    EXPECT_EQ(Country(1).GetGrabTitleScore(duchy).GetPrestige(), -price);
    EXPECT_EQ(Country(1).GetGrabTitleScore(duchy).GetGold(), 0.0F);
    const struct {
        const char* what;
        float prestige;
        std::int32_t holderFaith;
        std::int32_t government;
        bool claim;
        bool allowed;
    } cases[] = {
        {"prestige enough", price, kReligionOrthodox, CTQCountry::kFeudal, false, true},
        {"short of prestige", price - 1.0F, kReligionCatholic, CTQCountry::kFeudal, false, false},
        {"a holder of another faith", price, kReligionMuslim, CTQCountry::kFeudal, false, false},
        {"not feudal", price, kReligionCatholic, CTQCountry::kEcclesiastical, false, false},
        {"a claim of his own", price, kReligionCatholic, CTQCountry::kFeudal, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Adding the difference brings the prestige to exactly the figure of the case. The price
        // itself is enough, one less is not.
        Ruler(1).AddScore(CSimpleScore(0.0F, c.prestige - Ruler(1).GetScore().GetPrestige(), 0.0F));
        Ruler(2).SetReligion(c.holderFaith);
        Country(1).SetGovernment(c.government);
        std::unique_ptr<CClaim> claim;
        if (c.claim) {
            claim = std::make_unique<CClaim>(1000, Ruler(1).GetId());
            claim->SetId(CTQID{14, 1});
            claim->Register();
            // Here the claim goes into the ruler's list as well as the registry, so that it counts
            // as one he already has.
            Ruler(1).GetClaims().AddTail(claim->GetId());
        }
        EXPECT_EQ(Country(1).CanGrabTitle(duchy), c.allowed);
        if (claim) {
            Ruler(1).GetClaims().RemoveAll();
            claim->Detach();
        }
    }
    // A heathen ruler grabs nothing.
    Country(1).SetGovernment(CTQCountry::kFeudal);
    // The holder becomes Muslim too, so the two share a faith and the refusal comes from the ruler
    // being no Christian. His prestige still equals the price from the last row.
    Ruler(2).SetReligion(kReligionMuslim);
    Ruler(1).SetReligion(kReligionMuslim);
    EXPECT_FALSE(Country(1).CanGrabTitle(duchy));
    DeleteConfig();
}

TEST_F(CountryChecksAtWarTest, AHostIsRaisedFromAFreeDemesneProvinceAndAVassalsNeedsALevyAboveTen)
{
    // Ruler 2 is the vassal of ruler 1; each has demesne province 5 (1) or 6 (2).
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    Country(1).RebuildVassals();
    Ruler(1).GetDemesne().AddTail(5);
    Ruler(2).GetDemesne().AddTail(6);
    // The division is never placed or given soldiers. Its id alone marks a province as having one.
    CDivision levy(NewDynamicId());
    const struct {
        const char* what;
        CTQCountry* holdsFive;
        bool divisionInFive;
        CTQCountry* holdsSix;
        bool divisionInSix;
        int levySix;
        bool own;
        bool vassals;
        bool grand;
    } cases[] = {
        {"both free", &Country(1), false, &Country(2), false, 11, true, true, true},
        {"his own province occupied", &Country(3), false, &Country(2), false, 11, false, true, true},
        {"his own province with a division", &Country(1), true, &Country(2), false, 11, false, true, true},
        {"the vassal's levy at 10", &Country(1), false, &Country(2), false, 10, true, false, true},
        {"the vassal's province occupied", &Country(3), false, &Country(3), false, 11, false, false, false},
        {"the vassal's province with a division", &Country(3), false, &Country(2), true, 11, false, false, false},
    };
    // The grand mobilisation needs just one source: it is possible when either the ruler's own
    // host or the vassal's can be raised, and fails only in the two rows where both are refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        P(5).LinkController(c.holdsFive);
        P(6).LinkController(c.holdsSix);
        // An empty id means that no division stands there, which also undoes the row before.
        P(5).SetDivisionId(c.divisionInFive ? levy.GetId() : CTQID{});
        P(6).SetDivisionId(c.divisionInSix ? levy.GetId() : CTQID{});
        CMilitaryComposition current(false);
        current.SetCount(6, c.levySix);
        // The same figure serves as maximum and current levy, so a levy of 10 is at its full size
        // and is still refused. The limit here is a fixed ten, not a tenth of the maximum.
        // Province 5 is given no levy in this test, yet the ruler's own host is raised from it.
        P(6).SetRegimentSizes(current, current);
        EXPECT_EQ(Country(1).CanMobilizeHost(Country(1)), c.own);
        EXPECT_EQ(Country(1).CanMobilizeHost(Country(2)), c.vassals);
        EXPECT_EQ(Country(1).CanGrandMobilization(), c.grand);
    }
    // Only a liege calls a host: not another realm's lord, nor over a free realm.
    P(6).LinkController(&Country(2));
    P(6).SetDivisionId(CTQID{});
    EXPECT_FALSE(Country(3).CanMobilizeHost(Country(2)));
    rulerTitles_.MakeVassal(Ruler(2), nullptr);
    EXPECT_FALSE(Country(1).CanMobilizeHost(Country(2)));
}

TEST_F(CountryChecksAtWarTest, AnImprovementIsBuiltInTheOwnProvinceInPeaceWhileNothingElseIsBuilt)
{
    // Country 1 owns and holds province 5; every improvement costs 10 gold, which its
    // ruler has unless the case says otherwise.
    Own(Country(1), {5});
    // The price is written into the improvement types themselves, which the whole program shares,
    // so it holds for each row and for the calls after the table.
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        GetProvinceImprovementType(index)->SetCost(CSimpleScore(10.0F, 0.0F, 0.0F));
    }
    constexpr int kChurch = 26;
    const struct {
        const char* what;
        int index;
        bool enemyHolds;
        bool present;
        float gold;
        bool battle;
        bool building; // another improvement under way
        bool allowed;
    } cases[] = {
        {"a church", kChurch, false, false, 10.0F, false, false, true},
        {"the improvement before the criminal ones", 35, false, false, 10.0F, false, false, true},
        {"a thieves guild", 36, false, false, 10.0F, false, false, false},
        {"a smugglers ring", 37, false, false, 10.0F, false, false, false},
        {"a highway robber band", 38, false, false, 10.0F, false, false, false},
        {"the improvement after the criminal ones", 39, false, false, 10.0F, false, false, true},
        {"a church in a province an enemy holds", kChurch, true, false, 10.0F, false, false, false},
        {"a second church", kChurch, false, true, 10.0F, false, false, false},
        {"a church short of gold", kChurch, false, false, 9.9F, false, false, false},
        {"a church where a battle is fought", kChurch, false, false, 10.0F, true, false, false},
        {"a church while a monastery is built", kChurch, false, false, 10.0F, false, true, false},
    };
    // Each refused row differs from an allowed one in a single point. Indexes 35 and 39 are tried
    // as well, to show that the barred range is exactly 36 to 38.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        P(5).LinkController(c.enemyHolds ? &Country(2) : &Country(1));
        if (c.present) {
            P(5).GetImprovements().Set(c.index);
        }
        if (c.building) {
            // Type 25 is not one of those the rows ask for, so the church is refused because of
            // the work under way and not because it is being built already.
            P(5).StartConstruction(*GetProvinceImprovementType(25));
        }
        // The province makes the battle and also has to delete it; the pointer is kept only for
        // that. Battle, construction and improvement are undone after the check, so each row
        // starts from an empty province.
        CTQLandCombat* battle = c.battle ? P(5).CreateLandCombat(CDate(), NewDynamicId()) : nullptr;
        Ruler(1).AddScore(CSimpleScore(c.gold - Ruler(1).GetScore().GetGold(), 0.0F, 0.0F));
        EXPECT_EQ(Country(1).CanBuildImprovement(P(5), c.index), c.allowed);
        if (battle != nullptr) {
            P(5).DeleteCombat(battle);
        }
        if (c.building) {
            P(5).CancelConstruction();
        }
        P(5).GetImprovements().Clear(c.index);
    }
    // A realm without a ruler has nobody to pay.
    Country(1).SetRuler(nullptr);
    EXPECT_FALSE(Country(1).CanBuildImprovement(P(5), kChurch));
    Country(1).SetRuler(&Ruler(1));
    // Held but not owned: another's province is not built in.
    Own(Country(2), {6});
    P(6).LinkController(&Country(1));
    EXPECT_FALSE(Country(1).CanBuildImprovement(P(6), kChurch));
    // The changed prices go with the table, which keeps them out of other tests.
    UnloadProvinceImprovements();
}

TEST_F(CountryChecksAtWarTest, ArmiesMergeWhenTwoOrMoreOfTheCountrysOwnStandTogetherIdle)
{
    std::vector<std::unique_ptr<CTQUnit>> armies;
    // The vector owns the armies and the caller gets a plain pointer, which stays valid as the
    // vector grows because each army has its own allocation.
    const auto army = [&](CTQCountry& owner, std::uint32_t province) {
        armies.push_back(std::make_unique<CTQUnit>(NewDynamicId(), &owner));
        armies.back()->SetInProvince(province);
        return armies.back().get();
    };
    CTQUnit* first = army(Country(1), 5);
    CTQUnit* second = army(Country(1), 5);
    CTQUnit* elsewhere = army(Country(1), 6);
    CTQUnit* foreign = army(Country(2), 5);
    CTQUnit* marching = army(Country(1), 5);
    // The army still stands in province 5 with the others. The step left in its path is what makes
    // it count as marching.
    marching->GetPath().AddTail(6);
    const struct {
        const char* what;
        std::vector<CTQUnit*> units;
        bool allowed;
    } cases[] = {
        {"one army", {first}, false},
        {"two together", {first, second}, true},
        {"one elsewhere", {first, second, elsewhere}, false},
        {"another country's", {first, foreign}, false},
        {"one on the march", {first, marching}, false},
    };
    // One army that does not fit spoils the whole list: first and second may merge, but not once
    // the one in province 6 is listed with them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CList<CTQUnit*> units;
        for (CTQUnit* unit : c.units) {
            units.AddTail(unit);
        }
        EXPECT_EQ(Country(1).CanMergeUnits(units), c.allowed);
    }
}

} // namespace
