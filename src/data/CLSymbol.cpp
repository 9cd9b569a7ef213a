/** @file CLSymbol.cpp The name = value entry of the save tree. */
#include "data/CLSymbol.h"

#include "data/CToken.h"
#include "data/SaveTokens.h"

namespace {

void Hold(CLScript* node)
{
    if (node != nullptr) {
        node->AddReference();
    }
}

void Drop(CLScript* node)
{
    if (node != nullptr) {
        node->Release();
    }
}

} // namespace

CLSymbol::CLSymbol(std::uint32_t keyword, CLScript* value)
    : CLScript(kKindKeywordSymbol), keywordName_(keyword), name_(&keywordName_), value_(value)
{
    // Only the value is counted; the name is a member and lives as long as the symbol.
    Hold(value_);
}

CLSymbol::CLSymbol(CLIdentifier* name, CLScript* value)
    : CLScript(kKindNamedSymbol), keywordName_(0U), name_(name), value_(value)
{
    Hold(name_);
    Hold(value_);
}

CLSymbol::~CLSymbol()
{
    // The built-in name never had a reference taken: releasing it would bring its count from 0 to
    // -1 and delete a member of this object.
    if (name_ != &keywordName_) {
        Drop(name_);
    }
    Drop(value_);
}

std::uint32_t CLSymbol::GetKeyword() const
{
    return name_ != nullptr ? name_->GetKeyword() : 0;
}

const char* CLSymbol::GetText() const
{
    // A keyword symbol answers "identifier" here, not the keyword's spelling.
    return name_ != nullptr ? name_->GetText() : "";
}

int CLSymbol::Write(CScriptReader& writer, int depth)
{
    // A half entry would break the statement that follows it; builders never make one.
    if (name_ == nullptr || value_ == nullptr) {
        return 0;
    }
    int result = name_->Write(writer, depth);
    if (result != 0) {
        return result;
    }
    result = WriteSaveMark(writer, kTokenEquals);
    // Depth passes through unchanged, since only lists add a level: a block inside a list at depth
    // 0 is written at depth 1.
    return result != 0 ? result : value_->Write(writer, depth);
}
