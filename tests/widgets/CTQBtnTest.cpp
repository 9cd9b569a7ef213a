/** @file CTQBtnTest.cpp Tests of the buttons: presses, clicks, hotkeys and auto-repeat on a fake clock, the highlight claim, inactive buttons, captions and the lighted looks. */
#include "widgets/CTQBtn.h"

#include "graphics/CImageNode.h"
#include "platform/win32/CursorFunctions.h"
#include "support/ButtonFixture.h"
#include "widgets/CTQLightedButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The strip is 32 x 8, four square frames. A button at (10, 10) therefore covers columns and rows
// 10 to 17.
constexpr std::int32_t kFrameSide = 8;
// Asks with backslashes for the file that SetUp writes with forward slashes; both spellings have
// to lead to the same picture.
constexpr const char* kStrip = "gfx\\interface\\strip.bmp";
constexpr TestColour kFrameColours[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};

/// A button that counts its hooks' calls.
class RecordingButton : public CTQBtn {
public:
    using CTQBtn::CTQBtn;
    void OnClick() override { ++clicks; }
    void OnRelease() override { ++releases; }
    int clicks = 0;
    int releases = 0;
};

class ButtonTest : public ButtonFixture {
protected:
    void SetUp() override
    {
        ButtonFixture::SetUp();
        folder_.Write("gfx/interface/strip.bmp", ColumnsBitmap(4 * kFrameSide, kFrameSide, [](std::int32_t x) {
                          return kFrameColours[x / kFrameSide];
                      }));
    }
};

// Enable is a direct call on the button and not an event, so its step has no answer and expects a
// result of 0.
enum class Act { Move, Down, Up, DoubleClick, Key, Tick, Enable };

// How the button is prepared before the first step. The rows name members with designated
// initialisers, which must follow the order of declaration here.
struct Setup {
    bool disabled = false;
    // Puts the button at x = -4. It is still 4 columns into view, and the pointer at -2 is over
    // it, but it reacts to neither ticks nor keys.
    bool parked = false;
    // Turns auto-release off: the button stays down until it is pressed again or its hotkey is
    // struck.
    bool latching = false;
    // Put down by SetDown and not by a click, which decides whether the extra sound is heard when
    // it pops up.
    bool setDown = false;
    std::int32_t hotkey = '+';
    std::int32_t sound = CTQBtn::kNoSound;
};

// One event and what must be seen right after it. The rows fill the members by position, so a new
// member belongs at the end, with a default.
struct Step {
    Act act;
    bool over = true;      ///< the pointer over the button, else well off it
    std::int32_t value = 0; ///< the key's code, or the ticks that pass before the tick
    bool held = false;     ///< the left button held at the tick
    int result = 0;
    // The letters stand in the order P, D, C, R, since the test builds its string that way and
    // compares the whole of it. A hotkey that puts a push button down gives "PDC".
    std::string flags;     ///< P pressed, D released, C OnClick, R OnRelease
    // 0 at rest, 1 lit under the pointer, 2 pressed, 3 disabled.
    std::int32_t frame = 0;
    // The samples played during this step alone, in order. Sample 32 comes first wherever
    // something is played, and the button's extra sound follows it.
    std::vector<int> samples;
    bool claimed = false; ///< another button lit up in this frame already
};

struct Row {
    const char* what;
    Setup setup;
    std::vector<Step> steps;
};

// The steps of a row act on one button, so an expectation depends on the steps before it. In the
// row held from tick t the waits add up to presses at t, t + 9, t + 14, t + 17 and t + 20. The
// latched button starts its repeat at tick 1 and goes on at 18 and 33.
TEST_F(ButtonTest, PressesClicksHotkeysAndTheFrameTickFollowTheButtonsRules)
{
    const Row rows[] = {
        {"pressed and released over it: the click on the release, up at the next tick",
         {},
         {{Act::Down, true, 0, false, 3, "P", 2, {32}},
          {Act::Up, true, 0, false, 3, "DC", 2, {}},
          {Act::Tick, true, 0, false, 0, "R", 1, {}}}},
        {"let go under the pointer while another button is lit: up on frame 0",
         {},
         {{Act::Down, true, 0, false, 3, "P", 2, {32}}, {Act::Tick, true, 0, false, 0, "R", 0, {}, true}}},
        {"a push button's extra sound plays at every press, sample 0 too",
         {.sound = 0},
         {{Act::Down, true, 0, false, 3, "P", 2, {32, 0}},
          {Act::Tick, true, 0, false, 0, "R", 1, {}},
          {Act::Down, true, 0, false, 3, "P", 2, {32, 0}}}},
        {"a latched button enabled again shows its pressed frame from the next tick",
         {.disabled = true, .latching = true, .setDown = true},
         {{Act::Enable, false, 0, false, 0, "", 0, {}}, {Act::Tick, false, 1, false, 0, "P", 2, {}}}},
        {"pressed, dragged off and let go: no click; the next tick puts it up",
         {},
         {{Act::Down, true, 0, false, 3, "P", 2, {32}},
          {Act::Move, false, 0, false, 0, "", 2, {}},
          {Act::Up, false, 0, false, 0, "", 2, {}},
          {Act::Tick, false, 0, false, 0, "R", 0, {}}}},
        {"held from tick t: pressed at the press, past t + 8, then past 4 and 2 more, then every 2",
         {},
         {{Act::Down, true, 0, false, 3, "P", 2, {32}},
          {Act::Tick, true, 8, true, 0, "", 2, {}},
          {Act::Tick, true, 1, true, 0, "P", 2, {}},
          {Act::Tick, true, 4, true, 0, "", 2, {}},
          {Act::Tick, true, 1, true, 0, "P", 2, {}},
          {Act::Tick, true, 2, true, 0, "", 2, {}},
          {Act::Tick, true, 1, true, 0, "P", 2, {}},
          {Act::Tick, true, 2, true, 0, "", 2, {}},
          {Act::Tick, true, 1, true, 0, "P", 2, {}}}},
        {"a latching button put down by code: pressed at the first tick, then past 16, then past 14",
         {.latching = true, .setDown = true},
         {{Act::Tick, false, 1, false, 0, "P", 2, {}},
          {Act::Tick, false, 16, false, 0, "", 2, {}},
          {Act::Tick, false, 1, false, 0, "P", 2, {}},
          {Act::Tick, false, 14, false, 0, "", 2, {}},
          {Act::Tick, false, 1, false, 0, "P", 2, {}}}},
        {"let go while up over it: the release hook",
         {},
         {{Act::Up, true, 0, false, 3, "DR", 0, {}}}},
        {"disabled: a click on it is taken and changes nothing; the tick keeps frame 3",
         {.disabled = true},
         {{Act::Down, true, 0, false, 3, "", 3, {}},
          {Act::Up, true, 0, false, 3, "", 3, {}},
          {Act::DoubleClick, true, 0, false, 3, "", 3, {}},
          {Act::Down, false, 0, false, 0, "", 3, {}},
          {Act::Tick, true, 0, false, 0, "", 3, {}},
          {Act::Move, true, 0, false, 0, "", 3, {}},
          {Act::Key, true, '+', false, 0, "", 3, {}}}},
        {"parked at a negative x: only the clicks on it are taken",
         {.parked = true},
         {{Act::Down, true, 0, false, 3, "", 0, {}},
          {Act::Tick, true, 0, false, 0, "", 0, {}},
          {Act::Key, true, '+', false, 0, "", 0, {}}}},
        {"the hotkey \"+\" is struck by \"=\" and toggles; a push button pops up at the tick",
         {},
         {{Act::Key, false, '=', false, 3, "PDC", 2, {32}},
          {Act::Tick, false, 0, false, 0, "R", 0, {}},
          {Act::Key, false, '+', false, 3, "PDC", 2, {32}},
          {Act::Key, false, '-', false, 0, "", 2, {}},
          {Act::Key, false, '+', false, 3, "DR", 0, {32}},
          {Act::Tick, false, 0, false, 0, "", 0, {}}}},
        {"a latched button put up by its hotkey plays its extra sound again going down",
         {.latching = true, .sound = 26},
         {{Act::Down, true, 0, false, 3, "P", 2, {32, 26}},
          {Act::Key, false, '+', false, 3, "DR", 0, {32}},
          {Act::Down, true, 0, false, 3, "P", 2, {32, 26}}}},
        {"\"=\" strikes no other hotkey",
         {.hotkey = '-'},
         {{Act::Key, false, '=', false, 0, "", 0, {}}}},
        {"a latching button pressed again pops up with the extra sound it played going down",
         {.latching = true, .sound = 26},
         {{Act::Down, true, 0, false, 3, "P", 2, {32, 26}},
          {Act::Up, true, 0, false, 3, "DC", 2, {}},
          {Act::Tick, true, 0, false, 0, "", 2, {}},
          {Act::Down, true, 0, false, 3, "", 0, {32, 26}},
          {Act::Down, true, 0, false, 3, "P", 2, {32, 26}}}},
        {"a latching button put down by code pops up without the extra sound",
         {.latching = true, .setDown = true, .sound = 26},
         {{Act::Down, true, 0, false, 3, "", 0, {32}}}},
        {"a double click is taken over it only",
         {},
         {{Act::DoubleClick, true, 0, false, 3, "", 0, {}}, {Act::DoubleClick, false, 0, false, 0, "", 0, {}}}},
        {"the pointer over it lights it; a move off leaves the frame to the next tick",
         {},
         {{Act::Move, true, 0, false, 0, "", 1, {}},
          {Act::Move, false, 0, false, 0, "", 1, {}},
          {Act::Tick, false, 0, false, 0, "", 0, {}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RecordingButton button(kStrip, 7, row.setup.hotkey);
        const std::int32_t left = row.setup.parked ? -4 : 10;
        button.SetPosition(left, 10);
        // The mode is set before SetDown and Disable because both results depend on it: a push
        // button pops up when it is disabled, a latching one stays down.
        button.SetAutoRelease(!row.setup.latching);
        button.SetSound(row.setup.sound);
        if (row.setup.setDown) {
            button.SetDown();
        }
        if (row.setup.disabled) {
            button.Disable();
        }
        for (std::size_t n = 0; n < row.steps.size(); ++n) {
            const Step& step = row.steps[n];
            SCOPED_TRACE("step " + std::to_string(n));
            // Every step is a frame of its own: the claim is free again.
            CTQBtn::ClearHighlightClaim();
            if (step.claimed) {
                // A second button in the same place is ticked first and takes the claim. It is
                // gone at the end of this block, but the claim is shared by the class and outlives
                // it, so the button under test stays on frame 0 where it would otherwise show 1.
                CTQBtn other(kStrip, 8, 0);
                other.SetPosition(left, 10);
                Tick(other, left + 2, 12, false);
            }
            // Cleared after the setup and the other button's tick, so that sounds from those do
            // not count as the step's own.
            Samples().clear();
            const int clicks = button.clicks;
            const int releases = button.releases;
            // The point (50, 40) is off the button at either of its places; left + 2 is over it
            // even when it is parked.
            const std::int32_t x = step.over ? left + 2 : 50;
            const std::int32_t y = step.over ? 12 : 40;
            int result = 0;
            switch (step.act) {
            case Act::Move:
                result = button.HandleEvent(Input(CTQEVT_MOUSEMOVE, x, y).get());
                break;
            case Act::Down:
                result = button.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
                break;
            case Act::Up:
                result = button.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
                break;
            case Act::DoubleClick:
                result = button.HandleEvent(Input(CTQEVT_MOUSELBDOUBLECLICK, x, y).get());
                break;
            case Act::Key:
                // A hotkey is struck when the key comes up, and the pointer's place plays no part
                // in it: the event carries (0, 0).
                result = button.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, step.value).get());
                break;
            case Act::Enable:
                button.Enable();
                break;
            case Act::Tick:
                // Time passes before the tick. A value of 8 followed by 1 checks that the repeat
                // is due after more than 8 ticks, not at 8.
                PassTicks(step.value);
                result = Tick(button, x, y, step.held);
                break;
            }
            std::string flags;
            // WasPressed and WasReleased speak of the last event only: after a press gives "P", a
            // move gives an empty string though the button is still down.
            flags += button.WasPressed() ? "P" : "";
            flags += button.WasReleased() ? "D" : "";
            // The counters are compared for a difference, so a hook called twice in one step would
            // show as a single letter.
            flags += button.clicks != clicks ? "C" : "";
            flags += button.releases != releases ? "R" : "";
            EXPECT_EQ(result, step.result);
            EXPECT_EQ(flags, step.flags);
            EXPECT_EQ(button.GetFrame(), step.frame);
            EXPECT_EQ(Samples(), step.samples);
        }
    }
}

// Buttons of 8 x 8 at (10, 10) and (8, 8) both contain (12, 12), so the order of the ticks alone
// decides which one lights up.
TEST_F(ButtonTest, OfOverlappingButtonsOnlyTheFirstTickedLightsUpUntilThePollFreesTheClaim)
{
    // Poll asks the system for the cursor, so a fixed place is supplied; the test then does not
    // depend on the real mouse.
    Tarsk::SetCursorPosSource([] { return Windows::POINT{12, 12}; });
    CTQBtn first(kStrip, 1, 0);
    CTQBtn second(kStrip, 2, 0);
    first.SetPosition(10, 10);
    second.SetPosition(8, 8);

    Tick(first, 12, 12, false);
    // The fixture's Tick leaves the claim alone, so the second button finds it taken by the first
    // and stays on frame 0.
    Tick(second, 12, 12, false);
    EXPECT_EQ(first.GetFrame(), 1);
    EXPECT_EQ(second.GetFrame(), 0);
    EXPECT_TRUE(CTQBtn::IsHighlightClaimed());

    // The poll starts a new frame and frees the claim. The first button is not ticked again, so
    // the second can take it.
    CInput::Poll();
    EXPECT_FALSE(CTQBtn::IsHighlightClaimed());
    Tick(second, 12, 12, false);
    EXPECT_EQ(second.GetFrame(), 1);
    // The cursor source is global and would last into later tests. Only EXPECT checks come before
    // this line, so it is reached even when one of them fails.
    Tarsk::SetCursorPosSource({});
}

// An answer of 0 means the event is left for others. A move is not taken either, yet it still
// updates the mark that the pointer is over the button.
TEST_F(ButtonTest, NoEventOrOneOfAnotherKindIsLeftAndThePointerIsMarkedWhileOverIt)
{
    CTQBtn button(kStrip, 1, 0);
    button.SetPosition(10, 10);
    EXPECT_EQ(button.HandleEvent(nullptr), 0);
    auto animations = MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
    EXPECT_EQ(button.HandleInput(animations.get()), 0);
    EXPECT_EQ(button.HandleInput(Input(CTQEVT_MOUSERBDOWN, 12, 12).get()), 0);
    button.HandleInput(Input(CTQEVT_MOUSEMOVE, 12, 12).get());
    EXPECT_TRUE(button.IsUnderMouse());
    button.HandleInput(Input(CTQEVT_MOUSEMOVE, 50, 40).get());
    EXPECT_FALSE(button.IsUnderMouse());
}

// Takes a latched button and a push button through Disable, then checks that Reset undoes the
// mode, the sound, the disabling and the press but keeps the picture with its four frames.
TEST_F(ButtonTest, DisableEnableAndResetKeepOrDropTheStateAsTheButtonKindAsks)
{
    CTQBtn latching(kStrip, 1, 0);
    latching.SetAutoRelease(false);
    latching.SetDown();
    latching.Disable();
    EXPECT_TRUE(latching.IsDown()); // a latched button stays down, frozen
    EXPECT_EQ(latching.GetFrame(), 3);
    latching.Enable();
    EXPECT_TRUE(latching.IsDown());
    // The button is still down although it shows frame 0; the pressed frame comes back with the
    // next tick.
    EXPECT_EQ(latching.GetFrame(), 0);

    CTQBtn push(kStrip, 1, 0);
    push.SetDown();
    push.Disable();
    EXPECT_TRUE(push.IsUp()); // a push button pops up first
    EXPECT_EQ(push.GetFrame(), 3);

    // Reset must have something to undo: at this point the button is latched, down, given a sound
    // and, with the next line, disabled.
    latching.SetSound(26);
    latching.Disable();
    latching.Reset();
    EXPECT_FALSE(latching.IsDisabled());
    EXPECT_TRUE(latching.IsUp());
    EXPECT_TRUE(latching.IsAutoRelease());
    EXPECT_EQ(latching.GetSound(), -1);
    EXPECT_EQ(latching.GetFrameCount(), 4);
    EXPECT_EQ(latching.GetFrame(), 0);
}

TEST_F(ButtonTest, ACaptionGoesIntoAPrivateCopyAndLeavesTheSharedPictureAlone)
{
    CFont* font = LoadBlockFont("gfx\\fonts\\caption.bmp", 2, 4);
    CTQBtn plain(kStrip, 1, 0);
    CTQBtn captioned(kStrip, "A", font, 2, 5);
    CTQBtn other(kStrip, 3, 0);
    // Plain buttons with the same file share one picture. Writing a caption into it would put the
    // text on all of them, so a captioned button needs its own copy.
    EXPECT_EQ(plain.GetImage(), other.GetImage());
    ASSERT_NE(captioned.GetImage(), plain.GetImage());
    EXPECT_EQ(captioned.GetId(), 2);
    EXPECT_EQ(captioned.GetHotkey(), 5);

    // The glyph, 2 x 4, at x = (8 - 2) / 2 of each frame and y = (8 - 4) / 2.
    const std::uint16_t captionColours[4] = {0, CVideo::MakeColor(255, 255, 255), CVideo::MakeColor(255, 255, 255),
                                             CVideo::MakeColor(128, 128, 128)};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The glyph covers columns 3 and 4 and rows 2 to 5 of a frame. These two points are its
        // opposite corners; the next two lie just right of it and just above it, where the frame's
        // own colour must remain.
        EXPECT_EQ(PixelAt(*captioned.GetImage(), 3 + 8 * k, 2), captionColours[k]);
        EXPECT_EQ(PixelAt(*captioned.GetImage(), 4 + 8 * k, 5), captionColours[k]);
        EXPECT_EQ(PixelAt(*captioned.GetImage(), 5 + 8 * k, 2), kFrameColours[k].Packed());
        EXPECT_EQ(PixelAt(*captioned.GetImage(), 3 + 8 * k, 1), kFrameColours[k].Packed());
        // The same point in the shared picture still has the frame's colour, so the caption went
        // into the copy alone.
        EXPECT_EQ(PixelAt(*plain.GetImage(), 3 + 8 * k, 2), kFrameColours[k].Packed());
    }
}

// Here the look is a palette table and not a frame: 0 at rest, 1 disabled, 2 lit or pressed. The
// frame stays 0 throughout, since the picture has just one.
TEST_F(ButtonTest, ALightedButtonShowsPaletteVariantsOfOneFrame)
{
    CTQLightedButton button(kFrameSide, kFrameSide, 16);
    button.GetImage()->Fill(kFrameColours[0].Packed());
    button.SetPosition(10, 10);
    EXPECT_EQ(button.GetFrameCount(), 1);
    EXPECT_EQ(button.GetFrameWidth(), kFrameSide);

    Tick(button, 12, 12, false);
    EXPECT_EQ(button.GetPaletteTable(), 2); // under the pointer
    // Moving off first brings the table back to 0, so the 2 after the press below comes from the
    // press and not from the highlight. No tick is needed for it.
    Tick(button, 50, 40, false);
    EXPECT_EQ(button.GetPaletteTable(), 0);
    button.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 12, 12).get());
    EXPECT_EQ(button.GetPaletteTable(), 2); // pressed
    button.Disable();
    EXPECT_EQ(button.GetPaletteTable(), 1);
    EXPECT_EQ(button.GetFrame(), 0);
}

} // namespace
