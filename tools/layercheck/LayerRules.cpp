/** @file LayerRules.cpp The layers of the source folders, and the check that no include goes up one. */
#include "LayerRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>
#include <utility>

namespace {

// Compares the layer of each file's top folder with that of the folder each quoted include names.
// CheckLayers gathers the files, then scans them line by line; FirstComponent cuts the folder name
// out of both paths, and LayerOf looks it up in kLayers. Breaches collect in a list, so one run
// reports them all.
struct FolderLayer {
    std::string_view folder;
    int layer;
};

// Bottom first: the platform and the plain file and drawing services; the values and
// registries; the events; the game state; what runs it; what shows and connects it; main.
constexpr std::array<FolderLayer, 19> kLayers = {{
    {"platform", 1}, {"drawing", 1}, {"data", 1},
    {"core", 2},
    {"events", 3},
    {"world", 4}, {"realm", 4}, {"countries", 4}, {"military", 4},
    {"game", 5}, {"scenario", 5}, {"script", 5}, {"ai", 5},
    {"graphics", 6}, {"widgets", 6}, {"windows", 6}, {"frontend", 6}, {"network", 6},
    {"app", 7},
}};

// Without a slash, find gives npos and the whole path comes back: a file directly in the root,
// such as "main.cpp", counts as a folder of that name.
std::string FirstComponent(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

} // namespace

int LayerOf(const std::string& folder)
{
    const auto* found = std::find_if(kLayers.begin(), kLayers.end(), [&](const FolderLayer& entry) { return entry.folder == folder; });
    return found != kLayers.end() ? found->layer : 0;
}

std::vector<LayerBreach> CheckLayers(const std::filesystem::path& sourceRoot)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());

    // Anchored at the line's start, so an include behind // is skipped, as are those in angle
    // brackets.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<LayerBreach> breaches;
    for (const std::filesystem::path& path : files) {
        // The generic form separates with '/', which FirstComponent searches for.
        const std::string relative = std::filesystem::relative(path, sourceRoot).generic_string();
        const std::string folder = FirstComponent(relative);
        const int layer = LayerOf(folder);
        std::ifstream in(path);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, includeLine)) {
                continue;
            }
            const std::string include = match[1];
            if (layer == 0) {
                breaches.push_back({relative, line, include, "folder '" + folder + "' has no layer"});
                continue;
            }
            if (include.find('/') == std::string::npos) {
                continue; // beside the file, in its own folder
            }
            const std::string target = FirstComponent(include);
            const int targetLayer = LayerOf(target);
            // Tested before the comparison: 0 is never above a real layer, so an unknown folder
            // would pass unnoticed.
            if (targetLayer == 0) {
                breaches.push_back({relative, line, include, "folder '" + target + "' has no layer"});
            } else if (targetLayer > layer) {
                // From core (2), "world/CProvince.h" (4) is a breach; from game, "ai/CFront.h"
                // passes, both being 5.
                breaches.push_back({relative, line, include,
                    folder + " (layer " + std::to_string(layer) + ") includes " + target + " (layer " + std::to_string(targetLayer) + ")"});
            }
        }
    }
    return breaches;
}
