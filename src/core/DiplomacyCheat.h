/** @file DiplomacyCheat.h The console's always-succeed switch for the plots of human players. */
#pragma once

/// While on, the plots of countries that no computer plays succeed unexposed. The
/// developer console toggles it; it is off when the program starts.
bool IsDiplomacyCheatOn();
void SetDiplomacyCheat(bool on);
