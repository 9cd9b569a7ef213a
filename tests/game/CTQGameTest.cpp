/** @file CTQGameTest.cpp Building a game in its order, its start and end events, its name and its teardown. */
#include "game/CTQGame.h"

#include "core/CConfig.h"
#include "core/WellKnownIds.h"
#include "data/FatalError.h"
#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "military/CTQConstruction.h"
#include "military/CTQConstructionList.h"
#include "military/CTQUnit.h"
#include "realm/CCharacter.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "data/CNewText.h"
#include "scenario/CLoadingDisplay.h"
#include "support/RecordingLoadingDisplay.h"
#include "game/HeadlessSteps.h"
#include "game/HistoryLog.h"
#include "game/SaveGameFile.h"
#include "platform/win32/Timer.h"
#include "scenario/InterfaceState.h"
#include "support/GameWorld.h"
#include "world/AreaBuild.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"
#include "world/CTQLandArea.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameTest : public GameWorld {
protected:
    /// The types and dates of every queued event, immediate ones first.
    static std::vector<std::pair<std::uint32_t, std::int32_t>> Queued()
    {
        std::vector<std::pair<std::uint32_t, std::int32_t>> queued;
        GetScheduler()->ForEach([&](CTQEvent* event) { queued.emplace_back(event->GetType(), event->GetDate().GetOrdinal()); });
        return queued;
    }
    static bool IsQueued(std::uint32_t type)
    {
        for (const auto& [queuedType, date] : Queued()) {
            if (queuedType == type) {
                return true;
            }
        }
        return false;
    }

    const std::string king_ = GetTagFromId(1263);
    /// A dynasty statement: where a file's titles and relations are tied to the characters.
    const std::string dynasty_ = "dynasty = { id = { type = 12 id = 1 } name = \"House\" province = { 1 } } ";
};

TEST_F(GameTest, SetNameDropsWildcardsButTheConstructorAndSaveAsKeepThem)
{
    const std::string path = WriteGame("a+b", "");
    CTQGame* game = CreateGame(path.c_str(), 0);
    EXPECT_STREQ(game->GetName(), "scenarios\\a+b.tqg");

    EXPECT_EQ(game->SetName("x+y?z*.tqg"), 10U);
    EXPECT_STREQ(game->GetName(), "xyz.tqg");

    EXPECT_EQ(game->SaveAs("scenarios\\c+d.tqg"), 1);
    EXPECT_STREQ(game->GetName(), "scenarios\\c+d.tqg");
    EXPECT_TRUE(folder_.Exists("scenarios/c+d.tqg"));
}

TEST_F(GameTest, NamesLongerThanTheFieldAreRefused)
{
    CTQGame* game = Start("");
    const std::string tooLong(256, 'n');
    EXPECT_EQ(game->SetName(tooLong.c_str()), 256U);
    EXPECT_STREQ(game->GetName(), "scenarios\\test.tqg");
    EXPECT_EQ(game->SaveAs(tooLong.c_str()), 0);
    EXPECT_STREQ(game->GetName(), "scenarios\\test.tqg");

    const std::string fits(255, 'n');
    EXPECT_EQ(game->SetName(fits.c_str()), 255U);
    EXPECT_EQ(std::string(game->GetName()), fits);

    DeleteGame();
    EXPECT_THROW(CreateGame(tooLong.c_str(), 0), CFatalDataError);
}

TEST_F(GameTest, OnlyTheAuthoritativeMachineQueuesTheEndAndOnlyWithoutASessionTheStart)
{
    const std::string dates = "globaldata = { startdate = { year = 1066 month = january day = 0 } "
                              "enddate = { year = 1400 month = march day = 4 } } ";
    const std::int32_t endOf1453 = (1453 * 12 + 2) * 30 + 4;

    CTQGame* game = Start(dates);
    EXPECT_EQ(GetGlobal()->GetEndDate().year, 1453);
    EXPECT_EQ(GetGlobal()->GetEndDate().GetOrdinal(), endOf1453);
    EXPECT_TRUE(IsQueued(CTQEVT_GAME_STARTED));
    const auto queued = Queued();
    EXPECT_NE(std::find(queued.begin(), queued.end(), std::make_pair(std::uint32_t{CTQEVT_GAME_END}, endOf1453)), queued.end());
    EXPECT_TRUE(IsWaitingForPlayers());
    EXPECT_TRUE(IsGameRunning());
    (void)game;

    // A client of a connected session: the session's boot-up starts the game.
    DeleteGame();
    GetScheduler()->Clear();
    bool bootUp = false;
    GetGameHooks().sessionPlayerCount = [] { return 2; };
    GetGameHooks().setBootUpFlag = [&](bool on) { bootUp = on; };
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    Start(dates);
    EXPECT_FALSE(IsQueued(CTQEVT_GAME_END));
    EXPECT_FALSE(IsQueued(CTQEVT_GAME_STARTED));
    EXPECT_TRUE(bootUp);
    EXPECT_TRUE(IsMultiplayerGame());
    EXPECT_FALSE(IsServer());
}

TEST_F(GameTest, TheSubsystemsAboveTheGameAreCalledInTheirOrder)
{
    std::vector<std::string> calls;
    GameHooks& hooks = GetGameHooks();
    hooks.loadPalette = [&](const char* file) { calls.push_back(std::string("palette ") + file); };
    hooks.clearCharacterWindowIds = [&] { calls.emplace_back("character ids"); };
    hooks.createConsole = [&] { calls.emplace_back("console"); };
    hooks.resetMessageHistory = [&] { calls.emplace_back("message history"); };
    hooks.showMap = [&](bool on) { calls.emplace_back(on ? "map" : "no map"); };
    hooks.arrowImages = [&](bool on) { calls.emplace_back(on ? "arrows" : "no arrows"); };
    hooks.showStartupBox = [&] { calls.emplace_back("start-up box"); };
    hooks.showHints = [&] { calls.emplace_back("hints"); };
    CreateConfig()->GetBlock().SetShowHints(1);

    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"palette palette.act", "character ids", "console", "message history", "map",
                                               "arrows", "start-up box", "hints"}));
    calls.clear();
    game->Shutdown();
    EXPECT_EQ(calls, (std::vector<std::string>{"character ids", "no arrows", "no map"}));

    // No hints in a session of two players, nor when the settings turn them off.
    struct Case {
        std::int32_t players;
        std::int32_t showHints;
    };
    for (const Case c : {Case{2, 1}, Case{1, 0}}) {
        calls.clear();
        hooks.sessionPlayerCount = [c] { return c.players; };
        GetConfig()->GetBlock().SetShowHints(c.showHints);
        game->Init();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "hints"), 0) << c.players << " players";
        game->Shutdown();
    }
    // The hooks record into this test's list: the game ends without them.
    GetGameHooks() = GameHooks{};
    game->Init();
    DeleteConfig();
}

TEST_F(GameTest, ALoadShowsItsStepsWhileItRunsAndLeavesNoDisplayBehindHoweverItEnds)
{
    folder_.Write("config/text.csv", "INIT_PROVINCES;Provinces;;;;;;;;;;x\r\n"
                                     "INIT_SCENARIO;Scenario;;;;;;;;;;x\r\n"
                                     "INIT_SCRIPT;Scripts;;;;;;;;;;x\r\n");
    CreateTextDatabase()->LoadTextDatabase(0);
    std::vector<LoadingStep> steps;
    std::vector<bool> shownWhileMade;
    SetLoadingDisplayMaker([&]() -> std::unique_ptr<CLoadingDisplay> {
        shownWhileMade.push_back(GetLoadingDisplay() != nullptr);
        return std::make_unique<RecordingLoadingDisplay>(&steps);
    });

    // Each country block of the file moves the bar on by one.
    const std::string duke = GetTagFromId(1000);
    Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1) + Character(2, duke) + Held(1000, 2) +
          Country(duke, 2));
    EXPECT_EQ(steps, (std::vector<LoadingStep>{
                         {12, "Provinces"}, {15, "Scenario"}, {16, "Scenario"}, {17, "Scenario"}, {95, "Scripts"}}));
    EXPECT_EQ(GetLoadingDisplay(), nullptr);
    DeleteGame();

    // A file that breaks off ends the load by a fatal error in the middle.
    steps.clear();
    EXPECT_THROW(Start("combat = { province = 5 morale = 3 }"), CFatalDataError);
    EXPECT_EQ(steps, (std::vector<LoadingStep>{{12, "Provinces"}, {15, "Scenario"}}));
    EXPECT_EQ(GetLoadingDisplay(), nullptr);
    EXPECT_EQ(shownWhileMade, (std::vector<bool>{false, false}));

    // Without a display (a run without a screen) the load goes on all the same.
    SetLoadingDisplayMaker({});
    DeleteGame();
    steps.clear();
    Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    EXPECT_TRUE(steps.empty());
    EXPECT_NE(GetCountryAt(1263), nullptr);
    DeleteTextDatabase();
}

TEST_F(GameTest, ProvincesDrawOnlyInAGamePlayedAtThisMachine)
{
    const std::string file = Character(1, king_) + Held(1263, 1) + Country(king_, 1);
    Start(file);
    EXPECT_FALSE(GetProvince(1)->IsDrawn());
    DeleteGame();
    SetCountryController(1263, kLocalPlayerController);
    Start(file);
    EXPECT_TRUE(GetProvince(0)->IsDrawn());
    EXPECT_TRUE(GetProvince(1003)->IsDrawn());
}

TEST_F(GameTest, OnePlayerIsNoMultiplayerGameAndNoConnectedSessionIsAuthoritative)
{
    EXPECT_FALSE(IsMultiplayerGame());
    GetGameHooks().sessionPlayerCount = [] { return 1; };
    EXPECT_FALSE(IsMultiplayerGame());
    EXPECT_TRUE(IsServer());
    SetSessionConnectedQuery([] { return false; });
    SetSessionHostQuery([] { return false; });
    EXPECT_TRUE(IsServer());
}

TEST_F(GameTest, TheRebelsAndNoneAreMadeOnlyWhenTheFileHasNone)
{
    Start("");
    CTQCountry* rebels = GetCountryAt(kRebelSlot);
    ASSERT_NE(rebels, nullptr);
    ASSERT_NE(GetCountryAt(kNoneSlot), nullptr);
    ASSERT_NE(rebels->GetRuler(), nullptr);
    EXPECT_EQ(rebels->GetRuler()->GetId(), kRebelLeaderId);
    EXPECT_EQ(rebels->GetRuler()->GetCountry(), rebels);
    // He has the rebel defaults and holds the rebels' title.
    EXPECT_EQ(rebels->GetRuler()->GetCulture(), 46);
    ASSERT_NE(LookupTitle(kRebelSlot), nullptr);
    EXPECT_EQ(LookupTitle(kRebelSlot)->GetHolder(), rebels->GetRuler());

    // A file with both keeps its own countries: its rebel ruler stays.
    DeleteGame();
    Start(Character(7, "REBE") + Character(8, "NONE") + Country("REBE", 7) + Country("NONE", 8));
    ASSERT_NE(GetCountryAt(kRebelSlot), nullptr);
    ASSERT_NE(GetCountryAt(kRebelSlot)->GetRuler(), nullptr);
    EXPECT_EQ(GetCountryAt(kRebelSlot)->GetRuler()->GetId(), (CTQID{6, 7}));
    EXPECT_EQ(GetCountryAt(kNoneSlot)->GetRuler()->GetId(), (CTQID{6, 8}));
}

TEST_F(GameTest, AFileThatBreaksOffOrGivesTheRebelLeadersIdAwayEndsNamingThePlaceAndFreesWhatItMade)
{
    // The rebels' leader, read before the rebels' country: a battle that does not read
    // between them once ended the reading there, and the leader made for the rebels found
    // his id taken. Whatever ends the game, the leader made last must not be lost.
    const std::string leader =
        "character = { id = { type = 10 id = -3 } name = \"Rebel\" date = { year = 1030 } culture = 1 tag = REBE }\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {leader + "combat = { province = 5 morale = 3 }\n" + Country("REBE", -3),
         "ERROR : (a statement that does not belong to a combat or does not read) 'morale = 3' Line = 3 file = "
         "scenarios\\test.tqg"},
        {leader, "Database Mismatch: id (10, -3) is taken"},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Start("\n" + c.text), CFatalDataError) << c.text;
        EXPECT_EQ(std::string(GetFatalErrorText()), c.message);
        DeleteGame();
    }
}

TEST_F(GameTest, ACountyHeldByAVassalBecomesACountryInItsSlot)
{
    Start(Character(1, king_) + Character(4, king_) + Held(1263, 1) + Held(1, 1) + Held(2, 4) + dynasty_ +
          Country(king_, 1));
    CTQCountry* kingdom = GetCountryAt(1263);
    ASSERT_NE(kingdom, nullptr);
    EXPECT_EQ(GetCountryAt(1), nullptr); // held by the owner's ruler
    CTQCountry* county = GetCountryAt(2);
    ASSERT_NE(county, nullptr);
    EXPECT_EQ(county->GetRuler()->GetId(), (CTQID{6, 4}));
    EXPECT_EQ(county->GetRuler()->GetCountry(), county);
    // The new realm's capital is its ruler's only county; the county's province,
    // which the file left uncontrolled, is owned and controlled by the new realm, not
    // held by the liege as if occupied.
    EXPECT_EQ(county->GetCapitalId(), 2);
    EXPECT_EQ(GetProvince(1)->GetController(), kingdom);
    EXPECT_EQ(GetProvince(2)->GetOwner(), county);
    EXPECT_EQ(GetProvince(2)->GetController(), county);
}

TEST_F(GameTest, AVassalWhoseCountySlotIsTakenStaysAtHisCourt)
{
    // Slot 2 already holds a country of its own ruler: no realm can be made there.
    Start(Character(1, king_) + Character(4, king_) + Character(5, GetTagFromId(2)) + Held(1263, 1) + Held(1, 1) +
          Held(2, 4) + Country(king_, 1) + Country(GetTagFromId(2), 5));
    CTQCountry* kingdom = GetCountryAt(1263);
    ASSERT_NE(kingdom, nullptr);
    ASSERT_NE(GetCountryAt(2), nullptr);
    EXPECT_EQ(GetCountryAt(2)->GetRuler()->GetId(), (CTQID{6, 5}));
    // The holder stays at the kingdom's court, which keeps owning his county.
    EXPECT_EQ(GetProvince(2)->GetOwner(), kingdom);
    EXPECT_EQ(GetProvince(2)->GetController(), kingdom);
}

TEST_F(GameTest, CourtOfficesComeFromTheLivingTableALaterOneReplacingAnEarlier)
{
    Start(Character(1, king_) + Character(2, king_, "court = 2") + Character(3, king_, "court = 2") +
          Character(5, king_, "court = 5") + Character(6, king_, "court = 1") + Held(1263, 1) + Country(king_, 1));
    CTQCountry* kingdom = GetCountryAt(1263);
    ASSERT_NE(kingdom, nullptr);
    ASSERT_NE(kingdom->GetCouncillor(2), nullptr);
    EXPECT_EQ(kingdom->GetCouncillor(2)->GetId(), (CTQID{6, 3}));
    ASSERT_NE(kingdom->GetCouncillor(5), nullptr);
    EXPECT_EQ(kingdom->GetCouncillor(5)->GetId(), (CTQID{6, 5}));
    EXPECT_EQ(kingdom->GetCouncillor(3), nullptr);
}

TEST_F(GameTest, TheStartAndEndEventsSetTheirFlagsAndALoadStartsThemAfresh)
{
    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    GetScheduler()->ExecuteDue();
    EXPECT_TRUE(game->HasStarted());
    EXPECT_FALSE(game->HasEnded());
    CTQGenericEvent end;
    end.SetType(CTQEVT_GAME_END);
    end.SetReceiver(kSystemId);
    end.Process();
    EXPECT_TRUE(game->HasEnded());

    // The console's "load": the same object, everything per-game built again.
    game->Shutdown();
    EXPECT_FALSE(IsGameRunning());
    EXPECT_EQ(GetCountryAt(1263), nullptr);
    game->SetName(WriteGame("other", WithStart(Character(1, king_) + Held(1263, 1) + Country(king_, 1))).c_str());
    ASSERT_NO_THROW(game->Init()) << GetFatalErrorText();
    EXPECT_FALSE(game->HasStarted());
    EXPECT_FALSE(game->HasEnded());
    ASSERT_NE(GetCountryAt(1263), nullptr);
    EXPECT_EQ(GetCountryAt(1263)->GetRuler()->GetId(), (CTQID{6, 1}));
}

TEST_F(GameTest, TheAreasAreBuiltOnceTheFileIsReadAndGoWithTheGame)
{
    Start(Character(1, king_) + Held(1263, 1) + Held(1, 1) + Country(king_, 1));
    CTQCountry* kingdom = GetCountryAt(1263);
    ASSERT_NE(kingdom, nullptr);
    EXPECT_TRUE(AreAreasBuilt());
    // The kingdom's province lies in one of its land areas; the sea has its areas too.
    CTQOwnerArea* area = GetProvince(1)->GetArea();
    ASSERT_NE(area, nullptr);
    bool listed = false;
    for (CTQLandArea* own : kingdom->GetLandAreas()) {
        listed = listed || static_cast<CTQOwnerArea*>(own) == area;
    }
    EXPECT_TRUE(listed);
    EXPECT_FALSE(GetSeaAreas().IsEmpty());

    DeleteGame();
    EXPECT_FALSE(AreAreasBuilt());
    EXPECT_TRUE(GetSeaAreas().IsEmpty());
}

// An army taken out of the game waits for its queued deletion; a game that ends, or
// is replaced by a load, before that runs must still free it, and one whose deletion
// ran must not be freed again.
TEST_F(GameTest, AnArmyTakenOutOfTheGameIsFreedOnceWhetherItsDeletionRunsOrTheGameEndsFirst)
{
    const std::string file = Character(1, king_) + Held(1263, 1) + Held(1, 1) + "country = { tag = " + king_ +
                             " ruler = { character = { type = 6 id = 1 } } unit = { id = { type = 4712 id = 40 } "
                             "location = 1 division = { id = { type = 4712 id = 41 } strength = { militia = 100 } } } } ";
    enum class End { kGameDeleted, kGameLoadedAgain, kDeletionRuns };
    for (const End end : {End::kGameDeleted, End::kGameLoadedAgain, End::kDeletionRuns}) {
        SCOPED_TRACE(static_cast<int>(end));
        CTQGame* game = Start(file);
        GetScheduler()->ExecuteDue();
        CTQCountry* kingdom = GetCountryAt(1263);
        ASSERT_NE(kingdom, nullptr);
        ASSERT_EQ(kingdom->GetUnits().GetCount(), 1U);
        ASSERT_EQ(CTQUnit::CountUnits(), 1U);
        kingdom->DeleteUnit(CTQID{4712, 40});
        EXPECT_TRUE(kingdom->GetUnits().IsEmpty());
        EXPECT_EQ(CTQUnit::CountUnits(), 1U) << "its deletion waits in the queue";
        switch (end) {
        case End::kGameDeleted:
            break;
        case End::kGameLoadedAgain:
            game->Shutdown();
            EXPECT_EQ(CTQUnit::CountUnits(), 0U);
            game->SetName(WriteGame("other", WithStart(Character(1, king_) + Held(1263, 1) + Country(king_, 1))).c_str());
            ASSERT_NO_THROW(game->Init()) << GetFatalErrorText();
            break;
        case End::kDeletionRuns:
            GetScheduler()->ExecuteDue();
            EXPECT_EQ(CTQUnit::CountUnits(), 0U);
            break;
        }
        DeleteGame();
        EXPECT_EQ(CTQUnit::CountUnits(), 0U);
    }
}

/// A country that notes each army it is told to deselect, as the local player lets go
/// of his selection.
class DeselectNotingCountry : public CTQCountry {
public:
    explicit DeselectNotingCountry(std::vector<CTQID>& told) : told_(told) {}
    void DeselectUnit(CTQUnit& unit) override { told_.push_back(unit.GetId()); }

private:
    std::vector<CTQID>& told_;
};

// The local player may hold an army selected when the game ends: its country lets go of
// it before the army is freed, so nothing is left pointing at it.
TEST_F(GameTest, TheGameEndLetsTheCountryDeselectEachArmyBeforeItIsFreed)
{
    static std::vector<CTQID> told;
    told.clear();
    SetCountryController(1263, kLocalPlayerController);
    GetCountryClasses().localPlayer = [](std::int32_t) { return new DeselectNotingCountry(told); };
    Start(Character(1, king_) + Held(1263, 1) + Held(1, 1) + "country = { tag = " + king_ +
          " ruler = { character = { type = 6 id = 1 } } unit = { id = { type = 4712 id = 40 } "
          "location = 1 division = { id = { type = 4712 id = 41 } strength = { militia = 100 } } } } ");
    GetScheduler()->ExecuteDue();
    ASSERT_NE(dynamic_cast<DeselectNotingCountry*>(GetCountryAt(1263)), nullptr);
    EXPECT_TRUE(told.empty());
    DeleteGame();
    GetCountryClasses() = CountryClasses{};
    EXPECT_EQ(told, std::vector<CTQID>{(CTQID{4712, 40})});
}

TEST_F(GameTest, ADayStepWithoutDisplayEndsWithTheFramesTickForEveryProvince)
{
    // The map, made at start-up, hands the system's events to the provinces.
    CreateGameMap();
    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    GetScheduler()->ExecuteDue();
    CDate due = GetCurrentDate();
    due.AddDays(10);
    auto* building = new CTQConstruction(0, 0, due, 1, 1263, 0, true);
    GetProvince(1)->GetConstructions().AddTail(building);
    ASSERT_EQ(building->GetShownProgress(), -1);
    // The frame that starts the timer ends with a tick: the bar shows 0 of the ten days.
    StartGameTimer(*game);
    EXPECT_EQ(building->GetShownProgress(), 0);
    // Each day step's tick shows the day gone by.
    StepOneDay(*game);
    EXPECT_EQ(building->GetShownProgress(), 10);
    DeleteGameMap();
}

TEST_F(GameTest, ValidationNamesEveryInconsistencyOfTheFile)
{
    // Ruler 1 lives at no court; province 1 is owned by a country without controller
    // before the game links it, so only what the file itself leaves wrong is found.
    CTQGame* game = Start("character = { id = { type = 6 id = 1 } name = \"Lone\" date = { year = 1030 } } " +
                          Held(1263, 1) + Country(king_, 1));
    const std::vector<std::string>& findings = game->GetFindings();
    const auto has = [&](const std::string& text) {
        return std::find(findings.begin(), findings.end(), text) != findings.end();
    };
    EXPECT_TRUE(has("Lone (id: 1) is ruler of " + king_ + " but coded as part of no court.\n"));
    EXPECT_TRUE(has("Character id: 1 (Name: Lone) has no country.\n"));
    EXPECT_TRUE(has("Character id: 1 (Name: Lone) has no culture.\n"));
    EXPECT_TRUE(has("Province 3 is a land province without an owner.\n"));
}

TEST_F(GameTest, ValidationClearsTheLiegeOfARulerOutsideHisCourtWhoIsHisOwnLiege)
{
    CTQGame* game = Start("character = { id = { type = 6 id = 1 } name = \"Lone\" date = { year = 1030 } } " +
                          Held(1263, 1) + Held(1, 1) + dynasty_ + Country(king_, 1));
    CCharacter* ruler = GetCountryAt(1263)->GetRuler();
    ASSERT_NE(ruler, nullptr);
    // His kingdom stands under his own county: he is his own liege.
    LookupTitle(1263)->SetLiege(LookupTitle(1));
    ASSERT_EQ(ruler->GetLiege(), ruler);
    game->ValidateGameData();
    const std::vector<std::string>& findings = game->GetFindings();
    EXPECT_NE(std::find(findings.begin(), findings.end(), "Lone (id: 1) has himself as his liege.\n"), findings.end());
    EXPECT_EQ(ruler->GetLiege(), nullptr);
    // The court finding still follows the repair.
    EXPECT_NE(std::find(findings.begin(), findings.end(), "Lone (id: 1) is ruler of " + king_ + " but coded as part of no court.\n"),
              findings.end());
}

TEST_F(GameTest, ValidationNamesEachPairOfMarriagesToTheSameSpouse)
{
    // 1 and 2 are married twice; 3 and 4 once; 5 and 6 three times. The relations are
    // tied to the characters at the file's first dynasty.
    const auto marriage = [](int first, int second) {
        return "marrige = { primary = { type = 6 id = " + std::to_string(first) + " } secondary = { type = 6 id = " +
               std::to_string(second) + " } } ";
    };
    std::string file = "relations = { " + marriage(1, 2) + marriage(2, 1) + marriage(3, 4) + marriage(5, 6) +
                       marriage(5, 6) + marriage(6, 5) + "} ";
    for (int number = 1; number <= 6; ++number) {
        file += Character(number, king_);
    }
    CTQGame* game = Start(file + Held(1263, 1) + dynasty_ + Country(king_, 1));
    std::vector<std::string> doubles;
    for (const std::string& finding : game->GetFindings()) {
        if (finding.find("married twice") != std::string::npos) {
            doubles.push_back(finding);
        }
    }
    const std::string pair12 = "Character id: 1 (Name: C1) and Character id: 2 (Name: C2) are married twice.\n";
    const std::string pair21 = "Character id: 2 (Name: C2) and Character id: 1 (Name: C1) are married twice.\n";
    const std::string pair56 = "Character id: 5 (Name: C5) and Character id: 6 (Name: C6) are married twice.\n";
    const std::string pair65 = "Character id: 6 (Name: C6) and Character id: 5 (Name: C5) are married twice.\n";
    // Three marriages make three pairs, for each side.
    EXPECT_EQ(doubles, (std::vector<std::string>{pair12, pair21, pair56, pair56, pair56, pair65, pair65, pair65}));
}

TEST_F(GameTest, TheReadingOfTheGameFileIsTimedInSystemTicks)
{
    // Each step of the start-up lets a second pass; two of them fall within the
    // reading of the file, which a system tick of 1/60 s measures.
    static Tarsk::TimerClock::time_point now;
    now = Tarsk::TimerClock::now();
    Tarsk::SetTimeSource([] { return now; });
    GetGameHooks().keepAlive = [] { now += std::chrono::seconds(1); };
    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    EXPECT_EQ(game->GetLoadTicks(), 120U);
    Tarsk::SetTimeSource({});
}

TEST_F(GameTest, AFailedSaveLeavesTheOldFileWhole)
{
    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    folder_.Write("scenarios/kept.tqg", "old save");
    // The new file is written beside the old one: a folder in its way makes it fail.
    std::filesystem::create_directories(folder_.Root() / "scenarios/kept.tqg.tmp");
    EXPECT_EQ(game->SaveAs("scenarios\\kept.tqg"), 0);
    EXPECT_EQ(folder_.Read("scenarios/kept.tqg"), "old save");

    std::filesystem::remove(folder_.Root() / "scenarios/kept.tqg.tmp");
    EXPECT_EQ(game->SaveAs("scenarios\\kept.tqg"), 1);
    EXPECT_EQ(folder_.Read("scenarios/kept.tqg").rfind("name = ", 0), 0U);
    EXPECT_FALSE(folder_.Exists("scenarios/kept.tqg.tmp"));
}

TEST_F(GameTest, APendingSaveWritesTheGameOverItsFileAndItsOptionFileOnce)
{
    CreateConfig();
    // The option file is named after the game as the save names it.
    CTQGame* game = Start("name = \"Mine\" header = { optionfile = \"Old.cfg\" } " + Character(1, king_) +
                          Held(1263, 1) + Country(king_, 1));
    const std::string scenario = folder_.Read("scenarios/test.tqg");
    game->ProcessPending();
    EXPECT_EQ(folder_.Read("scenarios/test.tqg"), scenario) << "nothing pending, nothing saved";
    EXPECT_FALSE(folder_.Exists("Mine.cfg"));

    game->SetSavePending(true);
    game->ProcessPending();
    EXPECT_EQ(folder_.Read("scenarios/test.tqg").rfind("name = ", 0), 0U);
    EXPECT_NE(folder_.Read("scenarios/test.tqg"), scenario);
    EXPECT_TRUE(folder_.Exists("Mine.cfg"));

    std::filesystem::remove(folder_.Root() / "Mine.cfg");
    game->ProcessPending();
    EXPECT_FALSE(folder_.Exists("Mine.cfg")) << "the save is done once";
    DeleteConfig();
}

// A disk that fills up in the last part of the save: every write but the final flush
// reaches the file, and the save must still fail and keep the old one.
TEST_F(GameTest, ASaveWhoseLastBytesDoNotReachTheDiskFailsAndKeepsTheOldFile)
{
    CTQGame* game = Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    ASSERT_EQ(game->SaveAs("scenarios\\sized.tqg"), 1);
    const auto size = std::filesystem::file_size(folder_.Root() / "scenarios/sized.tqg");
    folder_.Write("scenarios/kept.tqg", "old save");
    // In a child, as the limit holds for the whole process.
    const auto saveOnAFullDisk = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = static_cast<rlim_t>(size - 1);
        limit.rlim_max = static_cast<rlim_t>(size - 1);
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool failed = game->SaveAs("scenarios\\kept.tqg") == 0;
        std::_Exit(failed && folder_.Read("scenarios/kept.tqg") == "old save" ? 0 : 1);
    };
    EXPECT_EXIT(saveOnAFullDisk(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GameTest, TheOptionFileNeverReplacesTheGameOwnSettings)
{
    struct Case {
        std::string path;
        bool writable;
    };
    const Case cases[] = {
        {"scenarios\\save games\\Mine.cfg", true},
        {"Mine.CFG", true},
        {"settings.cfg", false},
        {"SETTINGS.CFG", false},
        {".\\settings.cfg", false},
        {"config.tq", false},
        {".cfg", false},
        {"", false},
        {std::string(251, 'n') + ".cfg", true},
        {std::string(252, 'n') + ".cfg", false}, // beyond the 255-character field
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWritableOptionFile(c.path.c_str()), c.writable) << c.path;
    }
}

TEST_F(GameTest, TheHistoryLogDatesLinesOnlyOnceTheGameHasStarted)
{
    folder_.Write("history.txt", "a line of the last run\r\n");
    ClearHistoryLog();
    LogHistory("%s", "before any game");
    Start(Character(1, king_) + Held(1263, 1) + Country(king_, 1));
    LogHistory("%s", "loaded, not started");
    GetScheduler()->ExecuteDue(); // the game-started event
    LogHistory("%s", "tax 100% paid");
    EXPECT_EQ(folder_.Read("history.txt"), "before any game\r\n"
                                           "loaded, not started\r\n"
                                           "1066-00-00 : tax 100% paid\r\n");
    ClearHistoryLog();
    EXPECT_EQ(folder_.Read("history.txt"), "");
}

TEST_F(GameTest, TheArmyGroupsGoWithTheGame)
{
    CreateGame(WriteGame("groups", "").c_str(), 0);
    GetInterfaceState().groups[3].push_back(CTQID{4712, 1});
    DeleteGame();
    EXPECT_TRUE(GetInterfaceState().groups[3].empty()) << "a save read next would add its groups to these";
}

} // namespace
