/** @file CountryTableFile.h The reader of db\country.csv: the names, colours, cultures and flags of the realms. */
#pragma once

/// Reads "db\country.csv" into the tag table: after a header record, one record per
/// slot (tag; colour name; culture name; top flag; bottom flag; anything further is
/// ignored) up to a record whose tag is "END". Each listed slot gets the text of its
/// tag as its name, its colour, its culture and its flag palette; a slot listed twice
/// keeps the later record. Slots without a record keep what they had.
///
/// Fatal: a file that cannot be opened ("Couldn't open file:%s\n"); an unknown tag, a
/// culture that is unknown or "none", or a file that ends before "END" ("Error in DB").
void ReadCountryTable();
