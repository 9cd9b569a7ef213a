/** @file CTQEventTest.cpp Tests of the event base and typed events: header, flags, hand-over, copies, senders. */
#include "events/CTQEvent.h"

#include "core/CIdentity.h"
#include "core/CTQDynamicObject.h"
#include "core/CTQStaticObject.h"
#include "events/CTQChatEvent.h"
#include "events/CTQUnitMovePathEvent.h"
#include "events/ClockEvents.h"
#include "events/CountryEvents.h"
#include "events/GenericEvents.h"
#include "events/WarEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Copies the record out by value, so two events can be compared byte for byte and a mismatch is
// printed as a list of numbers.
std::vector<std::uint8_t> Bytes(const CTQEvent& event)
{
    return std::vector<std::uint8_t>(event.GetData(), event.GetData() + event.GetSize());
}

TEST(CTQEventTest, HeaderLiesLittleEndianAtItsFixedOffsets)
{
    // A timer event's record is 28 bytes long: the common 20-byte header, then 8 bytes of its own.
    CTQTimerEvent event;
    event.SetType(0x01020304);
    event.SetDate(CDate(29, 11, 1453));
    // The first half of the id takes two bytes at offset 12 (CD AB), the second four bytes at
    // offset 16. A negative second half shows that the sign survives.
    event.SetReceiver(CTQID{0xABCD, -2});

    const std::vector<std::uint8_t> bytes = Bytes(event);
    ASSERT_EQ(bytes.size(), 28U);
    const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 20);
    // 1453 = 0x05AD; -2 = 0xFFFFFFFE. Bytes 4..7 and 14..15 belong to nobody.
    EXPECT_EQ(header, (std::vector<std::uint8_t>{0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 29, 11, 0xAD, 0x05,
                                                 0xCD, 0xAB, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(event.GetType(), 0x01020304U);
    EXPECT_EQ(event.GetDate(), CDate(29, 11, 1453));
    EXPECT_EQ(event.GetReceiver(), (CTQID{0xABCD, -2}));
}

TEST(CTQEventTest, FreshEventIsUndatedUnaddressedLocalAndARecordObject)
{
    // This event adds no fields, so its size of 20 is that of the bare header. The other tests
    // count their record sizes from there.
    CTQGenericEvent event;
    EXPECT_EQ(event.GetSize(), 20U);
    EXPECT_EQ(event.GetType(), 0U);
    EXPECT_EQ(event.GetDate(), CDate());
    EXPECT_EQ(event.GetReceiver(), CTQID{});
    EXPECT_FALSE(event.GetSendToNet());
    EXPECT_TRUE(event.GetProcessLocal());
    EXPECT_EQ(event.GetDataIsArray(), 0U);
    EXPECT_EQ(event.GetSender(), CTQID{});
    EXPECT_EQ(event.Process(), 0);
}

TEST(CTQEventTest, FieldsReadBackAndStayInsideTheRecord)
{
    CTQCountryEvent event;
    // A negative country shows that the field is read back signed, and 256, which does not fit
    // into one byte, shows that the flag is stored wider than that.
    event.Set(CTQCountryEventData::country, -7);
    event.Set(CTQCountryEventData::flag, 256U);
    EXPECT_EQ(event.Get(CTQCountryEventData::country), -7);
    EXPECT_EQ(event.Get(CTQCountryEventData::flag), 256U);

    // A field past the record's end names bytes this record does not have.
    const EventField<FieldU32, CTQCountryEventData> outside{event.GetSize()};
    // The field's offset equals the record size, so even its first byte lies outside. Set has to
    // drop the value and Get has to answer 0 instead of touching the memory behind the record.
    event.Set(outside, 5U);
    EXPECT_EQ(event.Get(outside), 0U);
}

/// Receivers that answer with a result of their own and remember the event.
struct Identity : CIdentity {
    int HandleEvent(CTQEvent* event) override
    {
        // Keeping the pointer lets the test check that the very same event arrives, not a copy of
        // it. The three receivers answer 3, 2 and 1, so a result from the wrong one would show.
        seen = event;
        return 3;
    }
    CTQEvent* seen = nullptr;
};
struct StaticObject : CTQStaticObject {
    int HandleEvent(CTQEvent* event) override
    {
        seen = event;
        return 2;
    }
    CTQEvent* seen = nullptr;
};
struct DynamicObject : CTQDynamicObject {
    int HandleEvent(CTQEvent* event) override
    {
        seen = event;
        return 1;
    }
    CTQEvent* seen = nullptr;
};

TEST(CTQEventTest, SendOperationsHandTheEventToTheReceiverAndReturnItsResult)
{
    CTQIntEvent event;
    Identity identity;
    StaticObject staticObject;
    DynamicObject dynamicObject;
    EXPECT_EQ(event.SendToIdentity(identity), 3);
    EXPECT_EQ(event.SendToStaticObject(staticObject), 2);
    EXPECT_EQ(event.SendToDynamicObject(dynamicObject), 1);
    EXPECT_EQ(identity.seen, &event);
    EXPECT_EQ(staticObject.seen, &event);
    EXPECT_EQ(dynamicObject.seen, &event);
}

TEST(CTQEventTest, CopyIsAFreshLocalByteArrayWithTheWholeRecord)
{
    CTQChatEvent source("abc", 2, CTQID{1, -1});
    // Both flags are set to the opposite of their defaults. A copy that took them over would
    // therefore differ from the fresh state expected below.
    source.SetSendToNet(true);
    source.SetProcessLocal(false);

    const CTQChatEvent copy(source);
    // A chat record has 30 fixed bytes plus the counted text; "abc" counts as 4, which gives 34.
    EXPECT_EQ(copy.GetSize(), 34U);
    EXPECT_EQ(Bytes(copy), Bytes(source));
    EXPECT_EQ(copy.GetText(), "abc");
    EXPECT_FALSE(copy.GetSendToNet());
    EXPECT_TRUE(copy.GetProcessLocal());
    EXPECT_EQ(copy.GetDataIsArray(), 1U);
}

TEST(CTQEventTest, SendersAreTheCountryInTheRecordOrTheUnitServer)
{
    // The country lies at a different offset in these three records: 28 here, 20 in the annexation
    // and 32 in the peace offer. GetSender must therefore go by the event's own layout. The target
    // gets another number, 1301, so that reading the wrong field would show.
    CTQWarEvent war;
    war.Set(CTQWarEventData::country, 1300);
    war.Set(CTQWarEventData::target, 1301);
    EXPECT_EQ(war.GetSender(), (CTQID{3, 1300}));
    EXPECT_EQ(LoadI32(war.GetData() + 28), 1300);

    CTQAnnexationEvent annexation;
    annexation.Set(CTQAnnexationEventData::country, 1001);
    EXPECT_EQ(annexation.GetSender(), (CTQID{3, 1001}));
    EXPECT_EQ(LoadI32(annexation.GetData() + 20), 1001);

    CTQPeaceOfferEvent answer;
    answer.Set(CTQPeaceOfferEventData::country, 1002);
    EXPECT_EQ(answer.GetSender(), (CTQID{3, 1002}));
    EXPECT_EQ(LoadI32(answer.GetData() + 32), 1002);

    const std::array<std::uint16_t, 1> path{5};
    CTQUnitMovePathEvent move(CTQID{4712, 9}, 0, path);
    // The sender must be {2, 3} and not the unit itself: neither 12 from the stored id nor the
    // constructor's 4712 and 9 may turn up in it.
    move.Set(CTQUnitMovePathEventData::id, CTQID{3, 12});
    EXPECT_EQ(move.GetSender(), (CTQID{2, 3}));

    // An event type without a sender of its own answers with the empty id.
    EXPECT_EQ(CTQIntEvent().GetSender(), CTQID{});
}

} // namespace
