/** @file CProvinceAddRegimentEffect.h The province effect "add_regiment": a new regiment of a country, raised in the province. */
#pragma once

#include "military/CMilitaryComposition.h"
#include "script/CEventEffect.h"

#include <cstdint>

/// Raises, on the authoritative machine, a regiment of the country "country" in the
/// scope's province, led by a commander of that country's capital and trained in its
/// advances. The regiment is always a regular one: "mercenaries" is read and has no
/// say.
class CProvinceAddRegimentEffect : public CEventEffect {
public:
    /// "country" = tag; "mercenaries" = yes/no; "culture" = culture name; "strength" = troop block.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The province's name, when the country exists.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t countrySlot_ = 1401;
    std::int32_t culture_ = 0;
    CMilitaryComposition strength_;
};
