/** @file NoFogSwitch.h The console's switch that shows every province as if seen. */
#pragma once

/// While on, no province is hidden from the local player. The developer console
/// toggles it; the start of a game turns it off for the local player.
bool IsNoFogOn();
void SetNoFog(bool on);
