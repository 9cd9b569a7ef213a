/** @file HandsOffSwitch.cpp The console's hands-off switch. */
#include "core/HandsOffSwitch.h"

namespace {

bool g_handsOff = false;

} // namespace

bool IsHandsOffOn()
{
    return g_handsOff;
}

void SetHandsOff(bool on)
{
    g_handsOff = on;
}
