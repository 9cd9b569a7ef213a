/** @file DynastyFuzz.cpp Fuzzing a scenario's dynasty section. */
#include "FuzzBlock.h"

#include "core/IdRegistries.h"
#include "realm/CCharacterServer.h"
#include "realm/CDynasty.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

// Reads the input as a dynasty section, the reader placed after its "{". A dynasty kept
// is at home in provinces of the table only, and leaves them with its server.
BRANNOCH_FUZZ_TARGET(DynastyFuzz)
{
    CreateProvinceTable();
    InitIdRegistries(CTQID{}, 0);
    {
        CCharacterServer server;
        CScriptReader reader;
        OpenFuzzText(reader, FuzzText(data, size));
        if (ReadsWithoutFatalError([&] { reader.ReadDynasty(); }) && !server.GetDynasties().IsEmpty()) {
            for (const int id : server.GetDynasties().GetHead()->data->GetProvinces()) {
                FuzzRequire(id >= 1 && id < kProvinceCount, "a dynasty is at home in provinces of the table");
            }
        }
    }
    for (std::int32_t id = 1; id < kProvinceCount; ++id) {
        FuzzRequire(GetProvince(id)->GetLocalDynasties().IsEmpty(), "the dynasties leave the provinces with their server");
    }
    ClearIdRegistries();
    return 0;
}
