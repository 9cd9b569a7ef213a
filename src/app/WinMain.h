/** @file WinMain.h The game's entry: everything set up once for the whole run. */
#pragma once

#include "platform/win32/WinTypes.h"

/// Reads the settings, opens the window and the display behind the load screen, loads
/// every table that no particular game needs, starts the 15 ms clock and opens the
/// front end. 0. Ends the process instead when the settings dialog is cancelled (code
/// 0) or the window cannot be made (code 1).
int WinMain(Windows::HINSTANCE instance, Windows::HINSTANCE previous, const char* commandLine, int show);

/// How the shell calls it: no instance, no command line.
void CallWinMain();
