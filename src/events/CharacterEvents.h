/** @file CharacterEvents.h The events that change characters: court, skills, traits, births, deaths, successions. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQChangeCourtPosEventData : EventRecord<CTQChangeCourtPosEventData> {
    static constexpr Field<FieldId> character{20};
    static constexpr Field<FieldI32> position{28}; ///< the new court position
    static constexpr auto kRecord = DescribeRecord(character, position);
};

class CTQChangeCourtPosEvent : public CTQEventTemplate<CTQChangeCourtPosEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCharacterFloatEventData : EventRecord<CTQCharacterFloatEventData> {
    static constexpr Field<FieldF32> amount{20}; ///< the change of the value that the type names
    /// The character whose value changes; travels behind a presence byte.
    static constexpr Field<FieldOptionalId> character{24};
    static constexpr auto kRecord = DescribeRecord(amount, character);
};

class CTQCharacterFloatEvent : public CTQEventTemplate<CTQCharacterFloatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCharacterTraitEventData : EventRecord<CTQCharacterTraitEventData> {
    static constexpr Field<FieldI32> trait{20}; ///< the trait index
    static constexpr Field<FieldId> character{24};
    static constexpr auto kRecord = DescribeRecord(trait, character);
};

class CTQCharacterTraitEvent : public CTQEventTemplate<CTQCharacterTraitEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCharacterReligionEventData : EventRecord<CTQCharacterReligionEventData> {
    static constexpr Field<FieldI32> religion{20}; ///< the religion index
    static constexpr Field<FieldId> character{24};
    static constexpr auto kRecord = DescribeRecord(religion, character);
};

class CTQCharacterReligionEvent : public CTQEventTemplate<CTQCharacterReligionEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDeathEventData : EventRecord<CTQDeathEventData> {
    static constexpr Field<FieldId> character{20}; ///< the character who dies
    static constexpr Field<FieldDate> date{28}; ///< the day of death (today when posted)
    static constexpr auto kRecord = DescribeRecord(character, date);
};

class CTQDeathEvent : public CTQEventTemplate<CTQDeathEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQImpregnationEventData : EventRecord<CTQImpregnationEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldDate> date{36}; ///< the date of the event
    static constexpr auto kRecord = DescribeRecord(first, second, date);
};

class CTQImpregnationEvent : public CTQEventTemplate<CTQImpregnationEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQBirthEventData : EventRecord<CTQBirthEventData> {
    static constexpr Field<FieldId> first{20}; ///< the posting character
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldU32> value{36};
    static constexpr Field<FieldDate> date{40};
    static constexpr Field<FieldArray<FieldF32, 6>> values{48};
    static constexpr Field<FieldU32> value2{72};
    static constexpr Field<FieldU32> value3{76};
    static constexpr Field<FieldU32> value4{80};
    static constexpr Field<FieldId> child{84};
    static constexpr auto kRecord = DescribeRecord(first, second, value, date, values, value2, value3, value4, child);
};

class CTQBirthEvent : public CTQEventTemplate<CTQBirthEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQAssassinateEventData : EventRecord<CTQAssassinateEventData> {
    static constexpr Field<FieldId> actor{20}; ///< the ruler who orders it
    static constexpr Field<FieldId> target{28}; ///< the character to be killed
    /// First switch: the handling country's message text is "ASS_1" or "ASS_3" when true, "ASS_2" or "ASS_4" when
    /// false.
    static constexpr Field<FieldBool> flag1{36};
    /// Second switch: the message text is "ASS_3" or "ASS_4" when true, "ASS_1" or "ASS_2" when false.
    static constexpr Field<FieldBool> flag2{40};
    static constexpr auto kRecord = DescribeRecord(actor, target, flag1, flag2);
};

class CTQAssassinateEvent : public CTQEventTemplate<CTQAssassinateEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQNewRulerEventData : EventRecord<CTQNewRulerEventData> {
    static constexpr Field<FieldId> first{20}; ///< the first character of the succession
    static constexpr Field<FieldId> second{28}; ///< the second character of the succession
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQNewRulerEvent : public CTQEventTemplate<CTQNewRulerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateRandomCousinEventData : EventRecord<CTQCreateRandomCousinEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldI32> value{36};
    static constexpr auto kRecord = DescribeRecord(first, second, value);
};

class CTQCreateRandomCousinEvent : public CTQEventTemplate<CTQCreateRandomCousinEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCharacterCreationEventData : EventRecord<CTQCharacterCreationEventData> {
    /// The country at whose court the character is created (its number is the country slot).
    static constexpr Field<FieldId> country{20};
    static constexpr Field<FieldU32> seed{28}; ///< every machine draws the character from it
    /// Birth province, sex (0 male, 1 female), kind, religion and culture, in that order.
    static constexpr Field<FieldArray<FieldU32, 5>> values{32};
    static constexpr Field<FieldId> character{52}; ///< the new character's identity
    static constexpr Field<FieldId> parent{60}; ///< the parent (kind 7) or the sender
    /// The name; it does not travel, so a received event holds none and the name is drawn.
    static constexpr Field<FieldUnsent<FieldText<64>>> name{68};
    static constexpr auto kRecord = DescribeRecord(country, seed, values, character, parent, name);
};

class CTQCharacterCreationEvent : public CTQEventTemplate<CTQCharacterCreationEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
