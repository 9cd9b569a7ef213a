/** @file StartupSettings.h The settings that the start-up reads from "settings.cfg" and its dialog changes, for the rest of the run. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarsk {

/// The lobby host of a first start and of a file that names none.
inline constexpr const char* kDefaultLobbyHost = "localhost";
/// The lobby host is kept in a text of 1024 bytes.
constexpr std::size_t kMaxLobbyHost = 1023;

/// The running settings: the window, the video mode and the music are set up from them
/// after the dialog.
struct StartupSettings {
    bool windowedMode = false;
    bool showSettingsDialog = true;
    bool musicOff = false;
    bool stretchedVideo = false;
    std::string lobbyHost = kDefaultLobbyHost;
    /// The lobby directory's port; 0 until start-up sets it.
    std::int32_t lobbyPort = 0;
};

/// The settings of the run; tests put back a default-made one when done.
StartupSettings& RunningStartupSettings();

} // namespace Tarsk
