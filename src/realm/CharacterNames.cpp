/** @file CharacterNames.cpp The name lists of the cultures and the draw of a new character's name. */
#include "realm/CharacterNames.h"

#include "core/GameRandom.h"
#include "data/CExcelParse.h"
#include "data/CNewText.h"
#include "data/FatalError.h"
#include "platform/win32/WinStrings.h"
#include "realm/CultureTable.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr const char* kNamesFile = "db\\character_names.csv";

// Lists 0..49 hold the men's names of each culture, 50..99 the women's.
constexpr std::uint32_t kMale = 0;
constexpr int kCultureNorwegian = 2;
constexpr int kCultureCuman = 31;
constexpr int kCulturePecheneg = 32;
constexpr int kCultureMongol = 36;
constexpr int kCultureNorse = 46;

using NameList = std::vector<std::string>;
std::array<NameList, 2 * kCultureCount> lists;

NameList& ListOf(int culture, std::uint32_t sex)
{
    return lists[static_cast<std::size_t>(sex == kMale ? culture : kCultureCount + culture)];
}

} // namespace

void LoadCharacterNames()
{
    FreeCharacterNames();
    CExcelParse file(kNamesFile);
    const int records = file.CountLines();
    std::vector<std::string> fields;
    for (int record = 1; record <= records; ++record) {
        file.ReadRecord(fields);
        if (!fields.empty() && fields[0].starts_with('#')) {
            continue;
        }
        if (fields.size() < 3) {
            // A name read from the next record would put every name after it in the wrong list.
            FatalError("Error in %s: record %d has no name", kNamesFile, record);
        }
        const std::uint32_t sex = Windows::stricmp(fields[1].c_str(), "male") == 0 ? kMale : 1;
        ListOf(GetCultureIndex(fields[0].c_str()), sex).push_back(fields[2]);
    }
}

void FreeCharacterNames()
{
    for (NameList& list : lists) {
        list.clear();
    }
}

const char* GetRandomCharacterName(int culture, std::uint32_t sex)
{
    if (!IsCultureIndex(culture)) {
        culture = 0;
    }
    if (culture == kCultureNorse) {
        culture = kCultureNorwegian;
    }
    const NameList* list = &ListOf(culture, sex);
    if (list->empty() && sex != kMale && (culture == kCultureCuman || culture == kCulturePecheneg)) {
        list = &ListOf(kCultureMongol, sex);
    }
    if (list->empty()) {
        return LookupText("INFANT_NAME");
    }
    return (*list)[static_cast<std::size_t>(GameRand()) % list->size()].c_str();
}
