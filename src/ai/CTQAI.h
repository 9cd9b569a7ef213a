/** @file CTQAI.h A country that the computer plays. */
#pragma once

#include "countries/CTQCountry.h"

/// Stand-in until the computer players arrive: a country that says the computer plays
/// it and does nothing else of its own. The real one takes its realm decisions each day,
/// answers the requests put to it and keeps its land areas. It exists on the
/// authoritative machine only.
class CTQAI : public CTQCountry {
public:
    bool IsAI() const override { return true; }
};

/// Lets CreateCountryObject make the computer's countries as CTQAI.
void InstallComputerCountries();
