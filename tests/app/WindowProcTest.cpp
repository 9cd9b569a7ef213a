/** @file WindowProcTest.cpp Tests of the game window's procedure: input into events, the mouse's block, activation and the shutdown. */
#include "app/WindowProc.h"

#include "AppFixture.h"
#include "app/CWindowsSystem.h"
#include "core/CConfig.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "graphics/CGameMapDrawable.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"

#include <gtest/gtest.h>

namespace {

constexpr Windows::UINT kActivateApp = 28;
constexpr Windows::UINT kSysKeyDown = 260;
constexpr Windows::WPARAM kShift = 16;
constexpr Windows::WPARAM kControl = 17;
constexpr Windows::WPARAM kPageDown = 34;

// Sends messages straight to the window procedure, with no window behind them, and compares the
// events that come out once the posted ones are drained. StartClock divides many of the tests:
// before it mouse and key messages post nothing, after it they become events.
class WindowProcTest : public AppFixture {
protected:
    static Windows::LRESULT Send(Windows::UINT message, Windows::WPARAM wParam = 0, Windows::LPARAM lParam = 0)
    {
        return WindowProc(nullptr, message, wParam, lParam);
    }
    /// Processes what the messages posted, as the next frame does.
    std::vector<SeenEvent> Posted()
    {
        // Emptied first, so that each call returns just the events posted since the last one, and
        // an empty result means that nothing was posted.
        seen.clear();
        GetScheduler()->DrainPosted();
        return seen;
    }
};

TEST_F(WindowProcTest, MouseMessagesBecomeInputEventsOnceTheClockExists)
{
    // The high word is the row and the low word the column, so this point arrives as 300, 200 in
    // the last two fields of an event.
    constexpr Windows::LPARAM kPoint = (200U << 16) | 300U;
    EXPECT_EQ(Send(Windows::WM_LBUTTONDOWN, 1, kPoint), 0u);
    EXPECT_TRUE(Posted().empty()) << "during start-up the mouse is ignored";
    EXPECT_FALSE(CInput::IsLeftButtonDown());

    StartClock();
    EXPECT_EQ(Send(Windows::WM_LBUTTONDOWN, 1, kPoint), 0u);
    EXPECT_TRUE(CInput::IsLeftButtonDown());
    Send(Windows::WM_LBUTTONUP, 0, kPoint);
    EXPECT_FALSE(CInput::IsLeftButtonDown());
    Send(Windows::WM_LBUTTONDBLCLK, 1, kPoint);
    Send(Windows::WM_RBUTTONDOWN, 2, kPoint);
    Send(Windows::WM_RBUTTONUP, 0, kPoint);
    // The events keep the order of the messages. The first field is the event's type and the third
    // repeats the message's wParam: 1 for the left button going down, 2 for the right one, 0 when
    // let go.
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{17, 0, 1, 300, 200},
                                                {14, 0, 0, 300, 200},
                                                {20, 0, 1, 300, 200},
                                                {18, 0, 2, 300, 200},
                                                {15, 0, 0, 300, 200}}));
}

TEST_F(WindowProcTest, TheWheelPostsTheDirectionOfItsTurn)
{
    StartClock();
    // The turn is the signed high word of wParam and just its sign is posted: 120 gives 1, and
    // 0xFF88, which is -120, gives -1, seen here as 0xFFFFFFFF. The third message fills the low
    // word alone, so its turn is 0.
    constexpr Windows::LPARAM kPoint = (120U << 16) | 50U;
    Send(Windows::WM_MOUSEWHEEL, 120U << 16, kPoint);
    Send(Windows::WM_MOUSEWHEEL, 0xFF88U << 16, kPoint);
    Send(Windows::WM_MOUSEWHEEL, 0x0000FFFFU, kPoint);
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{12, 0, 1, 50, 120},
                                                {12, 0, 0xFFFFFFFFU, 50, 120},
                                                {12, 0, 0, 50, 120}}));
}

TEST_F(WindowProcTest, ABlockedMouseIsLetThroughAgainByEverySecondKeyUp)
{
    StartClock();
    // Each key going up takes one off the count and the mouse stays blocked until it is 0, so a
    // count of 2 needs two of them.
    GetFrameState().mouseBlockCount = 2;
    Send(Windows::WM_LBUTTONDOWN, 1, 0);
    Send(Windows::WM_MOUSEWHEEL, 120U << 16, 0);
    EXPECT_TRUE(Posted().empty());
    // A blocked press is dropped entirely: it does not even mark the button as held.
    EXPECT_FALSE(CInput::IsLeftButtonDown());

    EXPECT_EQ(Send(Windows::WM_KEYUP, 65, 0), 0u);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 1);
    Send(Windows::WM_RBUTTONDOWN, 2, 0);
    EXPECT_TRUE(Posted().empty());
    // Message 261 lowers the count just as WM_KEYUP does.
    EXPECT_EQ(Send(261, 18, 0), 0u);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 0);
    Send(Windows::WM_RBUTTONDOWN, 2, 0);
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{18, 0, 2, 0, 0}}));
    // The count stops at 0; were it to fall to -1, it would no longer tell an open mouse from a
    // blocked one.
    Send(Windows::WM_KEYUP, 65, 0);
    EXPECT_EQ(GetFrameState().mouseBlockCount, 0) << "an open mouse stays open";
}

TEST_F(WindowProcTest, KeysGoingDownPostTheirCodesOnceTheClockExists)
{
    Send(Windows::WM_KEYDOWN, 38, 0);
    Send(Windows::WM_CHAR, 'a', 0);
    EXPECT_TRUE(Posted().empty()) << "during start-up the keys are ignored";

    StartClock();
    struct Case {
        Windows::WPARAM key;
        bool shifted;
        std::int32_t code; ///< 0: nothing posted
    };
    // Keys 112 to 121 count down from 255 without Shift and up from 256 with it: key 115, three
    // further on, gives 252 or 259. Key 122 gives 266 either way, and key 123 posts just with
    // Shift. Codes are not unique: 267 comes from key 9 and from 123 with Shift. A letter such as
    // 65 posts nothing here, since typed characters come through WM_CHAR.
    const Case cases[] = {
        {9, false, 267},   {19, false, 19},   {27, false, 14},  {33, false, 260}, {34, false, 261},
        {35, false, 17},   {36, false, 16},   {37, false, 3},   {38, false, 1},   {39, false, 4},
        {40, false, 2},    {46, false, 7},    {220, false, -89}, {65, false, 0},  {112, false, 255},
        {115, false, 252}, {116, false, 251}, {117, false, 250}, {121, false, 246}, {122, false, 266},
        {123, false, 0},   {112, true, 256},  {115, true, 259}, {116, true, 260}, {117, true, 261},
        {118, true, 262},  {121, true, 265},  {122, true, 266}, {123, true, 267}, {38, true, 1},
    };
    for (const Case& c : cases) {
        if (c.shifted) {
            Send(Windows::WM_KEYDOWN, kShift, 0);
            EXPECT_TRUE(CInput::IsShiftHeld());
        }
        // The 7 is an arbitrary lParam that must come back in the event's third field. The key
        // going up posts nothing, nor does Shift, so one event at most is expected.
        Send(Windows::WM_KEYDOWN, c.key, 7);
        Send(Windows::WM_KEYUP, c.key, 7);
        if (c.shifted) {
            // Let go within the case, or the next key would be read as shifted.
            Send(Windows::WM_KEYUP, kShift, 0);
        }
        const std::vector<SeenEvent> expected =
            c.code == 0 ? std::vector<SeenEvent>{} : std::vector<SeenEvent>{{21, c.code, 7, 0, 0}};
        EXPECT_EQ(Posted(), expected) << "key " << c.key << (c.shifted ? " with Shift" : "");
    }
    EXPECT_FALSE(CInput::IsShiftHeld());

    // The system's key messages are keys too; Control is held and let go.
    Send(kSysKeyDown, kControl, 0);
    EXPECT_TRUE(CInput::IsControlHeld());
    // Held Control does not change this key's code: 36 gives 16 as in the table, and it is the one
    // event of these three messages.
    Send(kSysKeyDown, 36, 0);
    Send(261, kControl, 0);
    EXPECT_FALSE(CInput::IsControlHeld());
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{21, 16, 0, 0, 0}}));

    // Typed characters come as their own codes, but Control's and 0xA7.
    Send(Windows::WM_CHAR, 'a', 1);
    // Neither this character nor 0xA7 shows up among the events below.
    Send(Windows::WM_CHAR, 17, 1);
    Send(Windows::WM_CHAR, 0xA7, 1);
    Send(Windows::WM_CHAR, 0x65, 1); // the keypad's 5
    EXPECT_EQ(Posted(), (std::vector<SeenEvent>{{21, 'a', 1, 0, 0}, {21, 0x65, 1, 0, 0}}));
}

TEST_F(WindowProcTest, TheArrowKeysScrollTheDrawnMapAndPageDownNoLongerZoomsIt)
{
    StandInVideo video{1024, 768};
    ASSERT_TRUE(video.Ok());
    // Zoom and scroll offsets are static, so they are reset before and after the map's life; the
    // checks count from 0 and later tests find no scrolled map.
    CGameMapBase::ResetMapView();
    CGameMap::ResetMapState();
    {
        CGameMapDrawable map;
        StartClock();
        // As the game frame hands the posted input to the map.
        inputTaker = [&map](CTQEvent* input) { return map.HandleInput(input); };
        const auto frame = [] { GetScheduler()->DrainPosted(); };
        // The zoom is the panel's buttons' and their keys' now.
        Send(Windows::WM_KEYDOWN, kPageDown, 0);
        Send(Windows::WM_KEYUP, kPageDown, 0);
        frame();
        // Page Down has posted its event and the map has been offered it, yet the zoom is still at
        // its reset value.
        EXPECT_EQ(CGameMap::GetMapZoom(), 0);
        Send(Windows::WM_KEYDOWN, 38, 0);
        frame();
        // One press of key 38, posted as code 1, moves the view up by one step of 10000.
        EXPECT_EQ(CGameMap::GetScrollOffsets().y, -10000);
        // The taker holds a reference to the map, so it must be dropped before the map is
        // destroyed at the end of this block.
        inputTaker = nullptr;
    }
    CGameMapBase::ResetMapView();
    CGameMap::ResetMapState();
}

TEST_F(WindowProcTest, LosingTheActivationStopsTheClockAndRegainingItLetsItRun)
{
    EXPECT_EQ(Send(kActivateApp, 0), 0u);
    EXPECT_FALSE(GetFrameState().active) << "recorded before the clock exists";
    EXPECT_EQ(Send(kActivateApp, 1), 0u);
    EXPECT_TRUE(GetFrameState().active);

    StartClock();
    // With a game running and a local player to ask about, CheckRunning is called once by hand.
    // From then on the activation message alone has to stop the clock and start it again.
    SetGameRunning(true);
    SetLocalPlayerQuery([] { return LocalPlayerState{true, false, false}; });
    GetTimer()->CheckRunning();
    Send(kActivateApp, 0);
    EXPECT_FALSE(GetTimer()->IsRunning());
    Send(kActivateApp, 1);
    EXPECT_TRUE(GetTimer()->IsRunning());
}

TEST_F(WindowProcTest, TheWindowsEndShutsDownOnceAndEndsTheLoop)
{
    StartClock();
    CreateConfig();
    // No pointer is kept: the object is reached through GetWindowsSystem, which must return null
    // once the shutdown is done.
    new CWindowsSystem;
    EXPECT_EQ(Send(Windows::WM_DESTROY), 0u);
    EXPECT_TRUE(GetFrameState().shutdown);
    EXPECT_TRUE(folder_.Exists("config.tq"));
    EXPECT_EQ(GetTimer(), nullptr);
    EXPECT_EQ(GetConfig(), nullptr);
    EXPECT_EQ(GetScheduler(), nullptr);
    EXPECT_EQ(GetWindowsSystem(), nullptr);
    Windows::MSG message;
    // The shutdown also leaves a quit message in the queue, which is what ends the message loop.
    EXPECT_EQ(Windows::PeekMessage(&message, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(message.message, Windows::WM_QUIT);

    // A second end finds nothing to release.
    CreateConfig();
    // The shutdown has already run, so this message leaves the new configuration alone and the
    // test has to delete it itself.
    EXPECT_EQ(Send(Windows::WM_DESTROY), 0u);
    EXPECT_NE(GetConfig(), nullptr);
    DeleteConfig();
}

TEST_F(WindowProcTest, OtherMessagesGoToTheDefaultProcedure)
{
    // Two message numbers that the other tests do not send; both are answered with 0.
    EXPECT_EQ(Send(953), 0u);
    EXPECT_EQ(Send(0x0F), 0u);
}

} // namespace
