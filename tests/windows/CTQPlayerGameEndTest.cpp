/** @file CTQPlayerGameEndTest.cpp Tests of the local player's game end: the victory he announces and the autosaves of his year ends. */
#include "support/GameWorld.h"
#include "support/TestTexts.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "events/CTQClient.h"
#include "events/CTQInputEvent.h"
#include "events/MakeEvent.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SessionEvents.h"
#include "frontend/CFrontEndGameOver.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/COptMain.h"
#include "frontend/FrontEndPages.h"
#include "widgets/CInterface.h"
#include "widgets/CWindow.h"
#include "widgets/OptionsPageInput.h"
#include "windows/CTQPlayer.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The scenario header and the tests' dates both use this year, so moving it keeps "before" and
// "after" the end in step.
constexpr std::int32_t kEndYear = 1100;

/// Games of one or two bare kingdoms in the demo world, the local player's country the
/// kingdom of the slot asked for; the scenario ends in 1100.
class PlayerGameEndTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        folder_.Write("db/buttons.txt", "");
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "palette", "gfx/palette");
        InstallLocalPlayerCountry();
        CreateConfig();
    }
    // The game goes first, while the configuration and the base world it was started in still
    // exist.
    void TearDown() override
    {
        DeleteGame();
        DeleteConfig();
        GameWorld::TearDown();
    }

    /// The game started, the ranking made and the clock at the first day of the year.
    CTQPlayer& Play(std::int32_t playerSlot, bool rival, std::int32_t year)
    {
        // The slot is handed to the local player before the start, so that the country the game
        // creates for it is his and GetLocalPlayer finds it afterwards.
        SetCountryController(playerSlot, kLocalPlayerController);
        std::string file = "header = { endyear = " + std::to_string(kEndYear) + " } ";
        file += Character(1, GetTagFromId(playerSlot)) + Held(playerSlot, 1) + Country(GetTagFromId(playerSlot), 1);
        if (rival) {
            // The rival is built from the same three pieces with the number 2 in place of 1, which
            // keeps the two kingdoms alike and leaves the slot to decide their rank.
            file += Character(2, GetTagFromId(1263)) + Held(1263, 2) + Country(GetTagFromId(1263), 2);
        }
        Start(file);
        // The events due from the start run before the ranking is made, and the clock is moved
        // last, so none of them runs at the date under test.
        GetScheduler()->ExecuteDue();
        GetGlobal()->UpdateRanking();
        // Day and month count from zero, so 0, 0 is the first day of the first month.
        GetTimer()->SetDate(CDate(0, 0, year));
        CTQPlayer* player = GetLocalPlayer();
        EXPECT_NE(player, nullptr);
        return *player;
    }

    /// The victories waiting in the scheduler, taken out: (winner, end code).
    static std::vector<std::pair<std::int32_t, std::int32_t>> Victories()
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> found;
        std::vector<CTQEvent*> others;
        // The whole queue is emptied, whatever the types in it. A second call therefore sees just
        // what was queued since the first, which is what lets a test say "announced once".
        while (CTQEvent* event = GetScheduler()->Pop()) {
            if (event->GetType() == CTQEVT_WE_HAVE_A_WINNER) {
                EXPECT_EQ(event->GetReceiver(), kClientId);
                const CTQVictoryEvent victory(*event);
                found.emplace_back(victory.Get(CTQVictoryEventData::winner), victory.Get(CTQVictoryEventData::kind));
            }
            // A popped event belongs to the caller. Winner and code are already copied into the
            // list as numbers, so the event can go.
            delete event;
        }
        return found;
    }
};

TEST_F(PlayerGameEndTest, TheLeaderAnnouncesHisVictoryOnceOnTheHostOutsideTheTutorialFromTheEndYear)
{
    CTQPlayer& player = Play(1264, false, kEndYear - 1);
    player.CheckVictory();
    EXPECT_TRUE(Victories().empty()) << "before the end year";

    // From here on the date allows a victory, so each empty result below is due to the one
    // condition set just before it.
    GetTimer()->SetDate(CDate(0, 0, kEndYear + 1));
    // Connected but not host makes this machine a client. Both queries are global and are taken
    // back before the next step.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    player.CheckVictory();
    EXPECT_TRUE(Victories().empty()) << "on a client";
    SetSessionConnectedQuery(nullptr);
    SetSessionHostQuery(nullptr);

    SetTutorial(true);
    player.CheckVictory();
    EXPECT_TRUE(Victories().empty()) << "in the tutorial";
    SetTutorial(false);

    // The refused checks above must not have used up the single announcement: this first check
    // with nothing in its way still yields winner 1264 with code 2.
    player.CheckVictory();
    EXPECT_EQ(Victories(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1264, 2}}));
    player.CheckVictory();
    EXPECT_TRUE(Victories().empty()) << "announced once";
}

TEST_F(PlayerGameEndTest, EveryEventThePlayerHandlesAsksForTheVictory)
{
    CTQPlayer& player = Play(1264, false, kEndYear + 1);
    // A mouse move has nothing to do with victories. That one is queued all the same shows that
    // the check hangs on the handler as a whole and not on particular events.
    auto move = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, player.GetId());
    player.HandleEvent(move.get());
    EXPECT_EQ(Victories(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1264, 2}}));
}

TEST_F(PlayerGameEndTest, APlayerWhoDoesNotLeadTheRankingAnnouncesNothing)
{
    // Kingdoms of equal power rank in slot order: the rival's 1263 leads.
    CTQPlayer& player = Play(1264, true, kEndYear);
    // The test stops here if the rival does not lead, because an empty list would then say nothing
    // about the ranking.
    ASSERT_EQ(GetGlobal()->GetRanking()[0].slot, 1263U);
    player.CheckVictory();
    EXPECT_TRUE(Victories().empty());
}

TEST_F(PlayerGameEndTest, AfterTheGamesEndItsWinnerReachesTheGameOnceAndEndsIt)
{
    // The clock stands a year before the end, so the winner below comes from the game end event
    // and not from the date.
    CTQPlayer& player = Play(1264, false, kEndYear - 1);
    CTQGenericEvent end;
    end.SetType(CTQEVT_GAME_END);
    end.SetReceiver(kSystemId);
    end.Process();
    // Every event the player handles asks again until the winner has been handled.
    player.CheckVictory();
    player.CheckVictory();
    // Two checks have gone by before the queue runs. The winner handled here leaves his slot,
    // 1264, as the game's leave code, and the check after it must queue nothing more.
    GetScheduler()->ExecuteDue();
    EXPECT_EQ(GetGame()->GetLeaveCode(), 1264U);
    player.CheckVictory();
    EXPECT_EQ(GetScheduler()->Pop(), nullptr) << "no winner feeds another";
}

TEST_F(PlayerGameEndTest, EachAutosaveChoiceSavesAtItsYearEndsAndKeepsThePreviousSave)
{
    // Choice 1 saves at each of the eleven year ends. Choice 2 saves at every third, beginning
    // with the fourth: 4, 7, 10, with the next due at 13, past the loop. Choice 0 does not save.
    const struct {
        std::int32_t choice;
        std::vector<int> savingYearEnds;
    } choices[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {2, {4, 7, 10}},
        {0, {}},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        // The choice is set before the game starts, so the new player's countdown begins under it.
        GetConfig()->GetBlock().SetAutosave(c.choice);
        CTQPlayer& player = Play(1264, false, kEndYear - 50);
        CTQGame& game = *GetGame();
        std::vector<int> saved;
        for (int yearEnd = 1; yearEnd <= 11; ++yearEnd) {
            // The frames between two year ends correct the countdown.
            player.CorrectAutosaveCountdown();
            // The file gets a new text each year. At year end 7 the old save must read "save 7",
            // which proves that the file present just before the autosave was kept and not one
            // from an earlier round.
            folder_.Write("scenarios/save games/autosave.tqg", "save " + std::to_string(yearEnd));
            player.Autosave();
            if (game.IsSavePending()) {
                saved.push_back(yearEnd);
                EXPECT_STREQ(game.GetName(), "scenarios\\save games\\autosave.tqg");
                EXPECT_EQ(folder_.Read("scenarios/save games/oldautosave.tqg"), "save " + std::to_string(yearEnd));
                EXPECT_TRUE(player.IsAutosaveNoticeSet());
                // The pending flag is cleared by hand, as no save is carried out here; left set,
                // it would make every later year end look like a saving one.
                game.SetSavePending(false);
            }
        }
        EXPECT_EQ(saved, c.savingYearEnds);
        // Each choice gets a game of its own. TearDown deletes the game once more after the last
        // round, so DeleteGame has to accept that there is none.
        DeleteGame();
    }
}

} // namespace

TEST_F(PlayerGameEndTest, TheEndCodeOpensTheWinnersOrTheLosersPageTitledByItAndNoWindowStays)
{
    CTQPlayer& player = Play(1264, false, kEndYear);
    ASSERT_NE(GetClient(), nullptr);
    CreateInterface();
    LoadTestTexts(folder_, {{"GAME_END_QUIT", "quit"}, {"GAME_END_ELIMINATED", "eliminated"},
                            {"GAME_END_WINNER", "winner"}});
    InstallFrontEndPages(GetFrontEnd(), 0, nullptr);
    // The order of the rows matters: the last one expects the title left by the row before it, so
    // a new row between the two would change its result.
    const struct {
        std::int32_t endCode;
        std::int32_t page;
        const char* title;
    } cases[] = {
        {0, 9, "quit"},
        {2, 8, "winner"},
        {1, 9, "eliminated"},
        // A code the pages do not know keeps the title of the game end before.
        {7, 9, "eliminated"},
    };
    for (const auto& c : cases) {
        CTQVictoryEvent victory;
        victory.SetType(CTQEVT_WE_HAVE_A_WINNER);
        victory.Set(CTQVictoryEventData::winner, 1264);
        victory.Set(CTQVictoryEventData::kind, c.endCode);
        // The victory goes straight to the client, past the scheduler, and leaves the end code
        // that ShowGameEnd then turns into a page.
        GetClient()->HandleEvent(&victory);
        // A fresh window is put up in each round; without it the count of 0 at the end of the
        // round would hold even if nothing were closed.
        GetInterface()->AddWindow(new CWindow());
        player.ShowGameEnd();
        const auto* page = dynamic_cast<const CFrontEndGameOver*>(GetFrontEnd().GetPage());
        ASSERT_NE(page, nullptr) << c.endCode;
        EXPECT_EQ(page->GetPageId(), c.page) << c.endCode;
        EXPECT_STREQ(page->GetTitle(), c.title) << c.endCode;
        EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << c.endCode;
    }
    GetFrontEnd().ClosePage();
    DeleteInterface();
    DeleteTextDatabase();
}

TEST_F(PlayerGameEndTest, AnOptionsPageOpenAtTheGamesEndGoesWithTheGamesWindows)
{
    CTQPlayer& player = Play(1264, false, kEndYear);
    CreateInterface();
    InstallFrontEndPages(GetFrontEnd(), 0, nullptr);
    // In a network game of several players the game runs on, and may end, under the page.
    new COptMain;
    ASSERT_NE(COptMain::GetOpen(), nullptr);
    // The test holds no pointer to the options page and does not delete it: ShowGameEnd has to
    // close it, and GetOpen tells whether it did.
    player.ShowGameEnd();
    EXPECT_EQ(COptMain::GetOpen(), nullptr);
    // Closing the window is not enough. While the page stays registered as a receiver, events
    // would still be led to it instead of to the menus.
    EXPECT_FALSE(GetSystemReceivers().optionsPage) << "the menus get the system events again";
    EXPECT_FALSE(GetOptionsPageInput()) << "and the input";
    GetFrontEnd().ClosePage();
    DeleteInterface();
}
