/** @file CProvinceImprovementType.cpp The table of improvement types and their names. */
#include "world/CProvinceImprovementType.h"

#include "data/CNewText.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>

namespace {

/// The keyword of each improvement, in index order.
constexpr std::uint32_t kImprovementKeyword[kProvinceImprovementCount] = {
    kw_fishing_wharf, kw_civilian_harbour, kw_naval_harbour, kw_grand_shipyard, kw_sawmill,
    kw_forestry, kw_smithy, kw_armory, kw_mine, kw_improved_mine,
    kw_watermills, kw_windmills, kw_cheese_dairy, kw_brewery, kw_dyeworks,
    kw_glassworks, kw_spinningmill, kw_tilefactory, kw_library, kw_school,
    kw_traininggrounds, kw_templar_house, kw_university, kw_waracademy, kw_moneylenders,
    kw_monastery, kw_church, kw_large_church, kw_domed_church, kw_cathedral,
    kw_theater, kw_grand_palace, kw_roadnet, kw_extensive_roadnet, kw_royal_post,
    kw_court_of_justice, kw_thieves_guild, kw_smugglers_ring, kw_highway_robber_band, kw_hill_fort,
    kw_small_castle, kw_medium_castle, kw_large_castle, kw_huge_castle,
};

template <std::size_t... Index>
std::array<CProvinceImprovementType, sizeof...(Index)> MakeTypes(std::index_sequence<Index...>)
{
    return {CProvinceImprovementType(static_cast<int>(Index))...};
}

std::array<CProvinceImprovementType, kProvinceImprovementCount>& Types()
{
    static std::array<CProvinceImprovementType, kProvinceImprovementCount> types =
        MakeTypes(std::make_index_sequence<kProvinceImprovementCount>());
    return types;
}

} // namespace

const char* CProvinceImprovementType::GetName() const
{
    std::string key = "PI_";
    const char* keyword = index_ >= 0 && index_ < kProvinceImprovementCount
                              ? GetKeywordText(kImprovementKeyword[index_])
                              : nullptr;
    for (const char* c = keyword != nullptr ? keyword : ""; *c != 0; ++c) {
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    return LookupText(key.c_str());
}

CProvinceImprovementType* GetProvinceImprovementType(int index)
{
    if (index < 0 || index >= kProvinceImprovementCount) {
        return nullptr;
    }
    return &Types()[static_cast<std::size_t>(index)];
}
