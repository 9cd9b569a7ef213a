/** @file DemoSources.cpp Reading the world's land and neighbours and the name and trait tables. */
#include "DemoSources.h"

#include "world/AdjacencyTable.h"
#include "world/TerrainTable.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Turns the world's province list, its binary adjacency table and the name and trait tables into
// plain containers for the scenario generator. The semicolon tables are cut into fields by one
// helper and the trait file into words by the other, while the adjacency table goes through its
// own decoder. Rows that are too short, commented out or lacking a needed field are skipped
// silently, and a text file that cannot be opened reads as an empty result, so the caller has to
// test for emptiness.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ';');) {
        fields.push_back(field);
    }
    return fields;
}

/// The words of a line, split at blanks, "=", "{" and "}".
std::vector<std::string> Words(const std::string& line)
{
    // A run of separators ends one word at most, so "a = { b" gives "a" and "b" with no empty
    // words between them.
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '=' || c == '{' || c == '}' || c == '\r') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    // A line need not end in a separator, so the last word is still pending here.
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

} // namespace

std::vector<LandProvince> ReadLand(const std::filesystem::path& list)
{
    std::ifstream in(list);
    std::vector<LandProvince> land;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line);
        // The size test comes first because a short row has no terrain field to look up.
        const bool water = f.size() > 6 && IsWaterTerrain(GetTerrainFromName(f[6].c_str()));
        // A row needs twelve fields, and "----" in the duchy or kingdom column marks a province
        // that belongs to none. The id must be numeric, as std::stoi throws otherwise.
        if (f.size() > 11 && !water && f[11] != "----" && f[10] != "----") {
            land.push_back(LandProvince{std::stoi(f[0]), f[2], f[3], f[8], f[10], f[11]});
        }
    }
    return land;
}

std::map<int, std::vector<int>> ReadNeighbours(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // The file is opened in binary mode so that no byte of the table is translated on the way in.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const AdjacencyTable table = DecodeAdjacencyTable(bytes, file.string().c_str());
    std::map<int, std::vector<int>> neighbours;
    // The records of a province run from its own offset up to the next one's: offsets 0, 3, 5 give
    // province 0 the records 0 to 2 and province 1 the records 3 and 4. Adding to the index, not
    // subtracting from the size, keeps an empty table from wrapping around.
    for (std::size_t province = 0; province + 1 < table.offsets.size(); ++province) {
        for (std::uint32_t record = table.offsets[province]; record < table.offsets[province + 1]; ++record) {
            // The first river record ends the province's list. A province with no record before it
            // gets no entry in the map.
            if (table.records[record].river != 0) {
                break;
            }
            neighbours[static_cast<int>(province)].push_back(static_cast<int>(table.records[record].neighbour));
        }
    }
    return neighbours;
}

std::map<std::string, std::map<std::string, std::vector<std::string>>> ReadGivenNames(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::map<std::string, std::map<std::string, std::vector<std::string>>> names;
    for (std::string line; std::getline(in, line);) {
        // Without this the carriage return of a CRLF file would stay on the last field and become
        // part of the name.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> f = Split(line);
        if (f.size() >= 3 && !f[0].empty() && f[0][0] != '#' && !f[2].empty()) {
            names[f[0]][f[1]].push_back(f[2]);
        }
    }
    return names;
}

std::vector<TraitEntry> ReadTraits(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<TraitEntry> traits;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        // A trait starts at a line that is not indented and has an opening brace; the attribute
        // lines after it belong to the trait added last.
        if (line[0] != ' ' && line[0] != '\t' && line.find('{') != std::string::npos) {
            traits.push_back(TraitEntry{words[0], {}, 0});
        } else if (!traits.empty() && words[0] == "antithesis") {
            // The words after the keyword come in pairs of name and value, so "antithesis", "a",
            // "yes", "b", "yes" adds "a" and "b". A last word without a partner is ignored.
            for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
                traits.back().excludes.push_back(words[i]);
            }
        } else if (!traits.empty() && words[0] == "attributes") {
            for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
                if (words[i] == "intrigue") {
                    traits.back().intrigue = std::stoi(words[i + 1]);
                }
            }
        }
    }
    return traits;
}
