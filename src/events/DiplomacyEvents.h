/** @file DiplomacyEvents.h The events of diplomacy: relations, diplomatic actions, requests and answers. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstddef>

struct CTQRelationEventData : EventRecord<CTQRelationEventData> {
    static constexpr Field<FieldF32> first{20};
    static constexpr Field<FieldF32> second{24};
    static constexpr Field<FieldI32> country{28};
    static constexpr Field<FieldI32> other{32};
    static constexpr auto kRecord = DescribeRecord(first, second, country, other);
};

class CTQRelationEvent : public CTQEventTemplate<CTQRelationEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQDiplomaticEventData : EventRecord<CTQDiplomaticEventData> {
    // The actions the countries carry out: an annexation, and the answer to a trade
    // with its two answers; the trade lists five entries in each column.
    static constexpr std::int32_t kAnnexAction = 14;
    static constexpr std::int32_t kTradeAnswerAction = 21;
    static constexpr std::int32_t kTradeDeclined = 1;
    static constexpr std::int32_t kTradeAccepted = 2;
    static constexpr std::size_t kTradeEntries = 5;
    /// The diplomatic action's code (the country's direct posts use 21).
    static constexpr Field<FieldI32> action{20};
    static constexpr Field<FieldI32> value1{24}; ///< a second code (1 in the country's direct posts)
    static constexpr Field<FieldI32> country{28}; ///< the acting country
    static constexpr Field<FieldU32> value2{32};
    static constexpr Field<FieldU32> value3{36};
    /// Six parallel columns of five entries each; they travel row by row.
    static constexpr Field<FieldColumns<FieldU32, 6, 5>> columns{40};
    static constexpr Field<FieldF32> end1{160};
    static constexpr Field<FieldF32> end2{164};
    static constexpr auto kRecord = DescribeRecord(action, value1, country, value2, value3, columns, end1, end2);
};

class CTQDiplomaticEvent : public CTQEventTemplate<CTQDiplomaticEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSimpleRequestEventData : EventRecord<CTQSimpleRequestEventData> {
    static constexpr Field<FieldId> request{20}; ///< the request's own identity
    static constexpr Field<FieldI32> sender{28}; ///< the sending country
    static constexpr Field<FieldI32> receiver{32}; ///< the receiving country
    static constexpr Field<FieldDate> date{36}; ///< the request's date
    static constexpr auto kRecord = DescribeRecord(request, sender, receiver, date);
};

class CTQSimpleRequestEvent : public CTQEventTemplate<CTQSimpleRequestEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQOneIdRequestEventData : EventRecord<CTQOneIdRequestEventData> {
    static constexpr Field<FieldId> request{20}; ///< the request's own identity
    static constexpr Field<FieldI32> sender{28}; ///< the sending country
    static constexpr Field<FieldI32> receiver{32}; ///< the receiving country
    static constexpr Field<FieldDate> date{36}; ///< the request's date
    static constexpr Field<FieldId> target{44}; ///< the title whose revocation is asked
    static constexpr auto kRecord = DescribeRecord(request, sender, receiver, date, target);
};

class CTQOneIdRequestEvent : public CTQEventTemplate<CTQOneIdRequestEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTwoIdRequestEventData : EventRecord<CTQTwoIdRequestEventData> {
    static constexpr Field<FieldId> request{20}; ///< the request's own identity
    static constexpr Field<FieldI32> sender{28}; ///< the sending country
    static constexpr Field<FieldI32> receiver{32}; ///< the receiving country
    static constexpr Field<FieldDate> date{36}; ///< the request's date
    static constexpr Field<FieldId> first{44}; ///< the first character of the marriage
    static constexpr Field<FieldId> second{52};
    static constexpr auto kRecord = DescribeRecord(request, sender, receiver, date, first, second);
};

class CTQTwoIdRequestEvent : public CTQEventTemplate<CTQTwoIdRequestEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQResponseEventData : EventRecord<CTQResponseEventData> {
    static constexpr Field<FieldId> request{20}; ///< the identity of the answered request
    static constexpr Field<FieldI32> answer{28}; ///< the answer (0 no, 1 yes)
    static constexpr auto kRecord = DescribeRecord(request, answer);
};

class CTQResponseEvent : public CTQEventTemplate<CTQResponseEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
