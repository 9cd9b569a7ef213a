/** @file CountryClasses.h Where the layers above the countries hand in the classes of the countries they play. */
#pragma once

#include <cstdint>
#include <functional>

class CTQCountry;

/// Makes a new country object of a class of a higher layer for the country slot, which
/// its maker may build it for or leave to CreateCountryObject.
using CountryMaker = std::function<CTQCountry*(std::int32_t slot)>;

/// The computer players, the local player and the tutorial live above the countries;
/// each installs its maker at start-up, and CreateCountryObject builds its countries
/// through it. Where a maker is empty, the plain country stands in.
struct CountryClasses {
    /// CTQAI, for the computer's countries on the authoritative machine.
    CountryMaker computer;
    /// CTQPlayer, for the local player's country.
    CountryMaker localPlayer;
    /// CTQTutorial, for the local player's country in the tutorial.
    CountryMaker tutorial;
};

/// The process's makers.
CountryClasses& GetCountryClasses();
