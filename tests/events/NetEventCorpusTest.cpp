/** @file NetEventCorpusTest.cpp Replays the fuzzer's corpus of received messages, good and bad. */
#include "events/NetEventPacker.h"

#include "events/CTQNetEvent.h"
#include "events/EventFactory.h"
#include "events/MessageBuffer.h"
#include "events/NetEventReceive.h"

#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(BRANNOCH_FIXTURES "/net_event_corpus")) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The same checks as the fuzz target, under the sanitizers of the normal build: no
// input crashes or reaches outside its bytes, and every accepted message is whole.
TEST(NetEventCorpusTest, EveryMessageIsReadSafelyAndWhatIsAcceptedIsWhole)
{
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_GE(files.size(), 20U);
    std::size_t accepted = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> message{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto size = static_cast<std::int32_t>(message.size());
        std::vector<std::uint8_t> block;
        StderrOf([&] {
            RebuildReceivedEvent(message.data(), size, 1);
            block = UnpackNetEvent(message.data(), size);
        });
        if (block.empty()) {
            continue;
        }
        ++accepted;
        CTQNetEvent raw;
        ASSERT_EQ(raw.SetFromBuffer(block.data(), block.size()), 1) << file;
        const std::unique_ptr<CTQEvent> rebuilt(CreateEventFromNet(&raw));
        EXPECT_NE(rebuilt, nullptr) << file;
        MessageBuffer buffer;
        bool packed = false;
        StderrOf([&] { packed = PackNetEvent(buffer, raw); });
        if (packed) {
            std::vector<std::uint8_t> again;
            StderrOf([&] { again = UnpackNetEvent(buffer.GetStorage(), static_cast<std::int32_t>(buffer.GetSize())); });
            EXPECT_EQ(again, block) << file;
        }
    }
    EXPECT_GT(accepted, 0U);
    EXPECT_LT(accepted, files.size());
}

} // namespace
