/** @file IDirectDrawStandardSurfaceImp7Screenshot.cpp A standard surface written out as "screen.tga". */
#include "platform/ddraw/IDirectDrawStandardSurfaceImp7.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Tarsk {

namespace {

// Writes the pixels in memory to an uncompressed TGA file: an 18-byte header, then the pixels in
// blocks through a stack buffer. Size and depth come from the fields the first Lock sets, so the
// picture covers the whole storage, which may be larger than the surface. Header numbers and
// pixels both go through PutLittleEndian16, which keeps the file the same on any host.
constexpr std::size_t kHeaderBytes = 18;
constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kFirstRowOnTop = 0x20;
/// Pixels pass through the buffer this many at a time.
constexpr std::size_t kBufferPixels = 4096;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// 640 is 0x0280 and is stored as 0x80, 0x02; bits above the sixteenth are dropped.
void PutLittleEndian16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

/// The pixel at `from`, a host-order value of 2 or 4 bytes, written little-endian.
void PutPixel(std::uint8_t* to, const std::uint8_t* from, std::uint32_t bytes)
{
    if (bytes == 2) {
        std::uint16_t value;
        std::memcpy(&value, from, 2);
        PutLittleEndian16(to, value);
    } else {
        std::uint32_t value;
        std::memcpy(&value, from, 4);
        PutLittleEndian16(to, value);
        PutLittleEndian16(to + 2, value >> 16);
    }
}

} // namespace

void IDirectDrawStandardSurfaceImp7::WriteScreenshotTGA() const
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen("screen.tga", "wb"));
    if (file == nullptr) {
        return;
    }
    std::uint8_t header[kHeaderBytes] = {};
    header[2] = kTrueColour;
    PutLittleEndian16(header + 12, textureWidth_);
    PutLittleEndian16(header + 14, textureHeight_);
    header[16] = static_cast<std::uint8_t>(bytesPerPixel_ * 8);
    header[17] = kFirstRowOnTop;
    std::fwrite(header, 1, sizeof header, file.get());
    // The loop below steps through the pixels without gaps, so it needs rows without padding.
    // Otherwise, or before the first Lock, the file ends after its header.
    if (pitch_ != textureWidth_ * bytesPerPixel_ || bytesPerPixel_ == 0 || pixels_.empty()) {
        return;
    }
    const std::size_t pixelCount = static_cast<std::size_t>(textureWidth_) * textureHeight_;
    std::uint8_t buffer[kBufferPixels * 4];
    for (std::size_t first = 0; first < pixelCount; first += kBufferPixels) {
        // The last block is shorter: 10000 pixels go out as 4096, 4096 and 1808.
        const std::size_t count = std::min(kBufferPixels, pixelCount - first);
        for (std::size_t i = 0; i < count; ++i) {
            PutPixel(buffer + i * bytesPerPixel_, pixels_.data() + (first + i) * bytesPerPixel_, bytesPerPixel_);
        }
        std::fwrite(buffer, bytesPerPixel_, count, file.get());
    }
}

} // namespace Tarsk
