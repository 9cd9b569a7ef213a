/** @file CTQPlayer.h The country of the player at this machine. */
#pragma once

#include "countries/CTQCountry.h"

/// Stand-in until the local player arrives: a country like any other. The real one
/// shows its events and the requests put to it to the player, selects and draws its
/// units and sends the player's commands.
class CTQPlayer : public CTQCountry {};

/// Lets CreateCountryObject make the local player's country as CTQPlayer.
void InstallLocalPlayerCountry();
