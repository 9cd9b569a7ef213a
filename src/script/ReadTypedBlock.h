/** @file ReadTypedBlock.h The one reading of a block opened by "type": a condition's or an effect's. */
#pragma once

#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"

#include <cstdint>
#include <memory>

/// Reads the block of the statement just read up to and including its "}": the block
/// opens with "type" = keyword (else "type has to be first"), `create` (scope kind,
/// keyword) makes the object of that keyword, null being the script error `unknown`,
/// and the object reads the rest. A value that is no block is a script error.
template <typename Object>
std::unique_ptr<Object> ReadTypedBlock(CScriptReader& reader, std::int32_t scopeKind,
                                       std::unique_ptr<Object> (*create)(std::int32_t, std::uint32_t),
                                       const char* unknown)
{
    RequireBlock(reader);
    std::uint32_t keyword = 0;
    if (ReadTypeToken(reader, keyword) != 0) {
        // An empty block, or a cut file, names nothing.
        reader.ScriptError("type has to be first");
    }
    std::unique_ptr<Object> object = create(scopeKind, keyword);
    if (object == nullptr) {
        reader.ScriptError(unknown);
    }
    object->Read(reader);
    return object;
}
