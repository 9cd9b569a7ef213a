/** @file TooltipBox.cpp Where the local player's tooltip box stands, how large it is and what it shows. */
#include "windows/TooltipBox.h"

#include <algorithm>

namespace {

/// The box's offset from the mouse and its least distance from the right and lower edges.
constexpr std::int32_t kMouseOffset = 32;
constexpr std::int32_t kEdgeGap = 8;
constexpr std::int32_t kGridStep = 8;

} // namespace

TooltipContent ChooseTooltipContent(bool hasTooltip, bool hasDropDown, std::uint32_t restingTicks)
{
    TooltipContent content;
    content.tooltip = hasTooltip;
    content.dropDown = hasDropDown && restingTicks > kDropDownRestTicks;
    content.divider = content.tooltip && content.dropDown;
    return content;
}

std::int32_t TooltipBoxWidth(std::int32_t textWidth)
{
    return std::min(textWidth + kTooltipWidthMargin, kTooltipMaxWidth);
}

std::int32_t TooltipBoxHeight(std::int32_t listHeight)
{
    return std::min(listHeight + kTooltipHeightMargin, kTooltipMaxHeight);
}

CPoint PlaceTooltipBox(CPoint mouse, std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                       std::int32_t screenHeight)
{
    CPoint corner{mouse.x + kMouseOffset, mouse.y + kMouseOffset};
    if (corner.x + width > screenWidth - kEdgeGap) {
        corner.x = screenWidth - width - kEdgeGap;
    }
    if (corner.y + height > screenHeight - kEdgeGap) {
        corner.y = screenHeight - height - kEdgeGap;
    }
    // Rounded down, never toward the edge it was kept off.
    corner.x &= ~1;
    return corner;
}

std::int32_t GridWindowSide(std::int32_t side)
{
    return side / kGridStep * kGridStep + 1;
}
