/** @file AISubscribers.h Takes the computer players' notices out again after a test that installed them. */
#pragma once

#include "ai/AITopics.h"
#include "countries/CountrySubscribers.h"
#include "military/CombatSubscribers.h"
#include "military/UnitNotices.h"
#include "military/WantsRetreat.h"
#include "world/WorldNotices.h"

/// What InstallAISubscribers put in place goes, so that a later test in the same process
/// meets none of it: a game whose computer countries run without these notices keeps
/// armies listed that no agent hears are gone.
inline void UninstallAISubscribers()
{
    ClearAllTopics();
    SetWorldListener(WorldListener{});
    SetCountryPairNotice(nullptr);
    SetCombatSubscribersNotice(nullptr);
    SetUnitListener(UnitListener{});
    SetWantsRetreatQuery(nullptr);
}
