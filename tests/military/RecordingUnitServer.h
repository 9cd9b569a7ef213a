/** @file RecordingUnitServer.h A stand-in of the unit server that keeps the move orders it receives. */
#pragma once

#include "core/CDate.h"
#include "core/CTQStaticObject.h"
#include "core/WellKnownIds.h"
#include "data/CTQID.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"

#include <cstdint>
#include <vector>

/// Lent to the id lookups as the host's server place {2, 3}: every move order sent to
/// the unit server, in the order received.
class RecordingUnitServer : public CTQStaticObject {
public:
    struct Order {
        CTQID unit;
        std::uint32_t destination;
        bool replace;
        CDate date;
        bool operator==(const Order&) const = default;
    };
    int HandleEvent(CTQEvent* event) override
    {
        if (event->GetType() == CTQEVT_UNITMOVE_ADD_DEST && event->GetReceiver() == kUnitServerId) {
            const CTQUnitMoveAddDestEvent order(*event);
            orders.push_back({order.Get(CTQUnitMoveAddDestEventData::unit),
                              order.Get(CTQUnitMoveAddDestEventData::destination),
                              order.Get(CTQUnitMoveAddDestEventData::replace) != 0,
                              order.Get(CTQUnitMoveAddDestEventData::date)});
        }
        return 0;
    }
    std::vector<Order> orders;
};
