/** @file CTQInheritEvent.h What an heir receives: titles, claims and wars, and a score. */
#pragma once

#include "core/CSimpleScore.h"
#include "events/CTQEventTemplate.h"

#include <array>
#include <cstdint>
#include <span>

struct CTQInheritEventData : EventRecord<CTQInheritEventData> {
    static constexpr Field<FieldId> first{20};
    static constexpr Field<FieldId> second{28};
    static constexpr Field<FieldU32> government{36}; ///< the government of the dead ruler's realm
    static constexpr Field<FieldScore> score{40}; ///< gold, prestige and piety of the inheritance
    static constexpr Field<FieldU32> titles{56}; ///< number of title ids among the entries
    static constexpr Field<FieldU32> claims{60}; ///< number of claim ids among the entries
    static constexpr Field<FieldU32> wars{64}; ///< number of war ids among the entries
    static constexpr Field<FieldCount> count{68}; ///< number of entries: titles + claims + wars
    /// First the title ids, then the claim ids, then the war ids.
    static constexpr Field<FieldEntries<FieldId>> ids{72};
    static constexpr auto kRecord = DescribeRecord(first, second, government, score, titles, claims, wars, count, ids);
    /// The three lists that the ids are split into.
    static constexpr std::array kSubCounts{titles, claims, wars};
    /// The ids one message to another machine carries: each goes out in 6 bytes, and a
    /// message holds 8192 bytes with the header and the fixed fields.
    static constexpr std::uint32_t kIdsPerMessage = 1000;
};

/// Its record ends in the ids of the inheritance, so its size follows their count.
class CTQInheritEvent : public CTQEventTemplate<CTQInheritEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// The inheritance's titles, claims and wars, each list in its own order. Should
    /// they not all fit one record, the later ids are left out and the three numbers
    /// count only the ids that are in the record: a sender with more ids than
    /// kIdsPerMessage splits them over several events.
    CTQInheritEvent(std::uint32_t type, const CTQID& receiver, const CTQID& first, const CTQID& second,
                    std::uint32_t government, const CSimpleScore& score,
                    const std::array<std::span<const CTQID>, 3>& titlesClaimsWars);
};
