/** @file CoatOfArmsImages.h The pictures coats of arms are made of: every slot's arms, the frames and masks of the tiers and eastern faiths, and the map marker's underlay and overlay. */
#pragma once

#include <cstdint>

class CSpriteHandle;

/// The look of a coat of arms' frame and mask: the tier of its title, or the frame an
/// eastern holder outside the two Christian churches takes instead.
enum class ArmsLook : std::int32_t { kCounty, kDuchy, kKingdom, kMuslim, kTurkish };

/// Loads, once at start-up, the arms of every slot 0..1422 from "gfx\coa\<tag>.bmp"
/// (palette "coa.bmp"), the five frames "gfx\coa\<look>.bmp" and their masks
/// "gfx\coa\<look>_mask.bmp" (palette "mask.bmp"), "gfx\coa\quarter.bmp", and
/// "gfx\interface\control_underlay.bmp" and "control_overlay.bmp"; earlier ones go.
void LoadCoatOfArmsImages();
void FreeCoatOfArmsImages();

/// The arms of the slot; null before loading, outside 0..1422 and without sprites.
CSpriteHandle* GetCountryArmsImage(std::int32_t slot);
/// Null before loading and without sprites.
CSpriteHandle* GetArmsFrame(ArmsLook look);
CSpriteHandle* GetArmsMask(ArmsLook look);
CSpriteHandle* GetControlUnderlay();
CSpriteHandle* GetControlOverlay();
