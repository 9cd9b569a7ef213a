/** @file CRandomEventEffect.cpp The chance of a random effect list. */
#include "script/CRandomEventEffect.h"

#include "core/GameRandom.h"
#include "data/CNewText.h"
#include "data/CScriptReader.h"
#include "data/FormatText.h"
#include "data/Keywords.h"

#include <algorithm>
#include <cmath>

// Runs a list of effects by a percentage chance. ReadField offers each statement to the list's
// effect reader first, then takes "chance", and leaves the rest to CEventEffect. Execute and
// Describe share RoundedChance, so the text shows the number that is drawn against.
int CRandomEventEffect::ReadField(CScriptReader& reader)
{
    if (ReadEffectField(reader)) {
        return 0;
    }
    if (reader.GetLhs().id == kw_chance) {
        chance_ = reader.FloatOf(reader.GetRhs().text);
        return 0;
    }
    return CEventEffect::ReadField(reader);
}

std::int32_t CRandomEventEffect::RoundedChance() const
{
    // A NaN would pass through the clamp, and its rounding has no defined result.
    if (std::isnan(chance_)) {
        return 0;
    }
    // Only the side of 0..100 matters to the draw; the clamp keeps the rounding defined.
    return static_cast<std::int32_t>(std::lround(std::clamp(chance_, -1.0F, 101.0F)));
}

void CRandomEventEffect::Execute(const TQEventScope& scope)
{
    // For a draw of 0 to 99, a chance of 30 succeeds on 0 to 29, 0 never and 100 always.
    if (RoundedChance() > GameRand() % 100) {
        CCompositeEventEffect::Execute(scope);
    }
}

void CRandomEventEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    CEffectDescription effects(text.GetCapacity() + 1);
    CCompositeEventEffect::Describe(effects, scope);
    text.Append(FormatText(LookupText(textKey_), RoundedChance()));
    text.Append(effects.GetText());
}
