/** @file MediaControl.cpp The media-control interface that the CD audio drives. */
#include "platform/win32/MediaControl.h"

#include <utility>

namespace {

Tarsk::MediaControl g_control;

} // namespace

namespace Windows {

MCIERROR mciSendCommand(MCIDEVICEID device, UINT message, std::uintptr_t flags, void* parameters)
{
    return g_control ? g_control(device, message, flags, parameters) : 0;
}

} // namespace Windows

namespace Tarsk {

void SetMediaControl(MediaControl control)
{
    g_control = std::move(control);
}

} // namespace Tarsk
