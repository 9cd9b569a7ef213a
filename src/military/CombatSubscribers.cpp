/** @file CombatSubscribers.cpp The installed notice of a battle's result to the computer players. */
#include "military/CombatSubscribers.h"

#include <utility>

namespace {

CombatSubscribersNotice& Installed()
{
    static CombatSubscribersNotice notice;
    return notice;
}

} // namespace

void SetCombatSubscribersNotice(CombatSubscribersNotice notice)
{
    Installed() = std::move(notice);
}

void NotifyCombatSubscribers(std::int32_t countrySlot, CTQCombat& combat, BattleOutcome outcome, bool first)
{
    if (Installed()) {
        Installed()(countrySlot, combat, outcome, first);
    }
}
