/** @file TitleShare.cpp The provinces of a duchy or kingdom and those a character rules. */
#include "countries/TitleShare.h"

#include "core/ProvinceIds.h"
#include "realm/CTitle.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

TitleShare::TitleShare(const CTitle& title, const CCharacter& character)
{
    const auto index = static_cast<std::int32_t>(title.GetIndex());
    for (std::int32_t id = 0; id < kProvinceCount; ++id) {
        const CProvince* province = FindProvince(id);
        if (province == nullptr || (province->GetDuchyId() != index && province->GetKingdomId() != index)) {
            continue;
        }
        provinces.push_back(id);
        if (province->IsRuledBy(&character)) {
            ruled.push_back(id);
        }
    }
}
