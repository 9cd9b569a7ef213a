/** @file CImageBaseRunLengthTest.cpp Tests of run-length frames: their codes, the frame a blit picks, the zoom and the four styles. */
#include "drawing/CImageBase.h"

#include "drawing/CPalette.h"
#include "drawing/ImageTables.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Windows::RECT;

/// A 16-bit pixel of 5-bit channels; RGB565 green gets the low bit given.
std::uint16_t Pixel(bool rgb565, int red, int green, int blue, int greenLow = 0)
{
    // In RGB565 green has six bits, so the 5-bit value goes one place higher and greenLow fills
    // the gap: red 1, green 2, blue 3 and a low bit of 1 give 0x0800 | 0x0080 | 0x0020 | 0x0003 =
    // 0x08A3. In RGB555 there is no such bit and greenLow is ignored.
    return rgb565 ? static_cast<std::uint16_t>(red << 11 | green << 6 | greenLow << 5 | blue)
                  : static_cast<std::uint16_t>(red << 10 | green << 5 | blue);
}

/// An 8-bit picture of the rows, top first.
void Paint(CImageBase& image, const std::vector<Bytes>& rows)
{
    // This writes into the picture's pixels, so it has to run before EncodeFrames, which gives
    // them up.
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            SetByteAt(image, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), rows[y][x]);
        }
    }
}

void Fill(CImageBase& image, std::uint16_t pixel)
{
    for (std::int32_t y = 0; y < image.GetHeight(); ++y) {
        for (std::int32_t x = 0; x < image.GetWidth(); ++x) {
            SetPixelAt(image, x, y, pixel);
        }
    }
}

class RunLengthTest : public testing::Test {
protected:
    // The tables are built before each test body, and the fixture derived from this class inherits
    // that step.
    void SetUp() override { BuildImageTables(); }
};

// The top two bits of a code give its kind and the low six its length: 0x00 transparent, 0x40
// shadow, 0x80 one colour repeated, 0xC0 literals. Index 0 is transparent and index 1 is shadow,
// and neither needs a byte after the code. So 5, 1, 1, 1, 0 becomes 0xC1 5, 0x43, 0x01: four bytes
// but three codes, as codeCount counts codes and not bytes.
TEST_F(RunLengthTest, ARowCodesAsLiteralsShadowTransparentAndColourRuns)
{
    // Declared ahead of the images, so it is destroyed after them.
    StandInVideo video(8, 4);
    const struct {
        Bytes row;
        Bytes codes;
        std::uint32_t codeCount;
    } cases[] = {
        // The literal scan takes the 5 and stops at the shadow, three 1s are one shadow
        // run, the last pixel a transparent run of 1.
        {{5, 1, 1, 1, 0}, {0xC1, 5, 0x43, 0x01}, 3},
        {{7, 7, 7, 7}, {0x84, 7}, 1},
        {Bytes(70, 0), {0x3F, 0x07}, 2},
        // The scan stops when it reaches the last column, which is a run of its own.
        {{2, 3, 4, 5, 6}, {0xC4, 2, 3, 4, 5, 0x81, 6}, 2},
        {{9, 9, 4, 1}, {0x82, 9, 0xC1, 4, 0x41}, 3},
    };
    for (const auto& c : cases) {
        CImageBase image(static_cast<std::int32_t>(c.row.size()), 1, 8, 1);
        Paint(image, {c.row});
        ASSERT_EQ(image.EncodeFrames(1), 1);
        const CImageBase::SFrameSet* frames = image.GetFrameSet();
        ASSERT_NE(frames, nullptr);
        EXPECT_EQ(frames->frames[0].data, c.codes) << c.row.size();
        EXPECT_EQ(frames->frames[0].codeCount, c.codeCount) << c.row.size();
        EXPECT_EQ(image.GetSurface(), nullptr) << "the pixels go with the surface";
    }
}

// Six bits hold at most 63, and a run does reach 63, but a literal group stops at 62. The row is
// built to pass both limits: 70 indices without a repeat, then 64 nines, one more than a single
// run can take.
TEST_F(RunLengthTest, LongLiteralGroupsAndRunsSplitAtTheirLimits)
{
    StandInVideo video(8, 4);
    Bytes row;
    for (int i = 0; i < 70; ++i) {
        row.push_back(static_cast<std::uint8_t>(2 + i % 2)); // 2 3 2 3 ...: no two alike
    }
    row.insert(row.end(), 64, 9);
    CImageBase image(static_cast<std::int32_t>(row.size()), 1, 8, 1);
    Paint(image, {row});
    ASSERT_EQ(image.EncodeFrames(1), 1);
    const Bytes& codes = image.GetFrameSet()->frames[0].data;
    // 62 literals, then 8 more (the last 3 before the 9s ends the group), 63 nines, 1 nine.
    ASSERT_EQ(codes.size(), 1U + 62U + 1U + 8U + 2U + 2U);
    // The offsets follow from the sizes: code 0 and its 62 indices fill bytes 0 to 62, the second
    // group has its code at 63 and indices up to 71, and the two runs of nines start at 72 and 74.
    EXPECT_EQ(codes[0], 0xC0 + 62);
    EXPECT_EQ(codes[63], 0xC0 + 8);
    EXPECT_EQ(codes[72], 0x80 + 63);
    EXPECT_EQ(codes[74], 0x81);
}

// The strip of 6 columns is cut into three frames of 2. Frame 2 owns columns 4 and 5, so its rows
// are 0, 4 and 0, 0, coded as 0x01, 0x81 4 and 0x02. The codes of one row follow those of the row
// above with no mark between them, so a reader has to count pixels against the frame width to find
// where a row ends.
TEST_F(RunLengthTest, EachFrameOfAStripCodesItsOwnColumnsRowByRow)
{
    StandInVideo video(8, 4);
    CImageBase image(6, 2, 8, 1);
    Paint(image, {{2, 2, 3, 3, 0, 4}, {5, 5, 6, 6, 0, 0}});
    ASSERT_EQ(image.EncodeFrames(3), 1);
    const CImageBase::SFrameSet* frames = image.GetFrameSet();
    EXPECT_EQ(frames->frameCount, 3);
    EXPECT_EQ(frames->frameWidth, 2);
    EXPECT_EQ(frames->frameHeight, 2);
    EXPECT_EQ(frames->frames[0].data, (Bytes{0x82, 2, 0x82, 5}));
    EXPECT_EQ(frames->frames[1].data, (Bytes{0x82, 3, 0x82, 6}));
    EXPECT_EQ(frames->frames[2].data, (Bytes{0x01, 0x81, 4, 0x02}));
}

// A refused call must change nothing: the 16-bit picture keeps its surface, and the second call on
// a coded picture leaves its frame count at 2. A count of 0 is accepted and treated as one frame
// of the full width.
TEST_F(RunLengthTest, OnlyAnEightBitPictureCodesAndOnlyOnce)
{
    StandInVideo video(8, 4);
    CImageBase sixteen(4, 1, 16, 1);
    EXPECT_EQ(sixteen.EncodeFrames(1), 0);
    EXPECT_FALSE(sixteen.HasFrames());
    EXPECT_NE(sixteen.GetSurface(), nullptr);
    CImageBase eight(4, 1, 8, 1);
    ASSERT_EQ(eight.EncodeFrames(2), 1);
    EXPECT_EQ(eight.EncodeFrames(4), 0);
    EXPECT_EQ(eight.GetFrameSet()->frameCount, 2);
    EXPECT_EQ(eight.IsTransparentAt(0, 0), 0) << "a coded picture has no pixel to ask";
    // No frames at all count as one.
    CImageBase none(4, 1, 8, 1);
    ASSERT_EQ(none.EncodeFrames(0), 1);
    EXPECT_EQ(none.GetFrameSet()->frameCount, 1);
    EXPECT_EQ(none.GetFrameSet()->frameWidth, 4);
}

/// A coded 8-bit strip over a 16-bit destination of the video's format.
class FrameDrawingTest : public RunLengthTest {
protected:
    // Painting has to come before coding. A fatal check inside a helper only leaves the helper, so
    // if the coding fails the palette isn't set and the calling test still runs on.
    void Strip(CImageBase& image, const std::vector<Bytes>& rows, std::int32_t frames)
    {
        Paint(image, rows);
        ASSERT_EQ(image.EncodeFrames(frames), 1);
        image.SetPalette(&palette_);
    }
    // As a member of the fixture it outlives the images declared inside the test bodies, which are
    // given its address.
    CPalette palette_;
};

// Frames are 32 wide, so a source left of 64 picks frame 64 / 32 = 2, whose pixels have index 4
// and colour 0x0003. Drawn at x 4 it covers columns 4 to 35, and the checks on 3, 36 and the
// second row show that nothing spills over.
TEST_F(FrameDrawingTest, TheSourceLeftChoosesTheFrameOfAStrip)
{
    StandInVideo video(128, 8);
    palette_.fullColours[2] = 0x0001;
    palette_.fullColours[3] = 0x0002;
    palette_.fullColours[4] = 0x0003;
    CImageBase strip(96, 1, 8, 1);
    Bytes row;
    for (int f = 0; f < 3; ++f) {
        row.insert(row.end(), 32, static_cast<std::uint8_t>(2 + f));
    }
    Strip(strip, {row}, 3);
    CImageBase destination(64, 2, 16, 1);
    EXPECT_EQ(strip.Blit(4, 0, 64, 0, 96, 1, nullptr, destination), 1);
    EXPECT_EQ(strip.GetFrameSet()->currentFrame, 2);
    EXPECT_EQ(PixelAt(destination, 3, 0), 0);
    EXPECT_EQ(PixelAt(destination, 4, 0), 0x0003);
    EXPECT_EQ(PixelAt(destination, 35, 0), 0x0003);
    EXPECT_EQ(PixelAt(destination, 36, 0), 0);
    EXPECT_EQ(PixelAt(destination, 4, 1), 0);
}

// A shift of 1 halves both sides, so 32 by 32 pixels shrink to 16 by 16. The position isn't
// scaled: the frame still starts at 2, 2 and ends before 18. Index 3 is at every place that should
// be skipped, so one 0x2222 in the result means the wrong column or row was sampled.
TEST_F(FrameDrawingTest, AtShiftOneAFrameCoversAQuarterShowingEvenColumnsAndRows)
{
    StandInVideo video(64, 64);
    // Index 2 at even columns of even rows, 3 elsewhere.
    std::vector<Bytes> rows;
    for (int y = 0; y < 32; ++y) {
        Bytes row;
        for (int x = 0; x < 32; ++x) {
            row.push_back(x % 2 == 0 && y % 2 == 0 ? 2 : 3);
        }
        rows.push_back(row);
    }
    palette_.fullColours[2] = 0x1111;
    palette_.fullColours[3] = 0x2222;
    CImageBase frame(32, 32, 8, 1);
    Strip(frame, rows, 1);
    frame.SetZoomShift(1);
    CImageBase destination(40, 40, 16, 1);
    frame.Blit(2, 2, 0, 0, 32, 32, nullptr, destination);
    for (std::int32_t y = 0; y < 40; ++y) {
        for (std::int32_t x = 0; x < 40; ++x) {
            const bool covered = x >= 2 && x < 18 && y >= 2 && y < 18;
            EXPECT_EQ(PixelAt(destination, x, y), covered ? 0x1111 : 0) << x << ", " << y;
        }
    }
}

// The 8 by 8 frame shrinks to 4 by 4. At 4, 2 it would cover rows 2 to 5, and a clip that starts
// at row 4 leaves rows 4 and 5. In the second part it covers columns 4 to 7, and a clip from
// column 6 leaves 6 and 7. The clip counts in destination pixels, after the zoom.
TEST_F(FrameDrawingTest, AClippedZoomedFrameDrawsTheRowsItsWindowAllows)
{
    StandInVideo video(64, 64);
    palette_.fullColours[2] = 0x1111;
    CImageBase frame(8, 8, 8, 1);
    Strip(frame, std::vector<Bytes>(8, Bytes(8, 2)), 1);
    frame.SetZoomShift(1);
    CImageBase destination(16, 16, 16, 1);
    // Two rows above the clip's top: the frame's four rows lose two.
    RECT clip{0, 4, 16, 16};
    frame.Blit(4, 2, 0, 0, 8, 8, &clip, destination);
    for (std::int32_t y = 0; y < 8; ++y) {
        EXPECT_EQ(PixelAt(destination, 4, y), y >= 4 && y < 6 ? 0x1111 : 0) << y;
    }
    // Left of the clip the columns go; the frame keeps its place.
    CImageBase left(16, 16, 16, 1);
    RECT leftClip{6, 0, 16, 16};
    frame.Blit(4, 0, 0, 0, 8, 8, &leftClip, left);
    EXPECT_EQ(PixelAt(left, 5, 0), 0);
    EXPECT_EQ(PixelAt(left, 6, 0), 0x1111);
    EXPECT_EQ(PixelAt(left, 7, 3), 0x1111);
    EXPECT_EQ(PixelAt(left, 8, 0), 0);
}

// Two columns shared by three frames give 2 / 3 = 0 in whole numbers. The coding still succeeds,
// so the blit has to cope with a frame that has no width.
TEST_F(FrameDrawingTest, MoreFramesThanPixelsDrawNothing)
{
    StandInVideo video(8, 8);
    palette_.fullColours[2] = 0x1111;
    CImageBase strip(2, 1, 8, 1);
    Strip(strip, {{2, 2}}, 3);
    EXPECT_EQ(strip.GetFrameSet()->frameWidth, 0);
    CImageBase destination(4, 1, 16, 1);
    strip.Blit(0, 0, 0, 0, 2, 1, nullptr, destination);
    EXPECT_EQ(PixelAt(destination, 0, 0), 0);
}

// Colours are given as 5-bit channels and worked out by hand, so the same numbers serve both
// formats. Each case draws one pixel of the tested index beside a transparent one.
TEST_F(FrameDrawingTest, EachStyleInBothFormatsAgainstPixelsByHand)
{
    using Kind = CImageBase::MemoryKind;
    struct Case {
        const char* what;
        Kind kind;
        std::uint8_t index;
        int opacity;
        int under[3]; ///< red, green, blue of the destination
        int palette[3];
        int over[3];
    };
    // Multiply takes its level from the index as light does: 16 >> 3 = 2, and 31 x 2 / 32 = 1.
    // Index 255 is an exception: its level of 31 would turn 20 into 19, but the pixel has to stay
    // as it was. In the blend with opacity 8, red goes from 0 toward 31 by 31 x 8 / 32 = 7, and
    // green from 31 down to 24.
    const Case cases[] = {
        {"plain colour", CImageBase::kSystemMemory, 7, 0, {1, 2, 3}, {9, 17, 25}, {9, 17, 25}},
        {"plain shadow", CImageBase::kSystemMemory, 1, 0, {20, 10, 7}, {0, 0, 0}, {10, 5, 3}},
        // Level 128 >> 3 = 16: c + (32 - c) x 16 / 32.
        {"light", CImageBase::kLight, 128, 0, {10, 0, 31}, {0, 0, 0}, {21, 16, 31}},
        {"light shadow", CImageBase::kLight, 1, 0, {10, 0, 31}, {0, 0, 0}, {10, 0, 31}},
        {"multiply 128 halves", CImageBase::kMultiply, 128, 0, {20, 11, 7}, {0, 0, 0}, {10, 5, 3}},
        {"multiply 255 leaves", CImageBase::kMultiply, 255, 0, {20, 11, 7}, {0, 0, 0}, {20, 11, 7}},
        {"multiply 16 (level 2)", CImageBase::kMultiply, 16, 0, {31, 16, 15}, {0, 0, 0}, {1, 1, 0}},
        {"multiply shadow", CImageBase::kMultiply, 1, 0, {20, 11, 7}, {0, 0, 0}, {0, 0, 0}},
        // d moves toward s by |s - d| x 16 / 32, truncated.
        {"blend", CImageBase::kBlend, 7, 16, {0, 31, 10}, {31, 0, 10}, {15, 16, 10}},
        {"blend 8", CImageBase::kBlend, 7, 8, {0, 31, 4}, {31, 0, 8}, {7, 24, 5}},
        // Toward the destination halved: (20, 11, 7) toward (10, 5, 3).
        {"blend shadow", CImageBase::kBlend, 1, 16, {20, 11, 7}, {0, 0, 0}, {15, 8, 5}},
    };
    for (const bool rgb565 : {false, true}) {
        StandInVideo video(8, 4, rgb565);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (rgb565 ? " 565" : " 555"));
            palette_.fullColours[c.index] = Pixel(rgb565, c.palette[0], c.palette[1], c.palette[2]);
            CImageBase strip(2, 1, 8, 1);
            Strip(strip, {{c.index, 0}}, 1);
            strip.SetMemoryKind(c.kind);
            strip.SetOpacity(c.opacity);
            CImageBase destination(4, 1, 16, 1);
            // The destination's lowest green bit of RGB565: the light and multiply
            // styles write it 0, blend keeps it, plain and shadow halving drop it.
            const std::uint16_t under = Pixel(rgb565, c.under[0], c.under[1], c.under[2], 1);
            Fill(destination, under);
            strip.Blit(0, 0, 0, 0, 2, 1, nullptr, destination);
            // Besides blend, the two cases that leave the destination as it was keep the bit:
            // shadow in the light style and index 255 in the multiply style. RGB555 has no such
            // bit, so there the value makes no difference.
            const bool keepsLowBit = c.kind == CImageBase::kBlend
                                     || (c.kind == CImageBase::kLight && c.index == 1)
                                     || (c.kind == CImageBase::kMultiply && c.index == 255);
            EXPECT_EQ(PixelAt(destination, 0, 0), Pixel(rgb565, c.over[0], c.over[1], c.over[2], keepsLowBit ? 1 : 0));
            EXPECT_EQ(PixelAt(destination, 1, 0), under) << "a transparent pixel leaves it";
        }
    }
}

// Index 5 has a different colour in each of the three tables, so the pixel tells which one was
// read. The strip is coded once and drawn three times, which shows that the codes hold indices and
// that the table is chosen when drawing.
TEST_F(FrameDrawingTest, TheSelectorChoosesThePaletteTable)
{
    StandInVideo video(8, 4);
    palette_.fullColours[5] = 0x0010;
    palette_.halfColours[5] = 0x0008;
    palette_.brightColours[5] = 0x0018;
    CImageBase strip(2, 1, 8, 1);
    Strip(strip, {{5, 5}}, 1);
    for (const auto& [table, colour] : {std::pair{CImageBase::kFullTable, 0x0010}, std::pair{CImageBase::kHalfTable, 0x0008},
                                        std::pair{CImageBase::kBrightTable, 0x0018}}) {
        strip.SetPaletteTable(table);
        // A new destination for each pass keeps the colour of the last pass from being mistaken
        // for a result of this one.
        CImageBase destination(2, 1, 16, 1);
        strip.Blit(0, 0, 0, 0, 2, 1, nullptr, destination);
        EXPECT_EQ(PixelAt(destination, 1, 0), colour) << table;
    }
}

} // namespace
