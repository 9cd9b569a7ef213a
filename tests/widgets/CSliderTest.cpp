/** @file CSliderTest.cpp Tests of the slider: the arrows' steps and auto-repeat, the drag within the span, the lock, the band it takes clicks in and what it draws. */
#include "widgets/CSlider.h"

#include "drawing/CImage.h"
#include "support/ButtonFixture.h"
#include "widgets/CBullet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

// The bar is 40 x 6 at (12, 20); the arrows are 6 x 6 a frame, the knob 4 x 10, the
// markers 4 x 10, so that the decrease arrow stands at (6, 20), the increase arrow at
// (52, 20), the knob at (10 + value's share of 40, 18) and the markers at y 18.
constexpr std::int32_t kBarX = 12;
constexpr std::int32_t kBarY = 20;
// Row 22 lies within the bar and the arrows (rows 20 to 25) and within the knob (rows 18 to 27),
// so one height serves to point at an arrow, the bar or the knob.
constexpr std::int32_t kMiddleY = 22;
// The decrease arrow covers columns 6 to 11. Column 8 is also clear of the knob, which starts at
// column 10 when the value is at the minimum.
constexpr std::int32_t kDecreaseX = 8;
// The increase arrow covers columns 52 to 57. Column 55 is clear of the knob even at the maximum,
// where it covers 50 to 53.
constexpr std::int32_t kIncreaseX = 55;
// Past the increase arrow's last column, 57, so a pointer here is over no part. What happens to
// the knob then comes from a drag in progress and not from a hit.
constexpr std::int32_t kRightOfBar = 60;

// The colour Fill(0) leaves behind: a probe that expects it checks that nothing was drawn at that
// point.
constexpr TestColour kBlack = {0, 0, 0};
constexpr TestColour kBar = {80, 80, 160};
// The index is the button's frame: 0 at rest, 3 when the slider is locked. The four colours
// differ, so a pixel tells which frame was drawn.
constexpr TestColour kDecrease[4] = {{200, 40, 40}, {200, 96, 96}, {160, 24, 24}, {96, 96, 96}};
constexpr TestColour kIncrease[4] = {{40, 200, 40}, {96, 200, 96}, {24, 160, 24}, {104, 104, 104}};
constexpr TestColour kKnob[4] = {{240, 240, 40}, {240, 240, 160}, {200, 200, 0}, {112, 112, 112}};
constexpr TestColour kSpanStart = {40, 40, 240};
constexpr TestColour kSpanEnd = {240, 40, 240};

enum class Arrow { Decrease, Increase };

/// A pixel expected on a picture.
struct Probe {
    std::int32_t x;
    std::int32_t y;
    TestColour colour;
};

// Drives one slider by events. The helpers write the shared input state as well as the event,
// because a drag follows the pointer and the button's state from tick to tick; a test that sends
// an event directly has to set leftButtonDown itself.
class SliderTest : public ButtonFixture {
protected:
    // The pictures have to be on disk before Make builds a slider from them. The button strips
    // hold four frames side by side, so x / 6 (or x / 4 for the knob) turns a column into its
    // frame: column 13 of an arrow strip is frame 2.
    void SetUp() override
    {
        ButtonFixture::SetUp();
        folder_.Write("gfx/interface/hslider_bar.bmp", FlatBitmap(40, 6, kBar));
        folder_.Write("gfx/interface/hslider_dec.bmp",
                      ColumnsBitmap(24, 6, [](std::int32_t x) { return kDecrease[x / 6]; }));
        folder_.Write("gfx/interface/hslider_inc.bmp",
                      ColumnsBitmap(24, 6, [](std::int32_t x) { return kIncrease[x / 6]; }));
        folder_.Write("gfx/interface/hslider_handle.bmp",
                      ColumnsBitmap(16, 10, [](std::int32_t x) { return kKnob[x / 4]; }));
        folder_.Write("gfx/interface/hslider_min.bmp", FlatBitmap(4, 10, kSpanStart));
        folder_.Write("gfx/interface/hslider_max.bmp", FlatBitmap(4, 10, kSpanEnd));
    }

    /// The gift's slider: 0 to 1000 by 1, at (12, 20).
    CSlider& Make(float value = 0.0f, float minimum = 0.0f, float maximum = 1000.0f)
    {
        // The new slider is built before the old one is destroyed by the assignment. A reference
        // from an earlier Make dangles from here on, so a test must go on with the newest one. The
        // value comes first in Make but after the pictures in the constructor; the final 1.0f is
        // the step an arrow click makes.
        slider_ = std::make_unique<CSlider>(minimum, maximum, "gfx\\interface\\hslider_dec.bmp",
                                            "gfx\\interface\\hslider_inc.bmp", "gfx\\interface\\hslider_handle.bmp",
                                            "gfx\\interface\\hslider_bar.bmp", value, 1.0f);
        // Placing the slider also places its parts: right after Make the knob already stands at
        // the value's share of the bar, 20 for a value of 250.
        slider_->SetPosition(kBarX, kBarY);
        return *slider_;
    }

    // Puts the pointer in the input state and in the event alike, so the two agree. It leaves
    // leftButtonDown as it is; the caller sets that before sending a press or a release.
    int Send(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        return slider_->HandleEvent(Input(type, x, y).get());
    }
    // Returns the answer to the press; the answer to the release is dropped. The button's state
    // changes before the matching event goes out, so the slider sees the button down during the
    // press and up during the release.
    int Click(std::int32_t x, std::int32_t y)
    {
        GetInputState().leftButtonDown = true;
        const int answer = Send(CTQEVT_MOUSELBDOWN, x, y);
        GetInputState().leftButtonDown = false;
        Send(CTQEVT_MOUSELBUP, x, y);
        return answer;
    }
    /// A double click as the window gives it: press, release, the double click, release.
    void DoubleClick(std::int32_t x, std::int32_t y)
    {
        GetInputState().leftButtonDown = true;
        Send(CTQEVT_MOUSELBDOWN, x, y);
        GetInputState().leftButtonDown = false;
        Send(CTQEVT_MOUSELBUP, x, y);
        Send(CTQEVT_MOUSELBDOUBLECLICK, x, y);
        Send(CTQEVT_MOUSELBUP, x, y);
    }
    // The left button's state is left alone, so a test that still holds it from a drag must let go
    // first.
    void RightClick(std::int32_t x, std::int32_t y)
    {
        Send(CTQEVT_MOUSERBDOWN, x, y);
        Send(CTQEVT_MOUSERBUP, x, y);
    }
    /// The frame's tick with the pointer at the point and the left button as given.
    int Tick(std::int32_t x, std::int32_t y, bool held)
    {
        // A tick stands for a new frame, and the claim lasts until it is cleared. Without this,
        // the part lit in one tick would keep the others from lighting up in the next. The clock
        // does not move here: a test of the auto-repeat calls PassTicks first.
        CTQBtn::ClearHighlightClaim();
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = held;
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return slider_->HandleEvent(tick.get());
    }
    /// The knob pressed where it stands, the left button kept down.
    void GrabKnob()
    {
        // Stays true on return, so the drag is still on. The caller ends it by clearing the flag
        // and sending a release, or by a tick with the button up.
        GetInputState().leftButtonDown = true;
        // One column into the knob's four. At the minimum this is column 11, which the decrease
        // arrow (6 to 11) covers too, so the check that follows also shows that the knob gets the
        // press there. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(Send(CTQEVT_MOUSELBDOWN, slider_->GetKnob().GetX() + 1, kMiddleY), 3);
        ASSERT_TRUE(slider_->GetKnob().IsDown());
    }

    std::unique_ptr<CSlider> slider_;
};

// Follows an arrow from a single click through the auto-repeat to the end of the range, then
// checks that a press counts once however it ends and by whichever entry point it arrives.
TEST_F(SliderTest, AnArrowClickStepsOnceAndHoldingItRepeatsUpToTheMaximum)
{
    CSlider& slider = Make();
    EXPECT_EQ(Click(kIncreaseX, kMiddleY), 3);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);

    Tick(kIncreaseX, kMiddleY, false); // the arrow pops up
    GetInputState().leftButtonDown = true;
    Send(CTQEVT_MOUSELBDOWN, kIncreaseX, kMiddleY);
    EXPECT_FLOAT_EQ(slider.GetValue(), 2.0f);
    for (int tick = 0; tick < 300; ++tick) {
        // The clock moves on before the tick, since the repeat is measured in elapsed ticks. With
        // a clock standing still, holding the arrow would add no steps.
        PassTicks(1);
        Tick(kIncreaseX, kMiddleY, true);
    }
    // Held, the steps come at the button's auto-repeat rate: well past one, far from the end.
    EXPECT_GT(slider.GetValue(), 50.0f);
    // A step at every tick would give 302 and no repeat at all would leave 2, so the two bounds
    // rule out both.
    EXPECT_LT(slider.GetValue(), 200.0f);
    // Once settled, the repeat takes three ticks a step, as the button tests show. 4000 ticks are
    // then worth some 1300 steps, more than the 900 or so that are left, so the value has to stop
    // at the maximum.
    for (int tick = 0; tick < 4000; ++tick) {
        PassTicks(1);
        Tick(kIncreaseX, kMiddleY, true);
    }
    EXPECT_FLOAT_EQ(slider.GetValue(), 1000.0f);

    // Pressed on an arrow and let go over the knob: the knob takes the release, and the
    // arrow's press, already counted, is not counted again.
    CSlider& again = Make();
    GetInputState().leftButtonDown = true;
    Send(CTQEVT_MOUSELBDOWN, kIncreaseX, kMiddleY);
    ASSERT_FLOAT_EQ(again.GetValue(), 1.0f);
    GetInputState().leftButtonDown = false;
    // At value 1 the knob still stands at column 10, so this release is at column 11, where the
    // knob overlaps the decrease arrow. The value staying at 1 shows that neither arrow takes a
    // step from it.
    EXPECT_EQ(Send(CTQEVT_MOUSELBUP, again.GetKnob().GetX() + 1, kMiddleY), 3);
    EXPECT_FLOAT_EQ(again.GetValue(), 1.0f);

    // The window's input goes the same way.
    CSlider& input = Make();
    GetInputState().leftButtonDown = true;
    // The input state still holds the last release's point, (11, 22), while the event says column
    // 55. The step up shows that the arrow is found from the event's own point.
    EXPECT_EQ(input.HandleInput(Input(CTQEVT_MOUSELBDOWN, kIncreaseX, kMiddleY).get()), 3);
    EXPECT_FLOAT_EQ(input.GetValue(), 1.0f);
}

// Two limits apply at different moments: the press clamps to the minimum and maximum, the next
// held tick to the span. With the span ending at 0.05 of 1000, a value of 50 goes to 51 on the
// press and back to 50 on the tick.
TEST_F(SliderTest, AClickStepsWithinTheRangeAndTheNextHeldTickBringsItIntoTheSpan)
{
    struct Row {
        const char* what;
        // Shares of the range from 0 to 1, not values: 0.25 to 0.75 of 0 to 1000 allows 250 to
        // 750.
        float spanStart;
        float spanEnd;
        float value;
        Arrow arrow;
        float afterPress;
        float afterHeldTick;
    };
    const Row rows[] = {
        {"past the span's end", 0.0f, 0.05f, 50.0f, Arrow::Increase, 51.0f, 50.0f},
        {"below the span's start", 0.5f, 1.0f, 500.0f, Arrow::Decrease, 499.0f, 500.0f},
        {"at the maximum", 0.0f, 1.0f, 1000.0f, Arrow::Increase, 1000.0f, 1000.0f},
        {"at the minimum", 0.0f, 1.0f, 0.0f, Arrow::Decrease, 0.0f, 0.0f},
        {"inside the span", 0.25f, 0.75f, 400.0f, Arrow::Increase, 401.0f, 401.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CSlider& slider = Make(row.value);
        slider.SetSpan(row.spanStart, row.spanEnd);
        const std::int32_t x = row.arrow == Arrow::Increase ? kIncreaseX : kDecreaseX;
        GetInputState().leftButtonDown = true;
        EXPECT_EQ(Send(CTQEVT_MOUSELBDOWN, x, kMiddleY), 3);
        EXPECT_FLOAT_EQ(slider.GetValue(), row.afterPress);
        // No PassTicks comes before this tick, so the auto-repeat has no time to add a step, and a
        // change in the value can come only from the span. That is why 401 stays 401 inside the
        // span.
        EXPECT_EQ(Tick(x, kMiddleY, true), 0);
        EXPECT_FLOAT_EQ(slider.GetValue(), row.afterHeldTick);
        // Adjusting stands for a knob being dragged; holding an arrow does not set it.
        EXPECT_FALSE(slider.IsAdjusting());
    }
}

// The value is the minimum plus the pointer's share of the bar times the range, clamped to the
// span. Pointer 22 on a bar from 12, 40 wide, is 0.25, so a range of 100 to 300 gives 100 + 0.25 *
// 200 = 150 and puts the knob at 10 + 0.25 * 40 = 20.
TEST_F(SliderTest, TheDraggedKnobSetsTheValueFromThePointerWithinTheSpan)
{
    struct Row {
        const char* what;
        float minimum;
        float maximum;
        float spanStart;
        float spanEnd;
        std::int32_t pointerX;
        std::uint32_t type;
        int answer;
        float value;
        std::int32_t knobXAfter; ///< the knob's left edge at the next event
    };
    constexpr std::uint32_t kTick = CTQEVT_TIMER_TICK_LOOP;
    constexpr std::uint32_t kHeld = CTQEVT_MOUSELBHELD;
    const Row rows[] = {
        {"to the right end, span to 5 %", 0.0f, 1000.0f, 0.0f, 0.05f, kRightOfBar, kTick, 3, 50.0f, 12},
        {"held there", 0.0f, 1000.0f, 0.0f, 0.05f, kRightOfBar, kHeld, 3, 50.0f, 12},
        {"a quarter along", 0.0f, 1000.0f, 0.0f, 1.0f, kBarX + 10, kTick, 3, 250.0f, 20},
        {"to the bar's right end", 0.0f, 1000.0f, 0.0f, 1.0f, kBarX + 40, kHeld, 3, 1000.0f, 50},
        {"left of the bar: the minimum", 0.0f, 1000.0f, 0.0f, 1.0f, 0, kTick, 3, 0.0f, 10},
        {"left of the bar: the span's start", 0.0f, 1000.0f, 0.5f, 1.0f, 0, kHeld, 3, 500.0f, 30},
        {"a quarter along a range from 100 to 300", 100.0f, 300.0f, 0.0f, 1.0f, kBarX + 10, kTick, 3, 150.0f, 20},
        {"a mere move sets nothing", 0.0f, 1000.0f, 0.0f, 1.0f, kBarX + 10, CTQEVT_MOUSEMOVE, 0, 0.0f, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CSlider& slider = Make(row.minimum, row.minimum, row.maximum);
        slider.SetSpan(row.spanStart, row.spanEnd);
        GrabKnob();
        GetInputState().current = CPoint{row.pointerX, kMiddleY};
        // The loop's tick is a generic event and not a pointer input, so it goes through Tick; the
        // held and move events go through Send. Both paths put the pointer at the same point.
        const int answer =
            row.type == kTick ? Tick(row.pointerX, kMiddleY, true) : Send(row.type, row.pointerX, kMiddleY);
        EXPECT_EQ(answer, row.answer);
        EXPECT_FLOAT_EQ(slider.GetValue(), row.value);
        // The drag counts as adjusting once an event has set the value. After a mere move the knob
        // is down, yet nothing is being adjusted.
        EXPECT_EQ(slider.IsAdjusting(), row.answer == 3);

        GetInputState().leftButtonDown = false;
        // In the rows with the pointer at 60 or 0 the knob is not under it, and the release is
        // still answered with 3: a knob that is down takes its release wherever it comes.
        EXPECT_EQ(Send(CTQEVT_MOUSELBUP, row.pointerX, kMiddleY), 3);
        EXPECT_FALSE(slider.GetKnob().IsDown());
        // The knob follows the value one event late, so a further tick is needed before its place
        // can be checked.
        Tick(row.pointerX, kMiddleY, false);
        EXPECT_FALSE(slider.IsAdjusting());
        EXPECT_FLOAT_EQ(slider.GetValue(), row.value);
        EXPECT_EQ(slider.GetKnob().GetX(), row.knobXAfter);
        // The knob is centred on the bar's height: 20 + (6 - 10) / 2 = 18.
        EXPECT_EQ(slider.GetKnob().GetY(), 18);
    }
}

TEST_F(SliderTest, ADragEndsAtTheFirstTickWithTheButtonUpThoughNoReleaseCame)
{
    CSlider& slider = Make();
    GrabKnob();
    Tick(kBarX + 10, kMiddleY, true);
    ASSERT_TRUE(slider.IsAdjusting());
    // Let go outside the window: the release never reaches the slider.
    EXPECT_EQ(Tick(kRightOfBar, kMiddleY, false), 0);
    EXPECT_FALSE(slider.GetKnob().IsDown());
    EXPECT_FALSE(slider.IsAdjusting());
    // The tick came with the pointer at 60, which would have meant 1000 if it had still counted as
    // part of the drag. The value stays at what the last held tick set.
    EXPECT_FLOAT_EQ(slider.GetValue(), 250.0f);
}

TEST_F(SliderTest, NoEventAtAllIsNotTakenAndLeavesADragAsItWas)
{
    CSlider& slider = Make();
    GrabKnob();
    Tick(kBarX + 10, kMiddleY, true);
    // A null event is answered before any state is touched. The left button is still held in the
    // input state, so the drag can go on with the next real event.
    EXPECT_EQ(slider.HandleEvent(nullptr), 0);
    EXPECT_EQ(slider.HandleInput(nullptr), 0);
    EXPECT_TRUE(slider.GetKnob().IsDown());
    EXPECT_TRUE(slider.IsAdjusting());
    EXPECT_FLOAT_EQ(slider.GetValue(), 250.0f);
}

TEST_F(SliderTest, ADoubleOrRightClickLocksTheKnobAndItsArrowsAndTheSameUnlocks)
{
    struct Gesture {
        const char* what;
        bool doubleClick; ///< else a right click
    };
    const Gesture gestures[] = {{"double click", true}, {"right click", false}};
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        CSlider& slider = Make(250.0f);
        // A value of 250 puts the knob at 20, so this is column 21. The number stays good for the
        // whole gesture, because the value must not change while the knob is locked.
        const std::int32_t knobX = slider.GetKnob().GetX() + 1;
        // The double click begins with an ordinary press and release on the knob; its third event
        // does the locking.
        gesture.doubleClick ? DoubleClick(knobX, kMiddleY) : RightClick(knobX, kMiddleY);
        EXPECT_TRUE(slider.GetKnob().IsLocked());
        EXPECT_EQ(slider.GetKnob().GetFrame(), 3);
        // The knob shows its lock at once, the arrows take it over at the next tick. The pointer
        // is at (0, 0), off every part, so no highlight can change the frames.
        Tick(0, 0, false);
        EXPECT_EQ(slider.GetDecreaseButton().GetFrame(), 3);
        EXPECT_EQ(slider.GetIncreaseButton().GetFrame(), 3);

        // Inert: the arrows and the knob swallow their clicks, the knob will not be dragged.
        EXPECT_EQ(Click(kIncreaseX, kMiddleY), 3);
        EXPECT_EQ(Click(kDecreaseX, kMiddleY), 3);
        EXPECT_EQ(Click(knobX, kMiddleY), 3);
        EXPECT_EQ(Send(CTQEVT_MOUSELBUP, knobX, kMiddleY), 3);
        GetInputState().leftButtonDown = true;
        Send(CTQEVT_MOUSELBDOWN, knobX, kMiddleY);
        EXPECT_FALSE(slider.GetKnob().IsDown());
        // A knob that could still be dragged would follow the pointer to 60 here and set the value
        // to 1000.
        Tick(kRightOfBar, kMiddleY, true);
        GetInputState().leftButtonDown = false;
        Send(CTQEVT_MOUSELBUP, kRightOfBar, kMiddleY);
        EXPECT_FLOAT_EQ(slider.GetValue(), 250.0f);

        gesture.doubleClick ? DoubleClick(knobX, kMiddleY) : RightClick(knobX, kMiddleY);
        EXPECT_FALSE(slider.GetKnob().IsLocked());
        EXPECT_EQ(slider.GetKnob().GetFrame(), 0);
        Tick(0, 0, false);
        EXPECT_EQ(slider.GetDecreaseButton().GetFrame(), 0);
        EXPECT_EQ(slider.GetIncreaseButton().GetFrame(), 0);
        // An arrow that steps again proves the unlocking reaches beyond the frames: 250 becomes
        // 251.
        Click(kIncreaseX, kMiddleY);
        EXPECT_FLOAT_EQ(slider.GetValue(), 251.0f);
    }
}

// Two ways of locking leave the knob in different places. A double click in mid-drag returns it to
// where the press found it, 10; a right click after the release keeps it at the value's place, 20.
TEST_F(SliderTest, TheLockPutsTheKnobBackWhereThePressFoundItAndTheBarKeepsItThere)
{
    CSlider& slider = Make();
    GrabKnob(); // the knob rests at (10, 18)
    Tick(kBarX + 10, kMiddleY, true);
    ASSERT_FLOAT_EQ(slider.GetValue(), 250.0f);
    // The double click arrives where the value has put the knob meanwhile.
    EXPECT_EQ(Send(CTQEVT_MOUSELBDOUBLECLICK, 21, kMiddleY), 3);
    EXPECT_TRUE(slider.GetKnob().IsLocked());
    EXPECT_EQ(slider.GetKnob().GetX(), 10);
    // Placing the slider normally sets the knob by its value, which would be 20 for 250. A locked
    // knob is left out of that.
    slider.SetPosition(kBarX, kBarY);
    EXPECT_EQ(slider.GetKnob().GetX(), 10);
    EXPECT_EQ(slider.GetKnob().GetY(), 18);
    // A double click that misses the knob is the button's own, and locks nothing.
    EXPECT_EQ(Send(CTQEVT_MOUSELBDOUBLECLICK, kBarX, kMiddleY), 0);
    EXPECT_TRUE(slider.GetKnob().IsLocked());

    // A right click rests the knob where the value has put it.
    CSlider& other = Make();
    GrabKnob();
    Tick(kBarX + 10, kMiddleY, true);
    // The drag has to be over before the right click, so that the knob rests at the value's place,
    // columns 20 to 23, where column 21 hits it.
    GetInputState().leftButtonDown = false;
    Send(CTQEVT_MOUSELBUP, kBarX + 10, kMiddleY);
    RightClick(21, kMiddleY);
    EXPECT_TRUE(other.GetKnob().IsLocked());
    other.SetPosition(kBarX, kBarY);
    EXPECT_EQ(other.GetKnob().GetX(), 20);
}

// With the bar at (12, 20), 40 x 6, the band covers columns 12 to 51 and rows 14 to 31. The arrows
// are outside it: (11, 20) lies on the decrease arrow and (52, 22) on the increase arrow, and both
// miss.
TEST_F(SliderTest, TheSliderTakesPointsInABandFromOneBarHeightAboveToTwoBelow)
{
    struct Row {
        std::int32_t x;
        std::int32_t y;
        bool hits;
    };
    const Row rows[] = {
        {kBarX, kBarY - 6, true},      // one bar height above
        {kBarX, kBarY - 7, false},     // a pixel higher
        {kBarX, kBarY + 11, true},     // the last row of the band
        {kBarX, kBarY + 12, false},    // two bar heights below
        {kBarX - 1, kBarY, false},     // left of the bar
        {kBarX + 39, kBarY + 2, true}, // its last column
        {kBarX + 40, kBarY + 2, false},
    };
    CSlider& slider = Make();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "(" << row.x << ", " << row.y << ")");
        EXPECT_EQ(slider.HitTest(row.x, row.y) != 0, row.hits);
    }
}

// The probes sit on both sides of an edge, so a part that is one pixel off fails. The knob is
// drawn last: at 1000 it covers columns 50 to 53, the first two of the increase arrow, which is
// therefore probed at 54.
TEST_F(SliderTest, TheBarShowsTheSpansMarkersWhereTheyNarrowItTheArrowsWhenShownAndTheKnobOnTop)
{
    struct Row {
        const char* what;
        float spanStart;
        float spanEnd;
        bool arrows;
        float value;
        std::vector<Probe> probes;
    };
    const Row rows[] = {
        {"the whole span: no marker",
         0.0f,
         1.0f,
         true,
         1000.0f,
         {{7, 23, kDecrease[0]}, {12, 23, kBar}, {11, 19, kBlack}, {12, 19, kBlack}, {49, 23, kBar},
          {50, 23, kKnob[0]}, {53, 19, kKnob[0]}, {54, 23, kIncrease[0]}}},
        {"the knob halfway, the arrows and the knob centred on the bar, no end marker",
         0.0f,
         1.0f,
         true,
         500.0f,
         {{7, 19, kBlack}, {7, 20, kDecrease[0]}, {7, 25, kDecrease[0]}, {7, 26, kBlack},
          {54, 19, kBlack}, {54, 20, kIncrease[0]}, {54, 25, kIncrease[0]}, {54, 26, kBlack},
          {30, 17, kBlack}, {30, 18, kKnob[0]}, {33, 27, kKnob[0]}, {33, 28, kBlack},
          {50, 19, kBlack}, {51, 26, kBlack}}},
        {"the span to 5 %: its end marker centred 2 pixels along",
         0.0f,
         0.05f,
         true,
         1000.0f,
         {{11, 19, kBlack}, {12, 19, kSpanEnd}, {15, 26, kSpanEnd}, {16, 19, kBlack}, {13, 23, kSpanEnd},
          {15, 17, kBlack}, {15, 18, kSpanEnd}, {15, 27, kSpanEnd}, {15, 28, kBlack}}},
        {"the span from half: its start marker centred halfway",
         0.5f,
         1.0f,
         true,
         1000.0f,
         {{29, 19, kBlack}, {30, 19, kSpanStart}, {33, 19, kSpanStart}, {34, 19, kBlack}}},
        {"no arrows", 0.0f, 1.0f, false, 0.0f, {{7, 23, kBlack}, {54, 23, kBlack}, {10, 23, kKnob[0]}}},
        {"the knob over the marker", 0.0f, 0.05f, true, 50.0f, {{12, 19, kKnob[0]}, {15, 19, kKnob[0]}}},
    };
    CImage& screen = *CVideo::GetDrawingImage();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A value of 1000 keeps the knob at 50, clear of the markers, even in the row whose span
        // ends at 50: setting the span and drawing leave the value unclamped. The last row uses 50
        // to put the knob over the marker on purpose.
        CSlider& slider = Make(row.value);
        slider.SetSpan(row.spanStart, row.spanEnd);
        slider.SetArrowsShown(row.arrows);
        slider.SetPosition(kBarX, kBarY);
        // Clears what the previous row drew; its pixels would otherwise spoil the probes that
        // expect black.
        screen.Fill(0);
        EXPECT_EQ(slider.Draw(0), 0);
        if (row.spanEnd < 1.0f) {
            // The marker is 4 wide and centred on its share of the bar. For 0.05 that is 12 + 2 -
            // 2 = 12, the same column as the bar's start.
            EXPECT_EQ(slider.GetSpanEndMarker().GetX(), kBarX + static_cast<std::int32_t>(40 * row.spanEnd) - 2);
        }
        for (const Probe& probe : row.probes) {
            SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
            EXPECT_EQ(PixelAt(screen, probe.x, probe.y), probe.colour.Packed());
        }
    }
}

// In both rows a share cannot be computed by division: the range is 0 in the first, the bar's
// width is 0 in the second. The share then counts as 0, which puts the knob at 12 - 2 = 10 and the
// value at the minimum, 5.
TEST_F(SliderTest, AnEmptyRangeOrABarWithoutPictureKeepsTheKnobAtTheBarsStartAndTheValueAtTheMinimum)
{
    struct Row {
        const char* what;
        float minimum;
        float maximum;
        bool barPicture;
    };
    const Row rows[] = {
        {"a range of one value", 5.0f, 5.0f, true},
        {"no bar picture: no width", 5.0f, 1000.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // This row has to come last, since the picture is not put back. Clearing the cache matters
        // as well: the first row has already loaded the bar, and the next slider could get it from
        // there without the file.
        if (!row.barPicture) {
            std::filesystem::remove(folder_.Root() / "gfx/interface/hslider_bar.bmp");
            CSprite::ClearImageCache();
        }
        CSlider& slider = Make(5.0f, row.minimum, row.maximum);
        EXPECT_EQ(slider.GetKnob().GetX(), kBarX - 2);
        GrabKnob();
        Tick(kRightOfBar, kMiddleY, true);
        EXPECT_FLOAT_EQ(slider.GetValue(), 5.0f);
        // The knob is placed at the event after the one that sets the value, so a second tick is
        // needed to show that it has not moved.
        Tick(kRightOfBar, kMiddleY, true);
        EXPECT_EQ(slider.GetKnob().GetX(), kBarX - 2);
    }
}

TEST_F(SliderTest, EveryPartDrawsOntoTheSurfaceGiven)
{
    CSlider& slider = Make(1000.0f);
    // Puts the start marker at 12 + 20 - 2 = 30 and the end marker at 12 + 30 - 2 = 40. With the
    // knob at 50 nothing overlaps at the probed points, and one probe per part is enough.
    slider.SetSpan(0.5f, 0.75f);
    slider.SetPosition(kBarX, kBarY);
    CImage picture(64, 48, 16, 1);
    picture.Fill(0);
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(0);
    slider.SetSurface(&picture);
    slider.Draw(0);
    const Probe probes[] = {{7, 23, kDecrease[0]}, {14, 23, kBar}, {30, 19, kSpanStart}, {40, 19, kSpanEnd},
                            {50, 19, kKnob[0]}, {54, 23, kIncrease[0]}};
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
        EXPECT_EQ(PixelAt(picture, probe.x, probe.y), probe.colour.Packed());
        // The same point on the default drawing image must stay black. This catches a part that
        // still draws there after SetSurface.
        EXPECT_EQ(PixelAt(screen, probe.x, probe.y), 0);
    }
}

} // namespace
