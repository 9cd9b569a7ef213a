/** @file CsvFuzz.cpp Fuzzing the reader of the semicolon-separated tables. */
#include "FuzzTarget.h"

#include "data/CExcelParse.h"

#include <cstring>

// Reads a table with every kind of read the game's table readers use, in turn, until
// the file ends; counts its lines first as the province list does.
BRANNOCH_FUZZ_TARGET(CsvFuzz)
{
    constexpr const char* kFile = "db\\fuzz.csv";
    WriteFuzzFile(kFile, FuzzText(data, size));
    CExcelParse table(kFile);
    const int lines = table.CountLines();
    FuzzRequire(lines >= 0 && static_cast<std::size_t>(lines) <= size, "a table has no more lines than bytes");
    char text[64];
    std::int32_t whole = 0;
    std::int16_t half = 0;
    std::uint8_t byte = 0;
    float single = 0.0F;
    double wide = 0.0;
    for (int step = 0;; ++step) {
        int read = 0;
        switch (step % 8) {
        case 0:
            read = table.ReadString(text, sizeof(text));
            FuzzRequire(std::strlen(text) < sizeof(text), "a field read is cut to its buffer");
            break;
        case 1:
            read = table.ReadInt(whole);
            break;
        case 2:
            read = table.ReadShort(half);
            break;
        case 3:
            read = table.ReadByte(byte);
            break;
        case 4:
            read = table.ReadFloat(single);
            break;
        case 5:
            read = table.ReadDouble(wide);
            break;
        case 6:
            read = table.SkipFields(2);
            break;
        default:
            read = table.SkipLines(1);
            break;
        }
        if (read == 0) {
            break;
        }
    }
    return 0;
}
