/** @file LogChannel.cpp The platform layer's named log channels. */
#include "platform/shell/LogChannel.h"

#include "platform/shell/FormatText.h"
#include "platform/shell/LogSink.h"
#include "platform/shell/Prefs.h"

#include <typeinfo>

namespace Tarsk {

namespace {

/// Longest message a line carries, with its terminating zero.
constexpr std::size_t kMessageBufferSize = 4000;

// Filters log messages by level and writes them as single lines tagged with the channel's key. A
// channel sets itself up on first use: Configure derives the key, reads the levels from the
// preferences and fills the four switches. The printf-style methods all go through Write, which
// checks the switch before it formats; ReportException ignores the switches. The level words and
// the switches are both indexed by the Level value.
const char* const kLevelWords[] = {"DEBUG", "INFO", "WARNING", "ERROR"};

/// A number of the calling thread, never 0: what a channel remembers of its configurer.
unsigned ThisThreadNumber()
{
    static std::atomic<unsigned> lastNumber{0};
    thread_local const unsigned number = ++lastNumber;
    return number;
}

// A last part of at most three characters counts as an extension. "game.Sound" gives "Sound",
// "src.Foo.cpp" gives "Foo.cpp", and "Foo.cpp" stays whole.
std::string KeyOf(const std::string& fullName)
{
    std::size_t dot = fullName.rfind('.');
    if (dot == std::string::npos) {
        return fullName;
    }
    if (dot + 4 >= fullName.size()) {
        // The last part is an extension: the key keeps it with the file's name.
        if (dot == 0) {
            // Without this return, dot - 1 would wrap round and the search would start at the end
            // again.
            return fullName;
        }
        dot = fullName.rfind('.', dot - 1);
        if (dot == std::string::npos) {
            return fullName;
        }
    }
    return fullName.substr(dot + 1);
}

} // namespace

void LogChannel::Configure()
{
    // The second test lets the configuring thread come back in, should reading the preferences log
    // through this channel; locking the mutex again would hang it.
    if (configured_.load(std::memory_order_acquire) || configurer_.load() == ThisThreadNumber()) {
        return;
    }
    std::lock_guard<std::mutex> lock(configureMutex_);
    // A thread that waited for the lock finds the work already done.
    if (configured_.load(std::memory_order_relaxed)) {
        return;
    }
    configurer_.store(ThisThreadNumber());
    std::string fullName = baseName_ ? baseName_ : "";
    if (suffix_ != nullptr) {
        fullName += '.';
        fullName += suffix_;
    }
    // Set before the preferences are read, so a nested message has a key to print.
    key_ = KeyOf(fullName);
    int fallback = defaultLevel_;
    int level = defaultLevel_;
    Prefs& prefs = Prefs::Shared();
    // What is read under "default" becomes the fallback for the channel's own key, so the
    // channel's entry takes precedence.
    prefs.GetInt("logging", "default", fallback, defaultLevel_, true);
    prefs.GetInt("logging", key_->c_str(), level, fallback, true);
    for (int i = 0; i < 4; ++i) {
        // Level 1 opens every switch, 4 only ERROR; other numbers none.
        switches_[i] = level >= 1 && level <= 4 && i >= level - 1;
    }
    // Pairs with the acquire load above: a thread that sees true also sees the finished key and
    // switches without locking.
    configured_.store(true, std::memory_order_release);
}

bool LogChannel::IsOn(Level level)
{
    Configure();
    return switches_[static_cast<int>(level)];
}

const std::string& LogChannel::Key()
{
    Configure();
    return *key_;
}

void LogChannel::Write(Level level, const char* format, std::va_list arguments)
{
    if (!IsOn(level)) {
        return;
    }
    char message[kMessageBufferSize];
    FormatTextV(message, sizeof message, format, arguments);
    std::string line = kLevelWords[static_cast<int>(level)];
    line += " [" + *key_ + "] ";
    line += message;
    WriteLogLine(line);
}

void LogChannel::Debug(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Level::Debug, format, arguments);
    va_end(arguments);
}

void LogChannel::Info(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Level::Info, format, arguments);
    va_end(arguments);
}

void LogChannel::Warning(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Level::Warning, format, arguments);
    va_end(arguments);
}

void LogChannel::Error(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Level::Error, format, arguments);
    va_end(arguments);
}

// Callers that want the level respected ask IsOn first, as ResetToState does. A null levelWord
// prints as empty text.
void LogChannel::ReportException(const char* levelWord, const std::exception& error)
{
    Configure();
    char message[kMessageBufferSize];
    FormatText(message, sizeof message, "%s [%s] %s:%s", levelWord ? levelWord : "", key_->c_str(),
               typeid(error).name(), error.what());
    WriteLogLine(message);
}

} // namespace Tarsk
