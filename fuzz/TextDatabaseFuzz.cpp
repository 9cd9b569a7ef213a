/** @file TextDatabaseFuzz.cpp Fuzzing the text database's tables. */
#include "FuzzTarget.h"

#include "data/CNewText.h"

#include <cstring>

// Loads a table as the first of the text tables. Whether it is accepted or fatal, the
// load's batch must be closed: a text inserted afterwards is found at once.
BRANNOCH_FUZZ_TARGET(TextDatabaseFuzz)
{
    WriteFuzzFile("config\\text.csv", FuzzText(data, size));
    CNewText database;
    ReadsWithoutFatalError([&] { database.LoadTextDatabase(0); });
    FuzzRequire(!database.IsLocked(), "a load leaves the text database unlocked");
    database.ForEach([](char* text) {
        FuzzRequire(std::strlen(text) <= CNewText::kMaxText, "a text is cut to its room");
    });
    char* probe = new char[2]{'x', '\0'};
    delete[] database.Insert("FUZZ_PROBE_KEY", probe);
    FuzzRequire(database.Find("FUZZ_PROBE_KEY") == probe, "a text inserted after a load is found");
    return 0;
}
