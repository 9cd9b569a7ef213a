/** @file UnitNotices.cpp The installed listener of the armies' notices. */
#include "military/UnitNotices.h"

namespace {

// Keeps one listener, a set of plain function pointers, and forwards each army notice to the
// matching hook. Tell skips a null hook, so a listener may fill in just the notices it wants. The
// hook runs inside the notifying call.
UnitListener g_listener;

void Tell(void (*hook)(CTQUnit&), CTQUnit& unit)
{
    if (hook != nullptr) {
        hook(unit);
    }
}

} // namespace

void SetUnitListener(const UnitListener& listener)
{
    // Copies the whole set, so hooks that are null in the new listener fall silent.
    g_listener = listener;
}

void NotifyUnitEntered(CTQUnit& unit)
{
    Tell(g_listener.entered, unit);
}

void NotifyUnitStopped(CTQUnit& unit)
{
    Tell(g_listener.stopped, unit);
}

void NotifyUnitFinished(CTQUnit& unit)
{
    Tell(g_listener.finished, unit);
}

void NotifyUnitDeleting(CTQUnit& unit)
{
    Tell(g_listener.deleting, unit);
}

void NotifyUnitCombatStarted(CTQUnit& unit)
{
    Tell(g_listener.combatStarted, unit);
}

void NotifyUnitCombatEnded(CTQUnit& unit)
{
    Tell(g_listener.combatEnded, unit);
}

void NotifyUnitHandedOver(CTQUnit& unit)
{
    Tell(g_listener.handedOver, unit);
}

void NotifyUnitReleased(CTQUnit& unit)
{
    Tell(g_listener.released, unit);
}
