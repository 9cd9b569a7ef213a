/** @file ProvinceImprovementTable.cpp The improvement keywords, the table of improvement types and the reader of the improvement files. */
#include "world/ProvinceImprovementTable.h"

#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvinceImprovementType.h"

#include <array>
#include <cstddef>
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

static_assert(kImprovementKeyword[kHillFort] == kw_hill_fort && kImprovementKeyword[kSmallCastle] == kw_small_castle &&
              kImprovementKeyword[kMediumCastle] == kw_medium_castle &&
              kImprovementKeyword[kLargeCastle] == kw_large_castle && kImprovementKeyword[kHugeCastle] == kw_huge_castle);

constexpr int kFirstCriminal = 36;
constexpr int kLastCriminal = 38;

template <std::size_t... Index>
std::array<CProvinceImprovementType, sizeof...(Index)> MakeTypes(std::index_sequence<Index...>)
{
    return {CProvinceImprovementType(static_cast<int>(Index))...};
}

/// The 44 types, each with its index from the start, so that an improvement that no
/// file names still knows its number.
std::array<CProvinceImprovementType, kProvinceImprovementCount>& Types()
{
    static std::array<CProvinceImprovementType, kProvinceImprovementCount> types =
        MakeTypes(std::make_index_sequence<kProvinceImprovementCount>());
    return types;
}

void ResetTypes()
{
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        Types()[static_cast<std::size_t>(index)] = CProvinceImprovementType(index);
    }
}

void ReadProvinceImprovementsFile(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    while (ReadTopLevelStatement(reader, "provinceimprovement file")) {
        const int index = GetImprovementIndexFromToken(reader.GetLhs().id);
        if (index == kNoProvinceImprovement) {
            reader.ScriptError("unknown lhs in provinceimprovement file");
        }
        RequireBlock(reader);
        Types()[static_cast<std::size_t>(index)].Read(reader);
    }
    reader.Close();
}

enum class Visit : std::uint8_t { kNew, kOpen, kDone };

/// Walks the requirements from one type and stores its whole chain once those of the
/// types it requires are stored. A type met again while its own walk is open requires
/// itself, and its chain would never end.
void LinkRequirementsFrom(int index, std::array<Visit, kProvinceImprovementCount>& visits)
{
    visits[static_cast<std::size_t>(index)] = Visit::kOpen;
    CProvinceImprovementType& type = Types()[static_cast<std::size_t>(index)];
    CProvinceImprovementTuple all = type.GetRequiredImprovements();
    for (int next = 0; next < kProvinceImprovementCount; ++next) {
        if (type.GetRequiredImprovements().Get(next) == 0) {
            continue;
        }
        if (visits[static_cast<std::size_t>(next)] == Visit::kOpen) {
            FatalError("provinceimprovement %s requires itself through required_province_improvements",
                       GetKeywordText(kImprovementKeyword[next]));
        }
        if (visits[static_cast<std::size_t>(next)] == Visit::kNew) {
            LinkRequirementsFrom(next, visits);
        }
        all.Add(Types()[static_cast<std::size_t>(next)].GetAllRequirements());
    }
    type.SetAllRequirements(all);
    visits[static_cast<std::size_t>(index)] = Visit::kDone;
}

void LinkRequirements()
{
    std::array<Visit, kProvinceImprovementCount> visits;
    visits.fill(Visit::kNew);
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (visits[static_cast<std::size_t>(index)] == Visit::kNew) {
            LinkRequirementsFrom(index, visits);
        }
    }
}

} // namespace

int GetImprovementIndexFromToken(std::uint32_t token)
{
    for (int index = 0; index < kProvinceImprovementCount; ++index) {
        if (kImprovementKeyword[index] == token) {
            return index;
        }
    }
    return kNoProvinceImprovement;
}

std::uint32_t GetImprovementToken(int index)
{
    return IsProvinceImprovementIndex(index) ? kImprovementKeyword[index] : kw_yes;
}

bool IsCriminalImprovement(int index)
{
    return index >= kFirstCriminal && index <= kLastCriminal;
}

CProvinceImprovementType* GetProvinceImprovementType(int index)
{
    return IsProvinceImprovementIndex(index) ? &Types()[static_cast<std::size_t>(index)] : nullptr;
}

void LoadProvinceImprovements()
{
    ResetTypes();
    for (CProvinceImprovementType& type : Types()) {
        type.LoadUnderConstructionIcon();
    }
    ReadProvinceImprovementsFile("db\\provinceimprovements.txt");
    ReadProvinceImprovementsFile("gfx\\provinceimprovements.txt");
    LinkRequirements();
}

void UnloadProvinceImprovements()
{
    ResetTypes();
}
