/** @file MessageBufferTest.cpp The message buffer never writes or reads past its bytes. */
#include "platform/dplay/MessageBuffer.h"

#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(MessageBufferTest, WritingStopsAtTheStorage)
{
    MessageBuffer buffer;
    const std::vector<std::uint8_t> bytes(MessageBuffer::BIG_ENOUGH - 1, 7);
    ASSERT_TRUE(buffer.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    EXPECT_FALSE(buffer.Write(bytes.data(), 2));
    EXPECT_EQ(buffer.GetSize(), MessageBuffer::BIG_ENOUGH - 1);
    EXPECT_TRUE(buffer.WriteByte(9));
    EXPECT_FALSE(buffer.WriteByte(9));
    EXPECT_EQ(buffer.GetSize(), MessageBuffer::BIG_ENOUGH);

    // A received message is for reading only.
    const std::uint8_t received[] = {0x3F, 1, 2};
    MessageBuffer reader(received, sizeof received);
    EXPECT_FALSE(reader.WriteByte(0));
}

TEST(MessageBufferTest, ReadingStopsAtTheMessagesEnd)
{
    const std::uint8_t received[] = {0x3F, 1, 2, 0x4F};
    MessageBuffer buffer(received, sizeof received);
    EXPECT_TRUE(buffer.ReadCheckToken(0x3F));
    std::uint8_t out[4] = {};
    EXPECT_FALSE(buffer.Read(out, 4));
    EXPECT_EQ(buffer.GetPosition(), 1U);
    EXPECT_TRUE(buffer.Read(out, 2));
    EXPECT_EQ(buffer.GetRemaining(), 1U);
    EXPECT_EQ(StderrOf([&] { EXPECT_FALSE(buffer.ReadCheckToken(0x3F)); }),
              "Token test failed!!! Expected 63, read 79\n");
    EXPECT_EQ(StderrOf([&] { EXPECT_FALSE(buffer.ReadCheckToken(0x4F)); }),
              "Token test failed!!! Expected 79, read 0\nRead attempt after end of message!!\n");
}

} // namespace
