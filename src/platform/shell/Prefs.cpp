/** @file Prefs.cpp The kit's settings: the user's preferences, falling back to "defaults.plist". */
#include "platform/shell/Prefs.h"

#include "platform/shell/FormatText.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/RegException.h"
#include "platform/shell/TarskPaths.h"
#include "platform/shell/osExcept.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Tarsk {

namespace {

// Keeps two stores of settings, the user's changeable tree and the read-only defaults, and answers
// a lookup from the first that has a text. The typed getters go through Get, which calls Find;
// Find holds mutex_ for the lookup alone, so logging comes after its release. Set and Synchronize
// both save through Write, under mutex_, and hand a failure to Report once they have let go of it.
// sharedMutex guards only the making and dropping of the shared instance, not its contents.
TARSK_FILE_LOG_CHANNEL(prefsLog);

/// The file of the user's preferences inside the user data folder.
constexpr const char* kUserPreferencesFile = "Preferences.plist";

std::mutex sharedMutex;
std::unique_ptr<Prefs> shared;

/// Copies text into buffer cut to size - 1 characters and terminated; nothing when either is missing.
void CopyCut(char* buffer, std::size_t size, const std::string& text)
{
    if (buffer == nullptr || size == 0) {
        return;
    }
    // One place is kept for the terminator: size 4 turns "abcdef" into "abc".
    const std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
}

std::optional<std::string> Lookup(const PlistDictionaries& store, const char* dictionary, const char* key)
{
    const auto found = store.find(dictionary);
    if (found == store.end()) {
        return std::nullopt;
    }
    const auto value = found->second.find(key);
    if (value == found->second.end()) {
        return std::nullopt;
    }
    return value->second;
}

/// A text setting of the user's preferences; values of other kinds are not settings.
std::optional<std::string> Lookup(const PlistValue& store, const char* dictionary, const char* key)
{
    const PlistValue* found = store.Find(dictionary);
    // PlistValue::Find answers null for a value that is no dictionary, so a top-level text or
    // array yields no setting here.
    const PlistValue* value = found != nullptr ? found->Find(key) : nullptr;
    if (value == nullptr || !value->IsText()) {
        return std::nullopt;
    }
    return value->text;
}

int LeadingInteger(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    // A number beyond int is pulled to its limit, so "3000000000" gives 2147483647, not a wrapped
    // value.
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

Prefs::Prefs()
{
    LoadDefaults(GetResourcePath() + "defaults.plist");
    try {
        // userFile_ stays empty when this throws, and Write takes the empty path as the sign to
        // refuse.
        userFile_ = GetUserDataPath() + kUserPreferencesFile;
    } catch (const std::exception&) {
        // No user data folder: only the defaults, and nothing can be kept.
        return;
    }
    if (std::optional<PlistValue> user = ReadPlist(userFile_)) {
        user_ = std::move(*user);
    }
}

Prefs& Prefs::Shared()
{
    std::lock_guard<std::mutex> lock(sharedMutex);
    if (!shared) {
        // The constructor runs while sharedMutex is held, so nothing it calls may come back to
        // Shared(), which would lock the mutex again.
        shared = std::make_unique<Prefs>();
    }
    return *shared;
}

void Prefs::ForgetShared()
{
    std::lock_guard<std::mutex> lock(sharedMutex);
    shared.reset();
}

void Prefs::LoadDefaults(const std::string& path)
{
    // Read before the lock is taken, so other threads' lookups do not wait for the disk.
    std::optional<PlistDictionaries> defaults = ReadPlistDictionaries(path);
    std::lock_guard<std::mutex> lock(mutex_);
    defaults_ = std::move(defaults);
}

std::optional<std::string> Prefs::Find(const char* dictionary, const char* key, bool useDefaults, int& result)
{
    if (dictionary == nullptr || key == nullptr) {
        return std::nullopt;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (std::optional<std::string> value = Lookup(user_, dictionary, key)) {
        result = 0;
        return value;
    }
    // Set before the defaults are tried: 1 means the value is not the user's, whether or not a
    // default turns up.
    result = 1;
    if (useDefaults && defaults_) {
        return Lookup(*defaults_, dictionary, key);
    }
    return std::nullopt;
}

int Prefs::Get(const char* dictionary, const char* key, char* buffer, std::size_t& size, const char* defaultText,
               bool useDefaults)
{
    int result = 1;
    const std::optional<std::string> value = Find(dictionary, key, useDefaults, result);
    if (!value) {
        // Looked up outside the lock: the channel may read the preferences to configure itself.
        if (prefsLog.IsOn(LogChannel::Level::Warning)) {
            prefsLog.ReportException("WARNING", RegException());
        }
        if (defaultText != nullptr) {
            CopyCut(buffer, size, defaultText);
            size = std::strlen(defaultText);
        }
        return 1;
    }
    CopyCut(buffer, size, *value);
    // The full length, not the copied one, so a caller can tell that its buffer was too small.
    size = value->size();
    return result;
}

int Prefs::GetInt(const char* dictionary, const char* key, int& value, int defaultValue, bool useDefaults)
{
    char buffer[20];
    // The default goes into the buffer first; Get receives no defaultText and leaves the buffer
    // alone when nothing is found, so the parse below reads either the setting or the default.
    FormatText(buffer, sizeof buffer, "%d", defaultValue);
    std::size_t size = sizeof buffer;
    const int result = Get(dictionary, key, buffer, size, nullptr, useDefaults);
    // A setting such as "12px" gives 12, and one without a leading number gives 0, not
    // defaultValue.
    value = LeadingInteger(buffer);
    return result;
}

int Prefs::GetFloat(const char* dictionary, const char* key, float& value, float defaultValue, bool useDefaults)
{
    char buffer[20];
    FormatText(buffer, sizeof buffer, "%f", static_cast<double>(defaultValue));
    std::size_t size = sizeof buffer;
    const int result = Get(dictionary, key, buffer, size, nullptr, useDefaults);
    value = std::strtof(buffer, nullptr);
    return result;
}

int Prefs::GetString(const char* dictionary, const char* key, std::string& value, const std::string& defaultValue,
                     bool useDefaults)
{
    char buffer[500] = "";
    std::size_t size = sizeof buffer;
    const int result = Get(dictionary, key, buffer, size, defaultValue.c_str(), useDefaults);
    value = buffer;
    return result;
}

int Prefs::Set(const char* dictionary, const char* key, const char* text)
{
    if (dictionary == nullptr || key == nullptr || text == nullptr) {
        return 0;
    }
    // Lives outside the block so that it can be reported after mutex_ is released; a channel
    // reading the preferences would otherwise wait for the lock its own thread holds.
    std::optional<osExcept> failure;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The change is made on a copy, so a failed write leaves user_ as it was. The copy also
        // carries values put in by StoreValue, which this write saves too.
        PlistValue updated = user_;
        PlistValue* settings = updated.Find(dictionary);
        if (settings == nullptr || !settings->IsDictionary()) {
            // A value of another kind under this name is replaced by an empty dictionary.
            settings = &updated.Put(dictionary, PlistValue::Dictionary());
        }
        settings->Put(key, PlistValue::Text(text));
        failure = Write(updated);
        if (!failure) {
            user_ = std::move(updated);
        }
    }
    if (!failure) {
        return 1;
    }
    Report(*failure);
    return 0;
}

std::optional<PlistValue> Prefs::GetValue(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const PlistValue* value = user_.Find(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return *value;
}

void Prefs::StoreValue(const std::string& name, PlistValue value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    user_.Put(name, std::move(value));
}

int Prefs::Synchronize()
{
    std::optional<osExcept> failure;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Holding the lock through the write keeps two threads from writing the file of one Prefs
        // at once.
        failure = Write(user_);
    }
    if (!failure) {
        return 1;
    }
    Report(*failure);
    return 0;
}

std::optional<osExcept> Prefs::Write(const PlistValue& preferences) const
{
    if (userFile_.empty()) {
        return osExcept("no user data folder for the preferences", 0, FileNameOf(__FILE__), __LINE__);
    }
    if (!WritePlist(userFile_, preferences)) {
        return osExcept("write the preferences", errno, FileNameOf(__FILE__), __LINE__);
    }
    return std::nullopt;
}

void Prefs::Report(const osExcept& failure)
{
    // Outside the lock: the channel may read the preferences to configure itself.
    if (prefsLog.IsOn(LogChannel::Level::Error)) {
        prefsLog.ReportException("ERROR", failure);
    }
}

} // namespace Tarsk
