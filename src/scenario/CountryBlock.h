/** @file CountryBlock.h The country block of scenarios and saves: reading it into a country and building its save tree. */
#pragma once

class CLScript;
class CScriptReader;
class CTQCountry;

/// Reads the rest of a country block after its "tag" statement, up to and including
/// its "}". The country first takes the tier of its slot and the AI file "default.ai".
/// An unknown key, a province id outside 1..1003 among the controlled provinces and the
/// end of the file inside the block are script errors. 0.
int ReadCountryBlock(CTQCountry& country, CScriptReader& reader);
/// The block a save writes for the country; the scenario-only keys are left out.
CLScript* WriteCountryBlock(CTQCountry& country);
