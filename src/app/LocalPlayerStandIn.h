/** @file LocalPlayerStandIn.h Stand-in of the local player: its pause, what the clock asks of it, the history's bound and its zoom buttons. */
#pragma once

#include "widgets/InterfaceButtonTable.h"

/// Until the local player arrives: made with each game, it holds the pause handler and
/// tells the clock that a player exists, no dialog holds the game and whether the
/// handler has paused it; it keeps the message history to its bound; and it closes the start-up box at once, starting the game's
/// timer. It reads the game's buttons from "db\buttons.txt", shows the two zoom buttons
/// on the panel and carries out their commands; the others wait off screen. The real
/// player also takes the pause events, shows the box, plays a country and lays out the
/// other buttons.
class LocalPlayerStandIn {
public:
    static constexpr const char* kButtonFile = "db\\buttons.txt";
    /// Where the zoom buttons stand on the panel.
    static constexpr int kZoomX = 216;
    static constexpr int kZoomInY = 662;
    static constexpr int kZoomOutY = 742;

    static void Create();
    /// Deletes the buttons too.
    static void Delete();
    /// The frame's tick: while the message history holds more than its bound of lines,
    /// the oldest goes, one a tick. Nothing while no game runs.
    static void OnTickLoop();
    /// The buttons of the game; null while no game runs.
    static const InterfaceButtonTable* GetButtons();
};
