/** @file NetEventPacker.cpp Writing events into game-event messages and reading them back, trusting no peer. */
#include "events/NetEventPacker.h"

#include "core/CharacterValueCounts.h"
#include "core/LawNumbers.h"
#include "core/ProvinceIds.h"
#include "core/TagTable.h"
#include "events/CTQNetEvent.h"
#include "events/ClockEvents.h"
#include "events/EventCatalogue.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/SessionEvents.h"
#include "platform/shell/TarskAssert.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

/// Length word, type, day, month, year, receiver kind and number.
constexpr std::uint32_t kHeaderBytes = 16;
/// Past this many bytes a message is longer than the session likes; it is still sent.
constexpr std::uint32_t kSoftLimit = 1300;
constexpr std::uint32_t kLengthWordSize = CTQNetEvent::kLengthWordSize;
/// Bytes that may follow the end token: the session rounds messages up to four.
constexpr std::uint32_t kMostPadding = 3;
/// The presence byte of an id that follows.
constexpr std::uint8_t kIdPresent = 1;
/// The sentinel of "none", "all" and the session's own lines.
constexpr std::int32_t kNone = -1;

/// The row of a type that the network carries; null for any other.
const EventTypeInfo* CarriedType(std::uint32_t type)
{
    const EventTypeInfo* info = FindEventType(type);
    if (info == nullptr || info->wire == EventWireForm::Refused || info->factoryClass == nullptr) {
        return nullptr;
    }
    return info;
}

// ---- Packing ----------------------------------------------------------------------

/// Counts the bytes that a payload would take.
struct ByteCounter {
    std::uint32_t bytes = 0;
    void Put(const std::uint8_t*, std::uint32_t count) { bytes += count; }
};

/// Writes them into the message, which has been measured to hold them.
struct MessageWriter {
    MessageBuffer& buffer;
    void Put(const std::uint8_t* bytes, std::uint32_t count) { buffer.Write(bytes, count); }
};

/// One value of the record in its wire form. The record already keeps its numbers
/// little-endian, the message's order, so they travel as the bytes stand.
template <class Sink>
void PutValue(EventWire wire, std::uint8_t* at, std::uint32_t size, Sink& sink)
{
    switch (wire) {
    case EventWire::Byte:
    case EventWire::Boolean: // the low-order byte of the truth value
        sink.Put(at, 1);
        break;
    case EventWire::U16:
        sink.Put(at, 2);
        break;
    case EventWire::U32:
    case EventWire::I32:
    case EventWire::F32:
        sink.Put(at, 4);
        break;
    case EventWire::Pair:
        sink.Put(at, 8);
        break;
    case EventWire::Date: // day, month and year; the date object's own word stays home
        sink.Put(at + 4, 4);
        break;
    case EventWire::OptionalId: // the record always holds the id, so it is always there
        sink.Put(&kIdPresent, 1);
        [[fallthrough]];
    case EventWire::Id:
        sink.Put(at, 2);
        sink.Put(at + 4, 4);
        break;
    case EventWire::Text:
        at[size - 1] = 0;
        sink.Put(at, static_cast<std::uint32_t>(std::strlen(reinterpret_cast<const char*>(at))) + 1);
        break;
    case EventWire::Block:
        sink.Put(at, size);
        break;
    case EventWire::Count:
    case EventWire::Entries:
        break; // never an element: the payload walk handles them
    }
}

/// The count that goes out: the record's, unless its entries would pass the record's
/// size minus 2, when no entry goes at all.
std::uint16_t SendableCount(const EventRecordLayout& layout, const std::uint8_t* record, std::uint32_t recordSize)
{
    const std::uint16_t count = LoadU16(record + layout.countOffset);
    const std::uint64_t end = layout.entriesOffset + std::uint64_t{layout.entrySize} * count;
    return end + kCountedRecordSlack > recordSize ? 0 : count;
}

template <class Sink>
void PutPayload(const EventRecordLayout& layout, std::uint8_t* record, std::uint32_t recordSize, Sink& sink)
{
    std::uint16_t count = 0;
    for (const EventWireItem& item : layout.wire) {
        if (item.wire == EventWire::Count) {
            count = SendableCount(layout, record, recordSize);
            std::uint8_t bytes[2];
            StoreU16(bytes, count);
            sink.Put(bytes, 2);
        } else if (item.wire == EventWire::Entries) {
            for (std::uint32_t i = 0; i < count; ++i) {
                PutValue(item.element, record + item.offset + i * item.size, item.size, sink);
            }
        } else {
            PutValue(item.wire, record + item.offset, item.size, sink);
        }
    }
}

/// Whether the record holds every field that its type sends: the whole fixed record,
/// or a counted one up to its entries (which the count check keeps inside it).
bool HoldsPayload(const EventRecordLayout& layout, std::uint32_t recordSize)
{
    return recordSize >= (layout.IsCounted() ? layout.entriesOffset : layout.size);
}

void WriteToken(MessageBuffer& buffer, std::uint8_t token)
{
    buffer.WriteByte(token);
    if (buffer.GetPosition() > kSoftLimit) {
        std::fprintf(stderr, "Write attempt after end of message!! Token: %d\n", token);
    }
}

/// The header as the record holds it: type, date and receiver.
void WriteHeader(MessageBuffer& buffer, const std::uint8_t* raw, const std::uint8_t* record)
{
    buffer.Write(raw, kLengthWordSize);
    buffer.Write(record + CTQEvent::kTypeOffset, 4);
    buffer.Write(record + CTQEvent::kDayOffset, 4); // day, month, year
    buffer.Write(record + CTQEvent::kReceiverTypeOffset, 2);
    buffer.Write(record + CTQEvent::kReceiverNumberOffset, 4);
}

// ---- Reading ----------------------------------------------------------------------

/// Drops a received message: says why on standard error and answers the empty block.
std::vector<std::uint8_t> Refuse(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::vector<std::uint8_t> Refuse(const char* format, ...)
{
    std::fputs("Refused a game message from another machine: ", stderr);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    return {};
}

/// Reads one value into the record. False when the message ends first, or a text
/// finds no zero within its field.
bool ReadValue(MessageBuffer& buffer, EventWire wire, std::uint8_t* at, std::uint32_t size)
{
    switch (wire) {
    case EventWire::Byte:
        return buffer.Read(at, 1);
    case EventWire::Boolean: {
        std::uint8_t value = 0;
        if (!buffer.ReadByte(value)) {
            return false;
        }
        StoreU32(at, value != 0 ? 1 : 0);
        return true;
    }
    case EventWire::U16:
        return buffer.Read(at, 2);
    case EventWire::U32:
    case EventWire::I32:
    case EventWire::F32:
        return buffer.Read(at, 4);
    case EventWire::Pair:
        return buffer.Read(at, 8);
    case EventWire::Date:
        return buffer.Read(at + 4, 4);
    case EventWire::OptionalId: {
        std::uint8_t present = 0;
        if (!buffer.ReadByte(present)) {
            return false;
        }
        return present == 0 || ReadValue(buffer, EventWire::Id, at, size);
    }
    case EventWire::Id:
        return buffer.Read(at, 2) && buffer.Read(at + 4, 4);
    case EventWire::Text:
        for (std::uint32_t i = 0; i < size; ++i) {
            if (!buffer.ReadByte(at[i])) {
                return false;
            }
            if (at[i] == 0) {
                return true;
            }
        }
        return false;
    case EventWire::Block:
        return buffer.Read(at, size);
    case EventWire::Count:
    case EventWire::Entries:
        break; // never an element: the payload walk handles them
    }
    return false;
}

/// Reads the payload into the record of `recordSize` bytes (the length word's). A
/// count must make the record exactly as long as the length word says, so that no
/// entry lies past it. Answers null when all went well, else why not.
const char* ReadPayload(MessageBuffer& buffer, const EventRecordLayout& layout, std::uint8_t* record,
                        std::uint32_t recordSize)
{
    std::uint16_t count = 0;
    for (const EventWireItem& item : layout.wire) {
        if (item.wire == EventWire::Count) {
            std::uint8_t bytes[2];
            if (!buffer.Read(bytes, 2)) {
                return "it ends inside its payload";
            }
            count = LoadU16(bytes);
            if (layout.size + kCountedRecordSlack + std::uint64_t{layout.entrySize} * count != recordSize) {
                return "its count does not fit its length word";
            }
            StoreU16(record + item.offset, count);
        } else if (item.wire == EventWire::Entries) {
            for (std::uint32_t i = 0; i < count; ++i) {
                if (!ReadValue(buffer, item.element, record + item.offset + i * item.size, item.size)) {
                    return "it ends inside its payload";
                }
            }
        } else if (!ReadValue(buffer, item.wire, record + item.offset, item.size)) {
            return item.wire == EventWire::Text ? "a text has no end within its field or the message"
                                                : "it ends inside its payload";
        }
    }
    return nullptr;
}

/// Whether a length word announces a record of the type's size: the class's size
/// for a fixed record; for a counted one at least its fixed part and count (the
/// count itself is held to it when it is read).
bool LengthFits(const EventRecordLayout& layout, std::uint32_t length)
{
    if (length < CTQEvent::kHeaderSize + kLengthWordSize) {
        return false;
    }
    const std::uint32_t recordSize = length - kLengthWordSize;
    return layout.IsCounted() ? recordSize >= layout.size + kCountedRecordSlack : recordSize == layout.size;
}

/// A country slot of the table, or -1 for none.
bool IsCountryOrNone(std::int32_t country)
{
    return country == kNone || (country >= 0 && country < kCountrySlotCount);
}

bool InRange(ValueRange range, std::int32_t value)
{
    switch (range) {
    case ValueRange::SessionSlot:
        return value >= 0 && value < kSessionSlotCount;
    case ValueRange::SessionSlotOrNone:
        return value == kNone || (value >= 0 && value < kSessionSlotCount);
    case ValueRange::CountryOrNone:
        return IsCountryOrNone(value);
    case ValueRange::SlotCount:
        return value >= 0 && value <= kSessionSlotCount;
    case ValueRange::DaysPerStep:
        return value >= 1 && value <= kMostDaysPerStep;
    case ValueRange::ChunkBytes:
        return value >= 0 && value <= static_cast<std::int32_t>(kPacketBytes);
    case ValueRange::Trait:
        return IsTraitIndex(value);
    case ValueRange::Title:
    case ValueRange::Country:
        return value >= 0 && value < kCountrySlotCount;
    case ValueRange::Religion:
        return IsReligionIndex(value);
    case ValueRange::Province:
        return value >= 0 && value < kProvinceCount;
    case ValueRange::CourtPosition:
        return IsCourtPosition(value);
    case ValueRange::Law:
        return IsLawIndex(value);
    }
    return false;
}

bool InRange(FloatRange range, float value)
{
    switch (range) {
    case FloatRange::Finite:
        return std::isfinite(value);
    case FloatRange::Share:
        return value >= 0.0F && value <= 1.0F; // false for NaN
    }
    return false;
}

bool FloatsInRange(const FloatRule& rule, const std::uint8_t* record)
{
    for (std::uint32_t i = 0; i < rule.count; ++i) {
        if (!InRange(rule.range, LoadF32(record + rule.offset + 4 * i))) {
            return false;
        }
    }
    return true;
}

/// The values that other code uses to index its tables: the receiver's country slot
/// and the fields that the type's row holds to ranges (player slots, countries, the
/// bytes of a file chunk, the days of a day step) and the floats that it holds to
/// ranges (finite, shares within 0..1); then the lists of a record whose
/// ids are split into several, which must add up to its count. The sentinels that the
/// game itself sends (-1 for none, for all, and for the session's own chat lines)
/// pass. Null when all is well, else what is not.
const char* ValuesOutOfRange(const EventTypeInfo& type, const EventRecordLayout& layout, const std::uint8_t* record)
{
    const CTQID receiver{LoadU16(record + CTQEvent::kReceiverTypeOffset),
                         LoadI32(record + CTQEvent::kReceiverNumberOffset)};
    if ((receiver.type == kCountryKind && !IsCountryOrNone(receiver.number))
        || (receiver.type == kSystemKind && receiver.number != kNone)) {
        return "its receiver does not exist";
    }
    for (const RangeRule& rule : type.trust.ranges) {
        if (rule.offset != 0 && !InRange(rule.range, LoadI32(record + rule.offset))) {
            return "a value is out of range";
        }
    }
    for (const FloatRule& rule : type.trust.floatRanges) {
        if (rule.offset != 0 && !FloatsInRange(rule, record)) {
            return "a value is out of range";
        }
    }
    if (!layout.SubCountsAddUp(record)) {
        return "its lists do not add up to its count";
    }
    return nullptr;
}

} // namespace

bool PackNetEvent(MessageBuffer& buffer, CTQNetEvent& event)
{
    const std::uint8_t* raw = event.GetBuffer();
    std::uint8_t* record = event.GetData();
    if (raw == nullptr || record == nullptr || LoadU16(raw) < CTQEvent::kHeaderSize + kLengthWordSize) {
        std::fputs("Can't send an empty event in PackNetEvent()\n", stderr);
        return false;
    }
    const std::uint32_t recordSize = LoadU16(raw) - kLengthWordSize;
    const std::uint32_t type = LoadU32(record + CTQEvent::kTypeOffset);
    const EventTypeInfo* carried = CarriedType(type);
    const EventRecordLayout* layout = carried != nullptr ? carried->factoryClass->record : nullptr;
    ByteCounter payload;
    if (layout == nullptr) {
        std::fprintf(stderr, "Can't send unsupported event %d in PackNetEvent()\n", static_cast<int>(type));
        Tarsk::ReportAssert("false", __FILE__, __LINE__);
    } else if (!HoldsPayload(*layout, recordSize)) {
        std::fprintf(stderr, "Can't send event %d in PackNetEvent(): its record of %u bytes lacks fields\n",
                     static_cast<int>(type), recordSize);
        return false;
    } else {
        PutPayload(*layout, record, recordSize, payload);
    }
    const std::uint32_t size = kNetEventFrameSize + payload.bytes;
    if (size > MessageBuffer::BIG_ENOUGH - buffer.GetPosition()) {
        std::fprintf(stderr, "Can't send event %d in PackNetEvent(): its message of %u bytes is bigger than "
                             "BIG_ENOUGH\n",
                     static_cast<int>(type), size);
        return false;
    }
    WriteToken(buffer, kNetEventStartToken);
    WriteHeader(buffer, raw, record);
    if (layout != nullptr) {
        MessageWriter writer{buffer};
        PutPayload(*layout, record, recordSize, writer);
    }
    WriteToken(buffer, kNetEventEndToken);
    return true;
}

std::vector<std::uint8_t> UnpackNetEvent(const std::uint8_t* message, std::int32_t size)
{
    if (message == nullptr || size < static_cast<std::int32_t>(kNetEventFrameSize)) {
        return Refuse("%d bytes are too few for a message", static_cast<int>(size));
    }
    MessageBuffer buffer(message, static_cast<std::uint32_t>(size));
    if (!buffer.ReadCheckToken(kNetEventStartToken)) {
        Tarsk::ReportAssert("buf.ReadCheckToken( 0x3f )", __FILE__, __LINE__);
        return Refuse("it does not start with its token");
    }
    std::uint8_t header[kHeaderBytes];
    buffer.Read(header, kHeaderBytes); // the size check above leaves room for it
    const std::uint32_t length = LoadU16(header);
    const std::uint32_t type = LoadU32(header + 2);
    const EventTypeInfo* carried = CarriedType(type);
    if (carried == nullptr) {
        std::fprintf(stderr, "Received unsupported event %d in UnpackNetEvent()\n", static_cast<int>(type));
        Tarsk::ReportAssert("false", __FILE__, __LINE__);
        return Refuse("event %u has no network support", type);
    }
    const EventRecordLayout* layout = carried->factoryClass->record;
    if (!LengthFits(*layout, length)) {
        return Refuse("its length word %u does not fit event %u", length, type);
    }

    std::vector<std::uint8_t> block(length + kNetEventBlockSlack, 0);
    StoreU16(block.data(), static_cast<std::uint16_t>(length));
    std::uint8_t* record = block.data() + CTQNetEvent::kRecordOffset;
    std::memcpy(record + CTQEvent::kTypeOffset, header + 2, 4);
    std::memcpy(record + CTQEvent::kDayOffset, header + 6, 4); // day, month, year
    std::memcpy(record + CTQEvent::kReceiverTypeOffset, header + 10, 2);
    std::memcpy(record + CTQEvent::kReceiverNumberOffset, header + 12, 4);

    if (const char* fault = ReadPayload(buffer, *layout, record, length - kLengthWordSize)) {
        return Refuse("event %u: %s", type, fault);
    }
    if (!buffer.ReadCheckToken(kNetEventEndToken)) {
        Tarsk::ReportAssert("buf.ReadCheckToken( 0x4f )", __FILE__, __LINE__);
        return Refuse("event %u does not end with its token", type);
    }
    if (buffer.GetRemaining() > kMostPadding) {
        return Refuse("event %u goes on for %u bytes past its end token", type, buffer.GetRemaining());
    }
    if (const char* fault = ValuesOutOfRange(*carried, *layout, record)) {
        return Refuse("event %u: %s", type, fault);
    }
    return block;
}
