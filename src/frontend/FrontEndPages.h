/** @file FrontEndPages.h The pages of the front end, built by id for its controller. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

class CNewFrontEnd;

/// Gives the controller its page factory. The start picture chosen at start-up picks the
/// main menu's background; the window is the one the menu's exit destroys.
void InstallFrontEndPages(CNewFrontEnd& frontEnd, std::uint32_t startPicture, Windows::HWND window);
