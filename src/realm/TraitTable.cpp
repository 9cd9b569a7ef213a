/** @file TraitTable.cpp The trait keywords, the trait table and the reader of the trait file. */
#include "realm/TraitTable.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CCharacter.h"
#include "realm/CTraitType.h"

#include <array>

namespace {

// Traits 0..26 and 28..71 are two runs of keyword ids; "heretic" came later and got
// an id of its own, and the run after it goes on from where the first one stopped.
static_assert(kw_chaste + CCharacter::kTraitHeretic - 1 == kw_kinslayer);
static_assert(kw_kinslayer + 1 == kw_illness);
static_assert(kw_illness + (kTraitCount - 1) - (CCharacter::kTraitHeretic + 1) == kw_crusader);

/// The suffixes in trait order: the keyword in capitals, with "_" where the keywords
/// of "plagueinfested" and "clubfooted" run two words together.
constexpr std::array<const char*, kTraitCount> kTextSuffixes = {
    "CHASTE", "LUSTFUL", "ENERGETIC", "LAZY", "FORGIVING", "VENGEFUL", "GENEROUS", "SELFISH", "HONEST",
    "DECEITFUL", "JUST", "ARBITRARY", "MERCIFUL", "CRUEL", "MODEST", "PROUD", "ZEALOUS", "SCEPTICAL",
    "WISE", "RECKLESS", "TEMPERATE", "INDULGENT", "TRUSTING", "SUSPICIOUS", "VALOROUS", "COWARD",
    "KINSLAYER", "HERETIC", "ILLNESS", "PLAGUE_INFESTED", "LEPER", "PNEUMONIA", "STRESS_SYMPTOM",
    "DEPRESSION", "SCHIZOFRENIA", "MANIAC", "HUNCHBACK", "CLUB_FOOTED", "INTESTINAL_WORM", "LISP",
    "STUTTER", "INBRED", "HARELIP", "CANONIZED", "SAINT", "BASTARD", "ECCLESIASTICAL_EDUCATION",
    "COURT_EDUCATION", "MARTIAL_EDUCATION", "DETACHED_PRIEST", "MARTIAL_CLERIC", "SCHOLARLY_THEOLOGIAN",
    "MASTERMIND_THEOLOGIAN", "NAIVE_WIREPULLER", "FLAMBOYANT_SCHEMER", "INTRICATE_WEBWEAVER",
    "ILLUSIVE_SHADOW", "MISGUIDED_WARRIOR", "TOUGH_SOLDIER", "KNOWLEDGED_TACTICIAN", "BRILLIANT_STRATEGIST",
    "AMATEURISH_PETTIFOGGER", "PROVEN_DEALBREAKER", "CHARISMATIC_NEGOTIATOR", "GREY_EMINENCE",
    "HOLE_IN_THE_POCKET", "PROVEN_ACCOUNTANT", "FORTUNE_BUILDER", "MIDAS_TOUCHED", "WAR_INVALID",
    "EXCOMMUNICATED", "CRUSADER",
};

constexpr const char* kUnknownInTraitFile = "unknown lhs in trait file";

/// The table of the 72 trait records, which lives for the whole run; until the trait
/// file is read every record has its defaults.
std::array<CTraitType, kTraitCount>& Records()
{
    static std::array<CTraitType, kTraitCount> records = [] {
        std::array<CTraitType, kTraitCount> fresh;
        for (int index = 0; index < kTraitCount; ++index) {
            fresh[static_cast<std::size_t>(index)] = CTraitType(index);
        }
        return fresh;
    }();
    return records;
}

/// Reads the top level of the trait file: one block per trait keyword. A "}" that
/// closes no block ends the file there, as the game's own data relies on.
void ReadTraitFile(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    for (;;) {
        const int result = reader.ReadStatement();
        if (result == CScriptReader::kStatement) {
            const int index = GetTraitIndex(reader.GetLhs().id);
            if (index == kNoTrait) {
                reader.ScriptError(kUnknownInTraitFile);
            }
            RequireBlock(reader);
            Records()[static_cast<std::size_t>(index)].Read(reader);
            continue;
        }
        if (result == CScriptReader::kNoOperator) {
            // Stopping here would lose every trait after the word.
            reader.ScriptError("a word without \"=\" in trait file");
        }
        if (result == CScriptReader::kBlockEnd) {
            reader.GetLexer()->GetToken();
        }
        break;
    }
    reader.Close();
}

} // namespace

int GetTraitIndex(std::uint32_t keyword)
{
    if (keyword == kw_heretic) {
        return CCharacter::kTraitHeretic;
    }
    if (keyword >= kw_chaste && keyword < kw_chaste + CCharacter::kTraitHeretic) {
        return static_cast<int>(keyword - kw_chaste);
    }
    if (keyword >= kw_illness && keyword <= kw_crusader) {
        return static_cast<int>(keyword - kw_illness) + CCharacter::kTraitHeretic + 1;
    }
    return kNoTrait;
}

std::uint32_t GetTraitKeyword(int index)
{
    if (!IsTraitIndex(index)) {
        return 0;
    }
    if (index < CCharacter::kTraitHeretic) {
        return kw_chaste + static_cast<std::uint32_t>(index);
    }
    if (index == CCharacter::kTraitHeretic) {
        return kw_heretic;
    }
    return kw_illness + static_cast<std::uint32_t>(index - CCharacter::kTraitHeretic - 1);
}

const char* GetTraitTextSuffix(int index)
{
    return IsTraitIndex(index) ? kTextSuffixes[static_cast<std::size_t>(index)] : "";
}

CTraitType* GetTraitType(int index)
{
    return IsTraitIndex(index) ? &Records()[static_cast<std::size_t>(index)] : nullptr;
}

void LoadTraitTable()
{
    FreeTraitTable();
    ReadTraitFile("db\\traits.txt");
}

void FreeTraitTable()
{
    for (int index = 0; index < kTraitCount; ++index) {
        Records()[static_cast<std::size_t>(index)] = CTraitType(index);
    }
}
