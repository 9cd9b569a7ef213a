/** @file MapDisplay.cpp The installed map display. */
#include "world/MapDisplay.h"

namespace {

// Passes repaint requests from the world to the installed display; a null callback turns its
// request into a no-op.
MapDisplay g_display;

} // namespace

void SetMapDisplay(const MapDisplay& display)
{
    g_display = display;
}

void RefreshMapMode()
{
    if (g_display.refreshMapMode != nullptr) {
        g_display.refreshMapMode();
    }
}

void InvalidateMap()
{
    if (g_display.invalidateMap != nullptr) {
        g_display.invalidateMap();
    }
}
