/** @file CTQSetScenarioEvent.h The host's announcement of the game file that the players are about to receive. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>

struct CTQSetScenarioEventData : EventRecord<CTQSetScenarioEventData> {
    /// The game's mode; the host derives it from its local time and every client adopts it.
    static constexpr Field<FieldU32> mode{20};
    static constexpr Field<FieldText<128>> name{24}; ///< the game file's name without its extension
    static constexpr Field<FieldU32> fileSize{152}; ///< size in bytes of the game file
    /// The sum of all bytes of that file, each taken as a signed 8-bit value.
    static constexpr Field<FieldU32> byteSum{156};
    static constexpr auto kRecord = DescribeRecord(mode, name, fileSize, byteSum);
};

class CTQSetScenarioEvent : public CTQEventTemplate<CTQSetScenarioEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// Addressed to the system. The name field holds at most 127 characters: a
    /// longer name is cut, never written past the field.
    CTQSetScenarioEvent(std::uint32_t mode, const char* name, std::uint32_t fileSize, std::uint32_t byteSum);
};
