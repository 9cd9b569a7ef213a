/** @file HeirList.cpp The stand-in heir list: the laws of succession fill it. */
#include "realm/HeirList.h"

CList<CRef<CCharacter>> BuildHeirList(const CTQCountry*, const CCharacter&, int)
{
    return {};
}
