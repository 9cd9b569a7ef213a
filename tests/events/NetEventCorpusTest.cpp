/** @file NetEventCorpusTest.cpp Replays the fuzzer's corpus of received messages, good and bad. */
#include "NetEventTestSupport.h"
#include "ReceivedMessageChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(BRANNOCH_FIXTURES "/fuzz/NetEventUnpackFuzz")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The fuzz target's checks, under the sanitizers of the normal build: no input
// crashes or reaches outside its bytes, and what is accepted, from the host or from a
// client, is whole and held to the machine that sent it.
TEST(NetEventCorpusTest, EveryMessageIsReadSafelyAndWhatIsAcceptedIsWhole)
{
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_GE(files.size(), 20U);
    InstallCheckedSession();
    std::size_t accepted = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> message{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ReceivedMessageOutcome outcome;
        StderrOf([&] { outcome = CheckReceivedMessage(message.data(), static_cast<std::int32_t>(message.size())); });
        EXPECT_TRUE(outcome.sound) << file;
        accepted += outcome.accepted ? 1 : 0;
    }
    SetSessionSlotQueries(SessionSlotQueries{});
    EXPECT_GT(accepted, 0U);
    EXPECT_LT(accepted, files.size());
}

} // namespace
