/** @file SimpleStreamCrypt.h A converter that scrambles bytes with a rolling key behind the signature "scry". */
#pragma once

#include "platform/stream/SStreamConverter.h"

#include <memory>

namespace Tarsk {

/// Each byte is XOR-ed with the key byte of its position; the key turns left by one bit
/// after each, so it repeats every 8 bytes. The key runs on across calls: a stream is read
/// in the order it was written. Telling and seeking stay unsupported.
class SimpleStreamCrypt : public SStreamConverter {
public:
    static constexpr std::uint8_t kSignature[kHeaderSize] = {'s', 'c', 'r', 'y'};
    /// The key byte of the first payload byte.
    static constexpr std::uint8_t kFirstKey = 0xA5;

    SimpleStreamCrypt() = default;

    /// Only the bytes that arrived are descrambled and counted, so the key stays in step
    /// with the file when a read comes up short.
    void Read(void* buffer, std::size_t count, std::size_t* countRead) override;
    void Write(const void* buffer, std::size_t count, std::size_t* countWritten) override;
    void WriteHeader() override;

private:
    void Scramble(const std::uint8_t* from, std::uint8_t* to, std::size_t count);

    std::uint32_t key_ = kFirstKey;
};

/// A file stream; for reading with recognise set, a file beginning with the signature
/// comes back as the descrambling stream over it (past the signature).
std::unique_ptr<SStream> OpenFileStream(const char* path, char mode, bool recognise);

} // namespace Tarsk
