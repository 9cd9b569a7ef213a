/** @file MediaControl.h The media-control interface that the CD audio drives. */
#pragma once

#include "platform/win32/WinTypes.h"

#include <cstdint>

namespace Windows {

using MCIDEVICEID = UINT;
using MCIERROR = DWORD;

/// 0 for every command, writing nothing into the parameters: there is no CD device, and
/// the CD audio takes every command as done.
MCIERROR mciSendCommand(MCIDEVICEID device, UINT message, std::uintptr_t flags, void* parameters);

} // namespace Windows
