/** @file PropertyList.h Reading and writing the property lists of the resources and the preferences. */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarsk {

/// Setting name → text.
using PlistTexts = std::map<std::string, std::string>;
/// Dictionary name → its settings: the shape of "defaults.plist" and of the user's preferences.
using PlistDictionaries = std::map<std::string, PlistTexts>;

struct PlistEntry;

/// One value of a property list as the file holds it, whatever its kind, so that a file
/// written back keeps what its reader did not look at: the element's name ("dict",
/// "array", "string", "integer", "data", "real", "true", ...), a leaf's text, and the
/// entries of a dictionary (by key) or of an array (keys empty) in file order.
struct PlistValue {
    std::string kind;
    std::string text;
    std::vector<PlistEntry> entries;

    static PlistValue Dictionary();
    static PlistValue Text(std::string text);
    static PlistValue Integer(std::int64_t value);
    /// Bytes, held as the file holds them: in base64.
    static PlistValue Data(const std::uint8_t* bytes, std::size_t count);

    bool IsDictionary() const { return kind == "dict"; }
    bool IsText() const { return kind == "string"; }
    bool IsInteger() const { return kind == "integer"; }
    bool IsData() const { return kind == "data"; }

    /// A dictionary's entry under key; null when there is none (or this is no dictionary).
    const PlistValue* Find(const std::string& key) const;
    PlistValue* Find(const std::string& key);
    /// Puts value under key in a dictionary: in the place of the entry there, else last.
    PlistValue& Put(const std::string& key, PlistValue value);
    /// A data value's bytes (white space between base64 groups skipped); an integer's value.
    std::vector<std::uint8_t> Bytes() const;
    std::int64_t Number() const;

    bool operator==(const PlistValue& other) const;
};

struct PlistEntry {
    std::string key;
    PlistValue value;

    bool operator==(const PlistEntry&) const = default;
};

/// The top dictionary of a property list file, whole. Null when the file is missing or is
/// no property list.
std::optional<PlistValue> ReadPlist(const std::string& path);

/// Writes a top dictionary as a property list. The file is replaced whole only once the
/// new one is written, so a failed write leaves the old one. False on failure.
bool WritePlist(const std::string& path, const PlistValue& top);

/// The dictionaries of text settings at the top of a property list file. Top-level keys
/// that hold something else, and settings that are not text, are left out. Null when the
/// file is missing or is no property list.
std::optional<PlistDictionaries> ReadPlistDictionaries(const std::string& path);

/// The text values at the top of a property list file (a string table). Null when the
/// file is missing or is no property list.
std::optional<PlistTexts> ReadPlistTexts(const std::string& path);

/// The texts of the array under a top-level key (entries that are not text are left out).
/// Null when the file is missing or is no property list, or the key holds no array.
std::optional<std::vector<std::string>> ReadPlistArray(const std::string& path, const char* key);

} // namespace Tarsk
