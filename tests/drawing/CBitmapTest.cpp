/** @file CBitmapTest.cpp Tests of the bitmap buffer and its file reader. */
#include "drawing/CBitmap.h"

#include "data/CFile.h"
#include "drawing/CVideo.h"
#include "support/BitmapBytes.h"
#include "support/PixelFormatFor.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

/// The whole buffer of a loaded bitmap, top row first, padding included.
std::string Buffer(CBitmap& bitmap)
{
    // The length is passed along with the pointer because pixel data is full of zero bytes, at
    // which a plain C string would end. The size is pitch times height, so a 5 by 2 picture with
    // pitch 8 gives 16 bytes. The bitmap must hold pixels: GetBits() is null after a failed load
    // or after FreePixels().
    return {reinterpret_cast<const char*>(bitmap.GetBits()),
            static_cast<std::size_t>(bitmap.GetPitch()) * static_cast<std::size_t>(bitmap.GetHeight())};
}

std::string Repeat(const std::string& bytes, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += bytes;
    }
    return out;
}

// Two roundings are at work. A row in the file is padded to a multiple of 4 bytes, a row in the
// buffer to a multiple of 8. Five 16-bit pixels are 10 bytes, so 12 in the file and 16 in the
// buffer; five 24-bit pixels are 15 bytes, so 16 in the file, and become 10 bytes and then 16 in
// the buffer.
TEST(CBitmapTest, RowsOfFiveWidePicturesAtEachDepth)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    struct Case {
        const char* name;
        std::uint16_t bits;
        std::string pixels; // bottom row first, each padded with 0xEE
        std::int32_t fileRow;
        std::int32_t pitch;
        std::string buffer; // top row first; the file's padding never lands in it
    };
    // The 0xEE padding would show up in the expected zeros if a row were copied at its file
    // length. In the 24-bit case the dark mix is blue 8, green 4, red 16; cut to 5, 6 and 5 bits
    // that is 1, 1 and 2, so 2 << 11 | 1 << 5 | 1 = 0x1021, stored low byte first as 0x21, 0x10.
    const std::vector<Case> cases = {
        {"8", 8, Bytes({1, 2, 3, 4, 5, 0xEE, 0xEE, 0xEE, 6, 7, 8, 9, 10, 0xEE, 0xEE, 0xEE}), 8, 8,
         Bytes({6, 7, 8, 9, 10, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0})},
        {"16", 16,
         Bytes({1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0xEE, 0xEE, 0x11, 0, 0x12, 0, 0x13, 0, 0x14, 0, 0x15, 0, 0xEE, 0xEE}),
         12, 16,
         Bytes({0x11, 0, 0x12, 0, 0x13, 0, 0x14, 0, 0x15, 0, 0, 0, 0, 0, 0, 0,
                1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0, 0, 0, 0, 0, 0})},
        // Blue, green, red: pure green, then blue, red, white, a dark mix and black.
        {"24", 24,
         Repeat(Bytes({0, 0xFF, 0}), 5) + Bytes({0xEE})
             + Bytes({0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x04, 0x10, 0, 0, 0, 0xEE}),
         16, 16,
         Bytes({0x1F, 0, 0, 0xF8, 0xFF, 0xFF, 0x21, 0x10, 0, 0, 0, 0, 0, 0, 0, 0})
             + Repeat(Bytes({0xE0, 0x07}), 5) + std::string(6, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapBytes file;
        file.width = 5;
        file.height = 2;
        file.bits = c.bits;
        file.pixels = c.pixels;
        folder.Write("gfx/five.bmp", file.Encode());
        CBitmap bitmap;
        // The file is written with a forward slash and opened with a backslash, so every load here
        // also depends on the file layer accepting the backslash as a folder separator.
        ASSERT_EQ(bitmap.Load("gfx\\five.bmp"), 1);
        EXPECT_EQ(bitmap.GetWidth(), 5);
        EXPECT_EQ(bitmap.GetHeight(), 2);
        EXPECT_EQ(bitmap.GetFileRowSize(), c.fileRow);
        EXPECT_EQ(bitmap.GetPitch(), c.pitch);
        // A 24-bit file is converted while loading, so it reports the 2 bytes and 16 bits of its
        // buffer and not the depth stored in the file.
        EXPECT_EQ(bitmap.GetBytesPerPixel(), c.bits == 8 ? 1 : 2);
        EXPECT_EQ(bitmap.GetBitsPerPixel(), c.bits == 8 ? 8 : 16);
        EXPECT_EQ(Buffer(bitmap), c.buffer);
    }
}

// Four decoy bytes of 9 sit between the headers and the pixels. A loader that worked out the start
// of the pixels from the header and table sizes, instead of reading the offset field, would take
// the nines as the first pixel.
TEST(CBitmapTest, PixelsStartAtTheOffsetWhateverTheHeader)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    struct Case {
        const char* name;
        std::uint16_t bits;
        std::uint32_t infoSize;
        std::string table;
        std::string pixels; // four bytes of something else, then the pixel row
        std::string buffer;
    };
    const std::vector<Case> cases = {
        {"24 bits behind 124 bytes", 24, 124, "", Bytes({9, 9, 9, 9, 0, 0xFF, 0, 0}), Bytes({0xE0, 0x07})},
        {"24 bits behind 108 bytes", 24, 108, "", Bytes({9, 9, 9, 9, 0, 0, 0xFF, 0}), Bytes({0, 0xF8})},
        {"24 bits behind 40 bytes", 24, 40, "", Bytes({9, 9, 9, 9, 0xFF, 0, 0, 0}), Bytes({0x1F, 0})},
        {"8 bits behind 108 bytes and a table", 8, 108, Bytes({1, 2, 3, 0, 4, 5, 6, 0}), Bytes({9, 9, 9, 9, 7, 0, 0, 0}),
         Bytes({7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapBytes file;
        file.bits = c.bits;
        file.infoSize = c.infoSize;
        file.table = c.table;
        file.pixels = c.pixels;
        // The 14 is the size of the bitmap file header. For the 8-bit case this gives 14 + 108 + 8
        // + 4 = 134, which is just past the colour table and the decoy bytes.
        file.offset = 14 + c.infoSize + c.table.size() + 4;
        folder.Write("gfx/offset.bmp", file.Encode());
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load("gfx\\offset.bmp"), 1);
        // Only the bytes of the pixels themselves are compared; the rest of the buffer is row
        // padding, which other tests check.
        EXPECT_EQ(Buffer(bitmap).substr(0, c.buffer.size()), c.buffer);
    }
}

// Each case spoils a file in one respect, with extra fields set only where the fault needs them.
// Load and ReadPalette must both refuse the same bytes, so a header check that is loosened in one
// of them fails here.
TEST(CBitmapTest, RefusesHeadersItCannotTrust)
{
    TempDataFolder folder;
    struct Case {
        const char* name;
        BitmapBytes file;
        std::size_t cut = 0; ///< bytes kept of the file; 0 keeps all
    };
    // The change is applied to a fresh file with one padded row of pixel data, so nothing carries
    // over from one case to the next and the fault under test isn't simply a lack of pixels.
    const auto with = [](auto change) {
        BitmapBytes file;
        file.pixels = Bytes({1, 0, 0, 0});
        change(file);
        return file;
    };
    const std::vector<Case> cases = {
        {"not BM", with([](BitmapBytes& f) { f.magic = "BA"; })},
        {"cut inside the header", with([](BitmapBytes&) {}), 30},
        {"width 0", with([](BitmapBytes& f) { f.width = 0; })},
        {"width -1", with([](BitmapBytes& f) { f.width = -1; })},
        {"width 32768", with([](BitmapBytes& f) { f.width = 32768; })},
        {"height 32768", with([](BitmapBytes& f) { f.height = 32768; })},
        {"height -32768", with([](BitmapBytes& f) { f.height = -32768; })},
        {"over 256 MiB of pixels", with([](BitmapBytes& f) {
             // Each side is within its own limit of 32767, so only the product can be refused:
             // 32767 x 32767 x 2 is a little under 2 GiB. That still fits a signed 32-bit integer,
             // so a check for overflow alone would let it through.
             f.width = 32767;
             f.height = 32767;
             f.bits = 16;
         })},
        {"header of 12 bytes", with([](BitmapBytes& f) { f.infoSize = 12; })},
        {"header of 0xFFFFFFFF bytes", with([](BitmapBytes& f) { f.infoSize = 0xFFFFFFFF; })},
        {"header longer than the file", with([](BitmapBytes& f) { f.infoSize = 5000; })},
        {"300 colours at 8 bits", with([](BitmapBytes& f) { f.colours = 300; })},
        {"17 colours at 4 bits", with([](BitmapBytes& f) {
             // Four bits can name 16 colours, so a table of 17 is one more than any pixel could
             // use. The 300 colours at 8 bits fail in the same way against 256.
             f.bits = 4;
             f.colours = 17;
         })},
        {"2 bits", with([](BitmapBytes& f) { f.bits = 2; })},
        {"0 bits", with([](BitmapBytes& f) { f.bits = 0; })},
        {"4-bit runs (compression 2)", with([](BitmapBytes& f) {
             // Compression 1 is run-length coding of 8-bit pixels, 2 is that of 4-bit pixels and 3
             // means bit fields. Of the run-length kinds only the first is decoded, and only for
             // 8-bit pictures stored bottom row first.
             f.bits = 4;
             f.compression = 2;
         })},
        {"8-bit runs at 24 bits", with([](BitmapBytes& f) {
             f.bits = 24;
             f.compression = 1;
         })},
        {"8-bit runs top row first", with([](BitmapBytes& f) {
             f.compression = 1;
             f.height = -1;
         })},
        {"bit fields at 24 bits", with([](BitmapBytes& f) {
             f.bits = 24;
             f.compression = 3;
         })},
        {"compression 4", with([](BitmapBytes& f) { f.compression = 4; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.file.Encode();
        if (c.cut != 0) {
            // Thirty bytes hold the 14-byte file header and the first 16 bytes of the info header,
            // so the width and height can be read but the fields at the end can't.
            bytes.resize(c.cut);
        }
        folder.Write("gfx/bad.bmp", bytes);
        CBitmap bitmap;
        EXPECT_EQ(bitmap.Load("gfx\\bad.bmp"), 0);
        // A refused load must leave the bitmap empty, with no buffer and both sides 0, so that a
        // caller never sees a size without pixels behind it.
        EXPECT_EQ(bitmap.GetBits(), nullptr);
        EXPECT_EQ(bitmap.GetWidth(), 0);
        EXPECT_EQ(bitmap.GetHeight(), 0);
        CBitmap::ColourTable table{};
        EXPECT_EQ(CBitmap::ReadPalette("gfx\\bad.bmp", table), 0);
    }
    CBitmap missing;
    EXPECT_EQ(missing.Load("gfx\\missing.bmp"), 0);

    // The sides at their limit still load.
    BitmapBytes widest;
    // This pins the limit from the accepted side, since 32768 is refused above. The pitch rounds
    // 32767 up to 32768, one more than a signed 16-bit value can hold, so the pitch needs a wider
    // type than the sides.
    widest.width = 32767;
    folder.Write("gfx/widest.bmp", widest.Encode());
    CBitmap bitmap;
    EXPECT_EQ(bitmap.Load("gfx\\widest.bmp"), 1);
    EXPECT_EQ(bitmap.GetPitch(), 32768);
}

// The streams are partly malformed on purpose, yet every load must return 1. Whatever falls
// outside the picture is dropped and the pixels nobody wrote stay 0. The position starts at the
// left of the bottom row and moves up, while the buffer has the top row first.
TEST(CBitmapTest, RunLengthEscapesStayInsideThePicture)
{
    TempDataFolder folder;
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        std::string runs;
        std::string buffer; // top row first, pitch 8
    };
    // A first byte above 0 repeats the second byte that many times. A first byte of 0 is an
    // escape: 0 ends the line, 1 ends the picture, 2 moves by the next two bytes, and 3 or more
    // copies that many bytes, padded to an even count. In the literal case 0, 3, 1, 2, 3, 0 on a
    // row 2 wide, the 3 is dropped but still has to be read past, or the following codes would be
    // taken out of step.
    const std::vector<Case> cases = {
        {"all four escapes", 6, 4,
         Bytes({3, 7,                  // bottom row: three 7s
                0, 0,                  // end of line before the row is full
                0, 2, 3, 1,            // three right, one up: row 2, x 3
                0, 3, 0xA, 0xB, 0xC, 0, // three bytes as they are, and a pad byte
                0, 0,                  // top row
                10, 5,                 // ten 5s cut at the row's end
                0, 0,                  // above the top row: decoding stops
                2, 9, 0, 1}),
         Bytes({5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0xA, 0xB, 0xC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 0, 0, 0, 0, 0})},
        {"two runs in a row", 4, 1, Bytes({2, 1, 2, 3, 0, 1}), Bytes({1, 1, 3, 3, 0, 0, 0, 0})},
        {"end of picture", 2, 1, Bytes({1, 4, 0, 1, 1, 9}), Bytes({4, 0, 0, 0, 0, 0, 0, 0})},
        {"literal run past the row's end", 2, 1, Bytes({0, 3, 1, 2, 3, 0, 1, 9, 0, 1}), Bytes({1, 2, 0, 0, 0, 0, 0, 0})},
        {"delta above the top row", 2, 2, Bytes({0, 2, 0, 9, 1, 3, 0, 1}), std::string(16, '\0')},
        {"delta past the row's end", 2, 1, Bytes({0, 2, 200, 0, 1, 3, 0, 1}), std::string(8, '\0')},
        {"file ends before the end of picture", 2, 2, Bytes({2, 6}), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 6, 6, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapBytes file;
        file.width = c.width;
        file.height = c.height;
        file.compression = 1;
        file.pixels = c.runs;
        folder.Write("gfx/runs.bmp", file.Encode());
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load("gfx\\runs.bmp"), 1);
        EXPECT_EQ(Buffer(bitmap), c.buffer);
    }
}

// Depths below 16 other than 1 become one byte a pixel, 1 bit stays packed, and 16 bits and more
// end as 16-bit pixels. Conversions target the video format, which is set to RGB565 here, so the
// expected bytes hold only for that format.
TEST(CBitmapTest, EachDepthLandsAsItsOwnKindOfPixel)
{
    TempDataFolder folder;
    PixelFormatFor format(CVideo::kRGB565);
    struct Case {
        const char* name;
        BitmapBytes file;
        std::int32_t bitsPerPixel;
        std::string buffer; // top row first
    };
    const auto make = [](std::int32_t width, std::int32_t height, std::uint16_t bits, std::string pixels,
                         std::uint32_t compression = 0, std::string masks = "", std::uint32_t infoSize = 40) {
        BitmapBytes file;
        file.width = width;
        file.height = height;
        file.bits = bits;
        file.pixels = std::move(pixels);
        file.compression = compression;
        file.masks = std::move(masks);
        file.infoSize = infoSize;
        return file;
    };
    // The masks are 32-bit values, low byte first, in the order red, green, blue: here 0xF800,
    // 0x07E0 and 0x001F. The next two sets follow the same layout.
    const std::string masks565 = Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0});
    const std::string masks555 = Bytes({0, 0x7C, 0, 0, 0xE0, 0x03, 0, 0, 0x1F, 0, 0, 0});
    const std::string masks888 = Bytes({0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0});
    // With 5-5-5 masks a full green of 0x03E0 becomes 0x07E0, so 31 of 31 widens to 63 of 63 and
    // doesn't stop at 62. Without masks a 16-bit pixel is copied untouched, as 0x1234 shows. The
    // negative height marks a file whose first row is already the top one, so its rows keep their
    // order.
    const std::vector<Case> cases = {
        {"4 bits widen to a byte", make(3, 1, 4, Bytes({0x12, 0x30, 0xEE, 0xEE})), 8, Bytes({1, 2, 3, 0, 0, 0, 0, 0})},
        // A 33-pixel row takes 8 bytes of the file, of which 5 hold the pixels.
        {"1 bit stays packed", make(33, 2, 1, Bytes({1, 2, 3, 4, 0x80, 0xEE, 0xEE, 0xEE, 0xA5, 0x5A, 0xFF, 0, 0x80, 0xEE, 0xEE, 0xEE})),
         1, Bytes({0xA5, 0x5A, 0xFF, 0, 0x80, 0, 0, 0, 1, 2, 3, 4, 0x80, 0, 0, 0})},
        {"16 bits as stored", make(1, 1, 16, Bytes({0x34, 0x12, 0, 0})), 16, Bytes({0x34, 0x12, 0, 0, 0, 0, 0, 0})},
        {"16 bits with 5-6-5 masks", make(2, 1, 16, Bytes({0xE0, 0x07, 0x00, 0xF8}), 3, masks565), 16,
         Bytes({0xE0, 0x07, 0x00, 0xF8, 0, 0, 0, 0})},
        {"16 bits with 5-5-5 masks", make(3, 1, 16, Bytes({0xE0, 0x03, 0x00, 0x7C, 0x01, 0, 0, 0}), 3, masks555), 16,
         Bytes({0xE0, 0x07, 0x00, 0xF8, 0x01, 0, 0, 0})},
        {"32 bits lose their alpha", make(2, 1, 32, Bytes({0, 0xFF, 0, 0x80, 0xFF, 0, 0, 0xFF})), 16,
         Bytes({0xE0, 0x07, 0x1F, 0, 0, 0, 0, 0})},
        {"32 bits with masks", make(2, 1, 32, Bytes({0, 0xFF, 0, 0, 0, 0, 0xFF, 0x40}), 3, masks888), 16,
         Bytes({0xE0, 0x07, 0x00, 0xF8, 0, 0, 0, 0})},
        {"32 bits with the masks inside a 124-byte header", make(1, 1, 32, Bytes({0, 0, 0xFF, 0}), 3, masks888, 124), 16,
         Bytes({0x00, 0xF8, 0, 0, 0, 0, 0, 0})},
        {"top row first", make(1, -2, 8, Bytes({1, 0, 0, 0, 2, 0, 0, 0})), 8, Bytes({1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("gfx/depth.bmp", c.file.Encode());
        CBitmap bitmap;
        ASSERT_EQ(bitmap.Load("gfx\\depth.bmp"), 1);
        EXPECT_EQ(bitmap.GetBitsPerPixel(), c.bitsPerPixel);
        EXPECT_EQ(Buffer(bitmap), c.buffer);
    }
}

// Missing pixel data is no reason to refuse a file whose header is sound. Rows are read from the
// bottom up, so the single row present lands in the last 8 bytes of the buffer and the 16 bytes of
// the two rows above it stay zero.
TEST(CBitmapTest, ShortPixelDataLeavesTheRestBlack)
{
    TempDataFolder folder;
    BitmapBytes file;
    file.width = 2;
    file.height = 3;
    file.pixels = Bytes({4, 5, 0, 0}); // the bottom row only
    folder.Write("gfx/short.bmp", file.Encode());
    CBitmap bitmap;
    ASSERT_EQ(bitmap.Load("gfx\\short.bmp"), 1);
    EXPECT_EQ(Buffer(bitmap), std::string(16, '\0') + Bytes({4, 5, 0, 0, 0, 0, 0, 0}));
}

// ReadPixels is called on an empty bitmap and writes to memory of the caller, so the size has to
// come from the file's own headers. The caller's pitch may be wider than the row but not narrower
// than its pixels.
TEST(CBitmapTest, ReadPixelsSettlesThePitch)
{
    TempDataFolder folder;
    BitmapBytes file;
    file.width = 5;
    file.height = 2;
    file.pixels = Bytes({1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 8, 9, 10, 0, 0, 0});
    folder.Write("gfx/five.bmp", file.Encode());
    struct Case {
        std::int32_t pitch;
        int result;
        std::int32_t storedPitch;
    };
    // -1 on a bitmap without a pitch takes the file's row size.
    for (const Case c : {Case{-1, 1, 8}, Case{12, 1, 12}, Case{4, 0, 4}}) {
        SCOPED_TRACE(c.pitch);
        // The buffer is large enough for the widest case, 2 rows of 12 bytes, and its 0xCC filling
        // can't be mistaken for a pixel of the file.
        std::vector<std::uint8_t> destination(32, 0xCC);
        CFile open("gfx\\five.bmp");
        CBitmap bitmap;
        ASSERT_EQ(bitmap.ReadPixels(open, destination.data(), c.pitch), c.result);
        // The pitch is stored even when the read is refused: 4 is too small for five pixels and
        // gives result 0, but GetPitch() still returns 4 afterwards.
        EXPECT_EQ(bitmap.GetPitch(), c.storedPitch);
        if (c.result == 1) {
            EXPECT_EQ(destination[0], 6);
            // The first pixel of the top row and the last pixel of the bottom row together prove
            // both the flip and the step between rows. With pitch 12 the second one is at 12 + 4 =
            // 16.
            EXPECT_EQ(destination[static_cast<std::size_t>(c.storedPitch) + 4], 5);
        }
    }
}

// The result is the number of colours read, or 0 when there is no usable table. The table follows
// the info header, so the longer headers of 108 and 124 bytes shift where it starts.
TEST(CBitmapTest, ReadPaletteTakesTheDeclaredColours)
{
    TempDataFolder folder;
    const std::string two = Bytes({10, 20, 30, 0, 40, 50, 60, 0});
    struct Case {
        const char* name;
        std::uint16_t bits;
        std::uint32_t infoSize;
        std::uint32_t colours;
        std::string table;
        int result;
    };
    // A colour count of 0 means as many as the depth allows. At 4 bits that is 16 entries of 4
    // bytes, which the table supplies as 8 + 56 bytes. At 8 bits it is 256 entries, or 1024 bytes,
    // and a file with 8 bytes of table is refused rather than read in part.
    const std::vector<Case> cases = {
        {"two declared behind 108 bytes", 8, 108, 2, two, 2},
        {"two declared behind 124 bytes", 8, 124, 2, two, 2},
        {"0 at 4 bits declares 16", 4, 40, 0, two + std::string(14 * 4, '\0'), 16},
        {"0 at 8 bits declares 256, but two are there", 8, 40, 0, two, 0},
        {"24 bits have no table", 24, 40, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapBytes file;
        file.bits = c.bits;
        file.infoSize = c.infoSize;
        file.colours = c.colours;
        file.table = c.table;
        file.pixels = Bytes({0, 0, 0, 0});
        folder.Write("gfx/palette.bmp", file.Encode());
        CBitmap::ColourTable table;
        // The filling shows that ReadPalette itself zeroes the entries past the declared ones;
        // with a table that started out as zeros the last check would prove nothing.
        table.fill(0xAB);
        ASSERT_EQ(CBitmap::ReadPalette("gfx\\palette.bmp", table), c.result);
        if (c.result == 0) {
            // After a refusal the contents of the table are left unchecked, so callers should go
            // by the result alone.
            continue;
        }
        EXPECT_EQ(std::string(table.begin(), table.begin() + 8), two);
        EXPECT_EQ(std::string(table.begin() + 8, table.end()), std::string(table.size() - 8, '\0'));
    }
    CBitmap::ColourTable table{};
    EXPECT_EQ(CBitmap::ReadPalette("gfx\\missing.bmp", table), 0);
}

TEST(CBitmapTest, SizedBuffersAreClearedAndAligned)
{
    struct Case {
        std::int32_t bits;
        std::int32_t bytesPerPixel;
        std::uint32_t colours;
        std::int32_t pitch;
    };
    // The rows are 10 pixels wide: 10 bytes round up to 16, and 20 bytes to 24. A request for 24
    // bits yields the same 16-bit buffer as a request for 16.
    for (const Case c : {Case{8, 1, 256, 16}, Case{16, 2, 65536, 24}, Case{24, 2, 65536, 24}}) {
        SCOPED_TRACE(c.bits);
        CBitmap bitmap(10, 3, c.bits);
        EXPECT_EQ(bitmap.GetBytesPerPixel(), c.bytesPerPixel);
        EXPECT_EQ(bitmap.GetColourCount(), c.colours);
        EXPECT_EQ(bitmap.GetPitch(), c.pitch);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bitmap.GetBits()) % 8, 0u);
        // For 16 bits this is 2 x 24 + 3 x 2 = 54 bytes from the start. Rows must be stepped by
        // the pitch, since the 20 bytes of pixels alone would land inside the padding of an
        // earlier row.
        EXPECT_EQ(bitmap.GetPixelAddress(3, 2), bitmap.GetBits() + 2 * c.pitch + 3 * c.bytesPerPixel);
        EXPECT_EQ(Buffer(bitmap), std::string(static_cast<std::size_t>(3 * c.pitch), '\0'));
        bitmap.FreePixels();
        EXPECT_EQ(bitmap.GetBits(), nullptr);
    }
}

} // namespace

namespace {

/// A fixture file of tests/fixtures/bitmaps, copied into the data folder.
void CopyFixture(const TempDataFolder& folder, const std::string& name)
{
    // Binary mode keeps line-end bytes in the picture from being translated on Windows. If the
    // fixture can't be opened an empty file is written, and the failure only shows at the size
    // checks of the test.
    std::ifstream in(std::string(BRANNOCH_FIXTURES) + "/bitmaps/" + name, std::ios::binary);
    folder.Write(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::uint16_t Pixel16(CBitmap& bitmap, std::int32_t x, std::int32_t y)
{
    const std::uint8_t* at = bitmap.GetPixelAddress(x, y);
    // The pixel is put together from single bytes, low byte first, so the result doesn't depend on
    // the machine's byte order. The shift binds tighter than the or.
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

// The same six colours are stored in five encodings and must come out alike, apart from the grey.
// In the 5-6-5 file that grey is 0x7BEF, with red 15, green 31 and blue 15; green loses its lowest
// bit and becomes 15, which gives 0x3DEF.
TEST(CBitmapTest, ImageMagicksTrueColourFilesGiveTheirColours)
{
    TempDataFolder folder;
    PixelFormatFor rgb555(CVideo::kRGB555);
    // Red, green, blue; white, black, grey in RGB555. Grey 128 is 16 of 31 from 8-bit
    // channels; the 16-bit files hold it as 15 already (0x3DEF, 0x7BEF).
    struct Case {
        const char* name;
        std::uint16_t grey;
    };
    const Case cases[] = {{"rgb24.bmp", 0x4210},  {"rgb24-bmp3.bmp", 0x4210}, {"rgb565.bmp", 0x3DEF},
                          {"rgb555.bmp", 0x3DEF}, {"alpha32.bmp", 0x4210}};
    for (const auto& [name, grey] : cases) {
        SCOPED_TRACE(name);
        const std::uint16_t expected[2][3] = {{0x7C00, 0x03E0, 0x001F}, {0x7FFF, 0x0000, grey}};
        CopyFixture(folder, name);
        CBitmap bitmap(name);
        // The constructor that takes a name returns no result, so a failed load shows here as
        // width 0. The fatal check stops the test before pixels are read from a missing buffer.
        ASSERT_EQ(bitmap.GetWidth(), 3);
        ASSERT_EQ(bitmap.GetHeight(), 2);
        EXPECT_EQ(bitmap.GetBitsPerPixel(), 16);
        for (std::int32_t y = 0; y < 2; ++y) {
            for (std::int32_t x = 0; x < 3; ++x) {
                EXPECT_EQ(Pixel16(bitmap, x, y), expected[y][x]) << x << ", " << y;
            }
        }
    }
}

// The program that wrote a file is free to order its palette as it likes, so the indices aren't
// compared. Each index is looked up in the file's own table and the colour found there is checked
// instead.
TEST(CBitmapTest, ImageMagicksPaletteFilesGiveIndicesOfTheirColours)
{
    TempDataFolder folder;
    struct Case {
        const char* name;
        std::int32_t width;
        std::vector<std::array<int, 3>> colours; ///< red, green, blue of each pixel, top row first
    };
    std::vector<std::array<int, 3>> twenty;
    for (int i = 0; i < 20; ++i) {
        // The three channels run differently, so swapped channels or swapped pixels can't go
        // unnoticed. Pixel 7 is 84, 171 and 259 % 256 = 3.
        twenty.push_back({12 * i, 255 - 12 * i, 37 * i % 256});
    }
    const std::vector<std::array<int, 3>> six = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                                                 {255, 255, 255}, {0, 0, 0}, {128, 128, 128}};
    const Case cases[] = {{"pal8.bmp", 5, twenty}, {"pal8-rle.bmp", 5, twenty}, {"pal4.bmp", 3, six}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyFixture(folder, c.name);
        CBitmap bitmap(c.name);
        CBitmap::ColourTable table{};
        ASSERT_GT(CBitmap::ReadPalette(c.name, table), 0);
        ASSERT_EQ(bitmap.GetWidth(), c.width);
        EXPECT_EQ(bitmap.GetBitsPerPixel(), 8);
        for (std::size_t i = 0; i < c.colours.size(); ++i) {
            // The list runs along the rows from the top, so in a picture 5 wide entry 7 is at x 2,
            // y 1.
            const std::int32_t x = static_cast<std::int32_t>(i) % c.width;
            const std::int32_t y = static_cast<std::int32_t>(i) / c.width;
            const std::size_t index = *bitmap.GetPixelAddress(x, y);
            // An entry is four bytes in the order blue, green, red and one unused, which is why
            // red is at offset 2.
            EXPECT_EQ(table[index * 4 + 2], c.colours[i][0]) << x << ", " << y;
            EXPECT_EQ(table[index * 4 + 1], c.colours[i][1]) << x << ", " << y;
            EXPECT_EQ(table[index * 4 + 0], c.colours[i][2]) << x << ", " << y;
        }
    }
    // One bit a pixel stays packed, the leftmost pixel in the top bit.
    CopyFixture(folder, "mono1.bmp");
    CBitmap mono("mono1.bmp");
    CBitmap::ColourTable table{};
    ASSERT_EQ(CBitmap::ReadPalette("mono1.bmp", table), 2);
    ASSERT_EQ(mono.GetBitsPerPixel(), 1);
    // Which of the two indices is white is up to the file. Byte 4 is the blue channel of colour 1,
    // and 255 there means that a set bit is white.
    const int white = table[4] == 255 ? 1 : 0;
    const int top = white == 1 ? 0xA0 : 0x40; // white, black, white
    // Only the top three bits belong to the pixels compared, so the mask drops the rest of the
    // byte. White, black, white is 101, or 0xA0, when a set bit is white, and 010, or 0x40,
    // otherwise. The second row is the reverse of the first, hence the flip of the same three
    // bits.
    EXPECT_EQ(*mono.GetPixelAddress(0, 0) & 0xE0, top);
    EXPECT_EQ(*mono.GetPixelAddress(0, 1) & 0xE0, top ^ 0xE0);
}

} // namespace
