/** @file MousePosition.h Where the mouse is in the game window, for the game state's writers. */
#pragma once

#include "core/CPoint.h"

using MousePositionQuery = CPoint (*)();

/// The input poller installs its answer while it exists and removes it (null) when it goes.
void SetMousePositionQuery(MousePositionQuery query);

/// The installed answer, or (0, 0) without a game window.
CPoint QueryMousePosition();
