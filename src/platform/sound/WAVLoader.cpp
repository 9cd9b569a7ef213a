/** @file WAVLoader.cpp The one reader of RIFF/WAVE files. */
#include "platform/sound/WAVLoader.h"

#include "data/DataPath.h"
#include "platform/shell/TarskAssert.h"

#include <array>
#include <cstring>

namespace {

// Checks a WAVE file's chunk structure once, in the constructor, and keeps the format and the
// place of the sample data, which ReadData later copies out piece by piece. Parse walks the chunks
// and leaves the format chunk to ReadFormat; both move the one file position they share. Closing
// the file keeps the parsed values, so a loader made with keepOpen false needs only Open before
// ReadData, with no second parse.
constexpr std::uint32_t kHeaderSize = 12;
constexpr std::uint32_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFormatSize = 16;
constexpr std::uint16_t kPcm = 1;

// The top byte is widened before its shift because a byte of 0x80 or more moved up 24 bits does
// not fit a signed int. Bytes 10 02 00 00 (hex) give 0x210, which is 528.
std::uint32_t Le32(const std::uint8_t* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t Le16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool ReadBytes(std::FILE* file, std::uint8_t* into, std::size_t count)
{
    return std::fread(into, 1, count, file) == count;
}

bool Skip(std::FILE* file, std::uint32_t count)
{
    return std::fseek(file, static_cast<long>(count), SEEK_CUR) == 0;
}

} // namespace

WAVLoader::WAVLoader(const char* path, bool keepOpen) : path_(path != nullptr ? path : "")
{
    // Done on the loader's own copy, which Open uses again for every later opening.
    ConvertPathSeparators(path_.data());
    if (Open()) {
        valid_ = Parse();
    }
    if (!keepOpen) {
        Close();
    }
}

WAVLoader::~WAVLoader()
{
    Close();
}

bool WAVLoader::Open()
{
    if (mFilePtr == nullptr) {
        mFilePtr = OpenDataFile(path_.c_str(), "rb");
    }
    return mFilePtr != nullptr;
}

void WAVLoader::Close()
{
    if (mFilePtr != nullptr) {
        std::fclose(mFilePtr);
        mFilePtr = nullptr;
    }
}

bool WAVLoader::Parse()
{
    if (std::fseek(mFilePtr, 0, SEEK_END) != 0) {
        return false;
    }
    const long length = std::ftell(mFilePtr);
    if (length < 0 || std::fseek(mFilePtr, 0, SEEK_SET) != 0) {
        return false;
    }
    std::array<std::uint8_t, kHeaderSize> header{};
    if (!ReadBytes(mFilePtr, header.data(), header.size()) || std::memcmp(header.data(), "RIFF", 4) != 0 ||
        std::memcmp(header.data() + 8, "WAVE", 4) != 0) {
        return false;
    }
    const std::uint32_t riffSize = Le32(header.data() + 4);
    // The RIFF size leaves out its own 8-byte chunk header, so a 48-byte file must say 40. At
    // least 4 is needed for the subtraction below, which takes off the WAVE tag.
    if (static_cast<long>(riffSize) + 8 != length || riffSize < 4) {
        return false;
    }
    std::uint32_t remaining = riffSize - 4;
    bool format = false;
    bool data = false;
    // For that 48-byte file 36 bytes remain: a 16-byte format chunk uses 24, and a data chunk of 4
    // bytes uses the last 12.
    while (remaining >= kChunkHeaderSize) {
        std::array<std::uint8_t, kChunkHeaderSize> chunk{};
        if (!ReadBytes(mFilePtr, chunk.data(), chunk.size())) {
            return false;
        }
        const std::uint32_t size = Le32(chunk.data() + 4);
        // Subtracting on this side cannot wrap, as the loop condition guarantees 8 bytes, whereas
        // adding 8 to a huge size could.
        if (size > remaining - kChunkHeaderSize) {
            return false;
        }
        const std::uint32_t pad = size & 1U;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            // ReadFormat must come first: it refuses sizes below 16, which keeps the subtraction
            // from wrapping, and it has consumed 16 bytes. An 18-byte format chunk leaves 2 to
            // skip.
            if (!ReadFormat(size) || !Skip(mFilePtr, size - kFormatSize + pad)) {
                return false;
            }
            format = true;
        } else {
            if (std::memcmp(chunk.data(), "data", 4) == 0) {
                const long at = std::ftell(mFilePtr);
                if (at < 0) {
                    return false;
                }
                // Only the position is noted, and the samples stay in the file. With several data
                // chunks the last one counts.
                dataOffset_ = static_cast<std::uint32_t>(at);
                dataSize_ = size;
                data = true;
            }
            if (!Skip(mFilePtr, size + pad)) {
                return false;
            }
        }
        // An odd last chunk whose pad byte lies past the RIFF size is refused.
        const std::uint64_t used = std::uint64_t{kChunkHeaderSize} + size + pad;
        if (used > remaining) {
            return false;
        }
        remaining -= static_cast<std::uint32_t>(used);
    }
    // One to seven leftover bytes, too few for a chunk header, make the file invalid, as does a
    // missing format or data chunk. The two may come in either order.
    return remaining == 0 && format && data;
}

bool WAVLoader::ReadFormat(std::uint32_t size)
{
    std::array<std::uint8_t, kFormatSize> body{};
    if (size < kFormatSize || !ReadBytes(mFilePtr, body.data(), body.size())) {
        return false;
    }
    const std::uint16_t tag = Le16(body.data());
    const std::uint16_t channels = Le16(body.data() + 2);
    const std::uint16_t bits = Le16(body.data() + 14);
    if (tag != kPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) {
        return false;
    }
    channels_ = channels;
    sampleRate_ = Le32(body.data() + 4);
    bitsPerSample_ = bits;
    return true;
}

bool WAVLoader::ReadData(void* destination, std::uint32_t offset, std::uint32_t size)
{
    if (mFilePtr == nullptr) {
        Tarsk::ReportAssert("mFilePtr", __FILE__, __LINE__);
        return false;
    }
    // The sum is taken in 64 bits, so a large offset plus size cannot wrap round and pass as a
    // small one.
    if (std::uint64_t{offset} + size > dataSize_ ||
        std::fseek(mFilePtr, static_cast<long>(dataOffset_) + static_cast<long>(offset), SEEK_SET) != 0) {
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(destination);
    if (!ReadBytes(mFilePtr, bytes, size)) {
        return false;
    }
    if (bitsPerSample_ == 16) {
        // Rewrites each little-endian pair in the machine's own order, which changes nothing on a
        // little-endian one. Copying with memcpy lets the destination have any alignment, and an
        // odd last byte stays as read.
        for (std::uint32_t at = 0; at + 1 < size; at += 2) {
            const std::uint16_t sample = Le16(bytes + at);
            std::memcpy(bytes + at, &sample, sizeof(sample));
        }
    }
    return true;
}
