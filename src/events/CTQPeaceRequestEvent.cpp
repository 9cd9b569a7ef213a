/** @file CTQPeaceRequestEvent.cpp Building a peace request record. */
#include "events/CTQPeaceRequestEvent.h"

#include "events/IdLists.h"

// Packs the ids of four lists back to back into one entry array behind the fixed fields; only the
// four counts, written in list order, tell where one list ends and the next begins.
CTQPeaceRequestEvent::CTQPeaceRequestEvent(std::uint32_t type, const CTQID& receiver, const CTQID& request,
                                           std::int32_t sender, std::int32_t target, const CDate& date,
                                           const CTQID& war, const CSimpleScore& score,
                                           const std::array<std::span<const CTQID>, 4>& lists)
    : CTQEventTemplate(ArrayRecord{CountedSize(IdListsThatFit(lists, MaxEntries()).total)})
{
    // The base is sized before the body can hold a local, so the split is worked out twice; both
    // calls need the same arguments, or the entries written would not match the record's size.
    const IdListCounts<4> counts = IdListsThatFit(lists, MaxEntries());
    SetType(type);
    SetReceiver(receiver);
    Set(Data::request, request);
    Set(Data::sender, sender);
    Set(Data::receiver, target);
    Set(Data::date, date);
    Set(Data::war, war);
    Set(Data::count1, counts.taken[0]);
    Set(Data::count2, counts.taken[1]);
    Set(Data::count3, counts.taken[2]);
    Set(Data::count4, counts.taken[3]);
    Set(Data::score, score);
    Set(Data::count, static_cast<std::uint16_t>(counts.total));
    // Runs on across the lists: with counts 2, 0, 3 and 1, the third list starts at entry 2 and
    // the fourth at entry 5.
    std::uint32_t entry = 0;
    for (std::size_t list = 0; list < lists.size(); ++list) {
        for (std::uint32_t i = 0; i < counts.taken[list]; ++i) {
            Set(Data::ids.At(entry++), lists[list][i]);
        }
    }
}
