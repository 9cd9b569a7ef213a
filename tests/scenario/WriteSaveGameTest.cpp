/** @file WriteSaveGameTest.cpp The save writer: every section in its order, the include lines, the interface and a failed write. */
#include "scenario/WriteSaveGame.h"

#include "core/MousePosition.h"
#include "data/CLexer.h"
#include "data/CNodePool.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "events/SystemReceivers.h"
#include "game/GameHooks.h"
#include "realm/CTitle.h"
#include "scenario/ScenarioWorld.h"
#include "scenario/TutorialPosition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class WriteSaveGameTest : public ScenarioWorld {
protected:
    void TearDown() override
    {
        // Both are globals. The flag set by a test may capture that test's locals by reference, so
        // it must not stay behind once the test has ended.
        GetGameHooks() = GameHooks{};
        GetSystemReceivers().debugFlag = nullptr;
        ScenarioWorld::TearDown();
    }

    /// A kingdom ruled by Ole, who holds its title, on 10 May 1100.
    void LoadKingdom()
    {
        // The title's holder and the country's ruler both point at the character by type 6 id 1.
        // Days count from 0, so day 9 is 10 May. The holder's start date gives just a year, and
        // the save shows it completed with month may and day 9.
        Load("name = \"Probe\" globaldata = { startdate = { year = 1100 month = may day = 9 } } "
             "character = { id = { type = 6 id = 1 } name = \"Ole\" date = { year = 1070 } tag = " + king_ + " } "
             "title = { tag = " + king_ + " holder = { character = { type = 6 id = 1 } startdate = { year = 1090 } } } "
             "country = { tag = " + king_ + " ruler = { character = { type = 6 id = 1 } } }");
    }

    /// The save's text and the writer's result.
    std::string Save(int* result = nullptr)
    {
        CScriptReader writer;
        writer.Open("scenarios\\out.tqg", "w");
        const int status = WriteSaveGame(writer);
        // The writer must be closed before the file is read back, since text may still sit in the
        // stream's buffer.
        writer.Close();
        if (result != nullptr) {
            *result = status;
        }
        return folder_.Read("scenarios/out.tqg");
    }

    static std::string Zeros(int count)
    {
        // Each zero is followed by a space, the last one too, as the save writes its lists:
        // Zeros(2) is "0 0 ".
        std::string zeros;
        for (int i = 0; i < count; ++i) {
            zeros += "0 ";
        }
        return zeros;
    }

    // Initialised when the fixture is constructed, before SetUp runs, so the tag table must answer
    // without a loaded game.
    const std::string king_ = GetTagFromId(1263);
};

TEST_F(WriteSaveGameTest, TheWholeSaveOfASmallGame)
{
    LoadKingdom();
    // The text is compared byte for byte, so spaces, line ends and the order of sections all
    // count. Most country values were not in the loaded text: they are the defaults a country has
    // when its block names a tag and a ruler.
    std::string expected =
        "name = \"Probe\" header = { \n"
        "    name = \"\" \n    tutorial = no \n    startyear = 0 \n    endyear = 0 \n    saved = yes \n"
        "    optionmode = 0 \n    set_ai_aggresive = -1 \n    set_difficulty = -1 \n    set_gamespeed = -1 \n"
        "    optionfile = \"Probe.cfg\" \n"
        "    capital = { " + Zeros(1423) + "} \n"
        "    province = { " + Zeros(1004) + "} \n"
        "    } \n\n"
        "globaldata = { startdate = { year = 1100 month = may day = 9 } enddate = { year = 0 month = january day = 0 } "
        "flags = { } } ";
    // Every slot of the province table, slot 0 too; these are all sea.
    for (int id = 0; id < 1004; ++id) {
        expected += "\n\nprovince = { id = " + std::to_string(id) + " } ";
    }
    expected += "\n\nrelations = { } "
                "\n\ncharacter = { \n"
                "    id = { type = 6 id = 1 } \n    dyn = 0 \n    tag = " + king_ + " \n    name = \"Ole\" \n"
                "    date = \"10700000\" \n    gender = male \n    religion = catholic \n    culture = \"none\" \n"
                "    attributes = { \n        martial = 0.000 \n        diplomacy = 0.000 \n        intrigue = 0.000 \n"
                "        stewardship = 0.000 \n        health = 0.000 \n        fertility = 0.000 \n        } \n"
                "    traits = { } \n    loyalty = 1.000 \n    dna = \"01234567890123\" \n    } "
                "\n\ntitle = { \n    tag = " + king_ + " \n    tier = kingdom \n    liege = ---- \n"
                "    holder = { character = { type = 6 id = 1 } startdate = { year = 1090 month = may day = 9 } } \n    } "
                "\n\n\ninclude = \"db\\dynasties.txt\"\n\n"
                "\n"
                "\n\ncountry = { \n    tag = " + king_ + " \n"
                "    lastpeace = { year = 0 month = january day = 0 } \n    lastwar = { year = 0 month = january day = 0 } \n"
                "    badboy = 0.000 \n    form_of_goverment = feudal \n    capital = 0 \n    tier = kingdom \n"
                "    ruler = { character = { type = 6 id = 1 } startdate = { year = 0 month = january day = 0 } } \n"
                "    laws = { semisalic_primogeniture_law = yes traditional_custom_law = yes ecclesical_balance = yes } \n"
                "    warfare_dev_focus = 0 \n    production_dev_focus = 12 \n    culture_dev_focus = 22 \n"
                "    scutage = 0.500 \n    crown_duty = 0.500 \n    census_tax = 0.500 \n    tolls = 0.500 \n"
                "    upkeep = 1.000 \n    church = 0.500 \n    controlledprovinces = { } \n    } "
                "\n\ninclude = \"db\\events.txt\"\n\n\n"
                "\n\ninterface = { \n    mouse = { x = 0 y = 0 } \n    map = { x = 0 y = 0 } \n    zoom = 0 \n"
                "    group1 = { } \n    group2 = { } \n    group3 = { } \n    group4 = { } \n    group5 = { } \n"
                "    group6 = { } \n    group7 = { } \n    group8 = { } \n    group9 = { } \n    group0 = { } \n    } ";
    // Starts at a value that is neither success (0) nor a failed write (-2), so a result that was
    // not passed on would be noticed.
    int result = -1;
    EXPECT_EQ(Save(&result), expected);
    EXPECT_EQ(result, 0);

    // Written into a sink, as the runner's checksum writes it, the save is the same text,
    // and every node of its trees is freed again.
    struct TextSink : CWriteSink {
        // A piece comes with its length, which is used instead of looking for a terminating zero.
        void Put(const char* piece, std::size_t length) override { text.append(piece, length); }
        std::string text;
    } sink;
    // Taken before the second save, so that equal counts afterwards show that the trees built for
    // the sections were released.
    const std::int64_t nodes = CNodePool::GetLiveCount();
    CScriptReader writer;
    writer.OpenSink(sink);
    EXPECT_EQ(WriteSaveGame(writer), 0);
    // The writer is still open here, so the whole text must have reached the sink by the time
    // WriteSaveGame returns.
    EXPECT_EQ(sink.text, expected);
    EXPECT_EQ(CNodePool::GetLiveCount(), nodes);
}

TEST_F(WriteSaveGameTest, OnlyTitlesThatWereEverHeldAreWritten)
{
    LoadKingdom();
    CCharacter* ole = Characters().GetHead()->data;
    const std::string duchy = GetTagFromId(1000);
    // Giving the title a holder and taking him away leaves it vacant but with a past. That past is
    // enough to have it written, while title 1001, which had no holder, stays out.
    LookupTitle(1000)->SetHolder(ole);
    LookupTitle(1000)->SetHolder(nullptr); // held once, vacant now

    const std::string save = Save();
    EXPECT_THAT(save, HasSubstr("title = { \n    tag = " + king_ + " "));
    EXPECT_THAT(save, HasSubstr("title = { \n    tag = " + duchy + " "));
    EXPECT_THAT(save, Not(HasSubstr("title = { \n    tag = " + std::string(GetTagFromId(1001)) + " ")));
}

TEST_F(WriteSaveGameTest, TheInterfaceKeepsTheGroupsAndIsLeftOutOfAMultiplayerSave)
{
    LoadKingdom();
    // The keys follow the number row of a keyboard: groups[0] is written as group1 and groups[9]
    // as group0, last in the block.
    GetInterfaceState().groups[0] = {CTQID{4712, 1}, CTQID{4712, 2}};
    GetInterfaceState().groups[9] = {CTQID{4713, 5}};
    CGameMapBase::CenterMapOn(640, 480);
    CGameMapBase::SetMapZoom(2);
    // The tutorial line appears in the interface block because of this; the whole save above, made
    // without it, has no such line.
    SetTutorial(true);
    // The tutorial's count of the parts it has started.
    SetTutorialPositionHooks({[] { return std::int32_t{4}; }, nullptr});
    // The mouse as the game window's input has it.
    SetMousePositionQuery([] { return CPoint{37, 12}; });
    const std::string interface = Save();
    SetMousePositionQuery(nullptr);
    SetTutorialPositionHooks({});
    EXPECT_THAT(interface, HasSubstr("interface = { \n    mouse = { x = 37 y = 12 } \n    map = { x = 640 y = 480 } \n"
                                  "    zoom = 2 \n    tutorial = 4 \n"
                                  "    group1 = { id = { type = 4712 id = 1 } id = { type = 4712 id = 2 } } \n"
                                  "    group2 = { } \n"));
    EXPECT_THAT(Save(), HasSubstr("    group0 = { id = { type = 4713 id = 5 } } \n    } "));

    // Two players make it a multiplayer save. The include line for the events is checked as well,
    // to show that the interface alone is dropped and the sections before it are still written.
    GetGameHooks().sessionPlayerCount = [] { return 2; };
    const std::string save = Save();
    EXPECT_THAT(save, Not(HasSubstr("interface")));
    EXPECT_THAT(save, HasSubstr("include = \"db\\events.txt\""));
}

TEST_F(WriteSaveGameTest, AFailedWriteStopsTheSectionsAndGivesMinusTwo)
{
    LoadKingdom();
    folder_.Write("scenarios/readonly.tqg", "old");
    CScriptReader writer;
    writer.Open("scenarios\\readonly.tqg", "r"); // every write to it fails
    EXPECT_EQ(WriteSaveGame(writer), -2);
    writer.Close();
    // A failed save must leave the old content as it was.
    EXPECT_EQ(folder_.Read("scenarios/readonly.tqg"), "old");
}

TEST_F(WriteSaveGameTest, AfterAFailedSectionBothIncludeLinesAreStillWritten)
{
    LoadKingdom();
    // The file refuses writes from the header's end to the global data's end, then takes
    // them again: the trace after each group is the moment to switch.
    const std::string path = (folder_.Root() / "scenarios/out.tqg").string();
    CScriptReader writer;
    writer.Open("scenarios\\out.tqg", "w");
    int group = 0;
    // Used as a clock, not as a switch for tracing: the writer asks the flag after each group, so
    // the second call falls after the header and the third after the global data.
    GetSystemReceivers().debugFlag = [&] {
        ++group;
        if (group == 2) {
            // Reopening swaps the file under the same stream pointer, so the writer goes on using
            // it unawares. It also closes the old file, which puts the name and header on disk.
            EXPECT_NE(std::freopen(path.c_str(), "r", writer.GetLexer()->GetStream()), nullptr);
        } else if (group == 3) {
            // Append mode is needed here, because "w" would cut off the name and header already
            // written.
            EXPECT_NE(std::freopen(path.c_str(), "a", writer.GetLexer()->GetStream()), nullptr);
        }
        return false;
    };
    // The failure is remembered: the result is -2 although the file takes writes again and the
    // include lines succeed.
    EXPECT_EQ(WriteSaveGame(writer), -2);
    writer.Close();
    const std::string save = folder_.Read("scenarios/out.tqg");
    // The sections after the failure are skipped, and so is the line end that follows
    // the dynasties' line.
    EXPECT_THAT(save, HasSubstr("header = "));
    EXPECT_THAT(save, Not(HasSubstr("globaldata")));
    EXPECT_THAT(save, Not(HasSubstr("country")));
    EXPECT_THAT(save, Not(HasSubstr("interface")));
    // Four line ends separate the include lines: two after the dynasties' line and two before the
    // events' line. In a full save one more follows the dynasties' line, which would make five.
    EXPECT_THAT(save, EndsWith("\n\n\ninclude = \"db\\dynasties.txt\"\n\n\n\ninclude = \"db\\events.txt\"\n\n\n"));
}

TEST_F(WriteSaveGameTest, TheDebugFlagTracesTheNineGroupsInOrder)
{
    LoadKingdom();
    GetSystemReceivers().debugFlag = [] { return true; };
    Save();
    // The log has to be closed before it is read, so that its last lines are in the file.
    CloseSaveDebug();
    std::istringstream log(folder_.Read("savedebug.txt"));
    std::vector<std::string> groups;
    for (std::string line; std::getline(log, line);) {
        // The global data traces its own steps, indented.
        if (line.rfind("Saving: ", 0) == 0 && line.rfind("Saving:   -", 0) != 0) {
            groups.push_back(line);
        }
    }
    EXPECT_EQ(groups, (std::vector<std::string>{"Saving: Name Written", "Saving: Header Written", "Saving: Globaldata Written",
                                                "Saving: Provinces Written", "Saving: Relations Written",
                                                "Saving: Characters Written", "Saving: Titles Written",
                                                "Saving: Countries Written", "Saving: Combats Written"}));
    // The last line has no line end.
    const std::string text = folder_.Read("savedebug.txt");
    // "Saving: Combats Written" has 23 characters, so this takes exactly that many from the end; a
    // line end after it would shift the piece and fail the comparison.
    EXPECT_EQ(text.substr(text.size() - 23), "Saving: Combats Written");
}

} // namespace
