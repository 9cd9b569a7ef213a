/** @file CInfoBox.h The box the player opens during a game to see the ranking of the leading countries. */
#pragma once

#include "frontend/CRankingBox.h"

#include <cstdint>

/// Opened on demand while the game runs on. A click on a country's arms in its ranking
/// centres the map on that country's capital; the map view it found comes back when it
/// closes, by its RESUME button or with every other window.
class CInfoBox : public CRankingBox {
public:
    /// The text boxes; the map view of the moment is kept.
    explicit CInfoBox(std::int32_t owner);
    /// The kept map view back.
    ~CInfoBox() override;

    /// The header and texts 1 to 5 of the prefix's keys, the chain ending at the first
    /// empty text; the date put in only when all of 2 to 5 stand in it.
    void SetInfoText(const char* prefix);
    /// 1 (close) once the button was pressed; otherwise the ranking's, then the window's
    /// answer.
    int HandleEvent(CTQEvent* event) override;
};

/// Opens the information box of the local player's country with the STANDARDGAME_INFO
/// texts, unless the one opened here before is still open: true when it opened one.
bool OpenInfoBox();
