/** @file CTQScenarioInformationTest.cpp The header of scenarios and saves: reading it, its selectable nations, its id counters and the header a save writes. */
#include "scenario/CTQScenarioInformation.h"

#include "ScenarioWorld.h"

#include "core/CConfig.h"
#include "core/CIdentity.h"
#include "core/ConfigBlock.h"
#include "core/CTQDynamicObject.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/TerrainTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Reads header blocks straight into a scenario information object, or through a full Load, and
// writes them back out, checking each field against the text or the running game. Reading a header
// also touches global state: the marks for a save and a tutorial, and the counter for new ids. The
// writing tests build countries, rulers and titles by hand, write the header and read it again, so
// that what is saved and what is loaded are held to the same values. Tests that put their own
// objects into the world's tables take them out before they end.
class ScenarioInformationTest : public ScenarioWorld {
protected:
    /// Reads the text as a header block, its "{" taken.
    CTQScenarioInformation& Header(const std::string& text)
    {
        // Each call starts from a new object, so nothing carries over from an earlier text. It
        // also destroys the previous one: a reference from an earlier call must not be used after
        // the next.
        info_ = std::make_unique<CTQScenarioInformation>();
        info_->Read(Open(text));
        return *info_;
    }
    static std::string Tag(int slot) { return GetTagFromId(slot); }

    std::unique_ptr<CTQScenarioInformation> info_;
};

TEST_F(ScenarioInformationTest, AHeaderKeepsWhatItGivesAndLeavesTheRestAsMade)
{
    const std::string dna25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    const CTQScenarioInformation& header =
        Header("name = \"The Long Winter\" tutorial = yes startyear = 1066 endyear = 1454 saved = no "
               "optionmode = 1 optionfile = \"winter.cfg\" tutorialfile = \"tutorial\\\\first.txt\" "
               "set_ai_aggresive = 3 set_gamespeed = 5 " +
               Tag(1000) + " = { type = duchy gender = female dna = \"" + dna25 + "\" title = { " + Tag(1000) +
               ", " + Tag(3) + " } } " + Tag(1263) + " = { } } next = 1");
    // The key after the closing brace is still there to be read, so the header took its own block
    // and nothing beyond it.
    EXPECT_EQ(NextKey(), "next");
    EXPECT_STREQ(header.GetName(), "The Long Winter");
    EXPECT_TRUE(header.IsTutorial());
    EXPECT_EQ(header.GetStartYear(), 1066);
    EXPECT_EQ(header.GetEndYear(), 1454);
    EXPECT_TRUE(header.IsSaved()); // "saved" marks a save whatever its value
    EXPECT_EQ(header.GetOptionMode(), 1);
    EXPECT_STREQ(header.GetOptionFile(), "winter.cfg");
    // The text holds two backslashes in a row and both are kept, since the reader does not treat
    // the first as an escape.
    EXPECT_STREQ(header.GetTutorialFile(), "tutorial\\\\first.txt");
    EXPECT_EQ(header.GetAiAggressiveness(), 3);
    // The text gives no difficulty, so this is the value a new header starts with; -1 tells "not
    // given" apart from a difficulty of 0.
    EXPECT_EQ(header.GetDifficulty(), -1);
    EXPECT_EQ(header.GetGameSpeed(), 5);
    // The same reading also sets the game's own marks, outside the header object, for a load from
    // a save and for a tutorial.
    EXPECT_TRUE(IsLoadedFromSave());
    EXPECT_TRUE(IsTutorial());

    // Nations keep the order in which the header names them, apart from the lookup by slot below.
    EXPECT_EQ(header.GetNationOrder(), (std::vector<std::int32_t>{1000, 1263}));
    const CTQSelectableNation* duchy = header.GetNation(1000);
    ASSERT_NE(duchy, nullptr);
    EXPECT_EQ(duchy->GetType(), static_cast<std::uint32_t>(kw_duchy));
    EXPECT_EQ(duchy->GetGender(), 1);
    EXPECT_STREQ(duchy->GetDna(), "ABCDEFGHIJKLMNOPQRST"); // cut to its 20 characters
    EXPECT_EQ(duchy->GetTitles(), (std::vector<int>{1000, 3}));
    const CTQSelectableNation* plain = header.GetNation(1263);
    ASSERT_NE(plain, nullptr);
    // An empty block still makes a nation, filled with defaults: twenty digits of dna, the rank of
    // a county and gender 0.
    EXPECT_STREQ(plain->GetDna(), "01234567890123456789");
    EXPECT_EQ(plain->GetType(), static_cast<std::uint32_t>(kw_county));
    EXPECT_EQ(plain->GetGender(), 0);
    EXPECT_EQ(header.GetNation(1001), nullptr);

    // A name that is a bare word is no name; file names longer than their room are cut.
    EXPECT_STREQ(Header("name = tutorial }").GetName(), "");
    const CTQScenarioInformation& longNames =
        Header("optionfile = \"" + std::string(300, 'o') + "\" tutorialfile = \"" + std::string(300, 't') + "\" }");
    EXPECT_EQ(std::string(longNames.GetOptionFile()), std::string(255, 'o'));
    EXPECT_EQ(std::string(longNames.GetTutorialFile()), std::string(255, 't'));
}

TEST_F(ScenarioInformationTest, ANationNamedTwiceKeepsItsPlaceAndItsLastBlock)
{
    const CTQScenarioInformation& header = Header(Tag(1263) + " = { gender = female } " + Tag(1000) + " = { } " +
                                                  Tag(1263) + " = { dna = \"77\" } }");
    EXPECT_EQ(header.GetNationOrder(), (std::vector<std::int32_t>{1263, 1000}));
    // The second block replaces the first instead of adding to it: the gender falls back to 0
    // because the last block does not repeat it. The nation's place in the order is still that of
    // its first mention.
    EXPECT_EQ(header.GetNation(1263)->GetGender(), 0);
    EXPECT_STREQ(header.GetNation(1263)->GetDna(), "77");
}

TEST_F(ScenarioInformationTest, TheOwnerAndCapitalListsFillTheirTablesFromTheStartAndNoFurther)
{
    std::string capitals = "capital = { ";
    // Runs one step past the table on purpose: the last number, 999, has no slot and must be
    // dropped. The others repeat 0 to 6, so slot 13 holds 6.
    for (int slot = 0; slot <= kCountrySlotCount; ++slot) {
        capitals += std::to_string(slot == kCountrySlotCount ? 999 : slot % 7) + ", ";
    }
    // The list mixes a comma and a plain space between its numbers, and both must separate them.
    // The three owners go to provinces 0, 1 and 2.
    const CTQScenarioInformation& header = Header("province = { 0, 1263 1000 } " + capitals + "} }");
    EXPECT_EQ(header.GetProvinceOwner(0), 0);
    EXPECT_EQ(header.GetProvinceOwner(1), 1263);
    EXPECT_EQ(header.GetProvinceOwner(2), 1000);
    EXPECT_EQ(header.GetProvinceOwner(3), 0);
    EXPECT_EQ(header.GetCapital(13), 6);
    // The last slot still has its own number, so the 999 behind it was not written over it.
    EXPECT_EQ(header.GetCapital(kCountrySlotCount - 1), (kCountrySlotCount - 1) % 7);
}

TEST_F(ScenarioInformationTest, AnIdRestoresOnlyTheCounterOfADynamicKind)
{
    // Stands in the registry while the header is read, and so shows whether the null id leaves the
    // registered identities alone.
    CIdentity registered;
    registered.SetId(CTQID{kCharacterKind, 77});
    Header("id = { type = 0 id = 0 } id = { type = 4712 id = 300 } }");
    // The null id would have thrown the registries away, and this character with them.
    EXPECT_EQ(FindIdentity(CTQID{kCharacterKind, 77}), &registered);
    // The second id is of a dynamic kind and sets the counter to 300, so the next id is 301.
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 301}));
}

TEST_F(ScenarioInformationTest, UnknownKeysAndTagsAreFatal)
{
    const auto read = [](CScriptReader& reader) {
        CTQScenarioInformation header;
        header.Read(reader);
    };
    struct Case {
        std::string text;
        std::string message;
    };
    // The texts start inside the header, so the last brace of each row closes the header itself.
    // "difficulty" fails because the header's key is set_difficulty, and a tag that belongs to no
    // slot is treated like any unknown key.
    const std::vector<Case> cases = {
        {"difficulty = 3 }", "ScenarioInfo : Unexpected field"},
        {"QQQQ = { } }", "ScenarioInfo : Unexpected field"},
        {"---- = { } }", "ScenarioInfo : Unexpected field"},
        {Tag(1000) + " = { ruler = 4 } }", "Selectable Nation : Unexpected field"},
        {"province = { 1, two } }", "ScenarioInfo : a list holds something else than numbers"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf(c.text, read), HasSubstr("(" + c.message + ")")) << c.text;
    }
}

TEST_F(ScenarioInformationTest, ASecondHeaderReplacesTheFirstWholeNationsIncluded)
{
    Load("header = { name = \"First\" set_difficulty = 2 " + Tag(1000) + " = { } } header = { startyear = 1200 }");
    const CTQScenarioInformation* header = global_->GetScenarioInfo();
    ASSERT_NE(header, nullptr);
    // The second header gives just a start year. Name, difficulty and nations are back at their
    // defaults, so the first header was replaced whole and not merged.
    EXPECT_STREQ(header->GetName(), "");
    EXPECT_EQ(header->GetDifficulty(), -1);
    EXPECT_EQ(header->GetStartYear(), 1200);
    EXPECT_EQ(header->GetNation(1000), nullptr);
    EXPECT_TRUE(header->GetNationOrder().empty());
}

// A save loaded and saved again must write the same nation: a reload keeps the ruler's
// 14 portrait digits alone and rebuilds his titles of a rank in table order.
TEST_F(ScenarioInformationTest, ANationFromARulerHoldsWhatAReloadOfHimGives)
{
    CTQCountry country(1000);
    SetCountryAt(1000, &country);
    CCharacter ruler; // made in play: the default text runs past his 14 digits
    ruler.SetId(CTQID{kCharacterKind, 1000});
    ruler.SetCountry(&country);
    country.SetRuler(&ruler);
    // The titles are handed out in the order 7, 1000, 5 on purpose, so that the order expected
    // below cannot come from the order of giving.
    LookupTitle(7)->SetHolder(&ruler);
    LookupTitle(1000)->SetHolder(&ruler);
    LookupTitle(5)->SetHolder(&ruler);

    const CTQSelectableNation nation = CTQSelectableNation::FromRuler(1000, ruler);
    EXPECT_STREQ(nation.GetDna(), "01234567890123");
    // The duchy comes first and the counties follow by their place in the table, 5 before 7.
    EXPECT_EQ(nation.GetTitles(), (std::vector<int>{1000, 5, 7}));
    EXPECT_EQ(nation.GetType(), static_cast<std::uint32_t>(kw_duchy));

    // The country and the ruler live on this test's stack. The slot, the titles and the provinces
    // must let go of them here, or later tests would follow pointers to objects that no longer
    // exist.
    SetCountryAt(1000, nullptr);
    for (const int title : {7, 1000, 5}) {
        LookupTitle(title)->SetHolder(nullptr);
    }
    for (const int county : {7, 5}) {
        GetProvince(county)->LinkController(nullptr); // they followed their titles to the duke's country
    }
}

TEST_F(ScenarioInformationTest, ASaveWritesTheRunningGamesSettingsNationsCapitalsAndOwners)
{
    CConfig* config = CreateConfig();
    config->GetBlock().SetAiAggressiveness(2);
    config->GetBlock().SetDifficulty(4);
    config->GetBlock().SetGameSpeed(6);
    global_->SetName("Autumn");
    const CTQDynamicObject army(CTQID{4713, 12});

    // Slot 1000 is a Catholic feudal duke: his nation is written. Slot 1001's ruler is
    // Muslim, slot 1002 a republic, slot 1003's ruler holds nothing: none is written.
    std::vector<std::unique_ptr<CTQCountry>> countries;
    // Declared after the countries, so the rulers are destroyed before the countries they belong
    // to.
    std::vector<std::unique_ptr<CCharacter>> rulers;
    for (int slot = 1000; slot <= 1003; ++slot) {
        countries.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries.back().get());
        rulers.push_back(std::make_unique<CCharacter>());
        rulers.back()->SetId(CTQID{kCharacterKind, slot});
        rulers.back()->SetCountry(countries.back().get());
        countries.back()->SetRuler(rulers.back().get());
        // Leaving out 1003 gives a ruler without a single title, the last of the four cases.
        if (slot != 1003) {
            LookupTitle(slot)->SetHolder(rulers.back().get());
        }
    }
    GetProvince(5)->SetProvinceId(5);
    GetProvince(5)->SetTerrain(kTerrainPlains); // water has no owner
    LookupTitle(5)->SetHolder(rulers[0].get());
    rulers[0]->SetGender(CCharacter::kFemale);
    rulers[1]->SetReligion(2);
    countries[2]->SetGovernment(1);
    countries[0]->SetCapitalId(5);

    CTQScenarioInformation header;
    const std::vector<std::uint32_t> keys = KeysOf(header.Write());
    const std::string written = Written(kw_header, header.Write());
    // Writing also renames the option file after the running game: the name "Autumn" gives
    // "Autumn.cfg".
    EXPECT_STREQ(header.GetOptionFile(), "Autumn.cfg");
    // The order of the keys is checked as well as their presence. The tutorial file is absent
    // because this game is no tutorial.
    const std::vector<std::uint32_t> expected = {
        kw_name, kw_tutorial, kw_startyear, kw_endyear, kw_saved, kw_optionmode, kw_set_ai_aggresive,
        kw_set_difficulty, kw_set_gamespeed, kw_optionfile, kw_id,
        0, // the one nation, under its tag
        kw_capital, kw_province};
    EXPECT_EQ(keys, expected);

    CTQScenarioInformation readBack;
    // Read expects the opening brace to be taken already, so the written text is handed over from
    // behind its first brace.
    readBack.Read(Open(written.substr(written.find('{') + 1)));
    EXPECT_TRUE(readBack.IsSaved());
    EXPECT_EQ(readBack.GetAiAggressiveness(), 2);
    EXPECT_EQ(readBack.GetDifficulty(), 4);
    EXPECT_EQ(readBack.GetGameSpeed(), 6);
    EXPECT_STREQ(readBack.GetOptionFile(), "Autumn.cfg");
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 1})); // the counter of kind 4713 was written, not this machine's
    EXPECT_EQ(readBack.GetNationOrder(), (std::vector<std::int32_t>{1000}));
    const CTQSelectableNation* nation = readBack.GetNation(1000);
    ASSERT_NE(nation, nullptr);
    EXPECT_EQ(nation->GetType(), static_cast<std::uint32_t>(kw_duchy));
    EXPECT_EQ(nation->GetGender(), 1);
    EXPECT_EQ(nation->GetTitles(), (std::vector<int>{1000, 5}));
    EXPECT_EQ(readBack.GetCapital(1000), 5);
    EXPECT_EQ(readBack.GetCapital(1001), 0);
    // The owner comes from the holder of the province's title: title 5 belongs to the duke of slot
    // 1000. Province 6 has no such holder and is written as 0.
    EXPECT_EQ(readBack.GetProvinceOwner(5), 1000);
    EXPECT_EQ(readBack.GetProvinceOwner(6), 0);

    // The tables hold plain pointers to the countries and rulers owned by the two vectors, so
    // slots and titles are emptied before the vectors destroy them.
    for (auto& country : countries) {
        SetCountryAt(country->GetId().number, nullptr);
    }
    for (const int title : {1000, 1001, 1002, 5}) {
        LookupTitle(title)->SetHolder(nullptr);
    }
    GetProvince(5)->LinkController(nullptr); // it followed its title to the duke's country
    DeleteConfig();
}

// A saved tutorial keeps its lesson's file, so that the load goes on with that lesson.
TEST_F(ScenarioInformationTest, ASavedTutorialKeepsItsTutorialFile)
{
    CTQScenarioInformation header;
    header.Read(Open("tutorial = yes tutorialfile = \"tutorial\\chapter1.csv\" }"));
    ASSERT_STREQ(header.GetTutorialFile(), "tutorial\\chapter1.csv");
    const std::vector<std::uint32_t> keys = KeysOf(header.Write());
    // Guards the two lookups by index that follow.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[1], static_cast<std::uint32_t>(kw_tutorial));
    // The file's key comes right behind the tutorial mark, where the header of an ordinary game
    // goes straight on to the start year.
    EXPECT_EQ(keys[2], static_cast<std::uint32_t>(kw_tutorialfile));
    const std::string written = Written(kw_header, header.Write());
    CTQScenarioInformation readBack;
    readBack.Read(Open(written.substr(written.find('{') + 1)));
    EXPECT_TRUE(readBack.IsTutorial());
    EXPECT_STREQ(readBack.GetTutorialFile(), "tutorial\\chapter1.csv");
    // Reading a tutorial header switched on the game's own tutorial mark, which would otherwise
    // stay on for the tests after this one.
    SetTutorial(false);
}

} // namespace
