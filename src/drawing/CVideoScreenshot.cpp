/** @file CVideoScreenshot.cpp The composed frame written to a 24-bit bitmap file. */
#include "data/ByteOrder.h"
#include "data/CFile.h"
#include "drawing/VideoState.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Writes the drawing image to the first unused ScreenSave file as an uncompressed 24-bit bitmap.
// SaveScreenshot picks the name, locks the image and writes the block built by Headers; then it
// turns each 16-bit row into blue, green, red bytes through SplitPixel and writes it. One success
// flag runs through all steps, so a failure stops the rows but still reaches Unlock.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2834;

/// Blue, green and red of a pixel, each spread over 0..255 as the format holds it.
void SplitPixel(std::uint16_t pixel, bool rgb565, std::uint8_t* bgr)
{
    // Each channel lands in the high bits of its byte and the low bits stay zero: a full 5-bit 31
    // becomes 248, a full 6-bit green 63 becomes 252.
    bgr[0] = static_cast<std::uint8_t>((pixel << 3) & 0xF8);
    if (rgb565) {
        bgr[1] = static_cast<std::uint8_t>((pixel >> 3) & 0xFC);
        bgr[2] = static_cast<std::uint8_t>((pixel >> 8) & 0xF8);
    } else {
        bgr[1] = static_cast<std::uint8_t>((pixel >> 2) & 0xF8);
        bgr[2] = static_cast<std::uint8_t>((pixel >> 7) & 0xF8);
    }
}

/// Both headers of a 24-bit bitmap whose rows take rowSize bytes each.
std::vector<std::uint8_t> Headers(std::int32_t width, std::int32_t height, std::uint32_t rowSize)
{
    std::vector<std::uint8_t> bytes(kFileHeaderSize + kInfoHeaderSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // For 5 x 2 pixels, a row's 15 bytes pad to 16, so the size is 54 + 32 = 86.
    StoreU32(&bytes[2], static_cast<std::uint32_t>(bytes.size() + rowSize * static_cast<std::uint32_t>(height)));
    StoreU32(&bytes[10], static_cast<std::uint32_t>(bytes.size()));
    std::uint8_t* info = &bytes[kFileHeaderSize];
    StoreU32(info, kInfoHeaderSize);
    StoreI32(info + 4, width);
    // A positive height declares the rows bottom-up, which is why SaveScreenshot starts at the
    // last row.
    StoreI32(info + 8, height);
    StoreU16(info + 12, 1);
    StoreU16(info + 14, 24);
    StoreI32(info + 24, kPixelsPerMetre);
    StoreI32(info + 28, kPixelsPerMetre);
    return bytes;
}

} // namespace

int CVideo::SaveScreenshot()
{
    CImage* image = GetDrawingImage();
    if (image == nullptr) {
        return 0;
    }
    char name[32];
    int number = 0;
    do {
        std::snprintf(name, sizeof(name), "ScreenSave%d.bmp", number++);
    } while (CFile::Exists(name));
    const std::int32_t width = image->GetWidth();
    const std::int32_t height = image->GetHeight();
    // Each row of a bitmap file is padded to a multiple of 4 bytes.
    const auto rowSize = static_cast<std::uint32_t>((width * 3 + 3) & ~3);
    const std::uint8_t* pixels = image->Lock();
    CFile file(name, "wb");
    const std::vector<std::uint8_t> headers = Headers(width, height, rowSize);
    int written = pixels != nullptr && !file.ResetError() && file.Write(headers.data(), headers.size()) ? 1 : 0;
    const PixelFormat format = GetPixelFormat();
    if (format == kFormatUnknown) {
        written = 0;
    }
    // Zeroed once; pixels never overwrite the padding, so it is written as zeros.
    std::vector<std::uint8_t> row(rowSize, 0);
    for (std::int32_t y = height - 1; written != 0 && y >= 0; --y) {
        // Steps by pitch, since a surface row may be longer than width * 2 bytes.
        const std::uint8_t* from = pixels + static_cast<std::ptrdiff_t>(y) * image->GetPitch();
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint16_t pixel;
            std::memcpy(&pixel, from + 2 * x, sizeof(pixel));
            SplitPixel(pixel, format == kRGB565, &row[3 * static_cast<std::size_t>(x)]);
        }
        written = file.Write(row.data(), row.size());
    }
    image->Unlock();
    // Buffered data can still fail to reach the file, so the result waits for the flush.
    if (written != 0 && file.Flush() != 0) {
        written = 0;
    }
    return written;
}
