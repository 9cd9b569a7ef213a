/** @file UnitNotices.h How the armies tell the computer players that an army marched, stopped, came, went, fought or changed hands. */
#pragma once

class CTQUnit;

/// The computer players stand above the armies. They install their listener at start-up
/// (an empty one takes it back); a notice with no listener installed tells nobody. The
/// listener decides itself whether this machine is the one whose agents hear it.
struct UnitListener {
    void (*entered)(CTQUnit& unit) = nullptr;       ///< it entered a province
    void (*stopped)(CTQUnit& unit) = nullptr;       ///< all its movement was cancelled
    void (*finished)(CTQUnit& unit) = nullptr;      ///< a new army is ready
    void (*deleting)(CTQUnit& unit) = nullptr;      ///< its country takes it out of the game
    void (*combatStarted)(CTQUnit& unit) = nullptr; ///< it entered a battle
    void (*combatEnded)(CTQUnit& unit) = nullptr;   ///< its battle ended for it
    void (*handedOver)(CTQUnit& unit) = nullptr;    ///< it now serves another country
    void (*released)(CTQUnit& unit) = nullptr;      ///< it is being destroyed: no agent may keep it
};
void SetUnitListener(const UnitListener& listener);

void NotifyUnitEntered(CTQUnit& unit);
void NotifyUnitStopped(CTQUnit& unit);
void NotifyUnitFinished(CTQUnit& unit);
void NotifyUnitDeleting(CTQUnit& unit);
void NotifyUnitCombatStarted(CTQUnit& unit);
void NotifyUnitCombatEnded(CTQUnit& unit);
void NotifyUnitHandedOver(CTQUnit& unit);
void NotifyUnitReleased(CTQUnit& unit);
