/** @file CFile.h The game's binary file inside the data folder, with a sticky error state. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

/// A file opened inside the data folder under a game path ("map\id.tbl"). Failures
/// never raise: they set a sticky error flag that only ResetError clears, and while
/// it is set reads and writes fail at once. Files that begin with a UTF-16 byte-order
/// mark are read in wide mode, one 2-byte unit per character.
class CFile {
public:
    /// Longest name kept, in characters; longer names are refused.
    static constexpr std::size_t kMaxName = 99;

    /// Opens the file for reading ("rb").
    explicit CFile(const char* name);
    /// Opens the file with a stdio mode ("rb", "wb", "a" ...). Test ResetError afterwards.
    CFile(const char* name, const char* mode);
    virtual ~CFile();

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Whether the game path names a file that opens for reading; false for a name
    /// longer than kMaxName, which no CFile opens.
    static bool Exists(const char* name);

    /// Closes what is open and opens the name for reading; returns the error flag (0 = opened).
    int OpenForReading(const char* name);

    int Read(void* buffer, std::size_t count, int quiet);
    int ReadItems(void* buffer, std::size_t size, std::size_t count);
    int Write(const void* buffer, std::size_t count);
    int WriteItems(const void* buffer, std::size_t size, std::size_t count);

    /// One character as a signed 8-bit value (in wide mode the low 8 bits of a unit); 0 on failure.
    int ReadChar(int quiet);
    /// Reads up to LF, CR, NUL or a failed read, storing at most size - 1 characters and
    /// the NUL; the rest of a longer line is consumed. Returns the characters stored, NUL included.
    int ReadLine(char* buffer, std::size_t size);
    /// Reads up to a NUL or a failed read, storing at most size - 1 characters and the
    /// NUL. With a null buffer it only counts the whole string. Returns the count, NUL included.
    int ReadString(char* buffer, std::size_t size);

    int Seek(long offset);
    int SeekFromEnd(long offset);
    int SeekRelative(long offset);
    /// Back to the first character: behind the byte-order mark in wide mode.
    int Rewind();
    long Tell();
    int IsEOF() const;
    int Flush();

    /// 1 (and the flag cleared) when the error flag was set, else 0.
    int ResetError();
    bool HasError() const { return error_ != 0; }

    const char* GetName() const { return name_; }
    const char* GetMessage() const { return message_; }
    std::int32_t GetSize() const { return size_; }
    std::uint32_t GetPosition() const { return position_; }
    bool IsWide() const { return wide_ != 0; }
    bool IsSwapped() const { return swap_ != 0; }

private:
    void Open(const char* name, const char* mode);
    void Close();
    void Fail(const char* format);

    std::uint32_t position_ = 0;   ///< byte position as counted by this object
    char name_[kMaxName + 1] = {}; ///< the path as the caller wrote it, for messages
    std::FILE* stream_ = nullptr;
    char message_[200] = {};       ///< text of the last error
    std::int32_t size_ = 0;        ///< length in bytes, -1 when it could not be found
    std::uint32_t swap_ = 0;       ///< wide units are stored opposite to this machine's order
    std::uint32_t wide_ = 0;       ///< the file began with a UTF-16 byte-order mark
    std::uint32_t error_ = 0;      ///< sticky error state
};
