/** @file GlobalFuzz.cpp Fuzzing the global block of game files. */
#include "FuzzBlock.h"

#include "countries/CCrusade.h"
#include "countries/CPapacy.h"
#include "data/Keywords.h"
#include "game/CTQGlobal.h"

namespace {

/// Empties what a global block fills. The global data is made once: its tables are
/// large, and making it for every input would leave little time for the reading.
void Clear(CTQGlobal& global)
{
    global.DeleteWars();
    global.GetFlags().DeleteAll();
    global.GetStartDate() = CDate();
    global.GetEndDate() = CDate();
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
    static CTQGlobal global;
    static CTQGlobal fresh;
    Clear(global);
    Clear(fresh);
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    const bool accepted = ReadsWithoutFatalError([&] { global.Read(reader); });
    FuzzRequire(!global.GetFlags().IsLocked(), "a read leaves the flags unlocked");
    if (accepted) {
        RequireReadsBack(kw_globaldata, global, fresh, "the global block written reads back the same");
    }
    return 0;
}
