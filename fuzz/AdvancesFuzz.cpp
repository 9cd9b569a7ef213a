/** @file AdvancesFuzz.cpp Fuzzing the advance file db\advances.txt. */
#include "FuzzTarget.h"

#include "realm/AdvanceTable.h"

// Loads the input as the advance file.
BRANNOCH_FUZZ_TARGET(AdvancesFuzz)
{
    WriteFuzzFile("db\\advances.txt", FuzzText(data, size));
    ReadsWithoutFatalError([] { LoadAdvances(); });
    UnloadAdvances();
    return 0;
}
