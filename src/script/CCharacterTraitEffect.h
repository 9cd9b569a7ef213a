/** @file CCharacterTraitEffect.h The base of the effects that give or take a trait: "value" = trait, "for" = target. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// An effect of one trait for the scope's character or for the one that "for" names.
class CCharacterTraitEffect : public CEventEffect {
public:
    /// "value" = trait keyword (a word that is no trait is "unknown trait in
    /// eventfile"), "for" = target keyword.
    int ReadField(CScriptReader& reader) override;

    int GetValue() const { return value_; }
    std::uint32_t GetTarget() const { return target_; }

private:
    int value_ = 0;
    std::uint32_t target_ = 0;
};
