/** @file FlagsFuzz.cpp Fuzzing the named-flags block. */
#include "FuzzBlock.h"

#include "data/CFlags.h"
#include "data/Keywords.h"

// Reads a flags block, the reader placed after its "{". Accepted or fatal, the set is
// unlocked afterwards, so a change made later is seen at once; what was accepted is
// written as a save writes it and reads back the same.
BRANNOCH_FUZZ_TARGET(FlagsFuzz)
{
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    CFlags flags;
    const bool accepted = ReadsWithoutFatalError([&] { flags.Read(reader); });
    FuzzRequire(!flags.IsLocked(), "a read leaves the flags unlocked");
    if (accepted) {
        RequireReadsBack(kw_flags, flags, "the flags written read back the same");
    }
    flags.Set("fuzz_probe", 3);
    FuzzRequire(flags.AtLeast("fuzz_probe", 3) == 1, "a flag set after a read is found");
    return 0;
}
