/** @file CTQNetEventTest.cpp Tests of the raw network event: filling it from an event or a received buffer. */
#include "events/CTQNetEvent.h"

#include "events/CTQChatEvent.h"
#include "events/ClockEvents.h"
#include "events/GenericEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(CTQNetEventTest, FromEventCopiesTheRecordBehindTheLengthWord)
{
    CTQTimerEvent timer;
    timer.SetType(22);
    timer.Set(CTQTimerEventData::date, CDate(3, 4, 1100));

    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(timer), 1);
    // The length word counts what follows it: two filler bytes and the record, so 2 + 28 = 30. The
    // record itself starts at offset 4.
    EXPECT_EQ(LoadU16(raw.GetBuffer()), 30U);
    EXPECT_EQ(raw.GetBufferSize(), 36U);
    EXPECT_EQ(raw.GetSize(), 28U);
    // The data pointer points into the buffer, so there is one copy of the record and refilling
    // the buffer changes both views.
    EXPECT_EQ(raw.GetData(), raw.GetBuffer() + 4);
    EXPECT_EQ(std::vector<std::uint8_t>(raw.GetData(), raw.GetData() + 28),
              std::vector<std::uint8_t>(timer.GetData(), timer.GetData() + 28));
    EXPECT_EQ(raw.GetType(), 22U);
    EXPECT_FALSE(raw.GetSendToNet());
    EXPECT_TRUE(raw.GetProcessLocal());
    EXPECT_EQ(raw.Process(), 0);

    CTQNetEvent chat;
    ASSERT_EQ(chat.SetFromEvent(CTQChatEvent("abc", 1, CTQID{1, -1})), 1);
    // The same sum for a record of variable length: 34 bytes of chat plus 2.
    EXPECT_EQ(LoadU16(chat.GetBuffer()), 36U);
}

TEST(CTQNetEventTest, FromBufferCopiesWhatTheLengthWordCounts)
{
    std::vector<std::uint8_t> received(24 + 100, 0xEE); // as the reader returns it: length word + 100
    // 22 means two filler bytes and a 20-byte record, so 2 + 22 = 24 bytes are taken over. The
    // other 100 bytes received are ignored.
    StoreU16(received.data(), 22);
    // The type is the first field of the record, hence offset 4 in the buffer.
    StoreU32(received.data() + 4, 74);

    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromBuffer(received.data(), received.size()), 1);
    EXPECT_EQ(raw.GetSize(), 20U);
    EXPECT_EQ(raw.GetType(), 74U);
    EXPECT_EQ(raw.GetBufferSize(), 24U);
    EXPECT_EQ(std::vector<std::uint8_t>(raw.GetBuffer(), raw.GetBuffer() + 24),
              std::vector<std::uint8_t>(received.begin(), received.begin() + 24));
}

TEST(CTQNetEventTest, RefusesBuffersThatCannotHoldWhatTheyClaim)
{
    struct Case {
        std::uint16_t length;
        std::size_t size;
    };
    // Shorter than its length word says; a record shorter than the header; no length word.
    for (const Case& c : {Case{40, 41}, Case{21, 100}, Case{0, 100}, Case{22, 1}}) {
        // At least two bytes are allocated so that storing the length word stays in bounds; the
        // refused call is still told the smaller size of 1.
        std::vector<std::uint8_t> received(std::max<std::size_t>(c.size, 2), 0);
        StoreU16(received.data(), c.length);
        CTQNetEvent raw;
        EXPECT_EQ(raw.SetFromBuffer(received.data(), c.size), 0) << c.length << " " << c.size;
        EXPECT_EQ(raw.GetBuffer(), nullptr);
        EXPECT_EQ(raw.GetData(), nullptr);
        EXPECT_EQ(raw.GetSize(), 0U);
        EXPECT_EQ(raw.GetType(), 0U);
        // After a refusal there is no record to write to, so the setter must do nothing and the
        // getter must answer the empty id.
        raw.SetReceiver(CTQID{3, 1});
        EXPECT_EQ(raw.GetReceiver(), CTQID{});
    }
}

TEST(CTQNetEventTest, RefusesRecordsShorterThanTheirHeader)
{
    // A chat line whose length makes its 16-bit size wrap round to 4 bytes.
    CTQChatEvent chat;
    // Type and receiver are set while the record still covers its header. Once the length below is
    // stored, the size is 4 and the receiver's bytes lie past the end.
    chat.SetType(0);
    chat.SetReceiver(CTQID{1, -1});
    chat.Set(CTQChatEventData::length, 65510);
    // 30 + 65510 = 65540, which is 4 in 16 bits. The assertion secures this premise; without it
    // the refusal below would prove nothing.
    ASSERT_EQ(chat.GetSize(), 4U);

    CTQNetEvent raw;
    EXPECT_EQ(raw.SetFromEvent(chat), 0);
    EXPECT_EQ(raw.GetBuffer(), nullptr);
    EXPECT_EQ(raw.GetReceiver(), CTQID{});
    EXPECT_EQ(raw.GetType(), 0U);
}

TEST(CTQNetEventTest, RefillingReplacesTheBuffer)
{
    CTQIntEvent first;
    first.SetType(268);
    CTQGenericEvent second;
    second.SetType(74);

    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromEvent(first), 1);
    ASSERT_EQ(raw.SetFromEvent(second), 1);
    EXPECT_EQ(raw.GetSize(), 20U);
    EXPECT_EQ(raw.GetType(), 74U);

    // A raw event can itself be the source. Its record is copied without the length word in front,
    // so the size stays 20 and does not grow with the copying.
    CTQNetEvent copy;
    ASSERT_EQ(copy.SetFromEvent(raw), 1);
    EXPECT_EQ(copy.GetSize(), 20U);
    EXPECT_EQ(copy.GetType(), 74U);
}

} // namespace
