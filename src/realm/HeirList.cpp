/** @file HeirList.cpp The heir list: the succession laws of the character's country name it. */
#include "realm/HeirList.h"

#include "countries/CTQCountry.h"
#include "realm/CCharacter.h"
#include "realm/CLawTuple.h"

CList<CRef<CCharacter>> BuildHeirList(const CTQCountry* country, const CCharacter& character, int depth)
{
    if (country == nullptr) {
        return {};
    }
    return country->GetLaws().GetSuccessionCandidates(CRef<CCharacter>(&character), depth);
}
