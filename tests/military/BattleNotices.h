/** @file BattleNotices.h What the computer players are told of a battle's result, noted for the tests. */
#pragma once

#include "military/CombatSubscribers.h"

#include <string>
#include <vector>

/// Installs a handler that notes each country told of a battle as "slot:outcome", with
/// " first" for the first one told; SetCombatSubscribersNotice(nullptr) takes it back.
inline void NoteBattleNotices(std::vector<std::string>& notices)
{
    SetCombatSubscribersNotice([&notices](std::int32_t slot, CTQCombat&, BattleOutcome outcome, bool first) {
        notices.push_back(std::to_string(slot) + ":" + std::to_string(static_cast<int>(outcome)) +
                          (first ? " first" : ""));
    });
}
