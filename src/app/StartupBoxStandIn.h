/** @file StartupBoxStandIn.h Stand-in of the start-up box: closed as soon as it would open. */
#pragma once

/// Until the front end arrives with the start-up box: the box the game asks for once it
/// is built closes at once, which starts the game's timer.
void InstallStartupBoxStandIn();
