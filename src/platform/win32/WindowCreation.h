/** @file WindowCreation.h Creating and destroying the game window, and its rectangles. */
#pragma once

#include "platform/win32/WinTypes.h"

namespace Windows {

/// The one game window, a window wrapper of (width, height, window name); 0 when one
/// exists already. The other arguments do not matter to the shell.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, void* menu, HINSTANCE instance, void* param);
/// Closes and releases the wrapper; 1 (also for a handle that names no window).
BOOL DestroyWindow(HWND window);
/// The content area {0, 0, width, height} (as created before the window shows); 1. A handle
/// that names no window answers 0 and leaves the rectangle.
BOOL GetClientRect(HWND window, RECT* rect);
/// The window's frame on the screen (as GetClientRect before the window shows); as GetClientRect.
BOOL GetWindowRect(HWND window, RECT* rect);

} // namespace Windows
