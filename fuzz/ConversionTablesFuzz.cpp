/** @file ConversionTablesFuzz.cpp Fuzzing the conversion tables of the export to the second scenario format. */
#include "FuzzTarget.h"

#include "core/TagTable.h"
#include "scenario/TQ2ConversionTables.h"

#include <string>

// The input holds up to four parts separated by NUL bytes: rows added to a country table
// that maps every duchy and kingdom, then the province, culture and home tables. Every
// entry loaded lies within the range its users index by.
BRANNOCH_FUZZ_TARGET(ConversionTablesFuzz)
{
    const std::string_view text = FuzzText(data, size);
    std::string parts[4];
    std::size_t part = 0;
    for (const char c : text) {
        if (c == '\0' && part < 3) {
            ++part;
        } else {
            parts[part] += c;
        }
    }
    std::string countries = "Tag;TQ2Tag\r\n";
    for (int slot = kFirstDuchy; slot <= 1400; ++slot) {
        countries += std::string(GetTagFromId(slot)) + ";REB\r\n";
    }
    WriteFuzzFile("db\\tq2_country.csv", countries + parts[0]);
    WriteFuzzFile("db\\tq2_prov.csv", parts[1]);
    WriteFuzzFile("db\\tq2_culture.csv", parts[2]);
    WriteFuzzFile("db\\tq2_rev_country.csv", parts[3]);
    FuzzRequire(LoadTQ2ConversionTables(), "every duchy and kingdom stays mapped");
    const TQ2ConversionTables& tables = GetTQ2ConversionTables();
    for (const std::int32_t number : tables.TQ2CountryOfTitle) {
        FuzzRequire(number >= 0 && number < kTQ2CountryCount, "slots map to second-format countries");
    }
    for (const std::int32_t slot : tables.TitleOfTQ2Country) {
        FuzzRequire(slot >= 0 && slot < kCountrySlotCount, "homes are slots of the country table");
    }
    for (const std::int32_t number : tables.TQ2ProvinceOfProvince) {
        FuzzRequire(number >= 0 && number < kTQ2ProvinceCount, "provinces map to second-format provinces");
    }
    for (std::size_t q = 0; q < tables.TQ2ProvinceCulture.size(); ++q) {
        FuzzRequire(tables.TQ2ProvinceCulture[q] >= 0 && tables.TQ2ProvinceCulture[q] < 50, "cultures are 0..49");
        FuzzRequire(tables.TQ2ProvinceReligion[q] >= 0 && tables.TQ2ProvinceReligion[q] <= 5, "religions are 0..5");
    }
    return 0;
}
