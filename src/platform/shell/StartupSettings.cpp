/** @file StartupSettings.cpp The settings of the run. */
#include "platform/shell/StartupSettings.h"

namespace Tarsk {

StartupSettings& RunningStartupSettings()
{
    static StartupSettings settings;
    return settings;
}

} // namespace Tarsk
