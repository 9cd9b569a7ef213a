/** @file CScore.cpp The statement loop that both kinds of score block share. */
#include "core/CScore.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

bool CScore::NextField(CScriptReader& reader)
{
    for (;;) {
        switch (reader.ReadStatement()) {
        case CScriptReader::kStatement:
            return true;
        case CScriptReader::kBlockEnd:
            reader.GetLexer()->GetToken();
            return false;
        case CScriptReader::kEndOfFile:
            reader.ScriptError("end of file inside a score block");
        default:
            break; // a word without "=": skip it and read on
        }
    }
}

void CScore::UnknownField(const CScriptReader& reader)
{
    reader.ScriptError("unknown lhs in scenario file (score)");
}
