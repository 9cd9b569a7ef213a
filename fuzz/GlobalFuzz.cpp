/** @file GlobalFuzz.cpp Fuzzing the global block of game files. */
#include "FuzzBlock.h"

#include "core/CTQGlobal.h"
#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "data/Keywords.h"

namespace {

void ReadGlobal(CTQGlobal& global, CScriptReader& reader)
{
    global.Read(reader);
}

} // namespace

// Reads a global block, the reader placed after its "{", with the papacy and the
// crusade in place as a game file finds them; the flags it read are unlocked, and
// what was accepted reads back from its save form the same.
BRANNOCH_FUZZ_TARGET(GlobalFuzz)
{
    static const bool world = [] {
        CreatePapacy();
        CreateCrusade();
        return true;
    }();
    (void)world;
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    CTQGlobal global;
    const bool accepted = ReadsWithoutFatalError([&] { global.Read(reader); });
    FuzzRequire(!global.GetFlags().IsLocked(), "a read leaves the flags unlocked");
    if (accepted) {
        RequireReadsBack(kw_globaldata, global, ReadGlobal, "the global block written reads back the same");
    }
    return 0;
}
