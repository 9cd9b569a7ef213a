/** @file CAIArchitect.cpp The architect's answers to its think, its start, its sub-agents and the country pairs. */
#include "ai/CAIArchitect.h"

#include "countries/CTQCountry.h"

void CAIArchitect::Think(std::int32_t)
{
    CanBuild();
}

void CAIArchitect::OnCountryPairEvent(CTQCountry* a, CTQCountry* b)
{
    if ((GetCountry() == a || GetCountry() == b) && !GetCountry()->IsAtWar()) {
        CanBuild();
    }
}

void CAIArchitect::OnCountryPairEvent2(CTQCountry* a, CTQCountry* b)
{
    if (GetCountry() != a && GetCountry() != b) {
        return;
    }
    // Each cancel comes back through OnPeonCanceled, which takes the peon off the list.
    while (!GetPeons().IsEmpty()) {
        GetPeons().GetHead()->data->Cancel();
    }
}

void CAIArchitect::Start()
{
    CAIMinister::Start();
    CanBuild();
}

void CAIArchitect::OnPeonFinished(CAIAgent* peon)
{
    ReleasePeon(peon);
    CanBuild();
}

void CAIArchitect::OnPeonCanceled(CAIAgent* peon)
{
    ReleasePeon(peon);
    CanBuild();
}

bool CAIArchitect::CanBuild() const
{
    return GetPeons().IsEmpty() && !GetCountry()->IsAtWar();
}
