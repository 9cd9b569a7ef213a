/** @file CultureTable.cpp The 50 fixed cultures, found by the names the data files use. */
#include "realm/CultureTable.h"

#include <array>
#include <strings.h>

namespace {

/// The names in index order; the data files, the scenarios and the saves all write these.
constexpr std::array<const char*, kCultureCount> kCultureNames = {
    "none",          "lappish",      "norwegian",      "swedish",        "danish",
    "scottish",      "saxon",        "irish",          "welsh",          "english",
    "finnish",       "prussian",     "lettigallish",   "lithuanian",     "german",
    "dutch",         "frankish",     "norman",         "basque",         "castillan",
    "catalan",       "italian",      "latin",          "hungarian",      "southslavic",
    "russian",       "greek",        "georgian",       "armenian",       "abghazian",
    "alan",          "cuman",        "pecheneg",       "turkish",        "muslim",
    "persian",       "mongol",       "polish",         "bohemian",       "portuguese",
    "byzantine",     "westernslavic", "easternslavic", "iberian",        "celtic",
    "ugricbaltic",   "norse",        "templar_knight", "teutonic_order", "hospitaler_knights",
};

} // namespace

int GetCultureIndex(const char* name)
{
    if (name == nullptr) {
        return 0;
    }
    for (int index = 0; index < kCultureCount; ++index) {
        if (strcasecmp(kCultureNames[index], name) == 0) {
            return index;
        }
    }
    return 0;
}

const char* GetCultureName(int index)
{
    return index >= 0 && index < kCultureCount ? kCultureNames[static_cast<std::size_t>(index)] : nullptr;
}

const char* GetCultureKeyword(int index)
{
    const char* name = GetCultureName(index);
    return name != nullptr ? name : kCultureNames[0];
}
