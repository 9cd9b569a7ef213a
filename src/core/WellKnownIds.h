/** @file WellKnownIds.h The fixed ids that events are addressed to. */
#pragma once

#include "core/CTQID.h"

/// Nobody: events addressed to it are dropped.
constexpr CTQID kNullId{0, 0};
/// The system: the event router's own receivers.
constexpr CTQID kSystemId{0xFFFF, -1};
/// The client identity, which applies the host's day steps on every machine.
constexpr CTQID kClientId{8, 1};
/// The host event handler, the receiver of every host channel.
constexpr CTQID kServerId{2, 1};
/// The game-event server; its events go to the client identity.
constexpr CTQID kGameEventServerId{2, 7};
