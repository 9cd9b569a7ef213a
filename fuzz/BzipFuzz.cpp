/** @file BzipFuzz.cpp Fuzzing the expansion of a compressed save received from another machine. */
#include "FuzzTarget.h"

#include "data/DataPath.h"
#include "scenario/CBzip.h"

namespace {

bool Exists(const char* gamePath)
{
    return ResolveDataPath(gamePath, DataPathUse::Read).has_value();
}

} // namespace

// The input arrives as "peer.bz2". An expansion either succeeds, leaving the save and
// no compressed file, or fails, leaving the compressed file and no save.
BRANNOCH_FUZZ_TARGET(BzipFuzz)
{
    RemoveFuzzFile("peer.tqg");
    WriteFuzzFile("peer.bz2", FuzzText(data, size));
    CBzip bzip;
    const int expanded = bzip.Decompress("peer");
    FuzzRequire(expanded == 1 ? Exists("peer.tqg") && !Exists("peer.bz2") : !Exists("peer.tqg") && Exists("peer.bz2"),
                "an expansion keeps exactly one of the two files");
    RemoveFuzzFile("peer.bz2");
    return 0;
}
