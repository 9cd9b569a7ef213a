/** @file ImprovementKeywords.cpp The keywords of the 44 improvements, which the tools that make the demo data name too. */
#include "world/ProvinceImprovementTable.h"

#include "data/Keywords.h"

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

// The table is matched to the improvement indices by position alone. This stops the build when an
// entry put in or moved shifts one of these five away from its named index.
static_assert(kImprovementKeyword[kHillFort] == kw_hill_fort && kImprovementKeyword[kSmallCastle] == kw_small_castle &&
              kImprovementKeyword[kMediumCastle] == kw_medium_castle &&
              kImprovementKeyword[kLargeCastle] == kw_large_castle && kImprovementKeyword[kHugeCastle] == kw_huge_castle);

// Positions in the table above, from kw_thieves_guild to kw_highway_robber_band; they must follow
// if those entries move.
constexpr int kFirstCriminal = 36;
constexpr int kLastCriminal = 38;

} // namespace

int GetImprovementIndexFromToken(std::uint32_t token)
{
    // The position of the first match is the index; a token that is no improvement's keyword gives
    // kNoProvinceImprovement.
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (kImprovementKeyword[index] == token) {
            return index;
        }
    }
    return kNoProvinceImprovement;
}

std::uint32_t GetImprovementToken(int index)
{
    // The index is checked before the table is read, and one that is no improvement gives kw_yes.
    return IsProvinceImprovementIndex(index) ? kImprovementKeyword[index] : kw_yes;
}

bool IsCriminalImprovement(int index)
{
    // Both ends count: 36, 37 and 38 are criminal, while 35 (kw_court_of_justice) and 39
    // (kw_hill_fort) are not.
    return index >= kFirstCriminal && index <= kLastCriminal;
}
