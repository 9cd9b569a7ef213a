/** @file CFloatCondition.h The conditions that compare with one decimal number, read from "value". */
#pragma once

#include "script/CCondition.h"

/// A condition with a decimal "value" (read as text to float: a word that is no
/// number gives 0); the attribute, score and estate tests hold when their measure is
/// at least the value, in single precision.
class CFloatCondition : public CCondition {
public:
    int ReadField(CScriptReader& reader) override;

    float GetValue() const { return value_; }

private:
    float value_ = 0.0F;
};
