/** @file CreditsWindow.h The credits in a window of their own, opened from the settings dialog. */
#pragma once

#include <string>
#include <vector>

namespace Tarsk {

/// The lines of "credits.txt" in the resource folder; none when it is missing.
std::vector<std::string> ReadCredits();

/// Shows the credits scrolling until OK, Return, Escape or closing the window.
void RunCreditsWindow();

} // namespace Tarsk
