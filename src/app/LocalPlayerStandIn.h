/** @file LocalPlayerStandIn.h Stand-in of the local player: its pause and what the clock asks of it. */
#pragma once

/// Until the local player arrives: made with each game, it holds the pause handler and
/// tells the clock that a player exists, no dialog holds the game and whether the
/// handler has paused it; and it closes the start-up box at once, starting the game's
/// timer. The real player also takes the pause events, shows the box and plays a country.
class LocalPlayerStandIn {
public:
    static void Create();
    static void Delete();
};
