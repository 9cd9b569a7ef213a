/** @file CLLiteral.h The literal nodes of the save tree: the base and the number and yes/no values. */
#pragma once

#include "data/CLScript.h"

#include <cstdint>

/// A value written as it is: numbers, texts, identifiers and lists.
class CLLiteral : public CLScript {
public:
    explicit CLLiteral(std::uint32_t kind) : CLScript(kind) {}

    bool IsLiteral() const override { return true; }
};

/// A whole number, written as "%d".
class CLInteger : public CLLiteral {
public:
    explicit CLInteger(std::int32_t value) : CLLiteral(kKindInteger), value_(value) {}

    std::int32_t GetInteger() const override { return value_; }
    int Write(CScriptReader& writer, int depth) override;

private:
    std::int32_t value_;
};

/// A number with a fraction, written with three decimals.
class CLFloat : public CLLiteral {
public:
    explicit CLFloat(float value) : CLLiteral(kKindFloat), value_(value) {}

    float GetFloat() const override { return value_; }
    int Write(CScriptReader& writer, int depth) override;

private:
    float value_;
};

/// A yes or no; any value but 0 is yes.
class CLBool : public CLLiteral {
public:
    explicit CLBool(std::uint32_t value) : CLLiteral(kKindBool), value_(value) {}

    std::uint32_t GetBool() const override { return value_; }
    int Write(CScriptReader& writer, int depth) override;

private:
    std::uint32_t value_;
};
