/** @file CAdvanceEventEffect.h The base of the effects that name an advance: "value" = advance keyword. */
#pragma once

#include "script/CEventEffect.h"

/// An effect of one advance, kept as its index: 0 unless read, 150 for a word that
/// is no advance, which the effects then leave alone.
class CAdvanceEventEffect : public CEventEffect {
public:
    /// "value" = advance keyword; anything else is "unknown lhs in event file".
    int ReadField(CScriptReader& reader) override;

    int GetValue() const { return value_; }

private:
    int value_ = 0;
};
