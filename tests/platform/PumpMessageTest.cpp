/** @file PumpMessageTest.cpp Tests of serving one window message during a long load. */
#include "platform/win32/MessageQueue.h"
#include "platform/win32/PumpMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<Windows::UINT> g_served;

Windows::LRESULT RecordingProcedure(Windows::HWND, Windows::UINT message, Windows::WPARAM, Windows::LPARAM)
{
    g_served.push_back(message);
    // The answer depends on the message and is not 0, so a served message cannot be mistaken for
    // PumpMessage's 0 when nothing waits. WM_KEYDOWN, 0x100, gives 296.
    return 40 + static_cast<Windows::LRESULT>(message);
}

class PumpMessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Empty();
        Tarsk::SetWindowProcedure(RecordingProcedure);
    }
    void TearDown() override
    {
        // The queue outlives the test, so it is emptied while the recording procedure is still in
        // place, and only then is the procedure taken away.
        Empty();
        Tarsk::SetWindowProcedure(nullptr);
    }
    static void Empty()
    {
        Tarsk::DrainMessages(nullptr);
        Windows::GetMessage(nullptr, nullptr, 0, 0);
        Tarsk::DrainMessages(nullptr);
        // Cleared last, so that nothing the draining may have served counts for the next test.
        g_served.clear();
    }
};

TEST_F(PumpMessageTest, ServesTheOldestMessageAloneAndAnswersTheProcedure)
{
    EXPECT_EQ(PumpMessage(), 0) << "nothing waits";
    Tarsk::QueueMessage(nullptr, Windows::WM_KEYDOWN, 65, 0);
    Tarsk::QueueMessage(nullptr, Windows::WM_KEYUP, 65, 0);

    EXPECT_EQ(PumpMessage(), 40 + 0x100);
    EXPECT_EQ(g_served, std::vector<Windows::UINT>{Windows::WM_KEYDOWN});
    // One call serves one message, the oldest first; the key-up waits for this second call.
    EXPECT_EQ(PumpMessage(), 40 + 0x101);
    EXPECT_EQ(PumpMessage(), 0);
    EXPECT_EQ(g_served.size(), 2u);
}

TEST_F(PumpMessageTest, TheQuitMessageIsTakenWithoutReachingTheProcedure)
{
    // The quit is posted ahead of a key message, and the one call below passes neither to the
    // procedure. Whatever still waits is removed in TearDown.
    Windows::PostQuitMessage(0);
    Tarsk::QueueMessage(nullptr, Windows::WM_KEYDOWN, 65, 0);

    EXPECT_EQ(PumpMessage(), 0);
    EXPECT_TRUE(g_served.empty());
}

} // namespace
