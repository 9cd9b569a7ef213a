/** @file ChannelTable.h The handlers behind the host channels {2, n}, by the number of the receiver id. */
#pragma once

#include <array>
#include <cstdint>

class CTQEvent;

/// The receiver number of the host event handler's own requests (merge, disband,
/// cancel a construction), which it answers itself.
constexpr std::int32_t kServerRequestChannel = 1;
/// The receiver number that addresses every host channel at once; the system id
/// carries it too, so every system event visits every channel.
constexpr std::int32_t kEveryHostChannel = -1;

/// The host channels answered by a server of the running game.
enum class HostChannel : std::int32_t {
    Combats = 2,
    Units = 3,
    RealmRequests = 6,      ///< budget, investment, divisions, improvements, advances, laws ...
    RequestQueue = 9,       ///< diplomatic and title requests, queued by date
    Characters = 10,
};

/// The order in which an event for every channel visits them, after the host event
/// handler's own requests.
inline constexpr std::array<HostChannel, 5> kHostChannelOrder{
    HostChannel::Combats,      HostChannel::Units,      HostChannel::RealmRequests,
    HostChannel::RequestQueue, HostChannel::Characters,
};

/// A channel's handler: checks the event and answers it; 0 when it did not take it.
using ChannelHandler = int (*)(CTQEvent* event);

/// Whoever holds a channel's server installs its handler when the server is made and
/// removes it (null) when the server goes.
void SetChannelHandler(HostChannel channel, ChannelHandler handler);

/// The result of the handler of the channel that the receiver number names; 0 for a
/// number without a channel (0, 1, 4, 5, 7, 8, above 10, below 0) or whose handler is
/// not installed.
int OfferToChannel(std::int32_t number, CTQEvent* event);

/// Hands the event to every installed handler in channel order; their results do not
/// stop the walk.
void OfferToEveryChannel(CTQEvent* event);
