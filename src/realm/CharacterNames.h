/** @file CharacterNames.h The given names of new characters, by culture and sex, from db\character_names.csv. */
#pragma once

#include <cstdint>

/// Reads "db\character_names.csv" into the name lists, which start empty: records of
/// culture; sex; name, where a culture no culture's name matches is culture 0 and a sex
/// of "male" in any case is male, any other female. A record whose first field begins
/// with "#" is a comment. A record of fewer than three fields is fatal; a missing file
/// leaves every list empty. Start-up calls it once, after the text database.
void LoadCharacterNames();
/// Empties every list (tests, which share the one store of the process).
void FreeCharacterNames();

/// A given name drawn from the names of the culture and sex (0 male, 1 female): the
/// norse draw the norwegians' names; a cuman or pecheneg woman without names of her own
/// draws a mongol woman's. A culture outside 0..49 counts as culture 0. Without names
/// to draw from, the text of "INFANT_NAME". The text stays valid until the names are
/// freed; callers copy it.
const char* GetRandomCharacterName(int culture, std::uint32_t sex);
