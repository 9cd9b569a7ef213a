/** @file SkipBlock.cpp Passing over a block whose content is not kept. */
#include "core/SkipBlock.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

void SkipBlock(CScriptReader& reader, const char* endOfFileMessage)
{
    CLexer* lexer = reader.GetLexer();
    for (int depth = 1; depth > 0;) {
        if (lexer->GetToken() == 0) {
            reader.ScriptError(endOfFileMessage);
        }
        const auto id = lexer->GetCurrentToken().id;
        if (id == kTokenOpen) {
            ++depth;
        } else if (id == kTokenClose) {
            --depth;
        }
    }
}
