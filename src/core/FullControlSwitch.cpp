/** @file FullControlSwitch.cpp The console's full-control switch. */
#include "core/FullControlSwitch.h"

namespace {

bool g_fullControl = false;

} // namespace

bool IsFullControlOn()
{
    return g_fullControl;
}

void SetFullControl(bool on)
{
    g_fullControl = on;
}
