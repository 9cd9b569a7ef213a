/** @file AreaNames.cpp The named regions, areas and climates of the provinces. */
#include "world/AreaNames.h"

#include "data/CNewText.h"
#include "data/FatalError.h"
#include "platform/win32/WinStrings.h"

#include <array>

namespace {

// A name's position is its index, "asia_minor" 1 up to "spain" 16, so reordering the table
// renumbers the regions. An entry too few still compiles and leaves a null pointer at the end,
// which IndexByName would pass to stricmp.
constexpr std::array<const char*, kRegionCount> kRegionNames = {
    "-", "asia_minor", "balkan", "britain", "eastern_europe", "france", "germany", "italy", "middle_east",
    "netherlands", "north_africa", "region_lake", "region_river", "region_sea", "russia", "scandinavia",
    "spain",
};

// Runs parallel to kAreaTextKeys: "norwegian_sea" and its key "AREA_NORVEGIAN_SEA" both stand at
// 77. An area added, removed or moved here needs the same change there, or areas show each other's
// texts.
constexpr std::array<const char*, kAreaCount> kAreaNames = {
    "-", "ad_dahna", "al_hijaz", "algiers", "alpes_martimes", "alpi_carniche", "alps", "anatolia", "appennino",
    "armenia", "atlantic", "atlas", "aulne", "axios", "baden", "baleares", "baltic", "bay_of_biscaye",
    "berbers", "bothnia", "bulgar", "canarias", "carpathians", "carthago", "caucasus", "coast_of_italy",
    "crimea", "crna_gora", "cyclades", "cyprus", "cyrenaica", "danube", "daugava", "delta", "depression",
    "dinara_planina", "dnepr", "dniester", "don", "donau", "duna", "dunarea", "dunav", "ebro", "eire", "elbe",
    "elburz", "extremadura", "fjords", "garonne", "haut_atlas", "hellespont", "iceland", "ionia", "jordan",
    "kama", "karakumy", "kazakhs", "khoper", "kuban", "kura", "kurdistan", "kuzey_anadolu", "la_mancha",
    "lake_area", "leyn", "livonia", "loire", "main", "maritsa", "marocco", "massif_central", "mediterranean",
    "mesopotamia", "nieder_rhein", "nile", "north_england", "norwegian_sea", "nubia", "oder", "oka",
    "papal_states", "peloponnes", "phoenicia", "pindhos_oros", "po", "polesye", "portugal_coast", "pyrenees",
    "qattara", "rhein", "rhone", "ribbaroja", "sahara", "salt_desert", "samara", "sardegna", "schelde",
    "scotland", "sea_of_adriatic", "seine", "sicilia", "sierra_nevada", "sinai", "south_england",
    "sredne_russka", "sura", "syrian_desert", "taurus", "tejo", "tripolitania", "urals", "ustyurt", "wales",
    "wesser", "vetluga", "white_sea", "wisla", "vltava", "volga", "volkhov", "zagros",
};

/// The texts are keyed by the names in capitals, but for three keys the text files
/// spell otherwise; the trailing blank of alpi_carniche belongs to its key.
constexpr std::array<const char*, kAreaCount> kAreaTextKeys = {
    "AREA_-", "AREA_AD_DAHNA", "AREA_AL_HIJAZ", "AREA_ALGIERS", "AREA_ALPES_MARTIMES", "AREA_ALPI_CARNICHE ",
    "AREA_ALPS", "AREA_ANATOLIA", "AREA_APPENNINO", "AREA_ARMENIA", "AREA_ATLANTIC", "AREA_ATLAS",
    "AREA_AULNE", "AREA_AXIOS", "AREA_BADEN", "AREA_BALEARES", "AREA_BALTIC", "AREA_BAY_OF_BISCAYE",
    "AREA_BERBERS", "AREA_BOTHNIA", "AREA_BULGAR", "AREA_CANARIAS", "AREA_CARPATHIANS", "AREA_CARTHAGO",
    "AREA_CAUCASUS", "AREA_COAST_OF_ITALY", "AREA_CRIMEA", "AREA_CRNA_GORA", "AREA_CYCLADES", "AREA_CYPRUS",
    "AREA_CYRENAICA", "AREA_DANUBE", "AREA_DAUGAVA", "AREA_DELTA", "AREA_DEPRESSION", "AREA_DINARA_PLANINA",
    "AREA_DNEPR", "AREA_DNIESTER", "AREA_DON", "AREA_DONAU", "AREA_DUNA", "AREA_DUNAREA", "AREA_DUNAV",
    "AREA_EBRO", "AREA_EIRE", "AREA_ELBE", "AREA_ELBURZ", "AREA_EXTREMADURA", "AREA_FJORDS", "AREA_GARONNE",
    "AREA_HAUT_ATLAS", "AREA_HELLESPONT", "AREA_ICELAND", "AREA_IONIA", "AREA_JORDAN", "AREA_KAMA",
    "AREA_KARAKUMY", "AREA_KAZAKHS", "AREA_KHOPER", "AREA_KUBAN", "AREA_KURA", "AREA_KURDISTAN",
    "AREA_KUZEY_ANADOLU", "AREA_LA_MANCHA", "AREA_LAKE_AREA", "AREA_LEYN", "AREA_LIVONIA", "AREA_LOIRE",
    "AREA_MAIN", "AREA_MARITSA", "AREA_MAROCCO", "AREA_MASSIF_CENTRAL", "AREA_MEDITERRANEAN",
    "AREA_MESOPOTAMIA", "AREA_NIEDER_RHEIN", "AREA_NILE", "AREA_NORTH_ENGLAND", "AREA_NORVEGIAN_SEA",
    "AREA_NUBIA", "AREA_ODER", "AREA_OKA", "AREA_PAPAL_STATES", "AREA_PELOPONNES", "AREA_PHOENICIA",
    "AREA_PINDHOS_OROS", "AREA_PO", "AREA_POLESYE", "AREA_PORTUGAL_COAST", "AREA_PYRENEES", "AREA_QATTARA",
    "AREA_RHEIN", "AREA_RHONE", "AREA_RIBBAROJA", "AREA_SAHARA", "AREA_SALT_DESERT", "AREA_SAMARA",
    "AREA_SARDEGNA", "AREA_SCHELDE", "AREA_SCOTLAND", "AREA_SEA_OF_ADRIATIC", "AREA_SEINE", "AREA_SICILIA",
    "AREA_SIERRA_NEVADA", "AREA_SINAI", "AREA_SOUTH_ENGLAND", "AREA_SREDNE_RUSSKA", "AREA_SURA",
    "AREA_SYRIAN DESERT", "AREA_TAURUS", "AREA_TEJO", "AREA_TRIPOLITANIA", "AREA_URALS", "AREA_USTYURT",
    "AREA_WALES", "AREA_WESSER", "AREA_VETLUGA", "AREA_WHITE_SEA", "AREA_WISLA", "AREA_VLTAVA", "AREA_VOLGA",
    "AREA_VOLKHOV", "AREA_ZAGROS",
};

// These are capitalised, unlike the regions and areas, which makes no difference to a search that
// ignores case.
constexpr std::array<const char*, kClimateCount> kClimateNames = {
    "-", "Arctic", "Subarctic", "Temperate", "Muddy", "Mediterranean", "Subtropical", "Tropical",
};

// N comes from the array, so one search serves all three tables. The result 0 has three causes the
// caller cannot tell apart: a null name, an unknown name and the name "-" itself. With the areas,
// "ZAGROS" gives 121 and "zagro" gives 0.
template <std::size_t N>
std::int32_t IndexByName(const std::array<const char*, N>& names, const char* name)
{
    // Answered before the loop because stricmp must not be given a null pointer.
    if (name == nullptr) {
        return 0;
    }
    // The scan is linear because the area table is not in strict alphabetical order: "wesser" at
    // 114 stands before "vetluga" at 115, so a binary search could miss names.
    for (std::size_t i = 0; i < N; ++i) {
        if (Windows::stricmp(names[i], name) == 0) {
            return static_cast<std::int32_t>(i);
        }
    }
    return 0;
}

} // namespace

// An unknown region comes back as 0, which GetRegionFileName and the region lists accept as an
// ordinary index, so a misspelt name raises no error here.
std::int32_t GetRegionIndexByName(const char* name)
{
    return IndexByName(kRegionNames, name);
}

// Matches the spelling of the province list, not that of the text keys: "norwegian_sea" gives 77,
// "norvegian_sea" gives 0.
std::int32_t GetAreaIndexByName(const char* name)
{
    return IndexByName(kAreaNames, name);
}

std::int32_t GetClimateIndexByName(const char* name)
{
    return IndexByName(kClimateNames, name);
}

// Returns a string literal, which lives as long as the program and must not be freed. The names
// are distinct, so GetRegionIndexByName turns the result back into the same index.
const char* GetRegionFileName(std::int32_t region)
{
    return kRegionNames[CheckedNameIndex(region, kRegionCount, "Region")];
}

const char* GetAreaFileName(TQArea area)
{
    return kAreaNames[CheckedNameIndex(area, kAreaCount, "Area")];
}

// The key is read from its own table rather than made by capitalising the file name, which would
// miss the keys spelt differently, such as "AREA_SYRIAN DESERT".
const char* GetAreaTextKey(TQArea area)
{
    return kAreaTextKeys[CheckedNameIndex(area, kAreaCount, "Area")];
}

// The index is checked while fetching the key, so an area out of range is reported before any text
// is looked up.
const char* GetAreaName(TQArea area)
{
    return LookupText(GetAreaTextKey(area));
}

// The one range check for these tables and for the lists in AreaLists.cpp. For 122 with count 122
// and "Area" the message reads "Area index 122 is not 0..121".
std::size_t CheckedNameIndex(std::int32_t index, std::int32_t count, const char* what)
{
    // The test is made on the signed value; after the cast below, -1 would be a huge position.
    if (index < 0 || index >= count) {
        FatalError("%s index %d is not 0..%d", what, index, count - 1);
    }
    return static_cast<std::size_t>(index);
}
