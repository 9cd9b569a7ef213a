/** @file CountryObjectList.h The game's country object list, through which the system's events reach every country, and the making of a country. */
#pragma once

#include <cstdint>

class CTQObjectList;

/// The country object list of the game; null while none exists.
CTQObjectList* GetCountryObjectList();
/// A new, empty list in place of the old one, whose countries are deleted with it; the
/// router's countries hook offers the system's events to it, newest country first.
void CreateCountryObjectList();
/// Deletes the list and every country in it, and empties the router's countries hook.
void DeleteCountryObjectList();

/// Makes the country of the slot 0..1422 as its controller says: the computer's (the
/// computer player on the authoritative machine), the local player's (the tutorial's
/// in the tutorial), the rebels', or a plain country for another machine's player.
/// Enters it into the country table, gives it the slot's tag, flag palette and name
/// and the id (3, slot), appends it to the country object list (made if none exists),
/// loads its flag and builds its coat of arms. A slot outside the table or already
/// taken is reported and left as it is. Returns whether this machine is authoritative.
bool CreateCountryObject(std::int32_t slot);
