/** @file AdjacencyTable.cpp The province adjacency of map\adjacent.tbl: its byte layout, its build from the id raster, and the neighbours added after loading. */
#include "world/AdjacencyTable.h"

#include "data/ByteOrder.h"
#include "data/DebugLog.h"
#include "data/FatalError.h"
#include "world/CScanLineIds.h"
#include "world/MapFiles.h"
#include "world/TerrainTable.h"

#include <array>

namespace {

// Bounds the neighbour ids a file may name; DecodeAdjacencyTable rejects 0 and anything above
// this.
constexpr std::uint32_t kHighestProvince = 1003;
/// Counted contacts a pair needs before it makes neighbours: stray pixels of a
/// diagonal touch must not.
constexpr std::uint32_t kContactThreshold = 8;
/// The land province left out of the largest neighbour count: it touches too many to
/// be a useful figure.
constexpr std::int32_t kIgnoredForMaximum = 716;
/// How far beyond the border a probe looks for the land behind a river.
constexpr std::int32_t kFarStep = 16;
// Steps over the border pixel itself, which has id 0: for a border at x = 100 the level probe
// reads 98 and 102.
constexpr std::int32_t kNearStep = 2;

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.resize(bytes.size() + 4);
    StoreU32(&bytes[bytes.size() - 4], value);
}

// Has no length check of its own; DecodeAdjacencyTable compares the sizes before it reads.
std::uint32_t GetU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return LoadU32(&bytes[at]);
}

bool IsLand(std::int32_t terrain)
{
    return !IsWaterTerrain(terrain);
}

/// The two dense count tables of the build, (slots + 1) squared each.
class ContactCounts {
public:
    // The extra row and column give id slots a place. With 1004 slots a side is 1005, so each
    // table has 1,010,025 counters. side_ must stay declared before the vectors, because their
    // sizes are computed from it.
    explicit ContactCounts(std::int32_t slots)
        : side_(static_cast<std::size_t>(slots) + 1),
          contacts_(side_ * side_, 0),
          crossings_(side_ * side_, 0)
    {
    }

    // The sign is tested before the cast, which would turn a negative id into a huge one.
    bool Holds(std::int32_t id) const { return id >= 0 && static_cast<std::size_t>(id) < side_; }
    std::uint32_t& Contacts(std::int32_t a, std::int32_t b) { return contacts_[Index(a, b)]; }
    std::uint32_t& Crossings(std::int32_t a, std::int32_t b) { return crossings_[Index(a, b)]; }

private:
    // Row a, column b: (a, b) and (b, a) are separate counters, and CountProbe decides whether
    // both rise.
    std::size_t Index(std::int32_t a, std::int32_t b) const
    {
        return static_cast<std::size_t>(a) * side_ + static_cast<std::size_t>(b);
    }

    std::size_t side_;
    std::vector<std::uint32_t> contacts_;
    std::vector<std::uint32_t> crossings_;
};

struct Probe {
    std::int32_t ax, ay, bx, by, cx, cy;
};

/// The four probes across a border pixel: A on one side, B on the other, C far behind B.
std::array<Probe, 4> ProbesAt(std::int32_t x, std::int32_t y)
{
    return {{
        {x - kNearStep, y, x + kNearStep, y, x + kFarStep, y},
        {x, y - kNearStep, x, y + kNearStep, x, y + kFarStep},
        {x + kNearStep, y + kNearStep, x - kNearStep, y - kNearStep, x - kFarStep, y - kFarStep},
        {x + kNearStep, y - kNearStep, x - kNearStep, y + kNearStep, x - kFarStep, y + kFarStep},
    }};
}

// Tallies one probe. Ids outside the tables are dropped; id 0 is counted, but the build reads rows
// and columns from 1 only. When B is no river, the contact counts both ways and C is not looked
// at.
void CountProbe(const CScanLineIds& raster, const std::vector<std::int32_t>& terrains, ContactCounts& counts,
                const Probe& probe)
{
    const std::int32_t a = raster.GetId(probe.ax, probe.ay);
    const std::int32_t b = raster.GetId(probe.bx, probe.by);
    if (!counts.Holds(a) || !counts.Holds(b)) {
        return;
    }
    if (terrains[static_cast<std::size_t>(b)] != kTerrainRiver) {
        ++counts.Contacts(a, b);
        ++counts.Contacts(b, a);
        return;
    }
    // Only A's row rises for a river at B. With land 10 at A, river 20 at B and land 30 at C,
    // contact (10, 20) gains one, and the pair 10 and 30 gains one crossing and one contact each
    // way. Counting a crossing as a contact too is what lets the build compare the two totals.
    ++counts.Contacts(a, b);
    const std::int32_t c = raster.GetId(probe.cx, probe.cy);
    if (counts.Holds(c) && IsLand(terrains[static_cast<std::size_t>(c)])) {
        ++counts.Crossings(a, c);
        ++counts.Crossings(c, a);
        ++counts.Contacts(a, c);
        ++counts.Contacts(c, a);
    }
}

} // namespace

// The offsets must come first, as the decoder finds the records at a fixed distance from the
// start. 1005 offsets take 4,020 bytes and each record 12 more.
std::vector<std::uint8_t> EncodeAdjacencyTable(const AdjacencyTable& table)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(table.offsets.size() * 4 + table.records.size() * kAdjacencyRecordSize);
    for (const std::uint32_t offset : table.offsets) {
        PutU32(bytes, offset);
    }
    for (const AdjacencyRecord& record : table.records) {
        PutU32(bytes, record.neighbour);
        PutU32(bytes, record.river);
        PutU32(bytes, record.reserved);
    }
    return bytes;
}

AdjacencyTable DecodeAdjacencyTable(std::span<const std::uint8_t> bytes, const char* name)
{
    if (bytes.size() < kAdjacencyHeaderSize) {
        FatalError("Adjacency file %s holds %zu bytes, fewer than its %zu-byte offset table", name, bytes.size(),
                   kAdjacencyHeaderSize);
    }
    AdjacencyTable table;
    table.offsets.resize(kAdjacencyEntryCount);
    for (std::size_t i = 0; i < table.offsets.size(); ++i) {
        table.offsets[i] = GetU32(bytes, i * 4);
    }
    const std::uint32_t total = table.offsets.back();
    // Divides the bytes left instead of multiplying the total, so a huge total cannot overflow the
    // test. A file of 4,044 bytes has room for (4044 - 4020) / 12 = 2 records; surplus bytes are
    // accepted.
    if ((bytes.size() - kAdjacencyHeaderSize) / kAdjacencyRecordSize < total) {
        FatalError("Adjacency file %s is too short for its %u records", name, total);
    }
    // Ascending offsets keep offsets[p + 1] - offsets[p] from wrapping below zero for whoever
    // walks the records. Equal neighbours are fine and mean a province without records.
    for (std::size_t i = 1; i < table.offsets.size(); ++i) {
        if (table.offsets[i] < table.offsets[i - 1] || table.offsets[i] > total) {
            FatalError("Adjacency file %s: offset %zu (%u) falls back or passes the total %u", name, i,
                       table.offsets[i], total);
        }
    }
    table.records.resize(total);
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        const std::size_t at = kAdjacencyHeaderSize + i * kAdjacencyRecordSize;
        AdjacencyRecord& record = table.records[i];
        record.neighbour = GetU32(bytes, at);
        record.river = GetU32(bytes, at + 4);
        record.reserved = GetU32(bytes, at + 8);
        if (record.neighbour < 1 || record.neighbour > kHighestProvince) {
            FatalError("Adjacency file %s: record %zu names province %u, not 1..%u", name, i, record.neighbour,
                       kHighestProvince);
        }
    }
    return table;
}

AdjacencyTable BuildAdjacencyTable(const CScanLineIds& raster, std::int32_t slots, const ProvinceTerrains& provinceTerrains)
{
    // Sized for id slots as well, since ContactCounts holds it. Ids past the given terrains stay
    // ocean and so are never taken for rivers.
    std::vector<std::int32_t> terrains(static_cast<std::size_t>(slots) + 1, kTerrainOcean);
    for (std::int32_t id = 0; id <= slots && id < kProvinceSlotCount; ++id) {
        terrains[static_cast<std::size_t>(id)] = provinceTerrains[static_cast<std::size_t>(id)];
    }

    ContactCounts counts(slots);
    for (std::int32_t y = 0; y < kMapHeight; ++y) {
        // Border pixels are runs of id 0: walk the runs instead of every pixel.
        const std::span<const CScanLineIds::Run> runs = raster.GetLineRuns(y);
        // A run ends where the next begins, so the last one only closes the line. Writing r + 1 <
        // size also copes with an empty line, where size - 1 would wrap.
        for (std::size_t r = 0; r + 1 < runs.size(); ++r) {
            if (runs[r].id != 0) {
                continue;
            }
            // A zero run at 100 followed by a run at 103 covers pixels 100 to 102, which makes
            // twelve probes.
            const std::int32_t end = runs[r + 1].x < kMapWidth ? runs[r + 1].x : kMapWidth;
            for (std::int32_t x = runs[r].x; x < end; ++x) {
                for (const Probe& probe : ProbesAt(x, y)) {
                    CountProbe(raster, terrains, counts, probe);
                }
            }
        }
    }

    AdjacencyTable table;
    table.offsets.assign(static_cast<std::size_t>(slots) + 1, 0);
    std::int32_t mostProvince = -1;
    std::int32_t mostCount = 0;
    // Province 0 gets no records, as offsets 0 and 1 are both 0. The offset at slots, set after
    // the loop, closes the range of the last province.
    for (std::int32_t p = 1; p < slots; ++p) {
        const std::size_t first = table.records.size();
        table.offsets[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(first);
        for (std::int32_t q = 1; q < slots; ++q) {
            if (q == p || terrains[static_cast<std::size_t>(q)] == kTerrainRiver) {
                continue;
            }
            // Reads row q, column p on purpose: when p is a river, CountProbe raises (land, river)
            // from either direction but (river, land) from one only. Eight contacts are too few,
            // nine are enough.
            const std::uint32_t contacts = counts.Contacts(q, p);
            if (contacts > kContactThreshold) {
                // Set only if no contact was direct: 12 crossings among 12 contacts give 1, while
                // one direct contact more makes it 12 of 13 and gives 0.
                const std::uint32_t river = counts.Crossings(q, p) == contacts ? 1 : 0;
                table.records.push_back({static_cast<std::uint32_t>(q), river, 0});
            }
        }
        // A second pass, because rivers must follow all other neighbours: LoadAdjacencyFile stops
        // its movement count at the first river.
        for (std::int32_t q = 1; q < slots; ++q) {
            if (q != p && terrains[static_cast<std::size_t>(q)] == kTerrainRiver
                && counts.Contacts(p, q) > kContactThreshold) {
                table.records.push_back({static_cast<std::uint32_t>(q), 0, 0});
            }
        }
        const auto made = static_cast<std::int32_t>(table.records.size() - first);
        // On a tie the lower id stays; without an eligible province the note shows -1 and 0.
        if (IsLand(terrains[static_cast<std::size_t>(p)]) && p != kIgnoredForMaximum
            && (mostProvince < 0 || made > mostCount)) {
            mostProvince = p;
            mostCount = made;
        }
    }
    table.offsets[static_cast<std::size_t>(slots)] = static_cast<std::uint32_t>(table.records.size());
    // A note for whoever builds the map, kept out of the tool's and the tests' output.
    LogSaveDebug("\nMax adjacencies (prov %d): %d\n", mostProvince, mostCount);
    return table;
}

// For a file the decoder accepts, slots must be kAdjacencyBuildSlots: 1004 slots give the 1005
// offsets it expects.
void BuildAdjacencyTable(const CScanLineIds& raster, std::int32_t slots, const ProvinceTerrains& terrains,
                         const std::string& path)
{
    if (!WritePlainFile(path, EncodeAdjacencyTable(BuildAdjacencyTable(raster, slots, terrains)))) {
        FatalError("Could not write %s", path.c_str());
    }
}

std::span<const ExtraNeighbour> GetExtraNeighbours()
{
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<ExtraNeighbour, 6> kPairs = {{
        {741, 496}, {496, 741}, {742, 496}, {496, 742}, {744, 495}, {495, 744},
    }};
    return kPairs;
}
