/** @file CFile.cpp The game's binary file inside the data folder. */
#include "data/CFile.h"

#include "data/CopyText.h"
#include "data/DataPath.h"
#include "data/DebugLog.h"
#include "platform/win32/PumpMessage.h"

#include <bit>
#include <cerrno>
#include <cstring>

// Wraps one stdio stream whose failures collect in a sticky error flag. Both constructors and
// OpenForReading go through Open, which resets the state, measures the file and, unless the mode
// starts with 'w' or 'a', probes for a UTF-16 mark. Read and Write refuse to work while the flag
// is set and advance the byte position only on full success. ReadChar builds characters on Read,
// and ReadLine and ReadString build text on ReadChar.
CFile::CFile(const char* name)
{
    Open(name, "rb");
}

CFile::CFile(const char* name, const char* mode)
{
    Open(name, mode);
}

CFile::~CFile()
{
    Close();
    // Keeps the window answering while start-up loads many files in a row.
    PumpMessage();
}

bool CFile::Exists(const char* name)
{
    // A name the file object refuses names no file it could open.
    if (name == nullptr || std::strlen(name) > kMaxName) {
        return false;
    }
    std::FILE* file = OpenDataFile(name, "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

int CFile::OpenForReading(const char* name)
{
    // Open overwrites stream_ without closing it, so the old stream must be closed first or its
    // handle would leak.
    Close();
    Open(name, "rb");
    return static_cast<int>(error_);
}

void CFile::Close()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
}

void CFile::Fail(const char* format)
{
    std::snprintf(message_, sizeof(message_), format, name_);
    // The finished text goes through "%s" so that a percent sign in a file name is not taken as a
    // format directive.
    DebugMessage("%s", message_);
    error_ = 1;
}

void CFile::Open(const char* name, const char* mode)
{
    wide_ = 0;
    swap_ = 0;
    stream_ = nullptr;
    // The error state holds until the stream is open, so each early return below leaves the object
    // failed.
    error_ = 1;
    position_ = 0;
    size_ = 0;
    if (name == nullptr) {
        name = "";
    }
    CopyText(name_, name);
    if (std::strlen(name) > kMaxName) {
        std::snprintf(message_, sizeof(message_), " File name too long: %s\n", name_);
        return;
    }

    stream_ = OpenDataFile(name, mode);
    if (stream_ == nullptr) {
        return;
    }
    error_ = 0;
    if (std::fseek(stream_, 0, SEEK_END) != 0 || (size_ = static_cast<std::int32_t>(std::ftell(stream_))) < 0) {
        size_ = -1;
        Fail("Could not return current file position in file %s!\n");
    }
    // Measuring left the stream at its end; reading and writing must start from the first byte.
    std::fseek(stream_, 0, SEEK_SET);

    // Files opened to write or append have nothing to probe: reading a mark there
    // would only fail and poison every later write.
    if (mode[0] == 'w' || mode[0] == 'a') {
        return;
    }
    unsigned char mark[2];
    // This read is not quiet: a file shorter than two bytes stays open but with the error flag
    // set.
    if (!Read(mark, 2, 0)) {
        return;
    }
    const bool little = mark[0] == 0xFF && mark[1] == 0xFE;
    const bool big = mark[0] == 0xFE && mark[1] == 0xFF;
    if (little || big) {
        wide_ = 1;
        // On a little-endian machine FF FE gives true != true, so no swap; FE FF gives false !=
        // true, so units are swapped.
        swap_ = (little != (std::endian::native == std::endian::little)) ? 1 : 0;
    } else {
        // Without a mark the two bytes are content, so both the stream and position_ go back to 0.
        Seek(0);
    }
}

int CFile::Read(void* buffer, std::size_t count, int quiet)
{
    if (error_ || stream_ == nullptr) {
        error_ = 1;
        return 0;
    }
    if (std::fread(buffer, 1, count, stream_) != count) {
        // A quiet failure leaves the flag and message alone, so a caller can run into the end of
        // the file and still use the object.
        if (quiet) {
            return 0;
        }
        std::snprintf(message_, sizeof(message_), " Error reading file %s (%s)!\n", name_, std::strerror(errno));
        DebugMessage("%s", message_);
        error_ = 1;
        return 0;
    }
    position_ += static_cast<std::uint32_t>(count);
    return 1;
}

int CFile::ReadItems(void* buffer, std::size_t size, std::size_t count)
{
    return Read(buffer, size * count, 0);
}

int CFile::Write(const void* buffer, std::size_t count)
{
    if (error_ || stream_ == nullptr) {
        error_ = 1;
        return 0;
    }
    if (std::fwrite(buffer, 1, count, stream_) != count) {
        Fail(" Error writing file %s!\n");
        return 0;
    }
    position_ += static_cast<std::uint32_t>(count);
    return 1;
}

int CFile::WriteItems(const void* buffer, std::size_t size, std::size_t count)
{
    return Write(buffer, size * count);
}

int CFile::ReadChar(int quiet)
{
    if (!wide_) {
        // The signed type makes bytes from 0x80 up negative: 0xE9 comes back as -23. A result of 0
        // is either a NUL or a failed read.
        std::int8_t c = 0;
        return Read(&c, 1, quiet) ? c : 0;
    }
    std::uint16_t unit = 0;
    if (!Read(&unit, 2, quiet)) {
        return 0;
    }
    if (swap_) {
        unit = static_cast<std::uint16_t>((unit >> 8) | (unit << 8));
    }
    // The high byte is dropped: unit 0x0141 reads as 0x41, and 0x0100 reads as 0, like a NUL.
    return static_cast<std::int8_t>(unit & 0xFF);
}

int CFile::ReadLine(char* buffer, std::size_t size)
{
    std::size_t stored = 0;
    for (;;) {
        const int c = ReadChar(1);
        // CR and LF each end a line, so "ab\r\n" reads as "ab" and then as an empty line.
        if (c == '\n' || c == '\r' || c == 0) {
            break;
        }
        // One place is kept for the NUL: with size 4, "abcdef" stores "abc" and returns 4, while
        // the loop still consumes the rest.
        if (buffer != nullptr && stored + 1 < size) {
            buffer[stored++] = static_cast<char>(c);
        }
    }
    if (buffer != nullptr && size > 0) {
        buffer[stored] = '\0';
    }
    return static_cast<int>(stored + 1);
}

int CFile::ReadString(char* buffer, std::size_t size)
{
    std::size_t count = 0;
    std::size_t stored = 0;
    for (;;) {
        // Not quiet, unlike ReadLine: a string cut off by the end of the file sets the sticky
        // error.
        const int c = ReadChar(0);
        ++count;
        if (c == 0) {
            break;
        }
        if (buffer != nullptr && stored + 1 < size) {
            buffer[stored++] = static_cast<char>(c);
        }
    }
    if (buffer == nullptr) {
        return static_cast<int>(count);
    }
    if (size > 0) {
        buffer[stored] = '\0';
    }
    return static_cast<int>(stored + 1);
}

int CFile::Seek(long offset)
{
    if (stream_ == nullptr || std::fseek(stream_, offset, SEEK_SET) != 0) {
        Fail(" Error seeking in file %s!\n");
        return 0;
    }
    position_ = static_cast<std::uint32_t>(offset);
    return 1;
}

int CFile::SeekFromEnd(long offset)
{
    if (stream_ == nullptr || std::fseek(stream_, offset, SEEK_END) != 0) {
        Fail(" Error seeking in file %s!\n");
        return 0;
    }
    position_ = static_cast<std::uint32_t>(size_ - offset);
    return 1;
}

int CFile::SeekRelative(long offset)
{
    if (stream_ == nullptr || std::fseek(stream_, offset, SEEK_CUR) != 0) {
        Fail(" Error seeking in file %s!\n");
        return 0;
    }
    // A negative offset works through unsigned wrap-around: from position 10, -4 gives 6.
    position_ += static_cast<std::uint32_t>(offset);
    return 1;
}

int CFile::Rewind()
{
    return Seek(wide_ ? 2 : 0);
}

long CFile::Tell()
{
    if (error_ || stream_ == nullptr) {
        return -1;
    }
    const long at = std::ftell(stream_);
    if (at < 0) {
        Fail("Could not return current file position in file %s!\n");
        return -1;
    }
    return at;
}

int CFile::IsEOF() const
{
    // True only after a read has tried to go past the end; standing exactly at the end is not
    // enough.
    return stream_ != nullptr && std::feof(stream_) ? 1 : 0;
}

int CFile::Flush()
{
    return stream_ != nullptr ? std::fflush(stream_) : EOF;
}

int CFile::ResetError()
{
    if (!error_) {
        return 0;
    }
    // Only the flag is cleared. The message stays, and without an open stream the next read or
    // write sets the flag again.
    error_ = 0;
    return 1;
}
