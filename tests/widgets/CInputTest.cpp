/** @file CInputTest.cpp Tests of the input poller: the frame's poll of the mouse, the key table, the characters taken and the console's toggle. */
#include "widgets/CInput.h"

#include "core/MousePosition.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/CTQTimer.h"
#include "platform/win32/CursorFunctions.h"
#include "platform/win32/Timer.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

/// A posted input event: its type, code and point.
struct Posted {
    // The number handed over as the event type: in these tests 13 is a move, 19 the held left
    // button and 21 a key or character.
    std::uint32_t type;
    std::int32_t code = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Posted&) const = default;
};

// Lives outside the fixture so that the captureless time source can read it. A test moves time on
// by adding to it.
Tarsk::TimerClock::time_point g_now;

/// The input on a 1024 x 768 display, a pointer the test places and a scheduler whose
/// posted input is drained as a frame does.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        // The input state is global, so without this a test would start with the pointer, ticks
        // and buttons of the one before.
        GetInputState() = InputState();
        CreateScheduler();
        // The source reads `pointer_` at the moment of each poll, so a test only has to assign the
        // member to move the mouse.
        Tarsk::SetCursorPosSource([this] { return pointer_; });
        // Called while the scheduler drains, not while the input posts. The cast is used
        // unchecked, so whatever arrives here has to be a `CTQInputEvent`.
        CTQInputEvent::SetInputHandler([this](CTQEvent* event) {
            const CTQInputEvent& input = *dynamic_cast<CTQInputEvent*>(event);
            posted_.push_back(Posted{input.GetType(), input.Get(CTQInputEventData::code),
                                     input.Get(CTQInputEventData::x), input.Get(CTQInputEventData::y)});
            params_.push_back(input.Get(CTQInputEventData::param));
            return 3;
        });
    }
    void TearDown() override
    {
        // The hook of the F12 test holds references to that test's locals, and the handler and
        // cursor source below hold the fixture. All are replaced by empty ones before what they
        // refer to is gone.
        CInput::SetConsoleHook({});
        CTQInputEvent::SetInputHandler({});
        Tarsk::SetCursorPosSource({});
        CTQTimer::Shutdown();
        Tarsk::SetTimeSource({});
        DeleteScheduler();
        GetInputState() = InputState();
    }
    /// What the input posted since the last look.
    std::vector<Posted> Drain()
    {
        // Emptied before draining, so the result holds only events posted since the last call.
        // `params_` is refilled in the same order and stays readable until the next drain.
        posted_.clear();
        params_.clear();
        GetScheduler()->DrainPosted();
        return posted_;
    }
    /// One frame's poll with the pointer at the point.
    std::vector<Posted> PollAt(std::int32_t x, std::int32_t y)
    {
        pointer_ = Windows::POINT{x, y};
        CInput::Poll();
        return Drain();
    }

    // Built before `SetUp` and destroyed after `TearDown`, so a display exists for as long as the
    // fixture uses the input.
    StandInVideo video_{1024, 768};
    Windows::POINT pointer_{0, 0};
    std::vector<Posted> posted_;
    std::vector<std::uint32_t> params_; ///< of every event handled
};

TEST_F(InputTest, AHeldLeftButtonPostsOneHeldEventAFrameAndAMovePostsOneMove)
{
    // The reset state has the pointer at 0, 0, so the first poll at 100, 200 counts as a move.
    EXPECT_EQ(PollAt(100, 200), (std::vector<Posted>{{13, 0, 100, 200}}));
    EXPECT_EQ(params_, (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(GetInputState().lastMovementTick, 0u) << "no clock, no tick";
    EXPECT_TRUE(PollAt(100, 200).empty()) << "a still pointer posts nothing";
    // Set directly, without a press event, so the held event depends on this flag alone and is
    // repeated at each poll even though the pointer rests.
    GetInputState().leftButtonDown = true;
    EXPECT_TRUE(CInput::IsLeftButtonDown());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(PollAt(100, 200), (std::vector<Posted>{{19, 0, 100, 200}})) << "frame " << frame;
        EXPECT_EQ(params_, (std::vector<std::uint32_t>{0}));
    }
    GetInputState().leftButtonDown = false;
    EXPECT_TRUE(PollAt(100, 200).empty());
}

TEST_F(InputTest, ThePointerOffTheScreenIsKeptOnItButForTheMovesPastTheRightAndBottomEdges)
{
    struct Case {
        Windows::POINT pointer;
        bool held;
        std::vector<Posted> posted;
        CPoint mouse; ///< GetMousePosition afterwards
    };
    // The rows build on each other, as each poll compares with the pointer the row before left, so
    // their order matters. Negative coordinates are raised to 0 before the comparison: -5, -3 and
    // then -9, -9 both become 0, 0, and the second posts no move. Coordinates too large are
    // compared as they are: from 1040, 770 to 1023, 767 is a move, although the mouse position was
    // 1023, 767 both times.
    const Case cases[] = {
        {{10, 10}, false, {{13, 0, 10, 10}}, {10, 10}},
        // Left of and above the window: the window's edge.
        {{-5, -3}, false, {{13, 0, 0, 0}}, {0, 0}},
        {{-9, -9}, false, {}, {0, 0}},
        // Right of and below the screen: the move where the pointer is, the rest on the screen's last pixel.
        {{1030, 770}, true, {{13, 0, 1030, 770}, {19, 0, 1023, 767}}, {1023, 767}},
        {{1030, 770}, true, {{19, 0, 1023, 767}}, {1023, 767}},
        // Still off the screen, yet moved.
        {{1040, 770}, false, {{13, 0, 1040, 770}}, {1023, 767}},
        {{1023, 767}, true, {{13, 0, 1023, 767}, {19, 0, 1023, 767}}, {1023, 767}},
    };
    for (const Case& c : cases) {
        GetInputState().leftButtonDown = c.held;
        EXPECT_EQ(PollAt(c.pointer.x, c.pointer.y), c.posted) << c.pointer.x << ", " << c.pointer.y;
        const CPoint mouse = CInput::GetMousePosition();
        EXPECT_EQ(mouse.x, c.mouse.x) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_EQ(mouse.y, c.mouse.y) << c.pointer.x << ", " << c.pointer.y;
    }
}

TEST_F(InputTest, AMoveKeepsTheClocksTickAndTheMousePositionLeavesOutTheOriginOffset)
{
    g_now = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
    Tarsk::SetTimeSource([] { return g_now; });
    CreateTimer(15);
    // The ticks are counted from whatever the timer starts with, so no starting value is assumed.
    const std::int32_t start = GetTimer()->GetTotalTicks();
    // Four periods of 15 ms, 60 ms in all, bring the timer to start + 4, the tick the move must
    // store.
    g_now += std::chrono::milliseconds(15 * 4);
    PollAt(350, 120);
    const auto ticksAtMove = static_cast<std::uint32_t>(start + 4);
    EXPECT_EQ(GetInputState().lastMovementTick, ticksAtMove);
    g_now += std::chrono::milliseconds(15 * 4);
    PollAt(350, 120);
    EXPECT_EQ(GetInputState().lastMovementTick, ticksAtMove) << "no move, no new tick";

    // A window's own coordinates: the events stay the window's, the position is the window's.
    CInput::SetOriginOffset(CPoint{300, 100});
    EXPECT_EQ(PollAt(360, 130), (std::vector<Posted>{{13, 0, 360, 130}}));
    // 360 - 300 = 60, and 130 - 100 = 30 below.
    EXPECT_EQ(CInput::GetMousePosition().x, 60);
    EXPECT_EQ(CInput::GetMousePosition().y, 30);
    // No poll follows, yet the position changes at once: the offset is taken off when the position
    // is asked for, not when it is stored.
    CInput::SetOriginOffset(CPoint{});
    EXPECT_EQ(CInput::GetMousePosition().x, 360);
}

TEST_F(InputTest, TheInputObjectLendsThePositionToTheCursorAndTheSavesWhileItLives)
{
    {
        // The inner scope ends the object's life before the last two checks, which expect both
        // queries to fall back to 0.
        const CInput input;
        CInput::SetOriginOffset(CPoint{300, 100});
        PollAt(1030, 400);
        EXPECT_EQ(CVideo::GetCursorPosition().x, 1023) << "the cursor stands on the screen";
        EXPECT_EQ(CVideo::GetCursorPosition().y, 400);
        // The x of 1030 is first cut to 1023, then the offset is taken off: 1023 - 300 = 723. The
        // cursor above gets the same point without the offset.
        EXPECT_EQ(QueryMousePosition().x, 723);
        EXPECT_EQ(QueryMousePosition().y, 300);
    }
    EXPECT_EQ(CVideo::GetCursorPosition().x, 0);
    EXPECT_EQ(QueryMousePosition().x, 0);
}

TEST_F(InputTest, EveryKeyOfTheTablePostsItsCode)
{
    struct Case {
        Windows::WPARAM key;
        std::int32_t code;        ///< 0: nothing posted
        std::int32_t shiftedCode; ///< with Shift held
    };
    // For keys 112 to 121 the plain code falls as the key rises, 367 - key, while the shifted one
    // rises, key + 144: key 112 gives 255 and 256, key 121 gives 246 and 265. Codes are not
    // unique: 260 comes from key 33 and from key 116 with Shift, 267 from key 9 and from key 123
    // with Shift. Key 123 alone posts nothing, as it belongs to the console.
    const Case cases[] = {
        {9, 267, 267},    {19, 19, 19},     {27, 14, 14},     {33, 260, 260},   {34, 261, 261},
        {35, 17, 17},     {36, 16, 16},     {37, 3, 3},       {38, 1, 1},       {39, 4, 4},
        {40, 2, 2},       {46, 7, 7},       {112, 255, 256},  {113, 254, 257},  {114, 253, 258},
        {115, 252, 259},  {116, 251, 260},  {117, 250, 261},  {118, 249, 262},  {119, 248, 263},
        {120, 247, 264},  {121, 246, 265},  {122, 266, 266},  {123, 0, 267},    {220, -89, -89},
        {65, 0, 0},       {13, 0, 0},       {124, 0, 0},      {111, 0, 0},      {18, 0, 0},
    };
    // The plain pass has to come first: Shift goes down once for the second pass and is not let go
    // within the test.
    for (const bool shifted : {false, true}) {
        if (shifted) {
            CInput::OnKeyDown(16, 0);
        }
        for (const Case& c : cases) {
            CInput::OnKeyDown(c.key, 0x1C0001);
            const std::int32_t code = shifted ? c.shiftedCode : c.code;
            // Key events carry no pointer position, so x and y are 0.
            const std::vector<Posted> expected =
                code == 0 ? std::vector<Posted>{} : std::vector<Posted>{{21, code, 0, 0}};
            EXPECT_EQ(Drain(), expected) << "key " << c.key << (shifted ? " with Shift" : "");
        }
    }
}

TEST_F(InputTest, ShiftAndControlAreHeldFromTheirKeyDownToTheirKeyUp)
{
    CInput::OnKeyDown(16, 0);
    CInput::OnKeyDown(17, 0);
    EXPECT_TRUE(Drain().empty()) << "the modifiers post nothing";
    EXPECT_TRUE(CInput::IsShiftHeld());
    EXPECT_TRUE(CInput::IsControlHeld());
    // Key 123 is tried too because its key down depends on Shift; its key up must still leave both
    // modifiers held.
    CInput::OnKeyUp(65, 0);
    CInput::OnKeyUp(123, 0);
    EXPECT_TRUE(CInput::IsShiftHeld()) << "another key's going up lets go of nothing";
    CInput::OnKeyUp(16, 0);
    EXPECT_FALSE(CInput::IsShiftHeld());
    EXPECT_TRUE(CInput::IsControlHeld());
    CInput::OnKeyUp(17, 0);
    EXPECT_FALSE(CInput::IsControlHeld());
    EXPECT_TRUE(Drain().empty());
}

TEST_F(InputTest, F12AloneHandsTheConsoleItsToggleAndPostsNothing)
{
    CInput::OnKeyDown(123, 0);
    EXPECT_TRUE(Drain().empty()) << "without a console F12 does nothing";

    std::vector<std::uint32_t> types;
    std::vector<CTQID> receivers;
    std::vector<std::int32_t> dateSums;
    // The hook runs inside `OnKeyDown`, so the lists are filled before any drain. It copies the
    // values out, as the event is not kept past the call.
    CInput::SetConsoleHook([&](CTQEvent* event) {
        types.push_back(event->GetType());
        receivers.push_back(event->GetReceiver());
        dateSums.push_back(event->GetDate().year + event->GetDate().month + event->GetDate().day);
        return 3;
    });
    CInput::OnKeyDown(123, 0);
    EXPECT_TRUE(Drain().empty()) << "the toggle never enters the scheduler";
    EXPECT_EQ(types, (std::vector<std::uint32_t>{77}));
    // Fatal on failure, because the next lines index the first element.
    ASSERT_EQ(receivers.size(), 1u);
    EXPECT_EQ(receivers[0].type, 0xFFFF);
    EXPECT_EQ(receivers[0].number, -1);
    // One sum stands for the three date fields: the toggle is expected to carry a date of zeros.
    EXPECT_EQ(dateSums, (std::vector<std::int32_t>{0}));

    CInput::OnKeyDown(16, 0);
    CInput::OnKeyDown(123, 0);
    EXPECT_EQ(Drain(), (std::vector<Posted>{{21, 267, 0, 0}})) << "Shift and F12 is the Tab code";
    // The list still holds the toggle from the press without Shift, so 1 means that nothing was
    // added.
    EXPECT_EQ(types.size(), 1u) << "and toggles nothing";
}

TEST_F(InputTest, TypedCharactersArePostedAsTheirCodesButControlsAndTheSectionSign)
{
    // The section sign comes in both forms its byte can take, 0xA7 = 167 and, sign-extended, 167 -
    // 256 = -89. Both are dropped here, while key 220 posts -89 in the key table. Of the two low
    // codes 17 is dropped and 16 goes through, so codes below 32 are not refused as a group.
    for (const Windows::WPARAM character : {Windows::WPARAM{'a'}, Windows::WPARAM{17}, Windows::WPARAM{0xA7},
                                            static_cast<Windows::WPARAM>(-89), Windows::WPARAM{'.'}, Windows::WPARAM{16}}) {
        CInput::OnChar(character, 1);
    }
    EXPECT_EQ(Drain(), (std::vector<Posted>{{21, 'a', 0, 0}, {21, '.', 0, 0}, {21, 16, 0, 0}}));
    EXPECT_EQ(params_, (std::vector<std::uint32_t>{1, 1, 1})) << "each with its message's parameter";
}

TEST(InputWithoutDisplayTest, ThePointerIsKeptInTheScreensCornerWhileNoDisplayExists)
{
    // This test runs without the fixture, so it creates no display and has to reset the global
    // state itself, before and after.
    GetInputState() = InputState();
    Tarsk::SetCursorPosSource([] { return Windows::POINT{40, 50}; });
    CInput::Poll();
    Tarsk::SetCursorPosSource({});
    EXPECT_EQ(CInput::GetMousePosition().x, 0);
    EXPECT_EQ(CInput::GetMousePosition().y, 0);
    // `previous` keeps the pointer as read, 40, while the mouse position is held at 0. The two are
    // stored apart.
    EXPECT_EQ(GetInputState().previous.x, 40) << "a move is still seen against where the pointer was";
    GetInputState() = InputState();
}

} // namespace
