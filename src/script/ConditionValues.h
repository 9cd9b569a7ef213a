/** @file ConditionValues.h The names that condition values are written as, turned into the indices the tests compare. */
#pragma once

#include <cstdint>

class CScriptReader;

// Each reads the right side of the statement in the reader. A name that means nothing
// reads as the lookup's own not-found value, which the test then compares with.

/// A trait keyword; kNoTrait when unknown.
std::int32_t ReadTraitValue(const CScriptReader& reader);
/// A religion keyword; kReligionOther when unknown.
std::int32_t ReadReligionValue(const CScriptReader& reader);
/// A culture name; 0 when unknown.
std::int32_t ReadCultureValue(const CScriptReader& reader);
/// One of the region names of the province table; 0 when unknown.
std::int32_t ReadRegionValue(const CScriptReader& reader);
/// A country or title tag, as the id of its slot; 0 when unknown.
std::int32_t ReadTagValue(const CScriptReader& reader);
