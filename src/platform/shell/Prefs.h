/** @file Prefs.h The kit's settings: the user's preferences, falling back to "defaults.plist". */
#pragma once

#include "platform/shell/PropertyList.h"
#include "platform/shell/osExcept.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>

namespace Tarsk {

/// Named dictionaries of text settings. The user's values live in one property list in
/// the user data folder and win over the read-only "defaults.plist" of the resource
/// folder. The getters never throw: a value found nowhere is the caller's default.
/// Safe to use from several threads (the log channels configure from any of them).
class Prefs {
public:
    /// Reads "defaults.plist" of the resource folder and the user's preferences; a file
    /// that is missing or unreadable counts as empty.
    Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// The preferences of the run, made by their first user.
    static Prefs& Shared();
    /// Drops the preferences of the run, so that the next Shared() reads the files again
    /// (tests that change folders; no other thread may be using them).
    static void ForgetShared();

    /// Reads the defaults from another file in place of the ones held (a relative path
    /// is taken from the current directory); a file that cannot be read leaves none.
    void LoadDefaults(const std::string& path);

    /// Looks up dictionary[key]: first in the user's preferences (answers 0), then, when
    /// useDefaults is set, in the defaults (answers 1). A found value is copied into buffer
    /// (when not null) cut to size - 1 characters and terminated, and size becomes the
    /// value's full length. A value found nowhere answers 1: defaultText (when not null)
    /// is copied the same way and size becomes its length; else buffer and size stay.
    int Get(const char* dictionary, const char* key, char* buffer, std::size_t& size, const char* defaultText,
            bool useDefaults);
    /// Get of a decimal number: the leading integer of the text, 0 when it has none.
    int GetInt(const char* dictionary, const char* key, int& value, int defaultValue, bool useDefaults);
    /// Get of a number: the default passes through its "%f" text, so it comes back rounded to six decimals.
    int GetFloat(const char* dictionary, const char* key, float& value, float defaultValue, bool useDefaults);
    /// Get of a text of up to 499 characters.
    int GetString(const char* dictionary, const char* key, std::string& value, const std::string& defaultValue,
                  bool useDefaults);

    /// Sets dictionary[key] in the user's preferences and writes them to disk at once.
    /// Answers 1, or 0 (reported on the preferences' channel) when they could not be written.
    int Set(const char* dictionary, const char* key, const char* text);

    /// A top-level value of the user's preferences whatever its kind (the registry keeps
    /// its roots there); null when there is none.
    std::optional<PlistValue> GetValue(const std::string& name);
    /// Puts a top-level value into the user's preferences; the file gets it at the next
    /// `Synchronize` (or `Set`).
    void StoreValue(const std::string& name, PlistValue value);
    /// Writes the user's preferences to disk: 1, or 0 (reported) when they could not be written.
    int Synchronize();

private:
    std::optional<std::string> Find(const char* dictionary, const char* key, bool useDefaults, int& result);
    /// Writes the preferences to the user's file: the failure, if any.
    std::optional<osExcept> Write(const PlistValue& preferences) const;
    void Report(const osExcept& failure);

    std::mutex mutex_;
    std::optional<PlistDictionaries> defaults_;
    /// Everything the user's file holds, also what the text settings do not read, so that
    /// writing them back drops nothing.
    PlistValue user_ = PlistValue::Dictionary();
    std::string userFile_; ///< empty when there is no user data folder
};

} // namespace Tarsk
