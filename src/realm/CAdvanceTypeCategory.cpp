/** @file CAdvanceTypeCategory.cpp The category block of the advance file. */
#include "realm/CAdvanceTypeCategory.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceBlock.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"

#include <cstdlib>

// Turns one category block into groups on the global group list. The "id" statement has to precede
// the group blocks, because each group copies id_ when it is constructed and passes it on to its
// advances.
int CAdvanceTypeCategory::Read(CScriptReader& reader)
{
    while (NextAdvanceStatement(reader)) {
        switch (reader.GetLhs().id) {
        case kw_id:
            id_ = reader.IntegerOf<int>(reader.GetRhs().text);
            break;
        case kw_group: {
            RequireBlock(reader);
            auto* group = new CAdvanceTypeGroup(id_);
            // Appended before it is read, so the list already holds the group while its advances
            // are placed.
            GetAdvanceTypeGroups().AddTail(group);
            group->Read(reader);
            break;
        }
        default:
            reader.ScriptError(kUnknownInAdvanceFile);
        }
    }
    return 0;
}
