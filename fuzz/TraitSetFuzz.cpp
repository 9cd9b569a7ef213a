/** @file TraitSetFuzz.cpp Fuzzing a character's trait set and the per-trait numbers, as scenarios and saves give them. */
#include "FuzzBlock.h"

#include "data/Keywords.h"
#include "realm/CTraitFloatTuple.h"
#include "realm/CTraitTuple.h"

namespace {

/// Reads the block into one kind of trait block; what is accepted reads back from its
/// save form the same.
template <typename Block>
void ReadAndWriteBack(std::string_view text, std::uint32_t keyword, const char* property)
{
    CScriptReader reader;
    OpenFuzzText(reader, text);
    Block block;
    if (ReadsWithoutFatalError([&] { block.Read(reader); })) {
        RequireReadsBack(keyword, block, property);
    }
}

/// Trait numbers are written with three decimals: one of 0.0001 up to 0.0005 is written
/// as 0.000, which reads back as zero and is then not written at all. So the numbers'
/// save form holds from their first reading back on.
void ReadNumbersAndWriteBack(std::string_view text, const char* property)
{
    CScriptReader reader;
    OpenFuzzText(reader, text);
    CTraitFloatTuple block;
    if (!ReadsWithoutFatalError([&] { block.Read(reader); })) {
        return;
    }
    CScriptReader saved;
    OpenWrittenBlock(saved, WrittenBlock(kw_opinion, block.Write()));
    CTraitFloatTuple settled;
    const bool readBack = ReadsWithoutFatalError([&] { settled.Read(saved); });
    FuzzRequire(readBack, property);
    if (readBack) {
        RequireReadsBack(kw_opinion, settled, property);
    }
}

} // namespace

// Reads a block, the reader placed after its "{", as a trait set and as per-trait numbers.
BRANNOCH_FUZZ_TARGET(TraitSetFuzz)
{
    ReadAndWriteBack<CTraitTuple>(FuzzText(data, size), kw_traits, "a trait set written reads back the same");
    ReadNumbersAndWriteBack(FuzzText(data, size), "trait numbers written read back the same");
    return 0;
}
