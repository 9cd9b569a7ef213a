/** @file ProvinceTable.cpp The table of every province, indexed by province id. */
#include "world/ProvinceTable.h"

#include "core/IdRegistries.h"
#include "data/FatalError.h"
#include "world/CProvince.h"

#include <memory>

namespace {

std::unique_ptr<CProvince[]> g_provinces;

} // namespace

void CreateProvinceTable()
{
    if (g_provinces == nullptr) {
        g_provinces = std::make_unique<CProvince[]>(kProvinceSlotCount);
    }
    SetProvinceLookup(&GetProvinceIdentity);
}

void DeleteProvinceTable()
{
    SetProvinceLookup(nullptr);
    g_provinces.reset();
}

CProvince* GetProvince(std::int32_t id)
{
    if (id < 0 || id >= kProvinceSlotCount) {
        FatalError("Illegal province id %d", id);
    }
    return g_provinces != nullptr ? &g_provinces[static_cast<std::size_t>(id)] : nullptr;
}

CProvince* FindProvince(std::int32_t id)
{
    return id >= 0 && id < kProvinceSlotCount ? GetProvince(id) : nullptr;
}

CProvince* EventProvince(std::int32_t id)
{
    return id > 0 && id < kProvinceCount ? GetProvince(id) : nullptr;
}

CIdentity* GetProvinceIdentity(std::int32_t id)
{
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
