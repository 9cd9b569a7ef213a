/** @file ShowProvinceIdsSwitch.h The console's switch that writes every province's id on the map. */
#pragma once

/// While on, the local player's map shows each province's id number. The developer
/// console toggles it ("showid", single player only); it is off when the program starts
/// and never saved.
bool IsShowProvinceIdsOn();
void SetShowProvinceIds(bool on);
