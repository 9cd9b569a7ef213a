/** @file WarRequests.h The war requests that computer countries post, recorded with their switches by a stand-in of the host's channels. */
#pragma once

#include "core/CTQStaticObject.h"
#include "events/CTQEvent.h"
#include "events/EventTypes.h"
#include "events/WarEvents.h"

#include <cstdint>
#include <ostream>
#include <vector>

/// A war request as the server was handed it.
struct WarRequest {
    std::int32_t country;
    std::int32_t target;
    bool defendVassal;
    bool joinAlly;
    friend bool operator==(const WarRequest&, const WarRequest&) = default;
    friend std::ostream& operator<<(std::ostream& out, const WarRequest& war)
    {
        return out << war.country << " on " << war.target << " (" << war.defendVassal << ", " << war.joinAlly << ")";
    }
};

inline std::vector<WarRequest>& WarRequests()
{
    static std::vector<WarRequest> requests;
    return requests;
}

/// The type of every event the host's channels were handed, in order.
inline std::vector<std::uint32_t>& ServerTypes()
{
    static std::vector<std::uint32_t> types;
    return types;
}

/// The host's channels: war requests are noted with their switches.
class WarRecordingServer : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        ServerTypes().push_back(event->GetType());
        if (event->GetType() == CTQEVT_REQ_SETUP_WAR) {
            using D = CTQWarEventData;
            const CTQWarEvent war(*event);
            WarRequests().push_back({war.Get(D::country), war.Get(D::target), war.Get(D::flag1) != 0, war.Get(D::flag2) != 0});
        }
        return 0;
    }
};

