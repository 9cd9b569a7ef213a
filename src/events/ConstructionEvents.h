/** @file ConstructionEvents.h The events of constructions and projects. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQConstructionSpriteEventData {
    static constexpr EventField<FieldId> construction{20};
    static constexpr EventField<FieldI32> value{28};
    static constexpr auto kRecord = DescribeRecord(construction, value);
};

class CTQConstructionSpriteEvent : public CTQEventTemplate<CTQConstructionSpriteEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQProjectEventData {
    static constexpr EventField<FieldId> first{20}; ///< the posting object's id
    static constexpr EventField<FieldId> second{28};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQProjectEvent : public CTQEventTemplate<CTQProjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQStartProjectEventData {
    static constexpr EventField<FieldId> first{20}; ///< the posting object's id
    static constexpr EventField<FieldId> second{28};
    static constexpr EventField<FieldId> third{36};
    static constexpr EventField<FieldBool> flag{44};
    static constexpr auto kRecord = DescribeRecord(first, second, third, flag);
};

class CTQStartProjectEvent : public CTQEventTemplate<CTQStartProjectEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDeployDevelopmentEventData {
    static constexpr EventField<FieldId> first{20};
    static constexpr EventField<FieldId> second{28};
    static constexpr EventField<FieldId> third{36};
    static constexpr EventField<FieldId> fourth{44};
    static constexpr EventField<FieldI32> value{52};
    static constexpr auto kRecord = DescribeRecord(first, second, third, fourth, value);
};

class CTQDeployDevelopmentEvent : public CTQEventTemplate<CTQDeployDevelopmentEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
