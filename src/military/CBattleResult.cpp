/** @file CBattleResult.cpp A battle record: its byte image, its block, and its worth to the war and to the crusade. */
#include "military/CBattleResult.h"

#include "countries/CCrusade.h"
#include "data/ByteOrder.h"
#include "data/CLLiteral.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "world/ProvinceTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Carries a battle between its fields, a fixed-size byte image and a script block, and rates it
// for the war and the crusade. StoreBytes and LoadBytes share the offsets below, while Read and
// Write share a set of keywords, so a change to one of a pair needs the same change in the other.
// Both ratings come from the losses and the winner flag, but the war score takes its sign from the
// aggressor's success and the crusade values from each side's own.
constexpr std::size_t kProvinceOffset = 4;
constexpr std::size_t kStartOffset = 8;
constexpr std::size_t kEndOffset = 16;
// Each composition has 32 bytes, 24 to 55 and 56 to 87. After its leading word 28 remain for the
// values; anything longer would run into the next field.
constexpr std::size_t kAttackerLossesOffset = 24;
constexpr std::size_t kDefenderLossesOffset = 56;
constexpr std::size_t kAggressorOffset = 88;
constexpr std::size_t kAttackerWonOffset = 92;
constexpr std::size_t kAttackersOffset = 96;
constexpr std::size_t kDefendersOffset = 100;
/// The date's and the composition's own word before their values.
constexpr std::size_t kObjectWord = 4;

void StoreDate(std::uint8_t* at, const CDate& date)
{
    // Day, month and the 16-bit year fill bytes 4 to 7 of the date's eight. The word before them
    // is not written here and stays zero from the clearing in StoreBytes.
    at[kObjectWord] = static_cast<std::uint8_t>(date.day);
    at[kObjectWord + 1] = static_cast<std::uint8_t>(date.month);
    StoreI16(at + kObjectWord + 2, date.year);
}

CDate LoadDate(const std::uint8_t* at)
{
    // Day and month are read back as signed bytes, so a -1 stored as 255 comes back as -1 and not
    // as 255.
    return CDate(static_cast<std::int8_t>(at[kObjectWord]), static_cast<std::int8_t>(at[kObjectWord + 1]),
                 LoadI16(at + kObjectWord + 2));
}

/// The crusade's factor of the battle's province; 0 while no crusade exists.
float CrusadeFactor(const CBattleResult& battle)
{
    const CCrusade* crusade = GetCrusade();
    const CProvince* province = FindProvince(battle.province);
    return crusade != nullptr && province != nullptr ? crusade->GetProvinceFactor(*province) : 0.0F;
}

/// A side's worth to the crusade: five times the enemy's losses for a victory, weighed
/// by where the battle was fought and divided by the divisor of the winning side; its
/// own losses against it for a defeat, always divided by 1059.
float CrusadeValue(const CBattleResult& battle, bool won, const CMilitaryComposition& own,
                   const CMilitaryComposition& enemy, float victoryDivisor)
{
    // With a factor of 1, a victory that cost the enemy 1000 men is worth 5000 / 1059, about 4.72,
    // to the attacker; a defeat that cost 1000 of one's own is worth about -0.94. Without a
    // crusade the factor of 0 cancels either value.
    if (won) {
        // Five times the losses are counted in whole troops before they become a value.
        const std::int64_t worth = std::int64_t{5} * enemy.GetTotal();
        return static_cast<float>(worth) * CrusadeFactor(battle) / victoryDivisor;
    }
    return -static_cast<float>(own.GetTotal()) * CrusadeFactor(battle) / 1059.0F;
}

void ReadDateBlock(CScriptReader& reader, CDate& date)
{
    RequireBlock(reader);
    date.Read(reader);
}

void ReadCompositionBlock(CScriptReader& reader, CMilitaryComposition& composition)
{
    RequireBlock(reader);
    composition.Read(reader);
}

std::int32_t ReadInteger(const CScriptReader& reader)
{
    return reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
}

} // namespace

void CBattleResult::StoreBytes(std::uint8_t* bytes) const
{
    // Clears the first word and the objects' own words, which nothing below writes, so that equal
    // battles give equal bytes there. The buffer must hold kRecordSize bytes.
    std::memset(bytes, 0, kRecordSize);
    StoreI32(bytes + kProvinceOffset, province);
    StoreDate(bytes + kStartOffset, start);
    StoreDate(bytes + kEndOffset, end);
    attackerLosses.StoreBytes(bytes + kAttackerLossesOffset + kObjectWord);
    defenderLosses.StoreBytes(bytes + kDefenderLossesOffset + kObjectWord);
    StoreU32(bytes + kAggressorOffset, aggressorIsAttacker);
    StoreU32(bytes + kAttackerWonOffset, attackerWon);
    StoreI32(bytes + kAttackersOffset, attackers);
    StoreI32(bytes + kDefendersOffset, defenders);
}

CBattleResult CBattleResult::LoadBytes(const std::uint8_t* bytes)
{
    CBattleResult result;
    result.province = LoadI32(bytes + kProvinceOffset);
    result.start = LoadDate(bytes + kStartOffset);
    result.end = LoadDate(bytes + kEndOffset);
    result.attackerLosses = CMilitaryComposition::LoadBytes(bytes + kAttackerLossesOffset + kObjectWord);
    result.defenderLosses = CMilitaryComposition::LoadBytes(bytes + kDefenderLossesOffset + kObjectWord);
    // The flags keep the whole stored word. The ratings and Write test them only against zero, so
    // any other value counts as true.
    result.aggressorIsAttacker = LoadU32(bytes + kAggressorOffset);
    result.attackerWon = LoadU32(bytes + kAttackerWonOffset);
    result.attackers = LoadI32(bytes + kAttackersOffset);
    result.defenders = LoadI32(bytes + kDefendersOffset);
    return result;
}

CBattleResult CBattleResult::CBattleResultOf(std::int32_t province, const CDate& start, const CDate& end,
                                             const CMilitaryComposition& attackerLosses,
                                             const CMilitaryComposition& defenderLosses, bool aggressorIsAttacker,
                                             bool attackerWon, std::int32_t attackers, std::int32_t defenders)
{
    CBattleResult result;
    result.province = province;
    result.start = start;
    result.end = end;
    result.attackerLosses = attackerLosses;
    result.defenderLosses = defenderLosses;
    result.aggressorIsAttacker = aggressorIsAttacker ? 1 : 0;
    result.attackerWon = attackerWon ? 1 : 0;
    result.attackers = attackers;
    result.defenders = defenders;
    return result;
}

float CBattleResult::GetWarScore() const
{
    // The loser's dead set the size, with 1 as the least: 1500 lost give 3, while 200 lost give
    // 0.4 and are raised to 1.
    const CMilitaryComposition& loserLosses = attackerWon != 0 ? defenderLosses : attackerLosses;
    const float value = std::max(static_cast<float>(loserLosses.GetTotal()) / 500.0F, 1.0F);
    // The aggressor may have been on either side of the battle. Equal flags mean he won: as
    // attacker in a battle the attacker won, or as defender in one the attacker lost.
    const bool aggressorWon = (aggressorIsAttacker != 0) == (attackerWon != 0);
    return aggressorWon ? value : -value;
}

float CBattleResult::GetCrusadeValueAttacker() const
{
    return CrusadeValue(*this, attackerWon != 0, attackerLosses, defenderLosses, 1059.0F);
}

float CBattleResult::GetCrusadeValueDefender() const
{
    // The same rating with the sides swapped, so the own losses are the defender's. The 1060
    // counts for a victory only: 1000 enemy dead at a factor of 1 give about 4.717, against 4.721
    // for an attacker.
    return CrusadeValue(*this, attackerWon == 0, defenderLosses, attackerLosses, 1060.0F);
}

int CBattleResult::Read(CScriptReader& reader)
{
    // Keys may come in any order. A missing one leaves its field as it was, so a record that is
    // read into twice can keep old values; a repeated number or flag overwrites the earlier one.
    while (ReadBlockStatement(reader, "end of file inside a battle result")) {
        switch (reader.GetLhs().id) {
        case kw_province:
            province = ReadInteger(reader);
            break;
        case kw_startdate:
            ReadDateBlock(reader, start);
            break;
        case kw_enddate:
            ReadDateBlock(reader, end);
            break;
        case kw_attacker_losses:
            ReadCompositionBlock(reader, attackerLosses);
            break;
        case kw_defender_losses:
            ReadCompositionBlock(reader, defenderLosses);
            break;
        case kw_aggressor_is_attacker:
            // Only yes sets the flag; any other value that is accepted here counts as no.
            aggressorIsAttacker = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        case kw_attacker_won:
            attackerWon = RequireValue(reader).id == kw_yes ? 1 : 0;
            break;
        case kw_no_of_attackers:
            attackers = ReadInteger(reader);
            break;
        case kw_no_of_defenders:
            defenders = ReadInteger(reader);
            break;
        default:
            reader.ScriptError("unknown lhs in scenario file (battle result)");
        }
    }
    return 0;
}

CLScript* CBattleResult::Write()
{
    // All nine keys are written even when their values are zero, and Read has a case for each. The
    // block is newly allocated and no pointer to it is kept here.
    auto* block = new CLSList;
    block->Add(new CLSymbol(kw_province, new CLInteger(province)));
    block->Add(new CLSymbol(kw_startdate, start.Write()));
    block->Add(new CLSymbol(kw_enddate, end.Write()));
    block->Add(new CLSymbol(kw_attacker_losses, attackerLosses.Write()));
    block->Add(new CLSymbol(kw_defender_losses, defenderLosses.Write()));
    block->Add(new CLSymbol(kw_aggressor_is_attacker, new CLBool(aggressorIsAttacker != 0)));
    block->Add(new CLSymbol(kw_attacker_won, new CLBool(attackerWon != 0)));
    block->Add(new CLSymbol(kw_no_of_attackers, new CLInteger(attackers)));
    block->Add(new CLSymbol(kw_no_of_defenders, new CLInteger(defenders)));
    return block;
}
