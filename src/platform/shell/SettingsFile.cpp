/** @file SettingsFile.cpp The lines of "settings.cfg" as the settings dialog reads and rewrites them. */
#include "platform/shell/SettingsFile.h"

#include "platform/shell/StartupSettings.h"

#include <cstdio>
#include <memory>

namespace {

// Reads and writes the settings as a fixed number of text lines that are known by their position.
// ReadSettingsLines starts from the defaults and returns a full set even when the file is absent
// or short, so callers can index it without checking. WriteSettingsLines replaces the whole file.
// The closer lets the File handle close itself on every return path.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

namespace Tarsk {

std::vector<std::string> DefaultSettingsLines()
{
    return {"0",
            "0",
            "0",
            "\"SCREEN_SIZE_X 1024\"",
            "\"SCREEN_SIZE_Y 768\"",
            "\"MUSIC_ON\"",
            std::string("\"") + kDefaultLobbyHost + "\"",
            "SHOW_SETTINGS_DIALOG",
            "0",
            "NO_STRETCHED_VIDEO",
            "FULLSCREEN_MODE"};
}

std::vector<std::string> ReadSettingsLines(const std::string& path)
{
    std::vector<std::string> defaults = DefaultSettingsLines();
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return defaults;
    }
    std::vector<std::string> lines;
    std::string line;
    for (int c = std::fgetc(file.get()); c != EOF && lines.size() < kSettingsLines; c = std::fgetc(file.get())) {
        // Dropping '\r' makes CRLF and plain LF files read the same.
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (line.size() < kMaxSettingsLine) {
            line.push_back(static_cast<char>(c));
        }
    }
    // An older file lacks the video lines at its end: they take their first-start values.
    for (std::size_t i = lines.size(); i < kSettingsLines; ++i) {
        // A file of 9 lines gets entries 9 and 10: NO_STRETCHED_VIDEO and FULLSCREEN_MODE.
        lines.push_back(defaults[i]);
    }
    return lines;
}

bool WriteSettingsLines(const std::string& path, const std::vector<std::string>& lines)
{
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    bool written = true;
    for (const std::string& line : lines) {
        // After the first failure, the && skips the remaining writes.
        written = written && std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
                  std::fputs("\r\n", file.get()) >= 0;
    }
    // Flushing here brings out errors of buffered data, since FileCloser ignores what fclose
    // returns.
    return written && std::fflush(file.get()) == 0;
}

} // namespace Tarsk
