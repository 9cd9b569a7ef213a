/** @file TooltipBox.h Where the local player's tooltip box stands, how large it is and what it shows. */
#pragma once

#include "core/CPoint.h"

#include <cstdint>

/// The box's limits: its text never runs wider than the map's side panel would hold,
/// nor taller than a screen of 768 lines leaves room for.
inline constexpr std::int32_t kTooltipMaxWidth = 260;
inline constexpr std::int32_t kTooltipMaxHeight = 590;
/// The frame's border and the list box's margins around the text.
inline constexpr std::int32_t kTooltipWidthMargin = 23;
inline constexpr std::int32_t kTooltipHeightMargin = 14;
/// How long the mouse rests before the drop-down text joins: more than this many ticks.
inline constexpr std::uint32_t kDropDownRestTicks = 50;

/// What the box shows this frame: the tooltip whenever there is one, the drop-down
/// text once the mouse has rested long enough, the divider between the two.
struct TooltipContent {
    bool tooltip = false;
    bool dropDown = false;
    bool divider = false;
    bool Any() const { return tooltip || dropDown; }
};
TooltipContent ChooseTooltipContent(bool hasTooltip, bool hasDropDown, std::uint32_t restingTicks);

/// The box's width for a text of the width: the margins added, at most the limit.
std::int32_t TooltipBoxWidth(std::int32_t textWidth);
/// The box's height for a list of the height: the margins added, at most the limit.
std::int32_t TooltipBoxHeight(std::int32_t listHeight);
/// The box's corner: below right of the mouse, kept 8 pixels off the screen's right and
/// lower edges, on an even column.
CPoint PlaceTooltipBox(CPoint mouse, std::int32_t width, std::int32_t height, std::int32_t screenWidth,
                       std::int32_t screenHeight);
/// The frame window's side for a box side: whole steps of 8 and one pixel.
std::int32_t GridWindowSide(std::int32_t side);
