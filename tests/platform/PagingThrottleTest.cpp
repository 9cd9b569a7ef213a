/** @file PagingThrottleTest.cpp Tests of the paging throttle on counted page-ins, a clock the test moves and a sleep that only records. */
#include "platform/shell/PagingThrottle.h"

#include "platform/win32/Clock.h"
#include "platform/win32/Sleep.h"
#include "platform/win32/Timer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// RecordSleep is handed over as a plain function and has no fixture to write to, hence a global.
// It outlives each test, so SetUp empties it.
std::vector<Windows::DWORD> g_slept;

void RecordSleep(Windows::DWORD milliseconds)
{
    g_slept.push_back(milliseconds);
}

class PagingThrottleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_slept.clear();
        // The function replaced here is kept, so that TearDown can put back what was in use before
        // instead of assuming a default.
        previousSleep = Tarsk::SetSleepFunction(RecordSleep);
        // The source captures this fixture and reads its clock at each call. TearDown has to
        // replace it before the fixture is destroyed, or a later reading would go through a
        // dangling pointer.
        Tarsk::SetTimeSource([this] { return now; });
        Tarsk::StartClock();
    }
    void TearDown() override
    {
        Tarsk::SetSleepFunction(previousSleep);
        Tarsk::SetTimeSource(nullptr);
        Tarsk::StartClock();
    }

    /// A throttle reading the counts in turn, the last one again once they run out.
    Tarsk::PagingThrottle Reading(std::vector<std::uint64_t> counts)
    {
        // The throttle owns a copy of the counts but shares the fixture's read counter, so it must
        // not outlive the fixture. The counter goes up first: with two counts, the third read
        // takes index min(3, 2) - 1 = 1. The list must hold at least one count, since the index of
        // an empty one would wrap around.
        return Tarsk::PagingThrottle([this, counts] {
            ++reads;
            return counts[std::min(reads, counts.size()) - 1];
        });
    }

    // Moved by hand in the tests, so no real time has to pass.
    Tarsk::TimerClock::time_point now{std::chrono::hours(5)};
    Tarsk::SleepFunction previousSleep = nullptr;
    std::size_t reads = 0;
};

TEST_F(PagingThrottleTest, ACheckSleepsWhileMoreThanAHundredPagesCameIn)
{
    struct Case {
        const char* what;
        std::vector<std::uint64_t> counts;
        bool slept;
        std::size_t pauses;
        std::size_t reads;
    };
    // Each round sleeps if the count rose by more than 100. For {5000, 5200, 5300} the rises are
    // 5000, 200 and 100: two pauses, and the third reading ends the check. With rises of 1000
    // each, the check stops after the fifth pause without a sixth reading. A count falling from
    // 1000 to 10 is no rise and must not wrap into a huge unsigned one.
    const Case cases[] = {
        // The first reading is compared with the zero statistics of load.
        {"a hundred since the start", {100}, false, 0, 1},
        {"more than a hundred since the start", {101, 101}, true, 1, 2},
        // Later rounds compare with the reading just taken.
        {"paging calms down", {5000, 5200, 5300}, true, 2, 3},
        {"at most five pauses", {1000, 2000, 3000, 4000, 5000, 6000}, true, 5, 5},
        {"a count that went back", {1000, 10}, true, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_slept.clear();
        // The counter belongs to the fixture, so without this reset a case would start in the
        // middle of its list and the number of reads would add up over the cases.
        reads = 0;
        Tarsk::PagingThrottle throttle = Reading(c.counts);
        EXPECT_EQ(throttle.CheckPaging(), c.slept);
        // One entry of 2000 milliseconds is expected for each pause; this checks the length of the
        // pauses as well as their number.
        EXPECT_EQ(g_slept, std::vector<Windows::DWORD>(c.pauses, 2000));
        EXPECT_EQ(reads, c.reads);
    }
}

TEST_F(PagingThrottleTest, ACheckThatCannotReadThePageInsSleepsNot)
{
    Tarsk::PagingThrottle throttle([] { return std::nullopt; });
    EXPECT_FALSE(throttle.CheckPaging());
    EXPECT_TRUE(g_slept.empty());
}

TEST_F(PagingThrottleTest, TheWatchChecksOnlyWhenMoreThanTwoSecondsPassedSinceItsLastCall)
{
    Tarsk::PagingThrottle throttle = Reading({1000, 1000, 3000, 3000});
    // Exactly 2000 milliseconds is not yet more than two seconds. The call still restarts the
    // wait, which is why the clock then moves by 2001 and not by 1.
    now += std::chrono::milliseconds(2000);
    EXPECT_FALSE(throttle.WatchPaging());
    EXPECT_EQ(reads, 0u);
    now += std::chrono::milliseconds(2001);
    EXPECT_TRUE(throttle.WatchPaging());
    EXPECT_EQ(reads, 2u);
    // Called more often than that, it never checks.
    for (int call = 0; call < 5; ++call) {
        // Five steps add up to 7500 milliseconds without a check, because a call that checks
        // nothing also counts as the last call.
        now += std::chrono::milliseconds(1500);
        EXPECT_FALSE(throttle.WatchPaging());
    }
    EXPECT_EQ(reads, 2u);
    // The third count, 3000, causes one pause and the fourth, equal to it, ends the check.
    // Together with the pause of the first check that makes two.
    now += std::chrono::milliseconds(2001);
    EXPECT_TRUE(throttle.WatchPaging());
    EXPECT_EQ(g_slept.size(), 2u);
}

TEST_F(PagingThrottleTest, ThePageInsAreTheSystemsMajorFaults)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "paging-throttle-vmstat";
    // The stream is a temporary, so it is closed at the end of the statement and the text is in
    // the file before the next line reads it. Opening it again below replaces the old content.
    std::ofstream(file) << "nr_free_pages 12\npgpgin 400\npgmajfault 1234\npswpin 7\n";
    EXPECT_EQ(Tarsk::ReadPageIns(file.string()), 1234u);
    std::ofstream(file) << "nr_free_pages 12\npgpgin 400\n";
    EXPECT_EQ(Tarsk::ReadPageIns(file.string()), std::nullopt);
    std::filesystem::remove(file);
    EXPECT_EQ(Tarsk::ReadPageIns(file.string()), std::nullopt);
    // Without a path the counts of the running system are read, so this line depends on the
    // machine the test runs on.
    EXPECT_TRUE(Tarsk::ReadPageIns().has_value());
}

} // namespace
