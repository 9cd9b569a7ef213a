/** @file main.cpp scenariogen: writes the full-size demo scenario of the demo world and its dynasties. */
#include "core/TagTable.h"
#include "world/AdjacencyTable.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// One land province of the demo world's province list.
struct LandProvince {
    int id = 0;
    std::string culture;
    std::string duchy;
    std::string kingdom;
};

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ';');) {
        fields.push_back(field);
    }
    return fields;
}

/// The land provinces of the list (Id;Name key;Name;Region;Area;Sea zone;Terrain;Kind;
/// Culture;Value;Duchy;Kingdom;...) that belong to a kingdom.
std::vector<LandProvince> ReadLand(const std::filesystem::path& list)
{
    std::ifstream in(list);
    std::vector<LandProvince> land;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const std::vector<std::string> f = Split(line);
        if (f.size() > 11 && f[7] == "land" && f[11] != "----" && f[10] != "----") {
            land.push_back(LandProvince{std::stoi(f[0]), f[8], f[10], f[11]});
        }
    }
    return land;
}

/// The movement neighbours of every province: the records in front of the first river.
std::map<int, std::vector<int>> ReadNeighbours(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const AdjacencyTable table = DecodeAdjacencyTable(bytes, file.string().c_str());
    std::map<int, std::vector<int>> neighbours;
    for (std::size_t province = 0; province + 1 < table.offsets.size(); ++province) {
        for (std::uint32_t record = table.offsets[province]; record < table.offsets[province + 1]; ++record) {
            if (table.records[record].river != 0) {
                break;
            }
            neighbours[static_cast<int>(province)].push_back(static_cast<int>(table.records[record].neighbour));
        }
    }
    return neighbours;
}

std::string Id(int number)
{
    return "{ type = 10 id = " + std::to_string(number) + " }";
}

std::string Date(int year)
{
    return "{ year = " + std::to_string(year) + " month = january day = 0 }";
}

/// The characters, titles and countries of the game, in the order a save writes them.
class DemoScenario {
public:
    DemoScenario(const std::vector<LandProvince>& land, const std::map<int, std::vector<int>>& neighbours)
        : land_(land), neighbours_(neighbours)
    {
    }

    void Write(std::ostream& out, std::ostream& dynasties)
    {
        std::map<std::string, std::vector<const LandProvince*>> kingdoms;
        std::map<int, std::string> kingdomOf;
        for (const LandProvince& province : land_) {
            kingdoms[province.kingdom].push_back(&province);
            kingdomOf[province.id] = province.kingdom;
        }
        const Front front = FindFront(kingdoms, kingdomOf);

        std::ostringstream characters;
        std::ostringstream titles;
        std::ostringstream countries;
        std::ostringstream relations;
        std::ostringstream nations;
        std::ostringstream counties;
        std::map<std::string, int> kings;
        for (const auto& [kingdom, provinces] : kingdoms) {
            const std::string& culture = provinces.front()->culture;
            const int dynasty = NewDynasty(dynasties, provinces.front()->id);
            const int king = Person(characters, kingdom, culture, dynasty, 1030, "male", "");
            const int queen = Person(characters, kingdom, culture, dynasty, 1035, "female", "");
            Person(characters, kingdom, culture, dynasty, 1055, "male", "father = " + Id(king) + " mother = " + Id(queen));
            Person(characters, kingdom, culture, dynasty, 1040, "male", "court = 2");
            Person(characters, kingdom, culture, dynasty, 1041, "male", "court = 4");
            relations << "marrige = { primary = " << Id(king) << " secondary = " << Id(queen)
                      << " startdate = " << Date(1054) << " } ";
            kings[kingdom] = king;
            Held(titles, kingdom, "----", king);

            // The king's titles in the order he holds them: the kingdom, the duchies, the counties.
            std::vector<std::string> duchyTags;
            std::vector<std::string> countyTags;
            std::set<std::string> duchies;
            std::ostringstream controlled;
            int counted = 0;
            for (const LandProvince* province : provinces) {
                if (duchies.insert(province->duchy).second) {
                    Held(titles, province->duchy, kingdom, king);
                    duchyTags.push_back(province->duchy);
                }
                // Every fifth county is held by a vassal count, who rules it as a country of
                // its own; the king controls the others.
                const std::string county = GetTagFromId(province->id);
                int holder = king;
                if (++counted % 5 == 0) {
                    holder = Person(characters, county, province->culture, NewDynasty(dynasties, province->id), 1045,
                                    "male", "");
                    counties << "\n\ncountry = { tag = " << county << " ruler = { character = " << Id(holder)
                             << " startdate = " << Date(1060) << " } capital = " << province->id
                             << " controlledprovinces = { " << province->id << " } } ";
                } else {
                    countyTags.push_back(county);
                    controlled << province->id << " ";
                }
                Held(titles, county, province->duchy, holder);
            }
            nations << kingdom << " = { type = kingdom gender = male dna = \"" << Genes(king) << "\" title = { "
                    << kingdom << " ";
            for (const std::string& tag : duchyTags) {
                nations << tag << " ";
            }
            for (const std::string& tag : countyTags) {
                nations << tag << " ";
            }
            nations << "} } ";

            const int home = provinces.front()->id;
            // The one army at the front marches on the enemy's province at once.
            const std::string army = kingdom == front.attacker
                                         ? Army(front.from, home, culture, king, front.to)
                                         : Army(home, home, culture, king, 0);
            countries << "\n\ncountry = { tag = " << kingdom << " ruler = { character = " << Id(king)
                      << " startdate = " << Date(1060) << " } capital = " << home << " controlledprovinces = { "
                      << controlled.str() << "} " << army << "} ";
        }

        std::string war;
        if (!front.attacker.empty()) {
            war = "war = { startdate = " + Date(1066) + " attacker = " + Id(kings[front.attacker]) +
                  " defender = " + Id(kings[front.defender]) + " } ";
        }
        // The last id given to an army or a division, so that those made in play follow it.
        out << "name = \"Demo\" header = { name = \"Demo\" startyear = 1066 endyear = 1453 id = { type = 4712 id = "
            << army_ << " } " << nations.str() << "}\n\n"
            << "globaldata = { startdate = " << Date(1066) << " enddate = { year = 1453 month = december day = 29 } "
            << war << "}";
        out << "\n\nrelations = { " << relations.str() << "} ";
        out << characters.str() << titles.str();
        out << "\n\n\ninclude = \"db\\dynasties.txt\"\n\n";
        out << countries.str() << counties.str();
        out << "\n\ninclude = \"db\\events.txt\"\n\n\n";
    }

private:
    int NewDynasty(std::ostream& dynasties, int province)
    {
        ++dynasty_;
        dynasties << "dynasty = { id = { type = 12 id = " << dynasty_ << " } name = \"House " << dynasty_
                  << "\" province = { " << province << " } }\n";
        return dynasty_;
    }

    int Person(std::ostream& out, const std::string& tag, const std::string& culture, int dynasty, int born,
               const char* gender, const std::string& more)
    {
        ++character_;
        out << "\n\ncharacter = { id = " << Id(character_) << " dyn = " << dynasty << " tag = " << tag << " name = \"P"
            << character_ << "\" date = " << Date(born) << " gender = " << gender << " culture = " << culture
            << " dna = \"" << Genes(character_) << "\" " << more << " } ";
        return character_;
    }

    /// Where the war is fought: the first kingdom (in tag order) with a province beside
    /// another kingdom's, and that province of the other kingdom.
    struct Front {
        std::string attacker;
        std::string defender;
        int from = 0;
        int to = 0;
    };

    Front FindFront(const std::map<std::string, std::vector<const LandProvince*>>& kingdoms,
                    const std::map<int, std::string>& kingdomOf) const
    {
        for (const auto& [kingdom, provinces] : kingdoms) {
            for (const LandProvince* province : provinces) {
                const auto found = neighbours_.find(province->id);
                if (found == neighbours_.end()) {
                    continue;
                }
                for (const int neighbour : found->second) {
                    const auto other = kingdomOf.find(neighbour);
                    if (other != kingdomOf.end() && other->second != kingdom) {
                        return Front{kingdom, other->second, province->id, neighbour};
                    }
                }
            }
        }
        return Front{};
    }

    /// One army of a division of levies, led by the ruler; with a target, it is on its
    /// way there, arriving a few days into the game.
    std::string Army(int location, int home, const std::string& culture, int leader, int target)
    {
        const int unit = ++army_;
        const int division = ++army_;
        std::string march;
        if (target != 0) {
            march = " movetime = { year = 1066 month = january day = 9 } movement = { " + std::to_string(target) + " }";
        }
        return "unit = { id = { type = 4712 id = " + std::to_string(unit) + " } name = \"Host " + std::to_string(unit) +
               "\" location = " + std::to_string(location) + march + " division = { id = { type = 4712 id = " +
               std::to_string(division) + " } name = \"Levy " + std::to_string(division) + "\" location = " +
               std::to_string(location) + " leader = " + Id(leader) + " culture = " + culture +
               " home = " + std::to_string(home) + " strength = { militia = 300 heavy_inf = 100 archers = 50 } "
               "morale = 1.000 } } ";
    }

    /// Fourteen portrait digits drawn from the character's number.
    static std::string Genes(int number)
    {
        std::string genes;
        std::uint32_t state = static_cast<std::uint32_t>(number) * 2654435761U;
        for (int digit = 0; digit < 14; ++digit) {
            state = state * 1103515245U + 12345U;
            genes += static_cast<char>('0' + (state >> 16) % 10);
        }
        return genes;
    }

    static void Held(std::ostream& out, const std::string& tag, const std::string& liege, int holder)
    {
        out << "\n\ntitle = { tag = " << tag << " liege = " << liege << " holder = { character = " << Id(holder)
            << " startdate = " << Date(1060) << " } } ";
    }

    const std::vector<LandProvince>& land_;
    const std::map<int, std::vector<int>>& neighbours_;
    int character_ = 0;
    int dynasty_ = 0;
    int army_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: scenariogen <province.csv> <adjacent.tbl> <output folder>\n");
        return 2;
    }
    const std::filesystem::path output(argv[3]);
    const std::vector<LandProvince> land = ReadLand(argv[1]);
    if (land.empty()) {
        std::fprintf(stderr, "scenariogen: no land provinces in %s\n", argv[1]);
        return 1;
    }
    const std::map<int, std::vector<int>> neighbours = ReadNeighbours(argv[2]);
    ResetTagTables();
    std::filesystem::create_directories(output / "scenarios");
    std::filesystem::create_directories(output / "db");
    std::ofstream scenario(output / "scenarios" / "demo.tqg", std::ios::binary);
    std::ofstream dynasties(output / "db" / "dynasties.txt", std::ios::binary);
    DemoScenario(land, neighbours).Write(scenario, dynasties);
    return scenario && dynasties ? 0 : 1;
}
