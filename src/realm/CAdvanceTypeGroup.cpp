/** @file CAdvanceTypeGroup.cpp The group block of the advance file and the group's positions. */
#include "realm/CAdvanceTypeGroup.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceType.h"
#include "data/CNewText.h"

#include <cstdio>
#include <cstdlib>

// Fills a group's five positions from its block and answers queries by position. Positions start
// as kNoAdvance and are taken in file order, with filled_ as the next free one. The group's "id"
// must stand before its advances, since each record receives the id known at that moment.
CAdvanceTypeGroup::CAdvanceTypeGroup(int categoryId) : categoryId_(categoryId)
{
    advances_.fill(kNoAdvance);
}

int CAdvanceTypeGroup::Read(CScriptReader& reader)
{
    while (NextAdvanceStatement(reader)) {
        if (reader.GetLhs().id == kw_id) {
            id_ = reader.IntegerOf<int>(reader.GetRhs().text);
            continue;
        }
        // The leading :: picks the free keyword lookup; the member of the same name takes a
        // position and would hide it.
        const int index = ::GetAdvanceIndex(reader.GetLhs().id);
        if (index == kNoAdvance) {
            reader.ScriptError(kUnknownInAdvanceFile);
        }
        // Tested before the write below, which would otherwise run past the array.
        if (filled_ == kPositions) {
            reader.ScriptError("more than five advances in a group");
        }
        RequireBlock(reader);
        CAdvanceType* advance = GetAdvanceType(index);
        advance->Place(index, id_, categoryId_);
        advance->Read(reader);
        advances_[filled_++] = index;
    }
    return 0;
}

int CAdvanceTypeGroup::GetAdvanceIndex(int position) const
{
    return position >= 0 && position < kPositions ? advances_[position] : kNoAdvance;
}

CAdvanceType* CAdvanceTypeGroup::GetAdvance(int position) const
{
    return GetAdvanceType(GetAdvanceIndex(position));
}

const char* CAdvanceTypeGroup::GetName() const
{
    char key[32];
    // Id 3 gives "ADV_GROUP_NAME_3". The longest int needs 15 + 11 characters and the terminator,
    // 27 of the 32.
    std::snprintf(key, sizeof(key), "ADV_GROUP_NAME_%d", id_);
    return LookupText(key);
}
