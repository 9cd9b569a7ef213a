/** @file MapModeWindowsTest.cpp Tests of the windows of the map modes whose map carries the content: the land battle's, diplomacy's and the rankings'. */
#include "windows/CDiplomacyWindow.h"
#include "windows/CLandBattleWindow.h"
#include "windows/CRankingsWindow.h"

#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "support/TestTexts.h"
#include "world/CGameMap.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"

#include "PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Counts raised by the two callbacks that SetUp gives to SetMapDisplay, the first for repaints and
// the second for redraws. SetUp zeroes both, and a test zeroes one again just before the step it
// measures.
std::int32_t g_repaints = 0;
std::int32_t g_redraws = 0;

class MapModeWindowsTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        LoadTestTexts(folder_, {{"HEAD_DIP", "Diplomacy"}, {"RankingsOVERVIEW", "Rankings"}});
        CreateGameMap();
        g_repaints = 0;
        g_redraws = 0;
        SetMapDisplay(MapDisplay{[] { ++g_repaints; }, [] { ++g_redraws; }});
        // Each test starts from the province window under the header "Province", so a mode that
        // sets its own header shows as a change of text.
        player_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
        player_->SetHeaderText("Province");
    }
    void TearDown() override
    {
        // Empty callbacks go in before the map is deleted, so the deletion can't reach the
        // counters; the base world goes last, in reverse of SetUp.
        SetMapDisplay(MapDisplay{});
        DeleteGameMap();
        PlayerWorld::TearDown();
    }
};

TEST_F(MapModeWindowsTest, ThePlayerMakesEachOfTheseModesItsOwnWindow)
{
    EXPECT_NE(dynamic_cast<CLandBattleWindow*>(player_->GetWindow(CTQPlayer::kBattleWindow)), nullptr);
    EXPECT_NE(dynamic_cast<CDiplomacyWindow*>(player_->GetWindow(CTQPlayer::kDiplomacyWindow)), nullptr);
    EXPECT_NE(dynamic_cast<CRankingsWindow*>(player_->GetWindow(CTQPlayer::kRankingsWindow)), nullptr);
}

TEST_F(MapModeWindowsTest, EnteringTheLandBattleLeavesNoProvinceSelectedAndTheWholeMapRedrawn)
{
    // With 0 nothing is selected beforehand, so that pass shows that the redraw doesn't depend on
    // a selection being cleared.
    for (const std::int32_t selected : {3, 0}) {
        SCOPED_TRACE(selected);
        // Back to the province window, so that the second pass enters the battle anew instead of
        // finding it already open.
        player_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
        SetSelectedProvince(selected);
        // Zeroed after the selection is set, so redraws caused by the setup don't count towards
        // the battle window's.
        g_redraws = 0;
        player_->ShowWindow(CTQPlayer::kBattleWindow, 1);
        EXPECT_EQ(GetSelectedProvince(), 0);
        EXPECT_GE(g_redraws, 1);
    }
}

TEST_F(MapModeWindowsTest, DiplomacySetsOnlyTheHeaderAndHasNoTooltip)
{
    SetSelectedProvince(3);
    player_->ShowWindow(CTQPlayer::kDiplomacyWindow, 1);
    EXPECT_STREQ(player_->GetHeaderText(), "Diplomacy");
    EXPECT_EQ(GetSelectedProvince(), 3);
    // Neither counter was reset in this test, so selecting province 3 must not have raised them
    // either.
    EXPECT_EQ(g_repaints, 0);
    EXPECT_EQ(g_redraws, 0);
    CInformationWindow* window = player_->GetWindow(CTQPlayer::kDiplomacyWindow);
    EXPECT_EQ(window->GetTooltip(window->GetX() + 20, window->GetY() + 20), nullptr);
    EXPECT_EQ(window->GetDropDownText(window->GetX() + 20, window->GetY() + 20), nullptr);
}

TEST_F(MapModeWindowsTest, EachMonthOrCallToRefreshRepaintsTheRankingsOnceAndLeavesTheTrailAlone)
{
    player_->ShowWindow(CTQPlayer::kRankingsWindow, 0);
    EXPECT_STREQ(player_->GetHeaderText(), "Rankings");
    // Taken after the window is shown, so an entry made by opening it is already in the count and
    // only the events could change it.
    const std::size_t trail = player_->GetStateSelections().size();
    const struct {
        std::uint32_t type;
        std::int32_t repaints;
    } cases[] = {{CTQEVT_TIMER_MONTH, 1}, {CTQEVT_REFRESHWINDOWS, 1}, {CTQEVT_TIMER_DAY, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A marker header: the month event must bring back "Rankings" with 1 repaint, while the
        // day event must leave "Elsewhere" with 0.
        player_->SetHeaderText("Elsewhere");
        g_repaints = 0;
        auto event = MakeEvent<CTQGenericEvent>(c.type, CTQID{});
        player_->GetWindow(CTQPlayer::kRankingsWindow)->HandleEvent(event.get());
        EXPECT_EQ(g_repaints, c.repaints);
        EXPECT_EQ(player_->GetStateSelections().size(), trail);
        EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kRankingsWindow);
        EXPECT_STREQ(player_->GetHeaderText(), c.repaints == 1 ? "Rankings" : "Elsewhere");
    }
}

} // namespace
