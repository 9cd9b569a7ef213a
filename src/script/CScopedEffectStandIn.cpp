/** @file CScopedEffectStandIn.cpp The stand-in of the scoped effects. */
#include "script/CScopedEffectStandIn.h"

void CScopedEffectStandIn::Execute(const TQEventScope&)
{
}

void CScopedEffectStandIn::Describe(CEffectDescription&, const TQEventScope&)
{
}
