/** @file StartUpSettings.cpp What start-up reads before the window: the lines of "settings.cfg" it uses and the music folder of "music.ini". */
#include "app/StartUpSettings.h"

#include "core/FormatDate.h"
#include "data/CFile.h"
#include "platform/dplay/SessionSearch.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/WinStrings.h"

#include <array>
#include <cstddef>

namespace {

// Gathers the values start-up needs before a window exists, from the command line and two text
// files. SetStartUpDefaults must run first: run later, it would overwrite the lobby host and the
// music folder the files gave. Results go partly into the settings object here and partly into the
// platform's running settings.
constexpr std::size_t kLineSize = 1024;
/// The file's eleven lines, each read with the empty line its LF makes.
constexpr int kSettingsReads = 22;
constexpr std::size_t kMusicFolderStart = 6;
constexpr int kMusicFolderRead = 3;

/// Line n (from 1) of the reads.
const std::string& Line(const std::array<std::string, kSettingsReads>& reads, int n)
{
    return reads[static_cast<std::size_t>(2 * n - 2)];
}

// An empty line also counts as "not c", so a flag whose line is missing comes out true.
bool FirstIsNot(const std::string& line, char c)
{
    return line.empty() || line[0] != c;
}

} // namespace

StartUpSettings& GetStartUpSettings()
{
    static StartUpSettings settings;
    return settings;
}

void SetStartUpDefaults(const char* commandLine)
{
    StartUpSettings& settings = GetStartUpSettings();
    settings.gameName = "Brannoch";
    // Only copies of this game answer each other's session searches.
    Tarsk::SetGameName(settings.gameName);
    // The whole command line must be the word, in either case: "debug" sets the flag, "debug x"
    // does not.
    if (commandLine != nullptr && Windows::stricmp(commandLine, "DEBUG") == 0) {
        settings.debug = true;
    }
    Tarsk::RunningStartupSettings().lobbyHost = Tarsk::kDefaultLobbyHost;
    Tarsk::RunningStartupSettings().lobbyPort = kLobbyPort;
    SetDatePattern(nullptr);
    settings.musicFolder = "music";
}

void ReadSettingsFile(const char* path)
{
    if (!CFile::Exists(path)) {
        return;
    }
    std::array<std::string, kSettingsReads> reads;
    {
        CFile file(path);
        for (std::string& read : reads) {
            // Zeroed for each read, so that a read past the end gives an empty line.
            char buffer[kLineSize] = {};
            file.ReadLine(buffer, sizeof(buffer));
            read = buffer;
        }
    }
    Tarsk::StartupSettings& running = Tarsk::RunningStartupSettings();
    const std::string& music = Line(reads, 6);
    running.musicOff = music.size() > 9 && music[9] == 'F';
    const std::string& host = Line(reads, 7);
    // Drops the first and last character: a line of 5 characters gives the middle 3. With 2 or
    // fewer nothing would remain, and the default host stays.
    if (host.size() > 2) {
        running.lobbyHost = host.substr(1, host.size() - 2);
    }
    running.showSettingsDialog = FirstIsNot(Line(reads, 8), 'N');
    running.stretchedVideo = FirstIsNot(Line(reads, 10), 'N');
    running.windowedMode = FirstIsNot(Line(reads, 11), 'F');
}

void ReadMusicFile(const char* path)
{
    if (!CFile::Exists(path)) {
        return;
    }
    CFile file(path);
    char buffer[kLineSize] = {};
    for (int read = 0; read < kMusicFolderRead; ++read) {
        buffer[0] = '\0';
        file.ReadLine(buffer, sizeof(buffer));
    }
    const std::string line = buffer;
    // Six characters are skipped, so a line of 10 gives a folder name of 4.
    if (line.size() > kMusicFolderStart) {
        GetStartUpSettings().musicFolder = line.substr(kMusicFolderStart);
    }
}
