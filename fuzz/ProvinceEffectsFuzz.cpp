/** @file ProvinceEffectsFuzz.cpp Fuzzing the province effect file db\ProvinceEffects.txt. */
#include "FuzzTarget.h"

#include "world/ProvinceEffectTable.h"

// Loads the input as the province effect file.
BRANNOCH_FUZZ_TARGET(ProvinceEffectsFuzz)
{
    WriteFuzzFile("db\\ProvinceEffects.txt", FuzzText(data, size));
    ReadsWithoutFatalError([] { LoadProvinceEffects(); });
    return 0;
}
