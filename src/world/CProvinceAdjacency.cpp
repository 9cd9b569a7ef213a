/** @file CProvinceAdjacency.cpp The province's neighbour records and the flags derived from them. */
#include "world/CProvince.h"

#include "world/ProvinceTable.h"

#include <algorithm>

namespace {

/// The neighbour's terrain; ids outside the table (never stored by the loader) read as ocean.
std::int32_t NeighbourTerrain(std::uint32_t id)
{
    // Testing the unsigned id before the cast keeps values too large for a signed index out of the
    // lookup.
    if (id >= static_cast<std::uint32_t>(kProvinceSlotCount)) {
        return kTerrainOcean;
    }
    const CProvince* neighbour = GetProvince(static_cast<std::int32_t>(id));
    return neighbour != nullptr ? neighbour->GetTerrain() : kTerrainOcean;
}

} // namespace

// Discards earlier records and sizes the list for SetAdjacency to fill by index; a negative count
// gives an empty list. The first movementCount slots are the ones the movement queries read.
void CProvince::SetNeighbourCounts(std::int32_t count, std::int32_t movementCount)
{
    neighbours_.assign(static_cast<std::size_t>(count > 0 ? count : 0), AdjacencyRecord{});
    movementNeighbourCount_ = movementCount;
}

// Reads both terrains at call time, so they must be set beforehand for the flags to come out
// right. An index outside the sized list changes nothing.
void CProvince::SetAdjacency(std::int32_t index, const AdjacencyRecord& record)
{
    if (index < 0 || static_cast<std::size_t>(index) >= neighbours_.size()) {
        return;
    }
    neighbours_[static_cast<std::size_t>(index)] = record;
    const std::int32_t neighbourTerrain = NeighbourTerrain(record.neighbour);
    // Only ocean counts here, so a lake neighbour leaves a land province non-coastal.
    if (!IsWaterTerrain(terrain_) && neighbourTerrain == kTerrainOcean) {
        coastal_ = 1;
    }
    if ((terrain_ == kTerrainOcean || terrain_ == kTerrainLake) && neighbourTerrain < kTerrainOcean) {
        shore_ = 1;
    }
    if (record.river == 1) {
        riverCrossing_ = 1;
    }
}

void CProvince::AddAdjacency(const AdjacencyRecord& record)
{
    // Inserting at the end of the movement records keeps them a contiguous prefix. With 5 records,
    // 3 for movement, the new one lands at index 3 and the old 3 and 4 shift up.
    const auto at = neighbours_.begin() + movementNeighbourCount_;
    neighbours_.insert(at, record);
    ++movementNeighbourCount_;
    // Stores the same record again, for the sake of the flag updates.
    SetAdjacency(movementNeighbourCount_ - 1, record);
    ++extraNeighbourCount_;
}

// The span views the live vector, so resizing or inserting neighbours can invalidate it.
std::span<const AdjacencyRecord> CProvince::GetMovementNeighbours() const
{
    const std::size_t count = movementNeighbourCount_ > 0 ? static_cast<std::size_t>(movementNeighbourCount_) : 0;
    return std::span<const AdjacencyRecord>(neighbours_.data(), std::min(count, neighbours_.size()));
}

bool CProvince::IsAdjacentTo(std::int32_t id) const
{
    for (std::int32_t i = 0; i < movementNeighbourCount_; ++i) {
        if (neighbours_[static_cast<std::size_t>(i)].neighbour == static_cast<std::uint32_t>(id)) {
            return true;
        }
    }
    return false;
}

bool CProvince::IsRiverNeighbour(std::int32_t id) const
{
    for (std::int32_t i = 0; i < movementNeighbourCount_; ++i) {
        const AdjacencyRecord& record = neighbours_[static_cast<std::size_t>(i)];
        // A match without a river doesn't end the scan, as a later record may name the same
        // neighbour with one.
        if (record.neighbour == static_cast<std::uint32_t>(id) && record.river == 1) {
            return true;
        }
    }
    return false;
}
