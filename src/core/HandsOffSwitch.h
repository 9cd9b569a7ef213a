/** @file HandsOffSwitch.h The console's switch that lets a single-player game run on under the event windows. */
#pragma once

/// While on, the event windows open without pausing a single-player game, so that a
/// developer can watch the game play itself. The developer console toggles it; it is
/// off when the program starts and never saved.
bool IsHandsOffOn();
void SetHandsOff(bool on);
