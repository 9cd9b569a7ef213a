/** @file MakeEvent.h A new game event of a class, typed and addressed, for its poster to fill. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>
#include <memory>

/// A new event of class E with the type and the receiver; the caller fills its fields
/// and hands it to a posting operation, which takes it over.
template <class E>
std::unique_ptr<E> MakeEvent(std::uint32_t type, CTQID receiver)
{
    auto event = std::make_unique<E>();
    event->SetType(type);
    event->SetReceiver(receiver);
    return event;
}
