/** @file CScore.cpp The statement loop that both kinds of score block share. */
#include "core/CScore.h"

#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"

bool CScore::NextField(CScriptReader& reader)
{
    return ReadBlockStatement(reader, "end of file inside a score block");
}

void CScore::UnknownField(const CScriptReader& reader)
{
    reader.ScriptError("unknown lhs in scenario file (score)");
}
