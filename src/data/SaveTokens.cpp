/** @file SaveTokens.cpp The punctuation and layout tokens that the save tree writes. */
#include "data/SaveTokens.h"

#include "data/CLexer.h"
#include "data/CScriptReader.h"
#include "data/CToken.h"

namespace {

CToken MakeMark(std::uint32_t id)
{
    CToken token;
    token.Set(id, CLexer::GetTokenText(id));
    return token;
}

} // namespace

int WriteSaveMark(CScriptReader& writer, std::uint32_t id)
{
    // A save writes millions of these; they are formatted once.
    static const CToken equals = MakeMark(kTokenEquals);
    static const CToken quote = MakeMark(kTokenQuote);
    static const CToken open = MakeMark(kTokenOpen);
    static const CToken close = MakeMark(kTokenClose);
    static const CToken lineEnd = MakeMark(kTokenLineEnd);
    static const CToken indent = MakeMark(kTokenIndent);
    static const CToken blank = MakeMark(kTokenBlank);
    switch (id) {
    case kTokenEquals:
        return writer.WriteToken(equals);
    case kTokenQuote:
        return writer.WriteToken(quote);
    case kTokenOpen:
        return writer.WriteToken(open);
    case kTokenClose:
        return writer.WriteToken(close);
    case kTokenLineEnd:
        return writer.WriteToken(lineEnd);
    case kTokenIndent:
        return writer.WriteToken(indent);
    case kTokenBlank:
    default:
        return writer.WriteToken(blank);
    }
}

int WriteSaveKeyword(CScriptReader& writer, std::uint32_t keyword)
{
    CToken token;
    token.Set(keyword, CLexer::GetTokenText(keyword));
    return writer.WriteToken(token);
}

int WriteSaveWord(CScriptReader& writer, const char* text)
{
    CToken token;
    token.SetString(text);
    const int result = writer.WriteToken(token);
    return result != 0 ? result : WriteSaveMark(writer, kTokenBlank);
}
