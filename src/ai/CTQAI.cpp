/** @file CTQAI.cpp The maker of the computer's countries. */
#include "ai/CTQAI.h"

#include "countries/CountryClasses.h"

void InstallComputerCountries()
{
    GetCountryClasses().computer = [] { return new CTQAI; };
}
