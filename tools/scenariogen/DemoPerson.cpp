/** @file DemoPerson.cpp Writing a character of the demo scenario. */
#include "DemoPerson.h"

#include <cstdint>
#include <cstdio>

namespace {

// Writes a demo character as one block of scenario text. Write puts out the fixed fields in order,
// then parents, court office and loyalty only where they are set. DemoScenario builds its
// relations, wars and titles with the same id and date helpers, so a change to their format
// reaches those blocks too.
constexpr std::array<const char*, 12> kMonths = {"january", "february", "march",     "april",   "may",      "june",
                                                 "july",    "august",   "september", "october", "november", "december"};
// In the order of DemoPerson::attributes, which Write pairs with these keys by index.
constexpr std::array<const char*, 6> kAttributeKeys = {"martial", "diplomacy", "intrigue",
                                                       "stewardship", "health", "fertility"};

} // namespace

std::string PortraitGenes(int number)
{
    std::string genes;
    std::uint32_t state = static_cast<std::uint32_t>(number) * 2654435761U;
    for (int digit = 0; digit < 14; ++digit) {
        // Unsigned wrap-around is well defined, so a number gives the same digits on every
        // machine. The digit comes from the upper half, as the low bits of such a generator repeat
        // quickly.
        state = state * 1103515245U + 12345U;
        genes += static_cast<char>('0' + (state >> 16) % 10);
    }
    return genes;
}

std::string CharacterId(int number)
{
    return "{ type = 10 id = " + std::to_string(number) + " }";
}

std::string DateBlock(int year, int month, int day)
{
    // Months count from 0: DateBlock(1065, 9) gives "{ year = 1065 month = october day = 0 }".
    return "{ year = " + std::to_string(year) + " month = " + kMonths[static_cast<std::size_t>(month % 12)] +
           " day = " + std::to_string(day) + " }";
}

void DemoPerson::Write(std::ostream& out) const
{
    out << "\n\ncharacter = { id = " << CharacterId(id) << " dyn = " << dynasty << " tag = " << tag << " name = \""
        << name << "\" date = " << DateBlock(year, month, day) << " gender = " << (male ? "male" : "female")
        << " religion = " << religion << " culture = " << culture << " dna = \"" << PortraitGenes(id) << "\" attributes = { ";
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        out << kAttributeKeys[i] << " = " << attributes[i] << " ";
    }
    out << "} traits = { ";
    for (const std::string& trait : traits) {
        out << trait << " = yes ";
    }
    out << "} score = { gold = " << gold << " prestige = " << prestige << " piety = " << piety << " } ";
    // Character ids start at 1, so 0 stands for no known parent.
    if (father != 0) {
        out << "father = " << CharacterId(father) << " ";
    }
    if (mother != 0) {
        out << "mother = " << CharacterId(mother) << " ";
    }
    if (court != 0) {
        out << "court = " << court << " ";
    }
    if (loyalty >= 0.0F) {
        char text[16];
        // Three fixed decimals: 0.15 is written as "0.150".
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(loyalty));
        out << "loyalty = " << text << " ";
    }
    out << "} ";
}
