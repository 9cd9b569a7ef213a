/** @file CExcelParse.h The reader of the semicolon-separated tables. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Reads a table field by field: ';' or CR ends a field, CR ends a record, LF is
/// skipped wherever it stands, and nothing is quoted. The whole table is read into
/// memory when the reader is made, so that no read goes to the file again. Readers skip their own header
/// lines and read the columns in their fixed order. Every read answers 1 when it
/// got what it asked for and 0 when the file ended first; a file that did not open
/// reads as an empty one.
class CExcelParse {
public:
    /// Longest field a typed read looks at, in characters; the rest is skipped.
    static constexpr std::size_t kFieldBuffer = 1024;

    explicit CExcelParse(const char* path);
    virtual ~CExcelParse() = default;

    CExcelParse(const CExcelParse&) = delete;
    CExcelParse& operator=(const CExcelParse&) = delete;

    /// The next field, NUL-terminated, cut to size - 1 characters (the rest of a
    /// longer field is consumed). At the end of the file the buffer holds what was
    /// read of the last field and the result is 0.
    int ReadString(char* buffer, std::size_t size);

    /// The next field as a decimal integer ("12.5" gives 12, "" and "x" give 0), cut
    /// to the destination's width. At the end of the file the value is left alone.
    int ReadInt(std::int32_t& value);
    int ReadShort(std::int16_t& value);
    int ReadByte(std::uint8_t& value);

    /// The next field scanned as a float; an empty or non-numeric field, or the end
    /// of the file, leaves the value alone.
    int ReadFloat(float& value);
    /// As ReadFloat, read in single precision and widened.
    int ReadDouble(double& value);

    /// The rest of the current record up to and including its CR, split at each ';'
    /// into fields, each cut to kFieldBuffer - 1 characters. 1 when the CR came; 0 at
    /// the end of the file, the fields then holding what was read of a last record
    /// without its CR (none when nothing was left). A reader that takes whole records
    /// never lets a short or long record shift the records after it.
    int ReadRecord(std::vector<std::string>& fields);

    /// Reads past n field ends (';' or CR); n below 1 does nothing.
    int SkipFields(int n);
    /// Reads past n CRs: the rest of this record and n - 1 more; n below 1 does nothing.
    int SkipLines(int n);
    /// The number of CRs in the whole file; the reader is left at the first character.
    int CountLines();

    /// CRs read since the start of the file or the last rewind: a field about to be
    /// read lies in record GetRecordEnds() + 1.
    int GetRecordEnds() const { return recordEnds_; }

    /// Back to the first character, the record count from 0; 1.
    int Rewind();
    /// Nothing is buffered for writing: 1.
    int Flush();

    /// The typed reads' conversions, for readers that hold a field's text: a decimal
    /// integer held to the 32-bit range ("12.5" gives 12, "" and "x" give 0), and a
    /// "%f" scan that leaves the value alone for an empty or non-numeric field.
    static std::int32_t FieldToInt(const char* field);
    static bool FieldToFloat(const char* field, float& value);

private:
    /// The characters of the file after its byte-order mark, as CFile::ReadChar gives
    /// them one by one; none for a file that does not open.
    static std::string ReadAll(const char* path);
    /// One character into c; false at the end of the file (or of a file that never
    /// opened). Unless quiet, reaching the end ends every later read too.
    bool NextChar(int quiet, int& c);
    /// Reads the next field into the working buffer; the result as ReadString.
    int ReadField();

    std::string text_;     ///< the whole table
    std::size_t next_ = 0; ///< the character read next
    bool ended_ = false;   ///< a typed read ran into the end
    char field_[kFieldBuffer] = {}; ///< the field being converted by a typed read
    int recordEnds_ = 0;            ///< CRs read since the start or the last rewind
};
