/** @file SystemReceivers.cpp The process's table of system receivers. */
#include "events/SystemReceivers.h"

SystemReceivers& GetSystemReceivers()
{
    // Made on first use, so that a subsystem may install itself during start-up in any order.
    static SystemReceivers receivers;
    return receivers;
}

void ResetSystemReceivers()
{
    GetSystemReceivers() = SystemReceivers{};
}

bool IsDebugFlagSet()
{
    const StateQuery& debugFlag = GetSystemReceivers().debugFlag;
    return debugFlag && debugFlag();
}
