/** @file UnitSections.h Where the scenario reader hands the armies, divisions and combats of a game file. */
#pragma once

class CLSList;
class CScriptReader;
class CTQCountry;

// Stand-ins until the armies, divisions and combats read and write their own blocks:
// each block is passed over whole (its "{" already taken, its "}" taken too), and a
// country writes no armies. The end of the file inside a block is a script error.

/// A country's "unit" block: one army of the country.
void ReadCountryUnit(CTQCountry& country, CScriptReader& reader);
/// A country's "division" block: a division of the country in no army.
void ReadCountryDivision(CTQCountry& country, CScriptReader& reader);
/// A top-level "combat" block: one running battle. 0 when it was read.
int ReadCombatSection(CScriptReader& reader);
/// Appends a "unit" statement for each army of the country to its block.
void WriteCountryUnits(CTQCountry& country, CLSList& block);
