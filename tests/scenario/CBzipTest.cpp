/** @file CBzipTest.cpp The compressed copy of a save: when it is made again, what comes back, and how failures leave the files. */
#include "scenario/CBzip.h"

#include "support/TempDataFolder.h"

#include <bzlib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::filesystem::file_time_type::clock;

class CBzipTest : public ::testing::Test {
protected:
    /// Sets the modification time of a file of the folder, relative to a fixed instant.
    void Touch(const std::string& path, std::chrono::nanoseconds offset)
    {
        std::filesystem::last_write_time(folder_.Root() / path, instant_ + offset);
    }

    TempDataFolder folder_;
    CBzip bzip_;
    const std::filesystem::file_time_type instant_ = Clock::now() - std::chrono::hours(1);
};

/// Bytes of every value, a save's worth of lines, and a stretch that compresses well.
std::string SaveBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    for (int i = 0; i < 3000; ++i) {
        bytes += "character = { id = { type = 6 id = " + std::to_string(i) + " } name = \"Ole\" }\r\n";
    }
    return bytes + std::string(20000, '\0');
}

TEST_F(CBzipTest, AFullSaveComesBackByteForByteAndTheCompressedFileGoes)
{
    EXPECT_EQ(bzip_.GetLevel(), 9);
    const std::string save = SaveBytes();
    folder_.Write("scenarios/save games/Lund.tqg", save);
    ASSERT_EQ(bzip_.Compress("scenarios\\save games\\Lund", 1), 1);
    const std::string packed = folder_.Read("scenarios/save games/Lund.bz2");
    EXPECT_EQ(packed.substr(0, 4), "BZh9");
    EXPECT_LT(packed.size(), save.size());

    // The joining machine has only the compressed copy.
    std::filesystem::remove(folder_.Root() / "scenarios/save games/Lund.tqg");
    ASSERT_EQ(bzip_.Decompress("scenarios\\save games\\Lund"), 1);
    EXPECT_EQ(folder_.Read("scenarios/save games/Lund.tqg"), save);
    EXPECT_FALSE(folder_.Exists("scenarios/save games/Lund.bz2"));
}

TEST_F(CBzipTest, AnEmptySaveGivesAValidBzip2FileThatExpandsToAnEmptySave)
{
    folder_.Write("empty.tqg", "");
    ASSERT_EQ(bzip_.Compress("empty", 0), 1);
    const std::string packed = folder_.Read("empty.bz2");
    ASSERT_FALSE(packed.empty());
    // The library itself reads it as a complete stream of no bytes.
    char out[16];
    auto outSize = static_cast<unsigned int>(sizeof(out));
    std::string input = packed;
    EXPECT_EQ(BZ2_bzBuffToBuffDecompress(out, &outSize, input.data(), static_cast<unsigned int>(input.size()), 0, 0),
              BZ_OK);
    EXPECT_EQ(outSize, 0U);

    folder_.Write("empty.tqg", "left over");
    ASSERT_EQ(bzip_.Decompress("empty"), 1);
    EXPECT_TRUE(folder_.Exists("empty.tqg"));
    EXPECT_EQ(folder_.Read("empty.tqg"), "");
}

// With the skip flag, only a copy made strictly after the save's last change is kept;
// a copy of the same instant may miss the save's last write.
TEST_F(CBzipTest, TheSkipFlagKeepsOnlyACopyNewerThanTheSave)
{
    struct Case {
        const char* name;
        std::chrono::nanoseconds copyAfterSave;
        bool kept;
    };
    const Case cases[] = {
        {"newer by a second", std::chrono::seconds(1), true},
        {"newer within the second", std::chrono::nanoseconds(1000), true},
        {"of the same instant", std::chrono::nanoseconds(0), false},
        {"older within the second", std::chrono::nanoseconds(-1000), false},
        {"older by a second", std::chrono::seconds(-1), false},
    };
    for (const Case& c : cases) {
        folder_.Write("game.tqg", "new save");
        folder_.Write("game.bz2", "old copy");
        Touch("game.tqg", std::chrono::nanoseconds(0));
        Touch("game.bz2", c.copyAfterSave);
        EXPECT_EQ(bzip_.Compress("game", 1), 1) << c.name;
        if (c.kept) {
            EXPECT_EQ(folder_.Read("game.bz2"), "old copy") << c.name;
        } else {
            std::filesystem::remove(folder_.Root() / "game.tqg");
            ASSERT_EQ(bzip_.Decompress("game"), 1) << c.name;
            EXPECT_EQ(folder_.Read("game.tqg"), "new save") << c.name;
        }
    }
    // Without the flag the copy is always made again.
    folder_.Write("game.tqg", "new save");
    folder_.Write("game.bz2", "old copy");
    Touch("game.bz2", std::chrono::seconds(5));
    ASSERT_EQ(bzip_.Compress("game", 0), 1);
    EXPECT_NE(folder_.Read("game.bz2"), "old copy");
}

TEST_F(CBzipTest, AMissingSaveNamesItselfAndItsReasonAndFails)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int result = bzip_.Compress("scenarios\\gone", 1);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "can't open [scenarios\\gone.tqg]\n");
    EXPECT_EQ(err.rfind("reason:", 0), 0U) << err;
    EXPECT_FALSE(folder_.Exists("scenarios/gone.bz2"));
}

TEST_F(CBzipTest, AFailedExpansionKeepsTheCompressedFileAndLeavesNoPartialSave)
{
    // A stream cut short, one with a damaged body, and a file that is no stream at all.
    folder_.Write("whole.tqg", SaveBytes());
    ASSERT_EQ(bzip_.Compress("whole", 0), 1);
    const std::string packed = folder_.Read("whole.bz2");
    std::string damaged = packed;
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);
    const std::string inputs[] = {packed.substr(0, packed.size() / 2), damaged, "not a bzip2 stream", ""};
    for (const std::string& input : inputs) {
        folder_.Write("peer.bz2", input);
        testing::internal::CaptureStdout();
        EXPECT_EQ(bzip_.Decompress("peer"), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(folder_.Exists("peer.bz2"));
        EXPECT_FALSE(folder_.Exists("peer.tqg"));
    }
    // Nothing arrived at all.
    std::filesystem::remove(folder_.Root() / "peer.bz2");
    testing::internal::CaptureStdout();
    EXPECT_EQ(bzip_.Decompress("peer"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "can't bz2openstream\n");
    EXPECT_FALSE(folder_.Exists("peer.tqg"));
}

TEST_F(CBzipTest, TwoStreamsOneAfterTheOtherExpandToBothOrBytesAfterThemKeepTheFile)
{
    folder_.Write("first.tqg", "name = \"First\"\n");
    folder_.Write("second.tqg", SaveBytes());
    ASSERT_EQ(bzip_.Compress("first", 0), 1);
    ASSERT_EQ(bzip_.Compress("second", 0), 1);
    const std::string both = folder_.Read("first.bz2") + folder_.Read("second.bz2");

    folder_.Write("joined.bz2", both);
    EXPECT_EQ(bzip_.Decompress("joined"), 1);
    EXPECT_EQ(folder_.Read("joined.tqg"), "name = \"First\"\n" + SaveBytes());
    EXPECT_FALSE(folder_.Exists("joined.bz2"));

    folder_.Write("tail.bz2", both + "tail");
    testing::internal::CaptureStdout();
    EXPECT_EQ(bzip_.Decompress("tail"), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(folder_.Exists("tail.bz2"));
    EXPECT_FALSE(folder_.Exists("tail.tqg"));
}

// A disk that fills up when the file is closed: the short copy, either way, must fail
// and go, and the file copied from must stay.
TEST_F(CBzipTest, AFileWhoseCloseFailsIsNoCopyEitherWay)
{
    const std::string save = "name = \"Short\"\n";
    folder_.Write("short.tqg", save);
    ASSERT_EQ(bzip_.Compress("short", 0), 1);
    const std::string packed = folder_.Read("short.bz2");
    std::filesystem::remove(folder_.Root() / "short.bz2");
    // Both files are far smaller than the file buffer: only the close writes them.
    const auto underLimit = [](std::size_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        limit.rlim_cur = static_cast<rlim_t>(bytes - 1);
        limit.rlim_max = static_cast<rlim_t>(bytes - 1);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto compress = [&] {
        underLimit(packed.size());
        const bool failed = bzip_.Compress("short", 0) == 0;
        std::_Exit(failed && !folder_.Exists("short.bz2") && folder_.Read("short.tqg") == save ? 0 : 1);
    };
    EXPECT_EXIT(compress(), ::testing::ExitedWithCode(0), "");

    std::filesystem::remove(folder_.Root() / "short.tqg");
    folder_.Write("short.bz2", packed);
    const auto expand = [&] {
        underLimit(save.size());
        const bool failed = bzip_.Decompress("short") == 0;
        std::_Exit(failed && !folder_.Exists("short.tqg") && folder_.Read("short.bz2") == packed ? 0 : 1);
    };
    EXPECT_EXIT(expand(), ::testing::ExitedWithCode(0), "");
}

// A disk that fills up mid-copy: every write of the copy fails, and the copy reports
// failure instead of passing a short file off as the save.
TEST_F(CBzipTest, AWriteThatFailsLeavesNoCopyAndReportsFailure)
{
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    folder_.Write("full.tqg", SaveBytes());
    std::filesystem::create_symlink("/dev/full", folder_.Root() / "full.bz2");
    EXPECT_EQ(bzip_.Compress("full", 0), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(folder_.Root() / "full.bz2"));

    ASSERT_EQ(bzip_.Compress("full", 0), 1);
    std::filesystem::remove(folder_.Root() / "full.tqg");
    std::filesystem::create_symlink("/dev/full", folder_.Root() / "full.tqg");
    EXPECT_EQ(bzip_.Decompress("full"), 0);
    EXPECT_TRUE(folder_.Exists("full.bz2"));
}

TEST_F(CBzipTest, AnExpansionBeyondTheLimitIsRefused)
{
    // Zeros compress about a thousandfold, so the limit is passed by a small file.
    const std::size_t size = static_cast<std::size_t>(CBzip::kMaxExpandedSize) + 1;
    std::string zeros(size, '\0');
    std::string packed(size / 100, '\0');
    auto packedSize = static_cast<unsigned int>(packed.size());
    ASSERT_EQ(BZ2_bzBuffToBuffCompress(packed.data(), &packedSize, zeros.data(), static_cast<unsigned int>(size), 9,
                                       0, 0),
              BZ_OK);
    zeros.clear();
    zeros.shrink_to_fit();
    packed.resize(packedSize);
    folder_.Write("bomb.bz2", packed);
    testing::internal::CaptureStdout();
    EXPECT_EQ(bzip_.Decompress("bomb"), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(folder_.Exists("bomb.bz2"));
    EXPECT_FALSE(folder_.Exists("bomb.tqg"));
}

} // namespace
