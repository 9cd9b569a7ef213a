/** @file CCompositeEventEffect.cpp Reading, running and weighing an effect list. */
#include "script/CCompositeEventEffect.h"

#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "script/EffectFactory.h"

#include <utility>

// Builds a list of effects from script statements and passes each operation on to the children.
// ReadField offers a statement to ReadEffectField first, then takes the weight's own fields, and
// leaves the rest to the base class. GetWeight does not ask the children; it uses only the list's
// own chance and modifiers.
bool CCompositeEventEffect::ReadEffectField(CScriptReader& reader)
{
    if (reader.GetLhs().id != kw_effect) {
        return false;
    }
    Append(ReadEventEffect(reader, scopeKind_));
    return true;
}

void CCompositeEventEffect::Append(std::unique_ptr<CEventEffect> effect)
{
    effects_.push_back(std::move(effect));
}

int CCompositeEventEffect::ReadField(CScriptReader& reader)
{
    if (ReadEffectField(reader)) {
        return 0;
    }
    switch (reader.GetLhs().id) {
    case kw_modifier:
        modifiers_.push_back(CMTTHModifier::ReadBlock(reader, scopeKind_));
        return 0;
    case kw_ai_chance:
        // A second "ai_chance" replaces the first, whereas modifiers add up in their list.
        aiChance_ = reader.IntegerOf<std::int32_t>(reader.GetRhs().text);
        return 0;
    default:
        return CEventEffect::ReadField(reader);
    }
}

void CCompositeEventEffect::Prepare(const TQEventScope& scope)
{
    // Children may draw from the random generator here, so reordering them changes which draw each
    // one gets.
    for (const auto& effect : effects_) {
        effect->Prepare(scope);
    }
}

void CCompositeEventEffect::Execute(const TQEventScope& scope)
{
    for (const auto& effect : effects_) {
        effect->Execute(scope);
    }
}

void CCompositeEventEffect::Describe(CEffectDescription& text, const TQEventScope& scope)
{
    for (const auto& effect : effects_) {
        effect->Describe(text, scope);
    }
}

float CCompositeEventEffect::GetWeight(const TQEventScope& scope) const
{
    auto weight = static_cast<float>(aiChance_);
    for (const auto& modifier : modifiers_) {
        if (modifier->Evaluate(scope)) {
            // A chance of 40 with a factor 1.5 that holds and a 0.5 that does not gives 60. A
            // chance of 0 stays 0 under finite factors.
            weight *= modifier->GetFactor();
        }
    }
    return weight;
}
