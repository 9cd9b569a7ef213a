/** @file CProvinceCreateTagEffect.h The province effect "create_tag": a new country whose first province is the scope's. */
#pragma once

#include "script/CEventEffect.h"

#include <cstdint>

/// Creates, on the authoritative machine, the country of the tag "value" with the scope's
/// province taken from its owner, unless that country exists already. A tag that
/// names no real country (unknown tags give slot 0) creates nothing.
class CProvinceCreateTagEffect : public CEventEffect {
public:
    /// "value" = tag.
    int ReadField(CScriptReader& reader) override;
    void Execute(const TQEventScope& scope) override;
    /// The new country's name.
    void Describe(CEffectDescription& text, const TQEventScope& scope) override;

private:
    std::int32_t countrySlot_ = 1401;
};
