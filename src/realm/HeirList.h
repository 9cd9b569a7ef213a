/** @file HeirList.h The heirs that a country's laws name for a character. */
#pragma once

#include "core/CRef.h"
#include "data/CList.h"

class CCharacter;
class CTQCountry;

/// The heirs of the character by the laws of the country (null: no country), searched
/// with a limit of `depth`, first heir first (see CLawTuple::GetSuccessionCandidates).
CList<CRef<CCharacter>> BuildHeirList(const CTQCountry* country, const CCharacter& character, int depth);
