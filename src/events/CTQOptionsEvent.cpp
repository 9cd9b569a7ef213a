/** @file CTQOptionsEvent.cpp Building the options record from the list of named options. */
#include "events/CTQOptionsEvent.h"
#include "events/EventTypes.h"

#include <algorithm>

namespace {

// Counts the nodes not marked deleted and stops at the limit, so the result never exceeds what one
// record holds.
std::uint32_t CountOptions(const CList<CParseOption*>& options, std::uint32_t most)
{
    std::uint32_t count = 0;
    for (const auto* node = options.GetHead(); node != nullptr && count < most; node = node->next) {
        if (node->deleted == 0) {
            ++count;
        }
    }
    return count;
}

} // namespace

CTQOptionsEvent::CTQOptionsEvent(const CTQID& receiver, const CList<CParseOption*>& options)
    : CTQEventTemplate(ArrayRecord{CountedSize(CountOptions(options, MaxEntries()))})
{
    // The same count that sized the record; it also ends the loop below.
    const std::uint32_t count = CountOptions(options, MaxEntries());
    SetType(CTQEVT_SET_OPTIONS);
    SetReceiver(receiver);
    Set(Data::count, static_cast<std::uint16_t>(count));
    std::uint32_t index = 0;
    for (const auto* node = options.GetHead(); node != nullptr && index < count; node = node->next) {
        if (node->deleted == 0) {
            // A live node without data still takes its entry, as 0, because the count included it.
            // Deleted nodes leave no gap: live, deleted, live fills entries 0 and 1.
            Set(Data::options.At(index), node->data != nullptr ? node->data->status : 0);
            ++index;
        }
    }
}
