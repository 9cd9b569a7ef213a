/** @file StatementFuzz.cpp Fuzzing the tokenizer and the statement reader over any text, number lists included. */
#include "FuzzBlock.h"

#include "data/CLexer.h"
#include "data/Keywords.h"

// Walks a text as the game's readers do: statements, blocks entered and their braces
// taken, and the lists of numbers that follow an opening brace, read as whole numbers
// and as decimals in turn.
BRANNOCH_FUZZ_TARGET(StatementFuzz)
{
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    bool readInts = true;
    ReadsWithoutFatalError([&] {
        for (;;) {
            const int result = reader.ReadStatement();
            if (result == CScriptReader::kStatement) {
                if (reader.GetRhs().id == kTokenOpen && reader.GetLexer()->PeekToken().id == kTokenNumber) {
                    if (readInts) {
                        CList<int> list;
                        reader.ReadIntList(list);
                        int zeros = 0;
                        for (const int value : list) {
                            zeros += value == 0 ? 1 : 0;
                        }
                        FuzzRequire(zeros <= 1, "a list of whole numbers holds one 0 at most");
                    } else {
                        CList<float> list;
                        reader.ReadFloatList(list);
                    }
                    readInts = !readInts;
                }
            } else if (result == CScriptReader::kBlockEnd) {
                reader.GetLexer()->GetToken();
            } else if (result == CScriptReader::kEndOfFile) {
                return;
            }
        }
    });
    return 0;
}
