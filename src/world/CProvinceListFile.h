/** @file CProvinceListFile.h The reader of db\province.csv, one record at a time. */
#pragma once

#include "data/CFile.h"

#include <cstdint>
#include <string>
#include <vector>

/// The province list as semicolon-separated records: ';' ends a field, CR ends a
/// record, LF is skipped, nothing is quoted. A record is taken whole, so a record
/// with more fields than the reader asks for leaves the next record where it starts.
class CProvinceListFile {
public:
    /// Longest record kept, in characters; the rest of a longer record is skipped.
    static constexpr std::size_t kMaxRecord = 4096;

    explicit CProvinceListFile(const char* path);

    /// Back to the first record.
    void Rewind();
    /// Reads the next record; false when the file has no further character.
    bool NextRecord();

    /// Fields of the current record, numbered from 1; a field the record lacks reads as
    /// empty. Integers convert as the tables do ("12.5" gives 12, "" gives 0).
    const char* GetText(int field) const;
    std::int32_t GetInt(int field) const;
    /// "%f" scan; an empty or non-numeric field gives the fallback.
    float GetFloat(int field, float fallback) const;

private:
    CFile file_;
    std::vector<std::string> fields_;
};
