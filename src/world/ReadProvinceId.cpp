/** @file ReadProvinceId.cpp Taking a province id from a game file. */
#include "world/ReadProvinceId.h"

#include "data/CScriptReader.h"
#include "world/ProvinceTable.h"

#include <cstdlib>

// Carries the number as 64 bits until its range is checked and narrows it only then, so 4294967297
// is reported instead of wrapping round to province 1.
std::int32_t ReadProvinceId(const CScriptReader& reader, const char* text)
{
    return CheckProvinceId(reader, reader.IntegerOf<std::int64_t>(text));
}

std::int32_t CheckProvinceId(const CScriptReader& reader, std::int64_t number)
{
    if (number < 0 || number >= kProvinceCount) {
        reader.ScriptError("illegal province id");
    }
    return static_cast<std::int32_t>(number);
}
