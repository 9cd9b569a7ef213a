/** @file CoatOfArmsImages.h The pictures a country's map marker is drawn from: every slot's arms, the control underlay and overlay. */
#pragma once

#include <cstdint>

class CSpriteHandle;

// Stand-in until the coat-of-arms pictures of the windows arrive: the same pictures,
// loaded once at start-up and kept until shut-down. The real module also loads the
// tier frames and masks of the arms buttons and lends these pictures to the
// countries' markers.

/// Loads the arms of every slot 0..1422 from "gfx\coa\<tag>.bmp" (palette "coa.bmp")
/// and "gfx\interface\control_underlay.bmp" and "control_overlay.bmp"; earlier ones go.
void LoadCoatOfArmsImages();
void FreeCoatOfArmsImages();

/// The arms of the slot; null before loading, outside 0..1422 and without sprites.
CSpriteHandle* GetCountryArmsImage(std::int32_t slot);
/// Null before loading and without sprites.
CSpriteHandle* GetControlUnderlay();
CSpriteHandle* GetControlOverlay();
