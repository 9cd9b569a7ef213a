/** @file PortraitSheets.h The strips of face parts and the generic pictures that every portrait is drawn from, one set a process. */
#pragma once

#include <cstddef>
#include <cstdint>

class CSprite;

/// The face parts, in the order they are drawn (later ones cover earlier ones) and in
/// the order of their pairs of genes.
enum PortraitPart : std::int32_t {
    kPortraitHeads,
    kPortraitEyes,
    kPortraitNoses,
    kPortraitMouths,
    kPortraitHairs,
    kPortraitEars,
    kPortraitMisc,
    kPortraitPartCount,
};

/// Each face part's strip comes in four looks.
enum PortraitVariant : std::int32_t {
    kLightMale,
    kLightFemale,
    kDarkMale,
    kDarkFemale,
    kPortraitVariantCount,
};

/// The pictures of those who show no face of their own.
enum GenericPortrait : std::int32_t {
    kGenericBoy,
    kGenericGirl,
    kGenericMan,
    kGenericWoman,
    kGenericPortraitCount,
};

/// The width of one frame of a strip, and the side of every portrait.
constexpr std::int32_t kPortraitSide = 128;

/// Makes the four generic pictures and the 28 strips from "gfx\portraits\", each strip
/// of as many frames as 128 pixels go whole into its width (a strip narrower than that,
/// such as the missing-picture stand-in, is one frame). Loading again replaces them.
void LoadPortraitSheets();
/// Deletes the generic pictures and the strips.
void FreePortraitSheets();

/// The strip of the face part in the variant; null when the sheets are not loaded or
/// the part or variant is out of range.
CSprite* GetPortraitSheet(std::int32_t part, std::int32_t variant);
/// The generic picture; null when the sheets are not loaded or it is out of range.
CSprite* GetGenericPortrait(std::int32_t which);
