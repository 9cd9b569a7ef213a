/** @file CountryBlockTest.cpp The country block of scenarios and saves: its keys, its fatal errors and the block a save writes. */
#include "scenario/CountryBlock.h"

#include "CountryBlockWorld.h"

#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "world/CProvince.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

using CountryBlockTest = CountryBlockWorld;

// A repeated key overrides the earlier one, and a word where a number belongs changes nothing:
// capital = 12 followed by capital = east stays 12. Slot 1000 alone gives the tier, since the text
// has no tier key.
TEST_F(CountryBlockTest, TheBlockSetsWhatItNamesAndTheTierOfTheSlotComesFirst)
{
    CTQCountry& country = Read(1000, "badboy = 1.5 capital = 12 capital = east vp = 10 vp = 12 vp = many "
                                     "scutage = 0.1 crown_duty = 0.2 census_tax = 0.3 tolls = 0.4 upkeep = 0.6 church = 0.7 "
                                     "basevp = { 1.5, 2, 3 } lastwar = { year = 1090 month = june day = 3 } "
                                     "lastpeace = { year = 1095 } law_date_2 = { year = 1098 } "
                                     "event_chance = { 7 = 0.5 } event_chance = { 3 = 0.25 9 = 1 } "
                                     "disbandlosses = { light_cavalry = 100 } "
                                     "archivedgameevents = { year = 1099 month = may } 12, year = 1100 } 40, year = 1101 } 0, "
                                     "year = 1102 } 2147483647 } "
                                     "laws = { salic_primogeniture_law = yes church_supremacy = yes } } next = 1");
    // The reader must stand just past the country's own closing brace. If a nested block took one
    // brace too few or too many, another key would turn up here.
    EXPECT_EQ(NextKey(), "next");
    EXPECT_EQ(country.GetTier(), GetDuchyTier());
    EXPECT_STREQ(country.GetAIFile(), "default.ai");
    EXPECT_FLOAT_EQ(country.GetBadboy(), 1.5F);
    EXPECT_EQ(country.GetCapitalId(), 12);
    EXPECT_EQ(country.GetStartingCapitalId(), 12);
    EXPECT_FLOAT_EQ(country.GetVictoryPoints(), 12.0F);
    // The initial points keep the first vp, 10, while the current points move on to the second,
    // 12.
    EXPECT_FLOAT_EQ(country.GetInitialVictoryPoints(), 10.0F);
    EXPECT_FLOAT_EQ(country.GetScutageRate(), 0.1F);
    EXPECT_FLOAT_EQ(country.GetCrownDutyRate(), 0.2F);
    EXPECT_FLOAT_EQ(country.GetCensusTaxRate(), 0.3F);
    EXPECT_FLOAT_EQ(country.GetTollsRate(), 0.4F);
    EXPECT_FLOAT_EQ(country.GetUpkeepRate(), 0.6F);
    EXPECT_FLOAT_EQ(country.GetChurchRate(), 0.7F);
    // The text gives three of the seven base values; the four it leaves out must read as 0.
    const std::vector<float> base = {1.5F, 2.0F, 3.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_FLOAT_EQ(country.GetBaseValues().GetValue(i), base[i]) << i;
    }
    // CDate takes day, month and year, with months counted from 0, so june is 5. The day is kept
    // as written, and a date with a year alone gets day 0 and month 0.
    EXPECT_EQ(country.GetLastWar(), CDate(3, 5, 1090));
    EXPECT_EQ(country.GetLastPeace(), CDate(0, 0, 1095));
    // The key counts laws from 1 and the getter from 0, so law_date_2 is found at index 1.
    EXPECT_EQ(country.GetLawDate(1), CDate(0, 0, 1098));
    ASSERT_EQ(country.GetEventChances().size(), 2U); // the second block replaced the first
    EXPECT_EQ(country.GetEventChances()[0].id, 3);
    EXPECT_FLOAT_EQ(country.GetEventChances()[0].chance, 0.25F);
    EXPECT_EQ(country.GetEventChances()[1].id, 9);
    // In this list only the first date has an opening brace. Each later entry starts with a bare
    // year, closes its date with a brace and then gives the id, with or without a comma before the
    // next entry. The entries are copied to a vector so that order, dates and ids are compared at
    // once.
    std::vector<CTQTimeID> archived;
    for (const CTQTimeID& entry : country.GetArchivedGameEvents()) {
        archived.push_back(entry);
    }
    EXPECT_EQ(archived, (std::vector<CTQTimeID>{{CDate(0, 4, 1099), CTQID{7, 12}},
                                                {CDate(0, 0, 1100), CTQID{7, 40}},
                                                {CDate(0, 0, 1101), CTQID{7, 0}},
                                                {CDate(0, 0, 1102), CTQID{7, INT32_MAX}}}));
    // The two named laws set indices 0 and 14; index 13 shows that the neighbour of a set law
    // stays unset.
    EXPECT_TRUE(country.HasLaw(0));
    EXPECT_TRUE(country.HasLaw(14));
    EXPECT_FALSE(country.HasLaw(13));
}

TEST_F(CountryBlockTest, TheTierFollowsTheSlotUntilTheBlockNamesOne)
{
    struct Case {
        std::int32_t slot;
        std::string text;
        const CTier* tier;
    };
    // The cases stand on both sides of each boundary: 999 is the last county, 1000 to 1262 are
    // duchies and 1263 is the first kingdom. The last case gives a duchy's slot the tier of a
    // kingdom, and the key wins.
    const std::vector<Case> cases = {
        {999, "}", GetCountyTier()},          {1000, "}", GetDuchyTier()},
        {1262, "}", GetDuchyTier()},          {1263, "}", GetKingdomTier()},
        {1000, "tier = kingdom }", GetKingdomTier()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.slot, c.text).GetTier(), c.tier) << c.slot << " " << c.text;
    }
}

TEST_F(CountryBlockTest, TheFormOfGovernmentIsOneOfFourWordsAndAnyOtherLeavesIt)
{
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"feudal", 0}, {"republican", 1}, {"ecclestical", 2}, {"knight_order", 3}, {"tutorial", 1}, {"\"monarchy\"", 1},
    };
    for (const auto& [word, form] : cases) {
        // The form is first set to republican, which is 1. A word that is passed over therefore
        // shows as 1, which can't be mistaken for feudal, 0.
        CTQCountry& country = Read(1263, "form_of_goverment = republican form_of_goverment = " + word + " }");
        EXPECT_EQ(country.GetGovernment(), form) << word;
    }
}

TEST_F(CountryBlockTest, AReplacementBlockWithOneNestedBlockIsSkippedWhole)
{
    // The skip has to count braces. If it ended at the first closing brace, the next one would
    // close the country and badboy would never be read.
    CTQCountry& country = Read(1263, "replacement = { unit = { name = \"Old Guard\" } } badboy = 4 } next = 1");
    EXPECT_FLOAT_EQ(country.GetBadboy(), 4.0F);
    EXPECT_EQ(NextKey(), "next");
}

TEST_F(CountryBlockTest, TheControlledProvincesComeUnderTheCountryAndOnlyRealProvincesMayBeListed)
{
    CTQCountry& country = Read(1263, "controlledprovinces = { 3, 5 } }");
    // The link is checked from both ends: each province points to this very country, and the
    // country lists the ids in the order written.
    EXPECT_EQ(GetProvince(3)->GetController(), &country);
    EXPECT_EQ(GetProvince(5)->GetController(), &country);
    std::vector<std::int32_t> listed;
    for (const std::int32_t id : country.GetControlledProvinces()) {
        listed.push_back(id);
    }
    EXPECT_EQ(listed, (std::vector<std::int32_t>{3, 5}));
}

TEST_F(CountryBlockTest, EachFaultOfTheBlockHasItsFatalError)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // In the first case province 4 is valid and the 0 after it is still refused. Eight base values
    // are one more than the country holds.
    const std::vector<Case> cases = {
        {"controlledprovinces = { 4 0 } }", "(Illegal province ID  0)"},
        {"controlledprovinces = { 1004 } }", "(Illegal province ID  1004)"},
        {"controlledprovinces = { -2 } }", "(Illegal province ID  -2)"},
        {"basevp = { 1 2 3 4 5 6 7 8 } }", "(Too many values for basevp)"},
        {"basevp = { 1 two } }", "(basevp: Unexpected field)"},
        {"basevp = 3 }", "(No Left curly)"},
        {"unit = 3 }", "(No Left curly)"},
        {"ruler = { since = 3 } }", "(unknown lhs in scenario file (titleholder))"},
        {"archivedgameevents = { year = 1100 } -4 } }", "(country.archivedgameevents)"},
        // An id past 31 bits would wrap into a negative one.
        {"archivedgameevents = { year = 1100 } 2147483648 } }", "(country.archivedgameevents)"},
        {"archivedgameevents = { year = 1100 } }", "(country.archivedgameevents)"},
        {"laws = { peasant_rights = yes } }", "(Unknown )"},
        {"navy = 3 }", "(Country : Unexpected field)"},
        // The end of the file inside the block, or inside a replacement, ends the load.
        {"replacement = { unit = { }", "(end of file inside a replacement)"},
        {"badboy = 3", "(end of file inside a country)"},
    };
    // Each case gets a fresh country, which the fixture keeps until teardown even though its read
    // was cut short.
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf(1263, c.text), HasSubstr(c.message)) << c.text;
    }
}

TEST_F(CountryBlockTest, ASavedCountryReadsBackWithoutTheScenarioOnlyKeys)
{
    // The block names its ruler by type and id, so the character needs its id before the block is
    // read.
    CCharacter ruler;
    ruler.SetId(CTQID{kCharacterKind, 9});
    CTQCountry& country = Read(1263, "badboy = 2.25 form_of_goverment = ecclestical capital = 7 tier = duchy "
                                     "ruler = { character = { type = 6 id = 9 } } law_date_3 = { year = 1099 } "
                                     "laws = { semisalic_primogeniture_law = yes } warfare_dev_focus = 4 "
                                     "scutage = 0.25 controlledprovinces = { 7 8 } "
                                     "event_chance = { 3 = 0.5 } vp = 10 basevp = { 4 } }");
    EXPECT_EQ(country.GetRuler(), &ruler);
    // The order counts as well as the set of keys. The last wars, focuses and rates are written
    // even where the block gave none, but of the law dates only the third, the one that was set.
    // event_chance, vp and basevp are left out.
    const std::vector<std::uint32_t> expected = {
        kw_tag,        kw_lastpeace,         kw_lastwar,         kw_badboy,  kw_form_of_goverment, kw_capital,
        kw_tier,       kw_ruler,             kw_law_date_3,      kw_laws,    kw_warfare_dev_focus,
        kw_production_dev_focus, kw_culture_dev_focus, kw_scutage, kw_crown_duty, kw_census_tax, kw_tolls,
        kw_upkeep,     kw_church,            kw_controlledprovinces};
    EXPECT_EQ(KeysOf(WriteCountryBlock(country)), expected);

    // The text is taken while provinces 7 and 8 are still linked, so its list of controlled
    // provinces holds both.
    const std::string saved = Written(kw_country, WriteCountryBlock(country));
    // The provinces are released from the first country, so a controller found later can come only
    // from the second read.
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        GetProvince(id)->LinkController(nullptr);
    }
    // The block reads back after its tag, as the top level hands it over.
    CTQCountry& loaded = Read(1263, saved.substr(saved.find(GetTagFromId(1263)) + 4));
    // Writing the loaded country again must give the same text, which shows that no written value
    // is lost or changed by reading.
    EXPECT_EQ(Written(kw_country, WriteCountryBlock(loaded)), saved);
    EXPECT_EQ(loaded.GetRuler(), &ruler);
    EXPECT_EQ(loaded.GetGovernment(), 2);
    // Slot 1263 alone would make a kingdom, so a duchy here proves that the saved tier was read.
    EXPECT_EQ(loaded.GetTier(), GetDuchyTier());
    EXPECT_EQ(GetProvince(8)->GetController(), &loaded);
    // These three were set in the first country but not saved, so the loaded one has them empty or
    // 0.
    EXPECT_TRUE(loaded.GetEventChances().empty());
    EXPECT_FLOAT_EQ(loaded.GetInitialVictoryPoints(), 0.0F);
    EXPECT_FLOAT_EQ(loaded.GetBaseValues().GetValue(0), 0.0F);
}

TEST_F(CountryBlockTest, AtTheEndOfTheBlockTheCapitalIsChosenAmongTheRulersDemesne)
{
    // The capital the block names stands only while it is the best of the demesne: of
    // provinces 5 and 9, alike but for 9 being the named capital's own (x 10), 9 wins.
    CCharacter ruler;
    ruler.SetId(CTQID{kCharacterKind, 9});
    // The demesne must be filled before the read, because the choice is made as the block ends.
    ruler.GetDemesne().AddTail(5);
    ruler.GetDemesne().AddTail(9);
    GetProvince(5)->SetEconomy(10.0F);
    GetProvince(9)->SetEconomy(10.0F);
    CTQCountry& kept = Read(1000, "capital = 9 ruler = { character = { type = 6 id = 9 } } }");
    EXPECT_EQ(kept.GetCapitalId(), 9);
    CTQCountry& moved = Read(1000, "capital = 12 ruler = { character = { type = 6 id = 9 } } }");
    // Province 12 is not in the demesne and so can't be chosen. Provinces 5 and 9 are then equal,
    // and 5 is taken; the starting capital still keeps the 12 that the block named.
    EXPECT_EQ(moved.GetCapitalId(), 5);
    EXPECT_EQ(moved.GetFallbackCapitalId(), 5);
    EXPECT_EQ(moved.GetStartingCapitalId(), 12);
}

} // namespace
