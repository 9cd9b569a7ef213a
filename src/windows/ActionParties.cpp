/** @file ActionParties.cpp The parties of the actions, read from the local player. */
#include "windows/ActionParties.h"

#include "countries/CPapacy.h"
#include "windows/CTQPlayer.h"

// Answers who an action concerns by chaining short look-ups: the ruler functions build on the
// country functions. Each link tests for null, so a missing player or country comes out as a null
// ruler. Nothing is cached between calls.
CTQCountry* LocalCountry()
{
    return GetLocalPlayer();
}

CTQCountry* ViewedCountry()
{
    const CTQPlayer* player = GetLocalPlayer();
    return player != nullptr ? player->GetViewedCountry() : nullptr;
}

CCharacter* OurRuler()
{
    const CTQCountry* local = LocalCountry();
    return local != nullptr ? local->GetRuler() : nullptr;
}

CCharacter* ViewedRuler()
{
    const CTQCountry* viewed = ViewedCountry();
    return viewed != nullptr ? viewed->GetRuler() : nullptr;
}

CCharacter* ThePope()
{
    const CPapacy* papacy = GetPapacy();
    return papacy != nullptr ? papacy->GetPope() : nullptr;
}
