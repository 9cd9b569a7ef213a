/** @file NetworkRules.cpp What a frame tells the other machines of a session, the ping, and the lag window of their silence. */
#include "app/NetworkRules.h"

#include "app/FrameState.h"
#include "data/CTQID.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"
#include "network/CNetwork.h"
#include "widgets/CInterface.h"
#include "windows/CLagMessage.h"

#include <algorithm>

#include <cstdint>

namespace {

constexpr std::int32_t kPingInterval = 100;
/// The session's players, who take the ping.
constexpr CTQID kPingReceiver{8, 1};

} // namespace

void ApplyPingRule()
{
    CTQTimer* clock = GetTimer();
    if (clock == nullptr) {
        return;
    }
    FrameState& state = GetFrameState();
    const std::int32_t now = clock->GetTotalTicks();
    const std::int32_t since = now - state.lastPingTick;
    if (since < 0) {
        state.lastPingTick = 0;
        return;
    }
    if (since <= kPingInterval) {
        return;
    }
    auto ping = MakeEvent<CTQIntEvent>(CTQEVT_PING, kPingReceiver);
    ping->Set(CTQIntData::value, static_cast<std::int32_t>(GetSessionPlayerIndex()));
    SendEventToNetNow(ping.release());
    state.lastPingTick = now;
}

void ApplyLagRule()
{
    CTQTimer* clock = GetTimer();
    if (clock == nullptr) {
        return;
    }
    const std::int32_t now = clock->GetTotalTicks();
    const CNetwork::Lag lag = CNetwork::AddPlayerLag(std::min(GetFrameState().lastFrameTick, now), now);
    CLagMessage* window = CLagMessage::GetOpen();
    if (!lag.lagging) {
        if (window != nullptr) {
            window->SetLagging(false);
        }
        return;
    }
    // The interface's windows own it once it is open.
    if (window == nullptr && GetInterface() != nullptr) {
        window = new CLagMessage();
        window->Open(lag.ticks);
    }
    if (window != nullptr) {
        window->SetLagging(true);
    }
}
