/** @file ReadDatedIdList.cpp Reading a list of dated ids. */
#include "scenario/ReadDatedIdList.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"

#include <cstdint>

int ReadDatedIdList(CScriptReader& reader, std::uint16_t kind, CList<CTQTimeID>& list)
{
    CLexer* lexer = reader.GetLexer();
    for (;;) {
        // Only peeked at, so that the first token of a date is still there for the date's own
        // reader.
        const std::uint32_t next = lexer->PeekToken().id;
        if (next == kTokenClose) {
            lexer->GetToken();
            return 0;
        }
        if (next == kTokenEndOfFile) {
            return -2;
        }
        CTQTimeID entry;
        const int result = entry.date.Read(reader);
        if (result != 0) {
            return result;
        }
        if (lexer->PeekToken().id != kTokenNumber) {
            return -2;
        }
        lexer->GetToken();
        // Read as 64 bits so that a number too large for an id is seen and refused: 3000000000
        // gives -2 instead of wrapping to a negative id.
        const std::int64_t number = reader.IntegerOf<std::int64_t>(lexer->GetCurrentToken().text);
        if (number < 0 || number > INT32_MAX) {
            return -2;
        }
        entry.id = CTQID{kind, static_cast<std::int32_t>(number)};
        // Entries added before a later error stay in the list.
        list.AddTail(entry);
        if (lexer->PeekToken().id == kTokenComma) {
            lexer->GetToken();
        }
    }
}
