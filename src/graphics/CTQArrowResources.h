/** @file CTQArrowResources.h What every movement arrow shares: the arrowhead sprite and the light and dark colour ramps. */
#pragma once

#include "graphics/TriangleFill.h"

class CSprite;

/// The arrowheads, frame n pointing in direction n; null outside a game.
CSprite* GetArrowheadSprite();
/// The colours of the travelled part of a step and of the rest.
const ColourRamp& GetLightArrowRamp();
const ColourRamp& GetDarkArrowRamp();

/// While a game is set up: the arrowhead sprite of "gfx\map\T-MAP_ARROWS.bmp" in the
/// palette "arrow.bmp", and the ramps of the palettes "light.bmp" and "dark.bmp".
void CreateArrowResources();
/// While a game is torn down: the arrowhead sprite goes.
void FreeArrowResources();

/// Every army made from now on gets a movement arrow, and the game makes and frees the
/// arrows' resources; an empty display (the headless runner) installs neither.
void InstallUnitArrows();
/// Takes both away again, and the arrowhead sprite with them.
void RemoveUnitArrows();
