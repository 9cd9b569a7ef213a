/** @file CBattleResult.cpp The byte image of a battle record and its worth to the crusade. */
#include "military/CBattleResult.h"

#include "countries/CCrusade.h"
#include "data/ByteOrder.h"
#include "world/ProvinceTable.h"

#include <cstring>

namespace {

constexpr std::size_t kProvinceOffset = 4;
constexpr std::size_t kStartOffset = 8;
constexpr std::size_t kEndOffset = 16;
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
    at[kObjectWord] = static_cast<std::uint8_t>(date.day);
    at[kObjectWord + 1] = static_cast<std::uint8_t>(date.month);
    StoreI16(at + kObjectWord + 2, date.year);
}

CDate LoadDate(const std::uint8_t* at)
{
    return CDate(static_cast<std::int8_t>(at[kObjectWord]), static_cast<std::int8_t>(at[kObjectWord + 1]),
                 LoadI16(at + kObjectWord + 2));
}

/// A side's worth to the crusade: five times the enemy's losses for a victory, its own
/// losses against it for a defeat, weighed by where the battle was fought.
float CrusadeValue(const CBattleResult& battle, bool won, const CMilitaryComposition& own,
                   const CMilitaryComposition& enemy)
{
    const CCrusade* crusade = GetCrusade();
    const CProvince* province = FindProvince(battle.province);
    if (crusade == nullptr || province == nullptr) {
        return 0.0F;
    }
    const float worth = won ? 5.0F * static_cast<float>(enemy.GetTotal()) : -static_cast<float>(own.GetTotal());
    return worth * crusade->GetProvinceFactor(*province) / 1059.0F;
}

} // namespace

void CBattleResult::StoreBytes(std::uint8_t* bytes) const
{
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
    result.aggressorIsAttacker = LoadU32(bytes + kAggressorOffset);
    result.attackerWon = LoadU32(bytes + kAttackerWonOffset);
    result.attackers = LoadI32(bytes + kAttackersOffset);
    result.defenders = LoadI32(bytes + kDefendersOffset);
    return result;
}

float CBattleResult::GetCrusadeValueFirst() const
{
    return CrusadeValue(*this, attackerWon != 0, attackerLosses, defenderLosses);
}

float CBattleResult::GetCrusadeValueSecond() const
{
    return CrusadeValue(*this, attackerWon == 0, defenderLosses, attackerLosses);
}
