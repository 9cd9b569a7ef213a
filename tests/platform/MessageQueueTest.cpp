/** @file MessageQueueTest.cpp Tests of the one message queue: peeking, getting, the quit request and dispatch into the window procedure. */
#include "platform/win32/MessageQueue.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Windows::MSG;

/// What the installed window procedure saw, and what it answers.
std::vector<std::tuple<Windows::HWND, Windows::UINT, Windows::WPARAM, Windows::LPARAM>> g_seen;
int g_idleCalls = 0;

Windows::LRESULT RecordingProcedure(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam,
                                    Windows::LPARAM lParam)
{
    // The procedure is installed as a plain function pointer and cannot carry state of its own, so
    // what it sees goes into a global that Empty() clears around each test.
    g_seen.emplace_back(window, message, wParam, lParam);
    return 0x5A5A;
}

int CountingIdleHook()
{
    ++g_idleCalls;
    // A value other than 0, so that a peek which passed on the hook's result as its own answer
    // would be noticed.
    return 7;
}

class MessageQueueTest : public ::testing::Test {
protected:
    void SetUp() override { Empty(); }
    void TearDown() override
    {
        Empty();
        Tarsk::SetWindowProcedure(nullptr);
        Tarsk::SetIdleHook(nullptr);
    }
    /// Leaves no record and no quit request behind.
    static void Empty()
    {
        Tarsk::DrainMessages(nullptr);
        // A quit request is kept apart from its queued record, so this get is there to use it up.
        // With the queue just drained there is no record to hand over, and the null pointer is
        // enough.
        Windows::GetMessage(nullptr, nullptr, 0, 0);
        Tarsk::DrainMessages(nullptr);
        g_seen.clear();
        g_idleCalls = 0;
    }

    // A made-up handle: the tests pass it along and compare it, but never look behind it.
    Windows::HWND window = reinterpret_cast<Windows::HWND>(0x1234);
};

TEST_F(MessageQueueTest, PeekingKeepsTheOldestRecordUntilAskedToRemoveIt)
{
    Tarsk::QueueMessage(window, 0x201, 1, 0x00640032);
    Tarsk::QueueMessage(nullptr, 0x100, 65, 0);

    MSG msg;
    // Filled with other values first, so that the zeros checked below must have been written by
    // the peek.
    msg.time = 99;
    msg.pt = Windows::POINT{5, 6};
    // The window and the message range are ignored: the oldest record of any window comes.
    ASSERT_EQ(Windows::PeekMessage(&msg, reinterpret_cast<Windows::HWND>(0x9999), 0x100, 0x100, 0), 1);
    EXPECT_EQ(msg.hwnd, window);
    EXPECT_EQ(msg.message, 0x201U);
    EXPECT_EQ(msg.wParam, 1U);
    EXPECT_EQ(msg.lParam, 0x00640032U);
    EXPECT_EQ(msg.time, 0U);
    EXPECT_EQ(msg.pt.x, 0);
    EXPECT_EQ(msg.pt.y, 0);

    ASSERT_EQ(Windows::PeekMessage(&msg, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(msg.message, 0x201U);
    ASSERT_EQ(Windows::PeekMessage(&msg, nullptr, 0, 0, Windows::PM_REMOVE), 1);
    EXPECT_EQ(msg.message, 0x201U);
    // With a null pointer and no removal flag, a peek only asks whether something is waiting. The
    // key record is still there for the get that follows.
    ASSERT_EQ(Windows::PeekMessage(nullptr, nullptr, 0, 0, 0), 1);
    ASSERT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, 0x100U);
    EXPECT_EQ(msg.wParam, 65U);
    EXPECT_EQ(g_idleCalls, 0);
}

TEST_F(MessageQueueTest, AnEmptyQueueAnswersAtOnceAndPeekingGivesTheIdleHookItsTurn)
{
    MSG msg;
    msg.message = 42;
    EXPECT_EQ(Windows::PeekMessage(&msg, nullptr, 0, 0, Windows::PM_REMOVE), 0);
    EXPECT_EQ(msg.message, 42U);
    // Zero comes back for an empty queue as well as for a quit request, and the record keeps its
    // 42 in both calls. A caller that must tell the two apart has to peek before it gets.
    EXPECT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, 42U);

    Tarsk::SetIdleHook(&CountingIdleHook);
    EXPECT_EQ(Windows::PeekMessage(&msg, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Windows::PeekMessage(nullptr, nullptr, 0, 0, 0), 0);
    // One turn for each of the two empty peeks; the get that follows adds none.
    EXPECT_EQ(g_idleCalls, 2);
    EXPECT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(g_idleCalls, 2);
}

TEST_F(MessageQueueTest, AQuitRequestEndsTheNextGetButLeavesItsRecordQueued)
{
    Windows::PostQuitMessage(3);
    MSG msg;
    EXPECT_EQ(Windows::PeekMessage(&msg, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(msg.message, Windows::WM_QUIT);
    // The request wins over the record that is already queued: this get answers 0, the next one
    // delivers WM_QUIT, and the third finds nothing. The 3 given to PostQuitMessage does not
    // appear in the record, whose wParam is 0.
    EXPECT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 0);
    // The peek above already left WM_QUIT in msg, so it is cleared to make sure that the next get
    // fills it.
    msg = MSG{};
    ASSERT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, Windows::WM_QUIT);
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, 0U);
    EXPECT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 0);
}

TEST_F(MessageQueueTest, SentMessagesWaitForThePumpAndDispatchAnswersTheProceduresResult)
{
    MSG msg;
    msg.hwnd = window;
    msg.message = Windows::WM_DESTROY;
    msg.wParam = 4;
    msg.lParam = 5;
    EXPECT_EQ(Windows::DispatchMessage(&msg), 0U); // no window procedure yet

    Tarsk::SetWindowProcedure(&RecordingProcedure);
    // Sending only queues the message: the 1 is not the procedure's result, and nothing has been
    // recorded until the pump below dispatches it.
    EXPECT_EQ(Windows::SendMessage(window, Windows::WM_SETICON, 1, 2), 1U);
    EXPECT_TRUE(g_seen.empty());

    // The game's pump: peek without removing, get, translate, dispatch.
    while (Windows::PeekMessage(nullptr, nullptr, 0, 0, 0) != 0) {
        ASSERT_EQ(Windows::GetMessage(&msg, nullptr, 0, 0), 1);
        EXPECT_EQ(Windows::TranslateMessage(&msg), 0);
        EXPECT_EQ(Windows::DispatchMessage(&msg), 0x5A5AU);
    }
    // Only the sent message arrives. The WM_DESTROY dispatched before a procedure was installed
    // was not kept for later.
    ASSERT_EQ(g_seen.size(), 1U);
    EXPECT_EQ(g_seen[0], std::make_tuple(window, Windows::WM_SETICON, 1U, 2U));
    EXPECT_EQ(Windows::DefWindowProc(window, Windows::WM_DESTROY, 0, 0), 0U);
}

TEST_F(MessageQueueTest, DiscardingAndDrainingTakeRecordsOldestFirst)
{
    for (Windows::UINT message : {10U, 11U, 12U}) {
        Tarsk::QueueMessage(window, message, message, 0);
    }
    Tarsk::DiscardMessage();
    Tarsk::DiscardMessage();
    Tarsk::QueueMessage(window, 13, 13, 0);
    // A lambda without captures can serve as a function pointer, and it can still reach a static
    // local. Being static, the list outlives the test, so it is cleared first for a repeated run.
    static std::vector<Windows::UINT> drained;
    drained.clear();
    Tarsk::DrainMessages([](Windows::HWND, Windows::UINT message, Windows::WPARAM, Windows::LPARAM) {
        drained.push_back(message);
    });
    // The two discards took 10 and 11, and 13 was queued behind the remaining 12.
    EXPECT_EQ(drained, (std::vector<Windows::UINT>{12, 13}));
    EXPECT_EQ(Windows::PeekMessage(nullptr, nullptr, 0, 0, 0), 0);
    Tarsk::DiscardMessage(); // nothing left: nothing happens
}

} // namespace
