/** @file XErrorExit.h The end of the program when the X server fails it. */
#pragma once

namespace Tarsk {

/// From now on an error of the X server (a request refused, the connection lost) ends
/// the program at once with status 1 and a line on standard error, as the X library's
/// own handlers would, but without the exit handlers: ending there, in the middle of a
/// frame, the run's static objects would be freed in no order while they still use each
/// other.
void EndOnXServerErrors();

} // namespace Tarsk
