/** @file IdLists.h How many ids of several lists fit one record, taken list after list. */
#pragma once

#include "data/CTQID.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

/// The ids taken from each list and their sum.
template <std::size_t N>
struct IdListCounts {
    std::array<std::uint32_t, N> taken{};
    std::uint32_t total = 0;
};

/// Takes the lists in order, each whole while room remains for at most `most` ids:
/// a record that cannot hold them all keeps the earlier ids and drops the later.
template <std::size_t N>
IdListCounts<N> IdListsThatFit(const std::array<std::span<const CTQID>, N>& lists, std::uint32_t most)
{
    IdListCounts<N> counts;
    for (std::size_t list = 0; list < N; ++list) {
        counts.taken[list] = static_cast<std::uint32_t>(std::min<std::size_t>(lists[list].size(), most - counts.total));
        counts.total += counts.taken[list];
    }
    return counts;
}
