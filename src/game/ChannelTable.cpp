/** @file ChannelTable.cpp The installed handlers of the host channels. */
#include "game/ChannelTable.h"

#include <cstddef>

namespace {

/// One entry per receiver number 0..10; only the numbers of HostChannel are ever set.
constexpr std::int32_t kChannelSlots = 11;

std::array<ChannelHandler, kChannelSlots> g_handlers{};

} // namespace

void SetChannelHandler(HostChannel channel, ChannelHandler handler)
{
    g_handlers[static_cast<std::size_t>(channel)] = handler;
}

int OfferToChannel(std::int32_t number, CTQEvent* event)
{
    if (number < 0 || number >= kChannelSlots) {
        return 0;
    }
    const ChannelHandler handler = g_handlers[static_cast<std::size_t>(number)];
    return handler != nullptr ? handler(event) : 0;
}

void OfferToEveryChannel(CTQEvent* event)
{
    for (const HostChannel channel : kHostChannelOrder) {
        OfferToChannel(static_cast<std::int32_t>(channel), event);
    }
}
