/** @file EventFieldTest.cpp Tests of the record descriptions: offsets, text bounds, payload items. */
#include "events/EventField.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQSetScenarioEvent.h"
#include "events/CharacterEvents.h"
#include "events/CombatEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/DivisionEvents.h"
#include "events/EconomyEvents.h"
#include "events/SessionEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// Bytes that one payload item takes in a message.
std::uint32_t WireBytes(const EventWireItem& item)
{
    switch (item.wire) {
    case EventWire::Byte:
    case EventWire::Boolean:
        return 1;
    case EventWire::U16:
        return 2;
    case EventWire::U32:
    case EventWire::I32:
    case EventWire::F32:
    case EventWire::Date:
        return 4;
    // An id is shorter in a message than two full words: 6 bytes, where a Pair takes 8.
    case EventWire::Id:
        return 6;
    case EventWire::Pair:
        return 8;
    case EventWire::Block:
        return item.size;
    default:
        return 0; // sizes that depend on the record's content
    }
}

// Adds up the items of D's description. The sum is the message's payload only for records of fixed
// layout: an item whose size depends on content adds 0 and would make the total too small without
// any error.
template <class D>
std::uint32_t PayloadBytes()
{
    std::uint32_t bytes = 0;
    for (const EventWireItem& item : kRecordLayout<D>.wire) {
        bytes += WireBytes(item);
    }
    return bytes;
}

TEST(EventFieldTest, FixedPayloadsHaveTheirMessageSizes)
{
    EXPECT_EQ(PayloadBytes<CTQDivisionLossesEventData>(), 107U);
    EXPECT_EQ(PayloadBytes<CTQBattleResultEventData>(), 78U);
    EXPECT_EQ(PayloadBytes<CTQPacketData>(), 2056U); // every chunk message is 2074 bytes
}

TEST(EventFieldTest, DiplomaticColumnsTravelRowByRow)
{
    CTQDiplomaticEvent event;
    for (std::uint32_t i = 0; i < 30; ++i) {
        // The value at column c and row r is 5 * c + r + 1, so each number tells where it was
        // stored. Row 0 then reads 1, 6, 11, 16, 21, 26.
        event.Set(CTQDiplomaticEventData::columns.At(i), i + 1); // column after column: 1..5, 6..10 ...
    }
    std::vector<std::uint32_t> sent;
    for (const EventWireItem& item : kRecordLayout<CTQDiplomaticEventData>.wire) {
        // Reading the record at each item's offset, in the order of the description, gives the
        // values in the order in which they travel.
        sent.push_back(LoadU32(event.GetData() + item.offset));
    }
    ASSERT_EQ(sent.size(), 37U);
    // Five items come before the columns; the next twelve are two rows of six columns.
    const std::vector<std::uint32_t> firstRows(sent.begin() + 5, sent.begin() + 17);
    EXPECT_EQ(firstRows, (std::vector<std::uint32_t>{1, 6, 11, 16, 21, 26, 2, 7, 12, 17, 22, 27}));
    EXPECT_EQ(kRecordLayout<CTQDiplomaticEventData>.wire.back().offset, 164U);
}

TEST(EventFieldTest, DeparturesFromThePayloadRuleAreInTheDescription)
{
    const auto floatWire = kRecordLayout<CTQCharacterFloatEventData>.wire;
    ASSERT_EQ(floatWire.size(), 2U);
    EXPECT_EQ(floatWire[1].wire, EventWire::OptionalId);
    EXPECT_EQ(floatWire[1].offset, 24U);

    // The new character's name stays home.
    const auto creation = kRecordLayout<CTQCharacterCreationEventData>.wire;
    EXPECT_EQ(creation.size(), 9U);
    // An id as the last item shows that no text follows it.
    EXPECT_EQ(creation.back().wire, EventWire::Id);

    const auto chat = kRecordLayout<CTQChatEventData>.wire;
    ASSERT_EQ(chat.size(), 3U);
    EXPECT_EQ(chat[1].wire, EventWire::Count);
    EXPECT_EQ(chat[2].wire, EventWire::Entries);
    EXPECT_EQ(chat[2].element, EventWire::Byte);
    EXPECT_EQ(chat[2].offset, 26U);

    // A score travels as its three amounts, without the score object's word.
    const auto inherit = kRecordLayout<CTQInheritEventData>.wire;
    // Stops the test before the indexing below could run past a shorter description.
    ASSERT_GE(inherit.size(), 6U);
    EXPECT_EQ(inherit[3].offset, 44U);
    EXPECT_EQ(inherit[4].offset, 48U);
    EXPECT_EQ(inherit[5].offset, 52U);
    EXPECT_EQ(inherit[5].wire, EventWire::F32);
}

TEST(EventFieldTest, TextFieldsHoldAtMostOneCharacterLessThanTheirSize)
{
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    // The field has 128 bytes and keeps one for the terminating zero, so 127 characters fit whole
    // while 128 and 400 are both cut to 127.
    for (const Case& c : {Case{0, 0}, Case{127, 127}, Case{128, 127}, Case{400, 127}}) {
        const std::string name(c.length, 'n');
        CTQSetScenarioEvent event(7, name.c_str(), 1, 2);
        EXPECT_EQ(event.Get(CTQSetScenarioEventData::name).size(), c.kept) << c.length;
        // The last byte of the field, which starts at offset 24, stays zero even for the longest
        // name. The two fields checked next would show a copy that ran beyond the text.
        EXPECT_EQ(event.GetData()[24 + 127], 0) << c.length;
        EXPECT_EQ(event.Get(CTQSetScenarioEventData::fileSize), 1U) << c.length;
        EXPECT_EQ(event.Get(CTQSetScenarioEventData::byteSum), 2U) << c.length;
    }
}

TEST(EventFieldTest, ArrayIndexPastTheEndNamesNoByte)
{
    CTQBudgetPercentageEvent event;
    event.Set(CTQBudgetPercentageEventData::shares.At(5), 0.5F);
    // There are six shares, 0 to 5. A write to index 6 must change nothing and a read must give 0,
    // so a wrong index cannot reach a neighbouring field. The last real share lies at 24 + 5 * 4 =
    // 44, which is read directly below.
    event.Set(CTQBudgetPercentageEventData::shares.At(6), 9.0F);
    EXPECT_EQ(event.Get(CTQBudgetPercentageEventData::shares.At(5)), 0.5F);
    EXPECT_EQ(event.Get(CTQBudgetPercentageEventData::shares.At(6)), 0.0F);
    EXPECT_EQ(LoadF32(event.GetData() + 44), 0.5F);
}

TEST(EventFieldTest, EmbeddedValuesSkipTheirObjectWord)
{
    CTQDivisionEvent event;
    event.Set(CTQDivisionEventData::advances, {1, 2, 3, 4, 5});
    event.Set(CTQDivisionEventData::troops, {1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F, 7.0F});
    // The word at 44 stays 0 and the five advances follow at 48 to 64. The word at 68 stays 0 as
    // well, and the seven troop numbers start at 72. Writing from 44 or 68 instead would shift
    // every value by one word.
    EXPECT_EQ(LoadU32(event.GetData() + 44), 0U);
    EXPECT_EQ(LoadU32(event.GetData() + 48), 1U);
    EXPECT_EQ(LoadU32(event.GetData() + 64), 5U);
    EXPECT_EQ(LoadU32(event.GetData() + 68), 0U);
    EXPECT_EQ(LoadF32(event.GetData() + 72), 1.0F);
    EXPECT_EQ(event.Get(CTQDivisionEventData::troops)[6], 7.0F);
    EXPECT_EQ(event.GetSize(), 116U);
}

} // namespace
