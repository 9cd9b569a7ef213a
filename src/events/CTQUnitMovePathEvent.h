/** @file CTQUnitMovePathEvent.h The path that the unit server gives a unit: the provinces it will cross. */
#pragma once

#include "events/CTQEventTemplate.h"

#include <cstdint>
#include <span>
#include <vector>

struct CTQUnitMovePathEventData : EventRecord<CTQUnitMovePathEventData> {
    /// An object id that the event's constructor leaves unset; it travels as it stands.
    static constexpr Field<FieldId> id{20};
    static constexpr Field<FieldU16> value{28};
    static constexpr Field<FieldCount> count{30}; ///< number of provinces of the path
    static constexpr Field<FieldEntries<FieldU16>> path{32}; ///< the province ids of the path, first step first
    static constexpr auto kRecord = DescribeRecord(id, value, count, path);
};

/// Its record ends in the path, so its size follows the number of provinces.
class CTQUnitMovePathEvent : public CTQEventTemplate<CTQUnitMovePathEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// To the unit (`receiver`), the provinces in path order. The id field stays
    /// null; a path longer than one message holds is cut.
    CTQUnitMovePathEvent(const CTQID& receiver, std::uint16_t value, std::span<const std::uint16_t> path);

    /// The province ids of the path, first step first: as many as the count names and
    /// the record holds.
    std::vector<std::uint16_t> GetPath() const;

    /// Always the unit server, whatever the record holds.
    CTQID GetSender() const override;
};
