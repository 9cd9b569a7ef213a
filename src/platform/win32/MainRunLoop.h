/** @file MainRunLoop.h The main thread's run loop, known once the application has finished launching. */
#pragma once

#include "platform/win32/Timer.h"

namespace Tarsk {

/// The shell saves the main thread's run loop here when launching has finished, so that
/// calls deferred to the main thread find it. Null forgets it.
void SaveMainRunLoop(RunLoop* loop);

/// The saved run loop; null until launching has finished.
RunLoop* GetMainRunLoop();

} // namespace Tarsk
