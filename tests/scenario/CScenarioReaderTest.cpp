/** @file CScenarioReaderTest.cpp The top level of scenarios and saves: its keys, their order rules, includes and fatal errors. */
#include "scenario/CScenarioReader.h"

#include "ScenarioWorld.h"

#include "countries/CRelations.h"
#include "data/CFlags.h"
#include "military/CBattleResult.h"
#include "military/CDivision.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "support/RecordingLoadingDisplay.h"
#include "scenario/CTQScenarioInformation.h"
#include "scenario/TutorialPosition.h"
#include "realm/CTier.h"
#include "script/CNewGameEvent.h"
#include "script/CScriptedEventManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// Feeds short scenario and save texts, and a few included files, to the reader through the base
// fixture's Load and LoadFailure. A text that reads is judged by the world it leaves behind:
// countries, characters, titles, relations, wars, events, the id counter and the map's view. A
// text that must not read is judged by the wording of its fatal error and, in many tests, by the
// line and file the error names. That world is shared, global state, so the order of statements
// within one text matters, and a second Load in the same test can meet what an earlier one made.
class ScenarioReaderTest : public ScenarioWorld {
protected:
    /// A character block of id (6, number) born on the day given.
    static std::string Character(int number, int day)
    {
        // The date is the birth date, and the block ends in a space so that blocks can be strung
        // together into one text. Everybody made here is born in May 1100, so a test that sets a
        // start date decides by the day alone who is already born.
        return "character = { id = { type = 6 id = " + std::to_string(number) +
               " } name = \"Ole\" date = { year = 1100 month = may day = " + std::to_string(day) + " } } ";
    }
    /// A title block giving the title of the tag to character (6, number).
    static std::string HeldTitle(int index, int number)
    {
        // The holder is named by id, so the title means something only once it is linked to the
        // character of that id; the dynasty tests below rest on that step.
        return "title = { tag = " + std::string(GetTagFromId(index)) + " holder = { character = { type = 6 id = " +
               std::to_string(number) + " } startdate = { year = 1090 } } } ";
    }
    // Copies the game's own list into a vector so that a test can check the size and then index
    // the entries.
    static std::vector<CCharacter*> Listed(CIndexedList<CCharacter*>& list)
    {
        std::vector<CCharacter*> listed;
        for (CCharacter* character : list) {
            listed.push_back(character);
        }
        return listed;
    }
};

TEST_F(ScenarioReaderTest, EachRuleOfTheTopLevelHasItsFatalError)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // Each row breaks one rule and keeps the rest of the statement plausible. The title row, for
    // example, gives its liege a real tag, so the error can come from nothing but the missing tag
    // in front of it. The province ids 1004 and -1 lie on either side of the accepted range, and
    // the load of province 0 below marks its lower end.
    const std::vector<Case> cases = {
        {"armies = { }", "Illegal top level object"},
        {"globaldata = 1", "No left curly"},
        {"header = yes", "No left curly"},
        {"interface = 3", "No left curly"},
        {"title = { liege = " + std::string(GetTagFromId(1)) + " }", "tag HAS to be first in title"},
        {"country = { capital = 3 }", "tag HAS to be first in country"},
        {"country = { tag = QQQQ }", "unknown tag"},
        {"title = { tag = ---- }", "unknown tag"},
        {"province = { name = \"Ashby\" }", "id HAS to be first in province"},
        {"province = { id = 1004 }", "illegal province id"},
        {"province = { id = -1 }", "illegal province id"},
        {"interface = { group4 = { unit = { type = 4712 id = 1 } } }", "not id field in unitlist"},
        {"interface = { x = 1 }", "unknown interface data"},
        {"combat = 7", "No left curly"},
    };
    for (const Case& c : cases) {
        // The parentheses are part of the expected text, so the message must match from its first
        // letter to its last, not just contain the words.
        EXPECT_THAT(LoadFailure(c.text), HasSubstr("ERROR : (" + c.message + ")")) << c.text;
    }
    // Province 0 is a province like the others.
    EXPECT_NO_THROW(Load("province = { id = 0 }"));
}

TEST_F(ScenarioReaderTest, ANumberBeyondItsFieldIsAScriptErrorNamingTheLineInsteadOfWrapping)
{
    // Both prefixes leave their block open; each row adds its one bad field and then the closing
    // brace.
    const std::string country = "country = { tag = " + std::string(GetTagFromId(1)) + " ";
    const std::string character = "character = { id = { type = 6 id = 1 } name = \"Ole\" date = { year = 1090 } ";
    const std::string huge(40, '9');
    struct Case {
        std::string text;
        std::string number;
    };
    // The numbers are chosen so that cutting them to the field's width would give a believable
    // value. 4294967301 is 2^32 + 5 and would become 5, 65546 is 65536 + 10 and would become 10,
    // and 4294967297 would become 1. Forty nines lie above the largest float, about 3.4e38, so a
    // plain conversion would give infinity.
    const std::vector<Case> cases = {
        {country + "controlledprovinces = { 4294967301 } }", "4294967301"}, // province 5 once wrapped
        {"character = { id = { type = 65546 id = 1 } }", "65546"},           // type 10 once wrapped
        {"character = { id = { type = 6 id = 4294967297 } }", "4294967297"},
        {"globaldata = { startdate = { year = 99999 } }", "99999"},
        {character + "score = { gold = " + huge + ".0 } }", huge + ".0"}, // no infinity in a save
        {character + "court = 99999999999 }", "99999999999"},
    };
    for (const Case& c : cases) {
        const std::string failure = LoadFailure("name = \"Wraps\"\n" + c.text);
        EXPECT_THAT(failure, HasSubstr("number out of range: " + c.number)) << c.text;
        EXPECT_THAT(failure, HasSubstr("Line = 2 file = scenarios\\test.tqg")) << c.text;
    }
    // The edges of each field still read.
    Load("globaldata = { startdate = { year = 1100 month = may day = 9 } }\n" + character +
         "court = 2147483647 score = { gold = 3.5 } }\n"
         "character = { id = { type = 6 id = 2147483647 } name = \"Last\" date = { year = 1090 } }");
    // 2147483647 is the largest signed 32-bit number; it must pass both as a court and as an id.
    // Both characters were born in 1090, before the start date of 1100, so both are listed.
    ASSERT_EQ(Characters().GetCount(), 2);
}

TEST_F(ScenarioReaderTest, EachKindOfBrokenSaveIsAScriptErrorNamingItsLineOrLoadsCleanly)
{
    const std::string kingdom = GetTagFromId(1263);
    // A small save as the game writes one, each statement that the rows break on a line
    // of its own.
    const std::string save = "name = \"Broken\"\n"
                             "header = { startyear = 1066 saved = yes id = { type = 4712 id = 40 } }\n"
                             "globaldata = { startdate = { year = 1100 month = may day = 9 }\n"
                             "flags = { harvest_feast = 2 }\n"
                             "war = { id = { type = 4712 id = 30 } type = 1 startdate = { year = 1099 }\n"
                             "battle_result = { province = 412 attacker_won = yes } } }\n"
                             "province = { id = 412 culture = norse\n"
                             "loyalty = { peasants = 0.500 } }\n"
                             "character = { id = { type = 6 id = 1 } name = \"Ole\"\n"
                             "date = \"10700311\"\n"
                             "attributes = { martial = 12.000 }\n"
                             "dna = \"01234567890123\" court = 2 }\n"
                             "country = { tag = " + kingdom + "\n"
                             "badboy = 1.500 capital = 412\n"
                             "controlledprovinces = { 412, 411 }\n"
                             "tier = kingdom }\n"
                             "include = \"scenarios\\part.tqg\"\n";
    // A battle is read at the end of a save; one without an army on either side would be
    // dropped, so the rows add theirs with the break in its first line.
    const std::string last = "include = \"scenarios\\part.tqg\"\n";
    // Written once, ahead of the loop. The load after the loop still expects character 2 from this
    // file, so it has to outlast the TearDown and SetUp made after each row.
    WriteGameFile("scenarios\\part.tqg", "character = { id = { type = 6 id = 2 } name = \"Kari\" date = { year = 1090 } }");

    // One way to break the save. The statement is replaced by its broken form, or the save is cut
    // off right before it, and the message tells which error must follow.
    struct Case {
        const char* kind;
        std::string statement; ///< what the row breaks: the first place it stands in the save
        std::string broken;    ///< what it becomes; the save ends before it when `cut`
        std::string message;   ///< the script error's, or empty for a clean load
        bool cut = false;
    };
    // Rows for numbers use values just past a field or far past it: 4294967705 would be out of
    // place, so the battle row takes 2^32 + 412, which a 32-bit cut would turn into the save's own
    // province 412. In dates the digits after the year are month and day counted from zero, so
    // 10701129 still reads while month 12 in 10701201 fails. The block rows put braces where a
    // single value belongs; without an error there, the fields inside could be taken for fields of
    // the block around them.
    const std::vector<Case> cases = {
        {"cut in a block", "dna = ", "", "end of file inside a character block", true},
        {"cut in a list", ", 411 }", "", "end of file inside a list", true},
        {"cut in the flags", "2 }\nwar", "", "Flags : unexpected end of file", true},
        {"stray word at the top", "country = {", "stray country = {", "a word without \"=\" in a game file"},
        // Inside a block a word without "=" is dropped with the token after it.
        {"stray word in a block", "court = 2", "stray court = 2", ""},
        {"combat province past 2^32", last, last + "combat = { province = 4294967305 }\n",
         "number out of range: 4294967305"},
        {"phase day past 2^32", last, last + "combat = { phase_counter = 4294967305 }\n",
         "number out of range: 4294967305"},
        {"battle province past 2^32", "province = 412 att", "province = 4294967708 att",
         "number out of range: 4294967708"},
        {"negative id kind", "type = 6 id = 1", "type = -6 id = 1", "number out of range: -6"},
        {"integer past 64 bits", "court = 2", "court = 99999999999999999999", "number out of range: 99999999999999999999"},
        {"nan estate", "peasants = 0.500", "peasants = nan", "number out of range: nan"},
        {"inf badboy", "badboy = 1.500", "badboy = inf", "number out of range: inf"},
        {"1e39 attribute", "martial = 12.000", "martial = 1e39", "number out of range: 1e39"},
        {"flag past 16 bits", "harvest_feast = 2", "harvest_feast = 70000", "number out of range: 70000"},
        {"date day past the month", "date = \"10700311\"", "date = \"102400257\"", "number out of range: 257"},
        {"date month past the year", "date = \"10700311\"", "date = \"10339999\"", "number out of range: 99"},
        {"date month past the year", "date = \"10700311\"", "date = \"10701201\"", "number out of range: 12"},
        {"block for a character's genes", "dna = \"01234567890123\"", "dna = { court = 5 }", "a value must follow"},
        {"block for a character's name", "court = 2", "name = { court = 5 } court = 2", "a value must follow"},
        {"block for a character's tag", "court = 2", "tag = { court = 5 } court = 2", "a value must follow"},
        {"block for a character's gender", "court = 2", "gender = { court = 5 } court = 2", "a value must follow"},
        {"block for a character's religion", "court = 2", "religion = { court = 5 } court = 2", "a value must follow"},
        {"block for a character's culture", "court = 2", "culture = { court = 5 } court = 2", "a value must follow"},
        {"block for a character's home", "court = 2", "home = { court = 5 } court = 2", "a value must follow"},
        {"block for a country's form_of_goverment", "tier = kingdom", "form_of_goverment = { tier = duchy } tier = kingdom", "a value must follow"},
        {"block for a country's capital", "tier = kingdom", "capital = { tier = duchy } tier = kingdom", "a value must follow"},
        {"block for a country's vp", "tier = kingdom", "vp = { tier = duchy } tier = kingdom", "a value must follow"},
        {"block for an army's name", "tier = kingdom", "unit = { name = { } } tier = kingdom", "a value must follow"},
        {"block for an army's retreat", "tier = kingdom", "unit = { retreat = { } } tier = kingdom", "a value must follow"},
        {"block for an army's location", "tier = kingdom", "unit = { location = { } } tier = kingdom", "a value must follow"},
        {"block for a division's name", "tier = kingdom", "division = { name = { } } tier = kingdom", "a value must follow"},
        {"block for a division's culture", "tier = kingdom", "division = { culture = { } } tier = kingdom", "a value must follow"},
        {"block for a division's mercenaries", "tier = kingdom", "division = { mercenaries = { } } tier = kingdom", "a value must follow"},
        {"block for a division's morale", "tier = kingdom", "division = { morale = { } } tier = kingdom", "a value must follow"},
        {"block for a country's tier", "tier = kingdom", "tier = { badboy = 30.0 }", "a value must follow"},
        {"block for a country's badboy", "badboy = 1.500", "badboy = { tier = duchy }", "a value must follow"},
        {"block for a province's culture", "culture = norse", "culture = { id = 7 }", "Province : Unexpected field"},
        {"block for a combat's province", last, last + "combat = { province = { id = 7 } }\n", "a value must follow"},
        {"block for a combat's phase", last, last + "combat = { phase = { province = 7 } }\n", "a value must follow"},
        {"block for a date's day", "day = 9", "day = { year = 1 }", "a value must follow"},
        {"block for a date's year", "year = 1099", "year = { day = 1 }", "a value must follow"},
        {"block for a flag", "harvest_feast = 2", "harvest_feast = { a = 1 }", "a value must follow"},
        {"block for a header word", "saved = yes", "saved = { startyear = 1 }", "ScenarioInfo : Unexpected field"},
        {"block for an include", "include = \"scenarios\\part.tqg\"", "include = { }", "a value must follow"},
        {"block for the name", "name = \"Broken\"", "name = { }", "a value must follow"},
        {"block for an event file", last, "event = { }\n" + last, "a value must follow"},
        {"block for a province's id", "id = 412", "id = { type = 1 }", "a value must follow"},
        {"block for the header's name", "startyear", "name = { } startyear", "ScenarioInfo : Unexpected field"},
        {"block for the tutorial", "startyear", "tutorial = { } startyear", "ScenarioInfo : Unexpected field"},
        {"block for a title's tier", last, "title = { tag = " + kingdom + " tier = { } }\n" + last, "a value must follow"},
        {"block for a title's liege", last, "title = { tag = " + kingdom + " liege = { } }\n" + last, "a value must follow"},
        {"block for a battle's winner", "attacker_won = yes", "attacker_won = { no_of_attackers = 1 }", "a value must follow"},
        {"block for the battle's aggressor", "attacker_won", "aggressor_is_attacker = { } attacker_won", "a value must follow"},
        // The edges of each field still read.
        {"last day of the year", "date = \"10700311\"", "date = \"10701129\"", ""},
        {"flag at 16 bits", "harvest_feast = 2", "harvest_feast = -32768", ""},
        {"id at 32 bits", "type = 6 id = 1 }", "type = 6 id = 4294967295 }", ""},
    };
    for (const Case& c : cases) {
        // The search stops at the first match, so a statement has to be long enough to hit the
        // intended place. "province = 412 att", for instance, picks the battle's province by the
        // word that follows it.
        const std::size_t at = save.find(c.statement);
        // A row whose statement is no longer in the save would test nothing, so editing the save
        // without its rows stops the test here.
        ASSERT_NE(at, std::string::npos) << c.kind;
        // Both forms keep the save unchanged up to the break, which the search for the line below
        // relies on. A cut save gets nothing after that point, not even a closing brace.
        const std::string text = c.cut ? save.substr(0, at) : save.substr(0, at) + c.broken + save.substr(at + c.statement.size());
        if (c.message.empty()) {
            // The fatal error's text is added to the failure output, because the thrown exception
            // alone would not tell which statement was refused.
            EXPECT_NO_THROW(Load(text)) << c.kind << ": " << GetFatalErrorText();
        } else {
            // The line where the save was broken; a cut save ends on it.
            const auto differs = std::mismatch(text.begin(), text.end(), save.begin(), save.end()).first;
            const auto line = std::to_string(std::count(text.begin(), differs, '\n') + 1);
            const std::string failure = LoadFailure(text);
            EXPECT_THAT(failure, HasSubstr("ERROR : (" + c.message + ")")) << c.kind;
            EXPECT_THAT(failure, HasSubstr("Line = " + line + " file = scenarios\\test.tqg")) << c.kind;
        }
        // Builds the fixture anew between rows, since countries, for one, stay from one Load to
        // the next. TearDown has to come first: the test framework has already called SetUp once
        // and will call TearDown once more at the end, so the calls stay paired.
        TearDown();
        SetUp();
    }

    // The unbroken save must read, which shows that the rows above fail because of their one
    // change. The checks that follow then take a value from nearly every kind of block in it.
    Load(save);
    const auto* ole = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 1}));
    ASSERT_NE(ole, nullptr);
    // CDate takes day, month and year, so the text 10700311 splits into year 1070, month 3 and day
    // 11.
    EXPECT_EQ(ole->GetBirthDate(), CDate(11, 3, 1070));
    EXPECT_FLOAT_EQ(ole->GetBaseAttributes().GetMartial(), 12.0F);
    EXPECT_STREQ(ole->GetDna(), "01234567890123");
    EXPECT_NE(FindIdentity(CTQID{kCharacterKind, 2}), nullptr); // from the included file
    EXPECT_EQ(global_->GetFlags().AtLeast("harvest_feast", 2), 1);
    // This is an ASSERT because the next line follows the head of the list without a test for
    // null.
    ASSERT_EQ(global_->GetWars().GetCount(), 1U);
    EXPECT_EQ(global_->GetWars().GetHead()->data->GetBattleResults().GetHead()->data->province, 412);
    EXPECT_FLOAT_EQ(GetProvince(412)->GetLoyalty().GetPeasants(), 0.5F);
    ASSERT_NE(GetCountryAt(1263), nullptr);
    EXPECT_FLOAT_EQ(GetCountryAt(1263)->GetBadboy(), 1.5F);
    EXPECT_EQ(GetCountryAt(1263)->GetCapitalId(), 412);
}

TEST_F(ScenarioReaderTest, AnIdReadTwiceIsADatabaseMismatchNamingTheIdTheLineAndTheFile)
{
    const std::string country = "country = { tag = " + std::string(GetTagFromId(1)) + " ";
    struct Case {
        std::string text;
        std::string id;
    };
    const std::vector<Case> cases = {
        {Character(1, 1) + "\n" + Character(1, 2), "(6, 1)"},
        // An army under its own division's id would get the division's events.
        {country + "\nunit = { id = { type = 4712 id = 5 } division = { id = { type = 4712 id = 5 } } } }", "(4712, 5)"},
        {country + "\ndivision = { id = { type = 4712 id = 8 } } division = { id = { type = 4712 id = 8 } } }", "(4712, 8)"},
    };
    for (const Case& c : cases) {
        const std::string failure = LoadFailure(c.text);
        EXPECT_THAT(failure, HasSubstr("ERROR : (Database Mismatch: id " + c.id + " is taken)")) << c.text;
        EXPECT_THAT(failure, HasSubstr("Line = 2 file = scenarios\\test.tqg")) << c.text;
    }
}

TEST_F(ScenarioReaderTest, ABattleThatDoesNotReadStopsTheGameAtItsLineAndOneWithoutArmiesIsDroppedAlone)
{
    // Once, the reading stopped there without a word, and the rest of the file was lost.
    struct Case {
        std::string text;
        std::string message;
    };
    // The expected text runs from the message through the quoted statement to the line. The quote
    // must therefore name the very field that failed, such as 'id = 4' for a battle whose id is a
    // plain number instead of a block, and not the battle as a whole.
    const std::vector<Case> cases = {
        {"combat = { province = 5 morale = 3 }",
         "ERROR : (a statement that does not belong to a combat or does not read) 'morale = 3' Line = 2"},
        {"combat = { id = 4 province = 5 }",
         "ERROR : (a statement that does not belong to a combat or does not read) 'id = 4' Line = 2"},
        {"combat = { province = 1004 }", "ERROR : (illegal province id) 'province = 1004' Line = 2"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(LoadFailure("name = \"Battles\"\n" + c.text + "\n"), HasSubstr(c.message + " file = scenarios\\test.tqg"))
            << c.text;
    }

    // The host keeps no battle whose side has no army left; what follows it still loads.
    Load("combat = { id = { type = 4712 id = 30 } province = 5 attackers = { id = { type = 4712 id = 99 } } }\n"
         "country = { tag = " + std::string(GetTagFromId(1)) + " }");
    // No army 99 is declared anywhere in the text, so the attackers' side comes out empty and the
    // battle is dropped. The country on the next line shows that the reader went on from the right
    // place.
    EXPECT_EQ(FindDynamicObject({4712, 30}), nullptr);
    EXPECT_NE(GetCountryAt(1), nullptr);
}

TEST_F(ScenarioReaderTest, TheIdCounterGoesAboveEveryIdInUseWhateverTheHeaderSays)
{
    Load("header = { id = { type = 4712 id = 3 } } country = { tag = " + std::string(GetTagFromId(1)) +
         " division = { id = { type = 4712 id = 9 } } }");
    // The header says 3 but a division already bears 9, so the next id is 10. Going by the header
    // alone would give 4, and counting on from there would in time hand out 9 a second time.
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 10}));
    // A character made in play bears this machine's kind too, and is found among the
    // identities, not the dynamic objects.
    Load("globaldata = { startdate = { year = 1100 } } header = { id = { type = 4712 id = 3 } } "
         "character = { id = { type = 4712 id = 20 } name = \"Born in play\" date = { year = 1090 } }");
    // The character has to be listed for the next check to mean anything: it is the one that lifts
    // the counter from the header's 3 to 20.
    ASSERT_EQ(Characters().GetCount(), 1);
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 21}));
    // A header above the ids in use keeps its counter.
    Load("header = { id = { type = 4712 id = 40 } }");
    EXPECT_EQ(NewDynamicId(), (CTQID{4712, 41}));
}

TEST_F(ScenarioReaderTest, TheNameIsTheTextOfItsKeyOrElseTheWordItself)
{
    LoadTexts({{"SCENARIO_1066", "The Northern Crown"}});
    // The first word is a key with a text, so the text becomes the name; the second has none and
    // stands for itself. The last is 300 letters long and keeps its first 255.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"name = SCENARIO_1066", "The Northern Crown"},
        {"name = \"Harald's War\"", "Harald's War"},
        {"name = \"" + std::string(300, 'w') + "\"", std::string(255, 'w')}, // the name's room
    };
    for (const auto& [text, name] : cases) {
        Load(text);
        EXPECT_STREQ(global_->GetName(), name.c_str()) << text;
    }
    // Only "name" and "header" are read for the front end's description.
    WriteGameFile("scenarios\\head.tqg", "name = SCENARIO_1066 header = { startyear = 1066 } frobnicate = 1");
    // Reads the head from a reader opened by hand, without the full load. The unknown key at the
    // end of the file has to be passed over here; an error on it would end the test with an
    // exception.
    CScriptReader reader;
    reader.Open("scenarios\\head.tqg", "r");
    ReadScenarioHead(reader);
    EXPECT_EQ(global_->GetScenarioInfo()->GetStartYear(), 1066);
}

TEST_F(ScenarioReaderTest, AnEmptyCountryBlockOnlyMovesTheLoadingBarWhichStopsAtNinetyFive)
{
    LoadTexts({{"INIT_SCENARIO", "Raising the realms"}});
    RecordingLoadingDisplay bar;
    // Starting at 93 brings the limit within reach of three steps: the three country statements
    // would take the bar to 96, but it stops at 95.
    bar.SetProgress(93);
    SetLoadingDisplay(&bar);
    Load("country = { } title = { } country = 7 country = { }");
    EXPECT_EQ(bar.GetProgress(), 95);
    EXPECT_EQ(bar.GetText(), "Raising the realms");
    // Three displays for three country statements, the plain "country = 7" among them; the empty
    // title adds none.
    EXPECT_EQ(bar.GetShowCount(), 3);
    // An empty block names no tag, so there is no slot it could fill, and the whole table must
    // still be empty.
    for (int slot = 0; slot < kCountrySlotCount; ++slot) {
        ASSERT_EQ(GetCountryAt(slot), nullptr) << slot;
    }
}

TEST_F(ScenarioReaderTest, ACountryBlockMakesTheCountryOfItsSlotAndReadsItAsTheScenarioGivesIt)
{
    const std::string duchy = GetTagFromId(1000);
    Load("country = { tag = " + duchy + " badboy = 2.5 }");
    CTQCountry* country = GetCountryAt(1000);
    ASSERT_NE(country, nullptr);
    EXPECT_FLOAT_EQ(country->GetBadboy(), 2.5F);
    // Neither the AI file nor the tier is given in the text. Both are defaults set when the
    // country is made; the tier of a duchy goes with the tag of slot 1000.
    EXPECT_STREQ(country->GetAIFile(), "default.ai");
    EXPECT_EQ(country->GetTier(), GetDuchyTier());
    // A second block of the same tag reads into the same country.
    Load("country = { tag = " + duchy + " capital = 17 }");
    // The pointer is the same after a second Load, so the block was read into the existing
    // country. The badboy of 2.5 from the first text stays because the second text does not
    // mention it.
    EXPECT_EQ(GetCountryAt(1000), country);
    EXPECT_EQ(country->GetCapitalId(), 17);
    EXPECT_FLOAT_EQ(country->GetBadboy(), 2.5F);
}

TEST_F(ScenarioReaderTest, AfterTheFileEachCountryListsItsCourtAndItsCourtiersWithoutTheRuler)
{
    const std::string kingdom = GetTagFromId(1263);
    // Each courtier names his court by tag, and does so before the country's block has been read.
    // The lists can therefore be filled only once the file is through.
    const auto courtier = [&](int number) {
        return "character = { id = { type = 6 id = " + std::to_string(number) + " } name = \"Ole\" date = { year = 1070 } "
               "tag = " + kingdom + " } ";
    };
    Load(courtier(1) + courtier(2) + courtier(3) + Character(4, 1) +
         "country = { tag = " + kingdom + " ruler = { character = { type = 6 id = 2 } } }");
    CTQCountry* country = GetCountryAt(1263);
    ASSERT_NE(country, nullptr);
    const auto numbers = [](CList<CCharacter*>& list) {
        std::vector<std::int32_t> listed;
        for (const CCharacter* character : list) {
            listed.push_back(character->GetId().number);
        }
        return listed;
    };
    // Members come in the order of the file and include the ruler, character 2. The courtiers are
    // the same list without him. Character 4 gives no tag and is in neither.
    EXPECT_EQ(numbers(country->GetMembers()), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(numbers(country->GetCourtiers()), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(ScenarioReaderTest, SomeoneBornAfterTodayIsNotInTheGame)
{
    // Today is 9 May 1100. Character 1 is born on that very day and stays; character 2 is born one
    // day later and is left out, so the comparison must let the day itself through.
    Load("globaldata = { startdate = { year = 1100 month = may day = 9 } } " + Character(1, 9) + Character(2, 10));
    const std::vector<CCharacter*> listed = Listed(Characters());
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed[0]->GetId(), (CTQID{kCharacterKind, 1}));
    // The character is gone from the identities as well as from the list, so nothing can find it
    // by its id later.
    EXPECT_EQ(FindIdentity(CTQID{kCharacterKind, 2}), nullptr);
}

TEST_F(ScenarioReaderTest, TheFirstDynastyLinksWhatWasReadBeforeItOncePerFile)
{
    // Gives the indices of the titles a character holds after linking. A character that does not
    // exist gives an empty list too, so a failed check prints a difference instead of following a
    // null pointer.
    const auto heldBy = [](int number) {
        std::vector<std::uint32_t> held;
        auto* holder = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, number}));
        if (holder != nullptr) {
            for (const CTitle* title : holder->GetTitles()) {
                held.push_back(title->GetIndex());
            }
        }
        return held;
    };
    // A title read after the file's first dynasty statement is not linked.
    Load(Character(1, 1) + Character(2, 1) + "character = { id = { type = 6 id = 3 } name = \"Sigrid\" "
         "date = { year = 1080 } mother = { type = 6 id = 2 } father = { type = 6 id = 1 } } " +
         HeldTitle(1, 1) + "dynasty = none " + HeldTitle(2, 1) + "dynasty = none");
    // Title 1 stands before the first dynasty and is linked. Title 2 stands between the two
    // dynasty statements and is not, which shows that the second statement does not link again.
    EXPECT_EQ(heldBy(1), (std::vector<std::uint32_t>{1}));
    // The characters were linked to their parents at the first dynasty.
    auto* mother = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 2}));
    auto* father = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 1}));
    auto* daughter = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 3}));
    ASSERT_NE(mother, nullptr);
    ASSERT_NE(father, nullptr);
    for (const CCharacter* parent : {mother, father}) {
        // The daughter's block names her parents; the link back, from each parent to the child, is
        // what the first dynasty has to add. The count of one also shows that it was added once.
        ASSERT_EQ(parent->GetChildren().GetCount(), 1U) << parent->GetName();
        EXPECT_EQ(parent->GetChildren().GetHead()->data.Get(), daughter) << parent->GetName();
    }

    // A file named by include links at its own first dynasty.
    WriteGameFile("db\\more.tqg", HeldTitle(3, 4) + "dynasty = none");
    // The outer file has used up its own linking before the include. Title 3 still reaches
    // character 4, so the included file must keep its own note of whether a dynasty has been seen.
    Load("dynasty = none " + Character(4, 1) + "include = \"db\\more.tqg\"");
    EXPECT_EQ(heldBy(4), (std::vector<std::uint32_t>{3}));
}

TEST_F(ScenarioReaderTest, RelationsReadBeforeTheFirstDynastyJoinTheirPartiesThere)
{
    // "marrige" is the spelling the reader knows for this key, so it has to stay as it is.
    const std::string marriage = "relations = { marrige = { primary = { type = 6 id = 1 } "
                                 "secondary = { type = 6 id = 2 } startdate = { year = 1090 } } } ";
    Load(Character(1, 1) + Character(2, 1) + marriage + "dynasty = none");
    ASSERT_NE(GetRelationList(), nullptr);
    EXPECT_EQ(GetRelationList()->GetCount(), 1U);
    auto* husband = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 1}));
    auto* wife = static_cast<CCharacter*>(FindIdentity(CTQID{kCharacterKind, 2}));
    ASSERT_NE(husband, nullptr);
    ASSERT_NE(wife, nullptr);
    // The relation is a single entry in the list, yet each party must point to the other. Checking
    // one side alone would miss a link made in one direction.
    EXPECT_EQ(husband->GetFirstPartnerId(), (CTQID{kCharacterKind, 2}));
    EXPECT_EQ(wife->GetFirstPartnerId(), (CTQID{kCharacterKind, 1}));
}

TEST_F(ScenarioReaderTest, AStrayWordAtTheTopLevelIsAScriptErrorNamingTheLineNotTheEndOfTheFile)
{
    const std::string failure = LoadFailure("name = \"Before\" header = { startyear = 1066 }\nstray name = \"After\"");
    // The expected text ends inside the quotation, right after the stray word, so the test does
    // not depend on how much of the statement the message repeats.
    EXPECT_THAT(failure, HasSubstr("ERROR : (a word without \"=\" in a game file) 'stray"));
    EXPECT_THAT(failure, HasSubstr("Line = 2 file = scenarios\\test.tqg"));
}

TEST_F(ScenarioReaderTest, AClosingBraceAtTheTopLevelIsStepOverOnce)
{
    LoadTexts({});
    RecordingLoadingDisplay bar;
    SetLoadingDisplay(&bar);
    Load("country = 1 } name = \"After\"");
    EXPECT_STREQ(global_->GetName(), "After");
    // One step for the one country statement: the brace behind it is passed over and neither
    // counts as a country nor makes the reader take that statement again.
    EXPECT_EQ(bar.GetProgress(), 1);
}

TEST_F(ScenarioReaderTest, AnIncludedFileIsReadInPlaceButNeverInsideItselfNorFromOutsideTheDataFolder)
{
    int id = 0;
    for (const char* file : {"events\\first.txt", "events\\war.txt", "events\\last.txt"}) {
        // The ids follow the order of the array: first.txt gets 1, war.txt 2 and last.txt 3.
        WriteGameFile(file, "character_event = { id = " + std::to_string(++id) + " }");
    }
    WriteGameFile("scenarios\\part.tqg", "event = \"events\\war.txt\" name = \"Included\"");
    Load("event = \"events\\first.txt\" include = \"scenarios\\part.tqg\" event = \"events\\last.txt\"");
    EXPECT_STREQ(global_->GetName(), "Included");
    std::vector<std::int32_t> events;
    for (const auto& event : GetScriptedEventManager()->GetEvents(0)) {
        events.push_back(event->GetId().number);
    }
    // The included file's event has to land between the other two. Putting includes off until the
    // end of the file would give 1, 3, 2.
    EXPECT_EQ(events, (std::vector<std::int32_t>{1, 2, 3}));

    // Leads back to the file being loaded, but writes its name in capitals. The check for a file
    // already being read must therefore ignore case, or the two files would include each other
    // without end.
    WriteGameFile("scenarios\\loop.tqg", "include = \"scenarios\\TEST.tqg\"");
    std::vector<std::pair<std::string, std::string>> cases = {
        {"include = \"scenarios\\test.tqg\"", "include of a file that is being read"},
        {"include = \"scenarios\\loop.tqg\"", "include of a file that is being read"},
    };
    // A file beside the data folder exists, and still does not open.
    const std::filesystem::path outside = folder_.Root().parent_path() / (folder_.Root().filename().string() + ".tqg");
    // The stream is a temporary, so it is closed and the text is on disk at the end of this
    // statement, before any load looks for it.
    std::ofstream(outside) << "name = \"Outside\" ";
    const std::string climbing = "include = \"..\\" + outside.filename().string() + "\"";
    cases.push_back({climbing, "Couldn't open file:..\\" + outside.filename().string()});
    // A folder and a file that is no text would load as nothing at all.
    WriteGameFile("db\\dynasties.txt", "");
    // The length is given because the text holds a NUL byte: built from the literal alone, the
    // string would end after ten characters and the byte under test would be lost.
    WriteGameFile("scenarios\\packed.tqg", std::string("BZh91AY&SY\0\x01\xA4", 13));
    cases.push_back({"include = \"db\"", "Couldn't open file:db"});
    cases.push_back({"include = \"scenarios\\packed.tqg\"", "scenarios\\packed.tqg is no text file: a NUL byte in line 1"});
    for (const auto& [text, message] : cases) {
        EXPECT_THAT(LoadFailure(text), HasSubstr(message)) << text;
    }
    // This file lies outside the fixture's folder, so the test removes it itself. The loop above
    // uses EXPECT, so a row that fails its check does not skip this line.
    std::filesystem::remove(outside);
}

// The zoom shifts the map's sizes: a file's beyond the map's three zooms is held to them.
TEST_F(ScenarioReaderTest, AZoomFromTheFileIsHeldWithinTheMapsZooms)
{
    // The zooms run from 0 to 2, so 7 is held to 2 and -3 to 0, while 2, the upper edge, passes
    // unchanged.
    const std::pair<const char*, std::int32_t> cases[] = {{"7", 2}, {"-3", 0}, {"2", 2}};
    for (const auto& [zoom, held] : cases) {
        Load(std::string("interface = { zoom = ") + zoom + " }");
        EXPECT_EQ(CGameMapBase::GetMapZoom(), held) << zoom;
    }
}

TEST_F(ScenarioReaderTest, TheInterfaceRestoresTheViewTheTutorialsPositionAndTheGroupsOfArmiesThatStillExist)
{
    // Exists for the whole test so that id 5 can be found when the groups are read. Nothing is
    // made for id 6, which stands for an army that is gone.
    const CTQDynamicObject army(CTQID{4712, 5});
    // Static because the hook below captures nothing, and such a lambda can reach a static local
    // but not an ordinary one. It keeps its contents between runs of the test, hence the clear on
    // the next line.
    static std::vector<std::int32_t> restored;
    restored.clear();
    SetTutorialPositionHooks({nullptr, [](std::int32_t n) { restored.push_back(n); }});
    // The block z inside the map's position is unknown and has to be skipped whole, braces
    // included; otherwise the y after it would be lost. The mouse's x and y must not be mistaken
    // for the map's.
    Load("interface = { mouse = { x = 3 y = 4 } map = { x = 4000 z = { w = 1 } y = 3000 } zoom = 1 tutorial = 4 "
         "group1 = { id = { type = 4712 id = 5 } } "
         "group0 = { id = { type = 4712 id = 6 } id = { type = 4712 id = 5 } } }");
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 4000);
    EXPECT_EQ(CGameMapBase::GetViewCentre().y, 3000);
    EXPECT_EQ(CGameMapBase::GetMapZoom(), 1);
    // Takes the hook away before the checks, so an ASSERT added later cannot leave it in place for
    // other tests.
    SetTutorialPositionHooks({});
    EXPECT_EQ(restored, std::vector<std::int32_t>{4});
    const InterfaceState& state = GetInterfaceState();
    const std::vector<CTQID> onlyTheArmy = {CTQID{4712, 5}};
    // The groups are stored from zero, with group1 in place 0 and group0 last in place 9. Of the
    // two ids in group0 just the one with a living army is kept.
    EXPECT_EQ(state.groups[0], onlyTheArmy);
    EXPECT_EQ(state.groups[9], onlyTheArmy);
    for (std::size_t group = 1; group < 9; ++group) {
        EXPECT_TRUE(state.groups[group].empty()) << group;
    }
}

} // namespace
