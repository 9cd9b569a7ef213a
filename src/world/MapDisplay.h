/** @file MapDisplay.h How the game map asks the map display above the world to repaint its colours. */
#pragma once

/// The map display (colour table, map modes, the map image) stands above the world.
/// It installs these when it is made and removes them (an empty display) when it goes;
/// with none installed there is nothing to repaint.
struct MapDisplay {
    /// Rebuilds every province's map colours in the current map mode for the viewed country.
    void (*refreshMapMode)() = nullptr;
    /// Marks the whole map image to be drawn again.
    void (*invalidateMap)() = nullptr;
};
void SetMapDisplay(const MapDisplay& display);

/// SetMapMode with the viewed country and mode of the map-mode record.
void RefreshMapMode();
/// The next draw renders every tile of the map image.
void InvalidateMap();
