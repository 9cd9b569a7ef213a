/** @file ProvinceEffectTable.cpp The effect keywords and text keys, the table of effect types and the reader of the effect file. */
#include "world/ProvinceEffectTable.h"

#include "data/CScriptReader.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "world/CProvinceEffectType.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

/// How data files, saves and texts name one effect.
struct SEffectNames {
    std::uint32_t keyword;
    const char* nameKey;
    const char* explanationKey;
};

// A row's position is the effect's index, shared by the getters and by the array in Types().
// Moving a row renumbers its effect, and leaving one out would put a zero keyword and null keys at
// the end.
constexpr SEffectNames kEffectNames[kProvinceEffectCount] = {
    {kw_looted, "PE_LOOTED", "PEX_LOOTED"},
    {kw_heretic, "PE_HERETIC", "PEX_HERETIC"},
    {kw_bubonic_plague_immunity, "PE_BUBONIC_PLAGUE_IMMUNITY", "PEX_BUBONIC_PLAGUE_IMMUNITY"},
    {kw_bubonic_plague, "PE_BUBONIC_PLAGUE", "PEX_BUBONIC_PLAGUE"},
    {kw_pneumonic_plague_immunity, "PE_PNEUMONIC_PLAGUE_IMMUNITY", "PEX_PNEUMONIC_PLAGUE_IMMUNITY"},
    {kw_pneumonic_plague, "PE_PNEUMONIC_PLAGUE", "PEX_PNEUMONIC_PLAGUE"},
    {kw_malaria, "PE_MALARIA", "PEX_MALARIA"},
    {kw_dysentery, "PE_DYSENTERY", "PEX_DYSENTERY"},
    {kw_small_pox, "PE_SMALL_POX", "PEX_SMALL_POX"},
    {kw_typhoid_fever, "PE_TYPHOID", "PEX_TYPHOID"},
    {kw_struggling, "PE_STRUGGLING", "PEX_STRUGGLING"},
    {kw_poor, "PE_POOR", "PEX_POOR"},
    {kw_prosperous, "PE_PROSPEROUS", "PEX_PROSPEROUS"},
    {kw_rich, "PE_RICH", "PEX_RICH"},
    {kw_revolt, "PE_REVOLT", "PEX_REVOLT"},
};

// Expands the index pack into one constructor call per element, so 15 indexes give types numbered
// 0 to 14 and no default constructor is needed.
template <std::size_t... Index>
std::array<CProvinceEffectType, sizeof...(Index)> MakeTypes(std::index_sequence<Index...>)
{
    return {CProvinceEffectType(static_cast<int>(Index))...};
}

/// The 15 types, each with its index from the start, so that an effect the file does
/// not name still knows its number.
std::array<CProvinceEffectType, kProvinceEffectCount>& Types()
{
    // Built on the first call rather than at program start, so callers do not depend on the order
    // in which static objects are made.
    static std::array<CProvinceEffectType, kProvinceEffectCount> types =
        MakeTypes(std::make_index_sequence<kProvinceEffectCount>());
    return types;
}

} // namespace

// Searches the rows in order; kNoProvinceEffect means no keyword matched and is not an index into
// the tables.
int GetEffectIndexFromToken(std::uint32_t token)
{
    for (int index = 0; index < kProvinceEffectCount; ++index) {
        if (kEffectNames[index].keyword == token) {
            return index;
        }
    }
    return kNoProvinceEffect;
}

std::uint32_t GetEffectToken(int index)
{
    return IsProvinceEffectIndex(index) ? kEffectNames[index].keyword : 0;
}

const char* GetEffectNameKey(int index)
{
    return IsProvinceEffectIndex(index) ? kEffectNames[index].nameKey : nullptr;
}

const char* GetEffectExplanationKey(int index)
{
    return IsProvinceEffectIndex(index) ? kEffectNames[index].explanationKey : nullptr;
}

// Points into the one static array. Loading and unloading assign over its elements, so the pointer
// stays valid while the values behind it change.
CProvinceEffectType* GetProvinceEffectType(int index)
{
    return IsProvinceEffectIndex(index) ? &Types()[static_cast<std::size_t>(index)] : nullptr;
}

void LoadProvinceEffects()
{
    // Resets first, so a type that the file no longer names returns to its starting state instead
    // of keeping values from an earlier load.
    UnloadProvinceEffects();
    CScriptReader reader;
    reader.Open("db\\ProvinceEffects.txt", "r");
    while (ReadTopLevelStatement(reader, "ProvinceEffect file")) {
        const int index = GetEffectIndexFromToken(reader.GetLhs().id);
        if (index == kNoProvinceEffect) {
            reader.ScriptError("unknown lhs in ProvinceEffect file");
        }
        RequireBlock(reader);
        // A name that occurs twice in the file is read twice into the same type, with no reset
        // between.
        Types()[static_cast<std::size_t>(index)].Read(reader);
    }
    reader.Close();
}

void UnloadProvinceEffects()
{
    Types() = MakeTypes(std::make_index_sequence<kProvinceEffectCount>());
}
