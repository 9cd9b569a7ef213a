/** @file CProvinceListFile.h The reader of db\province.csv, one record at a time. */
#pragma once

#include "data/CExcelParse.h"

#include <cstdint>
#include <string>
#include <vector>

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
