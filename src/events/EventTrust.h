/** @file EventTrust.h What a receiving machine holds a message of each type to: who may send it, for whom, to whom, and its values' ranges. */
#pragma once

#include <array>
#include <cstdint>

// Every row of the event catalogue carries one EventTrust. Nothing that another
// machine sends is carried out before its row has been checked: the ranges when the
// message is read, the rest against the session slot that the message came from.

/// Which machines may send a message of an id and have it carried out. The host's
/// messages are always carried out (their values still held to their ranges); these
/// say what a client may send.
enum class EventSenders : std::uint8_t {
    Host,    ///< only the host's messages are carried out
    Session, ///< a message of the session that each machine sends about itself
    Request, ///< a request that a client addresses to the host's servers
};

/// Whom a client may address a message of an id to.
enum class EventReceivers : std::uint8_t {
    None,                 ///< nobody: a client does not send it
    System,               ///< the system id
    ChatLine,             ///< the system, every player, or one country
    ClientIdentity,       ///< the client identity (8, 1)
    RequestChannels,      ///< the host's request channels: {2, 1}, {2, 3}, {2, 6}, {2, 9}, {2, 10}, or all of them {2, -1}
    ScriptedEventManager, ///< the scripted-event manager (2, 11)
    OwnCountry,           ///< the country the request acts for: the one that the sending machine plays
};

/// What a field's value, read as a signed 32-bit number, must be.
enum class ValueRange : std::uint8_t {
    SessionSlot,       ///< a player slot of a session, 0..31
    SessionSlotOrNone, ///< a player slot, or -1 for the session's own lines
    CountryOrNone,     ///< a slot of the country table, or -1 for none
    SlotCount,         ///< a number of player slots, 0..32
    DaysPerStep,       ///< the days of one day step, 1..10
    ChunkBytes,        ///< the meaningful bytes of a chunk of the game file, 0..2048
    Trait,             ///< a trait, 0..71
    Title,             ///< a title of the title table, 0..1422
    Religion,          ///< a religion, 0..5
    Province,          ///< a province id of the province list, 0..1003 (0 for none)
    Country,           ///< a slot of the country table, 0..1422
    CourtPosition,     ///< a court position, 0..6
    Law,               ///< a law, 0..14
};

/// What a floating-point field's value must be. Nothing a peer sends that is not a
/// finite number is carried out: NaN and the infinities would spread through every
/// sum they reach and save as a number that reads back different.
enum class FloatRange : std::uint8_t {
    Finite, ///< any finite number
    Share,  ///< a share of a whole, 0..1
};

/// Which country a province of a client's request belongs to for the request.
enum class ProvinceRole : std::uint8_t {
    Owner,      ///< the province's owner
    Controller, ///< whoever holds it now
};

/// How a field names the machine that sent the message.
enum class SenderMark : std::uint8_t {
    None,   ///< no field does
    Slot,   ///< the field holds the sender's session slot
    Player, ///< the field holds the session player id that the sender's slot holds
};

/// One field held to a range; offset 0 (inside the header) marks an unused rule.
struct RangeRule {
    std::uint16_t offset = 0;
    ValueRange range = ValueRange::SessionSlot;
};

/// Floating-point fields held to a range: `count` 32-bit floats from `offset`; offset 0
/// marks an unused rule.
struct FloatRule {
    std::uint16_t offset = 0;
    std::uint8_t count = 0;
    FloatRange range = FloatRange::Finite;
};

/// What a receiving machine holds a message of one id to. Offsets name 32-bit fields
/// of the record that the message is rebuilt as; 0 means no such field.
struct EventTrust {
    /// The most fields of one record that are held to ranges.
    static constexpr std::size_t kMostRanges = 3;
    /// The most floating-point fields (or arrays of them) of one record held to ranges.
    static constexpr std::size_t kMostFloatRanges = 2;

    EventSenders senders = EventSenders::Host;
    /// Whom a client may address it to; the host addresses its messages where it will.
    EventReceivers receivers = EventReceivers::None;
    SenderMark senderMark = SenderMark::None;
    std::uint16_t senderOffset = 0;
    /// A truth value that says "the host sent this": a client must leave it false.
    std::uint16_t hostFlagOffset = 0;
    /// The country that a client's request acts for: it must be the one that the
    /// client's slot plays.
    std::uint16_t countryOffset = 0;
    /// The scope (TQEventScope) whose country a client's message acts for: it must be
    /// the one that the client's slot plays.
    std::uint16_t scopeCountryOffset = 0;
    /// The province whose owner or controller (as `provinceRole` says) a client's
    /// request acts for: it must be the country that the client's slot plays.
    std::uint16_t provinceOffset = 0;
    ProvinceRole provinceRole = ProvinceRole::Owner;
    std::array<RangeRule, kMostRanges> ranges{};
    std::array<FloatRule, kMostFloatRanges> floatRanges{};
};
