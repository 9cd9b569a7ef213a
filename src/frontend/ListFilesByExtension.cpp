/** @file ListFilesByExtension.cpp The front end's folder listing: which files a list shows, under which name, and the scenario's own name. */
#include "frontend/ListFilesByExtension.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/FolderEntries.h"
#include "scenario/CScenarioReader.h"
#include "widgets/CNewListBox.h"

#include <memory>
#include <string>

namespace {

/// The pages keep the chosen game's path in 256 bytes with its closing NUL.
constexpr std::size_t kLongestPath = 255;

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
    const std::string pattern = std::string(".") + (extension != nullptr ? extension : "");
    const std::string folderName = folder != nullptr ? folder : ".";
    for (const FolderEntry& found : ListFolderEntries(folder)) {
        const std::string& name = found.name;
        // The first match must end the name: "a.tqg.bak" and "a.tqg.tqg" are no game files.
        if (found.isFolder || !IsFileOfExtension(name, extension)) {
            continue;
        }
        const std::string shown = name.substr(0, name.find('.'));
        // The game to load keeps the whole file name: "my.game.tqg" is "my.game", not "my".
        const std::string file = name.substr(0, name.size() - pattern.size());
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
