/** @file CTQTutorial.cpp The maker of the tutorial's country. */
#include "windows/CTQTutorial.h"

#include "countries/CountryClasses.h"

void InstallTutorialCountry()
{
    GetCountryClasses().tutorial = [] { return new CTQTutorial; };
}
