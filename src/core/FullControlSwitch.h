/** @file FullControlSwitch.h The console's switch that lets the local player command every army. */
#pragma once

/// While on, every army counts as the local player's: he may select and order any.
/// The developer console toggles it ("fullcontrol", single player only); it is off
/// when the program starts and never saved.
bool IsFullControlOn();
void SetFullControl(bool on);
