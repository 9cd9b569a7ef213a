/** @file ViewCountry.h The local player turns to a country from a coat of arms: his own realm's window or the actions on another. */
#pragma once

class CTQCountry;
class CTQPlayer;

/// The player views the country from now on, in his country window when it is his own,
/// else in the action window; the window left gets no trail entry.
void ViewCountry(CTQPlayer& player, CTQCountry& country);
