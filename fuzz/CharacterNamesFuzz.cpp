/** @file CharacterNamesFuzz.cpp Fuzzing the name lists db\character_names.csv. */
#include "FuzzTarget.h"

#include "realm/CharacterNames.h"
#include "realm/CultureTable.h"

// Loads the input as the name lists and draws a name of every culture and sex.
BRANNOCH_FUZZ_TARGET(CharacterNamesFuzz)
{
    WriteFuzzFile("db\\character_names.csv", FuzzText(data, size));
    if (ReadsWithoutFatalError([] { LoadCharacterNames(); })) {
        for (int culture = -1; culture <= kCultureCount; ++culture) {
            FuzzRequire(GetRandomCharacterName(culture, 0) != nullptr, "every culture's man has a name");
            FuzzRequire(GetRandomCharacterName(culture, 1) != nullptr, "every culture's woman has a name");
        }
    }
    FreeCharacterNames();
    return 0;
}
