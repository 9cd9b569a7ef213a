/** @file SendNetEvent.h The two senders of game-event messages: to every player, or to one. */
#pragma once

#include <cstdint>

class CDirectPlay;
class CTQNetEvent;

/// Packs the raw event into a message (PackNetEvent) under NetEventLock and hands it
/// to every player of the session. Whether an event is sent at all is the caller's
/// decision; a message that cannot be packed is not sent. True when sent.
bool SendNetEventToAll(CDirectPlay& session, CTQNetEvent& event);
/// The same, to the one session player.
bool SendNetEventToPlayer(CDirectPlay& session, CTQNetEvent& event, std::uint32_t player);
