/** @file CChecksumQueueTest.cpp The monthly checksums made by forked copies: each of its own month's game, printed in the months' order, a failure stopping the lines. */
#include "CChecksumQueue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// The "game" the checksums are made of.
std::uint64_t g_state = 0;

std::uint64_t StateChecksum()
{
    return g_state * 0x10001;
}

/// A checksum that cannot be made for state 13: the copy dies as a crash would end it.
std::uint64_t FailingAtThirteen()
{
    if (g_state == 13) {
        std::abort();
    }
    return g_state * 0x10001;
}

/// A checksum whose copy leaves by exit() for state 13, as a fatal path might, flushing
/// what stdio buffers it holds.
std::uint64_t ExitingAtThirteen()
{
    if (g_state == 13) {
        std::exit(3);
    }
    return g_state * 0x10001;
}

/// A checksum that ends in an exception for state 13.
std::uint64_t ThrowingAtThirteen()
{
    if (g_state == 13) {
        throw 13;
    }
    return g_state * 0x10001;
}

class CChecksumQueueTest : public ::testing::Test {
protected:
    void SetUp() override { out_ = std::tmpfile(); }
    void TearDown() override { std::fclose(out_); }

    std::string Printed()
    {
        std::fflush(out_);
        std::rewind(out_);
        std::string text;
        for (int c = std::fgetc(out_); c != EOF; c = std::fgetc(out_)) {
            text += static_cast<char>(c);
        }
        return text;
    }

    std::FILE* out_ = nullptr;
};

/// Each month's checksum is of the game as it stood when the month was added, however
/// the game goes on before the checksum is in, and more months than children may stand.
TEST_F(CChecksumQueueTest, EachMonthIsOfItsOwnGameInTheMonthsOrder)
{
    std::string expected;
    {
        CChecksumQueue queue(StateChecksum, out_);
        for (std::uint64_t month = 1; month <= 12; ++month) {
            g_state = month;
            EXPECT_TRUE(queue.Add("month " + std::to_string(month)));
            char line[64];
            std::snprintf(line, sizeof line, "month %u  checksum %016llx\n", static_cast<unsigned>(month),
                          static_cast<unsigned long long>(month * 0x10001));
            expected += line;
        }
        g_state = 99;
        EXPECT_TRUE(queue.Flush());
        EXPECT_EQ(Printed(), expected);
        g_state = 3;
        EXPECT_TRUE(queue.Add("after"));
    }
    // The queue's end prints what it still owes.
    EXPECT_EQ(Printed(), expected + "after  checksum 0000000000030003\n");
}

TEST_F(CChecksumQueueTest, AChecksumNotMadeStopsTheLinesFromItsMonthOn)
{
    for (CChecksumQueue::Checksum failing : {FailingAtThirteen, ThrowingAtThirteen, ExitingAtThirteen}) {
        std::fclose(out_);
        out_ = std::tmpfile();
        CChecksumQueue queue(failing, out_);
        g_state = 12;
        EXPECT_TRUE(queue.Add("fine"));
        // The month's line is out before the run writes more, whenever its copy answers.
        EXPECT_TRUE(queue.Flush());
        // What the run had buffered is written once, never again by a copy.
        std::fputs("unflushed\n", out_);
        g_state = 13;
        queue.Add("broken");
        g_state = 14;
        queue.Add("after");
        EXPECT_FALSE(queue.Flush());
        EXPECT_FALSE(queue.Add("later"));
        EXPECT_EQ(Printed(), "fine  checksum 00000000000c000c\nunflushed\n");
    }
}

} // namespace
