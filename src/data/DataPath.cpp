/** @file DataPath.cpp The one file lookup of the game. */
#include "data/DataPath.h"

#include "platform/shell/PathSeparators.h"
#include "platform/shell/TarskPaths.h"
#include "platform/win32/WinStrings.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both EnterDataFolder and UseDataFolder set this pair. OpenDataFile calls EnterDataFolder each
// time, so without the first flag it would leave a folder chosen through UseDataFolder.
bool dataFolderTried = false;
bool dataFolderEntered = false;

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Tarsk::FoldAZ(x) == Tarsk::FoldAZ(y); });
}

/// The name inside folder that stands for wanted: the exact name, else the first
/// case-insensitive match in byte order so that every machine picks the same file.
std::optional<std::string> MatchComponent(const std::string& folder, const std::string& wanted)
{
    // The first component of a path has no parent yet, so an empty folder means the current
    // directory.
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code error;
    if (fs::exists(dir / wanted, error)) {
        return wanted;
    }
    std::optional<std::string> best;
    // A folder that is missing or cannot be read sets error, the loop does not run and the result
    // is nullopt.
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        // Directory order is unspecified, hence the smallest name wins: for "map" with both "Map"
        // and "MAP" present, "MAP" is chosen because 'A' sorts before 'a'.
        if (EqualIgnoringCase(name, wanted) && (!best || name < *best)) {
            best = std::move(name);
        }
    }
    return best;
}

} // namespace

void ConvertPathSeparators(char* path)
{
    Tarsk::ToSlashes(path);
}

bool EnterDataFolder()
{
    if (dataFolderTried) {
        return dataFolderEntered;
    }
    dataFolderTried = true;
    const std::string folder = Tarsk::GetBundleFolder() + "Brannoch Data Files";
    dataFolderEntered = chdir(folder.c_str()) == 0;
    if (!dataFolderEntered) {
        std::fprintf(stderr, "Cannot change directory into the data folder: %s\n", folder.c_str());
    }
    return dataFolderEntered;
}

bool UseDataFolder(const std::string& folder)
{
    // Marked as tried even if chdir fails, so EnterDataFolder then repeats the failure and does
    // not go back to the folder beside the application.
    dataFolderTried = true;
    dataFolderEntered = chdir(folder.c_str()) == 0;
    return dataFolderEntered;
}

std::optional<std::string> ResolveDataPath(std::string_view path, DataPathUse use)
{
    if (path.empty() || path.size() > kMaxDataPath || path.front() == '\\' || path.front() == '/') {
        return std::nullopt;
    }
    std::vector<std::string> components;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            components.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    components.push_back(std::move(current));
    // Doubled or trailing separators leave empty components; dropping them and "." makes
    // "map\\.\id.tbl" the same as "map\id.tbl".
    std::erase_if(components, [](const std::string& c) { return c.empty() || c == "."; });
    // Any ".." is refused, even one that would stay inside, such as "map\..\gfx".
    if (components.empty() ||
        std::any_of(components.begin(), components.end(), [](const std::string& c) { return c == ".."; })) {
        return std::nullopt;
    }

    std::string resolved;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        // Only the last component of a write skips the match. Its folders must still exist, since
        // none are created here.
        std::optional<std::string> name =
            (last && use == DataPathUse::Write) ? components[i] : MatchComponent(resolved, components[i]);
        if (!name) {
            return std::nullopt;
        }
        if (!resolved.empty()) {
            resolved += '/';
        }
        resolved += *name;
    }
    return resolved;
}

std::FILE* OpenDataFile(const char* path, const char* mode)
{
    if (path == nullptr || mode == nullptr) {
        return nullptr;
    }
    // Must come before the lookup, which resolves names against the current directory.
    EnterDataFolder();
    // A mode such as "r+" counts as reading, so the file must already exist.
    const DataPathUse use = (mode[0] == 'w' || mode[0] == 'a') ? DataPathUse::Write : DataPathUse::Read;
    const std::optional<std::string> resolved = ResolveDataPath(path, use);
    if (!resolved) {
        return nullptr;
    }
    // A folder opens for reading here and then reads as an empty file.
    std::error_code error;
    if (std::filesystem::is_directory(*resolved, error)) {
        return nullptr;
    }
    return std::fopen(resolved->c_str(), mode);
}
