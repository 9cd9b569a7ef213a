/** @file MenuRows.h Where the menus show a file and a nation: worked out from the data folder as a player reads the lists. */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The row of the file (e.g. "demo.tqg") in a file list of the folder (e.g. "scenarios"):
/// the files ending in ".tqg" alone, in the order the folder gives them, as the page
/// lists them. None when the folder does not hold it.
std::optional<int> FileRow(const std::filesystem::path& data, const std::string& folder, const std::string& file);

/// The tags of the nations the header of the game file offers, in the header's order,
/// with their rank ("kingdom", "duchy", "county").
struct HeaderNation {
    std::string tag;
    std::string rank;
};
std::vector<HeaderNation> HeaderNations(const std::filesystem::path& gameFile);

/// The row of the tag in the list of its rank: the nations of that rank sorted by their
/// names (the texts of their tags in "config/text.csv"), capitals and small letters alike.
std::optional<int> NationRow(const std::filesystem::path& data, const std::vector<HeaderNation>& nations,
                             const std::string& tag);
