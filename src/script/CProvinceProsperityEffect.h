/** @file CProvinceProsperityEffect.h The province effect "prosperity": a step up or down the province's level of wealth. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

class CProvince;

/// A province's wealth is one of the province effects "struggling", "poor",
/// "prosperous" and "rich" (levels -2, -1, 1 and 2), or none of them (level 0). The
/// effect moves the level by "value", kept within -2..2: it removes the effect of the
/// old level and adds that of the new one, so an unchanged level is removed and added
/// again.
class CProvinceProsperityEffect : public CEventEffect {
public:
    /// "value" = a whole number.
    int ReadField(CScriptReader& reader) override;
    /// Posts through the province's owner; nothing without province or owner.
    void Execute(const TQEventScope& scope) override;
    /// The province's name and the name of its new level ("PE_NORMAL" for level 0).
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    /// The level the province has now, and the index of its level's effect (none: -1).
    static std::int32_t CurrentLevel(const CProvince& province, int& effect);
    std::int32_t NewLevel(std::int32_t level) const;

    std::int32_t value_ = 0;
};
