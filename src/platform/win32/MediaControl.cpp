/** @file MediaControl.cpp The media-control interface that the CD audio drives. */
#include "platform/win32/MediaControl.h"

namespace Windows {

MCIERROR mciSendCommand(MCIDEVICEID, UINT, std::uintptr_t, void*)
{
    return 0;
}

} // namespace Windows
