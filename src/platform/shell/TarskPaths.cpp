/** @file TarskPaths.cpp Where the application, its resources and the user's folders lie on disk. */
#include "platform/shell/TarskPaths.h"

#include "platform/shell/PropertyList.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Tarsk {

namespace {

// Works out the resource folder and the user's data and cache folders on first use and keeps them
// for later calls. One mutex guards the three cached texts; GetResourcePath and UserFolder both
// take it and then share ResourcePathLocked. A user folder is built from an environment variable
// or HOME, plus a name looked up in the resource folder's string table, so the resource folder has
// to be right before the first user folder is asked for. ResolvePath takes no lock of its own and
// goes through GetResourcePath.
std::mutex foldersMutex;
std::optional<std::string> resourceFolder;
std::optional<std::string> userDataFolder;
std::optional<std::string> userCacheFolder;

// An empty text becomes "/", the root, so callers pass a folder that is known.
std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

/// An environment variable that names an absolute folder; relative ones do not count.
std::optional<std::string> AbsoluteFolderVariable(const char* name)
{
    const char* value = std::getenv(name);
    // The null test must come first; an empty value also fails here, as its first character is the
    // terminator.
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::string(value);
}

/// The base folder for the user's files of one kind: the variable, else home's subfolder.
std::string LibraryFolder(const char* variable, const char* underHome)
{
    if (std::optional<std::string> folder = AbsoluteFolderVariable(variable)) {
        return WithSlash(*folder);
    }
    if (std::optional<std::string> home = AbsoluteFolderVariable("HOME")) {
        // The inner call makes "/home/u" and "/home/u/" give the same "/home/u/.local/share/".
        return WithSlash(WithSlash(*home) + underHome);
    }
    throw std::runtime_error(std::string("no user folder: neither ") + variable + " nor HOME is set");
}

/// The folder's name under key of the string table "Elements", or the key itself.
std::string ElementsName(const std::string& resources, const char* key)
{
    const std::optional<PlistTexts> table = ReadPlistTexts(resources + "Elements.strings");
    if (table) {
        const auto found = table->find(key);
        // An empty name counts as missing, otherwise the result would be the shared base folder
        // itself.
        if (found != table->end() && !found->second.empty()) {
            return found->second;
        }
    }
    return key;
}

// The caller must hold foldersMutex. It is not recursive, so calling GetResourcePath from
// UserFolder would lock it twice.
std::string ResourcePathLocked()
{
    if (!resourceFolder) {
        resourceFolder = GetBundleFolder() + "Resources/";
    }
    return *resourceFolder;
}

std::string UserFolder(std::optional<std::string>& cached, const char* variable, const char* underHome,
                       const char* key)
{
    std::lock_guard<std::mutex> lock(foldersMutex);
    if (!cached) {
        // When this throws, nothing has been cached yet and the lock is released, so a later call
        // looks at the environment again.
        const std::string library = LibraryFolder(variable, underHome);
        const std::string folder = WithSlash(library + ElementsName(ResourcePathLocked(), key));
        // MakePath reports no failure, so the path is cached and returned whether or not the
        // folder could be made.
        MakePath(folder);
        cached = folder;
    }
    return *cached;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

std::string GetBundleFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        // Without a readable link the current directory stands in for the executable's folder.
        return "./";
    }
    return WithSlash(exe.parent_path().string());
}

std::string GetResourcePath()
{
    std::lock_guard<std::mutex> lock(foldersMutex);
    return ResourcePathLocked();
}

void UseResourceFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(foldersMutex);
    // Dropping the cached text is enough to go back to the default, which ResourcePathLocked
    // rebuilds on demand. User folders found earlier keep their names until ForgetUserFolders is
    // called.
    resourceFolder.reset();
    if (!folder.empty()) {
        resourceFolder = WithSlash(folder);
    }
}

void MakePath(const std::string& folder)
{
    if (folder.empty() || Exists(folder)) {
        return;
    }
    fs::path prefix;
    // "/a/b/" is walked as "/", "a", "b" and an empty last component, which is skipped; prefix
    // grows from "/" to "/a" to "/a/b", so each parent exists before its child is made.
    for (const fs::path& component : fs::path(folder).lexically_normal()) {
        if (component.empty()) {
            continue;
        }
        prefix /= component;
        std::error_code error;
        if (!fs::exists(prefix, error) && !fs::create_directory(prefix, error)) {
            return;
        }
    }
}

std::string GetUserDataPath()
{
    return UserFolder(userDataFolder, "XDG_DATA_HOME", ".local/share", "userDataPath");
}

std::string GetUserCachePath()
{
    return UserFolder(userCacheFolder, "XDG_CACHE_HOME", ".cache", "userCachePath");
}

void ForgetUserFolders()
{
    std::lock_guard<std::mutex> lock(foldersMutex);
    userDataFolder.reset();
    userCacheFolder.reset();
}

std::string ResolvePath(const std::string& path)
{
    if (!path.empty() && path.front() == '/') {
        return path;
    }
    const std::string candidate = GetResourcePath() + path;
    // The current directory wins when both places have the file. When neither has it, the path
    // comes back unchanged, so the caller's own open fails under the name it asked for.
    if (Exists(candidate) && !Exists(path)) {
        return candidate;
    }
    return path;
}

} // namespace Tarsk
