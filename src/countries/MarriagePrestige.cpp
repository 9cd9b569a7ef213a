/** @file MarriagePrestige.cpp The prestige of a marriage: nothing yet. */
#include "countries/MarriagePrestige.h"

float GetMarriageSpousePrestige(const CCharacter*, const CCharacter*)
{
    return 0.0F;
}

float GetMarriageRulerPrestige(const CCharacter*, const CCharacter*)
{
    return 0.0F;
}

float GetMarriageSpousePrestigeReversed(const CCharacter* a, const CCharacter* b)
{
    return GetMarriageSpousePrestige(b, a);
}

float GetMarriageRulerPrestigeReversed(const CCharacter* a, const CCharacter* b)
{
    return GetMarriageRulerPrestige(b, a);
}
