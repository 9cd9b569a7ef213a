/** @file CTQCombatSaveTest.cpp Tests of a battle's block in a saved game: what it writes and what reading it makes. */
#include "military/CTQCombat.h"

#include "MilitaryWorld.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "events/EventTypes.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CombatSaveTest : public MilitaryWorld {
protected:
    void TearDown() override
    {
        reader_.Close();
        CloseSaveDebug();
        MilitaryWorld::TearDown();
    }

    /// The text a save writes for the combat.
    std::string Written(CTQCombat& combat)
    {
        CScriptReader writer;
        writer.Open("save.txt", "w");
        const std::unique_ptr<CLSymbol> section(new CLSymbol(kw_combat, combat.Write()));
        EXPECT_EQ(section->Write(writer, 0), 0);
        writer.Close();
        return folder_.Read("save.txt");
    }

    /// Reads the block (its "{" taken) as the scenario reader hands it over.
    CTQCombat* Read(const std::string& block)
    {
        reader_.Close();
        folder_.Write("db/combat.txt", block + " after = 1 ");
        reader_.Open("db\\combat.txt", "r");
        return ReadCombat(reader_);
    }

    CScriptReader reader_;
};

/// A battle in province 5 under the id 40, begun on 15 March 1100, with two armies.
constexpr const char* kSaved = "combat = { \n"
                               "    id = { type = 4712 id = 40 } \n"
                               "    province = 5 \n"
                               "    date = { year = 1100 month = march day = 14 } \n"
                               "    phase = front \n"
                               "    phase_counter = 3 \n"
                               "    attacker_losses = { pikemen = 300.000 } \n"
                               "    defender_losses = { } \n"
                               "    attackers = { id = { type = 4712 id = 1 } } \n"
                               "    defenders = { id = { type = 4712 id = 2 } id = { type = 4712 id = 3 } } \n"
                               "    } ";

TEST_F(CombatSaveTest, TheBlockNamesItsIdPlaceStartPhaseLossesAndArmiesAndReadsBack)
{
    CTQUnit attacker(CTQID{4712, 1});
    CTQUnit defender(CTQID{4712, 2});
    CTQUnit second(CTQID{4712, 3});
    CTQLandCombat* combat = GetProvince(5)->CreateLandCombat(CDate(14, 2, 1100), CTQID{4712, 40});
    combat->SetPhase(CTQCombat::kFront);
    combat->SetPhaseDay(3);
    combat->GetAttackerLosses().SetCount(PIKEMEN, 300);
    combat->GetAttacker().GetUnits().AddTail(&attacker);
    combat->GetDefender().GetUnits().AddTail(&defender);
    combat->GetDefender().GetUnits().AddTail(&second);
    EXPECT_EQ(Written(*combat), kSaved);

    // Every phase has its keyword; an ended battle, or a phase out of range, is saved
    // as manoeuvring.
    const char* keywords[] = {"maneuver", "advance", "skirmish", "front", "flank", "retreat", "pursue",
                              "maneuver", "maneuver"};
    for (int phase = 0; phase <= 8; ++phase) {
        combat->SetPhase(phase);
        EXPECT_NE(Written(*combat).find(std::string("phase = ") + keywords[phase] + " \n"), std::string::npos) << phase;
    }
    combat->GetAttacker().GetUnits().RemoveAll();
    combat->GetDefender().GetUnits().RemoveAll();
    GetProvince(5)->RemoveCombat(CTQID{4712, 40});

    // A client keeps the battle as read; its armies come from the host's events.
    BecomeClient();
    const std::string text = kSaved;
    CTQCombat* read = Read(text.substr(std::string("combat = { ").size()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reader_.ReadStatement(), CScriptReader::kStatement);
    EXPECT_STREQ(reader_.GetLhs().text, "after");
    EXPECT_EQ(read->GetId(), (CTQID{4712, 40}));
    EXPECT_EQ(&read->GetProvince(), GetProvince(5));
    EXPECT_TRUE(GetProvince(5)->GetCombats()->Contains(read));
    EXPECT_TRUE(read->GetStartDate() == CDate(14, 2, 1100));
    EXPECT_EQ(read->GetPhase(), CTQCombat::kFront);
    EXPECT_EQ(read->GetPhaseDay(), 3);
    EXPECT_EQ(read->GetAttackerLosses().GetCount(PIKEMEN), 300);
    EXPECT_EQ(read->GetDefenderLosses().GetTotal(), 0);
    EXPECT_TRUE(read->GetAttacker().GetUnits().IsEmpty());
}

TEST_F(CombatSaveTest, AnUnknownPhaseIsTheEndAndABadStatementIsAScriptErrorAtItsLine)
{
    BecomeClient();
    CTQCombat* ended = Read("id = { type = 4712 id = 41 } province = 6 phase = charge }");
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->GetPhase(), CTQCombat::kOver);

    // Dropped, the battle would take the rest of the file with it.
    struct Case {
        const char* block;
        const char* statement;
    };
    const Case refused[] = {
        {"id = { type = 4712 id = 42 } province = 6 morale = 3 }", "morale = 3"},          // an unknown key
        {"id = 42 province = 6 }", "id = 42"},                                             // an id that is no block
        {"id = { type = 4712 number = 42 } province = 6 }", "number = 42"},                // an id block that does not read
        {"province = 6 attackers = { unit = { type = 4712 id = 1 } } }", "unit = {"},      // a list entry that is no id
        {"province = 6 defenders = 7 }", "defenders = 7"},
        {"province = 6 date = 1100 }", "date = 1100"},
        {"province = 6 attacker_losses = 300 }", "attacker_losses = 300"},
    };
    for (const Case& c : refused) {
        EXPECT_THROW(Read(c.block), CFatalDataError) << c.block;
        EXPECT_EQ(std::string(GetFatalErrorText()),
                  std::string("ERROR : (a statement that does not belong to a combat or does not read) '") + c.statement +
                      "' Line = 1 file = db\\combat.txt");
        EXPECT_EQ(GetProvince(6)->GetCombats()->GetCount(), 1U) << c.block;
    }
}

TEST_F(CombatSaveTest, AProvinceOffTheMapIsAScriptErrorAtItsLine)
{
    BecomeClient();
    for (const char* province : {"0", "1004", "-3"}) {
        EXPECT_THROW(Read(std::string("id = { type = 4712 id = 43 }\nprovince = ") + province + "\n}"), CFatalDataError);
        EXPECT_EQ(std::string(GetFatalErrorText()),
                  std::string("ERROR : (illegal province id) 'province = ") + province + "' Line = 3 file = db\\combat.txt");
    }
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 43}), nullptr);
    // The first and the last province of the map hold battles.
    for (const std::int32_t province : {1, 1003}) {
        CTQCombat* combat = Read("id = { type = 4712 id = 43 } province = " + std::to_string(province) + " }");
        ASSERT_NE(combat, nullptr) << province;
        EXPECT_EQ(&combat->GetProvince(), GetProvince(province));
        GetProvince(province)->DeleteCombat(combat);
    }
}

TEST_F(CombatSaveTest, TheHostDropsABattleWhoseSideHasNoArmyLeft)
{
    CTQUnit attacker(CTQID{4712, 1});
    EXPECT_EQ(Read("id = { type = 4712 id = 44 } province = 7 attackers = { id = { type = 4712 id = 1 } } "
                   "defenders = { id = { type = 4712 id = 99 } } }"),
              nullptr);
    EXPECT_EQ(FindDynamicObject(CTQID{4712, 44}), nullptr);
    EXPECT_FALSE(GetProvince(7)->HasCombat());
}

TEST_F(CombatSaveTest, TheHostStartsABattleItReadsAndFightsItsNextRoundTomorrow)
{
    CTQUnit attacker(CTQID{4712, 1}, &a_);
    CTQUnit defender(CTQID{4712, 2}, &b_);
    CTQCombat* combat = Read("id = { type = 4712 id = 44 } province = 7 phase = front "
                             "attackers = { id = { type = 4712 id = 1 } } defenders = { id = { type = 4712 id = 2 } } }");
    // Let go of the battle however the test ends, before the armies on the stack it points at.
    const auto deleteCombat = [this](CTQCombat* battle) { GetProvince(7)->DeleteCombat(battle); };
    const std::unique_ptr<CTQCombat, decltype(deleteCombat)> owned(combat, deleteCombat);
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(attacker.GetCombat(), combat);
    EXPECT_EQ(defender.GetCombat(), combat);
    const std::vector<CTQEvent*> rounds = QueuedOfType(CTQEVT_COMBAT_PHASE);
    ASSERT_EQ(rounds.size(), 1U);
    CDate tomorrow = today_;
    tomorrow.AddDays(1);
    EXPECT_EQ(rounds[0]->GetDate(), tomorrow);
    EXPECT_EQ(rounds[0]->GetReceiver(), combat->GetId());
}

} // namespace
