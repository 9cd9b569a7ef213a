/** @file CTQConstructionTest.cpp Tests of a construction in progress: its bar, its tooltip and its province's list. */
#include "military/CTQConstruction.h"
#include "military/CTQConstructionList.h"

#include "core/GameState.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "support/RecordingUnitDisplay.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

/// Today is a date of the test's; the texts say how long a construction still takes.
class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetClockDate(&today_);
        LoadTestTexts(folder_, {{"CONSTRUCTIONREMAIN", "%d months to go."}, {"CONSTRUCTIONREMAIN2", "Nearly done."}});
        CTQConstruction::GetSharedTooltip().clear();
    }
    void TearDown() override
    {
        CTQConstruction::GetSharedTooltip().clear();
        DeleteTextDatabase();
        SetClockDate(nullptr);
    }

    /// One frame's tick.
    static void Tick(CTQConstruction& construction)
    {
        CTQGenericEvent tick;
        tick.SetType(CTQEVT_TIMER_TICK_LOOP);
        EXPECT_EQ(construction.HandleEvent(&tick), 0);
    }

    static RecordingBar& BarOf(const CTQConstruction& construction)
    {
        return static_cast<RecordingBar&>(*construction.GetBar());
    }

    RecordedUnitDisplay display_;
    TempDataFolder folder_;
    CDate today_{0, 0, 1100};
};

TEST_F(ConstructionTest, TheBarShowsTheWholePercentageGoneByAndIsFilledOnlyWhenItChanges)
{
    // From 1 January 1100 to 1 January 1101: 360 days.
    CTQConstruction construction(4, 0, CDate(0, 0, 1101), 12, 33, 2, true);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(construction).GetKeyPart(3), 4);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(construction).GetKeyPart(5), 2);

    struct Step {
        CDate today;
        int progress;
        int fills;
    };
    const Step steps[] = {
        {{0, 0, 1100}, 0, 1},   // the first tick fills it
        {{0, 0, 1100}, 0, 1},   // the same day: no new fill
        {{3, 0, 1100}, 0, 1},   // 3 / 360 is still 0 per cent
        {{4, 0, 1100}, 1, 2},   // 4 / 360 is 1 per cent
        {{0, 6, 1100}, 50, 3},  // halfway
        {{1, 6, 1100}, 50, 3},
    };
    for (const Step& s : steps) {
        today_ = s.today;
        Tick(construction);
        EXPECT_EQ(BarOf(construction).GetValue(), s.progress) << s.today.GetOrdinal();
        EXPECT_EQ(BarOf(construction).GetFillCount(), s.fills) << s.today.GetOrdinal();
        EXPECT_EQ(BarOf(construction).GetColour(), 33) << "the building country's colour";
        EXPECT_TRUE(BarOf(construction).IsCountryColour());
    }

    EXPECT_GT(RecordedUnitDisplay::FigureOf(construction).GetEventCount(), 0) << "the figure animates";

    // Level 0 leaves the figure's fifth part at a new figure's 1; a construction due
    // the day it began is done.
    CTQConstruction instant(1, 0, today_, 12, 33, 0, false);
    EXPECT_EQ(RecordedUnitDisplay::FigureOf(instant).GetKeyPart(5), 1);
    Tick(instant);
    EXPECT_EQ(BarOf(instant).GetValue(), 100);
}

TEST_F(ConstructionTest, TheTooltipAppendsTheMonthsStillToGoUnderThePoint)
{
    CTQConstructionList list;
    // The bar stands at (100, 200), 44 x 7 pixels.
    CTQConstruction* construction = list.Add(1, 100, 200, 0, CDate(0, 2, 1101), 12, 5, 0, true);
    ASSERT_EQ(list.GetCount(), 1U);
    EXPECT_EQ(BarOf(*construction).GetMapPosition().x, 100);
    EXPECT_EQ(BarOf(*construction).GetMapPosition().y, 200);

    EXPECT_EQ(list.GetTooltip(99, 200), nullptr);
    EXPECT_EQ(list.GetTooltip(144, 203), nullptr);
    EXPECT_EQ(list.GetTooltip(100, 207), nullptr);

    struct Case {
        CDate today;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 1100}, "14 months to go."},      // 1 January 1100 to 1 March 1101
        {{29, 1, 1101}, "Nearly done."},         // a day to go
        {{0, 2, 1101}, ""},                       // due today: nothing is added
        {{5, 2, 1101}, ""},
    };
    for (const Case& c : cases) {
        today_ = c.today;
        CTQConstruction::GetSharedTooltip() = "Castle. ";
        const char* tooltip = list.GetTooltip(143, 206);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(std::string(tooltip), std::string("Castle. ") + c.text) << c.today.GetOrdinal();
    }
    delete construction;
}

TEST_F(ConstructionTest, TheListHandsEveryEventToEachConstructionInTurn)
{
    CTQConstructionList list;
    std::unique_ptr<CTQConstruction> first(list.Add(1, 0, 0, 0, CDate(0, 0, 1101), 12, 5, 0, true));
    std::unique_ptr<CTQConstruction> second(list.Add(1, 0, 0, 0, CDate(0, 0, 1101), 12, 6, 0, true));
    today_ = CDate(0, 6, 1100);
    CTQGenericEvent tick;
    tick.SetType(CTQEVT_TIMER_TICK_LOOP);
    list.HandleEvent(&tick);
    EXPECT_EQ(BarOf(*first).GetValue(), 50);
    EXPECT_EQ(BarOf(*second).GetValue(), 50);
    EXPECT_EQ(BarOf(*second).GetColour(), 6);
}

} // namespace
