/** @file TQ2CountryTagTable.cpp The second scenario format's country tags in their fixed order. */
#include "scenario/TQ2CountryTagTable.h"

#include "platform/win32/WinStrings.h"

namespace {

// The position of each tag fixes its number through NumberAt, so the order must not change: a tag
// moved or inserted would renumber those after it. The array holds exactly kTQ2CountryCount
// entries. One tag too many does not compile, but one too few compiles and leaves a null pointer
// in the last row.
constexpr std::array<const char*, kTQ2CountryCount> kTags = {
    "ENG", "FRA", "HAB", "HOL", "POR", "PRU", "RUS", "SPA", "SWE", "TUR", "VEN", "xzx", "POL", "ADE", "ALD",
    "ARA", "AST", "BAD", "BAY", "KLE", "BOH", "KNI", "CRI", "CYR", "DAN", "GEN", "HAN", "HSA", "HEL", "HEI",
    "HES", "HUN", "HYD", "IRA", "KAZ", "KOL", "LAT", "LOR", "MAM", "MOR", "MLO", "MOL", "MYS", "OHI", "OMA",
    "PAP", "PAR", "PER", "PFA", "SAC", "SAV", "SCO", "SIB", "STE", "SUD", "THU", "TOS", "TRI", "TUN", "WAL",
    "WUR", "CHI", "NIP", "MOG", "AZT", "INC", "USA", "UKR", "COR", "EIR", "SIC", "CAT", "ROY", "FPR", "SPR",
    "BAN", "MAH", "NAP", "KAL", "ITA", "NAV", "GEO", "BRA", "SHL", "SAR", "PSK", "ARG", "BRI", "BUR", "NOR",
    "PRO", "KUR", "GRA", "MEC", "BRE", "POM", "GEL", "FRI", "FLA", "MAG", "OLD", "MAI", "MUN", "WLS", "ORL",
    "AQU", "BOU", "LUX", "HAU", "AUV", "CAS", "NVG", "RYA", "LIT", "TVE", "PRM", "NOG", "MOS", "UZB", "KZK",
    "AFG", "SUZ", "MAN", "PIS", "SIE", "BYZ", "RAG", "GRE", "SER", "BUL", "BOS", "ALB", "ARM", "AMI", "TRE",
    "TIM", "AKK", "QAR", "CYP", "CAL", "BAL", "HUR", "CHE", "CRE", "APA", "DAK", "SHA", "DEL", "QUE", "HAI",
    "MEX", "ZAP", "MAA", "COL", "LAP", "BRZ", "CHM", "ETH", "KON", "SON", "BEN", "ZIM", "ZAN", "MAL", "DAH",
    "ASH", "KOR", "MCH", "TIB", "BGL", "VIJ", "KSH", "ASS", "AYU", "DAI", "ANN", "VIE", "LUA", "MYA", "TAU",
    "ARK", "KHM", "CAM", "ATJ", "PUR", "FUC", "FEZ", "ATH", "KAR", "DUL", "CAN", "TEK", "CRO", "JER", "XHO",
    "ZUL", "MLW", "GUJ", "JAI", "CHA", "PEG", "FIN", "DLH", "ORI", "STR", "MLC", "CHG", "SLZ", "MTR", "BEI",
    "MKS", "GBR", "FR2", "ABB", "ALE", "ALM", "ALT", "ANH", "ANJ", "APU", "AMG", "ART", "ASU", "AYY", "BAE",
    "BAS", "BEA", "BUK", "CMG", "CRG", "COI", "CON", "CRD", "CNW", "CUM", "DAM", "DAU", "EDE", "EGY", "FAT",
    "FRC", "GER", "GOT", "HAM", "HLL", "ICE", "IST", "JUT", "KIE", "KRE", "KUS", "KRN", "LAN", "LGD", "LEI",
    "LEO", "LIV", "LOU", "MLL", "MEA", "MES", "MSK", "MST", "NRM", "NAF", "PAM", "PEU", "PET", "PIC", "POD",
    "POI", "POK", "PRT", "ROM", "SEL", "SEV", "SIL", "SKA", "SLO", "SMO", "SEI", "STT", "SWA", "SYR", "TAN",
    "THE", "TOU", "TOX", "TYR", "ULS", "VAL", "VER", "VOL", "YOR", "ZEE", "REB",
};

/// The numbers follow the positions, with a gap at 200 after JAI, the second spellings
/// GBR and FR2 sharing the numbers of ENG and FRA, and the position itself from ABB on.
constexpr std::uint32_t NumberAt(int position)
{
    // Positions 0..198 are ENG to JAI, 199..210 are CHA to MKS, 211 is GBR and 212 is FR2. These
    // bounds go with the list above and must move with it.
    constexpr int kLastBeforeGap = 198;
    constexpr int kLastAfterGap = 210;
    constexpr int kSecondEngland = 211;
    constexpr int kSecondFrance = 212;
    // ENG at position 0 gets 1 and JAI at 198 gets 199, which keeps 0 free for "no country".
    if (position <= kLastBeforeGap) {
        return static_cast<std::uint32_t>(position + 1);
    }
    // CHA at position 199 gets 201 and MKS at 210 gets 212, so no row carries 200.
    if (position <= kLastAfterGap) {
        return static_cast<std::uint32_t>(position + 2);
    }
    if (position == kSecondEngland) {
        return 1;
    }
    if (position == kSecondFrance) {
        return 2;
    }
    // The two repeated numbers close the shift again: ABB at position 213 is number 213, and REB
    // at 295 is number 295, the highest index an array of kTQ2CountryCount entries allows.
    return static_cast<std::uint32_t>(position);
}

// Pairs each tag with its number at compile time, so the table is ready before any code runs and
// holds only pointers to string literals.
constexpr std::array<TQ2CountryTag, kTQ2CountryCount> BuildTable()
{
    std::array<TQ2CountryTag, kTQ2CountryCount> table{};
    for (int position = 0; position < kTQ2CountryCount; ++position) {
        table[static_cast<std::size_t>(position)] = {kTags[static_cast<std::size_t>(position)], NumberAt(position)};
    }
    return table;
}

constexpr std::array<TQ2CountryTag, kTQ2CountryCount> kTable = BuildTable();

} // namespace

const std::array<TQ2CountryTag, kTQ2CountryCount>& GetTQ2CountryTagTable()
{
    return kTable;
}

std::uint32_t FindTQ2CountryId(const char* tag)
{
    // The null test has to come before the comparison loop, which hands the text to stricmp.
    if (tag == nullptr) {
        return 0;
    }
    for (const TQ2CountryTag& row : kTable) {
        // "gbr" matches at position 211 and gives 1, the same number as "ENG".
        if (Windows::stricmp(row.tag, tag) == 0) {
            return row.number;
        }
    }
    return 0;
}

const char* GetTQ2CountryTag(std::uint32_t number)
{
    // A search is needed because position and number differ for most rows: number 201 is found at
    // position 199.
    for (const TQ2CountryTag& row : kTable) {
        if (row.number == number) {
            return row.tag;
        }
    }
    return "MIN";
}
