/** @file SettingsFile.h The lines of "settings.cfg" as the settings dialog reads and rewrites them. */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tarsk {

/// The file holds eleven lines, each ended by CR LF.
constexpr std::size_t kSettingsLines = 11;
/// A longer line is cut: no line of the format comes near it but the lobby host.
constexpr std::size_t kMaxSettingsLine = 1023;

/// Which line holds what (counted from 0); lines 0 to 4 and 8 are kept as they are.
enum SettingsLine : std::size_t {
    kMusicLine = 5,
    kLobbyHostLine = 6,
    kDialogLine = 7,
    kStretchedLine = 9,
    kWindowLine = 10,
};

/// The eleven lines of a first start: music on, the default lobby host, the dialog shown,
/// no stretched video, full screen.
std::vector<std::string> DefaultSettingsLines();

/// The completed lines of the file (CR is skipped, LF ends a line), at most eleven, each
/// cut at kMaxSettingsLine; a short file is filled up from the default lines. The default
/// lines when the file cannot be opened.
std::vector<std::string> ReadSettingsLines(const std::string& path);

/// Writes the file anew: every line followed by CR LF. False when it cannot be created.
bool WriteSettingsLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace Tarsk
