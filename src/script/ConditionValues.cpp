/** @file ConditionValues.cpp The lookups of the names that condition values are written as. */
#include "script/ConditionValues.h"

#include "core/TagTable.h"
#include "data/CScriptReader.h"
#include "data/ReadBlockStatement.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "realm/TraitTable.h"
#include "world/AreaNames.h"

// Turns the word on the right of a statement into the number a condition compares; traits and
// religions are looked up by the token's id, cultures, regions and tags by its text.
std::int32_t ReadTraitValue(const CScriptReader& reader)
{
    return GetTraitIndex(RequireValue(reader).id);
}

std::int32_t ReadReligionValue(const CScriptReader& reader)
{
    return GetReligionFromToken(RequireValue(reader).id);
}

std::int32_t ReadCultureValue(const CScriptReader& reader)
{
    // The lookup takes the written name here, not a keyword id.
    return GetCultureIndex(RequireValue(reader).text);
}

std::int32_t ReadRegionValue(const CScriptReader& reader)
{
    return GetRegionIndexByName(RequireValue(reader).text);
}

std::int32_t ReadTagValue(const CScriptReader& reader)
{
    return GetIdFromTag(RequireValue(reader).text);
}
