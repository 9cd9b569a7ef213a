/** @file CIntCondition.h The conditions that compare with one whole number, read from "value". */
#pragma once

#include "script/CCondition.h"

#include <cstdint>

class CScriptReader;

/// A condition with an integer "value" (decimal text as atoi reads it: a word that is
/// no number gives 0). Conditions whose value names something turn the word into its
/// index by overriding ReadValue.
class CIntCondition : public CCondition {
public:
    int ReadField(CScriptReader& reader) override;

    std::int32_t GetValue() const { return value_; }

protected:
    /// The value of the right side of "value", the statement being in the reader (a
    /// name that must be known is refused there).
    virtual std::int32_t ReadValue(CScriptReader& reader) const;

private:
    std::int32_t value_ = 0;
};
