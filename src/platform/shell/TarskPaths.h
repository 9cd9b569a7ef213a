/** @file TarskPaths.h Where the application, its resources and the user's folders lie on disk. */
#pragma once

#include <string>

namespace Tarsk {

/// The folder that holds the executable, ending in "/"; the data folder lies in it.
std::string GetBundleFolder();

/// The resource folder: "Resources" beside the executable ("defaults.plist", the string
/// table "Elements"), ending in "/".
std::string GetResourcePath();

/// Takes another folder as the resource folder (tests); an empty text puts back the one
/// beside the executable.
void UseResourceFolder(const std::string& folder);

/// Creates a folder and each missing folder above it; stops quietly at the first that
/// cannot be made.
void MakePath(const std::string& folder);

/// The user's data folder: the Library folder ($XDG_DATA_HOME, else $HOME/.local/share)
/// joined with the name under "userDataPath" in the string table "Elements" (the key itself
/// when the table lacks it). Made when missing; found once per run and ending in "/".
/// Throws std::exception when neither variable names an absolute folder.
std::string GetUserDataPath();

/// The user's cache folder: $XDG_CACHE_HOME, else $HOME/.cache, joined with the name under
/// "userCachePath"; otherwise as GetUserDataPath.
std::string GetUserCachePath();

/// Forgets the user folders found so far, so that the next calls look at the environment
/// again (tests that point the variables at their own folders).
void ForgetUserFolders();

/// Where a path is read from: an absolute path as it is, else the path relative to the
/// current directory when it exists there or nowhere, else the same path in the resource folder.
std::string ResolvePath(const std::string& path);

} // namespace Tarsk
