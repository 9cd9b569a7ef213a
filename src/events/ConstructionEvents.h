/** @file ConstructionEvents.h The events of constructions and projects. */
#pragma once

#include "events/CTQEventTemplate.h"

// Lays out the records for constructions, projects and developments, and gives each an event class
// that inherits its constructors from the shared template. Most of what the records hold are
// 8-byte ids, and kRecord lists them in offset order from 20 on. The records don't derive from one
// another, so a field added to one leaves the others as they are.
struct CTQConstructionSpriteEventData : EventRecord<CTQConstructionSpriteEventData> {
    static constexpr Field<FieldId> construction{20};
    static constexpr Field<FieldI32> value{28};
    static constexpr auto kRecord = DescribeRecord(construction, value);
};

class CTQConstructionSpriteEvent : public CTQEventTemplate<CTQConstructionSpriteEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProjectEventData : EventRecord<CTQProjectEventData> {
    static constexpr Field<FieldId> first{20}; ///< the posting object's id
    static constexpr Field<FieldId> second{28};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQProjectEvent : public CTQEventTemplate<CTQProjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

// Begins with the same two ids at the same offsets as CTQProjectEventData, but is a record of its
// own and goes on with a third id and a flag.
struct CTQStartProjectEventData : EventRecord<CTQStartProjectEventData> {
    static constexpr Field<FieldId> first{20}; ///< the posting object's id
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldId> third{36};
    static constexpr Field<FieldBool> flag{44};
    static constexpr auto kRecord = DescribeRecord(first, second, third, flag);
};

class CTQStartProjectEvent : public CTQEventTemplate<CTQStartProjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDeployDevelopmentEventData : EventRecord<CTQDeployDevelopmentEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldId> third{36};
    static constexpr Field<FieldId> fourth{44};
    // Four ids of 8 bytes from offset 20 on end at 52, where this number starts.
    static constexpr Field<FieldI32> value{52};
    static constexpr auto kRecord = DescribeRecord(first, second, third, fourth, value);
};

class CTQDeployDevelopmentEvent : public CTQEventTemplate<CTQDeployDevelopmentEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
