/** @file ShellExecute.h Win32's ShellExecute, of which the game opens only web links. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <optional>
#include <string>

namespace Windows {

/// Opens file as a web link when operation is "open"; 0 in every case.
HINSTANCE ShellExecute(HWND window, const char* operation, const char* file, const char* parameters,
                       const char* directory, int show);

} // namespace Windows

namespace Tarsk {

/// The link as a web address: unchanged when it begins with "http://" or "https://", else
/// behind "http://". None when it holds what no address may (spaces, control characters,
/// anything beyond ASCII, quotes, angle brackets ...).
std::optional<std::string> UrlForLink(const std::string& link);

/// Opens the link in the user's browser: 1 when the system took it, else 0.
int OpenURL(const std::string& link);

} // namespace Tarsk
