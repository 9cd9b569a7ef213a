/** @file StartUpSettings.h What start-up reads before the window: the lines of "settings.cfg" it uses and the music folder of "music.ini". */
#pragma once

#include <cstdint>
#include <string>

/// The process-wide values start-up sets that the platform's running settings do not
/// hold (those keep the music, dialog, stretching, windowed flags and the lobby's host and port).
struct StartUpSettings {
    std::string gameName = "DEFAULT_GAMENAME";
    bool debug = false;
    std::string musicFolder;
    /// The mode stays 1024 x 768 whatever the file asks for.
    std::int32_t screenWidth = 1024;
    std::int32_t screenHeight = 768;
    /// Which of the three start-screen backgrounds the front end shows.
    std::int32_t frontEndBackground = 0;
};

/// The lobby's port of every start.
constexpr std::int32_t kLobbyPort = 33943;

StartUpSettings& GetStartUpSettings();

/// The first values of start-up: the game's name, the debug flag of the command line (null:
/// none), the lobby's default host and port, the date pattern and the music folder.
void SetStartUpDefaults(const char* commandLine);

/// Reads the file's lines 6, 7, 8, 10 and 11 into the running settings. Its lines end
/// in CR LF, which the line reader takes as a line and an empty one, so line n is the
/// (2n - 1)-th read; a missing line reads as empty. A missing file changes nothing.
void ReadSettingsFile(const char* path);

/// The music folder is the third line read, from its seventh character; a missing file
/// (or a shorter line) leaves it.
void ReadMusicFile(const char* path);

/// The display's mode at start-up and after a game.
constexpr std::int32_t kStartWidth = 1024;
constexpr std::int32_t kStartHeight = 768;
