/** @file UnitSections.cpp The armies, divisions and combats of a game file, passed over until they read their own blocks. */
#include "scenario/UnitSections.h"

#include "core/SkipBlock.h"

void ReadCountryUnit(CTQCountry&, CScriptReader& reader)
{
    SkipBlock(reader, "end of file inside a unit");
}

void ReadCountryDivision(CTQCountry&, CScriptReader& reader)
{
    SkipBlock(reader, "end of file inside a division");
}

int ReadCombatSection(CScriptReader& reader)
{
    SkipBlock(reader, "end of file inside a combat");
    return 0;
}

void WriteCountryUnits(CTQCountry&, CLSList&)
{
}
