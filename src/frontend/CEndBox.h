/** @file CEndBox.h The end-of-game box: a stand-in that keeps for whom it opened and who won. */
#pragma once

#include <cstdint>

/// The box that announces the end of a game on every machine that learns the winner.
/// Stand-in until the front end arrives: it has no window, texts or button yet, only
/// the two numbers it is opened with, so that the end of a game can be followed now.
class CEndBox {
public:
    CEndBox(std::int32_t localCountry, std::int32_t winner) : localCountry_(localCountry), winner_(winner) {}

    /// The country of this machine's player, whose arms the box shows; -1 for none.
    std::int32_t GetLocalCountry() const { return localCountry_; }
    /// The winner's country number as the announcement gave it.
    std::int32_t GetWinner() const { return winner_; }

private:
    std::int32_t localCountry_;
    std::int32_t winner_;
};

/// The open end box; null while none is open.
const CEndBox* GetEndBox();
/// Opens the end box for the country played at this machine (the slot whose controller
/// is the local player; -1 when there is none) with the winner, in place of any box
/// still open. The front end installs it as the client identity's end-box hook.
void OpenEndBox(std::int32_t winner);
/// Closes the end box, as its button does.
void CloseEndBox();
