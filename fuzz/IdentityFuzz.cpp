/** @file IdentityFuzz.cpp Fuzzing the identity block { type = .. id = .. }. */
#include "FuzzBlock.h"

#include "core/ReadIdentity.h"

// Reads an identity block, the reader placed after its "{"; what follows the block,
// or the key the caller is left to judge, must still be readable.
BRANNOCH_FUZZ_TARGET(IdentityFuzz)
{
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    CTQID id;
    int result = 0;
    if (!ReadsWithoutFatalError([&] { result = ReadIdentity(id, reader); })) {
        return 0;
    }
    FuzzRequire(result == 0 || result == -2, "the block is read or its key is left to the caller");
    ReadsWithoutFatalError([&] { reader.ReadStatement(); });
    return 0;
}
