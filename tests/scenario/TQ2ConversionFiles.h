/** @file TQ2ConversionFiles.h The four conversion files of the export, written into a test's data folder. */
#pragma once

#include "core/CountrySlots.h"
#include "core/TagTable.h"
#include "support/TempDataFolder.h"

#include <string>
#include <vector>

/// Rows of a conversion file, each given without its line end; the header line comes first.
inline std::string ConversionTable(const std::vector<std::string>& rows)
{
    std::string table = "header;columns;x\r\n";
    for (const std::string& row : rows) {
        table += row + "\r\n";
    }
    return table;
}

/// "db\tq2_country.csv" with every duchy and kingdom (1000..1400) but the one left out
/// mapped to REB, then the rows given, which win for their slots.
inline void WriteCountryConversion(const TempDataFolder& folder, const std::vector<std::string>& rows,
                                   int leftOut = -1)
{
    std::vector<std::string> all;
    for (int slot = kFirstDuchy; slot <= 1400; ++slot) {
        if (slot != leftOut) {
            all.push_back(std::string(GetTagFromId(slot)) + ";REB");
        }
    }
    all.insert(all.end(), rows.begin(), rows.end());
    folder.Write("db/tq2_country.csv", ConversionTable(all));
}
