/** @file CCharacterSetLawEffect.h The character effect "set_law": his country institutes a law. */
#pragma once

#include "script/CEventEffect.h"

/// The country of the scope character institutes the law "value"; a word that names
/// no law does nothing.
class CCharacterSetLawEffect : public CEventEffect {
public:
    /// "value" = law keyword.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The law's name.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    int value_ = 0; ///< the law's index
};
