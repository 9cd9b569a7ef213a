/** @file CEndBox.h The box that tells each machine's player how the game ended and ranks the leading countries. */
#pragma once

#include "frontend/CRankingBox.h"

#include <cstdint>

/// Opened where the winner's announcement is processed, while the clock stands. Its
/// texts say whether the game ended well for the local country; its button ends the
/// game and leads to the winner's or the loser's page.
class CEndBox : public CRankingBox {
public:
    /// The text boxes; the window comes with AddButton.
    CEndBox(std::int32_t localCountry, std::int32_t winner);

    /// The END_GOOD texts when the local country won or is the winner's friend, else the
    /// END_BAD ones: header, 1 and 2, each form-of-address code replaced.
    void SetEndText();
    /// 1 (close) once the button was pressed, having posted the winner; otherwise the
    /// ranking's, then the window's answer.
    int HandleEvent(CTQEvent* event) override;

    std::int32_t GetLocalCountry() const { return GetOwner(); }
    std::int32_t GetWinner() const { return winner_; }

private:
    std::int32_t winner_;
};

/// Opens the end box of the local player's country with the winner: the client
/// identity's end-box hook.
void OpenEndBox(std::int32_t winner);
