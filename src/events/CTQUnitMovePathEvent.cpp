/** @file CTQUnitMovePathEvent.cpp Building a unit's path record. */
#include "events/CTQUnitMovePathEvent.h"

#include "core/WellKnownIds.h"
#include "events/EventTypes.h"

#include <algorithm>

// Packs a path of 16-bit ids into a record and unpacks it again. The constructor applies the same
// cap to the record's size, the count field and the loop, so the three agree; GetPath rebuilds the
// ids from the raw entry bytes.
CTQUnitMovePathEvent::CTQUnitMovePathEvent(const CTQID& receiver, std::uint16_t value,
                                           std::span<const std::uint16_t> path)
    : CTQEventTemplate(ArrayRecord{CountedSize(std::min<std::uint32_t>(path.size(), MaxEntries()))})
{
    const std::uint32_t count = std::min<std::uint32_t>(path.size(), MaxEntries());
    SetType(CTQEVT_UNITMOVEPATH);
    SetReceiver(receiver);
    Set(Data::value, value);
    Set(Data::count, static_cast<std::uint16_t>(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        Set(Data::path.At(i), path[i]);
    }
}

std::vector<std::uint16_t> CTQUnitMovePathEvent::GetPath() const
{
    const std::span<const std::uint8_t> bytes = EntryBytes();
    std::vector<std::uint16_t> ids;
    // Takes whole two-byte ids only, so an odd last byte is ignored: 5 bytes give two ids, read at
    // offsets 0 and 2.
    for (std::size_t at = 0; at + sizeof(std::uint16_t) <= bytes.size(); at += sizeof(std::uint16_t)) {
        ids.push_back(LoadU16(bytes.data() + at));
    }
    return ids;
}

CTQID CTQUnitMovePathEvent::GetSender() const
{
    // The unit server posts every path.
    return kUnitServerId;
}
