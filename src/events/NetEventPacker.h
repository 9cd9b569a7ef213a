/** @file NetEventPacker.h Game-event messages: packing a raw event into one, and reading one back. */
#pragma once

#include <cstdint>
#include <vector>

class CTQNetEvent;
class MessageBuffer;

// A game-event message is the start token, a header of 16 bytes (the length word,
// the type, the date's day, month and year, the receiver's kind and number), the
// payload of the type as its record's wire list gives it, and the end token. Every
// number travels little-endian. A message without payload is 18 bytes long.

inline constexpr std::uint8_t kNetEventStartToken = 0x3F;
inline constexpr std::uint8_t kNetEventEndToken = 0x4F;
/// The bytes around a payload: the two tokens and the header.
inline constexpr std::uint32_t kNetEventFrameSize = 18;
/// The bytes that a received block holds past its length word.
inline constexpr std::uint32_t kNetEventBlockSlack = 100;

/// Writes the message of the raw event at the buffer's position and advances it; the
/// last byte of the record's text field is set to zero first, so at most size - 1
/// characters travel. A type without network support is written as its header
/// alone, with "Can't send unsupported event %d in PackNetEvent()\n"; a message past
/// 1300 bytes is written with "Write attempt after end of message!! Token: %d\n".
/// Nothing is written, and the answer is false, for a message that would not fit
/// the buffer and for a record too short for what its type sends.
bool PackNetEvent(MessageBuffer& buffer, CTQNetEvent& event);

/// Reads a received message of `size` bytes back into the block of a raw event: the
/// length word, two zero bytes, then the record with every field that travelled at
/// its place and all others zero; length word + 100 bytes. A message from another
/// machine is never trusted: one whose tokens do not match, whose length word does
/// not fit its type, whose counts, texts or values are out of range, which ends
/// before its fields or goes on past its end token is refused whole with a warning
/// on standard error, and the answer is empty.
std::vector<std::uint8_t> UnpackNetEvent(const std::uint8_t* message, std::int32_t size);
