/** @file ProvinceEvents.h The events that change provinces: owner, controller, culture, religion, income, names. */
#pragma once

#include "events/CTQEventTemplate.h"

// Declares the payload records of events about provinces and gives each an event class, which adds
// only the constructors inherited from CTQEventTemplate. A field ties a value type to its byte
// offset in the record, and kRecord lists the fields that travel, so one list serves both packing
// and reading back. The fields begin at offset 20. A field declared but left out of kRecord would
// arrive as zero. Changing a type or the list changes the message, so sender and receiver must be
// built with the same declarations.
struct CTQProvEventData : EventRecord<CTQProvEventData> {
    static constexpr Field<FieldI32> province{20};
    static constexpr auto kRecord = DescribeRecord(province);
};

class CTQProvEvent : public CTQEventTemplate<CTQProvEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvChangeEventData : EventRecord<CTQProvChangeEventData> {
    static constexpr Field<FieldI32> province{20}; ///< the province whose controller or owner changes
    /// An identity that the receiving country resolves with the province.
    static constexpr Field<FieldId> object{24};
    // The identity fills bytes 24 to 31, so a field added after it would start at 32 and must be
    // listed here to travel.
    static constexpr auto kRecord = DescribeRecord(province, object);
};

class CTQProvChangeEvent : public CTQEventTemplate<CTQProvChangeEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The payload names no province; the only address that travels with the amount is the receiver's
// kind and number in the message header.
struct CTQProvinceIncomeData : EventRecord<CTQProvinceIncomeData> {
    static constexpr Field<FieldF32> amount{20};
    static constexpr auto kRecord = DescribeRecord(amount);
};

class CTQProvinceIncomeEvent : public CTQEventTemplate<CTQProvinceIncomeData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceCultureEventData : EventRecord<CTQProvinceCultureEventData> {
    /// The culture index; it comes first, and the host's realm-command check reads the
    /// province from the second field.
    static constexpr Field<FieldI32> value{20};
    // Most records here hold the province at 20, this one at 24. With culture 7 and province 300,
    // reading the word at 20 as the province would give 7.
    static constexpr Field<FieldI32> province{24};
    static constexpr auto kRecord = DescribeRecord(value, province);
};

class CTQProvinceCultureEvent : public CTQEventTemplate<CTQProvinceCultureEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// The layout equals that of the culture record, so the bytes alone do not tell the two apart; the
// type in the header does.
struct CTQProvinceReligionEventData : EventRecord<CTQProvinceReligionEventData> {
    static constexpr Field<FieldI32> value{20}; ///< the religion index, before the province as for the culture
    static constexpr Field<FieldI32> province{24};
    static constexpr auto kRecord = DescribeRecord(value, province);
};

class CTQProvinceReligionEvent : public CTQEventTemplate<CTQProvinceReligionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIndustryEventData : EventRecord<CTQIndustryEventData> {
    static constexpr Field<FieldI32> province{20};
    static constexpr Field<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQIndustryEvent : public CTQEventTemplate<CTQIndustryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQInfrastructureEventData : EventRecord<CTQInfrastructureEventData> {
    static constexpr Field<FieldI32> province{20};
    // A float, so fractions survive the trip.
    static constexpr Field<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQInfrastructureEvent : public CTQEventTemplate<CTQInfrastructureEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// One record serves both the coastal and the land fort class, so a change to its fields alters
// both messages.
struct CTQFortEventData : EventRecord<CTQFortEventData> {
    static constexpr Field<FieldI32> province{20};
    static constexpr Field<FieldF32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQCoastalFortEvent : public CTQEventTemplate<CTQFortEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

class CTQLandFortEvent : public CTQEventTemplate<CTQFortEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProvinceKeypointsData : EventRecord<CTQProvinceKeypointsData> {
    static constexpr Field<FieldI32> province{20};
    // An integer at the offset where the fort record has a float. The two are not interchangeable:
    // the bits of the float 1.0 read as an integer give 1065353216.
    static constexpr Field<FieldI32> amount{24};
    static constexpr auto kRecord = DescribeRecord(province, amount);
};

class CTQProvinceKeypointsEvent : public CTQEventTemplate<CTQProvinceKeypointsData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQChangeModifierEventData : EventRecord<CTQChangeModifierEventData> {
    static constexpr Field<FieldI32> modifier{20}; ///< a number given by the poster (the modifier)
    // Takes eight bytes, 24 to 31, and is the only date in these province records.
    static constexpr Field<FieldDate> date{24};
    static constexpr auto kRecord = DescribeRecord(modifier, date);
};

class CTQChangeModifierEvent : public CTQEventTemplate<CTQChangeModifierEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRenameObjectEventData : EventRecord<CTQRenameObjectEventData> {
    static constexpr Field<FieldId> object{20}; ///< the object to rename
    static constexpr Field<FieldText<64>> name{28}; ///< the new name (at most 63 characters travel)
    // The name fills bytes 28 to 91, which makes the record 92 bytes long. Byte 91 is the one that
    // packing sets to zero, so a name of 64 characters loses its last.
    static constexpr auto kRecord = DescribeRecord(object, name);
};

class CTQRenameObjectEvent : public CTQEventTemplate<CTQRenameObjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
