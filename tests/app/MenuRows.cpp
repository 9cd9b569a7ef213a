/** @file MenuRows.cpp Where the menus show a file and a nation, worked out from the data folder. */
#include "app/MenuRows.h"

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string, so the callers find no lines or words in it
// instead of failing.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The first text of every line of the text file, by its key.
std::map<std::string, std::string> Texts(const std::filesystem::path& data)
{
    std::map<std::string, std::string> texts;
    std::istringstream lines(ReadText(data / "config" / "text.csv"));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find(';');
        // A line without a first semicolon passes npos on, so one test below skips every line with
        // fewer than two. For "A;Bee;C" the semicolons are at 1 and 5, and the text is the 3
        // characters from 2, "Bee".
        const std::size_t second = first == std::string::npos ? first : line.find(';', first + 1);
        if (second != std::string::npos) {
            // emplace leaves an existing entry alone: of two lines with the same key, the first
            // counts.
            texts.emplace(line.substr(0, first), line.substr(first + 1, second - first - 1));
        }
    }
    return texts;
}

} // namespace

std::optional<int> FileRow(const std::filesystem::path& data, const std::string& folder, const std::string& file)
{
    DIR* directory = opendir((data / folder).c_str());
    if (directory == nullptr) {
        return std::nullopt;
    }
    std::optional<int> row;
    int count = 0;
    while (const dirent* found = readdir(directory)) {
        const std::string name = found->d_name;
        // The first ".tqg" must also be the name's end: "a.tqg" matches at 1 and 1 + 4 is its
        // size, while "a.tqg.bak" is passed over.
        const std::size_t match = name.find(".tqg");
        if (found->d_type == DT_DIR || match == std::string::npos || match + 4 != name.size() || name[0] == '.') {
            continue;
        }
        if (name == file) {
            row = count;
        }
        // Counted after the comparison, and for accepted entries alone, so the first listed file
        // is row 0.
        ++count;
    }
    closedir(directory);
    return row;
}

std::vector<HeaderNation> HeaderNations(const std::filesystem::path& gameFile)
{
    std::istringstream words(ReadText(gameFile));
    // Words are split at white space alone, so a brace or "=" is recognised only when it stands
    // apart from its neighbours.
    std::vector<std::string> tokens{std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
    std::vector<HeaderNation> nations;
    const auto header = std::find(tokens.begin(), tokens.end(), "header");
    if (header == tokens.end() || std::distance(header, tokens.end()) < 3) {
        return nations;
    }
    // Inside the header's braces, "TAG = { ... type = RANK ... }" at its first depth: a
    // scenario gives the type first, a save after the ruler's gender.
    int depth = 0;
    std::string tag;
    // Starts on the header's own "{", which makes the depth 1. In "header = { POLA = { type =
    // kingdom } }" POLA is noted at depth 1, its rank at depth 2, and the last brace ends the
    // loop.
    for (auto at = header + 2; at != tokens.end(); ++at) {
        if (*at == "{") {
            ++depth;
        } else if (*at == "}") {
            if (--depth == 0) {
                break;
            }
            // A block that closed without a rank must not leave its tag to a later one.
            if (depth == 1) {
                tag.clear();
            }
        } else if (depth == 1 && std::distance(at, tokens.end()) > 2 && at[1] == "=" && at[2] == "{") {
            tag = *at;
        } else if (depth == 2 && !tag.empty() && *at == "type" && std::distance(at, tokens.end()) > 2 &&
                   (at[2] == "kingdom" || at[2] == "duchy" || at[2] == "county")) {
            // (The header's "id" block has a type too: a number.)
            nations.push_back({tag, at[2]});
            // With the tag spent, a second type in the same block adds no second nation.
            tag.clear();
        }
    }
    return nations;
}

std::optional<int> NationRow(const std::filesystem::path& data, const std::vector<HeaderNation>& nations,
                             const std::string& tag)
{
    const auto wanted = std::find_if(nations.begin(), nations.end(),
                                     [&tag](const HeaderNation& nation) { return nation.tag == tag; });
    if (wanted == nations.end()) {
        return std::nullopt;
    }
    const std::map<std::string, std::string> texts = Texts(data);
    const auto nameOf = [&texts](const std::string& key) {
        const auto text = texts.find(key);
        // A tag without a text is sorted under the tag itself.
        return Lower(text != texts.end() ? text->second : key);
    };
    std::vector<std::string> names;
    for (const HeaderNation& nation : nations) {
        if (nation.rank == wanted->rank) {
            names.push_back(nameOf(nation.tag));
        }
    }
    std::sort(names.begin(), names.end());
    // The search always succeeds, since the wanted nation has its own rank and so is among the
    // names.
    return static_cast<int>(std::find(names.begin(), names.end(), nameOf(tag)) - names.begin());
}
