/** @file CMTTHModifier.cpp Reading a modifier's factor. */
#include "script/CMTTHModifier.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"

// Builds an "and" list that also carries a number: ReadBlock insists on a block before creating
// the object, and ReadField keeps "factor" while everything else goes on to the list.
std::unique_ptr<CMTTHModifier> CMTTHModifier::ReadBlock(CScriptReader& reader, std::int32_t scopeKind)
{
    RequireBlock(reader);
    auto modifier = std::make_unique<CMTTHModifier>(scopeKind);
    modifier->Read(reader);
    return modifier;
}

int CMTTHModifier::ReadField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_factor) {
        return CAndCondition::ReadField(reader);
    }
    factor_ = reader.FloatOf(reader.GetRhs().text);
    return 0;
}
