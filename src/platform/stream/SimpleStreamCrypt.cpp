/** @file SimpleStreamCrypt.cpp A converter that scrambles bytes with a rolling key behind the signature "scry". */
#include "platform/stream/SimpleStreamCrypt.h"

#include "platform/stream/SFile.h"

#include <cstring>

namespace Tarsk {

// Scrambles and descrambles with the same step, as XOR undoes itself: 0x41 with key 0xA5 gives
// 0xE4, and 0xE4 gives 0x41 back. OpenFileStream chooses between a plain file and this converter.
void SimpleStreamCrypt::Scramble(const std::uint8_t* from, std::uint8_t* to, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        to[i] = static_cast<std::uint8_t>(from[i] ^ (key_ & 0xFF));
        // Bit 7 comes round to bit 0: 0xA5 becomes 0x4B, then 0x96.
        key_ = ((key_ & 0x7F) << 1) | ((key_ >> 7) & 1);
    }
}

void SimpleStreamCrypt::Read(void* buffer, std::size_t count, std::size_t* countRead)
{
    std::uint8_t* work = WorkBuffer(count);
    std::size_t arrived = 0;
    Inner().Read(work, count, &arrived);
    Scramble(work, static_cast<std::uint8_t*>(buffer), arrived);
    if (countRead != nullptr) {
        *countRead = arrived;
    }
}

void SimpleStreamCrypt::Write(const void* buffer, std::size_t count, std::size_t* countWritten)
{
    // The caller's bytes are const, so the scrambled copy is made in the work buffer.
    std::uint8_t* work = WorkBuffer(count);
    Scramble(static_cast<const std::uint8_t*>(buffer), work, count);
    Inner().Write(work, count, countWritten);
}

void SimpleStreamCrypt::WriteHeader()
{
    // Goes straight to the inner stream, so the signature stays readable and the key is not
    // advanced.
    Inner().Write(kSignature, sizeof kSignature, nullptr);
}

std::unique_ptr<SStream> OpenFileStream(const char* path, char mode, bool recognise)
{
    auto file = std::make_unique<SFile>(path, mode);
    if (mode != 'r' || !recognise) {
        return file;
    }
    std::uint8_t header[SStreamConverter::kHeaderSize];
    std::size_t arrived = 0;
    file->Read(header, sizeof header, &arrived);
    // Back to the start for both outcomes: a plain file must yield its first bytes, and Attach
    // skips the signature itself.
    file->Seek(0, SStream::kFromStart);
    // A file shorter than four bytes counts as plain.
    if (arrived != sizeof header || std::memcmp(header, SimpleStreamCrypt::kSignature, sizeof header) != 0) {
        return file;
    }
    auto crypt = std::make_unique<SimpleStreamCrypt>();
    crypt->Attach(std::move(file));
    return crypt;
}

} // namespace Tarsk
