/** @file DemoWorldTypes.h The map size and the kinds of province of the demo world. */
#pragma once

#include <cstdint>

constexpr int kWorldWidth = 9472;
constexpr int kWorldHeight = 6016;
/// Slots of the province list: 0 the null province, 1..1003 provinces.
constexpr int kWorldProvinceSlots = 1004;
constexpr int kWorldLastProvince = 1003;

enum class ProvinceKind : std::uint8_t {
    kNone,
    kLand,
    kOcean,
    kLake,
    kRiver,
};

constexpr bool IsWaterKind(ProvinceKind kind)
{
    return kind == ProvinceKind::kOcean || kind == ProvinceKind::kLake || kind == ProvinceKind::kRiver;
}
