/** @file SFile.cpp A byte stream on a file of the C library. */
#include "platform/stream/SFile.h"

#include "platform/stream/StreamErrors.h"

namespace Tarsk {

// Wraps one C file, opened in the constructor and closed in the destructor. The other operations
// reach it through Open, which turns a missing file into noStream, so none of them tests for null
// itself.
SFile::SFile(const char* path, char mode)
{
    const char* openMode = nullptr;
    switch (mode) {
    case 'r':
        openMode = "rb";
        break;
    case 'w':
        openMode = "wb";
        writing_ = true;
        break;
    case 'a':
        openMode = "ab";
        writing_ = true;
        break;
    default:
        // Leaves file_ null without throwing; the first operation reports it instead.
        return;
    }
    file_ = std::fopen(path, openMode);
    if (file_ == nullptr) {
        throw openFailure();
    }
}

SFile::~SFile()
{
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::FILE* SFile::Open() const
{
    if (file_ == nullptr) {
        throw noStream();
    }
    return file_;
}

void SFile::Read(void* buffer, std::size_t count, std::size_t* countRead)
{
    // A short read does not throw: the end of the file and a read error both show only as a
    // smaller count.
    const std::size_t arrived = std::fread(buffer, 1, count, Open());
    if (countRead != nullptr) {
        *countRead = arrived;
    }
}

void SFile::Write(const void* buffer, std::size_t count, std::size_t* countWritten)
{
    const std::size_t sent = std::fwrite(buffer, 1, count, Open());
    if (countWritten != nullptr) {
        *countWritten = sent;
    }
}

std::int32_t SFile::Length()
{
    std::FILE* file = Open();
    // Measuring moves the position to the end, so it is saved here and put back for the caller's
    // next read or write.
    const long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    const long length = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return static_cast<std::int32_t>(length);
}

std::int32_t SFile::Tell()
{
    return static_cast<std::int32_t>(std::ftell(Open()));
}

void SFile::Seek(std::int32_t offset, int mode)
{
    // Any mode other than kFromStart counts from the current position.
    std::fseek(Open(), offset, mode == kFromStart ? SEEK_SET : SEEK_CUR);
}

} // namespace Tarsk
