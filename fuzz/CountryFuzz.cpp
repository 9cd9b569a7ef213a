/** @file CountryFuzz.cpp Fuzzing the country table db\country.csv. */
#include "FuzzTarget.h"

#include "core/TagColours.h"
#include "core/TagTable.h"
#include "countries/CountryTableFile.h"
#include "countries/TagTestFolder.h"

// Reads the input as the country table, with the base flag, the counters' palette and
// four flag colours at hand; every slot keeps a colour of the colour table.
BRANNOCH_FUZZ_TARGET(CountryFuzz)
{
    static const bool flags = [] {
        WriteFuzzFile("gfx\\palette\\t-infantry c-min.bmp", PaletteBitmap(0));
        WriteFuzzFile("gfx\\palette\\flag_top_green_regular.bmp", PaletteBitmap(kGreenBaseMarker));
        std::uint8_t marker = 40;
        for (const char* colour : {"red_regular", "gold_regular", "silver_regular", "purple_regular"}) {
            WriteFuzzFile(("gfx\\palette\\flag_top_" + std::string(colour) + ".bmp").c_str(), PaletteBitmap(marker++));
            WriteFuzzFile(("gfx\\palette\\flag_bottom_" + std::string(colour) + ".bmp").c_str(), PaletteBitmap(marker++));
        }
        return true;
    }();
    (void)flags;
    WriteFuzzFile("db\\country.csv", FuzzText(data, size));
    ReadsWithoutFatalError([] { ReadCountryTable(); });
    for (int id = 0; id < kCountrySlotCount; ++id) {
        FuzzRequire(GetTagEntry(id)->colour < static_cast<std::uint32_t>(kTagColourCount),
            "every slot has a colour of the colour table");
    }
    return 0;
}
