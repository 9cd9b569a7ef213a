/** @file NoWarSwitch.h The console's switch that claims the computer declares no war. */
#pragma once

/// Flipped by the developer console ("nowar", single player only); off when the program
/// starts and never saved. No rule of play consults it: the computer's wars go on.
bool IsNoWarOn();
void SetNoWar(bool on);
