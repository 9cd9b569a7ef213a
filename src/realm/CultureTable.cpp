/** @file CultureTable.cpp The 50 fixed cultures and what each stands for. */
#include "realm/CultureTable.h"

#include "data/CNewText.h"
#include "platform/win32/WinStrings.h"
#include "realm/ReligionTable.h"

#include <array>
#include <cstddef>

namespace {

// Holds the cultures in a constant table whose row number is the culture's number, and answers
// each question about a culture from its row. GetCultureIndex goes from a keyword to the number;
// the other functions go from the number to one field, mostly through Culture, which turns a bad
// number into row 0. The table never changes, so the lookups can be called in any order.
struct SCulture {
    const char* keyword;     ///< the name in data files, scenarios and saves
    const char* textKey;     ///< the key of the name the player reads
    // A group is known by the number of one of its own cultures: welsh has 44, the row of celtic,
    // and celtic has 44 too. Two cultures are of one group when these numbers are equal.
    int group;               ///< the culture whose group it belongs to
    // Set per culture, not per group: in group 46 norwegian is catholic and norse is pagan.
    std::int32_t religion;   ///< the religion it implies
    // Independent of the group number: saxon is in group 46 with norse, but is exported as
    // "german".
    const char* exportGroup; ///< its group's word in an exported game
    // Several cultures may share one number, so an export cannot be traced back: norwegian,
    // swedish and danish all give 46.
    int exportCulture;       ///< the culture an exported game gives for it
};

constexpr std::int32_t C = kReligionCatholic;
constexpr std::int32_t O = kReligionOrthodox;
constexpr std::int32_t M = kReligionMuslim;
constexpr std::int32_t P = kReligionPagan;

// The order of the rows is the numbering. The group column and constants elsewhere, such as 33 for
// turkish, refer to rows by position, so a row inserted or moved shifts the meaning of the numbers
// after it. A missing row would still compile and leave a null keyword at the end, which the
// search in GetCultureIndex would then compare.
constexpr std::array<SCulture, kCultureCount> kCultures = {{
    {"none", "CULTURE_NONE", 0, P, "none", 0},
    {"lappish", "CULTURE_LAPPISH", 45, P, "ugric", 10},
    {"norwegian", "CULTURE_NORWEGIAN", 46, C, "scandinavian", 46},
    {"swedish", "CULTURE_SWEDISH", 46, C, "scandinavian", 46},
    {"danish", "CULTURE_DANISH", 46, C, "scandinavian", 46},
    {"scottish", "CULTURE_SCOTTISH", 44, C, "gaelic", 44},
    {"saxon", "CULTURE_SAXON", 46, C, "german", 14},
    {"irish", "CULTURE_IRISH", 44, C, "gaelic", 44},
    {"welsh", "CULTURE_WELSH", 44, C, "gaelic", 44},
    {"english", "CULTURE_ENGLISH", 16, C, "anglosaxon", 9},
    {"finnish", "CULTURE_FINNISH", 45, P, "ugric", 10},
    {"prussian", "CULTURE_PRUSSIAN", 45, P, "baltic", 12},
    {"lettigallish", "CULTURE_LETTIGALLISH", 45, P, "baltic", 12},
    {"lithuanian", "CULTURE_LITHUANIAN", 45, P, "lithuanian", 13},
    {"german", "CULTURE_GERMAN", 14, C, "german", 14},
    {"dutch", "CULTURE_DUTCH", 14, C, "dutch", 15},
    {"frankish", "CULTURE_FRANKISH", 16, C, "french", 16},
    {"norman", "CULTURE_NORMAN", 16, C, "french", 16},
    {"basque", "CULTURE_BASQUE", 43, C, "basque", 18},
    {"castillan", "CULTURE_CASTILLAN", 43, C, "iberian", 43},
    {"catalan", "CULTURE_CATALAN", 43, C, "iberian", 43},
    {"italian", "CULTURE_ITALIAN", 21, C, "italian", 21},
    {"latin", "CULTURE_LATIN", 21, C, "italian", 21},
    {"hungarian", "CULTURE_HUNGARIAN", 41, C, "magyar", 23},
    {"southslavic", "CULTURE_SOUTH_SLAVIC", 42, O, "slavonic", 24},
    {"russian", "CULTURE_RUSSIAN", 42, O, "russian", 25},
    {"greek", "CULTURE_GREEK", 40, O, "greek", 26},
    {"georgian", "CULTURE_GEORGIAN", 40, O, "georgian", 27},
    {"armenian", "CULTURE_ARMENIAN", 40, O, "armenian", 28},
    {"abghazian", "CULTURE_ABGHAZIAN", 33, M, "turkish", 33},
    {"alan", "CULTURE_ALAN", 33, M, "turkish", 33},
    {"cuman", "CULTURE_CUMAN", 33, M, "turkish", 33},
    {"pecheneg", "CULTURE_PECHENEG", 33, M, "turkish", 33},
    {"turkish", "CULTURE_TURKISH", 33, M, "turkish", 33},
    {"muslim", "CULTURE_MUSLIM", 34, M, "arabic", 34},
    {"persian", "CULTURE_PERSIAN", 33, M, "persian", 35},
    {"mongol", "CULTURE_MONGOL", 36, P, "mongol", 36},
    {"polish", "CULTURE_POLISH", 41, C, "polish", 37},
    {"bohemian", "CULTURE_BOHEMIAN", 41, C, "czech", 38},
    {"portuguese", "CULTURE_PORTUGUESE", 43, C, "iberian", 43},
    {"byzantine", "CULTURE_BYZANTINE", 40, O, "greek", 26},
    {"westernslavic", "CULTURE_WESTERN_SLAVIC", 41, C, "polish", 37},
    {"easternslavic", "CULTURE_EASTERN_SLAVIC", 42, O, "ruthenian", 42},
    {"iberian", "CULTURE_IBERIAN", 43, C, "iberian", 43},
    {"celtic", "CULTURE_CELTIC", 44, C, "gaelic", 44},
    {"ugricbaltic", "CULTURE_UGRIC_BALTIC", 45, P, "ugric", 10},
    {"norse", "CULTURE_NORSE", 46, P, "scandinavian", 46},
    {"templar_knight", "CULTURE_TEMPLAR", 47, C, "italian", 21},
    {"teutonic_order", "CULTURE_TEUTONIC", 48, C, "german", 14},
    {"hospitaler_knights", "CULTURE_HOSPITALER", 49, C, "italian", 21},
}};

/// The culture's row; cultures from events may lie outside 0..49 and count as culture 0.
const SCulture& Culture(int index)
{
    // The range is tested before the cast, since a negative number cast to size_t would become a
    // huge index.
    return kCultures[IsCultureIndex(index) ? static_cast<std::size_t>(index) : 0];
}

} // namespace

int GetCultureIndex(const char* name)
{
    if (name == nullptr) {
        return 0;
    }
    for (int index = 0; index < kCultureCount; ++index) {
        // Case is ignored, so "Turkish" and "turkish" both give 33.
        if (Windows::stricmp(kCultures[static_cast<std::size_t>(index)].keyword, name) == 0) {
            return index;
        }
    }
    // An unknown name gives the same answer as "none", so a caller cannot tell the two apart by
    // the result.
    return 0;
}

const char* GetCultureKeyword(int index)
{
    return Culture(index).keyword;
}

const char* GetCultureName(int index)
{
    return LookupText(Culture(index).textKey);
}

int GetCultureGroup(int index)
{
    return Culture(index).group;
}

std::int32_t GetCultureReligion(int index)
{
    // A number outside the table gives pagan, the religion of row 0.
    return Culture(index).religion;
}

const char* GetCultureExportGroupWord(int index)
{
    return IsCultureIndex(index) ? kCultures[static_cast<std::size_t>(index)].exportGroup : "none";
}

int GetCultureExportCulture(int index)
{
    // Tested before Culture is asked, which would turn these numbers into row 0: 50 comes back as
    // 50, while -1 goes on to row 0 and gives 0.
    if (index > kCultureCount - 1) {
        return index;
    }
    return Culture(index).exportCulture;
}
