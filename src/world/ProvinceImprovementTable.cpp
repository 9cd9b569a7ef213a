/** @file ProvinceImprovementTable.cpp The table of improvement types and the reader of the improvement files. */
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
                       GetKeywordText(GetImprovementToken(next)));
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
