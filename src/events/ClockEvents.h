/** @file ClockEvents.h The events of the game clock: day, month, year, send date and ticks. */
#pragma once

#include "events/CTQEventTemplate.h"

struct CTQTimerEventData {
    static constexpr EventField<FieldDate> date{20}; ///< the clock's date when the event is raised
    static constexpr auto kRecord = DescribeRecord(date);
};

class CTQTimerEvent : public CTQEventTemplate<CTQTimerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSetAllowedToSendDateEventData {
    static constexpr EventField<FieldU32> value{20};
    static constexpr EventField<FieldDate> date{24}; ///< today's date plus 7 days
    static constexpr auto kRecord = DescribeRecord(value, date);
};

class CTQSetAllowedToSendDateEvent : public CTQEventTemplate<CTQSetAllowedToSendDateEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTickResourceEventData {
    static constexpr EventField<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQTickResourceEvent : public CTQEventTemplate<CTQTickResourceEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQAnimTickEventData {
    static constexpr EventField<FieldU32> ticks{20};
    static constexpr auto kRecord = DescribeRecord(ticks);
};

class CTQAnimTickEvent : public CTQEventTemplate<CTQAnimTickEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};
