/** @file CTQID.h The identifier by which events, saves and peers address an object, and its kinds. */
#pragma once

#include <cstdint>

/// An object's kind and its number within the kind. Events carry ids, never
/// pointers, so that one event means the same object on every machine and in a save.
struct CTQID {
    std::uint16_t type = 0;   ///< kind of object: 3 country, 4 province, 4712+ created in play ...
    std::int32_t number = 0;  ///< number within the kind

    friend bool operator==(const CTQID&, const CTQID&) = default;
};

// The kinds of id that the game addresses by their kind.
/// The players of a session (1, -1 is every player).
constexpr std::uint16_t kPlayersKind = 1;
/// The host's servers; the number names the channel.
constexpr std::uint16_t kServerKind = 2;
/// A country; the number is its slot in the country table.
constexpr std::uint16_t kCountryKind = 3;
/// A province; the number is its id.
constexpr std::uint16_t kProvinceKind = 4;
/// A scripted game event.
constexpr std::uint16_t kScriptedGameEventKind = 7;
/// The client identity: every id of this kind reaches it.
constexpr std::uint16_t kClientKind = 8;
/// A dynasty.
constexpr std::uint16_t kDynastyKind = 12;
/// A scripted event of the event files, which the trigger event fires.
constexpr std::uint16_t kScriptedEventKind = 18;
/// The system: the event router's own receivers.
constexpr std::uint16_t kSystemKind = 0xFFFF;
