/** @file NetEventRoundTripTest.cpp Every type with network support packs and reads back to the same event. */
#include "events/NetEventPacker.h"

#include "events/CTQChatEvent.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventCatalogue.h"
#include "events/EventFactory.h"
#include "events/GenericEvents.h"
#include "events/SessionEvents.h"
#include "events/TitleEvents.h"

#include "EventTestSupport.h"
#include "NetEventTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

/// Entries that a counted record gets here.
constexpr std::uint16_t kEntries = 3;

/// A record to send, with distinct values in every field that travels and noise in
/// every byte that does not, and the record that the receiver must end up with.
struct RecordPair {
    // Begins as noise in every byte, so a byte that slips across without being in the wire list
    // shows up in the comparison.
    std::vector<std::uint8_t> sent;
    // Begins as zeros and gets only what the wire carries, so a byte that does not travel has to
    // arrive as zero.
    std::vector<std::uint8_t> expected;
};

// Writes one wire item into both records at the same offset. It holds a reference, so the pair
// must outlive the filler. Both vectors need their final size beforehand, since Fill writes
// through raw pointers and never grows them.
class RecordFiller {
public:
    explicit RecordFiller(RecordPair& pair) : pair_(pair) {}

    void Fill(EventWire wire, std::uint32_t offset, std::uint32_t size)
    {
        // Counting up on each call gives neighbouring fields different values, so fields that
        // change places in transit no longer compare equal. Booleans can only alternate. A Pair
        // counts three times, once for itself and once for each half.
        ++value_;
        std::uint8_t* sent = pair_.sent.data() + offset;
        std::uint8_t* expected = pair_.expected.data() + offset;
        switch (wire) {
        case EventWire::Byte:
            sent[0] = expected[0] = static_cast<std::uint8_t>(0x40 + value_);
            break;
        case EventWire::U16:
            // The counter goes into both bytes: 1 gives 0x2101, 2 gives 0x2202. The halves differ,
            // so a swapped byte order would show.
            StoreU16(sent, static_cast<std::uint16_t>(0x0101 * value_ + 0x2000));
            StoreU16(expected, LoadU16(sent));
            break;
        case EventWire::U32:
        case EventWire::I32:
        case EventWire::F32:
            // The first value is 0x80010203. The top bit is set, so a signed field reads as
            // negative, and a field that the reader holds to a range needs a new value from
            // KeepInRange.
            StoreU32(sent, 0x80000000U + 0x00010203U * value_);
            StoreU32(expected, LoadU32(sent));
            break;
        case EventWire::Pair:
            Fill(EventWire::U32, offset, 4);
            Fill(EventWire::U32, offset + 4, 4);
            break;
        case EventWire::Boolean:
            // Only the low byte travels: the noise above it is lost, and 0 or 1 arrives.
            StoreU32(sent, 0x5A5A5A00U | (value_ % 2 != 0 ? 0x80U : 0U));
            // With the counter at 1 the sender holds 0x5A5A5A80 and the receiver must hold 1; with
            // 2 it is 0x5A5A5A00 and 0. Using 0x80 shows that a nonzero low byte is turned into 1
            // and not just copied.
            StoreU32(expected, value_ % 2);
            break;
        case EventWire::Date:
            // Bytes 0 to 3 of the date are left alone on purpose: they stay noise in the sent
            // record and zero in the expected one. Only the day, month and year travel.
            sent[4] = expected[4] = static_cast<std::uint8_t>(value_ % 30);
            sent[5] = expected[5] = static_cast<std::uint8_t>(value_ % 12);
            StoreU16(sent + 6, static_cast<std::uint16_t>(1066 + value_));
            StoreU16(expected + 6, LoadU16(sent + 6));
            break;
        case EventWire::Id:
        case EventWire::OptionalId:
            // Bytes 2 and 3, between the kind and the number, do not travel and keep their noise
            // and their zeros.
            StoreU16(sent, static_cast<std::uint16_t>(4712 + value_));
            StoreU16(expected, LoadU16(sent));
            StoreU32(sent + 4, 0x01000000U + value_);
            StoreU32(expected + 4, LoadU32(sent + 4));
            break;
        case EventWire::Text:
            // A full field: the last character gives way to the zero.
            for (std::uint32_t i = 0; i < size; ++i) {
                sent[i] = expected[i] = static_cast<std::uint8_t>('A' + (value_ + i) % 26);
            }
            expected[size - 1] = 0;
            break;
        case EventWire::Block:
            for (std::uint32_t i = 0; i < size; ++i) {
                // As 31 is odd, the bytes of a block repeat only after 256 of them, so a block
                // that arrives shifted or cut short differs.
                sent[i] = expected[i] = static_cast<std::uint8_t>(value_ + 31 * i);
            }
            break;
        case EventWire::Count:
        case EventWire::Entries:
            // MakeRecord stores the count itself and passes each entry in under its element kind,
            // so neither kind has anything to write here.
            break;
        }
    }

private:
    RecordPair& pair_;
    std::uint32_t value_ = 0;
};

/// The record of the id: header, count and every item of its wire list.
RecordPair MakeRecord(std::uint32_t id, const EventRecordLayout& layout)
{
    // A counted record is its fixed part, a two-byte count and the entries. With entries of one
    // byte, that is layout.size + 5.
    const std::uint32_t size =
        layout.IsCounted() ? layout.size + 2 + layout.entrySize * kEntries : layout.size;
    RecordPair pair{std::vector<std::uint8_t>(size), std::vector<std::uint8_t>(size, 0)};
    for (std::uint32_t i = 0; i < size; ++i) {
        // The noise runs 0xC3, 0xCE, 0xD9 and so on. It has to be laid down before the header and
        // the fields, which overwrite their own bytes of it.
        pair.sent[i] = static_cast<std::uint8_t>(0xC3 ^ (i * 13));
    }
    StoreU32(pair.sent.data(), id);
    pair.sent[CTQEvent::kDayOffset] = 17;
    pair.sent[CTQEvent::kMonthOffset] = 9;
    StoreU16(pair.sent.data() + CTQEvent::kYearOffset, 1187);
    StoreU16(pair.sent.data() + CTQEvent::kReceiverTypeOffset, 2);
    StoreU32(pair.sent.data() + CTQEvent::kReceiverNumberOffset, 9);
    // These are the header bytes that travel: the type, then day, month and year, then the
    // receiver's kind and number. Offsets 4 to 7 and 14 to 15 are missing from the list because
    // they arrive as zero.
    for (const std::uint32_t offset : {0U, 1U, 2U, 3U, 8U, 9U, 10U, 11U, 12U, 13U, 16U, 17U, 18U, 19U}) {
        pair.expected[offset] = pair.sent[offset];
    }

    RecordFiller filler(pair);
    for (const EventWireItem& item : layout.wire) {
        if (item.wire == EventWire::Count) {
            // The count must match the entries filled below and the size computed above, because
            // the reader checks it against the length of the record.
            StoreU16(pair.sent.data() + item.offset, kEntries);
            StoreU16(pair.expected.data() + item.offset, kEntries);
        } else if (item.wire == EventWire::Entries) {
            for (std::uint32_t i = 0; i < kEntries; ++i) {
                // Entries lie back to back, item.size bytes apart, and each takes a new counter
                // value, so entries in the wrong order are noticed.
                filler.Fill(item.element, item.offset + i * item.size, item.size);
            }
        } else {
            filler.Fill(item.wire, item.offset, item.size);
        }
    }
    return pair;
}

/// The values that the reader holds to a range (player slots, countries, the bytes of
/// a file chunk, the days of a day step, traits, titles, religions, court positions,
/// provinces, laws, and floats) get distinct values
/// inside it, and the lists
/// of the inheritance and the peace request add up to their three entries.
void KeepInRange(std::uint32_t id, RecordPair& pair)
{
    // Replaces four bytes in both records, so it must run after MakeRecord has filled them.
    // Changing only one side would make the comparison fail.
    const auto set = [&pair](std::uint32_t offset, std::uint32_t value) {
        StoreU32(pair.sent.data() + offset, value);
        StoreU32(pair.expected.data() + offset, value);
    };
    // A type whose values the reader checks needs a branch here. Without one it keeps the filler's
    // value, which the reader may refuse, and the round trip then stops at the empty block.
    // Several branches use the highest value allowed, such as trait 71, religion 5 and title 1422.
    const std::uint32_t type = id;
    if (type == 0) {
        set(CTQChatEventData::sender.offset, 3);
    } else if (type == 3) {
        set(CTQSetCountryEventData::country.offset, 1000);
    } else if (type == 9) {
        set(CTQRemovePlayerEventData::value.offset, 30);
    } else if (type == 262) {
        set(CTQBootUpEventData::player.offset, 2);
    } else if (type == 267 || type == 269 || type == 270 || type == 273) {
        set(CTQIntData::value.offset, type - 260);
    } else if (type == 442) {
        set(CTQInheritEventData::titles.offset, 1);
        set(CTQInheritEventData::claims.offset, 0);
        set(CTQInheritEventData::wars.offset, 2);
    } else if (type == 474) {
        set(CTQPeaceRequestEventData::count1.offset, 0);
        set(CTQPeaceRequestEventData::count2.offset, 1);
        set(CTQPeaceRequestEventData::count3.offset, 1);
        set(CTQPeaceRequestEventData::count4.offset, 1);
    } else if (type == 8) {
        set(CTQSendPlayerEventData::slot.offset, 5);
        set(CTQSendPlayerEventData::country.offset, 1263);
        set(CTQSendPlayerEventData::playerCount.offset, 8);
    } else if (type == 76) {
        set(CTQWinnerEventData::country.offset, 1400);
    } else if (type >= 170 && type <= 172) {
        set(CTQPauseEventData::slot.offset, 31);
    } else if (type == 268) {
        set(CTQIntData::value.offset, 10);
    } else if (type == 271) {
        set(CTQInitPacketData::slot.offset, 4);
    } else if (type == 435) {
        set(CTQCharacterReligionEventData::religion.offset, 5);
    } else if (type == 438 || type == 439) {
        set(CTQCharacterTraitEventData::trait.offset, 71);
    } else if (type == 483) {
        set(CTQCreateClaimEventData::title.offset, 1422);
    } else if (type == 272) {
        set(CTQPacketData::slot.offset, 6);
        set(CTQPacketData::used.offset, 2047);
    } else if (type == 66) {
        set(CTQChangeCourtPosEventData::position.offset, 6);
    } else if (type == 418) {
        set(CTQBirthEventData::value.offset, 1003);
    } else if (type == 444) {
        set(CTQCharacterCreationEventData::country.offset + 4, 1400);
        set(CTQCharacterCreationEventData::values.offset, 1002);
    } else if (type == 463) {
        set(CTQIntCountryEventData::value.offset, 14);
    }
    // Floats held to a range: distinct shares of a whole, each exact in binary.
    std::uint32_t share = 1;
    // A rule with offset 0 is skipped, since writing there would destroy the type at the start of
    // the record. The share runs on from rule to rule: 1/64, 2/64, 3/64 and so on, so no two
    // floats of a record are equal.
    for (const FloatRule& rule : FindEventType(id)->trust.floatRanges) {
        for (std::uint32_t i = 0; rule.offset != 0 && i < rule.count; ++i, ++share) {
            set(rule.offset + 4 * i, std::bit_cast<std::uint32_t>(static_cast<float>(share) / 64.0F));
        }
    }
}

// Takes each carried type through the whole path: record, typed event, message, unpacked block,
// rebuilt event. The ASSERT checks leave the test at the first type that fails, so later ids are
// then not tried.
TEST(NetEventRoundTripTest, EveryCarriedTypeReadsBackToTheSameEvent)
{
    std::uint32_t withPayload = 0;
    std::uint32_t headerOnly = 0;
    for (std::uint32_t id = 0; id < kEventTypeCount; ++id) {
        const EventTypeInfo& type = *FindEventType(id);
        if (type.wire == EventWireForm::Refused) {
            continue;
        }
        (type.wire == EventWireForm::Payload ? withPayload : headerOnly) += 1;
        const EventClassInfo& eventClass = *type.factoryClass;
        RecordPair pair = MakeRecord(id, *eventClass.record);
        KeepInRange(id, pair);

        // The sender's event, built as the game builds a received one.
        std::vector<std::uint8_t> raw(pair.sent.size() + 4, 0);
        // The layout that SetFromBuffer takes is a length word, two more bytes, then the record.
        // The word counts the record plus itself: a record of 24 bytes gives 26 in a buffer of 28.
        StoreU16(raw.data(), static_cast<std::uint16_t>(pair.sent.size() + 2));
        std::copy(pair.sent.begin(), pair.sent.end(), raw.begin() + 4);
        CTQNetEvent source;
        ASSERT_EQ(source.SetFromBuffer(raw.data(), raw.size()), 1) << id;
        const std::unique_ptr<CTQEvent> sent(eventClass.fromEvent(source));

        const std::vector<std::uint8_t> block = Unpack(PackMessage(*sent));
        ASSERT_FALSE(block.empty()) << id;
        CTQNetEvent received;
        ASSERT_EQ(received.SetFromBuffer(block.data(), block.size()), 1) << id;
        const std::unique_ptr<CTQEvent> rebuilt(CreateEventFromNet(&received));
        ASSERT_NE(rebuilt, nullptr) << id;
        const CTQEvent& event = *rebuilt;
        // Taken through a reference to the base, typeid yields the class that the factory really
        // built, so a wrong class is caught even where the bytes agree.
        EXPECT_EQ(typeid(event), *eventClass.type) << id;
        // The sizes have to agree before the bytes are compared, or the failure would only show as
        // two long unequal lists.
        ASSERT_EQ(rebuilt->GetSize(), pair.expected.size()) << id;
        EXPECT_EQ(std::vector<std::uint8_t>(rebuilt->GetData(), rebuilt->GetData() + rebuilt->GetSize()),
                  pair.expected)
            << id << " " << ClassName(*eventClass.type);
    }
    // The loop skips refused types without a word, so these totals are what notices a type that
    // stops being carried. They change whenever a type gains, loses or changes its wire form.
    EXPECT_EQ(withPayload, 282U);
    EXPECT_EQ(headerOnly, 24U);
}

TEST(NetEventRoundTripTest, ANewCharacterArrivesWithoutItsName)
{
    CTQCharacterCreationEvent creation;
    creation.SetType(444);
    creation.SetReceiver(CTQID{2, 10});
    creation.Set(CTQCharacterCreationEventData::country, CTQID{3, 88});
    creation.Set(CTQCharacterCreationEventData::seed, 12345U);
    creation.Set(CTQCharacterCreationEventData::values.At(2), 7U);
    creation.Set(CTQCharacterCreationEventData::character, CTQID{4712, 900});
    creation.Set(CTQCharacterCreationEventData::parent, CTQID{4712, 5});
    creation.Set(CTQCharacterCreationEventData::name, "Aldric");

    const std::vector<std::uint8_t> message = PackMessage(creation);
    // The 18 bytes are the 17 before the payload and the end token. The payload is the country
    // (6), the seed (4), the values (20), the character (6) and the parent (6), 60 in all, which
    // leaves no room for the name. An id takes 6 bytes because its two unused bytes stay behind.
    ASSERT_EQ(message.size(), 18U + 6 + 4 + 20 + 6 + 6);
    // The country comes first, then the new character.
    EXPECT_EQ(LoadU16(message.data() + 17), 3U);
    EXPECT_EQ(LoadU32(message.data() + 19), 88U);
    // The character starts after the country, seed and values: 6 + 4 + 20 = 30 bytes into the
    // payload.
    EXPECT_EQ(LoadU16(message.data() + 17 + 30), 4712U);
    EXPECT_EQ(LoadU32(message.data() + 17 + 32), 900U);

    const std::vector<std::uint8_t> block = Unpack(message);
    ASSERT_FALSE(block.empty());
    CTQNetEvent raw;
    ASSERT_EQ(raw.SetFromBuffer(block.data(), block.size()), 1);
    const CTQCharacterCreationEvent received(raw);
    EXPECT_EQ(received.Get(CTQCharacterCreationEventData::country), (CTQID{3, 88}));
    EXPECT_EQ(received.Get(CTQCharacterCreationEventData::character), (CTQID{4712, 900}));
    EXPECT_EQ(received.Get(CTQCharacterCreationEventData::values.At(2)), 7U);
    EXPECT_EQ(received.Get(CTQCharacterCreationEventData::name), ""); // a name is drawn
}

} // namespace
