/** @file BoxInput.h A mouse input at a point, handed to an overlap box or one of its entries as a window passes it on. */
#pragma once

#include "events/CTQInputEvent.h"

#include <cstdint>

/// The target's answer to an input of the type at (x, y).
template <class Target>
int SendInput(Target& target, std::uint32_t type, std::int32_t x, std::int32_t y)
{
    CTQInputEvent input;
    input.SetType(type);
    input.Set(CTQInputEventData::x, x);
    input.Set(CTQInputEventData::y, y);
    return target.HandleEvent(&input);
}
