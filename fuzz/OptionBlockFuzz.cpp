/** @file OptionBlockFuzz.cpp Fuzzing the option blocks of scenario descriptors. */
#include "FuzzBlock.h"

#include "core/CParseOption.h"

#include <cstring>

// Reads an option block, the reader placed after its "{".
BRANNOCH_FUZZ_TARGET(OptionBlockFuzz)
{
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    CParseOption option;
    ReadsWithoutFatalError([&] { option.Read(reader); });
    FuzzRequire(strnlen(option.tag, sizeof(option.tag)) < sizeof(option.tag)
            && strnlen(option.text, sizeof(option.text)) < sizeof(option.text),
        "the tag and the text end inside their fields");
    FuzzRequire(option.status <= 1, "the status is on or off");
    return 0;
}
