/** @file CActionWindowSummaryTest.cpp Tests of the action window's summary of the viewed country: which paragraphs it shows, the order and joining of its lists, the claims between it and us, and its top paragraph's figures. */
#include "windows/CActionWindow.h"

#include "core/CTagEntry.h"
#include "core/TagTable.h"
#include "data/CopyText.h"
#include "data/FormatText.h"
#include "realm/CClaim.h"
#include "realm/CStandsTuple.h"
#include "realm/CTier.h"
#include "realm/ReligionTable.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxDivider.h"
#include "widgets/CNewListBoxString.h"

#include "windows/ActionWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class SummaryTest : public ActionWorld {
protected:
    std::vector<std::pair<std::string, std::string>> Texts() const override
    {
        return {
            {"AINFO_TOP", "[top %s|%d|%s|%.3f]"},
            {"AINFO_PAPACY", "[papacy %s|%s]"},
            {"AINFO_ISVASSAL", "[fief of %s|%s|%s]"},
            {"AINFO_LOYALINFO", "[loyal %s]"},
            {"AINFO_WAR", "War: "},
            {"AINFO_ALLIES", "Allies: "},
            {"AINFO_VASSAL", "Vassals: "},
            {"AINFO_OURCLAIMS", "Ours: "},
            {"AINFO_THEIRCLAIMS", "Theirs of %s: "},
            {"AINFO_OTHERCLAIMS", "Abroad: "},
            {"INVAND", " and "},
            // How the realms and their holders are called.
            {"TIER_OF", "of"},
            {"TIER_COUNTY", "County"},
            {"TIER_DUCHY", "Duchy"},
            {"TIER_KINGDOM", "Kingdom"},
            {"TIER_COUNT", "Count"},
            {"TIER_DUKE", "Duke"},
            {"TIER_KING", "King"},
            {"LOYALTY_0", "band 0"},
            {"LOYALTY_1", "band 1"},
            {"LOYALTY_2", "band 2"},
            {"LOYALTY_3", "band 3"},
            {"LOYALTY_4", "band 4"},
            {"LOYALTY_5", "band 5"},
            {"LOYALTY_6", "band 6"},
            {"LOYALTY_7", "band 7"},
            {"LOYALTY_8", "band 8"},
            {"LOYALTY_9", "band 9"},
        };
    }

    void TearDown() override
    {
        claims_.clear();
        ResetTagTables();
        ActionWorld::TearDown();
    }

    /// A realm whose title (and so the country) bears the name, ruled by a ruler of the
    /// name given.
    CCharacter* Named(std::int32_t slot, const char* realm, const char* ruler)
    {
        CCharacter* character = Realm(slot, kReligionCatholic, GetCountyTier());
        character->SetName(ruler);
        CopyText(GetTagEntry(static_cast<int>(character->GetPrimaryTitle()->GetIndex()))->name, realm);
        return character;
    }

    /// The claimant claims the title.
    void Claim(CCharacter& claimant, const CTitle& title)
    {
        claims_.push_back(std::make_unique<CClaim>(title.GetIndex(), claimant.GetId()));
        claims_.back()->AssignNewId();
        claimant.GetClaims().AddTail(claims_.back()->GetId());
    }

    /// The summary's paragraphs: the text of the lines between two dividers, each
    /// divider 4 high, 202 wide and white.
    std::vector<std::string> Paragraphs() const
    {
        std::vector<std::string> paragraphs;
        std::string text;
        for (const CNewListBoxEntry* entry : Window().GetSummaryBox()) {
            if (const auto* line = dynamic_cast<const CNewListBoxString*>(entry)) {
                text += line->GetFullText();
            } else if (const auto* divider = dynamic_cast<const CNewListBoxDivider*>(entry)) {
                EXPECT_EQ(divider->GetHeight(), 4);
                EXPECT_EQ(divider->GetWidth(), 202);
                EXPECT_EQ(divider->GetColour(), 0xFFFF);
                paragraphs.push_back(text);
                text.clear();
            }
        }
        EXPECT_EQ(text, "") << "a paragraph without its divider";
        return paragraphs;
    }

    /// The top paragraph of a country without demesne or income.
    static std::string Top(const CTQCountry& country, const char* ruler)
    {
        return std::string("[top ") + country.GetName() + "|0|" + ruler + "|0.000]";
    }

    std::vector<std::unique_ptr<CClaim>> claims_;
};

TEST_F(SummaryTest, ACountryAtPeaceWithNothingBetweenUsShowsItsTopParagraphAloneInTheBoxsWhite)
{
    CCharacter* ruler = Named(40, "Aldmoor", "Aldo");
    View(ruler->GetCountry());
    EXPECT_EQ(Paragraphs(), (std::vector<std::string>{Top(*ruler->GetCountry(), "Aldo")}));
    const CNewListBox& box = Window().GetSummaryBox();
    EXPECT_EQ(box.GetColour(), 0xFFFF);
    EXPECT_FALSE(box.IsCentred());
    EXPECT_FALSE(box.IsInColour());
    // Rebuilt at every look: nothing of before stays.
    View(ruler->GetCountry());
    EXPECT_EQ(Paragraphs().size(), 1u);
}

TEST_F(SummaryTest, TheTopParagraphCountsTheRulersDemesneAndSubtractsTheChurchAtItsRate)
{
    CCharacter* ruler = Named(40, "Aldmoor", "Aldo");
    CTQCountry& country = *ruler->GetCountry();
    for (const std::int32_t id : {3, 4, 5}) {
        ruler->GetDemesne().AddTail(id);
        // No privileges for the clergy, who would raise the church's due.
        GetProvince(id)->SetPrivileges(CStandsTuple(0.5F, 0.5F, 0.0F, 0.0F));
    }
    // A province without a church gives the church a quarter: 0.75 at a rate of 0.5.
    country.SetChurchRate(0.5F);
    View(&country);
    EXPECT_EQ(Paragraphs().front(), std::string("[top ") + country.GetName() + "|3|Aldo|-0.375]");
}

TEST_F(SummaryTest, WarsAreListedInSlotOrderJoinedByCommasAndTheWordBeforeTheLast)
{
    CCharacter* ruler = Named(40, "Aldmoor", "Aldo");
    CTQCountry& viewed = *ruler->GetCountry();
    AtWar(viewed, *Named(9, "Bex", "Bo")->GetCountry());
    View(&viewed);
    EXPECT_EQ(Paragraphs().back(), "War: " + std::string(GetCountryAt(9)->GetName()));
    // Made out of slot order: listed in it.
    for (const std::int32_t slot : {30, 5, 17}) {
        AtWar(viewed, *Named(slot, ("Realm" + std::to_string(slot)).c_str(), "X")->GetCountry());
    }
    View(&viewed);
    const std::vector<std::string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[1], std::string("War: ") + GetCountryAt(5)->GetName() + ", " + GetCountryAt(9)->GetName() +
                                 ", " + GetCountryAt(17)->GetName() + " and " + GetCountryAt(30)->GetName());
}

TEST_F(SummaryTest, AlliesAndVassalsAreListedInTheRulersOrder)
{
    CCharacter* ruler = Named(40, "Aldmoor", "Aldo");
    CCharacter* first = Named(12, "Cor", "C");
    CCharacter* second = Named(11, "Dun", "D");
    ruler->GetAllies().AddTail(first);
    ruler->GetAllies().AddTail(second);
    CCharacter* vassal = Named(50, "Elm", "E");
    rulerTitles_.MakeVassal(*vassal, ruler);
    View(ruler->GetCountry());
    const std::vector<std::string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[1], std::string("Allies: ") + first->GetCountry()->GetName() + " and " +
                                 second->GetCountry()->GetName());
    EXPECT_EQ(paragraphs[2], std::string("Vassals: ") + vassal->GetCountry()->GetName());
}

TEST_F(SummaryTest, AVassalsVassalNamesItsTopLiegeAndItsLiegeButNotItsLoyaltyToUs)
{
    ours_->SetName("Us");
    CopyText(GetTagEntry(static_cast<int>(ours_->GetPrimaryTitle()->GetIndex()))->name, "Homeland");
    CCharacter* middle = Named(40, "Aldmoor", "Mid");
    CCharacter* low = Named(41, "Bex", "Low");
    rulerTitles_.MakeVassal(*middle, ours_);
    rulerTitles_.MakeVassal(*low, middle);
    View(low->GetCountry());
    std::vector<std::string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[1],
              std::string("[fief of ") + player_->GetName() + "|Low|" + middle->GetFullName() + "]");
    // Our own vassal tells his loyalty to us in the same paragraph; his vassal follows.
    View(middle->GetCountry());
    paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[1], std::string("[fief of ") + player_->GetName() + "|Mid|" + ours_->GetFullName() +
                                 "][loyal " + GetLoyaltyText(*middle) + "]");
    EXPECT_EQ(paragraphs[2], std::string("Vassals: ") + low->GetCountry()->GetName());
}

TEST_F(SummaryTest, OurClaimsOnTheirTitlesAndTheirsOnOthersAreJoinedWithoutATrailingWord)
{
    CCharacter* ruler = Named(40, "Aldmoor", "Aldo");
    CTQCountry& viewed = *ruler->GetCountry();
    // A second title of theirs: held at their court.
    CCharacter* courtier = Person(&viewed);
    GiveTitle(*courtier);
    CCharacter* other = Named(41, "Bex", "Bo");
    Claim(*ours_, *ruler->GetPrimaryTitle());
    Claim(*ours_, *other->GetPrimaryTitle()); // another country's: not theirs
    Claim(*ours_, *courtier->GetPrimaryTitle());
    ours_->GetClaims().AddTail(CTQID{77, 9999}); // a claim that cannot be found
    Claim(*ruler, *other->GetPrimaryTitle());
    Claim(*ruler, *courtier->GetPrimaryTitle()); // his own country's: not listed
    View(&viewed);
    const std::vector<std::string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    const std::string ourFirst = ruler->GetPrimaryTitle()->GetFullName(*ours_);
    const std::string ourSecond = courtier->GetPrimaryTitle()->GetFullName(*ours_);
    EXPECT_EQ(paragraphs[1], "Ours: " + ourFirst + " and " + ourSecond);
    EXPECT_EQ(paragraphs[2], "Theirs of Aldo: " + std::string(other->GetPrimaryTitle()->GetFullName(*ruler)));
}

TEST_F(SummaryTest, OurOwnCountryListsOurClaimsAbroadAndNeitherOfTheTwoBetweenCountries)
{
    CCharacter* other = Named(41, "Bex", "Bo");
    ours_->SetName("Us");
    Claim(*ours_, *other->GetPrimaryTitle());
    Claim(*ours_, *ours_->GetPrimaryTitle()); // held at home: not abroad
    Claim(*other, *ours_->GetPrimaryTitle());
    View(player_.get());
    const std::vector<std::string> paragraphs = Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0], Top(*player_, "Us"));
    EXPECT_EQ(paragraphs[1], "Abroad: " + std::string(other->GetPrimaryTitle()->GetFullName(*ours_)));
}

} // namespace
