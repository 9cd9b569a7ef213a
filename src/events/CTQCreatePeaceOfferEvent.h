/** @file CTQCreatePeaceOfferEvent.h A peace offer built from two lists of values taken pairwise. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>
#include <span>

/// No code of the game raises it.
struct CTQCreatePeaceOfferEventData : EventRecord<CTQCreatePeaceOfferEventData> {
    static constexpr Field<FieldReserved<4>> reserved1{20}; ///< bytes whose meaning no code knows
    static constexpr Field<FieldId> first{24};
    static constexpr Field<FieldId> second{32};
    static constexpr Field<FieldU32> value1{40};
    static constexpr Field<FieldU32> value2{44};
    static constexpr Field<FieldReserved<60>> reserved2{48}; ///< bytes whose meaning no code knows
    static constexpr Field<FieldCount> count{108};
    static constexpr Field<FieldEntries<FieldPair>> entries{112};
    static constexpr auto kRecord = DescribeRecord(reserved1, first, second, value1, value2, reserved2, count, entries);
};

/// Its record ends in the value pairs, so its size follows their count. No code
/// builds one yet.
class CTQCreatePeaceOfferEvent : public CTQEventTemplate<CTQCreatePeaceOfferEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// One entry per value of the first list, paired with the value of the second
    /// list at the same place (0 where the second list is shorter).
    CTQCreatePeaceOfferEvent(std::uint32_t type, const CTQID& receiver, const CTQID& first, const CTQID& second,
                             std::uint32_t value1, std::uint32_t value2, std::span<const std::uint32_t> firstList,
                             std::span<const std::uint32_t> secondList);
};
