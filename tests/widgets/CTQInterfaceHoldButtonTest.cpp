/** @file CTQInterfaceHoldButtonTest.cpp Tests of the held interface button: how often it tells its handler while down. */
#include "InterfaceButtonFiles.h"

#include "widgets/CTQInterfaceHoldButton.h"

#include <vector>

namespace {

using CTQInterfaceHoldButtonTest = InterfaceButtonFiles;

TEST_F(CTQInterfaceHoldButtonTest, HeldTwentyTicksItTellsItsHandlerFasterTheLongerAndOnceMoreForTheClick)
{
    Load("hold = { id = BUTTON_VIEW_STATISTICS background = four.bmp }");
    CTQInterfaceBaseBtn& button = Button(16);
    RecordingHandler handler;
    button.SetHandler(&handler);
    button.SetPosition(100, 100);
    EXPECT_EQ(Send(button, CTQEVT_MOUSELBDOWN, 101, 101), 3) << "the press is the button's, not the map's below";
    // Calls told in each tick of 1 to 20.
    std::vector<std::size_t> perTick;
    for (int tick = 1; tick <= 20; ++tick) {
        const std::size_t before = handler.ids.size();
        Tick(button);
        perTick.push_back(handler.ids.size() - before);
    }
    EXPECT_EQ(perTick, (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
    Send(button, CTQEVT_MOUSELBUP, 101, 101);
    EXPECT_EQ(handler.ids.size(), 22u);
    EXPECT_EQ(handler.ids.back(), 16);
    EXPECT_TRUE(button.IsUp());
    Tick(button);
    EXPECT_EQ(handler.ids.size(), 22u) << "up, it counts again from 0";
}

TEST_F(CTQInterfaceHoldButtonTest, ReleasedOffItStaysDownAndGoesOnUntilDisabledOrPressedAgain)
{
    Load("hold = { id = BUTTON_VIEW_STATISTICS background = four.bmp }");
    CTQInterfaceBaseBtn& button = Button(16);
    RecordingHandler handler;
    button.SetHandler(&handler);
    button.SetPosition(100, 100);
    Send(button, CTQEVT_MOUSELBDOWN, 101, 101);
    Send(button, CTQEVT_MOUSELBUP, 300, 300);
    for (int tick = 1; tick <= 7; ++tick) {
        Tick(button);
    }
    EXPECT_TRUE(button.IsDown());
    EXPECT_EQ(handler.ids.size(), 1u);

    // Disabled while down, it comes up on the next tick and tells nobody.
    button.Disable();
    Tick(button);
    EXPECT_TRUE(button.IsUp());
    EXPECT_EQ(handler.ids.size(), 1u);
    button.Enable();
    for (int tick = 1; tick <= 7; ++tick) {
        Tick(button);
    }
    EXPECT_EQ(handler.ids.size(), 1u);

    // Down again, a second press puts it up, and a tick while up starts the count anew.
    Send(button, CTQEVT_MOUSELBDOWN, 101, 101);
    for (int tick = 1; tick <= 6; ++tick) {
        Tick(button);
    }
    Send(button, CTQEVT_MOUSELBDOWN, 101, 101);
    EXPECT_TRUE(button.IsUp());
    Tick(button);
    Send(button, CTQEVT_MOUSELBDOWN, 101, 101);
    for (int tick = 1; tick <= 6; ++tick) {
        Tick(button);
    }
    EXPECT_EQ(handler.ids.size(), 1u);
    Tick(button);
    EXPECT_EQ(handler.ids.size(), 2u) << "the seventh tick after a fresh press";
}

} // namespace
