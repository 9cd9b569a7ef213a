/** @file NetworkAddresses.h Where the session's searches are broadcast and what its sockets bind to, from the preferences. */
#pragma once

#include <cstdint>

namespace Tarsk {

/// The IPv4 address (network order) that a search of the local network is sent to: the
/// preference "broadcastAddress" of the dictionary "network", 255.255.255.255 when unset
/// or not a dotted address. Tests keep it on 127.0.0.1.
std::uint32_t SearchBroadcastAddress();
/// The IPv4 address (network order) that the session's sockets bind to when no address
/// is given: the preference "bindAddress" of "network", any address when unset or not a
/// dotted address.
std::uint32_t SessionBindAddress();

} // namespace Tarsk
