/** @file PumpMessage.h Serves one waiting window message during long loads. */
#pragma once

#include "platform/win32/WinTypes.h"

/// Keeps the window answering while a file after another is read: the oldest waiting
/// message goes to the window procedure. 0 when none waited or the quit message was
/// taken, else the procedure's result.
Windows::LRESULT PumpMessage();
