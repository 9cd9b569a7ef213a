/** @file WindowProc.h The game window's procedure: input into events, activation, and the shutdown when the window goes. */
#pragma once

#include "platform/win32/WinTypes.h"

/// 0 for every message it handles, else DefWindowProc's answer.
Windows::LRESULT WindowProc(Windows::HWND window, Windows::UINT message, Windows::WPARAM wParam,
                            Windows::LPARAM lParam);
