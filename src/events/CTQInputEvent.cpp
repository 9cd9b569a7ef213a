/** @file CTQInputEvent.cpp Which event types are the player's input. */
#include "events/CTQInputEvent.h"

namespace {

constexpr std::uint32_t kFirstInputType = 12; // "_CTQEVT_MOUSEWHEEL_"
constexpr std::uint32_t kLastInputType = 21;  // "_CTQEVT_KEYUP_"

} // namespace

bool IsInputEvent(const CTQEvent& event)
{
    const std::uint32_t type = event.GetType();
    return type >= kFirstInputType && type <= kLastInputType;
}
