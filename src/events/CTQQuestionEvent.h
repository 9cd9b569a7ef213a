/** @file CTQQuestionEvent.h The answer of a question box: which button, and the context its opener gave. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQQuestionData : EventRecord<CTQQuestionData> {
    static constexpr Field<FieldU32> context{20};
    static constexpr auto kRecord = DescribeRecord(context);
};

/// Built by a question box for the local player; it never leaves this machine.
class CTQQuestionEvent : public CTQEventTemplate<CTQQuestionData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
