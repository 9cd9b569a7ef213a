/** @file CGameMapCreateTest.cpp Tests of the map-building tool: the fill across the seam, the raster it writes and the bounding boxes. */
#include "world/CGameMapCreate.h"

#include "MapRasterHelpers.h"
#include "data/ByteOrder.h"
#include "support/TempDataFolder.h"
#include "world/CBorderBitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

/// Border rows above and below rows top..bottom across the whole map.
void FenceRows(CBorderBitmap& bitmap, int top, int bottom)
{
    // Spans include both end columns, so 0 to kMapWidth - 1 leaves no gap at the seam. Rows top to
    // bottom themselves stay clear: 10 and 20 set rows 9 and 21. Both new rows must lie on the
    // map, so top is at least 1.
    bitmap.SetSpan(top - 1, 0, kMapWidth - 1);
    bitmap.SetSpan(bottom + 1, 0, kMapWidth - 1);
}

/// A border column from top to bottom.
void FenceColumn(CBorderBitmap& bitmap, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        bitmap.Set(x, y);
    }
}

/// Rows 10..20 cut by borders at x 100 and 9000: the west and east strips meet across
/// the seam; rows 30..32 likewise, with a seed in a strip that only row 31 joins.
CBorderBitmap SeamMap()
{
    CBorderBitmap bitmap;
    FenceRows(bitmap, 10, 20);
    FenceColumn(bitmap, 100, 10, 20);
    FenceColumn(bitmap, 9000, 10, 20);
    FenceRows(bitmap, 30, 32);
    // FenceRows(30, 32) set only rows 29 and 33. Closing 30 and 32 as well leaves row 31 as a
    // corridor one pixel high.
    bitmap.SetSpan(30, 0, kMapWidth - 1);
    bitmap.SetSpan(32, 0, kMapWidth - 1);
    // The two cuts leave one strip at 201..9299 and another that runs from 9301 over the seam to
    // 199.
    FenceColumn(bitmap, 200, 31, 31);
    FenceColumn(bitmap, 9300, 31, 31);
    return bitmap;
}

TEST(CGameMapCreateTest, ProvinceOnBothEdgesFillsAsOneAndIsBoxedFromTheEast)
{
    CBorderBitmap bitmap = SeamMap();
    CGameMapCreate create;
    CScanLineIds raster;
    // 7 is seeded away from either edge: the fill itself must carry it over the seam.
    const std::vector<MapSeed> seeds = {{50, 15, 7}, {4000, 12, 8}, {150, 31, 9}};
    create.FillProvinces(bitmap, seeds, raster);

    struct Case {
        int x, y, id;
    };
    // Strips are probed at both ends and in their first and last rows. Column -1 wraps round to
    // 9471. In row 31, x 5000 stays 0 because no seed lies between the cuts.
    const Case cases[] = {
        {0, 10, 7}, {99, 20, 7}, {9001, 10, 7}, {9471, 20, 7}, {-1, 15, 7},
        {100, 15, 0}, {9000, 15, 0}, {50, 9, 0}, {50, 21, 0}, // borders stay 0
        {101, 10, 8}, {8999, 20, 8},
        {0, 31, 9}, {199, 31, 9}, {9301, 31, 9}, {9471, 31, 9}, {200, 31, 0}, {5000, 31, 0},
        {50, 0, 0}, {50, 6015, 0}, // never filled
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raster.GetId(c.x, c.y), c.id) << c.x << ", " << c.y;
    }
    // Runs merge: row 15 is 7, border, 8, border, 7.
    EXPECT_EQ(raster.GetLineRuns(15).size(), 6U);

    // In a box, right is one past the last pixel while bottom is the last row itself. A province
    // on both edges starts at its eastern part and counts its western part on past 9472: 7 ends at
    // 9472 + 99 + 1 = 9572 and 9 at 9472 + 199 + 1 = 9672.
    const std::vector<MapBox> boxes = CGameMapCreate::ComputeBoundingBoxes(raster);
    EXPECT_EQ(boxes[7], (MapBox {9001, 10, 9572, 20}));
    EXPECT_EQ(boxes[8], (MapBox {101, 10, 9000, 20}));
    EXPECT_EQ(boxes[9], (MapBox {9301, 31, 9672, 31}));
    // Id 0 gets an empty box although borders and unfilled land carry it; 6 has no pixel at all.
    EXPECT_EQ(boxes[0], MapBox {});
    EXPECT_EQ(boxes[6], MapBox {});
}

TEST(CGameMapCreateTest, SeedsOnBordersOrFilledLandFillNothing)
{
    CBorderBitmap bitmap = SeamMap();
    CGameMapCreate create;
    MapRunRecord onBorder;
    onBorder.x = 100;
    onBorder.y = 15;
    onBorder.id = 7;
    EXPECT_EQ(create.FillSpan(bitmap, onBorder), 0);
    // FillSpan does not wrap x as GetId does: -1 fills nothing, although column 9471 of row 15 is
    // clear.
    onBorder.x = -1;
    EXPECT_EQ(create.FillSpan(bitmap, onBorder), 0);

    CScanLineIds raster;
    // Seeds take effect in list order. 5 fills its strip over the seam, so 6 at (9100, 12) finds
    // the land taken; 7 and 4 lie on borders; 3 lies on the clear rows 0 to 8.
    const std::vector<MapSeed> seeds = {{100, 15, 7}, {50, 15, 5}, {9100, 12, 6}, {50, 9, 4}, {50, 5, 3}};
    create.FillProvinces(bitmap, seeds, raster);
    EXPECT_EQ(raster.GetId(9100, 12), 5); // the region was 5's already
    EXPECT_EQ(raster.GetId(100, 15), 0);
    EXPECT_EQ(raster.GetId(50, 0), 3); // everything north of the fence
    EXPECT_EQ(raster.GetId(50, 9), 0);
    EXPECT_EQ(CGameMapCreate::ComputeBoundingBoxes(raster)[7], MapBox {});
}

TEST(CGameMapCreateTest, FillReachesLandTouchingOnlyTheLastColumnOfARun)
{
    // Row 50 is clear from 200 to 210; in row 49 only x 210 is clear, under the run's
    // last pixel; row 48 is a border row.
    CBorderBitmap bitmap;
    FenceRows(bitmap, 49, 50);
    // Walls at 199 and 211 hold the run to 200..210; the rest of row 50 is clear too, but cannot
    // be reached.
    bitmap.Set(199, 50);
    bitmap.Set(211, 50);
    bitmap.SetSpan(49, 0, 209);
    bitmap.SetSpan(49, 211, kMapWidth - 1);
    CGameMapCreate create;
    CScanLineIds raster;
    const std::vector<MapSeed> seeds = {{200, 50, 5}};
    create.FillProvinces(bitmap, seeds, raster);
    EXPECT_EQ(raster.GetId(210, 49), 5);
    // One pixel of row 49 is enough to raise the top to 49. Right is 210 + 1.
    EXPECT_EQ(CGameMapCreate::ComputeBoundingBoxes(raster)[5], (MapBox {200, 49, 211, 50}));
}

TEST(CGameMapCreateTest, EmptyMapGivesTwoRecordsPerRow)
{
    CBorderBitmap bitmap;
    CGameMapCreate create;
    CScanLineIds raster;
    create.FillProvinces(bitmap, {}, raster);
    const std::vector<std::uint8_t> bytes = raster.Encode();
    // A row without provinces still takes two records of four bytes: id 0 from x 0, and the end
    // record.
    ASSERT_EQ(bytes.size(), CScanLineIds::kHeaderSize + 6016U * 2 * 4);
    // The header opens with the record total, 6016 x 2 = 12032. The index of each row's first
    // record follows, so the last row starts at 6015 x 2 = 12030.
    EXPECT_EQ(LoadU32(bytes.data()), 12032U);
    EXPECT_EQ(LoadU32(bytes.data() + 4 + 6015 * 4), 12030U);
    // Four bytes into the records lies the second one of row 0, the end record, whose x is the map
    // width.
    EXPECT_EQ(LoadI16(bytes.data() + CScanLineIds::kHeaderSize + 4), 9472);

    const std::vector<std::uint8_t> boxes = EncodeBoundBoxes(CGameMapCreate::ComputeBoundingBoxes(raster));
    // 16064 bytes are 1004 boxes of four 32-bit numbers, for ids 0 to 1003.
    ASSERT_EQ(boxes.size(), 16064U);
    for (std::size_t at = 0; at < boxes.size(); at += 16) {
        // An empty box is stored inside out, with left and top at the map's size and right and
        // bottom at 0, so it cannot be mistaken for a box of one pixel.
        ASSERT_EQ(LoadI32(&boxes[at]), 9472);
        ASSERT_EQ(LoadI32(&boxes[at + 4]), 6016);
        ASSERT_EQ(LoadI32(&boxes[at + 8]), 0);
        ASSERT_EQ(LoadI32(&boxes[at + 12]), 0);
    }
}

TEST(CGameMapCreateTest, FullSizeGridOfProvinces)
{
    // 32 x 32 cells of 296 x 188 pixels with border lines between them: 1003 provinces
    // and 1004 seeded as a drawn border, the last cells left empty.
    CBorderBitmap bitmap;
    // 32 steps of 188 make 6016 and 32 steps of 296 make 9472, so the grid fits exactly. The
    // border column at x 0 also closes the easternmost cells at the seam.
    for (int y = 0; y < kMapHeight; y += 188) {
        bitmap.SetSpan(y, 0, kMapWidth - 1);
    }
    for (int x = 0; x < kMapWidth; x += 296) {
        FenceColumn(bitmap, x, 0, kMapHeight - 1);
    }
    std::vector<MapSeed> seeds;
    for (int id = 1; id <= 1004; ++id) {
        // The id picks the cell, id % 32 across and id / 32 down, and the seed goes to its middle:
        // 33 lands at (444, 282). Cell 0 gets no seed.
        seeds.push_back({(id % 32) * 296 + 148, (id / 32) * 188 + 94, id});
    }
    CGameMapCreate create;
    CScanLineIds raster;
    create.FillProvinces(bitmap, seeds, raster);

    const std::vector<MapBox> boxes = CGameMapCreate::ComputeBoundingBoxes(raster);
    for (int id = 1; id <= 1003; ++id) {
        const int left = (id % 32) * 296 + 1;
        const int top = (id / 32) * 188 + 1;
        // The clear part of a cell is 295 x 187 pixels, hence left + 295 for the exclusive right
        // but top + 186 for the inclusive bottom. Province 33 is boxed as 297, 189, 592, 375.
        ASSERT_EQ(boxes[id], (MapBox {left, top, left + 295, top + 186})) << id;
        ASSERT_EQ(raster.GetId(left, top + 186), id) << id;
    }
    EXPECT_EQ(raster.GetId(1004 % 32 * 296 + 1, 1004 / 32 * 188 + 1), kMapBorderId);
    EXPECT_EQ(raster.GetId(0, 100), 0);
    EXPECT_EQ(raster.GetId(9471, 6015), 0);
}

TEST(CGameMapCreateTest, SeedListReadsPointsAndRefusesAnythingElse)
{
    const std::vector<MapSeed> seeds = CGameMapCreate::ParseSeedList(
        "# x y id\r\n10 20 3\r\n\n  9471\t6015 -1  \n0 0 1004", "seeds.txt");
    // The comment and the blank line give no seed; line ends of either kind, tabs, outer blanks
    // and a last line without its end are accepted.
    ASSERT_EQ(seeds.size(), 3U);
    EXPECT_EQ(seeds[0].x, 10);
    EXPECT_EQ(seeds[0].y, 20);
    EXPECT_EQ(seeds[0].id, 3);
    // An id of -1 is read as 1004, the same id the third seed names directly.
    EXPECT_EQ(seeds[1].id, 1004);
    EXPECT_EQ(seeds[2].id, 1004);

    // Line numbers count from 1 and include comment lines. 9472 and 6016 are the first values past
    // the map's edges, 1005 the first id past the last one allowed.
    const std::pair<const char*, const char*> refused[] = {
        {"1 2", "line 1: expected"}, {"1 2 3 4", "line 1: expected"}, {"1 2 x", "line 1: expected"},
        {"# ok\n1 2 3x", "line 2: expected"}, {"9472 0 1", "outside the map"}, {"0 -1 1", "outside the map"},
        {"0 6016 1", "outside the map"}, {"0 0 0", "id 0 is not"}, {"0 0 1005", "id 1005 is not"},
        {"0 0 -2", "id -2 is not"},
    };
    for (const auto& [seedText, message] : refused) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const char* text = seedText;
        const std::string error = FatalTextOf([text] { CGameMapCreate::ParseSeedList(text, "seeds.txt"); });
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
    }
}

TEST(CGameMapCreateTest, BorderBitmapRawFormHasTheWestmostPixelInTheTopBit)
{
    std::vector<std::uint8_t> raw(CBorderBitmap::kRawFileSize);
    raw[0] = 0x80;
    // Byte 1 covers x 8 to 15, so its lowest bit is x 15.
    raw[1] = 0x01;
    // Row 2 starts at byte 2 x 1184, and x 9471 is 1183 x 8 + 7, the lowest bit of the row's last
    // byte.
    raw[CBorderBitmap::kRowBytes * 2 + 1183] = 0x01;
    CBorderBitmap bitmap;
    bitmap.SetFromRaw(raw, "border.raw");
    EXPECT_TRUE(bitmap.IsSet(0, 0));
    EXPECT_FALSE(bitmap.IsSet(1, 0));
    EXPECT_TRUE(bitmap.IsSet(15, 0));
    EXPECT_TRUE(bitmap.IsSet(9471, 2));
    EXPECT_FALSE(bitmap.IsSet(9471, 1));
    EXPECT_EQ(bitmap.EncodeRaw(), raw);

    // The size must match exactly; a single missing byte is fatal.
    raw.pop_back();
    EXPECT_NE(FatalTextOf([&] { bitmap.SetFromRaw(raw, "border.raw"); }).find("7122943 bytes, 7122944 expected"),
        std::string::npos);
}

TEST(CGameMapCreateTest, BuildStepsWriteTheFilesAtTheGivenPaths)
{
    TempDataFolder folder;
    // Read after the folder is set up, so that the absolute paths below name the same files as the
    // folder's relative ones.
    const std::filesystem::path root = std::filesystem::current_path();
    const std::vector<std::uint8_t> border = SeamMap().EncodeRaw();
    folder.Write("in/border.raw", std::string(border.begin(), border.end()));
    folder.Write("in/seeds.txt", "50 15 7\n4000 12 8\n");
    const std::string raster = (root / "out-id.tbl").string();
    const std::string boxes = (root / "out-boundbox.tbl").string();
    const std::string picture = (root / "out-picture.raw").string();

    CGameMapCreate create;
    EXPECT_EQ(create.BuildIdRaster((root / "in/border.raw").string(), (root / "in/seeds.txt").string(), raster,
                  picture),
        1);
    // Must follow BuildIdRaster, since the boxes are worked out from the raster file it wrote.
    EXPECT_EQ(create.BuildBoundingBoxes(raster, boxes), 1);

    CScanLineIds written;
    written.LoadPlainFile(raster);
    EXPECT_EQ(written.GetId(9471, 20), 7);
    const std::string boxBytes = folder.Read("out-boundbox.tbl");
    ASSERT_EQ(boxBytes.size(), 16064U);
    // Boxes are stored by id, 16 bytes each, with left at offset 0 and right at offset 8.
    const auto* box7 = reinterpret_cast<const std::uint8_t*>(boxBytes.data()) + 7 * 16;
    EXPECT_EQ(LoadI32(box7), 9001);
    EXPECT_EQ(LoadI32(box7 + 8), 9572);

    ASSERT_EQ(std::filesystem::file_size(picture), static_cast<std::uintmax_t>(kMapWidth) * kMapHeight);
    std::ifstream pixels(picture, std::ios::binary);
    const auto pixelAt = [&pixels](int x, int y) {
        // The picture has no header and one byte a pixel, row after row from the top: (50, 15) is
        // byte 15 x 9472 + 50 = 142130.
        pixels.seekg(static_cast<std::streamoff>(y) * kMapWidth + x);
        return pixels.get();
    };
    EXPECT_EQ(pixelAt(50, 15), 56);   // 7 x 8
    EXPECT_EQ(pixelAt(100, 15), 255); // no province
    EXPECT_EQ(pixelAt(4000, 12), 64);

    // A raster that does not exist and an output path in a folder that does not exist must each
    // end in a fatal message, not in a quiet return.
    EXPECT_NE(FatalTextOf([&] { create.BuildBoundingBoxes(picture + ".none", boxes); }).find("could not be read"),
        std::string::npos);
    EXPECT_NE(FatalTextOf([&] { create.BuildBoundingBoxes(raster, (root / "no/such/dir").string()); })
                  .find("could not be written"),
        std::string::npos);
}

} // namespace
