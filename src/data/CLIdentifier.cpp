/** @file CLIdentifier.cpp The bare word of the save tree: a keyword or a name of the save's own. */
#include "data/CLIdentifier.h"

#include "data/CLexer.h"
#include "data/KeywordTable.h"
#include "data/SaveTokens.h"

#include <string_view>

namespace {

std::string MakeBareWord(const char* text)
{
    std::string word = text != nullptr && text[0] != '\0' ? text : "_";
    for (char& c : word) {
        if (CLIdentifier::EndsBareWord(c)) {
            c = '_';
        }
    }
    return word;
}

} // namespace

CLIdentifier::CLIdentifier(std::uint32_t keyword) : CLLiteral(kKindIdentifier), keyword_(keyword), text_("identifier")
{
}

CLIdentifier::CLIdentifier(const char* text) : CLLiteral(kKindIdentifier), keyword_(0), text_(MakeBareWord(text))
{
}

bool CLIdentifier::EndsBareWord(char c)
{
    const int byte = static_cast<unsigned char>(c);
    return CLexer::IsBlank(byte) || CLexer::EndsWord(byte);
}

int CLIdentifier::Write(CScriptReader& writer, int /*depth*/)
{
    if (keyword_ == 0) {
        return WriteSaveWord(writer, text_.c_str());
    }
    // Every entry of a save is named by a keyword: its length is the table's.
    const std::string_view text = GetKeywordView(keyword_);
    return writer.WriteText(text.data(), text.size());
}
