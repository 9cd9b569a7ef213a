/** @file ProfileFunctions.cpp The Win32 profile (".ini") functions over preference dictionaries of "file#section". */
#include "platform/win32/ProfileFunctions.h"

#include "platform/shell/FormatText.h"
#include "platform/shell/Prefs.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace Windows {

namespace {

/// The file's base name (after its last '/', or when it has none its last '\'), "#" and
/// the section: game.ini's section Video lives in "game.ini#Video".
std::optional<std::string> DictionaryName(const char* section, const char* file)
{
    if (section == nullptr || file == nullptr) {
        return std::nullopt;
    }
    const char* base = std::strrchr(file, '/');
    if (base == nullptr) {
        base = std::strrchr(file, '\\');
    }
    base = base != nullptr ? base + 1 : file;
    return std::string(base) + "#" + section;
}

/// The run's preferences, with the defaults they read from the resource folder. (Read
/// again from the current directory, which by now is the data folder, they would lose the
/// kit's own: the log levels among them.)
Tarsk::Prefs& ProfilePrefs()
{
    return Tarsk::Prefs::Shared();
}

} // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                              DWORD size, const char* file)
{
    const std::optional<std::string> dictionary = DictionaryName(section, file);
    if (!dictionary) {
        return 0;
    }
    std::size_t length = size;
    ProfilePrefs().Get(dictionary->c_str(), key, buffer, length, defaultText, true);
    return static_cast<DWORD>(length);
}

UINT GetPrivateProfileInt(const char* section, const char* key, std::int32_t defaultValue, const char* file)
{
    char defaultText[20];
    Tarsk::FormatText(defaultText, sizeof defaultText, "%d", defaultValue);
    char buffer[250] = "";
    GetPrivateProfileString(section, key, defaultText, buffer, sizeof buffer, file);
    return static_cast<UINT>(std::strtol(buffer, nullptr, 10));
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file)
{
    const std::optional<std::string> dictionary = DictionaryName(section, file);
    if (!dictionary) {
        return 0;
    }
    return ProfilePrefs().Set(dictionary->c_str(), key, value);
}

} // namespace Windows
