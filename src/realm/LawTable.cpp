/** @file LawTable.cpp The law keywords and text keys, the law table and the reader of the law file. */
#include "realm/LawTable.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/FatalError.h"
#include "data/KeywordTable.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/CLawType.h"

#include <array>
#include <cstddef>

namespace {

// The fifteen law keywords are one run of ids in law order.
static_assert(kw_salic_primogeniture_law + kLawCount - 1 == kw_church_supremacy);

constexpr std::array<const char*, kLawCount> kTextKeys = {
    "SALIC_PRIMOGENITURE_LAW", "SEMISALIC_PRIMOGENITURE_LAW", "SALIC_CONSANGUINITY_LAW",
    "SEMISALIC_CONSANGUINITY_LAW", "SALIC_GAVELKIND_LAW", "SEMISALIC_GAVELKIND_LAW", "ELECTIVE_LAW",
    "ROYAL_PREORGATORY_LAW", "FEUDAL_CONTRACT_LAW", "TRADITIONAL_CUSTOM_LAW", "POPULAR_LAW",
    "REGAL_SUPREMACY", "MONASTIC_SUPREMACY", "ECCLESICAL_BALANCE", "CHURCH_SUPREMACY",
};

constexpr const char* kUnknownInLawFile = "unknown lhs in law file";

/// The table of the fifteen law records, which lives for the whole run.
std::array<CLawType, kLawCount>& Records()
{
    static std::array<CLawType, kLawCount> records = [] {
        std::array<CLawType, kLawCount> fresh;
        for (int index = 0; index < kLawCount; ++index) {
            fresh[static_cast<std::size_t>(index)] = CLawType(index);
        }
        return fresh;
    }();
    return records;
}

/// Reads the top level of the law file: one block per law keyword, until anything but
/// a statement; a "}" there is taken.
void ReadLawFile(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    int result = reader.ReadStatement();
    for (; result == CScriptReader::kStatement; result = reader.ReadStatement()) {
        const int index = GetLawIndex(reader.GetLhs().id);
        if (index == kNoLaw) {
            reader.ScriptError(kUnknownInLawFile);
        }
        RequireBlock(reader);
        Records()[static_cast<std::size_t>(index)].Read(reader);
    }
    if (result == CScriptReader::kBlockEnd) {
        reader.GetLexer()->GetToken();
    }
    reader.Close();
}

} // namespace

int GetLawIndex(std::uint32_t keyword)
{
    if (keyword >= kw_salic_primogeniture_law && keyword <= kw_church_supremacy) {
        return static_cast<int>(keyword - kw_salic_primogeniture_law);
    }
    return kNoLaw;
}

std::uint32_t GetLawKeyword(int index)
{
    return IsLawIndex(index) ? kw_salic_primogeniture_law + static_cast<std::uint32_t>(index) : 0;
}

const char* GetLawTextKey(int index)
{
    return IsLawIndex(index) ? kTextKeys[static_cast<std::size_t>(index)] : "";
}

CLawType* GetLawType(int index)
{
    return IsLawIndex(index) ? &Records()[static_cast<std::size_t>(index)] : nullptr;
}

void LoadLawTable()
{
    FreeLawTable();
    ReadLawFile("db\\laws.txt");
    for (const CLawType& law : Records()) {
        if (law.GetGroup() == CLawType::kNoGroup) {
            // Every country enacts its laws by group; a law without one would repeal
            // nothing and leave a country under two laws of one kind.
            FatalError("db\\laws.txt gives the law %s no group", GetKeywordText(GetLawKeyword(law.GetIndex())));
        }
    }
}

void FreeLawTable()
{
    for (int index = 0; index < kLawCount; ++index) {
        Records()[static_cast<std::size_t>(index)] = CLawType(index);
    }
}

bool CanChangeLaws()
{
    return true;
}
