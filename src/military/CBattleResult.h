/** @file CBattleResult.h The record of one battle of a war: where, when, the losses and who won. */
#pragma once

#include "core/CDate.h"
#include "military/CMilitaryComposition.h"

#include <cstddef>
#include <cstdint>

/// One battle as a war keeps it and as the battle-result event carries it. Only the
/// values, their byte image and the crusade's worth of the battle are here; the save
/// block and the war score come with the wars.
class CBattleResult {
public:
    /// Bytes of the image that an event record embeds: the record's own word (which
    /// carries nothing), the province, the start and end dates (8 bytes each, the
    /// date's own word first), the attacker's and the defender's losses (each the
    /// composition's own word and its seven counts), then four 32-bit values.
    static constexpr std::size_t kRecordSize = 104;

    std::int32_t province = 0;          ///< where the battle was fought
    CDate start;                        ///< the combat's start date
    CDate end;                          ///< the day the battle ended
    CMilitaryComposition attackerLosses; ///< troops lost by the attacking side
    CMilitaryComposition defenderLosses; ///< troops lost by the defending side
    std::uint32_t aggressorIsAttacker = 1; ///< 1 when the war's aggressor fought as the attacker
    std::uint32_t attackerWon = 0;         ///< 1 when the attacking side won
    std::int32_t attackers = 0;            ///< countries on the attacking side
    std::int32_t defenders = 0;            ///< countries on the defending side

    /// Writes the image, kRecordSize bytes, little-endian; the words that carry
    /// nothing are zero.
    void StoreBytes(std::uint8_t* bytes) const;
    static CBattleResult LoadBytes(const std::uint8_t* bytes);

    // ------------------------------------------------ the crusade's worth of the battle
    // Stand-in until the wars' battle values arrive: only what the crusade's rewards read.

    /// What the battle is worth to the crusade for the attacking side: won, five times
    /// the troops the defenders lost, lost, minus its own losses; times the crusade's
    /// factor of the battle's province, divided by 1059. 0 while no crusade exists.
    float GetCrusadeValueFirst() const;
    /// The same for the defending side.
    float GetCrusadeValueSecond() const;
};
