/** @file CGameMapCreate.cpp The offline steps that turn the painted border map into the province raster and bounding boxes. */
#include "world/CGameMapCreate.h"

#include "data/CExcelParse.h"
#include "data/CFile.h"
#include "data/FatalError.h"
#include "world/CBorderBitmap.h"
#include "world/CScanLineIds.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Grows provinces from seed points over a one-bit border bitmap and turns the filled runs into a
// run-length raster, from which a picture and bounding boxes are derived. BuildIdRaster loads the
// bitmap and seeds; FillProvinces then pops pending seeds and hands them to FillSpan, which
// records runs and pushes further seeds. Filled pixels are set in the same bitmap as the borders,
// so a fill uses the bitmap up and a second fill needs a fresh one. The runs gather unsorted until
// BuildRaster orders them. BuildBoundingBoxes starts from a raster file, so that file has to be
// written first.
constexpr std::uint32_t kKeyRowStride = 32768;

MapRunRecord MakeRecord(std::int32_t x, std::int32_t y, std::int16_t id)
{
    MapRunRecord record;
    // The stride exceeds the largest column recorded, the row end at 9472, so sorting by key gives
    // row order and then column order. Column 100 of row 2 gets 100 + 65536 = 65636.
    record.key = static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y) * kKeyRowStride;
    record.x = static_cast<std::int16_t>(x);
    record.y = static_cast<std::int16_t>(y);
    record.id = id;
    return record;
}

/// Smaller key first; at one pixel a province's start before an end, so that the merge
/// sees the start first.
bool CompareRunRecords(const MapRunRecord& a, const MapRunRecord& b)
{
    if (a.key != b.key) {
        return a.key < b.key;
    }
    return a.id != 0 && b.id == 0;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

/// The next integer of a seed line, skipping blanks first; false when there is none.
bool ReadNumber(std::string_view& line, std::int32_t& value)
{
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    // from_chars takes a minus sign but no plus sign, and reports an error on overflow. The
    // character after the digits must be a blank or the end of the line, so "12a" is refused
    // rather than read as 12.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || (end != line.data() + line.size() && !IsBlank(*end))) {
        return false;
    }
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
}

/// A province's columns as sorted, merged intervals [first, second).
using ColumnIntervals = std::vector<std::pair<std::int32_t, std::int32_t>>;

// After sorting, an interval can only meet the last merged one. Touching intervals join as well,
// because the ends are exclusive: [0, 5), [5, 9) and [12, 14) become [0, 9) and [12, 14).
void MergeIntervals(ColumnIntervals& intervals)
{
    std::sort(intervals.begin(), intervals.end());
    ColumnIntervals merged;
    for (const auto& interval : intervals) {
        if (!merged.empty() && interval.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, interval.second);
        } else {
            merged.push_back(interval);
        }
    }
    intervals = std::move(merged);
}

} // namespace

CGameMapCreate::CGameMapCreate() = default;

CGameMapCreate::~CGameMapCreate() = default;

std::vector<MapSeed> CGameMapCreate::ParseSeedList(std::string_view text, const char* name)
{
    std::vector<MapSeed> seeds;
    int lineNumber = 0;
    while (!text.empty()) {
        // Without a further newline, find gives npos, which the minimum turns into the rest of the
        // text, so a last line without a newline is still read.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Skipped lines count too, so that the number in a message is the line's place in the
        // file.
        ++lineNumber;
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') {
            continue;
        }
        MapSeed seed;
        // Each ReadNumber call removes what it read, so the order of the calls is the order of the
        // fields. Anything but blanks after the third number is an error, a trailing remark
        // included.
        if (!ReadNumber(line, seed.x) || !ReadNumber(line, seed.y) || !ReadNumber(line, seed.id)
            || line.find_first_not_of(" \t\r") != std::string_view::npos) {
            FatalError("Seed list %s, line %d: expected \"x y id\"", name, lineNumber);
        }
        if (seed.x < 0 || seed.x >= kMapWidth || seed.y < 0 || seed.y >= kMapHeight) {
            FatalError("Seed list %s, line %d: point %d, %d lies outside the map", name, lineNumber, seed.x, seed.y);
        }
        // This has to come before the range check, which would refuse -1.
        if (seed.id == -1) {
            seed.id = kMapBorderId;
        }
        if (seed.id < 1 || seed.id > kMapBorderId) {
            FatalError("Seed list %s, line %d: id %d is not 1..%d or -1", name, lineNumber, seed.id, kMapBorderId);
        }
        seeds.push_back(seed);
    }
    return seeds;
}

std::vector<MapSeed> CGameMapCreate::ReadSeedList(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadPlainFile(path, bytes)) {
        FatalError("Seed list %s could not be read", path.c_str());
    }
    // The view only borrows the bytes; the seeds are returned as values, so nothing points into
    // the buffer once it is gone.
    return ParseSeedList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path.c_str());
}

void CGameMapCreate::PushSeed(std::int32_t x, std::int32_t y, std::int16_t id)
{
    seeds_.push_back(MakeRecord(x, y, id));
}

// An end is recorded with id 0 at the first column past the run. Column 9472 is therefore a valid
// x here, though it is no pixel of the map.
void CGameMapCreate::AppendRun(std::int32_t x, std::int32_t y, std::int16_t id)
{
    runs_.push_back(MakeRecord(x, y, id));
}

int CGameMapCreate::FillSpan(CBorderBitmap& bitmap, const MapRunRecord& seed)
{
    const std::int32_t x = seed.x;
    const std::int32_t y = seed.y;
    // A set pixel is an ordinary case, not an error: several runs can queue the same stretch, and
    // whichever seed is popped first fills it.
    if (x < 0 || x >= kMapWidth || y < 0 || y >= kMapHeight || bitmap.IsSet(x, y)) {
        return 0;
    }
    std::int32_t left = 0;
    std::int32_t right = 0;
    bitmap.FindClearRun(x, y, left, right);

    // Every clear stretch of the rows above and below that touches the run gets a seed
    // at its first pixel under the run, the run's last column included.
    for (const std::int32_t row : {y - 1, y + 1}) {
        if (row < 0 || row >= kMapHeight) {
            continue;
        }
        // With a run over columns 10..20 and one border pixel at 14 in the next row, seeds go to
        // 10 and 15. One seed per stretch is enough, because filling it finds the stretch's full
        // width again, even where it reaches beyond this run.
        std::int32_t c = bitmap.FindNextClear(left, row);
        while (c <= right) {
            PushSeed(c, row, seed.id);
            std::int32_t stretchLeft = 0;
            std::int32_t stretchRight = 0;
            bitmap.FindClearRun(c, row, stretchLeft, stretchRight);
            // The stretch ends at the last column, so a further search would start outside the
            // row.
            if (stretchRight + 1 >= kMapWidth) {
                break;
            }
            c = bitmap.FindNextClear(stretchRight + 1, row);
        }
    }
    AppendRun(left, y, seed.id);
    // A run that reaches either edge carries the province across the seam, wherever
    // in the run the seed was.
    if (left == 0) {
        PushSeed(kMapWidth - 1, y, seed.id);
    }
    if (right == kMapWidth - 1) {
        PushSeed(0, y, seed.id);
    } else {
        // A run that reaches the last column needs no end of its own, since BuildRaster adds one
        // at 9472 to every row.
        AppendRun(right + 1, y, 0);
    }
    // Setting the run is what makes the fill end: every call that returns 1 uses up at least one
    // clear pixel, and seeds that still point into the run then return 0.
    bitmap.SetSpan(y, left, right);
    return 1;
}

void CGameMapCreate::FillProvinces(CBorderBitmap& bitmap, std::span<const MapSeed> seeds, CScanLineIds& raster)
{
    runs_.clear();
    for (const MapSeed& seed : seeds) {
        seeds_.clear();
        PushSeed(seed.x, seed.y, static_cast<std::int16_t>(seed.id));
        while (!seeds_.empty()) {
            // A copy, because FillSpan pushes to the same vector and may move its storage.
            const MapRunRecord next = seeds_.back();
            seeds_.pop_back();
            FillSpan(bitmap, next);
        }
    }
    seeds_ = {};
    BuildRaster(raster);
    runs_ = {};
}

void CGameMapCreate::BuildRaster(CScanLineIds& raster)
{
    for (std::int32_t y = 0; y < kMapHeight; ++y) {
        AppendRun(0, y, 0);
        AppendRun(kMapWidth, y, 0);
    }
    std::sort(runs_.begin(), runs_.end(), CompareRunRecords);

    // Of the records at one pixel the province's start wins over ends; a record that
    // repeats the id before it adds nothing. Every row keeps its start at 0 and its
    // end at 9472, which come from the records added above.
    std::vector<CScanLineIds::Run> runs;
    runs.reserve(runs_.size());
    std::vector<std::uint32_t> lineStarts(kMapHeight);
    for (std::size_t i = 0; i < runs_.size();) {
        std::size_t chosen = i;
        std::size_t next = i + 1;
        // The added record at column 0 shares its key with a province that starts there. For id 5
        // at column 0 the group holds ids 5 and 0, and the 5 is kept.
        while (next < runs_.size() && runs_[next].key == runs_[i].key) {
            if (runs_[next].id != 0) {
                chosen = next;
            }
            ++next;
        }
        const MapRunRecord& record = runs_[chosen];
        // Each row's record at column 0 sorts first, so the row's start index is noted before its
        // other runs, and the comparison with the last run stays within the row. A province over
        // columns 3..7 with id 5 gives the runs (0, 0), (3, 5), (8, 0), (9472, 0).
        if (record.x == 0) {
            lineStarts[record.y] = static_cast<std::uint32_t>(runs.size());
            runs.push_back({record.x, record.id});
        } else if (record.x >= kMapWidth || record.id != runs.back().id) {
            runs.push_back({record.x, record.id});
        }
        i = next;
    }
    raster.SetRaster(std::move(runs), std::move(lineStarts), "being built");
}

std::vector<MapBox> CGameMapCreate::ComputeBoundingBoxes(const CScanLineIds& raster)
{
    std::vector<MapBox> boxes(kBoundBoxCount);
    std::vector<ColumnIntervals> columns(kBoundBoxCount);
    for (std::int32_t y = 0; y < kMapHeight; ++y) {
        const std::span<const CScanLineIds::Run> line = raster.GetLineRuns(y);
        // The last entry of a row only closes the run before it, so the loop stops one short.
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const std::int32_t id = line[k].id;
            if (id == 0 || id >= kBoundBoxCount) {
                continue;
            }
            const std::int32_t x = line[k].x;
            const std::int32_t end = std::min<std::int32_t>(line[k + 1].x, kMapWidth);
            MapBox& box = boxes[id];
            box.left = std::min(box.left, x);
            // The right side is exclusive, the first column past the province, while the bottom
            // below is the last row that holds it.
            box.right = std::max(box.right, end);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            columns[id].emplace_back(x, end);
        }
    }
    // A province on both sides of the seam takes the box that leaves out its widest
    // gap of empty columns; the box then starts east of the gap and counts on past 9472.
    for (std::int32_t id = 1; id < kBoundBoxCount; ++id) {
        MapBox& box = boxes[id];
        // Only a box that touches both edges can cross the seam, so the other provinces skip the
        // sorting.
        if (box.left != 0 || box.right != kMapWidth) {
            continue;
        }
        ColumnIntervals& intervals = columns[id];
        MergeIntervals(intervals);
        std::int32_t widest = 0;
        for (std::size_t i = 0; i + 1 < intervals.size(); ++i) {
            // Columns [0, 100) and [9000, 9472) leave a gap of 8900, so the box becomes left 9000,
            // right 100 + 9472 = 9572. Without a gap the box keeps the full width; of equal gaps
            // the westmost wins.
            const std::int32_t gap = intervals[i + 1].first - intervals[i].second;
            if (gap > widest) {
                widest = gap;
                box.left = intervals[i + 1].first;
                box.right = intervals[i].second + kMapWidth;
            }
        }
    }
    return boxes;
}

bool CGameMapCreate::WritePicture(const CScanLineIds& raster, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::vector<std::uint8_t> row(kMapWidth);
    bool written = true;
    for (std::int32_t y = 0; y < kMapHeight && written; ++y) {
        const std::span<const CScanLineIds::Run> line = raster.GetLineRuns(y);
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const std::int32_t id = line[k].id;
            // The cast keeps the low byte, so ids 32 apart share a grey: 1 and 33 both give 8. Id
            // 1004 needs its own case, as the formula would give it 96.
            const std::uint8_t value = id == 0 ? 255 : id == kMapBorderId ? 0 : static_cast<std::uint8_t>(id * 8);
            const std::int32_t end = std::min<std::int32_t>(line[k + 1].x, kMapWidth);
            std::fill(row.begin() + line[k].x, row.begin() + end, value);
        }
        written = std::fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    // The file is closed first, whether or not a row failed, and a failed close counts as a failed
    // write because buffered bytes may be lost there.
    return std::fclose(file) == 0 && written;
}

int CGameMapCreate::BuildIdRaster(const std::string& borderPath, const std::string& seedPath,
    const std::string& rasterPath, const std::string& picturePath)
{
    CBorderBitmap bitmap;
    bitmap.LoadRawFile(borderPath);
    const std::vector<MapSeed> seeds = ReadSeedList(seedPath);
    CScanLineIds raster;
    FillProvinces(bitmap, seeds, raster);
    // The raster is written before the picture, so a picture that fails still leaves the raster
    // file behind.
    if (!WritePlainFile(rasterPath, raster.Encode())) {
        FatalError("Map raster %s could not be written", rasterPath.c_str());
    }
    if (!picturePath.empty() && !WritePicture(raster, picturePath)) {
        FatalError("Map picture %s could not be written", picturePath.c_str());
    }
    return 1;
}

int CGameMapCreate::BuildBoundingBoxes(const std::string& rasterPath, const std::string& boxPath)
{
    CScanLineIds raster;
    raster.LoadPlainFile(rasterPath);
    if (!WritePlainFile(boxPath, EncodeBoundBoxes(ComputeBoundingBoxes(raster)))) {
        FatalError("Bounding box file %s could not be written", boxPath.c_str());
    }
    return 1;
}

int CGameMapCreate::LoadColourScales(const char*, ColourScaleTable& scales)
{
    // Tested before the parser is made, so that a missing file gets a message of its own and is
    // not reported as one that ends too early.
    if (!CFile::Exists(kColourScaleFile)) {
        FatalError("Map file %s is missing", kColourScaleFile);
    }
    CExcelParse table(kColourScaleFile);
    if (!ReadColourScales(table, scales)) {
        FatalError("Map file %s ends before its %d scales of %d stops", kColourScaleFile, kColourScaleCount,
            kColourStopCount);
    }
    return 1;
}

int CGameMapCreate::LoadSprites()
{
    std::fputs("CGameMapCreate::LoadSprites needs implementing\n", stderr);
    return 0;
}
