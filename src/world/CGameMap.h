/** @file CGameMap.h The game map: the object through which the system events reach every province. */
#pragma once

#include "core/CTQObj.h"

class CTQEvent;

/// The one map object of the program, made at start-up and kept until shutdown. Its
/// view, drawing and input belong to the map display, which stands above the world and
/// comes later; here it is what hands the system events of a started game to the
/// provinces, and what asks the display to repaint when a month turns or a refresh is
/// asked for (MapDisplay.h).
///
/// While it exists it is the router's game-map receiver (SystemReceivers::gameMap).
class CGameMap : public CTQObj {
public:
    /// Named "d"; takes the router's game-map receiver.
    CGameMap();
    /// Leaves the receiver empty again.
    ~CGameMap() override;

    CGameMap(const CGameMap&) = delete;
    CGameMap& operator=(const CGameMap&) = delete;

    /// Offers the event to the provinces 0..1003 in order and stops with 3 as soon as
    /// one consumes it; then repaints the map colours on a refresh (71) and a new month
    /// (23), which also redraws the whole map. 0 otherwise.
    int HandleEvent(CTQEvent* event) override;
};

/// The map object; null before start-up has made it.
CGameMap* GetGameMap();
/// Makes the map object (a second call keeps the first) and returns it.
CGameMap* CreateGameMap();
/// Deletes the map object (shutdown).
void DeleteGameMap();
