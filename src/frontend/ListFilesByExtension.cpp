/** @file ListFilesByExtension.cpp The front end's folder listing: which files a list shows, under which name, and the scenario's own name. */
#include "frontend/ListFilesByExtension.h"

#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "data/Keywords.h"
#include "frontend/CFrontEndEntry.h"
#include "scenario/CScenarioReader.h"
#include "widgets/CNewListBox.h"

#include <dirent.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

/// The pages keep the chosen game's path in 256 bytes with its closing NUL.
constexpr std::size_t kLongestPath = 255;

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

/// The file's first statement, when it is "name", gives the row the scenario's name.
void Describe(CFrontEndEntry& entry, const std::string& file)
{
    CScriptReader reader;
    reader.Open(file.c_str(), "r");
    CScenarioReader scenario(reader);
    scenario.ReadStatement();
    if (reader.GetLhs().id == kw_name) {
        entry.SetDescription(scenario.GetName());
    }
}

} // namespace

int ListFilesByExtension(CNewListBox& list, const char* folder, const char* extension, bool details)
{
    const std::optional<std::string> path = FolderPath(folder);
    if (!path) {
        return 1;
    }
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(path->c_str()));
    if (directory == nullptr) {
        return 1;
    }
    const std::string pattern = std::string(".") + (extension != nullptr ? extension : "");
    const std::string folderName = folder != nullptr ? folder : ".";
    while (const dirent* found = readdir(directory.get())) {
        const std::string name = found->d_name;
        const std::size_t match = name.find(pattern);
        // The first match must end the name: "a.tqg.bak" and "a.tqg.tqg" are no game files.
        if (IsDirectory(*found, *path) || match == std::string::npos || match + pattern.size() != name.size()) {
            continue;
        }
        const std::string shown = name.substr(0, name.find('.'));
        // The game to load keeps the whole file name: "my.game.tqg" is "my.game", not "my".
        const std::string file = name.substr(0, match);
        if (shown.empty() || folderName.size() + 1 + file.size() > kLongestPath) {
            continue;
        }
        auto entry = std::make_unique<CFrontEndEntry>(list.GetFont(), shown.c_str(), folderName.c_str(), -1);
        entry->SetFileName(file.c_str());
        if (details) {
            Describe(*entry, folderName + "/" + name);
        }
        list.AddEntry(entry.release());
    }
    return 1;
}
