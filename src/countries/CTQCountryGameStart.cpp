/** @file CTQCountryGameStart.cpp What a country does when play starts. */
#include "countries/CTQCountry.h"

#include "core/BootUpFlag.h"
#include "core/GameState.h"
#include "core/NoFogSwitch.h"
#include "countries/RandomGameEvents.h"

int CTQCountry::OnGameStarted(CTQEvent* /*event*/)
{
    UpdateMilitaryStrength();
    UpdateCapital();
    if (IsLocalPlayer()) {
        // The player starts under the fog of war whatever the console left on.
        SetNoFog(false);
        RequestRefresh();
    }
    ClampBudgetRates();
    CountHeathenDemesne();
    UpdateRealmFlag();
    UpdateCapitalDistances();
    UpdateBorders();
    ClearPendingBootUp();
    units_.RefreshProvinceStatus();
    ResetMonthlyFactors();
    ResetAI();
    if (IsServer()) {
        ScheduleRandomGameEvent(GetId().number);
    }
    if (!IsLoadedFromSave()) {
        (IsAtWar() ? lastWar_ : lastPeace_) = GetCurrentDate();
    }
    return 0;
}
