/** @file CExcelParse.cpp The reader of the semicolon-separated tables. */
#include "data/CExcelParse.h"

#include "data/CFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kFieldEnd = ';';
constexpr int kRecordEnd = '\r';
constexpr int kIgnored = '\n';

} // namespace

CExcelParse::CExcelParse(const char* path)
    : text_(ReadAll(path))
{
}

std::string CExcelParse::ReadAll(const char* path)
{
    CFile file(path);
    // A table that is not there (no position to tell) reads as empty; callers that
    // care test for the file first.
    const long at = file.Tell();
    const std::int32_t size = file.GetSize();
    if (at < 0 || size <= at) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size - at), '\0');
    if (!file.Read(bytes.data(), bytes.size(), 1)) {
        return {};
    }
    if (!file.IsWide()) {
        return bytes;
    }
    // A wide character gives its low 8 bits; an odd last byte is no character.
    std::string text(bytes.size() / 2, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint16_t unit = 0;
        std::memcpy(&unit, bytes.data() + 2 * i, sizeof(unit));
        if (file.IsSwapped()) {
            unit = static_cast<std::uint16_t>((unit >> 8) | (unit << 8));
        }
        text[i] = static_cast<char>(unit & 0xFF);
    }
    return text;
}

bool CExcelParse::NextChar(int quiet, int& c)
{
    if (ended_ || next_ >= text_.size()) {
        // A typed read that runs into the end ends the table for good, rewound or not;
        // the quiet walks over whole records may run into it and rewind.
        ended_ = ended_ || quiet == 0;
        return false;
    }
    c = static_cast<std::int8_t>(text_[next_++]);
    if (c == kRecordEnd) {
        ++recordEnds_;
    }
    return true;
}

std::int32_t CExcelParse::FieldToInt(const char* field)
{
    // The C library's decimal conversion, held to the 32-bit range as the tables expect.
    const long value = std::strtol(field, nullptr, 10);
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

bool CExcelParse::FieldToFloat(const char* field, float& value)
{
    // A table's "nan", "inf" or a number past the float range is no number: game
    // arithmetic on it would differ between machines or trap in a conversion.
    float scanned = 0.0f;
    if (std::sscanf(field, "%f", &scanned) != 1 || !std::isfinite(scanned)) {
        return false;
    }
    value = scanned;
    return true;
}

int CExcelParse::ReadString(char* buffer, std::size_t size)
{
    std::size_t stored = 0;
    int result = 0;
    int c = 0;
    while (NextChar(0, c)) {
        if (c == kFieldEnd || c == kRecordEnd) {
            result = 1;
            break;
        }
        if (c != kIgnored && stored + 1 < size) {
            buffer[stored++] = static_cast<char>(c);
        }
    }
    if (size > 0) {
        buffer[stored] = '\0';
    }
    return result;
}

int CExcelParse::ReadField()
{
    return ReadString(field_, sizeof(field_));
}

int CExcelParse::ReadInt(std::int32_t& value)
{
    if (!ReadField()) {
        return 0;
    }
    value = FieldToInt(field_);
    return 1;
}

int CExcelParse::ReadShort(std::int16_t& value)
{
    if (!ReadField()) {
        return 0;
    }
    value = static_cast<std::int16_t>(FieldToInt(field_));
    return 1;
}

int CExcelParse::ReadByte(std::uint8_t& value)
{
    if (!ReadField()) {
        return 0;
    }
    value = static_cast<std::uint8_t>(FieldToInt(field_));
    return 1;
}

int CExcelParse::ReadFloat(float& value)
{
    if (!ReadField()) {
        return 0;
    }
    FieldToFloat(field_, value);
    return 1;
}

int CExcelParse::ReadDouble(double& value)
{
    if (!ReadField()) {
        return 0;
    }
    float scanned = 0.0f;
    if (FieldToFloat(field_, scanned)) {
        value = scanned;
    }
    return 1;
}

int CExcelParse::ReadRecord(std::vector<std::string>& fields)
{
    fields.clear();
    int c = 0;
    while (NextChar(1, c)) {
        if (c == kIgnored) {
            continue;
        }
        if (fields.empty()) {
            fields.emplace_back();
        }
        if (c == kRecordEnd) {
            return 1;
        }
        if (c == kFieldEnd) {
            fields.emplace_back();
        } else if (fields.back().size() + 1 < kFieldBuffer) {
            fields.back() += static_cast<char>(c);
        }
    }
    return 0;
}

int CExcelParse::SkipFields(int n)
{
    int c = 0;
    for (int passed = 0; passed < n;) {
        if (!NextChar(0, c)) {
            return 0;
        }
        if (c == kFieldEnd || c == kRecordEnd) {
            ++passed;
        }
    }
    return 1;
}

int CExcelParse::SkipLines(int n)
{
    int c = 0;
    for (int passed = 0; passed < n;) {
        if (!NextChar(1, c)) {
            return 0;
        }
        if (c == kRecordEnd) {
            ++passed;
        }
    }
    return 1;
}

int CExcelParse::CountLines()
{
    Rewind();
    int c = 0;
    while (NextChar(1, c)) {
    }
    const int count = recordEnds_;
    Rewind();
    return count;
}

int CExcelParse::Rewind()
{
    recordEnds_ = 0;
    next_ = 0;
    return 1;
}

int CExcelParse::Flush()
{
    return 1;
}
