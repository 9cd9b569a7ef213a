/** @file CReadOnly.cpp The default reading of the objects read from event files. */
#include "data/CReadOnly.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

int CReadOnly::Read(CScriptReader& reader)
{
    while (reader.ReadStatement() == CScriptReader::kStatement) {
        ReadField(reader);
    }
    CLexer* lexer = reader.GetLexer();
    if (lexer->PeekToken().id == kTokenClose) {
        lexer->GetToken();
    }
    return 0;
}

int CReadOnly::ReadField(CScriptReader& reader)
{
    reader.ScriptError("unknown lhs in event file");
}
