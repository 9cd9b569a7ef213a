/** @file CLString.h The text value of the save tree, written between double quotes. */
#pragma once

#include "data/CLLiteral.h"

#include <string>

/// A text written between double quotes. Nothing is escaped in a saved game, so a
/// double quote in the text would end the string early and break the save: the
/// node keeps every double quote of its text as an apostrophe instead.
class CLString : public CLLiteral {
public:
    /// Keeps its own copy of the text (null is the empty text).
    explicit CLString(const char* text);

    const char* GetString() const override { return text_.c_str(); }
    int Write(CScriptReader& writer, int depth) override;

private:
    std::string text_;
};
