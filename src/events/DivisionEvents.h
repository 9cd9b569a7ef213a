/** @file DivisionEvents.h The events by which divisions are created, added, removed, upgraded, reinforced and lost. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQDivisionEventData : EventRecord<CTQDivisionEventData> {
    static constexpr Field<FieldId> division{20}; ///< the identity that the new division receives
    static constexpr Field<FieldU32> value{28};
    static constexpr Field<FieldId> second{32};
    static constexpr Field<FieldI32> value1{40};
    static constexpr Field<FieldAdvances> advances{44}; ///< the advance set that goes with the division
    static constexpr Field<FieldComposition> troops{68}; ///< the division's troops
    static constexpr Field<FieldBool> flag1{100};
    static constexpr Field<FieldBool> flag2{104};
    static constexpr Field<FieldBool> flag3{108};
    static constexpr Field<FieldU32> value2{112};
    static constexpr auto kRecord = DescribeRecord(division, value, second, value1, advances, troops, flag1, flag2,
                                                   flag3, value2);
};

class CTQDivisionEvent : public CTQEventTemplate<CTQDivisionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDivisionLossesEventData : EventRecord<CTQDivisionLossesEventData> {
    static constexpr Field<FieldId> division{20}; ///< the identity that the new division receives
    static constexpr Field<FieldU32> value{28};
    static constexpr Field<FieldId> second{32};
    static constexpr Field<FieldI32> value1{40};
    static constexpr Field<FieldAdvances> advances{44}; ///< the advance set that goes with the division
    static constexpr Field<FieldComposition> troops{68}; ///< the division's troops
    static constexpr Field<FieldBool> flag1{100};
    static constexpr Field<FieldBool> flag2{104};
    static constexpr Field<FieldBool> flag3{108};
    static constexpr Field<FieldU32> value2{112};
    static constexpr Field<FieldComposition> losses{116}; ///< the troops lost
    static constexpr Field<FieldF32> value3{148};
    static constexpr auto kRecord = DescribeRecord(division, value, second, value1, advances, troops, flag1, flag2,
                                                   flag3, value2, losses, value3);
};

class CTQDivisionLossesEvent : public CTQEventTemplate<CTQDivisionLossesEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQAddDivisionEventData : EventRecord<CTQAddDivisionEventData> {
    static constexpr Field<FieldId> unit{20};
    static constexpr Field<FieldId> division{28}; ///< the division added or removed
    static constexpr Field<FieldI32> value{36}; ///< a further number (0 when posted)
    static constexpr auto kRecord = DescribeRecord(unit, division, value);
};

class CTQAddDivisionEvent : public CTQEventTemplate<CTQAddDivisionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQKillDivisionEventData : EventRecord<CTQKillDivisionEventData> {
    static constexpr Field<FieldId> division{20};
    static constexpr Field<FieldBool> flag1{28};
    static constexpr Field<FieldBool> flag2{32};
    static constexpr Field<FieldI32> value{36}; ///< a further number (0 when posted)
    static constexpr auto kRecord = DescribeRecord(division, flag1, flag2, value);
};

class CTQKillDivisionEvent : public CTQEventTemplate<CTQKillDivisionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

class CTQUpgradeDivisionEvent : public CTQEventTemplate<CTQKillDivisionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQReinforceDivisionEventData : EventRecord<CTQReinforceDivisionEventData> {
    static constexpr Field<FieldId> division{20};
    static constexpr Field<FieldF32> amount{28}; ///< the reinforcement (0 when posted)
    static constexpr auto kRecord = DescribeRecord(division, amount);
};

class CTQReinforceDivisionEvent : public CTQEventTemplate<CTQReinforceDivisionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQUpdateDivisionData : EventRecord<CTQUpdateDivisionData> {
    static constexpr Field<FieldReserved<12>> reserved{20}; ///< bytes whose meaning no code knows
    static constexpr auto kRecord = DescribeRecord(reserved);
};

class CTQUpdateDivisionEvent : public CTQEventTemplate<CTQUpdateDivisionData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
