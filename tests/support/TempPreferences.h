/** @file TempPreferences.h Throw-away resource and user folders for tests of the kit's preferences and logs. */
#pragma once

#include "support/TempDataFolder.h"

#include "platform/shell/LogSink.h"
#include "platform/shell/Prefs.h"
#include "platform/shell/TarskPaths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// Points the resource folder and $XDG_DATA_HOME / $XDG_CACHE_HOME at fresh folders, makes
/// the run's preferences read them anew, and catches the log lines; puts all back after.
class TempPreferences {
public:
    TempPreferences()
    {
        folder_.Write("resources/.keep", "");
        Remember("XDG_DATA_HOME");
        Remember("XDG_CACHE_HOME");
        Remember("HOME");
        setenv("XDG_DATA_HOME", (Root() + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (Root() + "/cache").c_str(), 1);
        Tarsk::UseResourceFolder(Root() + "/resources");
        Refresh();
        previousSink_ = Tarsk::SetLogSink([this](std::string_view line) {
            std::lock_guard<std::mutex> lock(linesMutex_);
            lines_.emplace_back(line);
        });
    }
    ~TempPreferences()
    {
        Tarsk::SetLogSink(std::move(previousSink_));
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        Tarsk::UseResourceFolder("");
        Refresh();
    }
    TempPreferences(const TempPreferences&) = delete;
    TempPreferences& operator=(const TempPreferences&) = delete;

    /// Writes "defaults.plist" of the resource folder.
    void WriteDefaults(const std::string& plist) const { folder_.Write("resources/defaults.plist", plist); }
    /// Writes a file of the resource folder.
    void WriteResource(const std::string& name, const std::string& text) const
    {
        folder_.Write("resources/" + name, text);
    }

    /// Forgets the folders and preferences found so far: the next use reads the files again.
    static void Refresh()
    {
        Tarsk::ForgetUserFolders();
        Tarsk::Prefs::ForgetShared();
    }

    std::string Root() const { return folder_.Root().string(); }
    /// The lines caught of one channel key. (The preferences' own channel may be anywhere
    /// from silent to talkative, as the test that configured it first left it.)
    std::vector<std::string> LinesOf(const std::string& key)
    {
        std::lock_guard<std::mutex> lock(linesMutex_);
        std::vector<std::string> lines;
        for (const std::string& line : lines_) {
            if (line.find(" [" + key + "] ") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    /// Every line caught, in order.
    std::vector<std::string> AllLines()
    {
        std::lock_guard<std::mutex> lock(linesMutex_);
        return lines_;
    }

private:
    void Remember(const char* name)
    {
        const char* value = std::getenv(name);
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    TempDataFolder folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    Tarsk::LogSink previousSink_;
    std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

/// A property list of one dictionary "logging" with the given entries, e.g. {{"default", "1"}}.
inline std::string LoggingPlist(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                        "<key>logging</key>\n<dict>\n";
    for (const auto& [key, value] : entries) {
        plist += "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    return plist + "</dict>\n</dict>\n</plist>\n";
}
