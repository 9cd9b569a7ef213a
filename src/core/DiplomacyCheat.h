/** @file DiplomacyCheat.h The console's always-succeed switch for the diplomacy and plots of human players. */
#pragma once

/// While on, the plots of countries that no computer plays succeed unexposed, and the
/// computer countries say yes to most of their requests. The developer console toggles
/// it; it is off when the program starts.
bool IsDiplomacyCheatOn();
void SetDiplomacyCheat(bool on);

/// The console's command: outside a multiplayer game turns the switch over and returns
/// the line the console prints; in a multiplayer game changes nothing and returns null.
const char* ToggleDiplomacyCheat();
