/** @file CCompositeEventEffect.h The effect list: an event's immediate effect or one of its actions, with its weight for the computer. */
#pragma once

#include "script/CEventEffect.h"
#include "script/CMTTHModifier.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A list of effects of one scope kind, read from "effect" blocks in file order, with
/// the computer's weight: "ai_chance" (a whole number, 0 unless read) times the
/// factor of every "modifier" whose conditions hold. Its operations run the children
/// in list order with the same scope; the descriptions follow each other without
/// separators.
class CCompositeEventEffect : public CEventEffect {
public:
    explicit CCompositeEventEffect(std::int32_t scopeKind) : scopeKind_(scopeKind) {}

    /// "effect", "modifier" and "ai_chance"; anything else is "unknown lhs in event file".
    int ReadField(CScriptReader& reader) override;
    void Prepare(const TQEventScope& scope) override;
    void Execute(const TQEventScope& scope) override;
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;
    float GetWeight(const TQEventScope& scope) const override;
    /// Adds an effect at the end of the list, as an "effect" statement would.
    void Append(std::unique_ptr<CEventEffect> effect);

    const std::vector<std::unique_ptr<CEventEffect>>& GetEffects() const { return effects_; }

protected:
    /// Reads an "effect" block into the list; false for any other statement.
    bool ReadEffectField(CScriptReader& reader);

private:
    std::int32_t scopeKind_;
    std::vector<std::unique_ptr<CEventEffect>> effects_;
    std::int32_t aiChance_ = 0;
    std::vector<std::unique_ptr<CMTTHModifier>> modifiers_;
};
