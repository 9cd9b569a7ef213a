/** @file NetworkAddresses.cpp The session's broadcast and bind addresses. */
#include "platform/dplay/NetworkAddresses.h"

#include "platform/shell/Prefs.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

namespace Tarsk {

namespace {

// Turns a text preference of the "network" dictionary into an IPv4 address, with a fallback for
// text that inet_pton rejects, such as a host name. Since s_addr is already in network order, both
// callers pass their fallback through htonl to match.
std::uint32_t AddressPreference(const char* key, std::uint32_t fallback)
{
    std::string text;
    Prefs::Shared().GetString("network", key, text, "", true);
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
        return fallback;
    }
    return address.s_addr;
}

} // namespace

std::uint32_t SearchBroadcastAddress()
{
    return AddressPreference("broadcastAddress", htonl(INADDR_BROADCAST));
}

std::uint32_t SessionBindAddress()
{
    return AddressPreference("bindAddress", htonl(INADDR_ANY));
}

} // namespace Tarsk
