/** @file FolderEntries.h The names in a folder of the data folder, as the menus list them. */
#pragma once

#include <string>
#include <vector>

/// One name of a folder.
struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// The names of the folder (a game path; null for the current folder) in the order the
/// file system gives them, "." and ".." among them; none when it cannot be opened.
std::vector<FolderEntry> ListFolderEntries(const char* folder);

/// Whether the first "." + extension in the name ends it: "a.tqg" and "a.b.tqg" do,
/// "a.tqg.bak" and "a.tqg.tqg" do not; the case counts.
bool IsFileOfExtension(const std::string& name, const char* extension);
