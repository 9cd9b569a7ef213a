/** @file LocalPlayerCountry.h The country of the player at this machine, and the repaint that shows him a change of the realms. */
#pragma once

class CTQCountry;

/// The country whose player sits at this machine; null when he plays none.
CTQCountry* LocalPlayerCountry();

/// Repaints the map in its current mode, has the local player's country refresh its
/// windows and marks the whole map to be drawn again: what a change of owners, lieges or
/// wars shows the player.
void RefreshMapForLocalPlayer();
