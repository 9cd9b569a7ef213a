/** @file CFloatTokenEventEffect.h The base of the effects that carry a number and a target: "value" and "for". */
#pragma once

#include "script/CFloatEventEffect.h"

#include <cstdint>

/// An effect of one amount for the scope's character or for the one that "for" names.
class CFloatTokenEventEffect : public CFloatEventEffect {
public:
    /// "value" = number, "for" = target keyword.
    int ReadField(CScriptReader& reader) override;

    /// The target keyword; 0, the scope's character, unless read.
    std::uint32_t GetTarget() const { return target_; }

private:
    std::uint32_t target_ = 0;
};
