/** @file UnitSections.h Where the scenario reader hands the armies and divisions of a game file. */
#pragma once

class CLSList;
class CScriptReader;
class CTQCountry;

// Each reader is handed its block with the "{" taken, and takes its "}".

/// A country's "unit" block: an army of the country, listed with it and placed in the
/// province its block names.
void ReadCountryUnit(CTQCountry& country, CScriptReader& reader);
/// A country's "division" block: a division of the country in no army.
void ReadCountryDivision(CTQCountry& country, CScriptReader& reader);
/// Appends a "unit" statement for each army of the country to its block, in list order.
void WriteCountryUnits(CTQCountry& country, CLSList& block);
