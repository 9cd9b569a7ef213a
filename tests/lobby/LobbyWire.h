/** @file LobbyWire.h The lobby's bytes as the tests write and read them: blocks, calls, directory answers. */
#pragma once

#include "LoopbackPeer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lobby_wire {

using Bytes = std::vector<std::uint8_t>;

/// A lobby identity key {type, number}.
struct Key {
    std::uint32_t type = 0;
    std::uint32_t number = 0;
    bool operator==(const Key&) const = default;
};

inline void PutLittle(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

/// A number of a call's arguments or of the directory: most significant byte first.
inline void PutBig(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

/// A call's text: its count (characters + 1) most significant byte first, the characters, a 0.
inline void PutText(Bytes& bytes, const std::string& text)
{
    PutBig(bytes, static_cast<std::uint32_t>(text.size() + 1));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

inline std::uint32_t ReadLittle(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

inline std::uint32_t ReadBig(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

/// One argument of a call being written; numbers and texts convert to it so that a call
/// reads as its list.
struct Arg {
    bool isText;
    std::uint32_t number;
    std::string text;
    Arg(std::uint32_t value) : isText(false), number(value) {}
    Arg(int value) : isText(false), number(static_cast<std::uint32_t>(value)) {}
    Arg(const char* value) : isText(true), number(0), text(value) {}
    Arg(std::string value) : isText(true), number(0), text(std::move(value)) {}
};

/// A call: the 24-byte header (length, sender, receiver, method; little-endian), then the arguments.
inline Bytes Call(Key from, Key to, std::uint32_t method, const std::vector<Arg>& args = {})
{
    Bytes arguments;
    for (const Arg& arg : args) {
        if (arg.isText) {
            PutText(arguments, arg.text);
        } else {
            PutBig(arguments, arg.number);
        }
    }
    Bytes call;
    PutLittle(call, static_cast<std::uint32_t>(24 + arguments.size()));
    PutLittle(call, from.type);
    PutLittle(call, from.number);
    PutLittle(call, to.type);
    PutLittle(call, to.number);
    PutLittle(call, method);
    call.insert(call.end(), arguments.begin(), arguments.end());
    return call;
}

/// A call as read back: its header words and its argument bytes.
struct ReadCall {
    Key from;
    Key to;
    std::uint32_t method = 0;
    Bytes arguments;

    std::uint32_t number(std::size_t at) const { return ReadBig(arguments, at); }
    /// The text whose count starts at the offset.
    std::string text(std::size_t at) const
    {
        const std::uint32_t count = ReadBig(arguments, at);
        return std::string(arguments.begin() + static_cast<std::ptrdiff_t>(at + 4),
                           arguments.begin() + static_cast<std::ptrdiff_t>(at + 4 + count - 1));
    }
};

inline ReadCall Decode(const Bytes& call)
{
    ReadCall read;
    read.from = {ReadLittle(call, 4), ReadLittle(call, 8)};
    read.to = {ReadLittle(call, 12), ReadLittle(call, 16)};
    read.method = ReadLittle(call, 20);
    read.arguments.assign(call.begin() + 24, call.end());
    return read;
}

/// A directory text: the digits of length + 1, a 0 byte, then the characters and their 0.
inline Bytes DirectoryText(const std::string& text)
{
    Bytes payload(text.begin(), text.end());
    payload.push_back(0);
    return Block(payload);
}

} // namespace lobby_wire
