/** @file ApplicationActive.h Whether the application is in front: the view owns the pointer and GetCursorPos reads it only then. */
#pragma once

namespace Tarsk {

/// True at load; the run loop follows the window's focus.
bool IsApplicationActive();
void SetApplicationActive(bool active);

} // namespace Tarsk
