/** @file CTQTutorial.cpp The maker of the tutorial's country. */
#include "windows/CTQTutorial.h"

#include "countries/CountryClasses.h"

void InstallTutorialCountry()
{
    GetCountryClasses().tutorial = [](std::int32_t slot) { return new CTQTutorial(slot); };
}
