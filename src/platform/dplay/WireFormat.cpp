/** @file WireFormat.cpp Little-endian words and zero-ended texts, byte by byte whatever the machine's order. */
#include "platform/dplay/WireFormat.h"

#include <cstring>

namespace Tarsk {

namespace {

// Turns 16- and 32-bit words and texts into bytes of a MessageBuffer and back, lowest byte first.
// The word functions for both widths share one pair of templates, which shift values instead of
// copying memory, so the machine's byte order plays no part. Fields carry no tag or length, so a
// reader must take them in the order they were written.
template <class Word>
bool WriteWord(MessageBuffer& buffer, Word value)
{
    std::uint8_t bytes[sizeof(Word)];
    for (std::size_t i = 0; i < sizeof(Word); ++i) {
        // 0x12345678 goes out as 78 56 34 12.
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return buffer.Write(bytes, sizeof bytes);
}

template <class Word>
bool ReadWord(MessageBuffer& buffer, Word& value)
{
    std::uint8_t bytes[sizeof(Word)];
    if (!buffer.Read(bytes, sizeof bytes)) {
        return false;
    }
    Word read = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i) {
        read = static_cast<Word>(read | static_cast<Word>(static_cast<Word>(bytes[i]) << (8 * i)));
    }
    // Set only after a full read, so a failed one leaves the caller's value as it was.
    value = read;
    return true;
}

} // namespace

bool WriteWireU32(MessageBuffer& buffer, std::uint32_t value)
{
    return WriteWord(buffer, value);
}

bool WriteWireU16(MessageBuffer& buffer, std::uint16_t value)
{
    return WriteWord(buffer, value);
}

bool WriteWireText(MessageBuffer& buffer, const char* text)
{
    const char* written = text != nullptr ? text : "";
    return buffer.Write(reinterpret_cast<const std::uint8_t*>(written),
                        static_cast<std::uint32_t>(std::strlen(written) + 1));
}

bool ReadWireU32(MessageBuffer& buffer, std::uint32_t& value)
{
    return ReadWord(buffer, value);
}

bool ReadWireU16(MessageBuffer& buffer, std::uint16_t& value)
{
    return ReadWord(buffer, value);
}

bool ReadWireText(MessageBuffer& buffer, std::string& text)
{
    const std::uint8_t* rest = buffer.GetStorage() + buffer.GetPosition();
    const std::uint32_t left = buffer.GetRemaining();
    // The search stops at the message's last byte, and an empty rest is not searched.
    const void* end = left > 0 ? std::memchr(rest, 0, left) : nullptr;
    if (end == nullptr) {
        return false;
    }
    const auto length = static_cast<std::uint32_t>(static_cast<const std::uint8_t*>(end) - rest);
    // Room for the zero byte too: reading it moves the position on to the next field, and pop_back
    // then takes it off the text.
    std::string read(length + 1, '\0');
    buffer.Read(reinterpret_cast<std::uint8_t*>(read.data()), length + 1);
    read.pop_back();
    text = std::move(read);
    return true;
}

} // namespace Tarsk
