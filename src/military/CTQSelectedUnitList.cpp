/** @file CTQSelectedUnitList.cpp The local player's selection of armies. */
#include "military/CTQSelectedUnitList.h"

#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"

// Keeps the list and each army's own selected state in step, so the destructor goes through
// DeselectAll rather than just dropping the entries.
CTQSelectedUnitList::~CTQSelectedUnitList()
{
    DeselectAll();
}

bool CTQSelectedUnitList::CheckSelectable(const CTQUnit& unit)
{
    // An army without an owner country cannot be selected.
    const CTQCountry* owner = unit.GetOwnerCountry();
    return owner != nullptr && owner->IsLocalPlayer();
}

void CTQSelectedUnitList::RemoveUnit(CTQUnit* unit)
{
    Remove(unit);
    unit->Deselect();
}

void CTQSelectedUnitList::DeselectAll()
{
    // The armies are told first, while the list still names them.
    for (CTQUnit* unit : *this) {
        unit->Deselect();
    }
    RemoveAll();
}
