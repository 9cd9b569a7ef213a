/** @file CBitmap.h A pixel buffer, and the reader that fills one from a Windows bitmap file. */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class CFile;

/// The information header of a bitmap file in host order: the 40 bytes every version
/// of the format begins with.
struct SBitmapInfoHeader {
    std::uint32_t size = 0; ///< bytes of the information header in the file
    std::int32_t width = 0;
    std::int32_t height = 0; ///< positive: the file holds the bottom row first
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

/// Pixels kept top row first, each row 8-byte aligned so that drawing code may move
/// them in 4- and 8-byte units. Files of 8 bits (plain or run-length) and 4 bits give
/// a palette index a byte; 1-bit files stay packed; 16-bit files without masks are taken
/// as stored; 24- and 32-bit files and 16-bit files with masks become pixels of the
/// display's 16-bit format as they are read.
class CBitmap {
public:
    static constexpr int kPaletteEntries = 256;
    using ColourTable = std::array<std::uint8_t, kPaletteEntries * 4>; ///< blue, green, red, reserved

    CBitmap() = default;
    /// Loads the file; a file that does not load leaves the bitmap empty.
    explicit CBitmap(const char* fileName);
    /// A cleared buffer: bits 8 gives a byte a pixel, anything else two.
    CBitmap(std::int32_t width, std::int32_t height, std::int32_t bits);
    virtual ~CBitmap();

    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    /// Reads a whole file into a new buffer: 1, or 0 (no buffer) for a file that is
    /// missing or whose headers are refused.
    int Load(const char* fileName);
    int Reload(const char* fileName);
    void FreePixels();

    /// Reads and checks both headers of an open file, then puts it back at its start:
    /// 1 for a bitmap this reader takes, else 0.
    static int ReadHeader(CFile& file, SBitmapInfoHeader& header);
    /// Reads the file from its start into the destination, row y at destination + y x
    /// pitch, and takes the file's size and format. Pitch -1 stands for this bitmap's own
    /// pitch. 0 for refused headers or a pitch too small for a row; a file that ends
    /// early leaves the rest of the rows as they were and still gives 1.
    int ReadPixels(CFile& file, std::uint8_t* destination, std::int32_t pitch);
    /// Copies the colour table of a file: the entries its header declares (all of them
    /// for 0 at 8 bits or fewer), the rest black. The number of entries read, or 0 when
    /// the file has none or they are cut short.
    static int ReadPalette(const char* fileName, ColourTable& table);

    virtual std::uint8_t* GetBits();
    virtual std::uint8_t* GetPixelAddress(std::int32_t x, std::int32_t y);
    virtual void ReleaseBits();

    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    std::int32_t GetBytesPerPixel() const { return bytesPerPixel_; }
    /// 8 for palette indices, 16 for pixels, 1 for a packed 1-bit file.
    std::int32_t GetBitsPerPixel() const { return bitsPerPixel_; }
    std::uint32_t GetColourCount() const { return colourCount_; }
    std::int32_t GetPitch() const { return pitch_; }
    /// Bytes of one row in the last file read.
    std::int32_t GetFileRowSize() const { return fileRowSize_; }

protected:
    void Allocate(std::int32_t pitch, std::int32_t height);

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t bytesPerPixel_ = 0;
    std::int32_t bitsPerPixel_ = 0;
    std::uint32_t colourCount_ = 0;
    std::int32_t pitch_ = 0;
    std::unique_ptr<std::uint64_t[]> allocation_; ///< in words, so that rows start 8-byte aligned
    std::uint8_t* bits_ = nullptr;
    std::int32_t fileRowSize_ = 0;
};
