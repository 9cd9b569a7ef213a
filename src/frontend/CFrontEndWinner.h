/** @file CFrontEndWinner.h The winner page at a game's end. */
#pragma once

#include "frontend/CFrontEndGameOver.h"

/// The page of a game that ended as a winner: the title drawn first, under the end-game picture.
class CFrontEndWinner : public CFrontEndGameOver {
public:
    static constexpr std::int32_t kPageId = 8;

    explicit CFrontEndWinner(const char* background) : CFrontEndGameOver(background, false) {}

    std::int32_t GetPageId() const override { return kPageId; }
};
