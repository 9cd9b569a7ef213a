/** @file LogChannel.h The platform layer's named log channels, whose levels come from the preferences. */
#pragma once

#include <atomic>
#include <cstdarg>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

namespace Tarsk {

/// The part of a path behind its last '/', or the whole path when it has none.
constexpr const char* FileNameOf(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/') {
            name = c + 1;
        }
    }
    return name;
}

/// The level of a channel that its preferences leave unset: errors only.
constexpr int kDefaultLogLevel = 4;

/// A log channel: "code" and a source file's name for each kit file, or a name of its own.
/// It looks up its level in the preference dictionary "logging" the first time it is used
/// (the key of the channel first, then "default", then the level it was built with) and
/// keeps it for the run. Level 1 shows DEBUG and up, 2 INFO and up, 3 WARNING and up,
/// 4 ERROR; any other number shows nothing. Logging never throws.
class LogChannel {
public:
    /// suffix may be null. Nothing is read until the first message.
    constexpr LogChannel(const char* baseName, const char* suffix, int defaultLevel)
        : baseName_(baseName), suffix_(suffix), defaultLevel_(defaultLevel)
    {
    }
    LogChannel(const LogChannel&) = delete;
    LogChannel& operator=(const LogChannel&) = delete;

    enum class Level { Debug, Info, Warning, Error };

    /// Each writes "LEVEL [key] message" when the level is on; the message is cut at 3999 characters.
    void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Info(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// Writes "levelWord [key] type:text" for a caught exception, whatever the switches say:
    /// the caller tests the level with IsOn first.
    void ReportException(const char* levelWord, const std::exception& error);

    /// Whether lines of this level are written; configures the channel on first use.
    bool IsOn(Level level);

    /// The name the level is looked up under ("Prefs.cpp", "assert"); configures on first use.
    const std::string& Key();

private:
    void Configure();
    void Write(Level level, const char* format, std::va_list arguments);

    const char* baseName_;
    const char* suffix_;
    int defaultLevel_;
    std::atomic<bool> configured_{false};
    /// The thread configuring the channel: its own nested messages find the channel silent
    /// instead of configuring it again.
    std::atomic<unsigned> configurer_{0}; ///< number of that thread, 0 for none
    std::mutex configureMutex_;
    /// Built by the first use: a constant-initialised channel may hold no string before it
    /// (clang refuses a default-built string in a constinit object).
    std::optional<std::string> key_;
    bool switches_[4] = {false, false, false, false};
};

} // namespace Tarsk

/// Defines the log channel of the source file it is written in: "code" and the file's name.
#define TARSK_FILE_LOG_CHANNEL(name) \
    static constinit Tarsk::LogChannel name("code", Tarsk::FileNameOf(__FILE__), Tarsk::kDefaultLogLevel)
