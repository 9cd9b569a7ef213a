/** @file NetEventReceive.h Turning a game-event message from another machine into the event it carries. */
#pragma once

#include <cstdint>
#include <memory>

class CTQEvent;

/// The event that a received message of `size` bytes carries, rebuilt as its class
/// (sendToNet 0, processLocal 1) and stamped with its origin, the session slot of
/// the machine that sent it, which every copy of it keeps; ready to be queued. Null,
/// with a warning on standard error, when the message is malformed, its values are
/// out of range, its type has no network support, or that machine may not have it
/// carried out (RefusalOf): the whole message is dropped.
std::unique_ptr<CTQEvent> RebuildReceivedEvent(const std::uint8_t* message, std::int32_t size,
                                               std::int32_t senderSlot);
