/** @file CBitmap.cpp A pixel buffer, and the reader that fills one from a Windows bitmap file. */
#include "drawing/CBitmap.h"

#include "data/ByteOrder.h"
#include "data/CFile.h"
#include "drawing/CVideo.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMasksSize = 12; ///< red, green and blue masks behind the 40 bytes
constexpr std::uint16_t kBitmapType = 0x4D42; ///< "BM"
constexpr std::int32_t kMaxSide = 32767;
constexpr std::int64_t kMaxPixelBytes = std::int64_t{256} << 20;

enum Compression : std::uint32_t {
    kUncompressed = 0,
    kRunLength8 = 1,
    kBitFields = 3,
};

/// Both headers of a file, and the channel masks of one with bit fields.
struct SHeaders {
    std::uint32_t pixelOffset = 0;
    SBitmapInfoHeader info;
    std::array<std::uint32_t, 3> masks{}; ///< red, green, blue; all 0 without bit fields
};

/// How the rows of a file land in a buffer.
struct SLayout {
    std::int32_t bytesPerPixel = 0;
    std::int32_t bitsPerPixel = 0;
    std::int32_t rowBytes = 0;    ///< bytes of one buffer row
    std::int32_t fileRowSize = 0; ///< bytes of one file row, padding included
};

SLayout LayoutOf(const SBitmapInfoHeader& info)
{
    SLayout layout;
    const std::int32_t bits = info.bitCount;
    layout.bytesPerPixel = bits <= 8 ? 1 : 2;
    layout.bitsPerPixel = bits == 1 ? 1 : bits <= 8 ? 8 : 16;
    layout.rowBytes = bits == 1 ? (info.width + 7) / 8 : info.width * layout.bytesPerPixel;
    layout.fileRowSize = static_cast<std::int32_t>((std::int64_t{info.width} * bits + 31) / 32 * 4);
    return layout;
}

std::int32_t AlignedPitch(std::int32_t rowBytes)
{
    return (rowBytes + 7) & ~7;
}

bool IsSupportedDepth(std::uint16_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool IsSupportedCompression(const SBitmapInfoHeader& info)
{
    switch (info.compression) {
    case kUncompressed:
        return true;
    case kRunLength8:
        // Runs are decoded upwards from the bottom row.
        return info.bitCount == 8 && info.height > 0;
    case kBitFields:
        return info.bitCount == 16 || info.bitCount == 32;
    default:
        return false;
    }
}

/// The header fields are outside input: everything that sizes a buffer or a read is
/// held to what a picture of the game can be before anything is allocated.
bool IsAcceptable(const SHeaders& headers, std::int64_t fileSize)
{
    const SBitmapInfoHeader& info = headers.info;
    if (info.size < kInfoHeaderSize || static_cast<std::int64_t>(kFileHeaderSize + info.size) > fileSize) {
        return false;
    }
    if (info.width < 1 || info.width > kMaxSide || info.height < -kMaxSide || info.height > kMaxSide) {
        return false;
    }
    if (!IsSupportedDepth(info.bitCount) || !IsSupportedCompression(info)) {
        return false;
    }
    if (info.bitCount <= 8 && info.clrUsed > (1U << info.bitCount)) {
        return false;
    }
    const SLayout layout = LayoutOf(info);
    return std::int64_t{AlignedPitch(layout.rowBytes)} * std::abs(info.height) <= kMaxPixelBytes;
}

/// Reads both headers from the file's position, and the masks of a file with bit fields.
bool ReadHeaders(CFile& file, SHeaders& headers)
{
    std::uint8_t bytes[kFileHeaderSize + kInfoHeaderSize];
    if (!file.Read(bytes, sizeof(bytes), 0) || LoadU16(bytes) != kBitmapType) {
        return false;
    }
    headers.pixelOffset = LoadU32(bytes + 10);
    const std::uint8_t* info = bytes + kFileHeaderSize;
    headers.info.size = LoadU32(info);
    headers.info.width = LoadI32(info + 4);
    headers.info.height = LoadI32(info + 8);
    headers.info.planes = LoadU16(info + 12);
    headers.info.bitCount = LoadU16(info + 14);
    headers.info.compression = LoadU32(info + 16);
    headers.info.sizeImage = LoadU32(info + 20);
    headers.info.xPelsPerMeter = LoadI32(info + 24);
    headers.info.yPelsPerMeter = LoadI32(info + 28);
    headers.info.clrUsed = LoadU32(info + 32);
    headers.info.clrImportant = LoadU32(info + 36);
    if (!IsAcceptable(headers, file.GetSize())) {
        return false;
    }
    if (headers.info.compression == kBitFields) {
        // Longer headers hold the masks in their own bytes 40 to 51; a 40-byte header is
        // followed by them. Either way they sit right here.
        std::uint8_t masks[kMasksSize];
        if (!file.Read(masks, sizeof(masks), 0)) {
            return false;
        }
        headers.masks = {LoadU32(masks), LoadU32(masks + 4), LoadU32(masks + 8)};
    }
    return true;
}

/// A channel under its mask, spread over 0..255.
int MaskedChannel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint32_t top = mask >> shift;
    return static_cast<int>(std::uint64_t{(pixel & mask) >> shift} * 255 / top);
}

void StorePixel(std::uint8_t* at, std::uint16_t pixel)
{
    std::memcpy(at, &pixel, sizeof(pixel));
}

/// One file row into one buffer row, converted as the depth asks.
void ConvertRow(const SHeaders& headers, const std::uint8_t* row, std::uint8_t* target, std::int32_t rowBytes)
{
    const std::int32_t width = headers.info.width;
    const bool bitFields = headers.info.compression == kBitFields;
    const auto& masks = headers.masks;
    switch (headers.info.bitCount) {
    case 4:
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint8_t pair = row[x / 2];
            target[x] = (x & 1) != 0 ? pair & 0x0F : pair >> 4;
        }
        break;
    case 16:
        if (!bitFields) {
            std::memcpy(target, row, static_cast<std::size_t>(rowBytes));
            break;
        }
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t pixel = LoadU16(row + 2 * x);
            StorePixel(target + 2 * x, CVideo::MakeColor(MaskedChannel(pixel, masks[0]), MaskedChannel(pixel, masks[1]),
                                                         MaskedChannel(pixel, masks[2])));
        }
        break;
    case 24:
    case 32:
        if (bitFields) {
            for (std::int32_t x = 0; x < width; ++x) {
                const std::uint32_t pixel = LoadU32(row + 4 * x);
                StorePixel(target + 2 * x, CVideo::MakeColor(MaskedChannel(pixel, masks[0]),
                                                             MaskedChannel(pixel, masks[1]),
                                                             MaskedChannel(pixel, masks[2])));
            }
            break;
        }
        // Blue, green, red, and for 32 bits an alpha byte that no picture of the game uses.
        for (std::int32_t x = 0, step = headers.info.bitCount / 8; x < width; ++x) {
            const std::uint8_t* bgr = row + step * x;
            StorePixel(target + 2 * x, CVideo::MakeColor(bgr[2], bgr[1], bgr[0]));
        }
        break;
    default: // 1 bit stays packed, 8 bits are palette indices
        std::memcpy(target, row, static_cast<std::size_t>(rowBytes));
        break;
    }
}

/// Run-length 8-bit pixels, decoded upwards from the bottom row. A run never writes past
/// the end of its row, and decoding stops once it moves above the top row or the file
/// ends before its end-of-picture mark.
void DecodeRunLength(CFile& file, std::uint8_t* destination, std::int32_t pitch, std::int32_t width,
                     std::int32_t height)
{
    std::int32_t x = 0;
    std::int32_t row = 0; // counted from the bottom
    std::uint8_t literal[256];
    const auto target = [&] { return destination + static_cast<std::ptrdiff_t>(pitch) * (height - 1 - row) + x; };
    const auto advance = [&](std::int32_t count) { x = std::min(width, x + count); };
    while (row < height) {
        std::uint8_t pair[2];
        if (!file.Read(pair, sizeof(pair), 0)) {
            return;
        }
        if (pair[0] != 0) {
            std::memset(target(), pair[1], static_cast<std::size_t>(std::min<std::int32_t>(pair[0], width - x)));
            advance(pair[0]);
            continue;
        }
        switch (pair[1]) {
        case 0: // end of line
            x = 0;
            ++row;
            break;
        case 1: // end of picture
            return;
        case 2: { // delta: right dx, up dy
            std::uint8_t delta[2];
            if (!file.Read(delta, sizeof(delta), 0)) {
                return;
            }
            advance(delta[0]);
            row += delta[1];
            break;
        }
        default: { // a literal run, padded to an even count
            const std::int32_t count = pair[1];
            if (!file.Read(literal, static_cast<std::size_t>(count + (count & 1)), 0)) {
                return;
            }
            std::memcpy(target(), literal, static_cast<std::size_t>(std::min(count, width - x)));
            advance(count);
            break;
        }
        }
    }
}

} // namespace

CBitmap::CBitmap(const char* fileName)
{
    Load(fileName);
}

CBitmap::CBitmap(std::int32_t width, std::int32_t height, std::int32_t bits)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bytesPerPixel_ = bits == 8 ? 1 : 2;
    bitsPerPixel_ = bits == 8 ? 8 : 16;
    colourCount_ = bits == 8 ? 256 : 65536;
    Allocate(AlignedPitch(width_ * bytesPerPixel_), height_);
}

CBitmap::~CBitmap() = default;

void CBitmap::Allocate(std::int32_t pitch, std::int32_t height)
{
    pitch_ = pitch;
    // Cleared, so that rows a short file leaves unread hold black, never leftovers.
    const std::size_t words = (static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height) + 7) / 8;
    allocation_ = std::make_unique<std::uint64_t[]>(std::max<std::size_t>(words, 1));
    bits_ = reinterpret_cast<std::uint8_t*>(allocation_.get());
}

int CBitmap::Load(const char* fileName)
{
    FreePixels();
    width_ = 0;
    height_ = 0;
    pitch_ = 0;
    CFile file(fileName);
    SBitmapInfoHeader header;
    if (!ReadHeader(file, header)) {
        return 0;
    }
    const SLayout layout = LayoutOf(header);
    Allocate(AlignedPitch(layout.rowBytes), std::abs(header.height));
    return ReadPixels(file, bits_, -1);
}

int CBitmap::Reload(const char* fileName)
{
    return Load(fileName);
}

void CBitmap::FreePixels()
{
    allocation_.reset();
    bits_ = nullptr;
}

int CBitmap::ReadHeader(CFile& file, SBitmapInfoHeader& header)
{
    SHeaders headers;
    const bool read = ReadHeaders(file, headers);
    file.Seek(0);
    if (!read) {
        return 0;
    }
    header = headers.info;
    if (header.sizeImage == 0) {
        header.sizeImage = static_cast<std::uint32_t>(LayoutOf(header).fileRowSize * std::abs(header.height));
    }
    return 1;
}

int CBitmap::ReadPixels(CFile& file, std::uint8_t* destination, std::int32_t pitch)
{
    SHeaders headers;
    if (!ReadHeaders(file, headers)) {
        return 0;
    }
    const SLayout layout = LayoutOf(headers.info);
    width_ = headers.info.width;
    height_ = std::abs(headers.info.height);
    bytesPerPixel_ = layout.bytesPerPixel;
    bitsPerPixel_ = layout.bitsPerPixel;
    fileRowSize_ = layout.fileRowSize;
    colourCount_ = headers.info.clrUsed;
    if (pitch != -1) {
        pitch_ = pitch;
    } else if (pitch_ <= 0) {
        // A 4-bit row widens to more bytes than the file row holds.
        pitch_ = std::max(layout.fileRowSize, layout.rowBytes);
    }
    if (pitch_ < layout.rowBytes || !file.Seek(static_cast<long>(headers.pixelOffset))) {
        return 0;
    }
    if (headers.info.compression == kRunLength8) {
        DecodeRunLength(file, destination, pitch_, width_, height_);
        return 1;
    }
    const bool bottomUp = headers.info.height > 0;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layout.fileRowSize));
    for (std::int32_t y = 0; y < height_; ++y) {
        if (!file.Read(row.data(), row.size(), 0)) {
            break;
        }
        const std::int32_t bufferRow = bottomUp ? height_ - 1 - y : y;
        ConvertRow(headers, row.data(), destination + static_cast<std::ptrdiff_t>(pitch_) * bufferRow, layout.rowBytes);
    }
    return 1;
}

int CBitmap::ReadPalette(const char* fileName, ColourTable& table)
{
    CFile file(fileName);
    SHeaders headers;
    if (!ReadHeaders(file, headers)) {
        return 0;
    }
    const SBitmapInfoHeader& info = headers.info;
    const std::uint32_t declared = info.clrUsed != 0 ? info.clrUsed : info.bitCount <= 8 ? 1U << info.bitCount : 0;
    if (declared == 0 || declared > kPaletteEntries) {
        return 0;
    }
    // The masks of a 40-byte header with bit fields stand between it and the colours.
    const std::size_t masks = info.compression == kBitFields && info.size == kInfoHeaderSize ? kMasksSize : 0;
    ColourTable read{};
    if (!file.Seek(static_cast<long>(kFileHeaderSize + info.size + masks))
        || !file.Read(read.data(), declared * 4, 0)) {
        return 0;
    }
    table = read;
    return static_cast<int>(declared);
}

std::uint8_t* CBitmap::GetBits()
{
    return bits_;
}

std::uint8_t* CBitmap::GetPixelAddress(std::int32_t x, std::int32_t y)
{
    return GetBits() + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(x) * bytesPerPixel_;
}

void CBitmap::ReleaseBits()
{
}
