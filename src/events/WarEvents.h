/** @file WarEvents.h The events of wars: declarations, answers to peace offers, peace between characters. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQWarEventData : EventRecord<CTQWarEventData> {
    static constexpr Field<FieldId> war{20}; ///< the war (empty in a setup request)
    /// The declaring country (the poster's own number in a setup request).
    static constexpr Field<FieldI32> country{28};
    static constexpr Field<FieldI32> target{32}; ///< the country declared on
    static constexpr Field<FieldBool> flag1{36}; ///< first switch of the declaration
    static constexpr Field<FieldBool> flag2{40}; ///< second switch of the declaration
    static constexpr auto kRecord = DescribeRecord(war, country, target, flag1, flag2);
};

class CTQWarEvent : public CTQEventTemplate<CTQWarEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
    /// The declaring country.
    CTQID GetSender() const override { return CTQID{kCountryKind, Get(Data::country)}; }
};

struct CTQPeaceOfferEventData : EventRecord<CTQPeaceOfferEventData> {
    static constexpr Field<FieldI32> value{20};
    static constexpr Field<FieldId> offer{24};
    static constexpr Field<FieldI32> country{32}; ///< the country on whose behalf the event acts (its sender)
    static constexpr auto kRecord = DescribeRecord(value, offer, country);
};

class CTQPeaceOfferEvent : public CTQEventTemplate<CTQPeaceOfferEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
    /// The country on whose behalf the answer acts.
    CTQID GetSender() const override { return CTQID{kCountryKind, Get(Data::country)}; }
};

struct CTQSetPeaceEventData : EventRecord<CTQSetPeaceEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    static constexpr auto kRecord = DescribeRecord(first, second);
};

class CTQSetPeaceEvent : public CTQEventTemplate<CTQSetPeaceEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
