/** @file NetworkRules.cpp What a frame tells the other machines of a session: the ping. */
#include "app/NetworkRules.h"

#include "app/FrameState.h"
#include "data/CTQID.h"
#include "events/CTQTimer.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"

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
    const auto& playerIndex = GetGameHooks().sessionPlayerIndex;
    ping->Set(CTQIntData::value, static_cast<std::int32_t>(playerIndex ? playerIndex() : 0));
    SendEventToNetNow(ping.release());
    state.lastPingTick = now;
}
