/** @file GenericButtonSets.h The pieces generic buttons are composed of: a tall and a small set, loaded once for the run. */
#pragma once

#include <cstdint>

class CSprite;

/// Which of a frame's three pieces.
enum GenericButtonPart : std::int32_t {
    kGenericCentre = 0,
    kGenericLeft = 1,
    kGenericRight = 2,
};

/// Fonts higher than this take the tall set.
constexpr std::int32_t kSmallSetLargestFont = 16;

/// Loads the tall set ("tb") and then the small one ("tbsmall"): for each of the
/// frames plain, over, down and dis its centre, left and right piece, each in the
/// palette "tb.bmp", or "tb2.bmp" when it is higher than 20 pixels.
void LoadGenericButtonSets();
/// Deletes every piece; buttons already built keep their pictures.
void FreeGenericButtonSets();
/// The piece of the set for the frame 0..3; null while the sets are not loaded.
CSprite* GetGenericButtonPiece(bool tall, std::int32_t frame, GenericButtonPart part);
