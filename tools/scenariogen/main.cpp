/** @file main.cpp scenariogen: writes the full-size demo scenario of the demo world and its dynasties. */
#include "core/TagTable.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

std::string Id(int number)
{
    return "{ type = 6 id = " + std::to_string(number) + " }";
}

std::string Date(int year)
{
    return "{ year = " + std::to_string(year) + " month = january day = 0 }";
}

/// The characters, titles and countries of the game, in the order a save writes them.
class DemoScenario {
public:
    explicit DemoScenario(const std::vector<LandProvince>& land) : land_(land) {}

    void Write(std::ostream& out, std::ostream& dynasties)
    {
        std::map<std::string, std::vector<const LandProvince*>> kingdoms;
        for (const LandProvince& province : land_) {
            kingdoms[province.kingdom].push_back(&province);
        }
        std::ostringstream characters;
        std::ostringstream titles;
        std::ostringstream countries;
        std::ostringstream relations;
        std::vector<int> kings;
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
            kings.push_back(king);
            Held(titles, kingdom, "----", king);

            std::set<std::string> duchies;
            std::ostringstream controlled;
            int counted = 0;
            for (const LandProvince* province : provinces) {
                if (duchies.insert(province->duchy).second) {
                    Held(titles, province->duchy, kingdom, king);
                }
                // Every fifth county is held by a count at the king's court, a vassal.
                int holder = king;
                if (++counted % 5 == 0) {
                    holder = Person(characters, kingdom, province->culture, NewDynasty(dynasties, province->id), 1045,
                                    "male", "");
                }
                Held(titles, GetTagFromId(province->id), province->duchy, holder);
                controlled << province->id << " ";
            }
            const int home = provinces.front()->id;
            countries << "\n\ncountry = { tag = " << kingdom << " ruler = { character = " << Id(king)
                      << " startdate = " << Date(1060) << " } capital = " << home << " controlledprovinces = { "
                      << controlled.str() << "} " << Army(home, culture, king) << "} ";
        }

        // The last id given to an army or a division, so that those made in play follow it.
        out << "name = \"Demo\" header = { name = \"Demo\" startyear = 1066 endyear = 1453 id = { type = 4712 id = "
            << army_ << " } }\n\n"
            << "globaldata = { startdate = " << Date(1066) << " enddate = { year = 1453 month = december day = 29 } "
            << "war = { } }";
        out << "\n\nrelations = { " << relations.str() << "} ";
        out << characters.str() << titles.str();
        out << "\n\n\ninclude = \"db\\dynasties.txt\"\n\n";
        out << countries.str();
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

    /// One army of a division of levies, led by the ruler, at the capital.
    std::string Army(int location, const std::string& culture, int leader)
    {
        const int unit = ++army_;
        const int division = ++army_;
        return "unit = { id = { type = 4712 id = " + std::to_string(unit) + " } name = \"Host " + std::to_string(unit) +
               "\" location = " + std::to_string(location) + " division = { id = { type = 4712 id = " +
               std::to_string(division) + " } name = \"Levy " + std::to_string(division) + "\" location = " +
               std::to_string(location) + " leader = " + Id(leader) + " culture = " + culture +
               " home = " + std::to_string(location) + " strength = { militia = 300 heavy_inf = 100 archers = 50 } "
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
    int character_ = 0;
    int dynasty_ = 0;
    int army_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenariogen <province.csv> <output folder>\n");
        return 2;
    }
    const std::filesystem::path output(argv[2]);
    const std::vector<LandProvince> land = ReadLand(argv[1]);
    if (land.empty()) {
        std::fprintf(stderr, "scenariogen: no land provinces in %s\n", argv[1]);
        return 1;
    }
    ResetTagTables();
    std::filesystem::create_directories(output / "scenarios");
    std::filesystem::create_directories(output / "db");
    std::ofstream scenario(output / "scenarios" / "demo.tqg", std::ios::binary);
    std::ofstream dynasties(output / "db" / "dynasties.txt", std::ios::binary);
    DemoScenario(land).Write(scenario, dynasties);
    return scenario && dynasties ? 0 : 1;
}
