/** @file GenericEvents.h The events over the generic records: the bare header, one or two plain values, one id. */
#pragma once

#include "events/CTQEventTemplate.h"

/// The header alone: the events that carry nothing but their type.
struct CTQEventData {
    static constexpr auto kRecord = DescribeRecord();
};

class CTQGenericEvent : public CTQEventTemplate<CTQEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntData {
    static constexpr EventField<FieldI32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQIntEvent : public CTQEventTemplate<CTQIntData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFloatEventData {
    /// The one number of the type (a modifier, a loyalty or privilege change, a siege change).
    static constexpr EventField<FieldF32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQFloatEvent : public CTQEventTemplate<CTQFloatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIdEventData {
    static constexpr EventField<FieldId> id{20}; ///< the object that the type acts on
    static constexpr auto kRecord = DescribeRecord(id);
};

class CTQIdEvent : public CTQEventTemplate<CTQIdEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIdentityEventData {
    static constexpr EventField<FieldId> id{20}; ///< the object that the type acts on
    static constexpr auto kRecord = DescribeRecord(id);
};

class CTQIdentityEvent : public CTQEventTemplate<CTQIdentityEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntIntEventData {
    /// The province id for the province types; for the two advance types a 32-bit value of the country that posts the
    /// event.
    static constexpr EventField<FieldI32> first{20};
    /// The improvement, effect or advance index (for 446 a value given by the poster).
    static constexpr EventField<FieldI32> second{24};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQIntIntEvent : public CTQEventTemplate<CTQIntIntEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntFloatEventData {
    static constexpr EventField<FieldI32> index{20}; ///< what the type changes
    static constexpr EventField<FieldF32> amount{24}; ///< by how much or to what
    static constexpr auto kRecord = DescribeRecord(index, amount);
};

class CTQIntFloatEvent : public CTQEventTemplate<CTQIntFloatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

/// No code of the game raises it.
struct CTQBoolData {
    static constexpr EventField<FieldBool> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQBoolEvent : public CTQEventTemplate<CTQBoolData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

/// No code of the game raises it.
struct CTQResourceData {
    static constexpr EventField<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQResourceEvent : public CTQEventTemplate<CTQResourceData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
