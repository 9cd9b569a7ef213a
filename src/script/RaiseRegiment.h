/** @file RaiseRegiment.h The new regiment of an effect: created at once by the host's province server, then put into an army of its own. */
#pragma once

#include "data/CTQID.h"

#include <cstdint>

class CAdvanceTuple;
class CMilitaryComposition;
class CTQCountry;

/// What the new regiment is made of.
struct RegimentOrder {
    std::int32_t provinceId;
    CTQID commander;
    std::int32_t culture;
    const CAdvanceTuple& advances;
    const CMilitaryComposition& strength;
    bool mercenaries;
};

/// Creates the regiment for the country in the province at once (the division
/// creation request, processed and deleted here), then posts a new army of the country
/// in that province and the move of the new division into it. Effects call it on the
/// authoritative machine only.
void RaiseRegiment(CTQCountry& country, const RegimentOrder& order);
