/** @file GameServers.h The per-game servers that the global data holds beside the character, title and game-event servers. */
#pragma once

// Stand-ins until the combat and unit servers arrive: the game object makes and deletes
// them in their order, and the global data holds them, so that the order of a game's
// start and end is already in place.

/// The combat server (host channel {2, 2}).
class CTQCombatServer {
public:
    virtual ~CTQCombatServer() = default;
};

/// The unit server (host channel {2, 3}).
class CTQUnitServer {
public:
    virtual ~CTQUnitServer() = default;
};
