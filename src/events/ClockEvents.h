/** @file ClockEvents.h The events of the game clock: day, month, year, send date and ticks. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>

/// Whether the tick loop ("_CTQEVT_TIMER_TICK_LOOP_") is the day step's, dated today,
/// which the game's work of the tick answers once a day at the same point on every
/// machine; the frame's, undated, comes as often as a machine draws and only moves what
/// shows.
bool IsDayTickLoop(const CTQEvent& event);

/// The most days that one day step ("_CTQEVT_TIMER_DATE_") of the host advances:
/// days beyond it that the clock earns in one tick are dropped.
inline constexpr std::int32_t kMostDaysPerStep = 10;

struct CTQTimerEventData : EventRecord<CTQTimerEventData> {
    static constexpr Field<FieldDate> date{20}; ///< the clock's date when the event is raised
    static constexpr auto kRecord = DescribeRecord(date);
};

class CTQTimerEvent : public CTQEventTemplate<CTQTimerEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQSetAllowedToSendDateEventData : EventRecord<CTQSetAllowedToSendDateEventData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr Field<FieldDate> date{24}; ///< today's date plus 7 days
    static constexpr auto kRecord = DescribeRecord(value, date);
};

class CTQSetAllowedToSendDateEvent : public CTQEventTemplate<CTQSetAllowedToSendDateEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQTickResourceEventData : EventRecord<CTQTickResourceEventData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr auto kRecord = DescribeRecord(value);
};

class CTQTickResourceEvent : public CTQEventTemplate<CTQTickResourceEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;
};

struct CTQAnimTickEventData : EventRecord<CTQAnimTickEventData> {
    static constexpr Field<FieldU32> ticks{20};
    static constexpr auto kRecord = DescribeRecord(ticks);
};

/// The clock's ticks for the animations, posted every tick on every machine: they go
/// to the display list's drawables, not to any game object.
class CTQAnimTickEvent : public CTQEventTemplate<CTQAnimTickEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// The display list's answer; 0 without a display list.
    int Process() override;
};
