/** @file CLSymbol.h The name = value entry of the save tree. */
#pragma once

#include "data/CLIdentifier.h"
#include "data/CLScript.h"

#include <cstdint>

/// One entry of a block: its name, "=" and its value. The symbol holds one reference to
/// its value and releases it when destroyed; a name of its own text likewise, while a
/// keyword's name is part of the symbol (a save makes millions of them).
class CLSymbol : public CLScript {
public:
    /// An entry named by a keyword (kind 0); the value may be any node, a nested block too.
    CLSymbol(std::uint32_t keyword, CLScript* value);
    /// An entry named by an identifier of its own text (kind 13), as the flags are.
    CLSymbol(CLIdentifier* name, CLScript* value);
    ~CLSymbol() override;

    std::uint32_t GetKeyword() const override;
    const char* GetText() const override;
    const CLIdentifier* AsIdentifier() const override { return name_; }
    const CLSymbol* AsSymbol() const override { return this; }
    const CLScript* GetValue() const override { return value_; }
    bool IsSymbol() const override { return true; }
    /// The name, "=" and the value at the same depth; each step only after the
    /// previous one succeeded.
    int Write(CScriptReader& writer, int depth) override;

private:
    CLIdentifier keywordName_; ///< the name of a keyword symbol; unused by a named one
    CLIdentifier* name_;
    CLScript* value_;
};
