/** @file SStream.h The kit's abstract byte stream. */
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tarsk {

/// A stream of bytes: every operation of the base throws `notSupported`, so a kind of
/// stream offers exactly the operations it overrides.
class SStream {
public:
    /// Where `Seek` counts from.
    static constexpr int kFromCurrent = 0;
    static constexpr int kFromStart = 1;

    virtual ~SStream() = default;

    /// Reads up to count bytes; *countRead (when given) the number that arrived.
    virtual void Read(void* buffer, std::size_t count, std::size_t* countRead);
    /// Writes count bytes; *countWritten (when given) the number that went out.
    virtual void Write(const void* buffer, std::size_t count, std::size_t* countWritten);
    virtual std::int32_t Length();
    virtual std::int32_t Tell();
    virtual void Seek(std::int32_t offset, int mode);

    /// Whether bytes go out through this stream rather than come in.
    bool IsWriting() const { return writing_; }

protected:
    SStream() = default;

    bool writing_ = false;
};

} // namespace Tarsk
