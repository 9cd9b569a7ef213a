/** @file CProvinceListFile.h The reader of db\province.csv, one record at a time. */
#pragma once

#include "data/CExcelParse.h"

#include <cstdint>
#include <string>
#include <vector>

/// The fields of a record that the game reads, numbered from 1.
enum ProvinceListField : int {
    kFieldId = 1,
    kFieldName = 2,
    kFieldRegion = 4,
    kFieldArea = 5,
    kFieldSeaZone = 6,
    kFieldTerrain = 7,
    /// A sea zone's wind, a whole number (anything else reads as 0), which the sea
    /// window tells.
    kFieldWind = 8,
    kFieldCulture = 9,
    kFieldEconomy = 10,
    kFieldDuchy = 11,
    kFieldKingdom = 12,
    kFieldTitle3 = 13,
    kFieldTitle4 = 14,
    kFieldTitle5 = 15,
    kFieldCastle = 16,
    kFieldCentre = 18,
    kFieldHarbour = 20,
    kFieldWorks = 22,
    kFieldTerrainSprites = 24,
};

/// The province list, read with the tables' reader a whole record at a time: a record
/// with fewer fields than the list asks for reads them as empty, and one with more
/// leaves the next record where it starts, so one bad record never shifts the
/// provinces after it.
class CProvinceListFile {
public:
    explicit CProvinceListFile(const char* path);

    /// Back to the first record.
    void Rewind();
    /// Reads the next record; false when the file has no further record.
    bool NextRecord();

    /// Fields of the current record, numbered from 1; a field the record lacks reads as
    /// empty. Integers and floats convert as the tables' typed reads do.
    const char* GetText(int field) const;
    std::int32_t GetInt(int field) const;
    /// "%f" scan; an empty or non-numeric field gives the fallback.
    float GetFloat(int field, float fallback) const;

private:
    CExcelParse table_;
    std::vector<std::string> fields_;
};
