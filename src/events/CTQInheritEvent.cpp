/** @file CTQInheritEvent.cpp Building an inheritance record. */
#include "events/CTQInheritEvent.h"

#include "events/IdLists.h"

// Flattens three id lists into one run of entries and stores how many ids each list gave, so a
// reader can tell where each begins. IdListsThatFit runs twice on the same input, for the
// allocation and for the fields, and both results must agree.
CTQInheritEvent::CTQInheritEvent(std::uint32_t type, const CTQID& receiver, const CTQID& first,
                                 const CTQID& second, std::uint32_t government, const CSimpleScore& score,
                                 const std::array<std::span<const CTQID>, 3>& titlesClaimsWars)
    : CTQEventTemplate(ArrayRecord{CountedSize(IdListsThatFit(titlesClaimsWars, MaxEntries()).total)})
{
    const IdListCounts<3> counts = IdListsThatFit(titlesClaimsWars, MaxEntries());
    SetType(type);
    SetReceiver(receiver);
    Set(Data::first, first);
    Set(Data::second, second);
    Set(Data::government, government);
    Set(Data::score, score);
    Set(Data::titles, counts.taken[0]);
    Set(Data::claims, counts.taken[1]);
    Set(Data::wars, counts.taken[2]);
    Set(Data::count, static_cast<std::uint16_t>(counts.total));
    // Runs on across the lists: with 2 titles, 1 claim and 3 wars taken, the claim lands in entry
    // 2 and the wars in 3 to 5.
    std::uint32_t entry = 0;
    for (std::size_t list = 0; list < titlesClaimsWars.size(); ++list) {
        for (std::uint32_t i = 0; i < counts.taken[list]; ++i) {
            Set(Data::ids.At(entry++), titlesClaimsWars[list][i]);
        }
    }
}
