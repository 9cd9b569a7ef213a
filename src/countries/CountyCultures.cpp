/** @file CountyCultures.cpp The counties' tag entries take the cultures of their provinces. */
#include "countries/CountyCultures.h"

#include "core/TagTable.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdint>

void CopyCountyCultures()
{
    for (std::int32_t id = 1; id <= kLastCounty; ++id) {
        const CProvince* province = GetProvince(id);
        if (province == nullptr) {
            return;
        }
        GetTagEntry(id)->culture = static_cast<std::uint32_t>(province->GetCulture());
    }
}
