/** @file CTierTest.cpp Tests of the three tiers and their order. */
#include "realm/CTier.h"

#include "data/CNewText.h"
#include "data/DataPath.h"
#include "data/Keywords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Exactly one of the three kind checks holds for each tier. The ranks 1, 10 and 100 rise from
// county to kingdom.
TEST(CTierTest, EachTierAnswersForItsKind)
{
    struct Case {
        const CTier* tier;
        std::uint32_t token;
        std::int32_t rank;
        bool county;
        bool duchy;
        bool kingdom;
    };
    const Case cases[] = {
        {GetCountyTier(), kw_county, 1, true, false, false},
        {GetDuchyTier(), kw_duchy, 10, false, true, false},
        {GetKingdomTier(), kw_kingdom, 100, false, false, true},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.tier, nullptr);
        EXPECT_EQ(c.tier->GetToken(), c.token);
        EXPECT_EQ(c.tier->GetRank(), c.rank);
        EXPECT_EQ(c.tier->IsCounty(), c.county);
        EXPECT_EQ(c.tier->IsDuchy(), c.duchy);
        EXPECT_EQ(c.tier->IsKingdom(), c.kingdom);
        // Titles and countries share the one object of their tier: the keyword finds it.
        EXPECT_EQ(GetTierByToken(c.token), c.tier);
    }
}

// An unknown token gives null and not a default tier, so callers have to check the result. 0 and
// the largest 32-bit value are among the tokens tried.
TEST(CTierTest, OnlyTheThreeTierKeywordsGiveATier)
{
    for (const std::uint32_t token : {0U, 614U, 618U, 1U, 1191U, 0xFFFFFFFFU}) {
        EXPECT_EQ(GetTierByToken(token), nullptr) << token;
    }
}

TEST(CTierTest, TierOutranks)
{
    const CTier* const county = GetCountyTier();
    const CTier* const duchy = GetDuchyTier();
    const CTier* const kingdom = GetKingdomTier();
    // Null stands in the list to cover a missing tier on either side. It does not act as a lowest
    // rank: a kingdom outranks null, but a duchy and a county do not. No tier outranks itself.
    const CTier* const tiers[] = {county, duchy, kingdom, nullptr};
    // Row: tier a; column: tier b, in the order of tiers.
    const bool outranks[4][4] = {
        {false, false, false, false},
        {true, false, false, false},
        {true, true, false, true},
        {false, false, false, false},
    };
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(TierOutranks(tiers[a], tiers[b]), outranks[a][b]) << a << " over " << b;
        }
    }
}

TEST(CTierTest, NamesComeFromTheTextDatabase)
{
    // This has to run before the database is created, as it checks the text a tier gives while
    // there is none.
    EXPECT_STREQ(GetDuchyTier()->GetName(), CNewText::kUnknownString);

    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    // The folder must be chosen before the load, which takes its texts from there.
    ASSERT_TRUE(UseDataFolder(demo.string()));
    CreateTextDatabase()->LoadTextDatabase(0);
    EXPECT_EQ(std::string(GetCountyTier()->GetName()), "County");
    EXPECT_EQ(std::string(GetDuchyTier()->GetName()), "Duchy");
    EXPECT_EQ(std::string(GetKingdomTier()->GetName()), "Kingdom");
    // The database is shared by the whole process. Left in place, it would outlive this test and
    // give real names to later tests that expect none.
    DeleteTextDatabase();
}

} // namespace
