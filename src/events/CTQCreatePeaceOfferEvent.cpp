/** @file CTQCreatePeaceOfferEvent.cpp Building a peace offer record of value pairs. */
#include "events/CTQCreatePeaceOfferEvent.h"

#include <algorithm>

// Sizes the record before filling it: the base allocates a zeroed byte array with room for the
// first list's entries, capped at MaxEntries, and the body writes header, fixed fields and pairs
// through Set. Surplus values of the second list are dropped, and the date stays zero.
CTQCreatePeaceOfferEvent::CTQCreatePeaceOfferEvent(std::uint32_t type, const CTQID& receiver, const CTQID& first,
                                                   const CTQID& second, std::uint32_t value1, std::uint32_t value2,
                                                   std::span<const std::uint32_t> firstList,
                                                   std::span<const std::uint32_t> secondList)
    : CTQEventTemplate(ArrayRecord{CountedSize(std::min<std::uint32_t>(firstList.size(), MaxEntries()))})
{
    // Must match the cap in the base initializer: Set silently skips entries past the record.
    const std::uint32_t count = std::min<std::uint32_t>(firstList.size(), MaxEntries());
    SetType(type);
    SetReceiver(receiver);
    Set(Data::first, first);
    Set(Data::second, second);
    Set(Data::value1, value1);
    Set(Data::value2, value2);
    Set(Data::count, static_cast<std::uint16_t>(count));
    for (std::uint32_t i = 0; i < count; ++i) {
        Set(Data::entries.At(i), {firstList[i], i < secondList.size() ? secondList[i] : 0U});
    }
}
