/** @file CTQPlayerVisibility.cpp The local player's fog of war: which provinces he sees. */
#include "windows/CTQPlayer.h"

#include "core/CountrySlots.h"
#include "core/NoFogSwitch.h"
#include "countries/CountryTable.h"
#include "military/CTQConstruction.h"
#include "military/CTQUnit.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

namespace {

// Each id from 0 up must have a province, as the pointers are not tested; UpdateVisibility checks
// province 0 before calling.
void SetAllVisible(std::uint32_t flag)
{
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        GetProvince(id)->SetVisible(flag);
    }
}

// A neighbour id without a province is skipped.
void RevealWithNeighbours(CProvince& province)
{
    province.SetVisible(1);
    for (const AdjacencyRecord& next : province.GetNeighbours()) {
        if (CProvince* neighbour = GetProvince(static_cast<std::int32_t>(next.neighbour))) {
            neighbour->SetVisible(1);
        }
    }
}

} // namespace

void CTQPlayer::UpdateVisibility()
{
    // No province 0 is taken to mean that the province table is not filled yet.
    if (GetProvince(0) == nullptr) {
        return;
    }
    if (IsNoFogOn()) {
        SetAllVisible(1);
        return;
    }
    // Without a ruler the visibility stays as it was last set, neither cleared nor opened.
    if (GetRuler() == nullptr) {
        return;
    }
    if (!IsMapLayerOn(kVisibilityLayer)) {
        SetAllVisible(1);
        return;
    }

    // Everything is hidden once, and from here on provinces are only revealed. Hiding inside the
    // loop would undo what an earlier province revealed for its neighbours.
    SetAllVisible(0);
    const std::int32_t slot = GetId().number;
    CTQCountry* topLiege = GetTopLiege();
    // Province 0 is not examined itself, though a neighbour or an army can still reveal it.
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        CProvince& province = *GetProvince(id);
        CTQCountry* owner = province.GetOwner();
        CTQCountry* controller = province.GetController();
        // Own land, and land controlled by a country under the same top liege, shows its
        // neighbours too. An ally's land or a province with one of our units shows only itself in
        // this loop.
        if (owner == this || controller == this || (controller != nullptr && controller->GetTopLiege() == topLiege)) {
            RevealWithNeighbours(province);
        } else if (owner != nullptr && owner->IsAlliedWith(slot)) {
            province.SetVisible(1);
        } else if (province.GetUnits().ContainsOwner(this)) {
            province.SetVisible(1);
        }
        // Checked apart from the chain above, so one own construction is enough to see the
        // province whoever owns it.
        for (const CTQConstruction* construction : province.GetConstructions()) {
            if (construction->GetTag() == slot) {
                province.SetVisible(1);
                break;
            }
        }
    }

    // Armies see where they stand and around; an ally's armies are shared with us.
    for (std::int32_t other = 0; other < kCountrySlotCount; ++other) {
        CTQCountry* country = GetCountryAt(other);
        // Only this country and those allied with it pass; a null slot is skipped.
        if (country == nullptr || (country != this && !country->IsAlliedWith(slot))) {
            continue;
        }
        for (const CTQUnit* unit : country->GetUnits()) {
            if (CProvince* where = unit->GetProvince()) {
                RevealWithNeighbours(*where);
            }
        }
    }
}
