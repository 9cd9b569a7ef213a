/** @file CommandQueueTest.cpp Tests of the calls deferred to the main thread, on a time source that only the test moves. */
#include "platform/win32/CommandQueue_MainThread.h"

#include "platform/win32/MainRunLoop.h"
#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

Tarsk::TimerClock::time_point g_now;

/// The target of the commands: it notes each call with its argument and the thread it ran on.
struct Player {
    std::vector<std::uint32_t> calls;
    std::vector<std::thread::id> threads;
    Tarsk::CommandQueue_MainThread* queue = nullptr; ///< where Chain appends its follower

    void Note(std::uint32_t argument)
    {
        calls.push_back(argument);
        threads.push_back(std::this_thread::get_id());
    }
    void Chain(std::uint32_t argument)
    {
        Note(argument);
        queue->Append(Tarsk::MemberCommand<&Player::Note>(this, argument + 1));
    }
};

/// Counts the passes through the slot called after each.
class CountingQueue : public Tarsk::CommandQueue_MainThread {
public:
    int passes = 0;

protected:
    void AfterExecute() override { ++passes; }
};

class CommandQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = Tarsk::TimerClock::time_point{} + 7h;
        Tarsk::SetTimeSource([] { return g_now; });
        Tarsk::SaveMainRunLoop(Tarsk::CurrentRunLoop());
    }
    void TearDown() override
    {
        Tarsk::SaveMainRunLoop(nullptr);
        Tarsk::SetTimeSource({});
    }
    void Advance(Tarsk::TimerClock::duration by)
    {
        g_now += by;
        Tarsk::PollTimers();
    }

    Player player;
};

TEST_F(CommandQueueTest, NothingRunsBeforeTheMainRunLoopIsKnown)
{
    Tarsk::SaveMainRunLoop(nullptr);
    CountingQueue queue;
    queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 5));
    Advance(10s);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_EQ(queue.passes, 0);

    // A later arm, once launching has finished, installs the timer.
    Tarsk::SaveMainRunLoop(Tarsk::CurrentRunLoop());
    queue.Arm(1);
    Advance(2s);
    EXPECT_EQ(player.calls, std::vector<std::uint32_t>{5});
}

TEST_F(CommandQueueTest, CommandsRunInOrderTwoSecondsAfterArmingAndEveryTwoSecondsAfter)
{
    CountingQueue queue;
    queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 1));
    queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 2));
    Advance(1999ms);
    EXPECT_TRUE(player.calls.empty());
    EXPECT_FALSE(queue.IsEmpty());
    Advance(1ms);
    EXPECT_EQ(player.calls, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.passes, 1);

    // An empty firing runs nothing and still calls the slot after the pass.
    Advance(2s);
    EXPECT_EQ(queue.passes, 2);
    queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 3));
    Advance(1s);
    EXPECT_EQ(player.calls.size(), 2U);
    Advance(1s);
    EXPECT_EQ(player.calls, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(queue.passes, 3);
}

TEST_F(CommandQueueTest, ACommandAppendedByACommandRunsInTheSamePass)
{
    CountingQueue queue;
    player.queue = &queue;
    queue.Post(Tarsk::MemberCommand<&Player::Chain>(&player, 10));
    EXPECT_TRUE(queue.Execute());
    EXPECT_EQ(player.calls, (std::vector<std::uint32_t>{10, 11}));
    EXPECT_FALSE(queue.Execute());
    EXPECT_EQ(queue.passes, 0); // a pass of its own is not the timer's
}

TEST_F(CommandQueueTest, DestroyingTheQueueDropsItsPendingCommands)
{
    {
        CountingQueue queue;
        queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 4));
    }
    Advance(4s);
    EXPECT_TRUE(player.calls.empty());
}

TEST_F(CommandQueueTest, AnArmFromAnotherThreadFiresOnTheMainThreadsPoll)
{
    CountingQueue queue;
    std::thread worker([&] {
        queue.Post(Tarsk::MemberCommand<&Player::Note>(&player, 8));
        g_now += 3s;
        Tarsk::PollTimers(); // the worker's own poll reaches none of the main thread's timers
    });
    worker.join();
    EXPECT_TRUE(player.calls.empty());
    Tarsk::PollTimers();
    EXPECT_EQ(player.calls, std::vector<std::uint32_t>{8});
    EXPECT_EQ(player.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

} // namespace
