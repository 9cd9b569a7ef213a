/** @file CCharacterCrusadeEffect.h The character effect "crusade": the crusades start against a province, or end. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// Starts the crusades against the province "value", or ends them for 0, on every
/// machine. A number that names no province (outside 0..1003) does nothing.
class CCharacterCrusadeEffect : public CEventEffect {
public:
    /// "value" = province id.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The province's name, or the end of the crusades.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    /// The scope has a character and the value names a province or the end.
    bool Applies(const TQEventScope& scope) const;

    std::int32_t value_ = 0;
};
