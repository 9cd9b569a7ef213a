/** @file CCharacterAddRegimentEffect.h The character effect "add_regiment": a new regiment for his country, at its capital or in a region of its demesne. */
#pragma once

#include "military/CMilitaryComposition.h"
#include "script/CEventEffect.h"

#include <cstdint>

/// Raises, on the authoritative machine, a regiment of the scope character's country
/// without a named commander: at the capital with "capital" = yes, else in the first
/// demesne province of the region "region" (the capital when none lies there). Its
/// advances are those of the province "tech_prov", or, when none is given, of the
/// province the first execution settled on, kept for every later one. Mercenaries
/// unless "mercenaries" = no.
class CCharacterAddRegimentEffect : public CEventEffect {
public:
    /// "culture", "mercenaries", "strength", "region", "capital" and "tech_prov".
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The number of troops and the culture.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t culture_ = 0;
    bool mercenaries_ = true;
    CMilitaryComposition strength_;
    std::int32_t region_ = 0;
    bool atCapital_ = false;
    std::int32_t techProvinceId_ = -1; ///< the province whose advances the troops take; -1 until settled
};
