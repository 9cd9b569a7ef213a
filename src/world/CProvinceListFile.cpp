/** @file CProvinceListFile.cpp The reader of db\province.csv, one record at a time. */
#include "world/CProvinceListFile.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

CProvinceListFile::CProvinceListFile(const char* path)
    : file_(path)
{
    // A missing list reads as empty; the loader reports the records it lacks.
    file_.ResetError();
}

void CProvinceListFile::Rewind()
{
    file_.ResetError();
    file_.Rewind();
    fields_.clear();
}

bool CProvinceListFile::NextRecord()
{
    fields_.assign(1, std::string());
    std::size_t kept = 0;
    bool any = false;
    for (;;) {
        // The position only moves on a read that delivered a character, so a NUL byte
        // is not taken for the end of the file.
        const std::uint32_t before = file_.GetPosition();
        const int c = file_.ReadChar(1);
        if (file_.GetPosition() == before) {
            break;
        }
        // A line feed belongs to no record, so the one after the last CR ends nothing.
        if (c == '\n') {
            continue;
        }
        any = true;
        if (c == '\r') {
            break;
        }
        if (kept >= kMaxRecord) {
            continue;
        }
        ++kept;
        if (c == ';') {
            fields_.emplace_back();
        } else {
            fields_.back() += static_cast<char>(c);
        }
    }
    file_.ResetError();
    if (!any) {
        fields_.clear();
    }
    return any;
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
    const long value = std::strtol(GetText(field), nullptr, 10);
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

float CProvinceListFile::GetFloat(int field, float fallback) const
{
    float value = 0.0F;
    return std::sscanf(GetText(field), "%f", &value) == 1 ? value : fallback;
}
