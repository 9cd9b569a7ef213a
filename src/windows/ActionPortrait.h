/** @file ActionPortrait.h The small portrait of a character on an action's panel. */
#pragma once

#include "data/CTQID.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/COverlapBox.h"

#include <cstdint>
#include <memory>

/// The character's portrait at a quarter size in a box of 64 x 64 at the point; a click
/// on it opens his window, as every portrait in an overlap box does.
inline std::unique_ptr<COverlapBox> MakeActionPortrait(CTQID character, std::int32_t x, std::int32_t y)
{
    constexpr std::int32_t kSide = 64;
    constexpr std::int32_t kQuarterZoom = 2;
    return std::make_unique<COverlapBox>(x, y, kSide, kSide, new CCharacterBoxEntry(character), kQuarterZoom, 0);
}
