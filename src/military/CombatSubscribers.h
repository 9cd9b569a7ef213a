/** @file CombatSubscribers.h How the computer players hear who won a battle. */
#pragma once

#include <cstdint>
#include <functional>

class CTQCombat;

/// The outcome of a battle for one country of it.
enum class BattleOutcome : std::int32_t { kWon = 0, kLost = 1, kDraw = 2 };

/// The computer players stand above the armies: while they exist they install their
/// handler of a battle's result for a country's subscribers, and take it back (null)
/// when they go. `first` is set only for the first country told of the battle.
using CombatSubscribersNotice =
    std::function<void(std::int32_t countrySlot, CTQCombat& combat, BattleOutcome outcome, bool first)>;
void SetCombatSubscribersNotice(CombatSubscribersNotice notice);

/// Tells the installed handler; nothing while none is installed.
void NotifyCombatSubscribers(std::int32_t countrySlot, CTQCombat& combat, BattleOutcome outcome, bool first);
