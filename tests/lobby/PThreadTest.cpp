/** @file PThreadTest.cpp The lobby's thread objects: start, join, a thread without target, and the thread's own id. */
#include "network/lobby/PThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace {

/// Notes which thread object ran its body, as seen from inside the body.
struct Worker {
    std::atomic<Windows::DWORD> seenId{0};
    void Work() { seenId = PThreadBase::CurrentThreadId(); }
};

TEST(PThreadTest, JoiningAThreadNeverStartedGivesZeroAndLeavesItCreated)
{
    Worker worker;
    PThread<Worker> thread(&worker, &Worker::Work, "Noname Thread");
    EXPECT_EQ(0, thread.Join());
    EXPECT_EQ(PThreadBase::kCreated, thread.State());
}

TEST(PThreadTest, AStartedThreadIsJoinedOnceAndKnowsItsIdFromTheStart)
{
    Worker worker;
    PThread<Worker> thread(&worker, &Worker::Work, "Noname Thread");
    ASSERT_EQ(1, thread.Start());
    EXPECT_EQ(1, thread.Join());
    EXPECT_EQ(PThreadBase::kJoined, thread.State());
    EXPECT_NE(0u, thread.ThreadId());
    EXPECT_EQ(thread.ThreadId(), worker.seenId.load());
    // A second join has nothing to wait for.
    EXPECT_EQ(0, thread.Join());
    EXPECT_EQ(0u, PThreadBase::CurrentThreadId());
}

TEST(PThreadTest, AThreadWithoutTargetReportsThatRunWasCalledAndEnds)
{
    PThread<Worker> thread(nullptr, &Worker::Work, "Noname Thread");
    testing::internal::CaptureStderr();
    ASSERT_EQ(1, thread.Start());
    EXPECT_EQ(1, thread.Join());
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, report.find("void* PThread::run() was called. Should not happen!"));
}

TEST(PThreadTest, EveryThreadObjectCountsWhileItLivesStartedOrNot)
{
    const int before = PThreadBase::LiveCount();
    Worker worker;
    {
        PThread<Worker> idle(&worker, &Worker::Work, "Noname Thread");
        auto* started = new PThread<Worker>(&worker, &Worker::Work, "Network reader thread");
        EXPECT_EQ(before + 2, PThreadBase::LiveCount());
        started->Start();
        started->Join();
        delete started;
        EXPECT_EQ(before + 1, PThreadBase::LiveCount());
    }
    EXPECT_EQ(before, PThreadBase::LiveCount());
}

} // namespace
