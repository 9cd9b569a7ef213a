/** @file CTQChatEvent.h A chat line between the players of a session. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>
#include <string_view>

struct CTQChatEventData : EventRecord<CTQChatEventData> {
    static constexpr Field<FieldU32> sender{20}; ///< session player slot (0..31) of the player who wrote the line
    static constexpr Field<FieldCount> length{24}; ///< number of text bytes, the terminating zero included
    static constexpr Field<FieldEntries<FieldU8>> text{26}; ///< the line with its terminating zero
    static constexpr auto kRecord = DescribeRecord(sender, length, text);
};

/// Its record ends in the line itself, so its size follows the line's length.
class CTQChatEvent : public CTQEventTemplate<CTQChatEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// A line from the player in session slot `sender` (-1 for the session's own
    /// notices) to `receiver`. A line too long for one message is cut to fit.
    CTQChatEvent(const char* text, std::int32_t sender, const CTQID& receiver);

    /// The line without its zero; never reaches past the length field or the record.
    std::string_view GetText() const;
};
