/** @file MergeRecorder.h The host's channels as the tests of merge requests see them: each merge asked, noted. */
#pragma once

#include "core/CTQStaticObject.h"
#include "data/CTQID.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"

#include <utility>
#include <vector>

/// Installed as the server lookup, it takes every event sent to a host channel and
/// notes each merge request as (the army merged, the army it joins).
class MergeRecorder : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        if (event->GetType() == CTQEVT_REQUEST_MERGE) {
            const CTQUnitMergeEvent merge(*event);
            merges.emplace_back(merge.Get(CTQUnitMergeEventData::unit), merge.Get(CTQUnitMergeEventData::into));
        }
        return 0;
    }
    std::vector<std::pair<CTQID, CTQID>> merges;
};
