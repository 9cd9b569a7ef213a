/** @file CBattleResult.h The record of one battle of a war: where, when, the losses and who won. */
#pragma once

#include "core/CDate.h"
#include "data/CLScripter.h"
#include "military/CMilitaryComposition.h"

#include <cstddef>
#include <cstdint>

class CScriptReader;

/// One battle as a war keeps it, saves it and as the battle-result event carries it,
/// with what it is worth to the war score and to the crusade.
class CBattleResult : public CLScripter {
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

    /// A battle with every value given.
    static CBattleResult CBattleResultOf(std::int32_t province, const CDate& start, const CDate& end,
                                         const CMilitaryComposition& attackerLosses,
                                         const CMilitaryComposition& defenderLosses, bool aggressorIsAttacker,
                                         bool attackerWon, std::int32_t attackers, std::int32_t defenders);

    /// The war's aggressor fought on the other side.
    void SwapSides() { aggressorIsAttacker = aggressorIsAttacker != 0 ? 0 : 1; }

    /// Writes the image, kRecordSize bytes, little-endian; the words that carry
    /// nothing are zero.
    void StoreBytes(std::uint8_t* bytes) const;
    static CBattleResult LoadBytes(const std::uint8_t* bytes);

    /// The battle's weight in the war score, for the aggressor: the troops the losing
    /// side lost / 500, at least 1; positive when the aggressor's side won.
    float GetWarScore() const;

    /// What the battle is worth to the crusade for the attacking side: won, five times
    /// the troops the defenders lost, lost, minus its own losses; times the crusade's
    /// factor of the battle's province, divided by 1059. 0 while no crusade exists.
    float GetCrusadeValueAttacker() const;
    /// The same for the defending side, whose victory divides by 1060.
    float GetCrusadeValueDefender() const;

    /// Reads the block after its "{" up to and including its "}". Any other key, and the
    /// end of the file, are script errors. 0.
    int Read(CScriptReader& reader);
    /// The block with every statement; the loss blocks hold their types that are not 0.
    CLScript* Write() override;
};
