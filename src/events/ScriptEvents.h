/** @file ScriptEvents.h The events of scripted events: trigger, option choice, effect execution, flags. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQGameEventEventData : EventRecord<CTQGameEventEventData> {
    static constexpr Field<FieldId> event{20};
    static constexpr Field<FieldId> country{28}; ///< the country it happens to
    /// A random number drawn by the poster, so that every machine evaluates the event alike.
    static constexpr Field<FieldU32> seed{36};
    /// In a selection (124) the same word carries the chosen option: 0 = A .. 3 = D.
    static constexpr Field<FieldU32> option{36};
    static constexpr auto kRecord = DescribeRecord(event, country, seed);
};

class CTQGameEventEvent : public CTQEventTemplate<CTQGameEventEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTriggerEventEventData : EventRecord<CTQTriggerEventEventData> {
    static constexpr Field<FieldScope> scope{20}; ///< a copy of the scope of the triggering condition
    static constexpr auto kRecord = DescribeRecord(scope);
};

class CTQTriggerEventEvent : public CTQEventTemplate<CTQTriggerEventEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSelectEffectEventEventData : EventRecord<CTQSelectEffectEventEventData> {
    static constexpr Field<FieldId> event{20};
    static constexpr Field<FieldU32> option{28}; ///< the chosen option (0..3)
    static constexpr Field<FieldScope> scope{32}; ///< the event's scope
    static constexpr auto kRecord = DescribeRecord(event, option, scope);
};

class CTQSelectEffectEventEvent : public CTQEventTemplate<CTQSelectEffectEventEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQExecuteEffectEventEventData : EventRecord<CTQExecuteEffectEventEventData> {
    static constexpr Field<FieldScope> scope{20}; ///< the scope of the effects
    static constexpr Field<FieldU32> value{44};
    static constexpr auto kRecord = DescribeRecord(scope, value);
};

class CTQExecuteEffectEventEvent : public CTQEventTemplate<CTQExecuteEffectEventEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFlagEventData : EventRecord<CTQFlagEventData> {
    static constexpr Field<FieldText<256>> name{20}; ///< the flag's name (at most 255 characters travel)
    static constexpr Field<FieldI32> value{276}; ///< the value to set or to add
    static constexpr auto kRecord = DescribeRecord(name, value);
};

class CTQFlagEvent : public CTQEventTemplate<CTQFlagEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
