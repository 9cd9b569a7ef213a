/** @file CEffectDescription.cpp Appending to a description, cut at its end. */
#include "script/CEffectDescription.h"

#include <algorithm>

CEffectDescription::CEffectDescription(std::size_t size) : capacity_(size > 0 ? size - 1 : 0)
{
}

void CEffectDescription::Append(std::string_view text)
{
    text_.append(text.substr(0, capacity_ - std::min(capacity_, text_.size())));
}
