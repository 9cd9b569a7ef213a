/** @file CProvinceMapColour.cpp The province's colour column and its visibility, which picks the half of the map palette. */
#include "world/CProvince.h"

namespace {

constexpr std::int32_t kColumnMask = 0x1F;
constexpr std::int32_t kHiddenBit = 0x20;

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
