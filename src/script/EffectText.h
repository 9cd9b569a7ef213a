/** @file EffectText.h Writing an effect's line from a text of the text database. */
#pragma once

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "script/CEffectDescription.h"

/// Appends the text of the key, formatted with the arguments (names as C texts,
/// amounts as floats or doubles, counts as ints).
template <typename... Args>
void AppendEffectText(CEffectDescription& text, const char* key, Args... args)
{
    text.Append(FormatText(LookupText(key), args...));
}
