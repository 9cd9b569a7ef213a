/** @file ProvinceTable.cpp The table of every province, indexed by province id. */
#include "world/ProvinceTable.h"

#include "core/IdRegistries.h"
#include "data/FatalError.h"
#include "world/CProvince.h"

#include <memory>

namespace {

// Owns the provinces in one block and publishes a pointer to each through g_slots, which the
// lookups read. Creation fills both before it installs the id lookup; deletion goes the other way
// round, so no lookup reaches a freed province.
std::unique_ptr<CProvince[]> g_provinces;

} // namespace

std::array<CProvince*, kProvinceSlotCount> province_table::g_slots = {};

void province_table::IllegalProvinceId(std::int32_t id)
{
    FatalError("Illegal province id %d", id);
}

void CreateProvinceTable()
{
    if (g_provinces == nullptr) {
        g_provinces = std::make_unique<CProvince[]>(kProvinceSlotCount);
        for (std::size_t slot = 0; slot < province_table::g_slots.size(); ++slot) {
            province_table::g_slots[slot] = &g_provinces[slot];
        }
    }
    SetProvinceLookup(&GetProvinceIdentity);
}

void DeleteProvinceTable()
{
    SetProvinceLookup(nullptr);
    province_table::g_slots.fill(nullptr);
    g_provinces.reset();
}

CProvince* EventProvince(std::int32_t id)
{
    return id > 0 && id < kProvinceCount ? GetProvince(id) : nullptr;
}

CIdentity* GetProvinceIdentity(std::int32_t id)
{
    // This test must come before GetProvince, which would return a border province for 1004 and
    // end in a fatal error for 1008.
    if (id < 0 || id >= kProvinceCount) {
        return nullptr;
    }
    return GetProvince(id);
}

void EnableProvinceSprites()
{
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        if (CProvince* province = GetProvince(id)) {
            province->SetDrawn(true);
        }
    }
}
