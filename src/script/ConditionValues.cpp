/** @file ConditionValues.cpp The lookups of the names that condition values are written as. */
#include "script/ConditionValues.h"

#include "core/TagTable.h"
#include "data/CScriptReader.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "realm/TraitTable.h"
#include "world/AreaNames.h"

std::int32_t ReadTraitValue(const CScriptReader& reader)
{
    return GetTraitIndex(reader.GetRhs().id);
}

std::int32_t ReadReligionValue(const CScriptReader& reader)
{
    return GetReligionFromToken(reader.GetRhs().id);
}

std::int32_t ReadCultureValue(const CScriptReader& reader)
{
    return GetCultureIndex(reader.GetRhs().text);
}

std::int32_t ReadRegionValue(const CScriptReader& reader)
{
    return GetRegionIndexByName(reader.GetRhs().text);
}

std::int32_t ReadTagValue(const CScriptReader& reader)
{
    return GetIdFromTag(reader.GetRhs().text);
}
