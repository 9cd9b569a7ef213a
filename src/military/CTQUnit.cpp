/** @file CTQUnit.cpp The unit's answers about its owner and the provinces it may enter. */
#include "military/CTQUnit.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "world/CProvince.h"
#include "world/TerrainTable.h"

#include <algorithm>

CTQCountry* CTQUnit::GetOwnerCountry() const
{
    return owner_.type == CTQCountry::kIdKind ? GetCountryAt(owner_.number) : nullptr;
}

bool CTQUnit::CanEnterProvince(const CProvince& province) const
{
    return std::find(closed_.begin(), closed_.end(), province.GetProvinceId()) == closed_.end();
}

float CTQUnit::GetAttrition(const CProvince& province) const
{
    return IsWaterTerrain(province.GetTerrain()) ? 0.0F : attrition_;
}
