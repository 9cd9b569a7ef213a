/** @file CAIKing.cpp The king stand-in: the armies it commands. */
#include "ai/CAIKing.h"

#include "military/CTQUnit.h"

CAIKing::CAIKing(CTQCountry* country) : CAIAgent(country) {}

CAIKing::~CAIKing()
{
    for (CTQUnit* unit : armies_) {
        if (unit->GetAIAgent() == this) {
            unit->SetAIAgent(nullptr);
        }
    }
    armies_.RemoveAll();
}

bool CAIKing::TakeUnit(CTQUnit* unit)
{
    AdoptUnit(unit);
    return true;
}

void CAIKing::DropUnit(CTQUnit* unit)
{
    armies_.Remove(unit);
}
