/** @file CLString.cpp The text value of the save tree, written between double quotes. */
#include "data/CLString.h"

#include "data/CScriptReader.h"
#include "data/SaveTokens.h"

#include <algorithm>

CLString::CLString(const char* text) : CLLiteral(kKindString), text_(text != nullptr ? text : "")
{
    std::replace(text_.begin(), text_.end(), '"', '\'');
}

int CLString::Write(CScriptReader& writer, int /*depth*/)
{
    int result = WriteSaveMark(writer, kTokenQuote);
    if (result != 0) {
        return result;
    }
    result = WriteSaveBare(writer, text_.c_str());
    if (result != 0) {
        return result;
    }
    result = WriteSaveMark(writer, kTokenQuote);
    return result != 0 ? result : WriteSaveMark(writer, kTokenBlank);
}
