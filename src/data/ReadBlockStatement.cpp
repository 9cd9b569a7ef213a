/** @file ReadBlockStatement.cpp The statement loop and the block check shared by the readers of data blocks. */
#include "data/ReadBlockStatement.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

bool ReadBlockStatement(CScriptReader& reader, const char* endOfFileMessage)
{
    for (;;) {
        switch (reader.ReadStatement()) {
        case CScriptReader::kStatement:
            return true;
        case CScriptReader::kEndOfFile:
            reader.ScriptError(endOfFileMessage);
        default:
            break;
        }
        if (reader.GetLexer()->PeekToken().id == kTokenClose) {
            reader.GetLexer()->GetToken();
            return false;
        }
    }
}

void RequireBlock(const CScriptReader& reader, const char* message)
{
    if (reader.GetRhs().id != kTokenOpen) {
        reader.ScriptError(message);
    }
}
