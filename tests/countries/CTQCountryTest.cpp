/** @file CTQCountryTest.cpp Tests of a new country, its name, and its answers about wars, its id and its player. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "countries/CountryTable.h"
#include "data/CopyText.h"
#include "data/KeywordTable.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "support/LoadedLawTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

// The default constructor alone has to give these values, since no data is read. Of the fifteen
// laws, 1, 9 and 13 are in force from the start, which the law test below builds on.
TEST(CTQCountryTest, ANewCountryHasTheRatesFociAndLawsOfARealmNotYetRead)
{
    const CTQCountry country;
    EXPECT_EQ(country.GetScutageRate(), 0.5F);
    EXPECT_EQ(country.GetCrownDutyRate(), 0.5F);
    EXPECT_EQ(country.GetCensusTaxRate(), 0.5F);
    EXPECT_EQ(country.GetTollsRate(), 0.5F);
    EXPECT_EQ(country.GetUpkeepRate(), 1.0F);
    EXPECT_EQ(country.GetChurchRate(), 0.5F);
    EXPECT_EQ(country.GetWarfareFocus(), 0);
    EXPECT_EQ(country.GetProductionFocus(), 12);
    EXPECT_EQ(country.GetCultureFocus(), 22);
    EXPECT_EQ(country.GetBadboy(), 0.0F);
    EXPECT_EQ(country.GetGovernment(), 0);
    EXPECT_EQ(country.GetTier(), GetCountyTier());
    EXPECT_STREQ(country.GetAIFile(), "minor_default.ai");
    for (int law = 0; law < 15; ++law) {
        EXPECT_EQ(country.HasLaw(law), law == 1 || law == 9 || law == 13) << law;
    }
}

TEST(CTQCountryTest, EnactingALawRepealsTheOthersOfItsGroup)
{
    // The keyword tree is built before the law table is loaded, and the folder is declared first
    // so that it outlives the table.
    TempDataFolder folder;
    BuildKeywordTree();
    const LoadedLawTable laws(folder);
    CTQCountry country;
    // The country starts with laws 1, 9 and 13. Enacting 4 drops 1, enacting 10 drops 9, and
    // switching 13 off removes it without putting another in its place, which leaves 4 and 10.
    country.SetLaw(4, true);  // succession: replaces 1
    country.SetLaw(10, true); // royal authority: replaces 9
    country.SetLaw(13, false);
    for (int law = 0; law < 15; ++law) {
        EXPECT_EQ(country.HasLaw(law), law == 4 || law == 10) << law;
    }
    FreeKeywordTree();
}

TEST(CTQCountryTest, TheNameFollowsTheRulersTitleButTheRebelsKeepTheirTagsName)
{
    // The tag tables are shared by the whole program, so they are cleared before the names go in
    // and again at the end.
    ResetTagTables();
    CopyText(GetTagEntry(1422)->name, "The Rebels");
    CopyText(GetTagEntry(1300)->name, "Aln");
    CTitle title(1300);
    CCharacter ruler;
    ruler.GetTitles().AddTail(&title);

    CTQCountry country(7);
    country.SetName("County of Aln");
    EXPECT_STREQ(country.GetName(), "County of Aln"); // no ruler
    country.SetRuler(&ruler);
    country.SetGovernment(3); // a knight order's realm is named by its title alone
    // The leading space remains because nothing precedes the title's name, which comes from tag
    // 1300.
    EXPECT_STREQ(country.GetName(), " Aln");
    ruler.GetTitles().RemoveAll();
    // Asking for the name while the ruler had a title also stored the result, so "County of Aln"
    // does not come back once the title is gone.
    EXPECT_STREQ(country.GetName(), " Aln"); // the name stored last

    // The rebels get the same ruler and title as the country above, so the different name can come
    // only from their slot.
    ruler.GetTitles().AddTail(&title);
    CTQCountry rebels(1422);
    rebels.SetName("Rebellion");
    EXPECT_STREQ(rebels.GetName(), "Rebellion");
    rebels.SetRuler(&ruler);
    EXPECT_STREQ(rebels.GetName(), "The Rebels");
    ResetTagTables();
}

TEST(CTQCountryTest, TheRebelsFightEveryoneAndNobodyFightsItself)
{
    CTQCountry a(1);
    CTQCountry rebels(kRebelSlot);
    a.SetAtWarWith(2, true);
    struct Case {
        const CTQCountry& country;
        std::int32_t other;
        bool atWar;
    };
    // The only mark set is on slot 2. Wars with the rebels hold from both sides without one, even
    // for slots where no country was made, and numbers outside the table, -1 and 1423, answer
    // false instead of being looked up.
    const Case cases[] = {
        {a, 2, true},           {a, 3, false},         {a, 1, false},
        {a, kRebelSlot, true},  {rebels, 0, true},     {rebels, 1421, true},
        {rebels, kRebelSlot, false}, {a, -1, false},   {a, 1423, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.country.IsAtWarWith(c.other), c.atWar) << c.country.GetId().number << " " << c.other;
    }
    a.SetAtWarWith(1, true); // a mark on its own slot changes nothing
    EXPECT_FALSE(a.IsAtWarWith(1));
    EXPECT_FALSE(a.IsFriendOf(2));

    // The slots handed to a walk of the foes hold every one fought, and a country's no
    // other unmarked slot than the rebels'.
    for (const CTQCountry* country : {&a, &rebels}) {
        // The check runs one way: each slot fought must be in the set, but a slot in the set need
        // not be fought, so a walk over it still has to ask IsAtWarWith.
        const CSlotSet foes = country->GetAtWarSlots();
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            if (country->IsAtWarWith(slot)) {
                EXPECT_TRUE(foes.Test(slot)) << country->GetId().number << " " << slot;
            }
        }
    }
    // Without these two checks a set holding every slot would pass the loop above.
    EXPECT_FALSE(a.GetAtWarSlots().Test(3));
    EXPECT_FALSE(a.GetAtWarSlots().Test(0));
}

TEST(CTQCountryTest, ItsIdAndItsPlayer)
{
    ResetCountryControl();
    CTQCountry a(7);
    // Made without a slot number, it must not be taken for the country of slot 0.
    const CTQCountry outside;
    EXPECT_TRUE(a.IsId(7));
    EXPECT_FALSE(a.IsId(8));
    EXPECT_FALSE(outside.IsId(0)); // no slot at all
    EXPECT_FALSE(a.IsLocalPlayer());
    SetCountryController(7, kLocalPlayerController);
    EXPECT_TRUE(a.IsLocalPlayer());
    SetCountryController(7, kRemotePlayerController);
    EXPECT_FALSE(a.IsLocalPlayer());
    // Gives slot 0 to the local player, so a country without a slot would answer true here if it
    // fell back to 0.
    SetCountryController(0, kLocalPlayerController);
    EXPECT_FALSE(outside.IsLocalPlayer());
    ResetCountryControl();
}

TEST(CTQCountryTest, ACountryThatGoesEmptiesOnlyTheSlotThatHoldsIt)
{
    CTQCountry held(7);
    SetCountryAt(7, &held);
    {
        // A second country of the slot, never entered in the table, leaves it alone.
        const CTQCountry stray(7);
    }
    // The stray's destructor has run by now. It may clear slot 7 only if the table points to that
    // very object, and the table points to the other one.
    EXPECT_EQ(GetCountryAt(7), &held);
    {
        CTQCountry entered(8);
        SetCountryAt(8, &entered);
    }
    // Here the table did point to the country destroyed, so its slot is emptied and no dangling
    // pointer stays behind.
    EXPECT_EQ(GetCountryAt(8), nullptr);
    SetCountryAt(7, nullptr);
}

} // namespace
