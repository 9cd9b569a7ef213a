/** @file LayerRules.h The layers of the source folders, and the check that no include goes up one. */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The layer of a folder of src/: a folder includes its own layer and the layers below,
/// never above. 0 for a folder that has no layer yet (a new folder must be given one).
int LayerOf(const std::string& folder);

/// One include of a file that breaks the layers.
struct LayerBreach {
    std::string file;    ///< the including file, relative to the tree's root
    int line = 0;        ///< its line, from 1
    std::string include; ///< the included path as written
    std::string reason;  ///< why it breaks the layers
};

/// Reads the quoted includes of every .h and .cpp file under the source root and lists,
/// in path order, each include of a folder above the including file's own, and each
/// file or included folder that has no layer. Includes without a folder name the
/// including file's own folder.
std::vector<LayerBreach> CheckLayers(const std::filesystem::path& sourceRoot);
