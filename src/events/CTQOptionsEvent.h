/** @file CTQOptionsEvent.h The host's list of named game options, each on or off. */
#pragma once

#include "core/CParseOption.h"
#include "data/CList.h"
#include "events/CTQEventTemplate.h"

struct CTQOptionsEventData : EventRecord<CTQOptionsEventData> {
    static constexpr Field<FieldCount> count{20}; ///< number of game options
    /// The options in the order of the host's option list, each on or off.
    static constexpr Field<FieldEntries<FieldBool>> options{24};
    static constexpr auto kRecord = DescribeRecord(count, options);
};

/// Its record ends in one on/off value per option, so its size follows their count.
class CTQOptionsEvent : public CTQEventTemplate<CTQOptionsEventData> {
public:
    using CTQEventTemplate::CTQEventTemplate;

    /// The status of every option of the list, in list order (options removed from
    /// a locked list are left out).
    CTQOptionsEvent(const CTQID& receiver, const CList<CParseOption*>& options);
};
