/** @file CFont.cpp Loading a bitmap font: its cells packed into glyphs and its registration by name. */
#include "graphics/CFont.h"

#include "data/CFile.h"
#include "data/DataPath.h"
#include "data/DebugLog.h"
#include "drawing/CBitmap.h"
#include "graphics/CFontDB.h"

#include <cstdio>

namespace {

// Turns a bitmap of stacked character cells into run-packed glyphs and answers the widths used to
// measure text. Load finds the file, registers the font, then cuts the bitmap into cells and
// passes each to EncodeGlyph, storing the result under the character's byte value. The width
// methods read that table and fall back to the bitmap's width where a character has no glyph.
constexpr unsigned kFirstCell = 33;
constexpr unsigned kLastCell = 255;
constexpr unsigned char kSpace = 32;
/// The space of a font is a sixth of its cell width.
constexpr std::int32_t kSpaceFraction = 6;
constexpr std::uint8_t kEmpty = 255;
// A run byte stores the length minus one in four bits, so 0 to 15 stand for 1 to 16 pixels.
constexpr int kLongestRun = 16;

/// The value a cell pixel packs as: 255 and 0 are empty, the rest ink by their low bits.
std::uint8_t InkOf(std::uint8_t pixel)
{
    // 255 is tested first, as its low bits alone would pack as ink 15.
    return pixel == kEmpty ? 0 : pixel & 0x0F;
}

} // namespace

int CFont::Load(const char* fileName, std::int32_t lineHeight, const char* characters)
{
    std::string path = fileName != nullptr ? fileName : "";
    // Only this copy is converted; the font is registered and named by the name as it was given.
    ConvertPathSeparators(path.data());
    if (!CFile::Exists(path.c_str())) {
        std::fprintf(stderr, "Font %s not found\n", path.c_str());
        return 0;
    }
    if (CFontDB* database = GetFontDatabase()) {
        database->Insert(fileName, this);
    }
    name_ = fileName;
    lineHeight_ = lineHeight;

    CBitmap bitmap(path.c_str());
    if (bitmap.GetBits() == nullptr) {
        LogSaveDebug("bitmap error %s.", path.c_str());
        return 0;
    }
    bitmapWidth_ = bitmap.GetWidth();
    glyphs_ = std::make_unique<std::array<std::unique_ptr<SGlyph>, 256>>();
    (*glyphs_)[kSpace] = std::make_unique<SGlyph>(SGlyph{{}, static_cast<std::int16_t>(bitmapWidth_ / kSpaceFraction)});

    std::vector<unsigned char> cells;
    // The order of this list is the order of the cells. A character listed twice keeps its later
    // cell, and a listed space replaces the default one made above.
    if (characters != nullptr) {
        for (const char* c = characters; *c != '\0'; ++c) {
            cells.push_back(static_cast<unsigned char>(*c));
        }
    } else {
        // The counter is wider than a byte, since a byte could not pass 255 to end the loop.
        for (unsigned c = kFirstCell; c <= kLastCell; ++c) {
            cells.push_back(static_cast<unsigned char>(c));
        }
    }
    // A bitmap shorter than its cells leaves the characters past its end without a
    // glyph, rather than packing rows it does not have.
    const std::int64_t rows = bitmap.GetHeight();
    for (std::size_t i = 0; i < cells.size() && lineHeight > 0; ++i) {
        const std::int64_t top = static_cast<std::int64_t>(i) * lineHeight;
        // With 100 rows and a line height of 16, six cells fill 96 rows and the seventh would end
        // at 112, so packing stops there.
        if (top + lineHeight > rows) {
            break;
        }
        const std::uint8_t* cell = bitmap.GetBits() + top * bitmap.GetPitch();
        (*glyphs_)[cells[i]] =
            std::make_unique<SGlyph>(EncodeGlyph(cell, bitmapWidth_, bitmap.GetPitch(), lineHeight));
    }
    return 1;
}

CFont::SGlyph CFont::EncodeGlyph(const std::uint8_t* cell, std::int32_t width, std::int32_t pitch,
                                 std::int32_t lineHeight)
{
    SGlyph glyph;
    std::int32_t boxWidth = 0;
    for (std::int32_t y = 0; y < lineHeight; ++y) {
        // Each row is searched only to the right of the widest column found so far. The raw pixel
        // is compared, so a 0 widens the box although it packs as empty.
        for (std::int32_t x = width - 1; x >= boxWidth; --x) {
            if (cell[y * pitch + x] != kEmpty) {
                boxWidth = x + 1;
                break;
            }
        }
    }
    if (boxWidth == 0) {
        glyph.width = 1;
        return glyph;
    }
    glyph.width = static_cast<std::int16_t>(boxWidth);

    // Starting from the first pixel's own value keeps the first run from being empty. The box is
    // at least one pixel here, so that pixel exists.
    std::uint8_t value = InkOf(cell[0]);
    int length = 0;
    for (std::int32_t y = 0; y < lineHeight; ++y) {
        for (std::int32_t x = 0; x < boxWidth; ++x) {
            const std::uint8_t ink = InkOf(cell[y * pitch + x]);
            // Twenty pixels of ink 2 become 0x2F for sixteen and 0x23 for the other four.
            if (ink != value || length == kLongestRun) {
                glyph.data.push_back(static_cast<std::uint8_t>(value << 4 | (length - 1)));
                value = ink;
                length = 0;
            }
            ++length;
        }
    }
    // The loop writes a run only when the next one starts, so the last is written here.
    glyph.data.push_back(static_cast<std::uint8_t>(value << 4 | (length - 1)));
    return glyph;
}

const CFont::SGlyph* CFont::GetGlyph(unsigned char character) const
{
    return glyphs_ != nullptr ? (*glyphs_)[character].get() : nullptr;
}

std::int32_t CFont::SpaceWidth() const
{
    const SGlyph* space = GetGlyph(kSpace);
    return space != nullptr ? space->width : bitmapWidth_;
}

std::int32_t CFont::MeasuredWidth(unsigned char character) const
{
    const SGlyph* glyph = GetGlyph(character);
    return glyph != nullptr ? glyph->width : bitmapWidth_;
}
