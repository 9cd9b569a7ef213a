/** @file CFontTest.cpp Tests of the bitmap fonts: packing cells, loading, drawing with escapes, measuring and wrapping. */
#include "graphics/CFont.h"

#include "drawing/CImage.h"
#include "graphics/CFontDB.h"
#include "support/BitmapBytes.h"
#include "support/PixelFormatFor.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Windows::RECT;

constexpr std::int32_t kCellWidth = 6; ///< so the space is one pixel wide
constexpr std::int32_t kLineHeight = 3;
constexpr std::uint8_t E = 255; ///< an empty pixel of a cell

using Cell = std::vector<std::uint8_t>; ///< kCellWidth x kLineHeight, top row first

/// The cell most characters have: ink 5 at the top left, ink 9 at the bottom of the
/// second column, so each is 2 wide.
Cell PlainCell()
{
    Cell cell(kCellWidth * kLineHeight, E);
    cell[0] = 5;
    cell[2 * kCellWidth + 1] = 9;
    return cell;
}

/// "@" shows every kind of pixel: ink 1..4, a 0 (empty, yet it counts for the width).
Cell AtCell()
{
    return {1, E, 2, E, E, E, //
            E, 3, E, E, E, E, //
            0, E, E, 4, E, E};
}

/// A font file of cells for 33, 34 ... in order, given for some characters; the others
/// are plain, "!" empty.
std::string FontFile(std::size_t cellCount, const std::map<unsigned char, Cell>& cells = {})
{
    std::string topDown;
    for (std::size_t i = 0; i < cellCount; ++i) {
        const auto c = static_cast<unsigned char>(33 + i);
        Cell cell = c == '!' ? Cell(kCellWidth * kLineHeight, E) : c == '@' ? AtCell() : PlainCell();
        if (const auto found = cells.find(c); found != cells.end()) {
            cell = found->second;
        }
        topDown.append(cell.begin(), cell.end());
    }
    BitmapBytes file;
    file.width = kCellWidth;
    file.height = static_cast<std::int32_t>(cellCount) * kLineHeight;
    file.bits = 8;
    const std::size_t rows = topDown.size() / kCellWidth;
    for (std::size_t row = rows; row-- > 0;) {
        file.pixels += topDown.substr(row * kCellWidth, kCellWidth);
        file.pixels.append(2, '\0'); // rows padded to 8 bytes
    }
    return file.Encode();
}

class CFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        CreateFontDatabase();
        folder_.Write("gfx/fonts/test.bmp", FontFile(223));
        ASSERT_EQ(font_.Load("gfx\\fonts\\test.bmp", kLineHeight), 1);
        image_.Fill(kPaper);
    }
    void TearDown() override { DeleteFontDatabase(); }

    /// The pixels of the image in a rectangle, row by row; K stands for the paper.
    std::vector<std::uint16_t> Pixels(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        std::vector<std::uint16_t> pixels;
        for (std::int32_t y = top; y < bottom; ++y) {
            for (std::int32_t x = left; x < right; ++x) {
                pixels.push_back(PixelAt(image_, x, y));
            }
        }
        return pixels;
    }

    static constexpr std::uint16_t kPaper = 0x1234;
    static constexpr std::uint16_t kInk = 0x7C00;

    TempDataFolder folder_;
    StandInVideo video_{64, 32};
    CFont font_;
    CImage image_{64, 32, 16, 1};
};

TEST(CFontEncodeTest, CellsPackIntoRunsOfValueAndLength)
{
    struct Case {
        const char* what;
        std::int32_t width;
        std::int32_t height;
        std::vector<std::uint8_t> cell;
        std::int16_t glyphWidth;
        std::vector<std::uint8_t> data;
    };
    const Case cases[] = {
        {"all 255: one pixel, no runs", 3, 2, {E, E, E, E, E, E}, 1, {}},
        {"ink ending a row and starting the next shares a run", 3, 2, {E, 5, 5, 5, E, E}, 3, {0x00, 0x52, 0x01}},
        {"a run holds at most 16 pixels", 4, 5, std::vector<std::uint8_t>(20, 1), 4, {0x1F, 0x13}},
        {"0 is empty but counts for the width; values keep their low bits", 3, 1, {0x21, 0, E}, 2, {0x10, 0x00}},
        {"the widest row sets the box", 4, 2, {7, E, E, E, E, E, 7, E}, 3, {0x70, 0x03, 0x70}},
    };
    for (const Case& c : cases) {
        const CFont::SGlyph glyph = CFont::EncodeGlyph(c.cell.data(), c.width, c.width, c.height);
        EXPECT_EQ(glyph.width, c.glyphWidth) << c.what;
        EXPECT_EQ(glyph.data, c.data) << c.what;
    }
}

TEST_F(CFontTest, AFontIsFoundByItsNameAndItsCellsStandForThirtyThreeOn)
{
    EXPECT_EQ(CFontDB::GetFont(GetFontDatabase(), "GFX\\Fonts\\TEST.bmp"), &font_);
    EXPECT_STREQ(font_.GetName(), "gfx\\fonts\\test.bmp");
    EXPECT_EQ(font_.GetBitmapWidth(), kCellWidth);
    ASSERT_NE(font_.GetGlyph(' '), nullptr);
    EXPECT_EQ(font_.GetGlyph(' ')->width, 1); // a sixth of the cell
    EXPECT_TRUE(font_.GetGlyph(' ')->data.empty());
    EXPECT_EQ(font_.GetGlyph('!')->width, 1);
    EXPECT_EQ(font_.GetGlyph('@')->width, 4);
    EXPECT_EQ(font_.GetGlyph(255)->width, 2);
    EXPECT_EQ(font_.GetGlyph('\n'), nullptr);
    EXPECT_EQ(font_.GetGlyph(31), nullptr);
}

TEST_F(CFontTest, AMissingFileIsReportedAndNeverRegistered)
{
    CFont missing;
    testing::internal::CaptureStderr();
    EXPECT_EQ(missing.Load("gfx\\fonts\\none.bmp", 14), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Font gfx/fonts/none.bmp not found\n");
    EXPECT_EQ(CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\none.bmp"), nullptr);
    EXPECT_EQ(CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\other.bmp"), nullptr);
    EXPECT_EQ(CFontDB::GetFont(nullptr, "gfx\\fonts\\test.bmp"), nullptr);
    // A file that is no bitmap is registered, logged and has no glyphs.
    folder_.Write("gfx/fonts/bad.bmp", "not a bitmap");
    CFont bad;
    EXPECT_EQ(bad.Load("gfx\\fonts\\bad.bmp", 14), 0);
    EXPECT_EQ(CFontDB::GetFont(GetFontDatabase(), "gfx\\fonts\\bad.bmp"), &bad);
    EXPECT_NE(folder_.Read("savedebug.txt").find("bitmap error gfx/fonts/bad.bmp."), std::string::npos);
    EXPECT_EQ(bad.GetGlyph(' '), nullptr);
    // Such a font measures and draws nothing.
    EXPECT_EQ(missing.GetTextWidth("ABC"), 0);
    EXPECT_EQ(missing.DrawText("ABC", 5, 0, &image_, kInk, nullptr), 5);
    EXPECT_EQ(Pixels(0, 0, 64, 32), std::vector<std::uint16_t>(64 * 32, kPaper));
}

TEST_F(CFontTest, ABitmapShorterThanItsCellsLeavesTheRestWithoutGlyphs)
{
    folder_.Write("gfx/fonts/short.bmp", FontFile(2)); // "!" and '"' only
    CFont font;
    ASSERT_EQ(font.Load("gfx\\fonts\\short.bmp", kLineHeight), 1);
    EXPECT_NE(font.GetGlyph('"'), nullptr);
    EXPECT_EQ(font.GetGlyph('#'), nullptr);
    EXPECT_EQ(font.GetGlyph(255), nullptr);
    EXPECT_EQ(font.GetTextWidth("#"), kCellWidth); // measured as the bitmap's width
    EXPECT_EQ(font.DrawText("#\"", 0, 0, &image_, kInk, nullptr), 2); // "#" skipped, no advance

    // A list gives the cells in its order.
    CFont listed;
    ASSERT_EQ(listed.Load("gfx\\fonts\\short.bmp", kLineHeight, "@A"), 1);
    EXPECT_EQ(listed.GetGlyph('@')->width, 1);
    EXPECT_EQ(listed.GetGlyph('A')->width, 2);
    EXPECT_EQ(listed.GetGlyph('!'), nullptr);
}

TEST_F(CFontTest, AGlyphIsDrawnPixelByPixelAsItsCell)
{
    constexpr std::uint16_t K = kPaper;
    constexpr std::uint16_t I = kInk;
    EXPECT_EQ(font_.DrawText("@", 10, 4, &image_, kInk, nullptr), 14);
    // One pixel around the 4 x 3 box: ink where the cell holds 1..4, paper elsewhere.
    const std::vector<std::uint16_t> expected = {
        K, K, K, K, K, K, //
        K, I, K, I, K, K, //
        K, K, I, K, K, K, //
        K, K, K, K, I, K, //
        K, K, K, K, K, K,
    };
    EXPECT_EQ(Pixels(9, 3, 15, 8), expected);

    // Into an 8-bit picture the values go as they are; the shadow flag adds 0 below right.
    CImage eight(16, 8, 8, 1);
    eight.FillBytes(200);
    font_.DrawTextInColor("@", 2, 1, &eight, kInk, nullptr);
    const std::vector<std::vector<std::uint8_t>> rows = {
        {200, 200, 200, 200, 200, 200, 200},
        {200, 200, 1, 200, 2, 200, 200},
        {200, 200, 200, 3, 200, 0, 200},
        {200, 200, 200, 200, 0, 4, 200},
        {200, 200, 200, 200, 200, 200, 0},
    };
    for (std::int32_t y = 0; y < 5; ++y) {
        for (std::int32_t x = 0; x < 7; ++x) {
            EXPECT_EQ(ByteAt(eight, x, y), rows[y][x]) << x << ", " << y;
        }
    }
}

TEST_F(CFontTest, OnlyBackslashNBreaksALineWithTheseFonts)
{
    // "AB\nCD": the second line starts at the start x one line lower.
    EXPECT_EQ(font_.DrawText("AB\\nCD", 10, 2, &image_, kInk, nullptr), 14);
    EXPECT_EQ(PixelAt(image_, 10, 2), kInk);   // A
    EXPECT_EQ(PixelAt(image_, 12, 2), kInk);   // B
    EXPECT_EQ(PixelAt(image_, 10, 5), kInk);   // C
    EXPECT_EQ(PixelAt(image_, 12, 5), kInk);   // D
    EXPECT_EQ(PixelAt(image_, 14, 2), kPaper); // nothing after B on the first line
    // CR LF have no glyph here: skipped, one line of four letters.
    image_.Fill(kPaper);
    EXPECT_EQ(font_.DrawText("AB\r\nCD", 10, 2, &image_, kInk, nullptr), 18);
    EXPECT_EQ(PixelAt(image_, 16, 2), kInk);
    EXPECT_EQ(PixelAt(image_, 10, 5), kPaper);
    // A backslash before anything else draws that character.
    EXPECT_EQ(font_.DrawText("\\\\A", 0, 20, &image_, kInk, nullptr), 4);
    EXPECT_EQ(font_.DrawText("\\@", 0, 20, &image_, kInk, nullptr), 4);

    // A font with glyphs for CR and LF breaks lines at them, a CR LF pair once.
    folder_.Write("gfx/fonts/lines.bmp", FontFile(4));
    CFont lines;
    ASSERT_EQ(lines.Load("gfx\\fonts\\lines.bmp", kLineHeight, "AB\r\n"), 1);
    struct Case {
        const char* text;
        std::int32_t rowOfB;
    };
    for (const Case c : {Case{"A\r\nB", 3}, Case{"A\n\rB", 3}, Case{"A\n\nB", 3}, Case{"A\r\n\nB", 6}}) {
        image_.Fill(kPaper);
        EXPECT_EQ(lines.DrawText(c.text, 10, 0, &image_, kInk, nullptr), 12) << c.text;
        EXPECT_EQ(PixelAt(image_, 10, c.rowOfB), kInk) << c.text;
    }
}

TEST_F(CFontTest, TheFormsDifferInTheirStartAndTheirShadow)
{
    using Draw = std::int32_t (CFont::*)(const char*, std::int32_t, std::int32_t, CImage*, std::uint16_t, const RECT*);
    struct Case {
        const char* what;
        Draw draw;
        std::int32_t startX;
        bool shadow;
    };
    // "@A" is 6 wide; drawn from (20, 1) at the left. The form that draws a text as
    // typed has no shadow either.
    const Case cases[] = {
        {"as typed", &CFont::DrawTextPlain, 20, false}, // in the second round after a shadowed form
        {"plain", &CFont::DrawText, 20, false},
        {"in colour", &CFont::DrawTextInColor, 20, true},
        {"centred", &CFont::DrawTextCentered, 17, false},
        {"centred in colour", &CFont::DrawTextCenteredInColor, 17, true},
        {"right", &CFont::DrawTextRight, 14, false},
        {"right in colour", &CFont::DrawTextRightInColor, 14, true},
    };
    for (bool again : {false, true}) { // each form sets the flag of its own, whatever ran before
        for (const Case& c : cases) {
            CImage eight(40, 8, 8, 1);
            eight.FillBytes(200);
            EXPECT_EQ((font_.*c.draw)("@A", 20, 1, &eight, kInk, nullptr), c.startX + 6) << c.what << again;
            EXPECT_EQ(ByteAt(eight, c.startX, 1), 1) << c.what << again;
            // The shadow of the "@"'s ink at (2, 0), one below and right of it.
            EXPECT_EQ(ByteAt(eight, c.startX + 3, 2), c.shadow ? 0 : 200) << c.what << again;
        }
    }
}

TEST_F(CFontTest, EscapesSwitchTheColour)
{
    PixelFormatFor format(CVideo::kRGB555);
    struct Case {
        const char* text;
        std::uint16_t colourOfLastLetter;
        std::int32_t endX;
    };
    const std::uint16_t given = CVideo::MakeColor(10, 20, 30);
    const Case cases[] = {
        {"%070A", CVideo::MakeColor(0, 224, 0), 2},
        {"%700A", CVideo::MakeColor(0, 0, 224), 2},
        {"%007A", CVideo::MakeColor(224, 0, 0), 2},
        {"\xA7YA", CVideo::MakeColor(240, 220, 176), 2},
        {"\xA7WA", CVideo::MakeColor(255, 255, 255), 2},
        {"\xA7" "BA", CVideo::MakeColor(0, 0, 0), 2},
        {"\xA7YA\xA7\xA7" "A", given, 4},
        {"% A", given, 5},        // "%", a space, "A"
        {"\xA7xA", given, 5},     // 0xA7 and anything else: a space's advance, then "x" and "A"
    };
    for (const Case& c : cases) {
        image_.Fill(kPaper);
        const std::int32_t end = font_.DrawText(c.text, 0, 0, &image_, given, nullptr);
        EXPECT_EQ(end, c.endX) << c.text;
        EXPECT_EQ(PixelAt(image_, end - 2, 0), c.colourOfLastLetter) << c.text;
    }
    image_.Fill(kPaper);
    font_.DrawText("% A", 0, 0, &image_, given, nullptr);
    EXPECT_EQ(PixelAt(image_, 0, 0), given); // the "%" glyph itself
}

TEST_F(CFontTest, ThePlainFormDrawsEveryEscapeAsItsGlyphsInTheGivenColour)
{
    PixelFormatFor format(CVideo::kRGB555);
    const std::uint16_t given = CVideo::MakeColor(10, 20, 30);
    struct Case {
        const char* text;
        std::int32_t endX; // two pixels a glyph, on one line
    };
    const Case cases[] = {{"%070A", 10}, {"\xA7YA", 6}, {"A\\nA", 8}, {"A%", 4}};
    for (const Case& c : cases) {
        image_.Fill(kPaper);
        EXPECT_EQ(font_.DrawTextPlain(c.text, 0, 0, &image_, given, nullptr), c.endX) << c.text;
        for (std::int32_t x = 0; x < c.endX; x += 2) {
            EXPECT_EQ(PixelAt(image_, x, 0), given) << c.text << " at " << x;
        }
        EXPECT_EQ(PixelAt(image_, 0, kLineHeight), kPaper) << c.text << ": no second line";
    }
    // The escapes count again in the other forms afterwards.
    image_.Fill(kPaper);
    EXPECT_EQ(font_.DrawText("%070A", 0, 0, &image_, given, nullptr), 2);
    EXPECT_EQ(PixelAt(image_, 0, 0), CVideo::MakeColor(0, 224, 0));
}

TEST_F(CFontTest, AnEscapeCutShortByTheEndEndsTheText)
{
    const char* texts[] = {"A%", "A%7", "A%70", "A\\"};
    for (const char* text : texts) {
        EXPECT_EQ(font_.DrawText(text, 0, 0, &image_, kInk, nullptr), 2) << text;
        EXPECT_EQ(font_.GetTextWidth(text), 2) << text;
        EXPECT_EQ(font_.WrapText(text, 100), 1) << text;
    }
    EXPECT_EQ(font_.GetTextWidth("A\xA7x"), 2);
    EXPECT_EQ(font_.GetColourAtEnd("\xA7" "12", kInk), kInk);
}

TEST_F(CFontTest, TextsMeasureTheSumOfTheirAdvances)
{
    struct Case {
        const char* text;
        std::int32_t width;
    };
    const Case cases[] = {
        {"AB", 4},        {"A B", 5},          {"A\xA0" "B", 5}, {"%123AB", 4}, {"% 12AB", 4},
        {"\xA7YAB", 4},   {"\xA7xyzAB", 4},    {"A\\nB", 4},     {"A\\\\", 4},  {"A\r\nB", 4},
        {"\x1F", kCellWidth}, {"@", 4},        {"", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_.GetTextWidth(c.text), c.width) << c.text;
    }
    EXPECT_EQ(font_.GetTextWidth(nullptr), 0);
}

TEST_F(CFontTest, WrappingCountsTheLinesOfALeftAlignedText)
{
    struct Case {
        const char* text;
        std::int32_t maxWidth;
        std::int32_t lines;
    };
    const Case cases[] = {
        {"ABCDEF", 100, 1},     // one word
        {"ABCDEF ", 100, 0},    // and a trailing space
        {"ABCDEF", 5, 3},       // no space: breaks at the overflowing letter, AB CD EF
        {"AB CD", 4, 2},        // the overflowing word moves down
        {"A B", 5, 1},          // exactly the width still fits
        {"A B", 4, 2},          // the space takes room
        {"AB CDEFG", 4, 4},     // after the word moved down the line has no space: CDEFG breaks
        {"AB\\ CD", 5, 2},      // a backslash makes the space a letter of the word
        {"AB\\nCD", 100, 2},    {"AB\nCD", 100, 2}, {"AB\\n", 100, 1},
        {"%123AB\xA7YCD", 8, 1}, // escapes take no room
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_.WrapText(c.text, c.maxWidth), c.lines) << c.text << " at " << c.maxWidth;
    }
}

TEST_F(CFontTest, CentredAndRightAlignedTextsStartLeftOfTheirPoint)
{
    // 50 letters of 2 and a space: 101 pixels.
    const std::string text = std::string(25, 'A') + " " + std::string(25, 'A');
    ASSERT_EQ(font_.GetTextWidth(text.c_str()), 101);
    CImage wide(400, 4, 16, 1);
    wide.Fill(kPaper);
    EXPECT_EQ(font_.DrawTextCentered(text.c_str(), 200, 0, &wide, kInk, nullptr), 251);
    EXPECT_EQ(PixelAt(wide, 150, 0), kInk);
    EXPECT_EQ(PixelAt(wide, 149, 0), kPaper);
    EXPECT_EQ(font_.DrawTextRight("AB", 300, 0, &wide, kInk, nullptr), 300);
    EXPECT_EQ(PixelAt(wide, 296, 0), kInk);
}

TEST_F(CFontTest, GlyphsLeavingTheClipAreNotDrawnAtAll)
{
    const RECT clip = {10, 0, 15, 32};
    EXPECT_EQ(font_.DrawText("AAA", 10, 0, &image_, kInk, &clip), 16);
    EXPECT_EQ(PixelAt(image_, 10, 0), kInk);
    EXPECT_EQ(PixelAt(image_, 12, 0), kInk);
    EXPECT_EQ(PixelAt(image_, 14, 0), kPaper); // the third would end at 16
    // A clip larger than the picture is cut to it: nothing is drawn past its bottom.
    const RECT huge = {-100, -100, 1000, 1000};
    EXPECT_EQ(font_.DrawText("A", 62, 30, &image_, kInk, &huge), 64);
    EXPECT_EQ(PixelAt(image_, 62, 30), kPaper);
    EXPECT_EQ(font_.DrawText("A", 62, 29, &image_, kInk, &huge), 64);
    EXPECT_EQ(PixelAt(image_, 62, 29), kInk);
}

TEST_F(CFontTest, TheColourAtTheEndFollowsTheSectionSigns)
{
    PixelFormatFor format(CVideo::kRGB565);
    struct Case {
        const char* text;
        std::uint16_t colour;
    };
    const std::uint16_t given = CVideo::MakeColor(1 << 3, 2 << 2, 3 << 3);
    const Case cases[] = {
        {"no escape", given},
        {"\xA7Yx", CVideo::MakeColor(240, 220, 176)},
        {"\xA7Y\xA7Wx", CVideo::MakeColor(255, 255, 255)},
        {"\xA7Yx\xA7\xA7", given},
        {"\xA7 \xA7" "B", CVideo::MakeColor(0, 0, 0)},
        {"\xA7" "070", CVideo::MakeColor(0, 224, 0)},
        {"%700", given}, // percent escapes are not looked at
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_.GetColourAtEnd(c.text, given), c.colour) << c.text;
    }
    EXPECT_EQ(font_.GetColourAtEnd(nullptr, given), given);
    // Only a font with a glyph for 0xA7 looks at it.
    CFont empty;
    EXPECT_EQ(empty.GetColourAtEnd("\xA7Y", given), given);
}

TEST_F(CFontTest, APictureIsDrawnInPlaceOfItsCharactersGlyph)
{
    // A 4 x 2 picture of colour 7 through the screen's palette, whose colour 7 is black.
    BitmapBytes coin;
    coin.width = 4;
    coin.height = 2;
    coin.pixels = std::string(8, '\x07');
    folder_.Write("gfx/fonts/coin.bmp", coin.Encode());
    font_.SetPictureGlyph("gfx\\fonts\\coin.bmp", '$');
    font_.SetPictureGlyph("gfx\\fonts\\coin.bmp", 31); // no glyph yet: it gets one
    ASSERT_NE(font_.GetPicture('$'), nullptr);
    EXPECT_EQ(font_.GetGlyph('$')->width, 4);
    ASSERT_NE(font_.GetGlyph(31), nullptr);
    EXPECT_EQ(font_.GetGlyph(31)->width, 4);
    EXPECT_EQ(font_.GetTextWidth("1$2"), 8);

    // The picture sits at the pen, the letters on either side still drawn after it.
    EXPECT_EQ(font_.DrawText("A$A", 10, 4, &image_, kInk, nullptr), 18);
    EXPECT_EQ(PixelAt(image_, 10, 4), kInk);
    EXPECT_EQ(PixelAt(image_, 12, 4), 0);
    EXPECT_EQ(PixelAt(image_, 15, 5), 0);
    EXPECT_EQ(PixelAt(image_, 16, 4), kInk);
    EXPECT_EQ(PixelAt(image_, 12, 6), kPaper);

    font_.FreePictureGlyphs();
    EXPECT_EQ(font_.GetPicture('$'), nullptr);
    image_.Fill(kPaper);
    EXPECT_EQ(font_.DrawText("$", 10, 4, &image_, kInk, nullptr), 14); // the glyph again, at the picture's width
    EXPECT_EQ(PixelAt(image_, 10, 4), kInk);
}

} // namespace
