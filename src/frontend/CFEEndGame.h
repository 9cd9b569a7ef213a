/** @file CFEEndGame.h The picture of a game's end, shown by the winner and loser pages. */
#pragma once

#include "graphics/CDrawable.h"

#include <memory>

class CSprite;

/// The end-game picture over the whole screen. A game's end lets go of the lobby that
/// launched its session, so making one releases it.
class CFEEndGame : public CDrawable {
public:
    static constexpr const char* kPictureFile = "gfx\\interface\\frontend\\endgame.bmp";

    CFEEndGame();
    ~CFEEndGame() override;

    /// Takes nothing: 0.
    int HandleEvent(CTQEvent* event) override;
    /// The picture at (0, 0). 0.
    int Draw(std::int32_t pass) override;

private:
    std::unique_ptr<CSprite> picture_;
};
