/** @file ProvinceLevies.h The owner and the levy of each province, as the monthly realm-levy pass reads them. */
#pragma once

#include <cstdint>

class CTQCountry;

/// Stand-in until the province table arrives: for each province id 0..1003 the owner
/// country (null for the sea and for unowned land) and the float total of its levy
/// troops. The real province keeps both itself; until then they are set here.
struct ProvinceLevy {
    CTQCountry* owner = nullptr;
    float levy = 0.0F;
};

/// The entry of a province 0..1003; an empty entry for any other id.
ProvinceLevy GetProvinceLevy(std::int32_t provinceId);
/// Sets the entry of a province 0..1003; other ids are refused.
void SetProvinceLevy(std::int32_t provinceId, CTQCountry* owner, float levy);
/// Empties every entry.
void ClearProvinceLevies();
