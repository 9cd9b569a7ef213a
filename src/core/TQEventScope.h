/** @file TQEventScope.h What a scripted condition or effect is about: a character, a province, a pair, or nothing. */
#pragma once

#include "data/CTQID.h"

#include <cstddef>
#include <cstdint>

/// The scope of a scripted event: its kind, the objects it names and the random seed
/// that every machine evaluates it with. It names objects by id only, so that the
/// scripted-event messages carry it whole. Only the values and their byte image are
/// here; the constructors that draw a seed and the lookups come with the scripted
/// events.
struct TQEventScope {
    /// Bytes of the image that an event record embeds: kind, the two ids (16-bit
    /// kind, two unused bytes, 32-bit number) and the seed.
    static constexpr std::size_t kRecordSize = 24;

    std::int32_t kind = 4; ///< 0 character, 1 province, 3 pair of provinces, 4 none
    CTQID firstId;         ///< the character or province; the first of a pair
    CTQID secondId;        ///< the second province of a pair; null otherwise
    std::uint32_t seed = 0;

    /// Writes the image, kRecordSize bytes, little-endian; the unused bytes are zero.
    void StoreBytes(std::uint8_t* bytes) const;
    static TQEventScope LoadBytes(const std::uint8_t* bytes);

    friend bool operator==(const TQEventScope&, const TQEventScope&) = default;
};
