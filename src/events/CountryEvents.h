/** @file CountryEvents.h The events by which countries act: changes, annexation, new countries, modifiers. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQCountryEventData : EventRecord<CTQCountryEventData> {
    /// The country slot named by the type; for 231 the tag that the receiving country takes.
    static constexpr Field<FieldI32> country{20};
    static constexpr Field<FieldBool> flag{24}; ///< the type's switch (the periodic country check sends true)
    static constexpr auto kRecord = DescribeRecord(country, flag);
};

class CTQCountryEvent : public CTQEventTemplate<CTQCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQIntCountryEventData : EventRecord<CTQIntCountryEventData> {
    /// The law index (463), the development focus (465), or the province of the won siege (421).
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldI32> country{24}; ///< the country concerned
    static constexpr auto kRecord = DescribeRecord(value, country);
};

class CTQIntCountryEvent : public CTQEventTemplate<CTQIntCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCountryIntEventData : EventRecord<CTQCountryIntEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the country that mobilises (its slot)
    static constexpr Field<FieldI32> value{24};
    static constexpr auto kRecord = DescribeRecord(country, value);
};

class CTQCountryIntEvent : public CTQEventTemplate<CTQCountryIntEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQPureTwoCountryEventData : EventRecord<CTQPureTwoCountryEventData> {
    static constexpr Field<FieldI32> first{20}; ///< the other country's id number
    static constexpr Field<FieldI32> second{24};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQPureTwoCountryEvent : public CTQEventTemplate<CTQPureTwoCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTwoCountryEventData : EventRecord<CTQTwoCountryEventData> {
    static constexpr Field<FieldI32> country{20};
    static constexpr Field<FieldI32> other{24};
    static constexpr Field<FieldBool> flag{28};
    static constexpr auto kRecord = DescribeRecord(country, other, flag);
};

class CTQTwoCountryEvent : public CTQEventTemplate<CTQTwoCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCountryIDEventData : EventRecord<CTQCountryIDEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the country concerned
    static constexpr Field<FieldBool> flag{24};
    static constexpr auto kRecord = DescribeRecord(country, flag);
};

class CTQPeaceEvent : public CTQEventTemplate<CTQCountryIDEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCivilWarEventData : EventRecord<CTQCivilWarEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQCivilWarEvent : public CTQEventTemplate<CTQCivilWarEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDetoriateWarscoreEventData : EventRecord<CTQDetoriateWarscoreEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQDetoriateWarscoreEvent : public CTQEventTemplate<CTQDetoriateWarscoreEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateCountryEventData : EventRecord<CTQCreateCountryEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the country slot given by the creating effect
    static constexpr Field<FieldI32> value{24};
    /// An object id given by the creator, resolved by the receiving country as an identity.
    static constexpr Field<FieldId> holder{28};
    static constexpr Field<FieldBool> flag{36}; ///< the type's switch (false when posted)
    static constexpr Field<FieldCount> count{40};
    static constexpr Field<FieldEntries<FieldU32>> entries{44};
    static constexpr auto kRecord = DescribeRecord(country, value, holder, flag, count, entries);
};

class CTQCreateCountryEvent : public CTQEventTemplate<CTQCreateCountryEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQAnnexationEventData : EventRecord<CTQAnnexationEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the country on whose behalf the event acts (its sender)
    static constexpr Field<FieldI32> other{24}; ///< the other country of the annexation
    static constexpr Field<FieldBool> flag{28}; ///< the type's switch (false when the request queue executes it)
    static constexpr auto kRecord = DescribeRecord(country, other, flag);
};

class CTQAnnexationEvent : public CTQEventTemplate<CTQAnnexationEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
    /// The country on whose behalf the annexation acts.
    CTQID GetSender() const override { return CTQID{kCountryKind, Get(Data::country)}; }
};

struct CTQResearchModifierData : EventRecord<CTQResearchModifierData> {
    static constexpr Field<FieldF32> amount{20};
    static constexpr Field<FieldI32> index{24};
    static constexpr auto kRecord = DescribeRecord(amount, index);
};

class CTQResearchModifierEvent : public CTQEventTemplate<CTQResearchModifierData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDeactivateTechData : EventRecord<CTQDeactivateTechData> {
    static constexpr Field<FieldI32> index{20};
    static constexpr auto kRecord = DescribeRecord(index);
};

class CTQDeactivateTechEvent : public CTQEventTemplate<CTQDeactivateTechData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQEfficiencyModifierData : EventRecord<CTQEfficiencyModifierData> {
    static constexpr Field<FieldF32> amount{20};
    static constexpr Field<FieldI32> index{24};
    static constexpr auto kRecord = DescribeRecord(amount, index);
};

class CTQEfficiencyModifierEvent : public CTQEventTemplate<CTQEfficiencyModifierData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQVpData : EventRecord<CTQVpData> {
    static constexpr Field<FieldF32> amount{20};
    static constexpr Field<FieldI32> index{24};
    static constexpr auto kRecord = DescribeRecord(amount, index);
};

class CTQVpEvent : public CTQEventTemplate<CTQVpData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

/// No code of the game raises it.
struct CTQPopComplexEventData : EventRecord<CTQPopComplexEventData> {
    static constexpr Field<FieldReserved<20>> reserved{20}; ///< bytes whose meaning no code knows
    static constexpr auto kRecord = DescribeRecord(reserved);
};

class CTQPopComplexEvent : public CTQEventTemplate<CTQPopComplexEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
