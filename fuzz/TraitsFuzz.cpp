/** @file TraitsFuzz.cpp Fuzzing the trait file db\traits.txt. */
#include "FuzzTarget.h"

#include "realm/TraitTable.h"

// Loads the input as the trait file.
BRANNOCH_FUZZ_TARGET(TraitsFuzz)
{
    WriteFuzzFile("db\\traits.txt", FuzzText(data, size));
    ReadsWithoutFatalError([] { LoadTraitTable(); });
    FreeTraitTable();
    return 0;
}
