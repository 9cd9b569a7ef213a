/** @file FrontEndStandInTest.cpp Tests of the front end's stand-in: the nation it chooses for the player at this machine. */
#include "app/FrontEndStandIn.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "core/TagTable.h"
#include "data/KeywordTable.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with the tag tables and country controllers reset, because they are
// shared state outside the fixture and one test's player would otherwise carry over into the next.
class FrontEndStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BuildKeywordTree();
        ResetTagTables();
        ResetCountryControl();
    }
    void TearDown() override
    {
        ResetCountryControl();
        ResetTagTables();
        // SetUp doesn't touch this flag or the tutorial one, so they are put back to false here
        // for whichever test runs next.
        SetLoadedFromSave(false);
        SetTutorial(false);
        FreeKeywordTree();
    }

    // Built before SetUp and destroyed after TearDown, so the folder lasts through both.
    TempDataFolder folder_;
};

TEST_F(FrontEndStandInTest, ThePlayerTakesTheFirstNationOfTheHeaderAndEveryOtherCountryGoesToTheComputer)
{
    const std::int32_t first = GetIdFromTag("POLA");
    const std::int32_t second = GetIdFromTag("ALEP");
    const std::int32_t before = GetIdFromTag("MILA");
    // What stands before the header, a block among it, is passed over.
    folder_.Write("scenarios/two.tqg", "name = \"Two\"\n"
                                       "relations = { marrige = { } }\n"
                                       "header = {\n"
                                       "    name = \"Two\"\n"
                                       "    POLA = { type = kingdom gender = female dna = \"2718\" title = { POLA } }\n"
                                       "    ALEP = { type = kingdom gender = male dna = \"3141\" title = { ALEP } }\n"
                                       "}\n");
    folder_.Write("scenarios/none.tqg", "name = \"None\"\nheader = { name = \"None\" }\n");

    // Stands for a player left by an earlier game. MILA is in neither header, so only a choice
    // that clears old controllers can hand it to the computer.
    SetCountryController(before, kLocalPlayerController);
    FrontEndStandIn::ChooseFirstNation("scenarios\\two.tqg");
    EXPECT_EQ(GetLocalPlayerSlot(), first);
    EXPECT_EQ(GetCountryController(second), kComputerController);
    EXPECT_EQ(GetCountryController(before), kComputerController) << "the last game's player is gone";
    EXPECT_EQ(GetCountryController(kRebelSlot), kRebelController);

    // Runs without a reset in between: POLA is still the local player here, so -1 also shows that
    // the earlier choice is dropped.
    FrontEndStandIn::ChooseFirstNation("scenarios\\none.tqg");
    EXPECT_EQ(GetLocalPlayerSlot(), -1) << "a header without nations leaves no player";
}

} // namespace
