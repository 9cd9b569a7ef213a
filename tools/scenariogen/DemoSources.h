/** @file DemoSources.h What the demo scenario is written from: the world's land, its neighbours, the name and trait tables. */
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// One land province of the demo world's province list.
struct LandProvince {
    int id = 0;
    std::string name;
    std::string region;
    std::string culture;
    std::string duchy;
    std::string kingdom;
};

/// One trait of the trait file: those it excludes and what it adds to the intrigue.
struct TraitEntry {
    std::string name;
    std::vector<std::string> excludes;
    int intrigue = 0;
};

/// The land provinces of the list (Id;Name key;Name;Region;Area;Sea zone;Terrain;Wind;
/// Culture;Value;Duchy;Kingdom;...), those of a terrain that is no water, that belong to
/// a kingdom.
std::vector<LandProvince> ReadLand(const std::filesystem::path& list);

/// The movement neighbours of every province: the records in front of the first river.
std::map<int, std::vector<int>> ReadNeighbours(const std::filesystem::path& file);

/// The given names of the name table (Culture;Sex;Name), by culture and then sex.
std::map<std::string, std::map<std::string, std::vector<std::string>>> ReadGivenNames(const std::filesystem::path& file);

/// The traits of the trait file in file order.
std::vector<TraitEntry> ReadTraits(const std::filesystem::path& file);
