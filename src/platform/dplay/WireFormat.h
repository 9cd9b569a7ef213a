/** @file WireFormat.h The session's and the search's fields on the wire: little-endian words, texts ending in a zero byte. */
#pragma once

#include "platform/dplay/MessageBuffer.h"

#include <cstdint>
#include <string>

namespace Tarsk {

/// The kinds of the session's messages, their first byte.
enum class WireKind : std::uint8_t {
    User = 0,         ///< sender, receiver, size, data
    None = 1,         ///< never sent: a receiver counts it unknown
    JoinRequest = 2,
    JoinAccepted = 3,
    Player = 4,       ///< short name, long name, flags, server index
    PlayerAnswer = 5, ///< accepted, server index
    PlayerGone = 6,   ///< server index
};

/// The receiver that stands for every player.
constexpr std::uint32_t kWireAllPlayers = 0xFFFFFFFFU;

// Each answers false, and writes or takes nothing, when the field does not fit.
bool WriteWireU32(MessageBuffer& buffer, std::uint32_t value);
bool WriteWireU16(MessageBuffer& buffer, std::uint16_t value);
/// The text and its zero byte; none goes as an empty text.
bool WriteWireText(MessageBuffer& buffer, const char* text);
bool ReadWireU32(MessageBuffer& buffer, std::uint32_t& value);
bool ReadWireU16(MessageBuffer& buffer, std::uint16_t& value);
/// A text up to its zero byte; false when the message ends before one.
bool ReadWireText(MessageBuffer& buffer, std::string& text);

} // namespace Tarsk
