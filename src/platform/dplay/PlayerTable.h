/** @file PlayerTable.h The 32 player places of a session and the queue of free ones. */
#pragma once

#include "platform/dplay/PlayerRecord.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace Tarsk {

/// Player places 0..kSize - 1. A place given up goes to the back of the free queue, so a
/// leaver's place is the last to be taken again.
class PlayerTable {
public:
    static constexpr std::uint32_t kSize = 32;

    PlayerTable();

    /// The front of the free queue, taken out of it; none when every place is held.
    std::optional<std::uint32_t> TakeIndex();
    /// Puts the record into a place that TakeIndex gave.
    void Place(std::uint32_t index, std::unique_ptr<PlayerRecord> record);
    /// Empties the place, which goes to the back of the free queue; the record it held.
    std::unique_ptr<PlayerRecord> Remove(std::uint32_t index);

    /// The record at the place; null for an empty place or an index past the table.
    PlayerRecord* At(std::int64_t index) const;
    std::optional<std::uint32_t> FindById(Windows::DPID id) const;
    /// None for an index past the table, which names nobody on the wire.
    std::optional<std::uint32_t> FindByServerIndex(std::uint32_t serverIndex) const;
    /// The first player still waiting for the host's answer.
    std::optional<std::uint32_t> FindUnanswered() const;

private:
    template <class Predicate>
    std::optional<std::uint32_t> Find(Predicate matches) const;

    std::array<std::unique_ptr<PlayerRecord>, kSize> records_;
    std::deque<std::uint32_t> free_;
};

} // namespace Tarsk
