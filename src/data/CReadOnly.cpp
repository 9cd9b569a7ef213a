/** @file CReadOnly.cpp The default reading of the objects read from event files. */
#include "data/CReadOnly.h"

#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"

int CReadOnly::Read(CScriptReader& reader)
{
    // An event file that ends inside the block ends the block with it.
    while (ReadBlockStatement(reader, nullptr)) {
        ReadField(reader);
    }
    return 0;
}

int CReadOnly::ReadField(CScriptReader& reader)
{
    reader.ScriptError("unknown lhs in event file");
}
