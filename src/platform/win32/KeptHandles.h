/** @file KeptHandles.h The handles that live for the whole run. */
#pragma once

namespace Tarsk {

/// Lists a handle that nothing frees (CloseHandle keeps threads and mutexes allocated), so
/// that it stays reachable to the end of the run and a leak check does not count it.
void KeepHandle(const void* handle);

} // namespace Tarsk
