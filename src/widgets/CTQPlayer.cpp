/** @file CTQPlayer.cpp The maker of the local player's country. */
#include "widgets/CTQPlayer.h"

#include "countries/CountryClasses.h"

void InstallLocalPlayerCountry()
{
    GetCountryClasses().localPlayer = [] { return new CTQPlayer; };
}
