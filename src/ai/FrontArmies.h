/** @file FrontArmies.h What a front asks of an army and its country: how many divisions, whether it stands idle or among enemies, and the splits it orders. */
#pragma once

#include <cstdint>

class CProvince;
class CTQCountry;
class CTQUnit;

/// The country's slot; 0 for none.
std::int32_t CountrySlot(const CTQCountry* country);
std::int32_t DivisionsOf(const CTQUnit* army);
/// Not moving, not retreating, not fighting.
bool IsIdleArmy(const CTQUnit* army);
/// An army of a country at war with the country stands in the province (the rebels
/// always are).
bool HasHostileArmy(const CProvince& province, const CTQCountry& country);
/// The province's controller is at war with the country.
bool IsControllerAtWar(const CProvince& province, const CTQCountry& country);
/// A new, empty army of the country in the province, carried out at once; null when none came.
CTQUnit* CreateArmyAt(CTQCountry& country, std::int32_t provinceId);
/// The army's last division moves into the other army at once; whether it moved.
bool MoveLastDivision(CTQCountry& country, const CTQUnit& from, const CTQUnit& into);
/// The army's first division moves into the other army at once; whether it moved.
bool MoveFirstDivision(CTQCountry& country, const CTQUnit& from, const CTQUnit& into);
