/** @file ShownWindowBitmap.h What the X server shows of the game window, written as a bitmap file. */
#pragma once

namespace Tarsk {

/// Reads the game window's content back from the X server, as it is shown, and writes
/// it to the plain file path as a 24-bit bitmap, bottom row first. False without a
/// window on X11, when the server gives no picture or the file cannot be written.
bool SaveShownWindow(const char* path);

} // namespace Tarsk
