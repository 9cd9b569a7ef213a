/** @file AdvanceTable.cpp The advance keywords, the advance table, the group list and the reader of the advance file. */
#include "realm/AdvanceTable.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "realm/CAdvanceType.h"
#include "realm/CAdvanceTypeCategory.h"
#include "realm/CAdvanceTypeGroup.h"

#include <array>
#include <cstddef>

namespace {

// Advances 0..44 and 50..149 are two runs of keyword ids; the five fortifications
// between them were given ids of their own.
constexpr int kFirstFortification = 45;
constexpr int kFirstAfterFortifications = 50;
constexpr std::uint32_t kFortificationKeywords[kFirstAfterFortifications - kFirstFortification] = {
    kw_hill_fort, kw_small_castle, kw_medium_castle, kw_large_castle, kw_huge_castle,
};
static_assert(kw_shortbow + kFirstFortification - 1 == kw_mangonel);
static_assert(kw_defensive_terrain - kFirstAfterFortifications + kAdvanceCount - 1 == kw_critical_thinking);

/// The 150 records, each knowing its own index before the advance file is read.
std::array<CAdvanceType, kAdvanceCount> FreshRecords()
{
    std::array<CAdvanceType, kAdvanceCount> fresh;
    for (int index = 0; index < kAdvanceCount; ++index) {
        fresh[index].Place(index, 0, 0);
    }
    return fresh;
}

/// The table of the 150 advance records, which lives for the whole run. The daily
/// passes look advances up thousands of times a day: a plain table, built at start-up,
/// costs them no guard of a first use.
std::array<CAdvanceType, kAdvanceCount> records = FreshRecords();

/// Moves on at every change of a record, so that what is derived from the records can
/// tell that it is out of date.
std::uint32_t tableVersion = 0;

/// The group list owns its groups: those still listed when the program ends without
/// unloading the advances go with it.
class GroupList : public CList<CAdvanceTypeGroup*> {
public:
    GroupList() = default;
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;
    ~GroupList() override
    {
        for (CAdvanceTypeGroup* group : *this) {
            delete group;
        }
    }
};

GroupList groups;

/// Reads the top level of the advance file: category blocks only.
void ReadAdvanceFile(const char* path)
{
    CScriptReader reader;
    reader.Open(path, "r");
    while (ReadTopLevelStatement(reader, "advance file")) {
        if (reader.GetLhs().id != kw_category) {
            reader.ScriptError(kUnknownInAdvanceFile);
        }
        RequireBlock(reader);
        CAdvanceTypeCategory category;
        category.Read(reader);
    }
    reader.Close();
}

} // namespace

int GetAdvanceIndex(std::uint32_t keyword)
{
    if (keyword >= kw_shortbow && keyword < kw_shortbow + kFirstFortification) {
        return static_cast<int>(keyword - kw_shortbow);
    }
    if (keyword >= kw_defensive_terrain && keyword <= kw_critical_thinking) {
        return static_cast<int>(keyword - kw_defensive_terrain) + kFirstAfterFortifications;
    }
    for (int i = 0; i < kFirstAfterFortifications - kFirstFortification; ++i) {
        if (kFortificationKeywords[i] == keyword) {
            return kFirstFortification + i;
        }
    }
    return kNoAdvance;
}

std::uint32_t GetAdvanceKeyword(int index)
{
    if (!IsAdvanceIndex(index)) {
        return 0;
    }
    if (index < kFirstFortification) {
        return kw_shortbow + static_cast<std::uint32_t>(index);
    }
    if (index < kFirstAfterFortifications) {
        return kFortificationKeywords[index - kFirstFortification];
    }
    return kw_defensive_terrain + static_cast<std::uint32_t>(index - kFirstAfterFortifications);
}

CAdvanceType* GetAdvanceType(int index)
{
    return IsAdvanceIndex(index) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

std::uint32_t GetAdvanceTableVersion()
{
    return tableVersion;
}

void TouchAdvanceTable()
{
    ++tableVersion;
}

CList<CAdvanceTypeGroup*>& GetAdvanceTypeGroups()
{
    return groups;
}

CAdvanceTypeGroup* GetAdvanceTypeGroup(int id)
{
    for (CAdvanceTypeGroup* group : groups) {
        if (group->GetId() == id) {
            return group;
        }
    }
    return nullptr;
}

void LoadAdvances()
{
    UnloadAdvances();
    ReadAdvanceFile("db\\advances.txt");
}

void UnloadAdvances()
{
    for (CAdvanceTypeGroup* group : groups) {
        delete group;
    }
    groups.RemoveAll();
    for (int index = 0; index < kAdvanceCount; ++index) {
        records[static_cast<std::size_t>(index)] = CAdvanceType(index);
    }
    TouchAdvanceTable();
}

const char* GetAdvancePicture(const CAdvanceType*)
{
    return "gfx\\interface\\tech_missile_bows.bmp";
}
