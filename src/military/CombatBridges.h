/** @file CombatBridges.h Temporary: the army-list and marching queries the battles use until their owners land them. */
#pragma once

#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdint>

/* Asks the units of an army list about one given unit. The list's unit is the one that answers
   each time: other->CanFight(*unit), not the reverse. ListCanFight needs every unit to agree,
   ListAnyHostileTo needs one. */
inline bool ListCanFight(const CTQUnitList& list, const CTQUnit* unit)
{
    /* Without the empty check the loop would find no refusal and answer true. */
    if (unit == nullptr || list.IsEmpty()) {
        return false;
    }
    for (const CTQUnit* other : list) {
        if (!other->CanFight(*unit)) {
            return false;
        }
    }
    return true;
}

inline bool ListAnyHostileTo(const CTQUnitList& list, const CTQUnit* unit)
{
    if (unit == nullptr) {
        return false;
    }
    for (const CTQUnit* other : list) {
        if (other->AreHostile(*unit)) {
            return true;
        }
    }
    return false;
}

inline CCharacter* ListBestCommander(const CTQUnitList& list)
{
    /* Asks just the first unit in the list, so list order decides whose commander is returned. */
    return list.IsEmpty() ? nullptr : list.GetHead()->data->GetBestCommander();
}
