/** @file PlayerTable.cpp The session's player places. */
#include "platform/dplay/PlayerTable.h"

#include "platform/shell/TarskAssert.h"

namespace Tarsk {

// Keeps player records in fixed places and hands out free places in queue order, starting with 0
// to 31. A caller takes an index, places a record there, and later removes it, which queues the
// index again. Between taking and placing, the place is held but empty, so At gives null and the
// searches pass over it.
PlayerTable::PlayerTable()
{
    for (std::uint32_t index = 0; index < kSize; ++index) {
        free_.push_back(index);
    }
}

// Scans from place 0 upwards, so the lowest matching place wins. Empty places are skipped before
// the predicate runs, which may therefore dereference its record freely.
template <class Predicate>
std::optional<std::uint32_t> PlayerTable::Find(Predicate matches) const
{
    for (std::uint32_t index = 0; index < kSize; ++index) {
        if (records_[index] != nullptr && matches(*records_[index])) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<std::uint32_t> PlayerTable::TakeIndex()
{
    if (free_.empty()) {
        ReportAssert("index < ENET_MAX_PLAYERS", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::uint32_t index = free_.front();
    free_.pop_front();
    return index;
}

// The index is not checked here; a record already in the place is destroyed.
void PlayerTable::Place(std::uint32_t index, std::unique_ptr<PlayerRecord> record)
{
    records_[index] = std::move(record);
}

std::unique_ptr<PlayerRecord> PlayerTable::Remove(std::uint32_t index)
{
    // The index must be one that is held: queueing a free one again would let TakeIndex give the
    // same place out twice. With 0 and 1 taken and 0 removed, the next index is 2, and 0 comes
    // after 31.
    free_.push_back(index);
    return std::move(records_[index]);
}

PlayerRecord* PlayerTable::At(std::int64_t index) const
{
    // The wide signed parameter lets negative indexes and full 32-bit unsigned ones both arrive
    // unchanged and fail this test.
    if (index < 0 || index >= static_cast<std::int64_t>(kSize)) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(index)].get();
}

std::optional<std::uint32_t> PlayerTable::FindById(Windows::DPID id) const
{
    // A player waiting for the host's answer has id 0, which stands for everyone.
    if (id == 0) {
        return std::nullopt;
    }
    return Find([id](const PlayerRecord& record) { return record.id == id; });
}

std::optional<std::uint32_t> PlayerTable::FindByServerIndex(std::uint32_t serverIndex) const
{
    // This also shuts out kUnknownIndex and kRefusedIndex, so a player without a real server index
    // is never matched by them.
    if (serverIndex >= kSize) {
        return std::nullopt;
    }
    return Find([serverIndex](const PlayerRecord& record) { return record.serverIndex == serverIndex; });
}

std::optional<std::uint32_t> PlayerTable::FindUnanswered() const
{
    // A refused player has kRefusedIndex and does not match. First means the lowest place, which
    // need not be the player who has waited longest.
    return Find([](const PlayerRecord& record) { return record.serverIndex == PlayerRecord::kUnknownIndex; });
}

} // namespace Tarsk
