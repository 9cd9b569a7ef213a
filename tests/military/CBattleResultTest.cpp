/** @file CBattleResultTest.cpp Tests of a battle's record: its weight in the war score and its block in a saved game. */
#include "military/CBattleResult.h"

#include "data/Keywords.h"
#include "support/BlockFileTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks a battle record from two ends: the signed war score worked out from its flags and losses,
// and the text block that keeps it in a saved game. Score cases fill a record by hand, ask for the
// score, swap the sides and ask again. Block cases write a record, read it back and write it once
// more, so a statement lost either way shows as a difference in the text.
TEST(CBattleResultTest, TheWarScoreCountsTheLosersLossesPerFiveHundredAtLeastOneForTheAggressor)
{
    // The sign is the aggressor's: plus when aggressorIsAttacker equals attackerWon. An aggressor
    // who attacks and loses 600 men scores -(600 / 500) = -1.2.
    struct Case {
        bool aggressorIsAttacker;
        bool attackerWon;
        int attackerLosses;
        int defenderLosses;
        float score;
    };
    const Case cases[] = {
        {true, true, 9000, 2400, 4.8F},   // the loser lost 2,400: 4.8, not 5
        {true, true, 9000, 120, 1.0F},    // every battle is worth at least 1
        {true, false, 600, 50, -1.2F},    // the aggressor attacked and lost 600
        {false, true, 50, 1000, -2.0F},   // the aggressor lost as the defender
        {false, false, 1500, 0, 3.0F},    // the aggressor held as the defender
        {false, false, 0, 0, 1.0F},
    };
    for (const Case& c : cases) {
        CBattleResult battle;
        battle.aggressorIsAttacker = c.aggressorIsAttacker ? 1 : 0;
        battle.attackerWon = c.attackerWon ? 1 : 0;
        battle.attackerLosses.SetCount(PIKEMEN, c.attackerLosses);
        battle.defenderLosses.SetCount(ARCHERS, c.defenderLosses);
        EXPECT_FLOAT_EQ(battle.GetWarScore(), c.score) << c.attackerLosses << " " << c.defenderLosses;
        // Swapping must turn only the sign. The loser's 2,400 still count in the first case, not
        // the winner's 9,000, and the least score of 1 becomes -1.
        battle.SwapSides();
        EXPECT_FLOAT_EQ(battle.GetWarScore(), -c.score) << c.attackerLosses << " " << c.defenderLosses;
    }
}

using BattleResultBlockTest = BlockFileTest;

TEST_F(BattleResultBlockTest, TheBlockWritesEveryStatementAndReadsBack)
{
    // CDate counts months from zero, so month 2 is written as march and 3 as april.
    CBattleResult battle = CBattleResult::CBattleResultOf(
        412, CDate(14, 2, 1100), CDate(3, 3, 1100), CMilitaryComposition::CMilitaryCompositionOf(0, 0, 0, 0, 0, 300, 0),
        CMilitaryComposition(), false, true, 2, 1);
    const std::string text = "combat = { \n"
                             "    province = 412 \n"
                             "    startdate = { year = 1100 month = march day = 14 } \n"
                             "    enddate = { year = 1100 month = april day = 3 } \n"
                             "    attacker_losses = { pikemen = 300.000 } \n"
                             "    defender_losses = { } \n"
                             "    aggressor_is_attacker = no \n"
                             "    attacker_won = yes \n"
                             "    no_of_attackers = 2 \n"
                             "    no_of_defenders = 1 \n"
                             "    } ";
    EXPECT_EQ(Written(kw_combat, battle.Write()), text);

    CBattleResult read;
    // "combat = {" is the enclosing reader's; the rest is the block.
    EXPECT_EQ(read.Read(Open(text.substr(std::string("combat = { ").size()) + "after = 1")), 0);
    // Finding "after" next proves that Read took the closing brace and nothing beyond it.
    EXPECT_EQ(NextKey(), "after");
    EXPECT_EQ(Written(kw_combat, read.Write()), text);
}

TEST_F(BattleResultBlockTest, OnlyYesIsTrueAndAnUnknownKeyIsFatal)
{
    CBattleResult read;
    read.Read(Open("attacker_won = yes aggressor_is_attacker = maybe }"));
    EXPECT_EQ(read.attackerWon, 1U);
    EXPECT_EQ(read.aggressorIsAttacker, 0U);
    // The same record is read again, so both flags must be overwritten in either direction.
    read.Read(Open("attacker_won = no aggressor_is_attacker = yes }"));
    EXPECT_EQ(read.attackerWon, 0U);
    EXPECT_EQ(read.aggressorIsAttacker, 1U);

    const auto readBlock = [](CScriptReader& reader) { CBattleResult().Read(reader); };
    // The message quotes the failing statement and its own line, here the second.
    EXPECT_EQ(FailureOf("province = 3\nwinner = 1 }", readBlock),
              "ERROR : (unknown lhs in scenario file (battle result)) 'winner = 1' Line = 2 file = db\\block.txt");
    EXPECT_EQ(FailureOf("province = 3", readBlock),
              "ERROR : (end of file inside a battle result) 'province = 3' Line = 1 file = db\\block.txt");
}

} // namespace
