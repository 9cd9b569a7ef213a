/** @file CEventEffect.cpp What an effect does unless it says otherwise. */
#include "script/CEventEffect.h"

void CEventEffect::Prepare(const TQEventScope&)
{
}

float CEventEffect::GetWeight(const TQEventScope&) const
{
    return 0.0F;
}
