/** @file ExchangeSort.h The order in which the computer players weigh armies and plans by distance. */
#pragma once

#include <array>
#include <cstddef>
#include <utility>

/// Orders the first count entries by their key: each place in turn is exchanged with
/// every later entry whose key is strictly smaller. Equal keys do not keep their order,
/// which decides who is served first.
template <class Entry, std::size_t N, class Key>
void ExchangeSort(std::array<Entry, N>& entries, std::size_t count, Key key)
{
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (key(entries.at(j)) < key(entries.at(i))) {
                std::swap(entries.at(i), entries.at(j));
            }
        }
    }
}
