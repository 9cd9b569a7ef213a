/** @file RegimentRaising.h A new regiment made at once by the host's province server, then put into a new army of its country. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>

class CAdvanceTuple;
class CMilitaryComposition;
class CTQCountry;

/// What a new regiment is made of.
struct RegimentOrder {
    std::int32_t provinceId;
    CTQID commander;
    std::int32_t culture;
    const CAdvanceTuple& advances;
    const CMilitaryComposition& troops;
    bool mercenaries;
    std::int32_t countrySlot;
};

/// Creates the division of the order at once: its creation request to the host's
/// province server {2, 6}, processed here and deleted (the authoritative machine's
/// callers only). The new division's id.
CTQID CreateDivisionAtOnce(const RegimentOrder& order);

/// Posts a new army of the country in the province and the move of the division (as
/// it is registered now) into it, here and on every machine.
void PostArmyOfDivision(CTQCountry& country, std::int32_t provinceId, CTQID division);
