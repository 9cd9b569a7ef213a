/** @file CTQSelectedUnitList.cpp The local player's selection of armies. */
#include "military/CTQSelectedUnitList.h"

#include "countries/CTQCountry.h"
#include "military/CTQUnit.h"

CTQSelectedUnitList::~CTQSelectedUnitList()
{
    DeselectAll();
}

bool CTQSelectedUnitList::CheckSelectable(const CTQUnit& unit)
{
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
    for (CTQUnit* unit : *this) {
        unit->Deselect();
    }
    RemoveAll();
}

void CTQSelectedUnitList::DrawMarkers(CSpriteHandle& surface, const std::function<bool(const CTQUnit&)>& shown, CSpriteHandle& marker)
{
    for (const CTQUnit* unit : *this) {
        CTQUnitList* local = unit->GetProvinceUnitList();
        if (local != nullptr && !local->IsEmpty()) {
            local->DrawMarkers(surface, shown, marker);
        } else if (shown(*unit)) {
            DrawMarkerAt(surface, *unit, marker);
        }
    }
}

CTQUnit* CTQSelectedUnitList::FindAt(std::int32_t x, std::int32_t y)
{
    for (const CTQUnit* unit : *this) {
        CTQUnitList* local = unit->GetProvinceUnitList();
        if (local == nullptr) {
            continue;
        }
        if (CTQUnit* hit = local->FindAt(x, y)) {
            return hit;
        }
    }
    return nullptr;
}
