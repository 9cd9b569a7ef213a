/** @file MessageBufferTest.cpp The message buffer never writes or reads past its bytes. */
#include "platform/dplay/MessageBuffer.h"

#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MessageBufferTest, WritingStopsAtTheStorage)
{
    MessageBuffer buffer;
    // BIG_ENOUGH is 8192, so this fill leaves one free byte. The two-byte write below must be
    // refused whole: the size stays at 8191 and no single byte slips in.
    const std::vector<std::uint8_t> bytes(MessageBuffer::BIG_ENOUGH - 1, 7);
    ASSERT_TRUE(buffer.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
    EXPECT_FALSE(buffer.Write(bytes.data(), 2));
    EXPECT_EQ(buffer.GetSize(), MessageBuffer::BIG_ENOUGH - 1);
    // The refused write used nothing up, so the last byte still fits and the one after it does
    // not.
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
    // One byte is consumed and three remain, so a read of four fails without moving the position.
    // The two-byte read that follows starts at the same place.
    EXPECT_FALSE(buffer.Read(out, 4));
    EXPECT_EQ(buffer.GetPosition(), 1U);
    EXPECT_TRUE(buffer.Read(out, 2));
    EXPECT_EQ(buffer.GetRemaining(), 1U);
    // A failed token check still consumes its byte: 0x4F is read here as 79. That leaves nothing
    // for the next check, which reads 0 and adds the second line of text.
    EXPECT_EQ(StderrOf([&] { EXPECT_FALSE(buffer.ReadCheckToken(0x3F)); }),
              "Token test failed!!! Expected 63, read 79\n");
    EXPECT_EQ(StderrOf([&] { EXPECT_FALSE(buffer.ReadCheckToken(0x4F)); }),
              "Token test failed!!! Expected 79, read 0\nRead attempt after end of message!!\n");
}

TEST(MessageBufferTest, ACopyHoldsEveryByteAndOneOverTheLimitIsReported)
{
    for (const std::uint32_t size : {MessageBuffer::BIG_ENOUGH, MessageBuffer::BIG_ENOUGH + 1}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> bytes(size, 5);
        // A last byte unlike the others shows whether the copy lost its end.
        bytes.back() = 9;
        std::string printed;
        std::unique_ptr<MessageBuffer> copy;
        printed = StderrOf([&] { copy = std::make_unique<MessageBuffer>(MessageBuffer::CopyOf{}, bytes.data(), size); });
        // The copy is the buffer's own: the received bytes may go.
        bytes.assign(bytes.size(), 0);
        // Going over the limit does not shorten the copy: at 8193 the size and the last byte are
        // still complete, and the excess is only reported.
        ASSERT_EQ(copy->GetSize(), size);
        EXPECT_EQ(copy->GetStorage()[size - 1], 9);
        EXPECT_EQ(copy->GetStorage()[0], 5);
        if (size == MessageBuffer::BIG_ENOUGH) {
            EXPECT_EQ(printed, "");
        } else {
            // The assertion's report, then the line of its own.
            EXPECT_NE(printed.find("mSize <= BIG_ENOUGH"), std::string::npos);
            EXPECT_NE(printed.find("Message bigger than BIG_ENOUGH!!! Size = 8193. You're probably writing over "
                                   "some memory right now.\n"),
                      std::string::npos);
        }
    }
}

} // namespace
