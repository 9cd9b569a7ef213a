/** @file ReadBlockStatement.cpp The statement loop shared by the blocks of attributes, estates and modifiers. */
#include "realm/ReadBlockStatement.h"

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
