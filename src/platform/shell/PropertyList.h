/** @file PropertyList.h Reading and writing the property lists of the resources and the preferences. */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarsk {

/// Setting name → text.
using PlistTexts = std::map<std::string, std::string>;
/// Dictionary name → its settings: the shape of "defaults.plist" and of the user's preferences.
using PlistDictionaries = std::map<std::string, PlistTexts>;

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

/// Writes dictionaries of text settings as a property list. The file is replaced whole
/// only once the new one is written, so a failed write leaves the old one. False on failure.
bool WritePlistDictionaries(const std::string& path, const PlistDictionaries& dictionaries);

} // namespace Tarsk
