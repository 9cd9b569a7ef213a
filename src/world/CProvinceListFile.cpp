/** @file CProvinceListFile.cpp The reader of db\province.csv, one record at a time. */
#include "world/CProvinceListFile.h"

CProvinceListFile::CProvinceListFile(const char* path)
    : table_(path)
{
    // A missing list reads as empty; the loader reports the records it lacks.
}

void CProvinceListFile::Rewind()
{
    table_.Rewind();
    fields_.clear();
}

bool CProvinceListFile::NextRecord()
{
    // A last record without its CR still counts.
    return table_.ReadRecord(fields_) == 1 || !fields_.empty();
}

const char* CProvinceListFile::GetText(int field) const
{
    if (field < 1 || static_cast<std::size_t>(field) > fields_.size()) {
        return "";
    }
    return fields_[static_cast<std::size_t>(field - 1)].c_str();
}

std::int32_t CProvinceListFile::GetInt(int field) const
{
    return CExcelParse::FieldToInt(GetText(field));
}

float CProvinceListFile::GetFloat(int field, float fallback) const
{
    float value = fallback;
    CExcelParse::FieldToFloat(GetText(field), value);
    return value;
}
