/** @file CTQEvent.h A game event, as far as the objects that receive events need it. */
#pragma once

#include <cstdint>

/// Stand-in until the game-event family arrives: receivers only ask an event for its
/// type, and the family's classes delete through this base.
class CTQEvent {
public:
    explicit CTQEvent(std::uint32_t type) : type_(type) {}
    virtual ~CTQEvent() = default;

    /// The event's type id.
    virtual std::uint32_t GetType() const { return type_; }

private:
    std::uint32_t type_;
};
