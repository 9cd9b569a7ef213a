/** @file CStartupBox.h The box that greets the player once a game is built and holds the clock until he presses its button. */
#pragma once

#include "frontend/CBoxWindow.h"

#include <cstdint>

/// The standard opening texts with yesterday's date in them, the local player's arms
/// on both sides of the heading and one button. Its press starts the clock: at once in
/// a game of one player; in a session it tells the host that this player is ready, and
/// the host starts the clock everywhere once all are.
class CStartupBox : public CBoxWindow {
public:
    static constexpr CPoint kPosition{512 - kWidth / 2, 280};

    /// The text boxes of the box; the window, the arms and the button come later.
    explicit CStartupBox(std::int32_t owner);

    /// The texts of the prefix's keys: the header, text 1, then texts 2, 3 and 4 as long
    /// as none is empty, and the scenario's information with an empty line under it; the
    /// date put into the first "%s"; split into the text boxes.
    void SetScenarioText(const char* prefix);
    /// Sized to its texts, at (352, 280) on any screen.
    void Build() override;
    /// 1 (close) once the button was pressed, having started the clock or reported this
    /// player ready; otherwise the window's answer.
    int HandleEvent(CTQEvent* event) override;
};

/// The start box of the local player's country, as a game build asks for it.
void ShowStartupBox();
/// What pressing the box's button does: in a multiplayer game this machine's start goes
/// to the host, who starts every clock once every player has started; else the clock
/// starts.
void QueueStartPressed();
