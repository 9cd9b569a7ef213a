/** @file TroopTypes.cpp The table of the seven troop types. */
#include "military/TroopTypes.h"

#include "data/CNewText.h"
#include "data/Keywords.h"

namespace {

// Translates between troop type numbers, script keywords and display texts through one constant
// table. The row index is the type number, so the rows must stay in TroopType order. Lookups by
// number check the range before indexing; the lookup by keyword walks the rows.
struct TroopTypeEntry {
    std::uint32_t keyword;
    const char* nameKey;
    const char* descriptionKey;
};

/// By troop type number.
constexpr TroopTypeEntry kTroopTypes[kTroopTypeCount] = {
    {kw_heavy_cav, "TTYPE_HEAVCAV", "TTYPE_HEAVCAV_DESC"},
    {kw_light_cav, "TTYPE_LIGHCAV", "TTYPE_LIGHCAV_DESC"},
    {kw_archer_cav, "TTYPE_ARCHCAV", "TTYPE_ARCHCAV_DESC"},
    {kw_pikemen, "TTYPE_PIKEMEN", "TTYPE_PIKEMEN_DESC"},
    {kw_heavy_inf, "TTYPE_HEAVINF", "TTYPE_HEAVINF_DESC"},
    {kw_archers, "TTYPE_ARCHERS", "TTYPE_ARCHERS_DESC"},
    {kw_militia, "TTYPE_MILITIA", "TTYPE_MILITIA_DESC"},
};

} // namespace

std::uint32_t GetTroopTypeKeyword(int type)
{
    return IsTroopType(type) ? kTroopTypes[type].keyword : 0;
}

// Returns the index of the matching row: kw_archers sits in row 5, so the answer is 5, which is
// ARCHERS.
int GetTroopTypeOfKeyword(std::uint32_t keyword)
{
    for (int type = 0; type < kTroopTypeCount; ++type) {
        if (kTroopTypes[type].keyword == keyword) {
            return type;
        }
    }
    return -1;
}

const char* GetTroopTypeName(int type)
{
    // The table holds text keys; the wording comes from LookupText at each call.
    return IsTroopType(type) ? LookupText(kTroopTypes[type].nameKey) : "";
}

const char* GetTroopTypeDescription(int type)
{
    return IsTroopType(type) ? LookupText(kTroopTypes[type].descriptionKey) : "";
}
