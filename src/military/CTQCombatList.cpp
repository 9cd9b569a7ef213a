/** @file CTQCombatList.cpp A province's combats, which its own list ends and deletes when it goes. */
#include "military/CTQCombatList.h"

CTQCombatList::~CTQCombatList()
{
    if (owning_ == 0) {
        return;
    }
    for (CTQCombat* combat : *this) {
        delete combat;
    }
}
