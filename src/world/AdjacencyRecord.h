/** @file AdjacencyRecord.h One neighbour of a province, as the adjacency file stores it. */
#pragma once

#include <cstdint>

/// A neighbour of a province. A province lists its other neighbours first and its
/// river neighbours last; movement only walks the records in front of the first river.
struct AdjacencyRecord {
    std::uint32_t neighbour = 0; ///< the neighbour's province id
    std::uint32_t river = 0;     ///< 1 when every contact with it crosses a river
    std::uint32_t reserved = 0;
};
