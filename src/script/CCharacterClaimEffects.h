/** @file CCharacterClaimEffects.h The effects that make claims: on another's title, and on a new independent ruler's titles for his former liege. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// "add_title_claim": the scope's character claims the primary title of the one
/// "value" names, unless that title is a church realm.
class CCharacterAddTitleClaimEffect : public CEventEffect {
public:
    /// "value" = target keyword; a plain word is taken too and names nobody.
    int ReadField(CScriptReader& reader) override;
    /// 483 to the character server, with a new claim id.
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_ADD_CLAIM_TITLE" (the title's name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::uint32_t target_ = 0;
};

/// "independence": the scope's character leaves his liege, who keeps a claim on
/// every title he holds.
class CCharacterIndependenceEffect : public CEventEffect {
public:
    /// 422 to the character server, then one 483 per title of his, in his order,
    /// for the liege he had.
    void Execute(const TQEventScope& scope) override;
    /// "EE_CHAR_INDEPENDENCE" (name).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;
};
