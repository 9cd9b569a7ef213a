/** @file CTQInterfaceBaseBtnTest.cpp Tests of the interface buttons' clicks, radio groups, tutorial lock, drawing and tooltips. */
#include "InterfaceButtonFiles.h"

#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "support/TestTexts.h"
#include "widgets/TutorialButtons.h"

#include <string>
#include <vector>

namespace {

using CTQInterfaceBaseBtnTest = InterfaceButtonFiles;

constexpr std::int32_t kTop = 100;

/// The three map-mode buttons 17 to 19, each listing the other two in `up`, placed side
/// by side on the handler.
constexpr const char* kRadioGroup =
    "lighted = { id = BUTTON_MAPMODE_TYPE_A background = four.bmp up = { BUTTON_MAPMODE_TYPE_B BUTTON_MAPMODE_TYPE_C } }\n"
    "lighted = { id = BUTTON_MAPMODE_TYPE_B background = four.bmp up = { BUTTON_MAPMODE_TYPE_A, BUTTON_MAPMODE_TYPE_C } }\n"
    "lighted = { id = BUTTON_MAPMODE_TYPE_C background = four.bmp up = { BUTTON_MAPMODE_TYPE_A BUTTON_MAPMODE_TYPE_B } }";

// Puts the buttons 10 pixels apart, 17 at 170, 18 at 180 and 19 at 190, so a click one pixel in is
// aimed at one of them.
std::int32_t LeftOf(std::int32_t id)
{
    return 10 * id;
}

// Each step builds on the state the one before it left, so their order matters. Clicking 19 puts
// 17 up through the `up` list of 19, without the handler hearing of 17 again.
TEST_F(CTQInterfaceBaseBtnTest, ARadioGroupKeepsTheClickedButtonDownAndASecondClickPutsItUpUntold)
{
    Load(kRadioGroup);
    // One handler serves all three buttons, so its list shows the order of the notices across the
    // group.
    RecordingHandler handler;
    for (const std::int32_t id : {17, 18, 19}) {
        Button(id).SetHandler(&handler);
        Button(id).SetPosition(LeftOf(id), kTop);
    }
    // Reads the state of the whole group, so a step fails both when the clicked button is wrong
    // and when another one stayed down.
    const auto downs = [this] {
        std::vector<std::int32_t> down;
        for (const std::int32_t id : {17, 18, 19}) {
            if (Button(id).IsDown()) {
                down.push_back(id);
            }
        }
        return down;
    };
    // `told` is the whole list since the start, not the step's own share: the last step repeats
    // the list of the third because nothing is added.
    const struct {
        std::int32_t clicked;
        std::vector<std::int32_t> told;
        std::vector<std::int32_t> down;
    } steps[] = {
        {17, {17}, {17}},
        {19, {17, 19}, {19}},
        {18, {17, 19, 18}, {18}},
        {18, {17, 19, 18}, {}}, // the press on the down button puts it up; the release tells nobody
    };
    for (const auto& step : steps) {
        Click(Button(step.clicked), LeftOf(step.clicked) + 1, kTop + 1);
        // The states are read only after a tick, so a button that popped up by itself with time
        // would be noticed.
        Tick(Button(step.clicked));
        EXPECT_EQ(handler.ids, step.told) << step.clicked;
        EXPECT_EQ(downs(), step.down) << step.clicked;
    }
}

TEST_F(CTQInterfaceBaseBtnTest, AButtonListingItselfInItsUpListStillStaysDown)
{
    // The list names the button's own id beside another. Were it applied to the clicked button as
    // well, the click would put it straight up again.
    Load("press = { id = BUTTON_ZOOM_IN background = four.bmp up = { BUTTON_ZOOM_IN BUTTON_ZOOM_OUT } }");
    CTQInterfaceBaseBtn& button = Button(0);
    button.SetPosition(50, kTop);
    Click(button, 51, kTop + 1);
    EXPECT_TRUE(button.IsDown());
    // Frame 2 is the picture of the down state, so the button must look down as well as be down.
    EXPECT_EQ(button.GetFrame(), 2);
}

TEST_F(CTQInterfaceBaseBtnTest, APlainButtonTellsItsHandlerAndPopsUpByClickAndByShortcut)
{
    // The file names button 1 before button 0, and the buttons are still fetched by id, not by
    // their place in the file.
    Load("press = { id = BUTTON_ZOOM_OUT background = four.bmp shortcut = \"-\" }\n"
         "press = { id = BUTTON_ZOOM_IN background = four.bmp shortcut = \"+\" }");
    RecordingHandler handler;
    CTQInterfaceBaseBtn& out = Button(1);
    CTQInterfaceBaseBtn& in = Button(0);
    out.SetHandler(&handler);
    in.SetHandler(&handler);
    out.SetPosition(50, kTop);
    in.SetPosition(70, kTop);

    // Press and release are sent apart here, so that the state between them can be checked; the
    // tick in between must not let the button up.
    Send(out, CTQEVT_MOUSELBDOWN, 51, kTop + 1);
    EXPECT_TRUE(out.IsDown()) << "latching: down until the click completes";
    Tick(out);
    EXPECT_TRUE(out.IsDown());
    Send(out, CTQEVT_MOUSELBUP, 51, kTop + 1);
    EXPECT_TRUE(out.IsUp());
    // The answer 3 means the key was taken; 0, as for "+" sent to the "-" button below, means it
    // was not.
    EXPECT_EQ(Send(in, CTQEVT_KEYUP, 0, 0, '='), 3) << "\"+\" answers to \"=\" too";
    EXPECT_TRUE(in.IsUp());
    EXPECT_EQ(Send(out, CTQEVT_KEYUP, 0, 0, '+'), 0);
    // The click on 1 came first and the shortcut of 0 second; the refused key adds nothing.
    EXPECT_EQ(handler.ids, (std::vector<std::int32_t>{1, 0}));

    // A button without handler only pops up.
    out.SetHandler(nullptr);
    // The shortcut must complete without a handler to call, and the old handler's list stays at
    // two entries.
    Send(out, CTQEVT_KEYUP, 0, 0, '-');
    EXPECT_TRUE(out.IsUp());
    EXPECT_EQ(handler.ids.size(), 2u);
}

TEST_F(CTQInterfaceBaseBtnTest, ATutorialLockKeepsTheButtonDisabledAndTheTutorialLearnsOfClicks)
{
    Load("press = { id = BUTTON_ZOOM_IN background = four.bmp }\n"
         "press = { id = BUTTON_ZOOM_OUT background = four.bmp }\n"
         "lighted = { id = BUTTON_MAPMODE_TYPE_A background = four.bmp }");
    // Static, because the hook below captures nothing and can still reach it. It therefore
    // outlives a run of the test and is cleared before use.
    static std::vector<std::int32_t> clicked;
    clicked.clear();
    // The first hook answers whether a button is locked, here true for all ids but
    // BUTTON_ZOOM_OUT; the second is told of clicks.
    SetTutorialButtonHooks({[](std::int32_t id) { return id != BUTTON_ZOOM_OUT; },
                            [](std::int32_t id) { clicked.push_back(id); }});
    SetLocalPlayerQuery([] { return LocalPlayerState{true, false, false}; });
    // Enabled as read: the lock disables them; the end of the tutorial enables them again.
    for (const bool tutorial : {true, false}) {
        SetTutorial(tutorial);
        for (const std::int32_t id : {0, 1, 17}) {
            // The lock takes effect in this call: asked to enable a locked button, it leaves it
            // disabled. The second pass shows that the same call enables it again once the
            // tutorial is over.
            EnableInterfaceButton(table_, id);
        }
        const bool locked = tutorial;
        EXPECT_EQ(Button(0).IsDisabled(), locked) << tutorial;
        // A plain button shows its disabled state by frame 3, whereas the lighted one below stays
        // on frame 0 and changes its palette table.
        EXPECT_EQ(Button(0).GetFrame(), locked ? 3 : 0) << tutorial;
        EXPECT_EQ(Button(17).IsDisabled(), locked) << tutorial;
        EXPECT_EQ(Button(17).GetPaletteTable(), locked ? 1 : 0) << "the lighted button's variant";
        EXPECT_EQ(Button(17).GetFrame(), 0);
        EXPECT_FALSE(Button(1).IsDisabled()) << "a button the step does not lock";
    }
    // Without a local player nothing is locked.
    SetLocalPlayerQuery(nullptr);
    EnableInterfaceButton(table_, 0);
    EXPECT_FALSE(Button(0).IsDisabled());

    Button(1).SetPosition(50, kTop);
    SetTutorial(true);
    // Button 1 is the one the hook leaves unlocked, so its click can complete during the tutorial
    // and is recorded.
    Click(Button(1), 51, kTop + 1);
    SetTutorial(false);
    Send(Button(1), CTQEVT_KEYUP, 0, 0, 0);
    Click(Button(1), 51, kTop + 1);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{1})) << "only clicks of a tutorial game";
    // The hooks are global, so they are emptied here and the next test does not run with these
    // lambdas.
    SetTutorialButtonHooks({});
}

TEST_F(CTQInterfaceBaseBtnTest, TheOverlayIsDrawnOverTheButtonsFrameAndMovesWithIt)
{
    // A sign of 2 x 2 white pixels in the middle of the colour key.
    BitmapBytes sign;
    sign.width = kTestFrameSide;
    sign.height = kTestFrameSide;
    sign.bits = 24;
    for (std::int32_t y = 0; y < kTestFrameSide; ++y) {
        for (std::int32_t x = 0; x < kTestFrameSide; ++x) {
            // Only columns and rows 1 and 2 are white; the pixels around them have the key colour
            // and must let the button's frame show through.
            const bool middle = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            sign.pixels += middle ? Bytes({255, 255, 255}) : Bytes({0, 255, 0});
        }
    }
    // The sign has to be on disk before Load reads the definition that names it.
    folder_.Write("gfx/interface/button area/sign.bmp", sign.Encode());
    Load("press = { id = BUTTON_ZOOM_IN background = four.bmp bitmap = sign.bmp }");
    CTQInterfaceBaseBtn& button = Button(0);
    button.SetPosition(30, 40);
    CImage* screen = button.GetSurface();
    ASSERT_NE(screen, nullptr);
    const auto frameColour = [](int frame) {
        const auto& c = kFrameColours[frame];
        return CVideo::MakeColor(c[0], c[1], c[2]);
    };
    button.Draw(0);
    // Both this pixel and (33, 43) lie under key-coloured parts of the sign, while (31, 41) is its
    // first white pixel.
    EXPECT_EQ(PixelAt(*screen, 30, 40), frameColour(0));
    EXPECT_EQ(PixelAt(*screen, 33, 43), frameColour(0));
    EXPECT_EQ(PixelAt(*screen, 31, 41), CVideo::MakeColor(255, 255, 255));

    button.SetPosition(60, 40);
    // The claim is static and so shared by all buttons; it is cleared before and after, so that
    // the test neither inherits one nor leaves one behind.
    CTQBtn::ClearHighlightClaim();
    Send(button, CTQEVT_MOUSEMOVE, 60, 40);
    button.Draw(0);
    EXPECT_EQ(PixelAt(*screen, 60, 40), frameColour(1)) << "lit under the pointer";
    // The sign's white pixel at offset 2, 2 is now at 60 + 2, 40 + 2, so the overlay followed the
    // new position.
    EXPECT_EQ(PixelAt(*screen, 62, 42), CVideo::MakeColor(255, 255, 255));
    CTQBtn::ClearHighlightClaim();
}

TEST_F(CTQInterfaceBaseBtnTest, TooltipsAreTheKeysTextsAndEmptyWithoutAKey)
{
    // The buttons store keys, not texts, so the tooltips below depend on this database.
    LoadTestTexts(folder_, {{"TIP_UP", "Zoom in"}, {"TIP_DOWN", "Key +"}});
    Load("press = { id = BUTTON_ZOOM_IN upper = TIP_UP lower = TIP_DOWN }\n"
         "press = { id = BUTTON_ZOOM_OUT lower = TIP_DOWN }");
    EXPECT_STREQ(Button(0).GetUpperTooltip(), "Zoom in");
    EXPECT_STREQ(Button(0).GetLowerTooltip(), "Key +");
    EXPECT_STREQ(Button(1).GetUpperTooltip(), "");
    // Longer than a key can be: it is cut to 255 characters, which match no text. An unknown key
    // yields the placeholder text, a missing key an empty tooltip.
    const std::string longKey(300, 'K');
    Button(1).SetTooltipKeys(longKey.c_str(), "");
    EXPECT_STREQ(Button(1).GetLowerTooltip(), "");
    EXPECT_STREQ(Button(1).GetUpperTooltip(), CNewText::kUnknownString) << "a key of 255 characters is looked up";
    DeleteTextDatabase();
}

} // namespace
