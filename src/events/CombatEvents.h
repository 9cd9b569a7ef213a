/** @file CombatEvents.h The events of combats and sieges. */
#pragma once

#include "events/CTQEventTemplate.h"

// Lays out the records that combat, siege and battle events carry and binds each record to an
// event class. A record names its fields by kind and byte offset, and kRecord gathers them in
// offset order for the shared event template. The classes add only the template's constructors, so
// two events differ by their record and their type id, not by behaviour. Offsets begin at 20,
// behind the common header, and each offset has to leave room for the field before it.
struct CTQCombatEventData : EventRecord<CTQCombatEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldId> combat{24};
    /// A date given by the poster (the current date when a combat ends).
    static constexpr Field<FieldDate> date{32};
    // The number takes 4 bytes, the id and the date 8 each, so the offsets run 20, 24, 32. A field
    // put in the middle moves those after it.
    static constexpr auto kRecord = DescribeRecord(value, combat, date);
};

// One class serves five catalogue rows, 27, 28 and 32 to 34, so a change to its record changes the
// messages of all five types.
class CTQCombatEvent : public CTQEventTemplate<CTQCombatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCombatUnitEventData : EventRecord<CTQCombatUnitEventData> {
    static constexpr Field<FieldId> combat{20};
    static constexpr Field<FieldId> unit{28}; ///< the unit added or removed
    static constexpr Field<FieldBool> flag{36}; ///< a switch taken from the combat
    static constexpr auto kRecord = DescribeRecord(combat, unit, flag);
};

// Shared by catalogue rows 29 to 31; only the type id says whether the unit is added, deleted or
// removed.
class CTQCombatUnitEvent : public CTQEventTemplate<CTQCombatUnitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRetreatEventData : EventRecord<CTQRetreatEventData> {
    static constexpr Field<FieldId> unit{20}; ///< the retreating unit
    static constexpr Field<FieldI32> value{28};
    static constexpr Field<FieldBool> flag{32}; ///< a switch taken from the combat
    static constexpr auto kRecord = DescribeRecord(unit, value, flag);
};

// Serves both retreat types, catalogue rows 35 and 36, with the same three fields.
class CTQRetreatEvent : public CTQEventTemplate<CTQRetreatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQRetreatMoraleEventData : EventRecord<CTQRetreatMoraleEventData> {
    // Keeps the place of four bytes without giving them a value type, so the layout still accounts
    // for them.
    static constexpr Field<FieldReserved<4>> reserved{20}; ///< bytes whose meaning no code knows
    static constexpr auto kRecord = DescribeRecord(reserved);
};

class CTQRetreatMoraleEvent : public CTQEventTemplate<CTQRetreatMoraleEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSiegeResultEventData : EventRecord<CTQSiegeResultEventData> {
    static constexpr Field<FieldId> object{20}; ///< the object of the siege
    static constexpr Field<FieldI32> value1{28};
    static constexpr Field<FieldI32> value2{32};
    static constexpr auto kRecord = DescribeRecord(object, value1, value2);
};

class CTQSiegeResultEvent : public CTQEventTemplate<CTQSiegeResultEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateFortressUnitEventData : EventRecord<CTQCreateFortressUnitEventData> {
    static constexpr Field<FieldId> id{20};
    static constexpr Field<FieldI32> value{28};
    static constexpr Field<FieldId> first{32};
    static constexpr Field<FieldId> second{40};
    static constexpr Field<FieldI32> value1{48};
    static constexpr Field<FieldI32> value2{52};
    static constexpr Field<FieldI32> value3{56};
    // The two ids in the middle take 8 bytes each, which puts value1 at 48; the three last numbers
    // then follow 4 bytes apart.
    static constexpr auto kRecord = DescribeRecord(id, value, first, second, value1, value2, value3);
};

class CTQCreateFortressUnitEvent : public CTQEventTemplate<CTQCreateFortressUnitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQFortressEventData : EventRecord<CTQFortressEventData> {
    static constexpr Field<FieldI32> province{20};
    static constexpr Field<FieldI32> damage{24};
    static constexpr auto kRecord = DescribeRecord(province, damage);
};

class CTQFortressEvent : public CTQEventTemplate<CTQFortressEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQLevelEventData : EventRecord<CTQLevelEventData> {
    static constexpr Field<FieldF32> level{20};
    static constexpr auto kRecord = DescribeRecord(level);
};

class CTQLevelEvent : public CTQEventTemplate<CTQLevelEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleWonEventData : EventRecord<CTQBattleWonEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldId> id{24};
    static constexpr Field<FieldCount> count{32};
    // The length of the list depends on the event, so it stands last, behind its count. A field
    // placed after it would have no fixed offset.
    static constexpr Field<FieldEntries<FieldU32>> entries{36};
    static constexpr auto kRecord = DescribeRecord(value, id, count, entries);
};

class CTQBattleWonEvent : public CTQEventTemplate<CTQBattleWonEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleLostEventData : EventRecord<CTQBattleLostEventData> {
    static constexpr Field<FieldI32> province{20};
    static constexpr Field<FieldU16> value{24};
    static constexpr auto kRecord = DescribeRecord(province, value);
};

class CTQBattleLostEvent : public CTQEventTemplate<CTQBattleLostEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBattleResultEventData : EventRecord<CTQBattleResultEventData> {
    /// The battle record's own word, which carries no game data.
    static constexpr Field<FieldReserved<4>> battle{20};
    static constexpr Field<FieldU32> value{24}; ///< the battle record's first number
    static constexpr Field<FieldDate> first{28}; ///< first date of the battle record
    static constexpr Field<FieldDate> second{36}; ///< second date of the battle record
    // A composition spans 32 bytes: this one covers 44 to 75, the next begins at 76 and ends at
    // 107, and the first flag follows at 108.
    static constexpr Field<FieldComposition> sideA{44}; ///< the first side's troops
    static constexpr Field<FieldComposition> sideB{76}; ///< the second side's troops
    static constexpr Field<FieldBool> flag1{108};
    static constexpr Field<FieldBool> flag2{112};
    static constexpr Field<FieldU32> value1{116};
    static constexpr Field<FieldU32> value2{120};
    static constexpr auto kRecord = DescribeRecord(battle, value, first, second, sideA, sideB, flag1, flag2, value1,
                                                   value2);
};

class CTQBattleResultEvent : public CTQEventTemplate<CTQBattleResultEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
