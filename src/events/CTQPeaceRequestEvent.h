/** @file CTQPeaceRequestEvent.h A request to sue for peace with the terms of the peace offer. */
#pragma once

#include "core/CSimpleScore.h"
#include "events/CTQEventTemplate.h"

#include <array>
#include <cstdint>
#include <span>

struct CTQPeaceRequestEventData : EventRecord<CTQPeaceRequestEventData> {
    static constexpr Field<FieldId> request{20}; ///< the request's own identity
    static constexpr Field<FieldI32> sender{28}; ///< the sending country
    static constexpr Field<FieldI32> receiver{32}; ///< the receiving country
    static constexpr Field<FieldDate> date{36}; ///< the request's date
    static constexpr Field<FieldId> war{44}; ///< the war that the peace offer belongs to
    static constexpr Field<FieldU32> count1{52}; ///< number of entries of the offer's first id list
    static constexpr Field<FieldU32> count2{56}; ///< number of entries of the second list
    static constexpr Field<FieldU32> count3{60}; ///< number of entries of the third list
    static constexpr Field<FieldU32> count4{64}; ///< number of entries of the fourth list
    static constexpr Field<FieldScore> score{68}; ///< gold, prestige and piety of the offer
    static constexpr Field<FieldCount> count{84}; ///< the sum of the four list counts
    /// The entries of the four lists, one list after the other.
    static constexpr Field<FieldEntries<FieldId>> ids{88};
    static constexpr auto kRecord = DescribeRecord(request, sender, receiver, date, war, count1, count2, count3, count4,
                                                   score, count, ids);
    /// The four lists that the ids are split into.
    static constexpr std::array kSubCounts{count1, count2, count3, count4};
};

/// Its record ends in the ids of the offer's four lists, so its size follows their count.
class CTQPeaceRequestEvent : public CTQEventTemplate<CTQPeaceRequestEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// The request's id, its two countries and date, then the peace offer: its war,
    /// score and four id lists. Should the lists not all fit one message, the later
    /// ids are left out and the four numbers count only the ids in the record.
    CTQPeaceRequestEvent(std::uint32_t type, const CTQID& receiver, const CTQID& request, std::int32_t sender,
                         std::int32_t target, const CDate& date, const CTQID& war, const CSimpleScore& score,
                         const std::array<std::span<const CTQID>, 4>& lists);
};
