/** @file GenericEvents.h The events over the generic records: the bare header, one or two plain values, one id. */
#pragma once

#include "events/CTQEventTemplate.h"

/// The header alone: the events that carry nothing but their type.
struct CTQEventData : EventRecord<CTQEventData> {
    static constexpr auto kRecord = DescribeRecord();
};

class CTQGenericEvent : public CTQEventTemplate<CTQEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntData : EventRecord<CTQIntData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQIntEvent : public CTQEventTemplate<CTQIntData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFloatEventData : EventRecord<CTQFloatEventData> {
    /// The one number of the type (a modifier, a loyalty or privilege change, a siege change).
    static constexpr Field<FieldF32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQFloatEvent : public CTQEventTemplate<CTQFloatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIdEventData : EventRecord<CTQIdEventData> {
    static constexpr Field<FieldId> id{20}; ///< the object that the type acts on
    static constexpr auto kRecord = DescribeRecord(id);
};

class CTQIdEvent : public CTQEventTemplate<CTQIdEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIdentityEventData : EventRecord<CTQIdentityEventData> {
    static constexpr Field<FieldId> id{20}; ///< the object that the type acts on
    static constexpr auto kRecord = DescribeRecord(id);
};

class CTQIdentityEvent : public CTQEventTemplate<CTQIdentityEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntIntEventData : EventRecord<CTQIntIntEventData> {
    /// The province id for the province types; for the two advance types a 32-bit value of the country that posts the
    /// event.
    static constexpr Field<FieldI32> first{20};
    /// The improvement, effect or advance index (for 446 a value given by the poster).
    static constexpr Field<FieldI32> second{24};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQIntIntEvent : public CTQEventTemplate<CTQIntIntEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntFloatEventData : EventRecord<CTQIntFloatEventData> {
    static constexpr Field<FieldI32> index{20}; ///< what the type changes
    static constexpr Field<FieldF32> amount{24}; ///< by how much or to what
    static constexpr auto kRecord = DescribeRecord(index, amount);
};

class CTQIntFloatEvent : public CTQEventTemplate<CTQIntFloatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

/// No code of the game raises it.
struct CTQBoolData : EventRecord<CTQBoolData> {
    static constexpr Field<FieldBool> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQBoolEvent : public CTQEventTemplate<CTQBoolData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

/// No code of the game raises it.
struct CTQResourceData : EventRecord<CTQResourceData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQResourceEvent : public CTQEventTemplate<CTQResourceData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
