/** @file CScanLineIds.cpp The full-resolution province raster of map\id.tbl, held run-length encoded. */
#include "world/CScanLineIds.h"

#include "data/ByteOrder.h"
#include "data/FatalError.h"
#include "world/MapFiles.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Checks a run-length raster once on the way in, so that later pixel queries can follow run
// indexes without checking them again. Both loaders pass their bytes through SetFromBytes to
// SetRaster, the one method that fills the three member vectors. Queries find a starting run with
// FindRun and walk on from there; the window and square searches are built on GetSpan. x is
// wrapped, while a y off the map is refused by GetId and GetLineRuns but clamped by GetSpan.
std::int32_t WrapX(std::int32_t x)
{
    // The remainder keeps the sign of x, so -1 stays -1 here and becomes 9471 on the next line.
    x %= kMapWidth;
    return x < 0 ? x + kMapWidth : x;
}

std::int32_t ClampY(std::int32_t y)
{
    return std::clamp(y, 0, kMapHeight - 1);
}

} // namespace

CScanLineIds::CScanLineIds() = default;

CScanLineIds::CScanLineIds(const char* path)
{
    Load(path);
}

CScanLineIds::~CScanLineIds() = default;

int CScanLineIds::Load(const char* path)
{
    SetFromBytes(ReadWholeMapFile(path), path);
    return 1;
}

int CScanLineIds::LoadPlainFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadPlainFile(path, bytes)) {
        FatalError("Map raster %s could not be read", path.c_str());
    }
    SetFromBytes(bytes, path.c_str());
    return 1;
}

void CScanLineIds::SetFromBytes(std::span<const std::uint8_t> bytes, const char* name)
{
    if (bytes.size() < kHeaderSize) {
        FatalError("Map raster %s holds %zu bytes, less than its %zu-byte header", name, bytes.size(), kHeaderSize);
    }
    const std::uint32_t count = LoadU32(bytes.data());
    // The header check above keeps this subtraction from wrapping. The product is taken in 64
    // bits: in 32 bits a count of 0x40000000 would need 0 bytes and match a bare header.
    if (bytes.size() - kHeaderSize != static_cast<std::uint64_t>(count) * 4) {
        FatalError("Map raster %s holds %zu bytes, but its %u runs need %llu", name, bytes.size(), count,
            static_cast<unsigned long long>(kHeaderSize + static_cast<std::uint64_t>(count) * 4));
    }
    std::vector<std::uint32_t> lineStarts(kMapHeight);
    for (std::size_t y = 0; y < lineStarts.size(); ++y) {
        lineStarts[y] = LoadU32(&bytes[4 + y * 4]);
    }
    std::vector<Run> runs(count);
    const std::uint8_t* at = bytes.data() + kHeaderSize;
    for (Run& run : runs) {
        run.x = LoadI16(at);
        run.id = LoadI16(at + 2);
        at += 4;
    }
    SetRaster(std::move(runs), std::move(lineStarts), name);
}

void CScanLineIds::SetRaster(std::vector<Run> runs, std::vector<std::uint32_t> lineStarts, const char* name)
{
    if (lineStarts.size() != static_cast<std::size_t>(kMapHeight)) {
        FatalError("Map raster %s has %zu scan lines, %d expected", name, lineStarts.size(), kMapHeight);
    }
    if (runs.size() > std::numeric_limits<std::uint32_t>::max()) {
        FatalError("Map raster %s has more runs than its file can count", name);
    }
    std::vector<std::uint32_t> lineEnds(kMapHeight);
    std::size_t next = 0; // lines follow each other, so checking stays one pass over the runs
    for (std::int32_t y = 0; y < kMapHeight; ++y) {
        const std::size_t start = lineStarts[y];
        if (start < next || start >= runs.size()) {
            FatalError("Map raster %s: scan line %d starts at run %zu, outside runs %zu..%zu", name, y, start, next,
                runs.size());
        }
        if (runs[start].x != 0) {
            FatalError("Map raster %s: scan line %d begins at x %d, not 0", name, y, runs[start].x);
        }
        std::size_t k = start;
        // Stops at the line's end entry, whose id is not checked. With runs at x 0, 300 and 9472
        // from index 10, k ends at 12. As the first x is 0, the end always lies past the start,
        // which FindRun needs.
        while (runs[k].x < kMapWidth) {
            if (runs[k].id < 0 || runs[k].id > kMapBorderId) {
                FatalError("Map raster %s: scan line %d has id %d at x %d, beyond 0..%d", name, y, runs[k].id,
                    runs[k].x, kMapBorderId);
            }
            if (k + 1 >= runs.size()) {
                FatalError("Map raster %s: scan line %d does not end at x %d", name, y, kMapWidth);
            }
            // Strictly rising x gives every run at least one pixel, so the binary search works and
            // GetSpan always moves forward.
            if (runs[k + 1].x <= runs[k].x) {
                FatalError("Map raster %s: scan line %d has a run at x %d after x %d", name, y, runs[k + 1].x,
                    runs[k].x);
            }
            ++k;
        }
        lineEnds[y] = static_cast<std::uint32_t>(k);
        next = k + 1;
    }
    // The members change only now, after every line has passed.
    runs_ = std::move(runs);
    lineStarts_ = std::move(lineStarts);
    lineEnds_ = std::move(lineEnds);
}

std::vector<std::uint8_t> CScanLineIds::Encode() const
{
    std::vector<std::uint8_t> bytes(kHeaderSize + runs_.size() * 4);
    StoreU32(bytes.data(), static_cast<std::uint32_t>(runs_.size()));
    for (std::size_t y = 0; y < lineStarts_.size(); ++y) {
        // Starts are written unchanged because runs_ still holds any unused runs between lines, so
        // the indexes stay right.
        StoreU32(&bytes[4 + y * 4], lineStarts_[y]);
    }
    std::uint8_t* at = bytes.data() + kHeaderSize;
    for (const Run& run : runs_) {
        StoreI16(at, run.x);
        StoreI16(at + 2, run.id);
        at += 4;
    }
    return bytes;
}

std::size_t CScanLineIds::FindRun(std::int32_t x, std::int32_t y) const
{
    // The line's first run is at x 0 and its end entry at 9472 or more, so the run
    // holding x lies between them.
    const auto first = runs_.begin() + lineStarts_[y];
    const auto end = runs_.begin() + lineEnds_[y];
    // Finds the first run beyond x and steps back one. With runs at 0, 300 and 9472, x 299 gives
    // the first and x 300 the second. The caller must have wrapped x and brought y into range.
    const auto after = std::upper_bound(first + 1, end, x, [](std::int32_t value, const Run& run) {
        return value < run.x;
    });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}

std::int32_t CScanLineIds::GetId(std::int32_t x, std::int32_t y) const
{
    if (y < 0 || y >= kMapHeight || !IsLoaded()) {
        return 0;
    }
    return runs_[FindRun(WrapX(x), y)].id;
}

void CScanLineIds::GetSpan(std::int32_t x, std::int32_t y, std::uint32_t* out, std::int32_t count) const
{
    if (!IsLoaded()) {
        std::fill(out, out + std::max(count, 0), 0U);
        return;
    }
    y = ClampY(y);
    x = WrapX(x);
    std::size_t k = FindRun(x, y);
    // Whole runs at a time: the encoder reads every pixel of the map this way.
    for (std::int32_t done = 0; done < count;) {
        // k never rests on the end entry, so k + 1 exists; the minimum cuts an end entry that lies
        // beyond the map width.
        const std::int32_t runEnd = std::min<std::int32_t>(runs_[k + 1].x, kMapWidth);
        const std::int32_t take = std::min(count - done, runEnd - x);
        std::fill_n(out + done, take, static_cast<std::uint32_t>(runs_[k].id));
        done += take;
        x += take;
        // This test must come before the run-end test: at the right edge both hold, and ++k would
        // step onto the end entry. Five pixels from x 9470 take two there, then go on from the
        // line's first run.
        if (x == kMapWidth) {
            x = 0;
            k = lineStarts_[y];
        } else if (x == runEnd) {
            ++k;
        }
    }
}

std::int32_t CScanLineIds::FindNearestLand(std::int32_t x, std::int32_t y, std::int32_t exclude,
    std::span<const std::uint8_t> water) const
{
    std::array<std::uint32_t, kWindowSide * kWindowSide> window {};
    for (std::int32_t r = 0; r < kWindowSide; ++r) {
        // The window reaches 15 pixels back and 16 forward. Rows above or below the map repeat the
        // edge line.
        GetSpan(x - 15, y - 15 + r, &window[r * kWindowSide], kWindowSide);
    }
    std::int32_t best = exclude;
    // Larger than any squared distance in the window, which is at most 16 * 16 + 16 * 16 = 512.
    std::int32_t bestDistance = 1000000;
    for (std::int32_t r = 0; r < kWindowSide; ++r) {
        for (std::int32_t c = 0; c < kWindowSide; ++c) {
            const std::uint32_t id = window[r * kWindowSide + c];
            const std::int32_t distance = (c - 15) * (c - 15) + (r - 15) * (r - 15);
            // A drawn border (1004) counts as no province.
            if (distance >= bestDistance || id == 0 || id == kMapBorderId || static_cast<std::int32_t>(id) == exclude
                || water[id] != 0) {
                continue;
            }
            bestDistance = distance;
            best = static_cast<std::int32_t>(id);
        }
    }
    return best;
}

std::int32_t CScanLineIds::CountIdsInSquare(std::int32_t x, std::int32_t y, std::int32_t size,
    std::uint32_t* counts) const
{
    std::vector<std::uint32_t> ownCounts;
    if (counts == nullptr) {
        ownCounts.resize(kMapIdCount);
        counts = ownCounts.data();
    }
    std::fill(counts, counts + kMapIdCount, 0U);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(std::max(size, 0)));
    for (std::int32_t r = 0; r < size; ++r) {
        GetSpan(x, y + r, row.data(), size);
        for (const std::uint32_t id : row) {
            ++counts[id];
        }
    }
    std::int32_t found = 0;
    // Id 0 is tallied in counts but left out of the result.
    for (std::int32_t id = 1; id < kMapIdCount; ++id) {
        found += counts[id] != 0 ? 1 : 0;
    }
    return found;
}

std::span<const CScanLineIds::Run> CScanLineIds::GetLineRuns(std::int32_t y) const
{
    if (!IsLoaded() || y < 0 || y >= kMapHeight) {
        return {};
    }
    return std::span<const Run>(runs_).subspan(lineStarts_[y], lineEnds_[y] - lineStarts_[y] + 1);
}
