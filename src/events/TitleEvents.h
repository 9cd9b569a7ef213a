/** @file TitleEvents.h The events of titles and claims. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQCountryTwoIdEventData : EventRecord<CTQCountryTwoIdEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the posting country
    static constexpr Field<FieldId> title{24};
    static constexpr Field<FieldId> character{32};
    static constexpr auto kRecord = DescribeRecord(country, title, character);
};

class CTQCountryTwoIdEvent : public CTQEventTemplate<CTQCountryTwoIdEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateClaimEventData : EventRecord<CTQCreateClaimEventData> {
    static constexpr Field<FieldId> character{20}; ///< the claimant
    static constexpr Field<FieldI32> value{28};
    static constexpr Field<FieldId> title{32}; ///< the claimed title
    static constexpr auto kRecord = DescribeRecord(character, value, title);
};

class CTQCreateClaimEvent : public CTQEventTemplate<CTQCreateClaimEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
