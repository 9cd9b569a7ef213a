/** @file ReadIdentity.cpp Reading an id block from a data file or a save. */
#include "core/ReadIdentity.h"

#include "core/DatabaseMismatch.h"
#include "core/IdRegistries.h"
#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "data/ReadBlockStatement.h"
#include "data/Keywords.h"

#include <cstdint>

// Fields go straight into the caller's id as their keys turn up: an absent key leaves the old
// value, a repeated one overwrites it, and on -2 whatever was read before the odd key stays.
int ReadIdentity(CTQID& id, CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an id")) {
        switch (reader.GetLhs().id) {
        case kw_type:
            id.type = reader.IntegerOf<std::uint16_t>(reader.GetRhs().text);
            break;
        case kw_id:
            // The number keeps its 32 bits whichever way round they were written.
            id.number = static_cast<std::int32_t>(static_cast<std::uint32_t>(
                reader.IntegerIn(reader.GetRhs().text, INT32_MIN, UINT32_MAX)));
            break;
        default:
            DebugMessage("unexpected field %s found in an id at about line %d\n", reader.GetLhs().text,
                         static_cast<int>(reader.GetLexer()->GetLine()) + 1);
            return -2;
        }
    }
    return 0;
}

void RefuseTakenId(const CScriptReader& reader, CTQID id)
{
    // An id counts as free only when both lookups miss it, the one for identities and the one for
    // dynamic objects.
    if (FindIdentity(id) == nullptr && FindDynamicObject(id) == nullptr) {
        return;
    }
    DatabaseMismatch(id, &reader);
}

CTQID ReadIdBlock(CScriptReader& reader, const char* unknownKeyMessage)
{
    RequireBlock(reader);
    // Starts fresh on each call, so a block that lacks one of the keys leaves that field at its
    // default.
    CTQID id;
    if (ReadIdentity(id, reader) != 0) {
        reader.ScriptError(unknownKeyMessage);
    }
    return id;
}
