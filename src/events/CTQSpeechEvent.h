/** @file CTQSpeechEvent.h A block of voice bytes meant for the players of a session. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>
#include <span>

struct CTQSpeechEventData : EventRecord<CTQSpeechEventData> {
    static constexpr Field<FieldU32> value{20};
    static constexpr Field<FieldCount> length{24};
    static constexpr Field<FieldEntries<FieldU8>> bytes{26};
    static constexpr auto kRecord = DescribeRecord(value, length, bytes);
};

/// Its record ends in the bytes themselves, so its size follows their count. No
/// code sends voice yet, and the network carries none.
class CTQSpeechEvent : public CTQEventTemplate<CTQSpeechEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// The bytes as they stand (no zero added), a value and the receiver. More bytes
    /// than one message holds are cut.
    CTQSpeechEvent(std::span<const std::uint8_t> bytes, std::uint32_t value, const CTQID& receiver);

    /// The bytes that the length field names, never past the record.
    std::span<const std::uint8_t> GetBytes() const { return EntryBytes(); }
};
