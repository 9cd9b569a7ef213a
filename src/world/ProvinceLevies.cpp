/** @file ProvinceLevies.cpp The owner and the levy of each province. */
#include "world/ProvinceLevies.h"

#include "world/ProvinceTable.h"

#include <array>

namespace {

// Keeps one entry per province id in a static array that starts out empty; reads and writes pass
// the same range check, so an id such as 1004 reads as an empty entry and writes nothing.
std::array<ProvinceLevy, kProvinceCount> g_levies = {};

bool IsProvince(std::int32_t provinceId)
{
    return provinceId >= 0 && provinceId < kProvinceCount;
}

} // namespace

ProvinceLevy GetProvinceLevy(std::int32_t provinceId)
{
    return IsProvince(provinceId) ? g_levies[static_cast<std::size_t>(provinceId)] : ProvinceLevy{};
}

void SetProvinceLevy(std::int32_t provinceId, CTQCountry* owner, float levy)
{
    if (IsProvince(provinceId)) {
        g_levies[static_cast<std::size_t>(provinceId)] = ProvinceLevy{owner, levy};
    }
}

void ClearProvinceLevies()
{
    g_levies.fill(ProvinceLevy{});
}
