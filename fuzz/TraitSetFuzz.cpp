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

} // namespace

// Reads a block, the reader placed after its "{", as a trait set and as per-trait numbers.
BRANNOCH_FUZZ_TARGET(TraitSetFuzz)
{
    ReadAndWriteBack<CTraitTuple>(FuzzText(data, size), kw_traits, "a trait set written reads back the same");
    ReadAndWriteBack<CTraitFloatTuple>(FuzzText(data, size), kw_opinion, "trait numbers written read back the same");
    return 0;
}
