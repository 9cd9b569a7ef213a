/** @file CProvinceMapColour.cpp The province's colour column and its visibility, which picks the half of the map palette. */
#include "world/CProvince.h"

#include <algorithm>

namespace {

constexpr std::int32_t kColumnMask = 0x1F;
constexpr std::int32_t kHiddenBit = 0x20;
constexpr std::int32_t kDarkestShade = 31;

} // namespace

void CProvince::SetVisible(std::uint32_t flag)
{
    visible_ = flag;
    mapColour_ = flag == 0 ? (mapColour_ | kHiddenBit) : (mapColour_ & kColumnMask);
}

void CProvince::SetMapColour(std::int32_t column)
{
    mapColour_ = visible_ == 0 ? (column | kHiddenBit) : (column & kColumnMask);
}

void CProvince::SetMapShade(std::int32_t value)
{
    mapShade_ = std::clamp(value, 0, kDarkestShade);
}

void CProvince::AddMapShade(std::int32_t amount)
{
    // Widened, so that no amount overflows before the shade is held.
    const std::int64_t shade = static_cast<std::int64_t>(mapShade_) + amount;
    mapShade_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(shade, 0, kDarkestShade));
}
