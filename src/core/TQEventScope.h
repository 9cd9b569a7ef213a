/** @file TQEventScope.h What a scripted condition or effect is about: a character, a province, a pair, or nothing. */
#pragma once

#include "data/CTQID.h"

#include <cstddef>
#include <cstdint>

/// The scope of a scripted event: its kind, the objects it names and the random seed
/// that every machine evaluates it with. It names objects by id only, so that the
/// scripted-event messages carry it whole. The lookups of its objects live with the
/// scripted events (script/EventScopeObjects.h), above the characters and provinces.
///
/// A plain value makes no draw: event records are built from it when they are
/// unpacked, and a draw there would move the generator on one machine only. A new
/// decision takes its seed through Reset or the For... makers instead.
struct TQEventScope {
    /// Bytes of the image that an event record embeds: kind, the two ids (16-bit
    /// kind, two unused bytes, 32-bit number) and the seed.
    static constexpr std::size_t kRecordSize = 24;

    static constexpr std::int32_t kCharacter = 0;
    static constexpr std::int32_t kProvince = 1;
    static constexpr std::int32_t kCharacterPair = 2; ///< the kind of events, never of a scope
    static constexpr std::int32_t kProvincePair = 3;
    static constexpr std::int32_t kNone = 4;

    /// Each option n of an event runs from the seed plus n times this.
    static constexpr std::uint32_t kSeedStep = 4711;

    std::int32_t kind = kNone; ///< 0 character, 1 province, 3 pair of provinces, 4 none
    CTQID firstId;             ///< the character or province; the first of a pair
    CTQID secondId;            ///< the second province of a pair; null otherwise
    std::uint32_t seed = 0;

    /// A new character, province or pair decision, with a fresh seed from GameRand.
    static TQEventScope ForCharacter(CTQID character);
    static TQEventScope ForProvince(CTQID province);
    static TQEventScope ForProvinces(CTQID first, CTQID second);

    /// Kind 4, both ids null, a fresh seed from GameRand.
    void Reset();
    /// A child scope for the character or province: the ids replaced, the parent's
    /// seed kept, so that draws inside it repeat on every machine.
    void InitCharacter(const TQEventScope& parent, CTQID character);
    void InitProvince(const TQEventScope& parent, CTQID province);

    std::uint32_t GetSeed() const { return seed; }
    /// seed + n x 4711, wrapping in 32 bits.
    void AddToSeed(std::int32_t n);

    /// Writes the image, kRecordSize bytes, little-endian; the unused bytes are zero.
    void StoreBytes(std::uint8_t* bytes) const;
    static TQEventScope LoadBytes(const std::uint8_t* bytes);

    friend bool operator==(const TQEventScope&, const TQEventScope&) = default;
};
