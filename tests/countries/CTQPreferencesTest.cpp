/** @file CTQPreferencesTest.cpp Tests of a country's computer preferences: their defaults and their "ai-prefs" text form. */
#include "countries/CTQPreferences.h"

#include "core/TagTable.h"
#include "data/Keywords.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PreferencesTest = BlockFileTest;

// Copies the list from head to tail into a vector, so that one EXPECT_EQ can compare contents and
// order together and print both sides when they differ.
std::vector<std::int32_t> Values(const CList<std::int32_t>& list)
{
    std::vector<std::int32_t> values;
    for (const std::int32_t value : list) {
        values.push_back(value);
    }
    return values;
}

// Pins every default by exact value, the floats included. EXPECT_EQ on floats allows no tolerance,
// so a default that is changed even slightly, or reached by arithmetic instead of a literal, fails
// here.
TEST_F(PreferencesTest, EveryCountryPlaysWithTheBuiltInDefaults)
{
    const CTQPreferences prefs;
    EXPECT_EQ(prefs.weight, 1.0F);
    EXPECT_TRUE(prefs.firstIds.IsEmpty());
    EXPECT_TRUE(prefs.secondIds.IsEmpty());
    EXPECT_EQ(prefs.ferocity, 0U);
    EXPECT_EQ(prefs.war, 50);
    EXPECT_EQ(prefs.frontWeight, 4.0F);
    EXPECT_EQ(prefs.share, 0.2F);
    EXPECT_EQ(prefs.handOutLimit, 0.1F);
    for (const float weight : {prefs.invasion.base, prefs.invasion.random, prefs.invasion.coastal, prefs.invasion.beach,
                               prefs.invasion.distance, prefs.invasion.pocket, prefs.invasion.island,
                               prefs.invasion.enemy, prefs.invasion.adjacentenemy}) {
        EXPECT_EQ(weight, 1.0F);
    }
    EXPECT_TRUE(prefs.invasion.target.empty());
    EXPECT_TRUE(prefs.admiral.target.empty());
    // The round value at index 2 matters again below: the test that passes over a garrison block
    // checks that this 50 is still there.
    EXPECT_EQ(prefs.garrison.values, (std::array<std::int32_t, 11>{0, 0, 50, 55, 60, 100, 200, 100, 100, 100, 50}));
    EXPECT_TRUE(prefs.garrison.countries.empty());
    EXPECT_TRUE(prefs.garrison.provinces.empty());
    EXPECT_EQ(prefs.military.first, 1);
    EXPECT_EQ(prefs.military.weights, (std::array<float, 5>{30.0F, 5.0F, 10.0F, 5.0F, 10.0F}));
    EXPECT_EQ(prefs.military.counts, (std::array<std::int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(prefs.military.more, (std::array<std::int32_t, 2>{0, 0}));
    EXPECT_EQ(prefs.military.factors, (std::array<float, 4>{5.0F, 2.0F, 5.0F, 8.0F}));
    const WENFrontPrefs& front = prefs.front;
    EXPECT_EQ(front.reinforcementDays, 6);
    EXPECT_EQ(front.unnamed, 0.2F);
    EXPECT_EQ(front.panicRatio, 1.5F);
    EXPECT_EQ(front.panicRatioHuman, 1.0F);
    EXPECT_EQ(front.attackOdds, 2.5F);
    EXPECT_EQ(front.minAttackOdds, 1.0F);
    EXPECT_EQ(front.sufficientOdds, 3.0F);
    EXPECT_EQ(front.continueOdds, 1.0F);
    EXPECT_EQ(front.retreatOdds, 0.5F);
    EXPECT_EQ(front.stance, 1);
    EXPECT_EQ(front.counts, (std::array<std::int32_t, 2>{2, 2}));
    EXPECT_TRUE(front.countries.empty());
    EXPECT_EQ(prefs.construction.share, 0.2F);
    EXPECT_EQ(prefs.construction.values, (std::array<std::int32_t, 5>{4, 1, 10, 1, 5}));
    EXPECT_TRUE(prefs.construction.countries.IsEmpty());
    EXPECT_EQ(prefs.construction.more, (std::array<std::int32_t, 4>{5, 1, 1900, 1946}));
    EXPECT_TRUE(prefs.combat.IsEmpty());
    EXPECT_TRUE(prefs.influence.IsEmpty());
}

// Changes a few fields, writes them, checks the order of the keys, then reads the text into a
// second object and compares. The fields left alone show that reading does not disturb their
// defaults.
TEST_F(PreferencesTest, TheTextFormIsWrittenInItsOrderAndReadBack)
{
    ResetTagTables();
    CTQPreferences prefs;
    prefs.war = 75;
    prefs.ferocity = 1;
    prefs.combat.AddTail(12);
    prefs.combat.AddTail(7);
    prefs.influence.AddTail(30);
    // 2.5 and 0.25 have exact binary forms, so the trip through decimal text can give back the
    // same float and exact comparison is fair.
    prefs.invasion.coastal = 2.5F;
    prefs.invasion.adjacentenemy = 0.25F;
    // The list holds province 5 twice, the highest accepted id and a negative value. All three
    // entries must come back in this order, so the list may be neither sorted nor merged by id.
    prefs.invasion.target = {{5, 10}, {1003, -2}, {5, 3}};
    prefs.admiral.target = {{1, 4}};
    // The order belongs to the text form and not to the assignments above: admiral comes before
    // invasion although it was set later. The garrison, military, front and construction blocks
    // are written even though nothing in them was changed.
    EXPECT_EQ(KeysOf(prefs.Write()), (std::vector<std::uint32_t>{kw_war, kw_ferocity, kw_combat, kw_influence,
                                                                 kw_admiral, kw_invasion, kw_garrison, kw_military,
                                                                 kw_front, kw_construction}));

    // Written needs a key to put the block under, and kw_front serves only as that wrapper.
    const std::string written = Written(kw_front, prefs.Write());
    CTQPreferences read;
    // Read starts inside the block, so the text is cut just after the first opening brace. The
    // closing brace stays in and ends the block.
    read.Read(Open(written.substr(written.find('{') + 1)));
    EXPECT_EQ(read.war, 75);
    EXPECT_EQ(read.ferocity, 1U);
    EXPECT_EQ(Values(read.combat), (std::vector<std::int32_t>{12, 7}));
    EXPECT_EQ(Values(read.influence), (std::vector<std::int32_t>{30}));
    EXPECT_EQ(read.invasion.coastal, 2.5F);
    EXPECT_EQ(read.invasion.adjacentenemy, 0.25F);
    EXPECT_EQ(read.invasion.base, 1.0F);
    EXPECT_EQ(read.invasion.target, (WENProvinceValueList{{5, 10}, {1003, -2}, {5, 3}}));
    EXPECT_EQ(read.admiral.target, (WENProvinceValueList{{1, 4}}));
    EXPECT_EQ(NextKey(), "(none)") << "the top block ends with the file";
}

// Tries both ends of the id range: 0 and 1004 are dropped, while 1 and 1003 are kept. Of the five
// invasion entries three remain, in file order, with 17 listed twice.
TEST_F(PreferencesTest, ATargetListSkipsIdsOutsideTheProvincesAndKeepsDuplicates)
{
    CTQPreferences prefs;
    prefs.invasion.target = {{9, 9}}; // a list read anew starts empty
    // No closing brace follows the last block, so here the end of the text ends the top block,
    // unlike in the round trip above.
    prefs.Read(Open("invasion = { target = { 0 = 5 1004 = 6 17 = 1 17 = 2 1 = -3 } } admiral = { target = { 1003 = 4 } } "
                    "garrison = { 1 = 2 } military = { } front = { x = { y = 1 } } construction = { } }"));
    EXPECT_EQ(prefs.invasion.target, (WENProvinceValueList{{17, 1}, {17, 2}, {1, -3}}));
    EXPECT_EQ(prefs.admiral.target, (WENProvinceValueList{{1003, 4}}));
    EXPECT_EQ(prefs.garrison.values[2], 50) << "the planning blocks are passed over";
}

TEST_F(PreferencesTest, AnUnknownKeyStopsTheLoad)
{
    // A block key with a plain value would read the rest of the file as its block.
    for (const char* text : {"admiral = 5 war = 1", "garrison = 3 war = 1", "influence = FRA"}) {
        // Any failure text will do for these, since the wording depends on where the misread block
        // breaks off. Each text gets a fresh object, so nothing carries over from the one before.
        EXPECT_FALSE(FailureOf(text, [](CScriptReader& reader) { CTQPreferences().Read(reader); }).empty()) << text;
    }
    // An unknown key is refused at the top level and inside both blocks. The name base is a field
    // of invasion, yet admiral does not take it.
    for (const char* text : {"war = 10 tactics = 3", "invasion = { speed = 2 }", "admiral = { base = 1 }"}) {
        EXPECT_NE(FailureOf(text, [](CScriptReader& reader) { CTQPreferences().Read(reader); })
                      .find("ai-prefs : Unexpected field"),
                  std::string::npos)
            << text;
    }
}

} // namespace
