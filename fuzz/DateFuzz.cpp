/** @file DateFuzz.cpp Fuzzing the date block. */
#include "FuzzBlock.h"

#include "core/CDate.h"
#include "data/Keywords.h"

// Reads a date block, the reader placed after its "{"; an accepted date has its month
// and day in range and reads back from its save form the same.
BRANNOCH_FUZZ_TARGET(DateFuzz)
{
    CScriptReader reader;
    OpenFuzzText(reader, FuzzText(data, size));
    CDate date;
    int result = 0;
    if (!ReadsWithoutFatalError([&] { result = date.Read(reader); }) || result != 0) {
        return 0;
    }
    FuzzRequire(date.month >= 0 && date.month < CDate::kMonthsPerYear && date.day >= 0 && date.day < CDate::kDaysPerMonth,
        "the month and the day lie within their ranges");
    RequireReadsBack(kw_startdate, date, "the date written reads back the same");
    return 0;
}
