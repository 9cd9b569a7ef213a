/** @file main.cpp scenariogen: writes the full-size demo scenario of the demo world and its dynasties. */
#include "DemoScenario.h"
#include "DemoSources.h"
#include "core/TagTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Reads the four inputs, stops with a message if land, names or traits are missing, and then draws
// and writes the scenario and its dynasties in one call. The exit code is 2 for a wrong argument
// count, 1 for unusable input or failed output, and 0 on success.
int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: scenariogen <province.csv> <adjacent.tbl> <data folder> <output folder>\n");
        return 2;
    }
    const std::filesystem::path data(argv[3]);
    const std::filesystem::path output(argv[4]);
    const std::vector<LandProvince> land = ReadLand(argv[1]);
    if (land.empty()) {
        std::fprintf(stderr, "scenariogen: no land provinces in %s\n", argv[1]);
        return 1;
    }
    const auto names = ReadGivenNames(data / "db" / "character_names.csv");
    const std::vector<TraitEntry> traits = ReadTraits(data / "db" / "traits.txt");
    // A name table must have rows for the culture "none"; a file that could not be opened ends
    // here too, since it reads as empty.
    if (names.count("none") == 0 || traits.empty()) {
        std::fprintf(stderr, "scenariogen: no names or no traits in %s\n", data.string().c_str());
        return 1;
    }
    const std::map<int, std::vector<int>> neighbours = ReadNeighbours(argv[2]);
    ResetTagTables();
    // An output stream does not create folders, so both must exist before the files are opened.
    std::filesystem::create_directories(output / "scenarios");
    std::filesystem::create_directories(output / "db");
    std::ofstream scenario(output / "scenarios" / "demo.tqg", std::ios::binary);
    std::ofstream dynasties(output / "db" / "dynasties.txt", std::ios::binary);
    DemoScenario(land, neighbours, names, traits).Write(scenario, dynasties);
    return scenario && dynasties ? 0 : 1;
}
