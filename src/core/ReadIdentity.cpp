/** @file ReadIdentity.cpp Reading an id block from a data file or a save. */
#include "core/ReadIdentity.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/DebugLog.h"
#include "data/ReadBlockStatement.h"
#include "data/Keywords.h"

#include <cstdlib>

namespace {

/// atoi's result, without its undefined behaviour on numbers out of range.
long ToNumber(const CToken& token)
{
    return std::strtol(token.text, nullptr, 10);
}

} // namespace

int ReadIdentity(CTQID& id, CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an id")) {
        switch (reader.GetLhs().id) {
        case kw_type:
            id.type = static_cast<std::uint16_t>(ToNumber(reader.GetRhs()));
            break;
        case kw_id:
            id.number = static_cast<std::int32_t>(ToNumber(reader.GetRhs()));
            break;
        default:
            DebugMessage("unexpected field %s found in an id at about line %d\n", reader.GetLhs().text,
                         static_cast<int>(reader.GetLexer()->GetLine()) + 1);
            return -2;
        }
    }
    return 0;
}

CTQID ReadIdBlock(CScriptReader& reader, const char* unknownKeyMessage)
{
    RequireBlock(reader);
    CTQID id;
    if (ReadIdentity(id, reader) != 0) {
        reader.ScriptError(unknownKeyMessage);
    }
    return id;
}
