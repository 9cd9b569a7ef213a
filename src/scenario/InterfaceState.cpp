/** @file InterfaceState.cpp The process's interface state. */
#include "scenario/InterfaceState.h"

namespace {

InterfaceState g_interfaceState;

} // namespace

InterfaceState& GetInterfaceState()
{
    return g_interfaceState;
}

void ResetInterfaceState()
{
    g_interfaceState = InterfaceState{};
}
