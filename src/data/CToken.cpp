/** @file CToken.cpp The token of the text data files. */
#include "data/CToken.h"

#include "data/CopyText.h"
#include "platform/shell/TarskAssert.h"

#include <cmath>
#include <cstdio>

void CToken::Set(std::uint32_t newId, const char* newText)
{
    id = newId;
    CopyText(text, newText);
}

void CToken::SetInt(int value)
{
    id = kTokenNumber;
    std::snprintf(text, sizeof(text), "%d", value);
}

void CToken::SetBool(int value)
{
    Set(kTokenBool, value != 0 ? "yes" : "no");
}

void CToken::SetString(const char* newText)
{
    Set(kTokenString, newText);
}

void CToken::SetFloat(float value)
{
    if (std::isnan(value)) {
        // A save must stay readable, so the broken value goes out as zero.
        Tarsk::ReportAssert("!isnan(Float)", __FILE__, __LINE__);
        value = 0.0f;
    }
    id = kTokenFloat;
    std::snprintf(text, sizeof(text), "%.3f", static_cast<double>(value));
}
