/** @file ScoreFuzz.cpp Fuzzing the score blocks, simple and composite. */
#include "FuzzBlock.h"

#include "core/CCompositeScore.h"
#include "core/CSimpleScore.h"
#include "data/Keywords.h"

namespace {

/// Reads the block into one kind of score; what is accepted reads back from its save
/// form the same.
template <typename Score>
void ReadAndWriteBack(std::string_view text, const char* property)
{
    CScriptReader reader;
    OpenFuzzText(reader, text);
    Score score;
    if (ReadsWithoutFatalError([&] { score.Read(reader); })) {
        RequireReadsBack(kw_score, score, property);
    }
}

} // namespace

// Reads a score block, the reader placed after its "{", as a simple and as a
// composite score.
BRANNOCH_FUZZ_TARGET(ScoreFuzz)
{
    ReadAndWriteBack<CSimpleScore>(FuzzText(data, size), "a simple score written reads back the same");
    ReadAndWriteBack<CCompositeScore>(FuzzText(data, size), "a composite score written reads back the same");
    return 0;
}
