/** @file FolderEntries.cpp The names in a folder of the data folder, read from the file system in its own order. */
#include "frontend/FolderEntries.h"

#include "data/DataPath.h"

#include <dirent.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

/// The folder as this file system names it; none when it does not exist.
std::optional<std::string> FolderPath(const char* folder)
{
    if (folder == nullptr) {
        return std::string(".");
    }
    EnterDataFolder();
    return ResolveDataPath(folder, DataPathUse::Read);
}

bool IsDirectory(const dirent& entry, const std::string& folder)
{
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type == DT_DIR;
    }
    std::error_code ignored;
    return std::filesystem::is_directory(folder + "/" + entry.d_name, ignored);
}

} // namespace

std::vector<FolderEntry> ListFolderEntries(const char* folder)
{
    std::vector<FolderEntry> entries;
    const std::optional<std::string> path = FolderPath(folder);
    if (!path) {
        return entries;
    }
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(path->c_str()));
    if (directory == nullptr) {
        return entries;
    }
    while (const dirent* found = readdir(directory.get())) {
        entries.push_back({found->d_name, IsDirectory(*found, *path)});
    }
    return entries;
}

bool IsFileOfExtension(const std::string& name, const char* extension)
{
    const std::string pattern = std::string(".") + (extension != nullptr ? extension : "");
    const std::size_t match = name.find(pattern);
    return match != std::string::npos && match + pattern.size() == name.size();
}
