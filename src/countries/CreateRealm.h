/** @file CreateRealm.h The making of a new realm for a character who holds a county but rules no country. */
#pragma once

#include "data/CList.h"
#include "data/CTQID.h"

#include <cstdint>

class CCharacter;
class CTQCountry;

/// Makes the country of a new realm at the slot (0: the highest empty slot below the
/// rebels'), with the character as its ruler at its court, its capital chosen and its
/// computer player set back. Nothing is made, and null returned, when no title of the
/// list is a county, without a character, or when every slot 1..1421 is taken.
CTQCountry* CreateRealm(const CList<CTQID>& titles, CCharacter* character, std::int32_t slot);
/// The highest empty slot below the rebels'; 0 when every one is taken.
std::int32_t FindFreeCountrySlot();
