/** @file TitleEvents.h The events of titles and claims. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQCountryTwoIdEventData : EventRecord<CTQCountryTwoIdEventData> {
    static constexpr Field<FieldI32> country{20}; ///< the posting country
    /// The character for a grant, grab, usurpation or claim; the bishopric's title for a new bishopric.
    static constexpr Field<FieldId> first{24};
    /// The title, or the new bishop.
    static constexpr Field<FieldId> second{32};
    static constexpr auto kRecord = DescribeRecord(country, first, second);
};

class CTQCountryTwoIdEvent : public CTQEventTemplate<CTQCountryTwoIdEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQCreateClaimEventData : EventRecord<CTQCreateClaimEventData> {
    static constexpr Field<FieldId> character{20}; ///< the claimant
    static constexpr Field<FieldI32> title{28}; ///< the claimed title's index, 0..1422
    static constexpr Field<FieldId> claim{32};  ///< the id the new claim takes
    static constexpr auto kRecord = DescribeRecord(character, title, claim);
};

class CTQCreateClaimEvent : public CTQEventTemplate<CTQCreateClaimEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
