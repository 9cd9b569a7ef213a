/** @file ImprovementsFuzz.cpp Fuzzing the two improvement files, db\provinceimprovements.txt and gfx\provinceimprovements.txt. */
#include "FuzzTarget.h"

#include "world/CProvinceImprovementTuple.h"
#include "world/CProvinceImprovementType.h"
#include "world/ProvinceImprovementTable.h"

#include <algorithm>

// The input up to its first NUL byte is the db file, the rest the gfx file. A load
// that is accepted leaves no improvement requiring itself.
BRANNOCH_FUZZ_TARGET(ImprovementsFuzz)
{
    const std::string_view text = FuzzText(data, size);
    const std::size_t split = std::min(text.find('\0'), text.size());
    WriteFuzzFile("db\\provinceimprovements.txt", text.substr(0, split));
    WriteFuzzFile("gfx\\provinceimprovements.txt", text.substr(std::min(split + 1, text.size())));
    if (ReadsWithoutFatalError([] { LoadProvinceImprovements(); })) {
        for (int index = 0; index < kProvinceImprovementCount; ++index) {
            FuzzRequire(GetProvinceImprovementType(index)->GetRequiredImprovements().Get(index) == 0,
                "no improvement requires itself");
        }
    }
    UnloadProvinceImprovements();
    return 0;
}
