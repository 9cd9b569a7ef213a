/** @file CharacterBlockFuzz.cpp Fuzzing the character block of scenarios and saves. */
#include "FuzzBlock.h"

#include "core/IdRegistries.h"
#include "data/Keywords.h"
#include "realm/CCharacter.h"

#include <memory>
#include <string>

namespace {

/// The character block as a save writes it, read back into a fresh character (the
/// earlier one gone, so that its id is free again); empty when it does not read.
std::string ReadBack(const std::string& written, std::unique_ptr<CCharacter>& character)
{
    character = std::make_unique<CCharacter>();
    CScriptReader reader;
    OpenWrittenBlock(reader, written);
    if (!ReadsWithoutFatalError([&] { character->Read(reader); })) {
        return {};
    }
    return WrittenBlock(kw_character, character->Write());
}

} // namespace

// Reads the input as a character block after its "{". Amounts are written to three
// decimals and unknown names as their defaults, so the first save of what was read may
// differ from it: that save must read back, and from then on the block must read back
// the same.
BRANNOCH_FUZZ_TARGET(CharacterBlockFuzz)
{
    InitIdRegistries(CTQID{}, 0);
    {
        auto character = std::make_unique<CCharacter>();
        CScriptReader reader;
        OpenFuzzText(reader, FuzzText(data, size));
        if (ReadsWithoutFatalError([&] { character->Read(reader); })) {
            const std::string first = WrittenBlock(kw_character, character->Write());
            const std::string second = ReadBack(first, character);
            FuzzRequire(!second.empty(), "the character block written reads back");
            if (!second.empty()) {
                FuzzRequire(ReadBack(second, character) == second,
                            "the character block read back writes the same again");
            }
        }
    }
    ClearIdRegistries();
    return 0;
}
