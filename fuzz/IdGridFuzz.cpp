/** @file IdGridFuzz.cpp Fuzzing the coarse province index map\idgrid.tbl. */
#include "FuzzTarget.h"

#include "world/MapFiles.h"

// Reads the input as the id grid; what is accepted encodes back to its bytes.
BRANNOCH_FUZZ_TARGET(IdGridFuzz)
{
    WriteFuzzFile("map\\idgrid.tbl", FuzzText(data, size));
    std::vector<std::uint32_t> words;
    if (ReadsWithoutFatalError([&] { words = DecodeIdGrid(ReadMapFile("map\\idgrid.tbl", kIdGridFileSize)); })) {
        FuzzRequire(EncodeIdGrid(words) == std::vector<std::uint8_t>(data, data + size),
            "an accepted id grid encodes back to its bytes");
    }
    return 0;
}
