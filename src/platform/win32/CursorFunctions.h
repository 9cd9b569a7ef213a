/** @file CursorFunctions.h Win32's cursor calls: whether the game's cursor shows, and where the pointer is. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <functional>

namespace Windows {

/// Tells the game window's view whether the game wants the cursor shown; 0 (no display
/// counter is kept).
int ShowCursor(BOOL show);

/// The pointer in the game window's coordinates (origin top left); the window's centre
/// while the application is not active, (0, 0) without a window. 1.
BOOL GetCursorPos(POINT* point);

} // namespace Windows

namespace Tarsk {

/// Where GetCursorPos finds the pointer instead of the game window.
using CursorPosSource = std::function<Windows::POINT()>;
/// Makes GetCursorPos read `source`; an empty one restores the game window's pointer.
void SetCursorPosSource(CursorPosSource source);

} // namespace Tarsk
