/** @file CountryTableFile.cpp The reader of db\country.csv: the names, colours, cultures and flags of the realms. */
#include "countries/CountryTableFile.h"

#include "core/TagColours.h"
#include "core/TagTable.h"
#include "data/CExcelParse.h"
#include "data/CFile.h"
#include "data/CNewText.h"
#include "data/CopyText.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "drawing/CPaletteDB.h"
#include "platform/win32/WinStrings.h"
#include "realm/CultureTable.h"

#include <array>
#include <cstring>

namespace {

constexpr const char* kCountryFile = "db\\country.csv";

/// Every infantry counter is drawn with this palette; the flag palettes are made to fit it.
constexpr const char* kCounterPalette = "t-infantry c-min.bmp";

using Field = std::array<char, CTagEntry::kTextSize>;

Field ReadField(CExcelParse& table)
{
    Field field{};
    table.ReadString(field.data(), field.size());
    return field;
}

/// Reads the fields of one record after its tag into the slot.
void ReadRecord(CExcelParse& table, CTagEntry& entry)
{
    CopyText(entry.name, LookupText(entry.tag));
    entry.colour = static_cast<std::uint32_t>(ColourNameToIndex(ReadField(table).data()));
    const int culture = GetCultureIndex(ReadField(table).data());
    if (culture == 0) {
        FatalError("Error in DB");
    }
    entry.culture = static_cast<std::uint32_t>(culture);
    const Field top = ReadField(table);
    const Field bottom = ReadField(table);
    BuildFlagPalette(entry, top.data(), bottom.data());
}

/// Slots that no record listed, and names the text database lacks, only go to the debug trace.
void ReportMissing(const std::array<bool, kCountrySlotCount>& seen)
{
    for (int id = 0; id < kCountrySlotCount; ++id) {
        if (!seen[id]) {
            DebugMessage("Missing %s in country.csv\r\n", GetTagFromId(id));
        }
        if (std::strcmp(GetIdName(id), CNewText::kUnknownString) == 0) {
            DebugMessage("Missing name for %s\r\n", GetTagFromId(id));
        }
    }
}

} // namespace

void ReadCountryTable()
{
    std::array<bool, kCountrySlotCount> seen{};
    // The CSV reader takes a missing file for an empty one, which would only end in
    // "Error in DB" and hide which file is missing.
    if (!CFile::Exists(kCountryFile)) {
        FatalError("Couldn't open file:%s\n", kCountryFile);
    }
    CExcelParse table(kCountryFile);
    GetPalette(kCounterPalette);
    table.SkipLines(1);
    for (;;) {
        const Field tag = ReadField(table);
        if (Windows::stricmp(tag.data(), "END") == 0) {
            break;
        }
        // A file that ends before "END" reads an empty tag, which no slot has.
        const int id = GetIdFromTag(tag.data());
        if (id == 0) {
            FatalError("Error in DB");
        }
        ReadRecord(table, *GetTagEntry(id));
        seen[id] = true;
        table.SkipLines(1);
    }
    ReportMissing(seen);
}
