/** @file CombatEvents.h The events of combats and sieges. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQCombatEventData {
    static constexpr EventField<FieldI32> value{20};
    static constexpr EventField<FieldId> combat{24};
    /// A date given by the poster (the current date when a combat ends).
    static constexpr EventField<FieldDate> date{32};
    static constexpr auto kRecord = DescribeRecord(value, combat, date);
};

class CTQCombatEvent : public CTQEventTemplate<CTQCombatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCombatUnitEventData {
    static constexpr EventField<FieldId> combat{20};
    static constexpr EventField<FieldId> unit{28}; ///< the unit added or removed
    static constexpr EventField<FieldBool> flag{36}; ///< a switch taken from the combat
    static constexpr auto kRecord = DescribeRecord(combat, unit, flag);
};

class CTQCombatUnitEvent : public CTQEventTemplate<CTQCombatUnitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRetreatEventData {
    static constexpr EventField<FieldId> unit{20}; ///< the retreating unit
    static constexpr EventField<FieldI32> value{28};
    static constexpr EventField<FieldBool> flag{32}; ///< a switch taken from the combat
    static constexpr auto kRecord = DescribeRecord(unit, value, flag);
};

class CTQRetreatEvent : public CTQEventTemplate<CTQRetreatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRetreatMoraleEventData {
    static constexpr EventField<FieldReserved<4>> reserved{20}; ///< bytes whose meaning no code knows
    static constexpr auto kRecord = DescribeRecord(reserved);
};

class CTQRetreatMoraleEvent : public CTQEventTemplate<CTQRetreatMoraleEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSiegeResultEventData {
    static constexpr EventField<FieldId> object{20}; ///< the object of the siege
    static constexpr EventField<FieldI32> value1{28};
    static constexpr EventField<FieldI32> value2{32};
    static constexpr auto kRecord = DescribeRecord(object, value1, value2);
};

class CTQSiegeResultEvent : public CTQEventTemplate<CTQSiegeResultEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateFortressUnitEventData {
    static constexpr EventField<FieldId> id{20};
    static constexpr EventField<FieldI32> value{28};
    static constexpr EventField<FieldId> first{32};
    static constexpr EventField<FieldId> second{40};
    static constexpr EventField<FieldI32> value1{48};
    static constexpr EventField<FieldI32> value2{52};
    static constexpr EventField<FieldI32> value3{56};
    static constexpr auto kRecord = DescribeRecord(id, value, first, second, value1, value2, value3);
};

class CTQCreateFortressUnitEvent : public CTQEventTemplate<CTQCreateFortressUnitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFortressEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldI32> damage{24};
    static constexpr auto kRecord = DescribeRecord(province, damage);
};

class CTQFortressEvent : public CTQEventTemplate<CTQFortressEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQLevelEventData {
    static constexpr EventField<FieldF32> level{20};
    static constexpr auto kRecord = DescribeRecord(level);
};

class CTQLevelEvent : public CTQEventTemplate<CTQLevelEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleWonEventData {
    static constexpr EventField<FieldI32> value{20};
    static constexpr EventField<FieldId> id{24};
    static constexpr EventField<FieldCount> count{32};
    static constexpr EventField<FieldEntries<FieldU32>> entries{36};
    static constexpr auto kRecord = DescribeRecord(value, id, count, entries);
};

class CTQBattleWonEvent : public CTQEventTemplate<CTQBattleWonEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleLostEventData {
    static constexpr EventField<FieldI32> province{20};
    static constexpr EventField<FieldU16> value{24};
    static constexpr auto kRecord = DescribeRecord(province, value);
};

class CTQBattleLostEvent : public CTQEventTemplate<CTQBattleLostEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleResultEventData {
    /// The battle record's own word, which carries no game data.
    static constexpr EventField<FieldReserved<4>> battle{20};
    static constexpr EventField<FieldU32> value{24}; ///< the battle record's first number
    static constexpr EventField<FieldDate> first{28}; ///< first date of the battle record
    static constexpr EventField<FieldDate> second{36}; ///< second date of the battle record
    static constexpr EventField<FieldComposition> sideA{44}; ///< the first side's troops
    static constexpr EventField<FieldComposition> sideB{76}; ///< the second side's troops
    static constexpr EventField<FieldBool> flag1{108};
    static constexpr EventField<FieldBool> flag2{112};
    static constexpr EventField<FieldU32> value1{116};
    static constexpr EventField<FieldU32> value2{120};
    static constexpr auto kRecord = DescribeRecord(battle, value, first, second, sideA, sideB, flag1, flag2, value1,
                                                   value2);
};

class CTQBattleResultEvent : public CTQEventTemplate<CTQBattleResultEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
