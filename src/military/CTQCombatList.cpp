/** @file CTQCombatList.cpp A province's combats, which its own list ends and deletes when it goes. */
#include "military/CTQCombatList.h"

#include "core/ProvinceIds.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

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

void ForEachCombat(const std::function<void(CTQCombat&)>& step)
{
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr || province->GetCombats() == nullptr) {
            continue;
        }
        for (CTQCombat* combat : *province->GetCombats()) {
            step(*combat);
        }
    }
}
