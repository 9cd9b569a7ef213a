/** @file CFloatEventEffect.h The base of the effects that carry one number: "value" = number. */
#pragma once

#include "script/CEventEffect.h"

/// An effect of one amount, read from "value" as a decimal text (0 unless read).
class CFloatEventEffect : public CEventEffect {
public:
    /// "value" = number; anything else is "unknown lhs in event file".
    int ReadField(CScriptReader& reader) override;

    float GetValue() const { return value_; }

protected:
    void SetValue(float value) { value_ = value; }

private:
    float value_ = 0.0F;
};
