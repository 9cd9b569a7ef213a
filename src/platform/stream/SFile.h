/** @file SFile.h A byte stream on a file of the C library. */
#pragma once

#include "platform/stream/SStream.h"

#include <cstdio>

namespace Tarsk {

/// A file opened for reading ('r'), writing ('w') or appending ('a'). Another mode
/// character opens nothing, and every operation then throws `noStream`.
class SFile : public SStream {
public:
    /// Throws `openFailure` when the file cannot be opened.
    SFile(const char* path, char mode);
    ~SFile() override;
    SFile(const SFile&) = delete;
    SFile& operator=(const SFile&) = delete;

    void Read(void* buffer, std::size_t count, std::size_t* countRead) override;
    void Write(const void* buffer, std::size_t count, std::size_t* countWritten) override;
    std::int32_t Length() override;
    std::int32_t Tell() override;
    void Seek(std::int32_t offset, int mode) override;

private:
    std::FILE* Open() const;

    std::FILE* file_ = nullptr;
};

} // namespace Tarsk
