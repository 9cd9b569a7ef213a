/** @file CWarTest.cpp Tests of the war: its parties, staleness, activity, merging, battles and block. */
#include "military/CWar.h"

#include "core/CRef.h"
#include "countries/GlobalWarList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "data/Keywords.h"
#include "events/EventTypes.h"
#include "events/SystemReceivers.h"
#include "military/WarWorld.h"
#include "support/ListValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using WarTest = WarWorld;

// A war is stale once more than 360 days have passed since its last battle, or since its start if
// it had none, and neither side holds land of the other. The limit is exact: 360 days is not
// stale, 361 is. A battle 100 days ago keeps a war begun 2000 days ago from going stale, while one
// 400 days ago does not.
TEST_F(WarTest, AWarGrowsStaleAfter360QuietDaysUnlessSomebodyOccupies)
{
    const struct {
        const char* what;
        std::int32_t startedDaysAgo;
        std::int32_t lastBattleDaysAgo; ///< -1: no battle
        bool occupied;
        bool stale;
    } cases[] = {
        {"begun 360 days ago", 360, -1, false, false},
        {"begun 361 days ago", 361, -1, false, true},
        {"begun 361 days ago, attacker occupies", 361, -1, true, false},
        {"last battle 400 days ago, begun long before", 2000, 400, false, true},
        {"last battle 400 days ago, occupied", 2000, 400, true, false},
        {"last battle 100 days ago, begun long before", 2000, 100, false, false},
    };
    Owned(1, &a_);
    Owned(2, &b_);
    for (const auto& c : cases) {
        CWar& war = War(1, rulerA_, rulerB_, c.startedDaysAgo);
        if (c.lastBattleDaysAgo >= 0) {
            // Battle(n) ends n days before today. The start date stays at startedDaysAgo, so the
            // two 2000-day cases that expect different answers differ only in the age of their
            // battle.
            AddBattle(war, Battle(c.lastBattleDaysAgo));
        }
        // Province 2 belongs to the defender, so control by a_ makes an occupation and control by
        // b_ undoes the one a previous case left.
        GetProvince(2)->LinkController(c.occupied ? &a_ : &b_);
        EXPECT_EQ(war.IsStale(), c.stale) << c.what;
        EXPECT_EQ(war.HasOccupations(), c.occupied) << c.what;
        // The next case makes another war with id 1, so this one must be gone first. The reference
        // `war` may not be used after this.
        DeleteWars(wars_);
    }
}

// An occupation needs a province owned by one party's country and controlled by the other's.
// Ownership never changes here; moving the control of province 1 alone turns the answer on and
// off.
TEST_F(WarTest, EitherSideOccupyingTheOthersLandIsAnOccupation)
{
    CWar& war = War(1, rulerA_, rulerB_);
    Owned(1, &a_);
    Owned(2, &b_);
    EXPECT_FALSE(war.HasOccupations());
    GetProvince(1)->LinkController(&b_);
    EXPECT_TRUE(war.HasOccupations()) << "the defender holds the attacker's province";
    GetProvince(1)->LinkController(&c_);
    EXPECT_FALSE(war.HasOccupations()) << "a third country's occupation is none of this war's";

    // A party of no country occupies nothing, nor is occupied.
    CCharacter courtier;
    // He gets an id, so the war can name him, but no country. The next checks show that b_ holding
    // province 1 does not count for a war whose defender is not of b_.
    courtier.SetId(CTQID{kCharacterKind, 41});
    CWar& stateless = War(2, rulerA_, courtier);
    GetProvince(1)->LinkController(&b_);
    EXPECT_FALSE(stateless.HasOccupations());
}

// Only the attacker gets the defender as his opponent. The defender gets the attacker, and so does
// anyone who is no party at all, null included, so a caller can't tell from the answer whether the
// character it asked about takes part in the war.
TEST_F(WarTest, TheOpponentOfAnyoneButTheDefenderIsTheAttacker)
{
    const CWar& war = War(1, rulerA_, rulerB_);
    EXPECT_EQ(war.GetOpponent(&rulerA_), &rulerB_);
    EXPECT_EQ(war.GetOpponent(&rulerB_), &rulerA_);
    EXPECT_EQ(war.GetOpponent(&rulerC_), &rulerA_);
    EXPECT_EQ(war.GetOpponent(nullptr), &rulerA_);
}

// IsActive looks at the characters and countries behind the two ids as they are now. Each inactive
// case breaks one condition: the sides are one person, share a country, sit in the NONE slot, have
// no country, or name an id that nobody carries.
TEST_F(WarTest, AWarIsActiveOnlyBetweenTwoRulersOfTwoRealCountries)
{
    CCharacter courtier;
    courtier.SetId(CTQID{kCharacterKind, 40});
    courtier.SetCountry(&b_);
    // This country exists and has a slot, so a check for a null country alone would let it pass.
    // It is the slot that makes the war inactive.
    KillRecordingCountry none{kNoneSlot};
    SetCountryAt(kNoneSlot, &none);
    CCharacter nobody;
    nobody.SetId(CTQID{kCharacterKind, 41});
    nobody.SetCountry(&none);
    CCharacter exile;
    exile.SetId(CTQID{kCharacterKind, 42});

    const struct {
        const char* what;
        CTQID attacker;
        CTQID defender;
        bool active;
    } cases[] = {
        {"two rulers", rulerA_.GetId(), rulerB_.GetId(), true},
        {"one character on both sides", rulerA_.GetId(), rulerA_.GetId(), false},
        {"both of one country", courtier.GetId(), rulerB_.GetId(), false},
        {"a side in the NONE slot", rulerA_.GetId(), nobody.GetId(), false},
        {"a side at no court", exile.GetId(), rulerB_.GetId(), false},
        {"a side gone from the game", rulerA_.GetId(), CTQID{kCharacterKind, 99}, false},
        {"no defender", rulerA_.GetId(), CTQID{}, false},
    };
    for (const auto& c : cases) {
        // The war is built straight from two ids and not through War(), which takes characters.
        // That is what allows a case to name id 99 or an empty id.
        const CWar war(c.attacker, c.defender);
        EXPECT_EQ(war.IsActive(), c.active) << c.what;
    }
    // `none` is a local, so its slot must be emptied before it goes out of scope, or the country
    // table would keep a pointer to a dead object.
    SetCountryAt(kNoneSlot, nullptr);
}

// ReplaceParty finds the side by the character who leaves. A null replacement empties that side,
// and a character who is no longer a party changes nothing.
TEST_F(WarTest, ANewPartyTakesTheSideOfTheOneHeReplaces)
{
    CWar& war = War(1, rulerA_, rulerB_);
    // Whoever keeps what it read of the wars learns that the sides changed.
    const GlobalWarsStamp before = GetGlobalWarsStamp();
    war.ReplaceParty(&rulerB_, &rulerC_);
    EXPECT_NE(GetGlobalWarsStamp(), before);
    EXPECT_EQ(war.GetDefender(), &rulerC_);
    EXPECT_EQ(war.GetAttacker(), &rulerA_);
    // rulerB_ left with the first call. If an unknown character fell through to one of the sides,
    // rulerA_ would now stand on both or the defender would have changed.
    war.ReplaceParty(&rulerB_, &rulerA_); // no longer a party: nothing changes
    EXPECT_EQ(war.GetDefender(), &rulerC_);
    war.ReplaceParty(&rulerA_, nullptr);
    EXPECT_EQ(war.GetAttackerId(), CTQID{});
    EXPECT_EQ(war.GetAttacker(), nullptr);
}

// Merge returns the war that survives, which need not be the one it was called on. Here the call
// is on the war begun in 1100, the one begun in 1090 is kept, and the battles of the deleted war
// are moved over. Callers have to go on with the returned pointer.
TEST_F(WarTest, MergingKeepsTheEarlierWarWithTheBattlesOfBoth)
{
    CWar& later = War(1, rulerB_, rulerA_); // begun 1100, its attacker the other side
    later.SetStartDate(CDate(0, 0, 1100));
    CWar& earlier = War(2, rulerA_, rulerB_);
    earlier.SetStartDate(CDate(0, 0, 1090));
    AddBattle(earlier, Battle(30, true, 100.0F));
    AddBattle(later, Battle(20, false, 200.0F));
    // This is a copy of the counters taken before the merge, with one added under kMerged.
    // Comparing the whole set afterwards also catches an end counted under a second heading.
    auto ended = GetWarsEnded();
    ++ended[static_cast<std::size_t>(WarEnd::kMerged)];

    // `later` is deleted inside this call, so from here on it is looked up by its id and not
    // through the reference.
    EXPECT_EQ(later.Merge(&earlier), &earlier);
    EXPECT_EQ(GetWarsEnded(), ended) << "the later war counts as merged, and as nothing else";
    EXPECT_EQ(CRef<CWar>(CTQID{4712, 1}).Get(), nullptr) << "the later war is deleted";
    EXPECT_EQ(ListValues(wars_), (std::vector<CWar*>{&earlier}));
    EXPECT_EQ(earlier.GetAttacker(), &rulerA_);
    const std::vector<CBattleResult*> battles = ListValues(earlier.GetBattleResults());
    ASSERT_EQ(battles.size(), 2U);
    EXPECT_EQ(battles[0]->defenderLosses.GetTotal(), 100);
    EXPECT_EQ(battles[0]->aggressorIsAttacker, 1U);
    // The losses stay with the battle's own attacker, who lost 200 in a battle he did not win.
    // Turning the battle to the kept war changes only which party of the war that attacker was, so
    // aggressorIsAttacker goes from 1 to 0.
    EXPECT_EQ(battles[1]->attackerLosses.GetTotal(), 200);
    EXPECT_EQ(battles[1]->aggressorIsAttacker, 0U) << "the merged war's sides were turned to match";

    // Nothing to merge: the war itself is kept, whole.
    EXPECT_EQ(earlier.Merge(nullptr), &earlier);
    // Merging a war with itself must neither delete it nor append its battles to its own list,
    // which would give 4 in place of 2.
    EXPECT_EQ(earlier.Merge(&earlier), &earlier);
    EXPECT_EQ(earlier.GetBattleResults().GetCount(), 2U);
    EXPECT_EQ(ListValues(wars_), (std::vector<CWar*>{&earlier}));
}

// With equal start dates neither war is earlier, so the one the call is made on wins the tie. Its
// battle list was empty and now holds the one battle of the other war.
TEST_F(WarTest, WarsOfOneDayMergeIntoTheOneAsked)
{
    CWar& first = War(1, rulerA_, rulerB_, 10);
    CWar& second = War(2, rulerA_, rulerB_, 10);
    AddBattle(second, Battle(5));
    EXPECT_EQ(first.Merge(&second), &first);
    EXPECT_EQ(first.GetBattleResults().GetCount(), 1U);
    EXPECT_EQ(first.GetBattleResults().GetHead()->data->aggressorIsAttacker, 1U) << "same attacker: no swap";
    EXPECT_EQ(wars_.GetCount(), 1U);
}

// Each battle stores its aggressor relative to the sides of the war. Swapping the parties without
// turning that flag would credit the old battles to the wrong ruler, so SwapSides does both and
// renews the stamp.
TEST_F(WarTest, SwappingSidesTurnsEveryBattle)
{
    CWar& war = War(1, rulerA_, rulerB_);
    AddBattle(war, Battle(5));
    const GlobalWarsStamp before = GetGlobalWarsStamp();
    war.SwapSides();
    EXPECT_NE(GetGlobalWarsStamp(), before) << "the sides changed";
    EXPECT_EQ(war.GetAttacker(), &rulerB_);
    EXPECT_EQ(war.GetDefender(), &rulerA_);
    EXPECT_EQ(war.GetBattleResults().GetHead()->data->aggressorIsAttacker, 0U);
}

// PostBattleResult only queues an event addressed to the war's id, and HandleEvent is what appends
// the battle. Between the two the list stays empty, so code that posts a result can't read it back
// at once.
TEST_F(WarTest, ABattlePostedReachesTheWarThroughEvent480)
{
    CWar& war = War(1, rulerA_, rulerB_);
    CBattleResult battle = Battle(3, true, 700.0F);
    battle.province = 7;
    battle.attackers = 2;
    war.PostBattleResult(battle);
    EXPECT_TRUE(war.GetBattleResults().IsEmpty()) << "only the event adds it";

    // TakeQueued hands the queued events over to the test, which then delivers the one event to
    // the war by hand.
    std::vector<std::unique_ptr<CTQEvent>> queued = TakeQueued();
    ASSERT_EQ(queued.size(), 1U);
    CTQEvent& event = *queued[0];
    EXPECT_EQ(event.GetType(), static_cast<std::uint32_t>(CTQEVT_BATTLE_RESULT_EVENT));
    EXPECT_EQ(event.GetReceiver(), war.GetId());
    EXPECT_EQ(war.HandleEvent(&event), 0);
    ASSERT_EQ(war.GetBattleResults().GetCount(), 1U);
    const CBattleResult& kept = *war.GetBattleResults().GetHead()->data;
    // The war keeps an object of its own. It has to, since `battle` is a local that would not
    // outlive its caller.
    EXPECT_NE(&kept, &battle);
    EXPECT_EQ(kept.province, 7);
    EXPECT_EQ(kept.attackers, 2);
    EXPECT_EQ(kept.defenderLosses.GetTotal(), 700);
    EXPECT_TRUE(kept.end == battle.end);

    // The payload is still a full battle result and only the type differs, so the unchanged count
    // shows that HandleEvent selects by type. The return value is 0 in both cases and says nothing
    // about whether a battle was added.
    event.SetType(CTQEVT_BATTLE_RESULT_EVENT + 1);
    EXPECT_EQ(war.HandleEvent(&event), 0);
    EXPECT_EQ(war.GetBattleResults().GetCount(), 1U) << "another event adds nothing";
}

// A war counts as underway through its own battles or occupations, or through a war that the given
// party's liege fights against the same enemy. The party matters: one war can be underway for one
// side and not for the other.
TEST_F(WarTest, IsUnderwayWithABattleAnOccupationOrALiegesWarThatIs)
{
    rulerTitles_.MakeVassal(rulerA_, &rulerC_);
    Owned(1, &a_);
    Owned(2, &b_);
    CWar& own = War(1, rulerA_, rulerB_);
    EXPECT_FALSE(own.IsUnderway(&rulerA_));

    CWar& liegeWar = War(2, rulerC_, rulerB_);
    EXPECT_FALSE(own.IsUnderway(&rulerA_)) << "the liege's war is not underway either";
    // The battle goes into the liege's war, not into `own`. That is why the answer changes for
    // rulerA_, who is rulerC_'s vassal, and stays false for rulerB_.
    AddBattle(liegeWar, Battle(1));
    EXPECT_TRUE(own.IsUnderway(&rulerA_)) << "his liege fights the same enemy";
    EXPECT_FALSE(own.IsUnderway(&rulerB_)) << "the enemy has no liege";

    // An occupation in the war itself counts for either party, so rulerB_ now gets true without
    // having a liege.
    GetProvince(1)->LinkController(&b_);
    EXPECT_TRUE(own.IsUnderway(&rulerB_));
}

// The lists hold slot numbers of countries, not characters. Slot 2 matches the attacker's country
// and slot 3 the defender's; {4, 2} therefore finds the ally side at its second entry, which shows
// that the search goes past the head of the list.
TEST_F(WarTest, ItsPartiesAreFoundInListsOfCountrySlots)
{
    const CWar& war = War(1, rulerA_, rulerB_);
    const struct {
        std::vector<std::int32_t> slots;
        bool ally;
        bool defender;
    } cases[] = {
        {{}, false, false},
        {{4, 2}, true, false},
        {{3}, false, true},
        {{2, 3}, true, true},
        {{900, kRebelSlot}, false, false},
    };
    for (const auto& c : cases) {
        CList<std::int32_t> slots;
        for (const std::int32_t slot : c.slots) {
            slots.AddTail(slot);
        }
        // A failure prints only the length of the list, which is 2 for three of the five cases.
        EXPECT_EQ(war.FindAlly(slots), c.ally) << c.slots.size();
        EXPECT_EQ(war.ListHoldsDefender(slots), c.defender) << c.slots.size();
    }
}

// Both searches start from the enemy that the given party has in this war, then collect the wars
// of his liege or of his vassals against that same enemy. It does not matter who attacked.
TEST_F(WarTest, TheWarsOfLiegeAndVassalsAgainstTheSameEnemy)
{
    rulerTitles_.MakeVassal(rulerA_, &rulerC_);
    CWar& own = War(1, rulerA_, rulerB_);
    // The common enemy is the attacker here and the defender in `own`, so a search that compared
    // only defenders would miss this war.
    CWar& liegeWar = War(2, rulerB_, rulerC_);
    // This one involves both the liege and the vassal, but against each other. A search that only
    // asked whether the liege takes part would wrongly return it.
    War(3, rulerC_, rulerA_); // against someone else
    CWar& vassalWar = War(4, rulerA_, rulerB_);

    const auto ids = [](const CList<CTQID>& list) { return ListValues(list); };
    EXPECT_EQ(ids(own.GetLiegeWarsAgainstOpponent(&rulerA_)), (std::vector<CTQID>{liegeWar.GetId()}));
    EXPECT_TRUE(own.GetLiegeWarsAgainstOpponent(&rulerB_).IsEmpty()) << "no liege";
    EXPECT_EQ(ids(liegeWar.GetVassalWarsAgainstOpponent(&rulerC_)), (std::vector<CTQID>{own.GetId(), vassalWar.GetId()}));
    EXPECT_TRUE(own.GetVassalWarsAgainstOpponent(&rulerA_).IsEmpty()) << "no vassals";
}

// A year counts as 12 months of 30 days. From day 9 of month 3 in 1099 to the same day in 1100 is
// 360 days, and from day 0 of month 0 it is 3 * 30 + 9 = 99. Days and months both count from 0 in
// CDate.
TEST_F(WarTest, DaysSinceStartCountThirtyDayMonths)
{
    CWar& war = War(1, rulerA_, rulerB_);
    war.SetStartDate(CDate(9, 3, 1099));
    EXPECT_EQ(war.GetDaysSinceStart(), 360);
    war.SetStartDate(CDate(0, 0, 1100));
    EXPECT_EQ(war.GetDaysSinceStart(), 3 * 30 + 9);
}

// ---------------------------------------------------------------- the block

/// The war's block as a save writes it, at depth 0.
std::string Written(CWar& war, TempDataFolder& folder)
{
    CScriptReader writer;
    writer.Open("save.txt", "w");
    auto* section = new CLSymbol(kw_war, war.Write());
    EXPECT_EQ(section->Write(writer, 0), 0);
    delete section;
    // The file is closed before it is read back, so that no text is still waiting to be written.
    writer.Close();
    return folder.Read("save.txt");
}

// Reads war blocks from a file and compares what wars write. It undoes two things that a test may
// leave behind, an open reader and the global debug flag.
class WarBlockTest : public WarWorld {
protected:
    void TearDown() override
    {
        // The reader can still be open here, in particular when a fatal key made Read throw
        // halfway through the block.
        reader_.Close();
        // The flag is global state. Left set, it would make the saves of later tests write trace
        // lines too.
        GetSystemReceivers().debugFlag = nullptr;
        WarWorld::TearDown();
    }

    /// A new war, listed, that read the block, its "{" taken.
    CWar& ReadWar(const std::string& block)
    {
        reader_.Close();
        // Another key follows the block, so its closing brace is not the end of the file.
        folder_.Write("db/war.txt", block + " next = 1 ");
        reader_.Open("db\\war.txt", "r");
        // The war joins wars_ before it is read. If Read throws, the list still holds it and it
        // can be deleted with the others.
        auto* war = new CWar;
        wars_.AddTail(war);
        EXPECT_EQ(war->Read(reader_), 0);
        return *war;
    }

    CScriptReader reader_;
};

// The block is compared to the letter, with indentation and the space at each line's end, then
// read into a new war and written again. Anything lost in reading would show in the second text.
TEST_F(WarBlockTest, TheBlockHoldsIdTypeStartPartiesAndBattlesAndReadsBack)
{
    CWar& war = War(7, rulerA_, rulerB_);
    war.SetType(CWar::kJoinAlly);
    war.SetStartDate(CDate(4, 1, 1095));
    // The attacker lost this battle and with it 40 heavy cavalry. The end date is today, day 9 of
    // month 3, written as april because months count from 0 and are saved by name.
    CBattleResult battle = Battle(0, false, 40.0F);
    battle.province = 12;
    battle.start = CDate(2, 3, 1100);
    battle.attackers = 2;
    battle.defenders = 1;
    AddBattle(war, battle);
    // Without losses both loss blocks are still written, only empty, and the battle starts and
    // ends on the same day.
    AddBattle(war, Battle(0));
    const std::string expected = "war = { \n"
                                 "    id = { type = 4712 id = 7 } \n"
                                 "    type = 2 \n"
                                 "    startdate = { year = 1095 month = february day = 4 } \n"
                                 "    attacker = { type = 6 id = 1 } \n"
                                 "    defender = { type = 6 id = 2 } \n"
                                 "    battle_result = { \n"
                                 "        province = 12 \n"
                                 "        startdate = { year = 1100 month = april day = 2 } \n"
                                 "        enddate = { year = 1100 month = april day = 9 } \n"
                                 "        attacker_losses = { heavy_cav = 40.000 } \n"
                                 "        defender_losses = { } \n"
                                 "        aggressor_is_attacker = yes \n"
                                 "        attacker_won = no \n"
                                 "        no_of_attackers = 2 \n"
                                 "        no_of_defenders = 1 \n"
                                 "        } \n"
                                 "    battle_result = { \n"
                                 "        province = 0 \n"
                                 "        startdate = { year = 1100 month = april day = 9 } \n"
                                 "        enddate = { year = 1100 month = april day = 9 } \n"
                                 "        attacker_losses = { } \n"
                                 "        defender_losses = { } \n"
                                 "        aggressor_is_attacker = yes \n"
                                 "        attacker_won = yes \n"
                                 "        no_of_attackers = 0 \n"
                                 "        no_of_defenders = 0 \n"
                                 "        } \n"
                                 "    } ";
    EXPECT_EQ(Written(war, folder_), expected);

    const std::string written = Written(war, folder_);
    // The saved block carries id 7, which the new war will take over, so the first war must be
    // gone by then.
    DeleteWars(wars_);
    // Read expects its opening brace to be taken already, so the text is cut just after the first
    // one.
    CWar& read = ReadWar(written.substr(written.find('{') + 1));
    EXPECT_EQ(read.GetId(), (CTQID{4712, 7}));
    EXPECT_EQ(read.GetType(), CWar::kJoinAlly);
    EXPECT_TRUE(read.GetStartDate() == CDate(4, 1, 1095));
    EXPECT_EQ(read.GetAttacker(), &rulerA_);
    EXPECT_EQ(read.GetDefender(), &rulerB_);
    ASSERT_EQ(read.GetBattleResults().GetCount(), 2U);
    EXPECT_EQ(read.GetBattleResults().GetHead()->data->attackerLosses.GetTotal(), 40);
    EXPECT_EQ(Written(read, folder_), expected);
}

// A missing start date is filled with today's date while the block is read. The last check shows
// that the date comes from Read, as a war merely constructed stands at the zero date.
TEST_F(WarBlockTest, WithoutAStartDateTheWarBeginsOnTheDayItIsRead)
{
    const CWar& war = ReadWar("attacker = { type = 6 id = 1 } }");
    EXPECT_TRUE(war.GetStartDate() == today_);
    EXPECT_EQ(war.GetDefender(), nullptr);
    EXPECT_TRUE(CWar().GetStartDate() == CDate()) << "a war made to be read starts on the zero date";
}

// A block without an id gives the war a fresh dynamic one and makes it findable by it. Without
// that step nothing could refer to the war by id.
TEST_F(WarBlockTest, AWarWrittenWithoutAnIdGetsANewOneAndCanBeFound)
{
    // This draws one id itself, so the war must get the very next number. Another id drawn in
    // between would break the comparison.
    const CTQID next = NewDynamicId();
    const CWar& war = ReadWar("attacker = { type = 6 id = 1 } defender = { type = 6 id = 2 } }");
    EXPECT_EQ(war.GetId(), (CTQID{next.type, next.number + 1}));
    EXPECT_EQ(FindIdentity(war.GetId()), &war);
}

TEST_F(WarBlockTest, AnUnknownKeyIsFatal)
{
    EXPECT_THROW(ReadWar("attacker = { type = 6 id = 1 } winner = 3 }"), CFatalDataError);
    EXPECT_NE(std::string(GetFatalErrorText()).find("unknown lhs in scenario file (war)"), std::string::npos)
        << GetFatalErrorText();
}

// The trace depends on the debug flag: without it the same save creates no trace file at all, and
// with it the three lines are written in order.
TEST_F(WarBlockTest, WhileDebuggingTheSaveTracesThreeLines)
{
    CWar& war = War(1, rulerA_, rulerB_);
    Written(war, folder_);
    CloseSaveDebug();
    EXPECT_FALSE(folder_.Exists("savedebug.txt"));

    GetSystemReceivers().debugFlag = [] { return true; };
    Written(war, folder_);
    // The trace is closed before it is read, as it stays open after the save that wrote it.
    CloseSaveDebug();
    EXPECT_EQ(folder_.Read("savedebug.txt"), "Saving (war):   -line 1\n"
                                             "Saving (war):   -line 2\n"
                                             "Saving (war):   -line 3\n");
}

} // namespace
