/** @file ProvinceLinks.h Neighbours made by hand in the province table, for the tests of areas, neighbourhoods and paths. */
#pragma once

#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <cstdint>
#include <initializer_list>

/// Makes the two provinces movement neighbours of each other, across a river when the
/// flag is 1. Terrains must be set first: the shore and coast flags follow them.
inline void Link(std::int32_t a, std::int32_t b, std::uint32_t river = 0)
{
    GetProvince(a)->AddAdjacency({static_cast<std::uint32_t>(b), river, 0});
    GetProvince(b)->AddAdjacency({static_cast<std::uint32_t>(a), river, 0});
}

/// Links each province to the next.
inline void Chain(std::initializer_list<std::int32_t> ids)
{
    const std::int32_t* previous = nullptr;
    for (const std::int32_t& id : ids) {
        if (previous != nullptr) {
            Link(*previous, id);
        }
        previous = &id;
    }
}
