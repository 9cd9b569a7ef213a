/** @file CTQCombatList.cpp A province's combats, which its own list ends and deletes when it goes. */
#include "military/CTQCombatList.h"

CTQCombatList::~CTQCombatList()
{
    if (owning_ == 0) {
        return;
    }
    // Ending first lets every army leave the battle before it goes.
    for (CTQCombat* combat : *this) {
        combat->End();
        delete combat;
    }
}
