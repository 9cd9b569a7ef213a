/** @file MPEvent.h Multiprocessing event flags: a word of flags that one side sets and the other waits for. */
#pragma once

#include <cstdint>

namespace Tarsk {
struct MPEvent;
}

namespace Windows {

using MPEventID = Tarsk::MPEvent*;
using MPEventFlags = std::uint32_t;
using OSStatus = std::int32_t;
/// Milliseconds to wait; 0 answers at once.
using Duration = std::int32_t;

constexpr OSStatus noErr = 0;
constexpr OSStatus kMPTimeoutErr = -29275;
constexpr OSStatus kMPInvalidIDErr = -29292;
constexpr Duration kDurationImmediate = 0;

/// A new event with no flags set; noErr, or kMPInvalidIDErr with no output.
OSStatus MPCreateEvent(MPEventID* event);
/// kMPInvalidIDErr for none.
OSStatus MPDeleteEvent(MPEventID event);
/// Adds the flags to those set; kMPInvalidIDErr for none.
OSStatus MPSetEvent(MPEventID event, MPEventFlags flags);
/// Waits up to `timeOut` ms for a flag, then takes every flag set (into *flags when
/// asked) and clears them: noErr, or kMPTimeoutErr when none was set in time.
OSStatus MPWaitForEvent(MPEventID event, MPEventFlags* flags, Duration timeOut);

} // namespace Windows
