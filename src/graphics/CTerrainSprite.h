/** @file CTerrainSprite.h A terrain mark of a province: a plain map sprite. */
#pragma once

#include "graphics/CSpriteWorld.h"

/// Drawn, animated and hit-tested as any map sprite; a type of its own so that a
/// province's terrain marks are told from its other sprites.
class CTerrainSprite : public CSpriteWorld {
public:
    CTerrainSprite() = default;
};
