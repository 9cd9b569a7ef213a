/** @file ProvinceIds.h How many provinces the game knows, for the layers below the world that check a province id. */
#pragma once

#include <cstdint>

/// The provinces that the list, the scenarios, the saves and the daily passes know:
/// ids 0..1003, 0 the null province.
constexpr std::int32_t kProvinceCount = 1004;
