/** @file NoRevoltsSwitch.h The console's switch that claims every rebel defeated. */
#pragma once

/// Flipped by the developer console ("norevolts", single player only); off when the
/// program starts and never saved. No rule of play consults it: rebels rise as ever.
bool IsNoRevoltsOn();
void SetNoRevolts(bool on);
