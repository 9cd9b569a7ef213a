/** @file UnitEvents.h The events by which armies and fleets are built, moved, merged, transferred and lose troops. */
#pragma once

#include "events/CTQEventTemplate.h"

// Declares the payload records of events about armies, fleets and convoys, with an event class for
// each that only inherits the constructors of CTQEventTemplate. Packing takes the fields named in
// kRecord from their offsets, and reading back puts them at the same offsets in a zeroed block.
// The position of the unit differs between records, and some carry no unit at all, so a handler
// has to choose the record by the event's type before it reads a field. Identities and dates take
// eight bytes each, and narrower values are spaced so that the next field starts at a multiple of
// four.
struct CTQUnitEventData : EventRecord<CTQUnitEventData> {
    static constexpr Field<FieldId> unit{20};
    static constexpr Field<FieldBool> flag{28}; ///< the type's switch (every poster sends true)
    static constexpr auto kRecord = DescribeRecord(unit, flag);
};

class CTQUnitEvent : public CTQEventTemplate<CTQUnitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The value comes before the unit here, the reverse of the server move update. It fills bytes 20
// and 21, and the unit starts at 24; bytes 22 and 23 belong to no field, so nothing stored there
// would travel.
struct CTQUnitMoveEventData : EventRecord<CTQUnitMoveEventData> {
    static constexpr Field<FieldU16> value{20};
    static constexpr Field<FieldId> unit{24};
    static constexpr auto kRecord = DescribeRecord(value, unit);
};

class CTQUnitMoveEvent : public CTQEventTemplate<CTQUnitMoveEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Two dates and no unit: the payload does not say whose move it dates, and only the header's
// receiver can address it.
struct CTQUnitMoveDateEventData : EventRecord<CTQUnitMoveDateEventData> {
    static constexpr Field<FieldDate> first{20};
    static constexpr Field<FieldDate> second{28};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQUnitMoveDateEvent : public CTQEventTemplate<CTQUnitMoveDateEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQUnitMoveAddDestEventData : EventRecord<CTQUnitMoveAddDestEventData> {
    static constexpr Field<FieldId> unit{20};
    // Sixteen bits wide, so 65535 is the largest id that fits; a larger number would be cut to its
    // low bits, 65537 becoming 1.
    static constexpr Field<FieldU16> destination{28}; ///< the destination province id
    /// The destination replaces the path; otherwise it is added after the current one.
    static constexpr Field<FieldBool> replace{32};
    // Starts at 36 because the switch before it has the whole word at 32 to itself.
    static constexpr Field<FieldDate> date{36}; ///< the date of the order
    static constexpr auto kRecord = DescribeRecord(unit, destination, replace, date);
};

class CTQUnitMoveAddDestEvent : public CTQEventTemplate<CTQUnitMoveAddDestEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The identity is the whole payload, so what is to happen to the unit is told by the event type
// alone.
struct CTQPhantomZoneEventData : EventRecord<CTQPhantomZoneEventData> {
    static constexpr Field<FieldId> unit{20};
    static constexpr auto kRecord = DescribeRecord(unit);
};

class CTQPhantomZoneEvent : public CTQEventTemplate<CTQPhantomZoneEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The unit is at 20 and the value at 28, whereas the move record has the value at 20 and the unit
// at 24. Reading one through the other's fields would mix parts of an identity with the value.
struct CTQUnitServerMoveUpdateEventData : EventRecord<CTQUnitServerMoveUpdateEventData> {
    static constexpr Field<FieldId> unit{20};
    static constexpr Field<FieldU16> value{28};
    static constexpr auto kRecord = DescribeRecord(unit, value);
};

class CTQUnitServerMoveUpdateEvent : public CTQEventTemplate<CTQUnitServerMoveUpdateEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Carries a switch and no identity, so the record itself does not name the unit that is finished.
struct CTQUnitFinishedEventData : EventRecord<CTQUnitFinishedEventData> {
    static constexpr Field<FieldBool> flag{20};
    static constexpr auto kRecord = DescribeRecord(flag);
};

class CTQUnitFinishedEvent : public CTQEventTemplate<CTQUnitFinishedEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Holds a single pair, so a longer list needs one event for each unit that is merged. Merging
// units 5, 6 and 7 into 5 takes two records, 5 with 6 and 5 with 7.
struct CTQUnitMergeEventData : EventRecord<CTQUnitMergeEventData> {
    /// The unit that the others are merged into (the first unit of the list).
    static constexpr Field<FieldId> into{20};
    static constexpr Field<FieldId> unit{28}; ///< the unit that is merged
    static constexpr auto kRecord = DescribeRecord(into, unit);
};

class CTQUnitMergeEvent : public CTQEventTemplate<CTQUnitMergeEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTransferTroopsEventData : EventRecord<CTQTransferTroopsEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    // Signed, and placed at 36 directly after the two identities, which fill bytes 20 to 35.
    static constexpr Field<FieldI32> value{36};
    static constexpr auto kRecord = DescribeRecord(first, second, value);
};

class CTQTransferTroopsEvent : public CTQEventTemplate<CTQTransferTroopsEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTransferLeaderEventData : EventRecord<CTQTransferLeaderEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    // Shares the offset 36 with the value of the troop transfer, but is an eight-byte identity
    // that ends at 43.
    static constexpr Field<FieldId> third{36};
    static constexpr auto kRecord = DescribeRecord(first, second, third);
};

class CTQTransferLeaderEvent : public CTQEventTemplate<CTQTransferLeaderEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The three losses are floats and the last word is an integer, although all four lie side by side
// from 32 to 47. A loss read as an integer gives its bit pattern and not a rounded number.
struct CTQUnitSizeLossesData : EventRecord<CTQUnitSizeLossesData> {
    static constexpr Field<FieldId> unit{20};
    static constexpr Field<FieldBool> flag{28};
    static constexpr Field<FieldF32> loss1{32};
    static constexpr Field<FieldF32> loss2{36};
    static constexpr Field<FieldF32> loss3{40};
    static constexpr Field<FieldI32> value{44};
    static constexpr auto kRecord = DescribeRecord(unit, flag, loss1, loss2, loss3, value);
};

class CTQUnitSizeLossesEvent : public CTQEventTemplate<CTQUnitSizeLossesData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The amount precedes the index, and no unit is named in the payload. Swapping the two in kRecord
// on one machine only would make the other read float bits as the index.
struct CTQUnitModifierData : EventRecord<CTQUnitModifierData> {
    static constexpr Field<FieldF32> amount{20};
    static constexpr Field<FieldI32> index{24};
    static constexpr auto kRecord = DescribeRecord(amount, index);
};

class CTQUnitModifierEvent : public CTQEventTemplate<CTQUnitModifierData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBuildArmyEventData : EventRecord<CTQBuildArmyEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldF32> amount{24};
    static constexpr Field<FieldDate> date{28}; ///< a first date of the order
    // Lies between the two dates, so the dates are at 28 and 44 and cannot be read as a pair of
    // neighbours.
    static constexpr Field<FieldId> unit{36}; ///< the unit being built (the null id when posted)
    static constexpr Field<FieldDate> today{44}; ///< the date of posting
    static constexpr Field<FieldId> first{52};
    static constexpr Field<FieldId> second{60};
    static constexpr Field<FieldId> third{68};
    // The eight fields follow each other without a gap: two words from 20 to 27, then six values
    // of eight bytes from 28 to 75. A further field would start at 76.
    static constexpr auto kRecord = DescribeRecord(value, amount, date, unit, today, first, second, third);
};

class CTQBuildArmyEvent : public CTQEventTemplate<CTQBuildArmyEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Field for field the same layout as the army record, but declared on its own, so a change made to
// one does not reach the other. Code that handles both orders alike depends on the two staying
// equal.
struct CTQBuildFleetEventData : EventRecord<CTQBuildFleetEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldF32> amount{24};
    static constexpr Field<FieldDate> date{28};
    static constexpr Field<FieldId> unit{36};
    static constexpr Field<FieldDate> today{44};
    static constexpr Field<FieldId> first{52};
    static constexpr Field<FieldId> second{60};
    static constexpr Field<FieldId> third{68};
    static constexpr auto kRecord = DescribeRecord(value, amount, date, unit, today, first, second, third);
};

class CTQBuildFleetEvent : public CTQEventTemplate<CTQBuildFleetEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Unlike the unit records, this one is keyed by a country number, with two float amounts behind
// it, and ends at byte 31.
struct CTQConvoyEventData : EventRecord<CTQConvoyEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the posting country
    static constexpr Field<FieldF32> first{24};
    static constexpr Field<FieldF32> second{28};
    static constexpr auto kRecord = DescribeRecord(country, first, second);
};

class CTQConvoyEvent : public CTQEventTemplate<CTQConvoyEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
