/** @file EventField.h The fields of event records: where each lies, how it reads and how it travels. */
#pragma once

#include "core/CDate.h"
#include "core/CSimpleScore.h"
#include "core/TQEventScope.h"
#include "data/ByteOrder.h"
#include "data/CTQID.h"
#include "events/CTQEvent.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

// A record is described once, as a list of typed fields at fixed offsets. The same
// description gives the accessors their offsets, the record its size, and the
// network packer its payload items in message order, so no second list of the
// fields exists anywhere.

/// How one payload item of a record travels in a game-event message.
enum class EventWire : std::uint8_t {
    Byte,       ///< one byte as it stands
    U16,        ///< 16-bit number
    U32,        ///< 32-bit unsigned number
    I32,        ///< 32-bit signed number
    F32,        ///< single-precision bit pattern
    Boolean,    ///< the low byte of a 32-bit truth value; read back as 0 or 1
    Date,       ///< day, month and 16-bit year of a date (the date's first word stays home)
    Id,         ///< 16-bit kind and 32-bit number of an id
    OptionalId, ///< a presence byte, then an id when it is not zero
    Text,       ///< a fixed character field, sent up to its zero
    Block,      ///< fixed bytes, sent as they stand
    Count,      ///< the 16-bit number of the entries that follow
    Entries,    ///< the counted entries, each as `element` says
    Pair,       ///< two 32-bit unsigned numbers
};

/// One payload item of a record, in message order.
struct EventWireItem {
    EventWire wire = EventWire::Byte;
    EventWire element = EventWire::Byte; ///< Entries: how each entry travels
    std::uint16_t offset = 0;            ///< where the item lies in the record
    std::uint16_t size = 0;              ///< Text, Block: bytes of the field; Entries: bytes of one entry
};

// Field kinds. Each says how its value sits in the record (size, alignment, load and
// store) and which payload items it gives. The alignment is that of the record as the
// peers lay it out: 32-bit values on 4 bytes, 16-bit values on 2.

/// A kind that travels as one item of its own wire form.
template <EventWire W>
struct SingleWireKind {
    static constexpr std::size_t kWireItems = 1;
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        out[0] = EventWireItem{W, EventWire::Byte, static_cast<std::uint16_t>(offset), 0};
    }
};

struct FieldU8 : SingleWireKind<EventWire::Byte> {
    using Value = std::uint8_t;
    static constexpr std::uint32_t kSize = 1;
    static constexpr std::uint32_t kAlign = 1;
    static Value Load(const std::uint8_t* at) { return at[0]; }
    static void Store(std::uint8_t* at, Value value) { at[0] = value; }
};

struct FieldU16 : SingleWireKind<EventWire::U16> {
    using Value = std::uint16_t;
    static constexpr std::uint32_t kSize = 2;
    static constexpr std::uint32_t kAlign = 2;
    static Value Load(const std::uint8_t* at) { return LoadU16(at); }
    static void Store(std::uint8_t* at, Value value) { StoreU16(at, value); }
};

struct FieldU32 : SingleWireKind<EventWire::U32> {
    using Value = std::uint32_t;
    static constexpr std::uint32_t kSize = 4;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return LoadU32(at); }
    static void Store(std::uint8_t* at, Value value) { StoreU32(at, value); }
};

struct FieldI32 : SingleWireKind<EventWire::I32> {
    using Value = std::int32_t;
    static constexpr std::uint32_t kSize = 4;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return LoadI32(at); }
    static void Store(std::uint8_t* at, Value value) { StoreI32(at, value); }
};

struct FieldF32 : SingleWireKind<EventWire::F32> {
    using Value = float;
    static constexpr std::uint32_t kSize = 4;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return LoadF32(at); }
    static void Store(std::uint8_t* at, Value value) { StoreF32(at, value); }
};

/// A truth value kept as a 32-bit word; only its low byte travels.
struct FieldBool : SingleWireKind<EventWire::Boolean> {
    using Value = std::uint32_t;
    static constexpr std::uint32_t kSize = 4;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return LoadU32(at); }
    static void Store(std::uint8_t* at, Value value) { StoreU32(at, value); }
};

/// A date: a word that belongs to the date object and carries nothing, then day,
/// month and year.
struct FieldDate : SingleWireKind<EventWire::Date> {
    using Value = CDate;
    static constexpr std::uint32_t kSize = 8;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at)
    {
        return CDate(static_cast<std::int8_t>(at[4]), static_cast<std::int8_t>(at[5]), LoadI16(at + 6));
    }
    static void Store(std::uint8_t* at, const Value& value)
    {
        at[4] = static_cast<std::uint8_t>(value.day);
        at[5] = static_cast<std::uint8_t>(value.month);
        StoreI16(at + 6, value.year);
    }
};

/// An id: 16-bit kind, two unused bytes, 32-bit number.
struct FieldId : SingleWireKind<EventWire::Id> {
    using Value = CTQID;
    static constexpr std::uint32_t kSize = 8;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return CTQID{LoadU16(at), LoadI32(at + 4)}; }
    static void Store(std::uint8_t* at, const Value& value)
    {
        StoreU16(at, value.type);
        StoreI32(at + 4, value.number);
    }
};

/// An id that travels behind a presence byte.
struct FieldOptionalId : FieldId {
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        out[0] = EventWireItem{EventWire::OptionalId, EventWire::Byte, static_cast<std::uint16_t>(offset), 0};
    }
};

/// Two 32-bit values side by side.
struct FieldPair : SingleWireKind<EventWire::Pair> {
    using Value = std::array<std::uint32_t, 2>;
    static constexpr std::uint32_t kSize = 8;
    static constexpr std::uint32_t kAlign = 4;
    static Value Load(const std::uint8_t* at) { return Value{LoadU32(at), LoadU32(at + 4)}; }
    static void Store(std::uint8_t* at, const Value& value)
    {
        StoreU32(at, value[0]);
        StoreU32(at + 4, value[1]);
    }
};

/// A score: a word of the score object, then gold, prestige and piety.
struct FieldScore {
    using Value = CSimpleScore;
    static constexpr std::uint32_t kSize = 16;
    static constexpr std::uint32_t kAlign = 4;
    static constexpr std::size_t kWireItems = 3;
    static Value Load(const std::uint8_t* at)
    {
        return CSimpleScore(LoadF32(at + 4), LoadF32(at + 8), LoadF32(at + 12));
    }
    static void Store(std::uint8_t* at, const Value& value)
    {
        StoreF32(at + 4, value.GetGold());
        StoreF32(at + 8, value.GetPrestige());
        StoreF32(at + 12, value.GetPiety());
    }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        for (std::uint32_t i = 0; i < 3; ++i) {
            FieldF32::Wire(out + i, offset + 4 + 4 * i);
        }
    }
};

/// An embedded object of N values of one kind behind the object's own word: the
/// troop composition (seven counts) and the advance set (five words).
template <class K, std::size_t N>
struct FieldValueObject {
    using Value = std::array<typename K::Value, N>;
    static constexpr std::uint32_t kSize = 4 + N * K::kSize;
    static constexpr std::uint32_t kAlign = 4;
    static constexpr std::size_t kWireItems = N;
    static Value Load(const std::uint8_t* at)
    {
        Value value{};
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = K::Load(at + 4 + i * K::kSize);
        }
        return value;
    }
    static void Store(std::uint8_t* at, const Value& value)
    {
        for (std::size_t i = 0; i < N; ++i) {
            K::Store(at + 4 + i * K::kSize, value[i]);
        }
    }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        for (std::size_t i = 0; i < N; ++i) {
            K::Wire(out + i, offset + 4 + static_cast<std::uint32_t>(i) * K::kSize);
        }
    }
};

/// Heavy cavalry, light cavalry, archer cavalry, pikemen, heavy infantry, archers, militia.
using FieldComposition = FieldValueObject<FieldF32, 7>;
/// The realm's advance bits in five words, first word first.
using FieldAdvances = FieldValueObject<FieldU32, 5>;

/// The scope of a scripted event: kind, two objects, random seed.
struct FieldScope {
    using Value = TQEventScope;
    static constexpr std::uint32_t kSize = TQEventScope::kRecordSize;
    static constexpr std::uint32_t kAlign = 4;
    static constexpr std::size_t kWireItems = 4;
    static Value Load(const std::uint8_t* at) { return TQEventScope::LoadBytes(at); }
    static void Store(std::uint8_t* at, const Value& value) { value.StoreBytes(at); }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        FieldU32::Wire(out, offset);
        FieldId::Wire(out + 1, offset + 4);
        FieldId::Wire(out + 2, offset + 12);
        FieldU32::Wire(out + 3, offset + 20);
    }
};

/// A character field of N bytes that holds at most N - 1 characters and their zero.
template <std::uint32_t N>
struct FieldText {
    using Value = std::string_view;
    static constexpr std::uint32_t kSize = N;
    static constexpr std::uint32_t kAlign = 1;
    static constexpr std::size_t kWireItems = 1;
    static Value Load(const std::uint8_t* at)
    {
        const char* text = reinterpret_cast<const char*>(at);
        return Value(text, strnlen(text, N));
    }
    /// Cuts a longer text to fit and clears the rest of the field.
    static void Store(std::uint8_t* at, Value value)
    {
        const std::size_t length = std::min<std::size_t>(value.size(), N - 1);
        std::memcpy(at, value.data(), length);
        std::memset(at + length, 0, N - length);
    }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        out[0] = EventWireItem{EventWire::Text, EventWire::Byte, static_cast<std::uint16_t>(offset),
                               static_cast<std::uint16_t>(N)};
    }
};

/// N bytes that travel as they stand.
template <std::uint32_t N>
struct FieldBlock {
    using Value = std::span<const std::uint8_t>;
    static constexpr std::uint32_t kSize = N;
    static constexpr std::uint32_t kAlign = 1;
    static constexpr std::size_t kWireItems = 1;
    static Value Load(const std::uint8_t* at) { return Value(at, N); }
    /// Copies what fits; the bytes after a shorter block are cleared.
    static void Store(std::uint8_t* at, Value value)
    {
        const std::size_t length = std::min<std::size_t>(value.size(), N);
        if (length > 0) {
            std::memcpy(at, value.data(), length);
        }
        std::memset(at + length, 0, N - length);
    }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        out[0] = EventWireItem{EventWire::Block, EventWire::Byte, static_cast<std::uint16_t>(offset),
                               static_cast<std::uint16_t>(N)};
    }
};

/// Bytes whose meaning no code knows: they keep the record's size and never travel.
template <std::uint32_t N>
struct FieldReserved {
    static constexpr std::uint32_t kSize = N;
    static constexpr std::uint32_t kAlign = 4;
    static constexpr std::size_t kWireItems = 0;
    static constexpr void Wire(EventWireItem*, std::uint32_t) {}
};

/// A field that stays in the record but does not travel.
template <class K>
struct FieldUnsent : K {
    static constexpr std::size_t kWireItems = 0;
    static constexpr void Wire(EventWireItem*, std::uint32_t) {}
};

/// N values of one kind one after the other.
template <class K, std::size_t N>
struct FieldArray {
    using Element = K;
    using Value = std::array<typename K::Value, N>;
    static constexpr std::size_t kElements = N;
    static constexpr std::uint32_t kSize = N * K::kSize;
    static constexpr std::uint32_t kAlign = K::kAlign;
    static constexpr std::size_t kWireItems = N * K::kWireItems;
    static Value Load(const std::uint8_t* at)
    {
        Value value{};
        for (std::size_t i = 0; i < N; ++i) {
            value[i] = K::Load(at + i * K::kSize);
        }
        return value;
    }
    static void Store(std::uint8_t* at, const Value& value)
    {
        for (std::size_t i = 0; i < N; ++i) {
            K::Store(at + i * K::kSize, value[i]);
        }
    }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        for (std::size_t i = 0; i < N; ++i) {
            K::Wire(out + i * K::kWireItems, offset + static_cast<std::uint32_t>(i) * K::kSize);
        }
    }
};

/// C columns of E values each, kept column after column but sent row by row: for
/// each entry index the entry of every column in turn. Element i is entry i % E of
/// column i / E.
template <class K, std::size_t C, std::size_t E>
struct FieldColumns {
    using Element = K;
    /// Every element in the record's order: column after column.
    using Value = typename FieldArray<K, C * E>::Value;
    static constexpr std::size_t kElements = C * E;
    static constexpr std::uint32_t kSize = C * E * K::kSize;
    static constexpr std::uint32_t kAlign = K::kAlign;
    static constexpr std::size_t kWireItems = C * E * K::kWireItems;
    static Value Load(const std::uint8_t* at) { return FieldArray<K, C * E>::Load(at); }
    static void Store(std::uint8_t* at, const Value& value) { FieldArray<K, C * E>::Store(at, value); }
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        for (std::size_t entry = 0; entry < E; ++entry) {
            for (std::size_t column = 0; column < C; ++column) {
                K::Wire(out + (entry * C + column) * K::kWireItems,
                        offset + static_cast<std::uint32_t>(column * E + entry) * K::kSize);
            }
        }
    }
};

/// The 16-bit number of the entries that end a variable-size record.
struct FieldCount : FieldU16 {
    static constexpr bool kIsCount = true;
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        out[0] = EventWireItem{EventWire::Count, EventWire::Byte, static_cast<std::uint16_t>(offset), 0};
    }
};

/// The entries that end a variable-size record, as many as the count before them
/// says. Its size here is that of one entry: the fixed part of the record makes room
/// for one.
template <class K>
struct FieldEntries {
    using Element = K;
    static constexpr std::size_t kElements = 0; ///< as many as the count says
    static constexpr bool kIsEntries = true;
    static constexpr std::uint32_t kSize = K::kSize;
    static constexpr std::uint32_t kAlign = K::kAlign;
    static constexpr std::size_t kWireItems = 1;
    static constexpr void Wire(EventWireItem* out, std::uint32_t offset)
    {
        EventWireItem element[1];
        K::Wire(element, 0);
        out[0] = EventWireItem{EventWire::Entries, element[0].wire, static_cast<std::uint16_t>(offset),
                               static_cast<std::uint16_t>(K::kSize)};
    }
};

/// An offset that no record reaches: the field of an index past an array's end.
inline constexpr std::uint32_t kOutsideRecord = 0xFFFFFFFFU;

/// A field of kind K at its offset in record R. The record is part of the field's
/// type, so that an event over one record cannot read a field of another.
template <class K, class R>
struct EventField {
    using Kind = K;
    using Record = R;
    std::uint32_t offset = 0;

    /// Element index of an array, column set or the counted entries; an index past a
    /// fixed array's end names no byte of the record.
    constexpr auto At(std::size_t index) const
        requires requires { typename K::Element; }
    {
        const bool past = K::kElements != 0 && index >= K::kElements;
        const std::uint64_t at = offset + static_cast<std::uint64_t>(index) * K::Element::kSize;
        if (past || at >= kOutsideRecord) {
            return EventField<typename K::Element, R>{kOutsideRecord};
        }
        return EventField<typename K::Element, R>{static_cast<std::uint32_t>(at)};
    }
};

/// The base of a record's description: the record declares its fields as Field<K>,
/// which binds each of them to it.
template <class R>
struct EventRecord {
    template <class K>
    using Field = EventField<K, R>;
};

/// The largest record whose size still fits the 16-bit length word (size + 2).
inline constexpr std::uint32_t kLargestEventRecord = 0xFFFF - 2;

/// What one record's field list gives: its size and its payload items.
template <std::size_t N>
struct EventRecordDescription {
    std::uint32_t size = CTQEvent::kHeaderSize; ///< whole record, or the fixed part of a counted one
    std::uint32_t countOffset = 0;         ///< counted records: where the count lies
    std::uint32_t entriesOffset = 0;       ///< counted records: where the first entry lies
    std::uint32_t entrySize = 0;           ///< counted records: bytes of one entry; 0 otherwise
    std::array<EventWireItem, N> wire{};
};

namespace EventRecordRules {

constexpr std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

template <class K>
constexpr bool IsCount()
{
    if constexpr (requires { K::kIsCount; }) {
        return K::kIsCount;
    }
    return false;
}

template <class K>
constexpr bool IsEntries()
{
    if constexpr (requires { K::kIsEntries; }) {
        return K::kIsEntries;
    }
    return false;
}

} // namespace EventRecordRules

/// Lays the fields after the header in the order given and checks at compile time
/// that each starts where the one before it ends (aligned), that counted entries
/// come last, right after their count, and that the record fits a message.
template <class R = void, class... K>
consteval auto DescribeRecord(const EventField<K, R>&... fields)
{
    using namespace EventRecordRules;
    EventRecordDescription<(K::kWireItems + ... + 0)> record;
    std::uint32_t end = CTQEvent::kHeaderSize;
    std::size_t item = 0;
    std::uint32_t previousOffset = 0;
    bool previousWasCount = false;
    bool ended = false;
    [[maybe_unused]] auto place = [&]<class Kind>(const EventField<Kind, R>& field) {
        if (ended) {
            throw "counted entries must end the record";
        }
        if (field.offset != AlignUp(end, Kind::kAlign)) {
            throw "a field does not start where the one before it ends";
        }
        if constexpr (IsEntries<Kind>()) {
            if (!previousWasCount) {
                throw "counted entries must follow their count";
            }
            record.countOffset = previousOffset;
            record.entriesOffset = field.offset;
            record.entrySize = Kind::kSize;
            ended = true;
        }
        previousWasCount = IsCount<Kind>();
        previousOffset = field.offset;
        Kind::Wire(record.wire.data() + item, field.offset);
        item += Kind::kWireItems;
        end = field.offset + Kind::kSize;
    };
    (place(fields), ...);
    if (previousWasCount) {
        throw "a count must be followed by its entries";
    }
    record.size = AlignUp(end, 4);
    if (record.size > kLargestEventRecord) {
        throw "the record does not fit a message";
    }
    return record;
}

/// A counted record reports two bytes more than its fixed part and its entries.
inline constexpr std::uint32_t kCountedRecordSlack = 2;
/// The most lists that one record's entries are split into.
inline constexpr std::size_t kMostSubCounts = 4;

/// A record's description without its type: what the catalogue, the factory and
/// the packer look at.
struct EventRecordLayout {
    std::uint32_t size = CTQEvent::kHeaderSize; ///< whole record, or the fixed part of a counted one
    std::uint32_t countOffset = 0;
    std::uint32_t entriesOffset = 0;
    std::uint32_t entrySize = 0;           ///< 0: the record has a fixed size
    std::span<const EventWireItem> wire;   ///< the payload items in message order
    /// Records whose entries are several lists one after the other: where the 32-bit
    /// number of each list lies; 0 ends the list.
    std::array<std::uint16_t, kMostSubCounts> subCounts{};

    bool IsCounted() const { return entrySize != 0; }
    /// Whether the numbers of the lists add up to the entry count, so that no list
    /// reaches past the entries (a record without lists always does).
    bool SubCountsAddUp(const std::uint8_t* record) const
    {
        if (subCounts[0] == 0) {
            return true;
        }
        std::uint64_t sum = 0;
        for (const std::uint16_t offset : subCounts) {
            if (offset != 0) {
                sum += LoadU32(record + offset);
            }
        }
        return sum == LoadU16(record + countOffset);
    }
    /// The size that the record reports: the fixed size, or the fixed part plus 2
    /// plus the entries that its count names, cut to 16 bits. A record too short to
    /// hold its count counts as having none.
    std::uint32_t SizeOf(const std::uint8_t* record, std::uint32_t available) const
    {
        if (!IsCounted()) {
            return size;
        }
        const std::uint32_t count = available >= countOffset + 2 ? LoadU16(record + countOffset) : 0;
        return static_cast<std::uint16_t>(size + kCountedRecordSlack + entrySize * count);
    }
    /// Whether a received record of `length` bytes is whole for this layout: exactly
    /// the fixed size, or exactly the fixed part plus 2 plus the entries of its count
    /// (reckoned without the 16-bit cut, so that no entry lies past the end).
    bool Fits(const std::uint8_t* record, std::uint32_t length) const
    {
        if (!IsCounted()) {
            return length == size;
        }
        if (length < countOffset + 2) {
            return false;
        }
        return length == size + kCountedRecordSlack + entrySize * LoadU16(record + countOffset);
    }
};

/// Where the numbers of record D's lists lie: its kSubCounts, when it has them.
template <class D>
constexpr std::array<std::uint16_t, kMostSubCounts> SubCountOffsets()
{
    std::array<std::uint16_t, kMostSubCounts> offsets{};
    if constexpr (requires { D::kSubCounts; }) {
        static_assert(D::kSubCounts.size() <= kMostSubCounts && D::kRecord.entrySize != 0);
        for (std::size_t i = 0; i < D::kSubCounts.size(); ++i) {
            static_assert(std::is_same_v<typename std::remove_cvref_t<decltype(D::kSubCounts[0])>::Kind, FieldU32>);
            offsets[i] = static_cast<std::uint16_t>(D::kSubCounts[i].offset);
        }
    }
    return offsets;
}

/// The layout of record D, made from its one description.
template <class D>
inline constexpr EventRecordLayout kRecordLayout{D::kRecord.size,
                                                 D::kRecord.countOffset,
                                                 D::kRecord.entriesOffset,
                                                 D::kRecord.entrySize,
                                                 std::span<const EventWireItem>(D::kRecord.wire),
                                                 SubCountOffsets<D>()};
