/** @file ProgramCopy.h The program beside a copy of the demo data in a test's own folder, started with the settings the test chooses. */
#pragma once

#include "support/TempDataFolder.h"

#include <filesystem>
#include <memory>
#include <string>

class ProgramOnScreen;

/// What the real program writes (config.tq, history.txt, saves) lands in the test's
/// folder, never in the build's data folder that other runs read at the same time, and
/// it starts on settings of the test's own: those of a first start, but for the hints
/// window a new game opens, which stays shut unless the test asks for it, so that it
/// covers nothing the other tests look at.
class ProgramCopy {
public:
    enum class Hints { kOff, kOn };

    /// Links the build's program into the folder (copies it where no link can be made),
    /// copies the demo data folder beside it and writes its config.tq.
    explicit ProgramCopy(const TempDataFolder& folder, Hints hints = Hints::kOff);

    /// The config.tq of a first start into the data folder, but for the hints as given
    /// and the address last typed for joining a game.
    static void WriteSettings(const std::filesystem::path& data, Hints hints, const char* hostAddress = "");
    /// The online lobby's host in the data folder's settings.cfg (its seventh line, quoted).
    static void WriteLobbyHost(const std::filesystem::path& data, const std::string& host);
    /// Preferences in the user folder that bind the sessions to 127.0.0.1 and search there
    /// alone, so that copies on one machine meet nobody else's.
    static void WriteLoopbackPreferences(const TempDataFolder& home);
    /// The program started on a screen in `screen` with `home` as its user folder (where
    /// its preferences live); the test's own user folder is given back at once.
    static std::unique_ptr<ProgramOnScreen> StartInUserFolder(const std::filesystem::path& program,
                                                              const TempDataFolder& screen,
                                                              const TempDataFolder& home);

    const std::filesystem::path& Program() const { return program_; }
    const std::filesystem::path& DataFolder() const { return data_; }

private:
    std::filesystem::path program_;
    std::filesystem::path data_;
};
