/** @file AdvanceBlock.cpp The statement loop shared by the blocks of the advance file. */
#include "realm/AdvanceBlock.h"

#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"

bool NextAdvanceStatement(CScriptReader& reader)
{
    return ReadBlockStatement(reader, "end of file inside a block of the advance file");
}
