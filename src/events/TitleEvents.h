/** @file TitleEvents.h The events of titles and claims. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQCountryTwoIdEventData {
    static constexpr EventField<FieldI32> country{20}; ///< the posting country
    static constexpr EventField<FieldId> title{24};
    static constexpr EventField<FieldId> character{32};
    static constexpr auto kRecord = DescribeRecord(country, title, character);
};

class CTQCountryTwoIdEvent : public CTQEventTemplate<CTQCountryTwoIdEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateClaimEventData {
    static constexpr EventField<FieldId> character{20}; ///< the claimant
    static constexpr EventField<FieldI32> value{28};
    static constexpr EventField<FieldId> title{32}; ///< the claimed title
    static constexpr auto kRecord = DescribeRecord(character, value, title);
};

class CTQCreateClaimEvent : public CTQEventTemplate<CTQCreateClaimEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
