/** @file CFrontEndLoser.h The loser page at a game's end. */
#pragma once

#include "frontend/CFrontEndGameOver.h"

/// The page of a game that ended as a loser: the title drawn over the end-game picture.
class CFrontEndLoser : public CFrontEndGameOver {
public:
    static constexpr std::int32_t kPageId = 9;

    explicit CFrontEndLoser(const char* background) : CFrontEndGameOver(background, true) {}

    std::int32_t GetPageId() const override { return kPageId; }
};
