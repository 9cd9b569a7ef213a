/** @file DatabaseMismatch.cpp The fatal error of an id that a second object would take. */
#include "core/DatabaseMismatch.h"

#include "data/CScriptReader.h"
#include "data/FatalError.h"

#include <cstdio>

void DatabaseMismatch(CTQID id, const CScriptReader* reader)
{
    char message[64];
    std::snprintf(message, sizeof(message), "Database Mismatch: id (%d, %d) is taken", id.type, id.number);
    if (reader != nullptr) {
        reader->ScriptError(message);
    }
    FatalError("%s", message);
}
