/** @file KeywordTable.cpp The keywords of the text data files, their tree and their texts by id. */
#include "data/KeywordTable.h"

#include "data/CText.h"
#include "data/CToken.h"
#include "data/Keywords.h"

#include <array>
#include <memory>

namespace {

constexpr KeywordEntry kKeywordTable[] = {
#define BRANNOCH_KEYWORD_ENTRY(word, id) {id, #word},
    BRANNOCH_KEYWORDS(BRANNOCH_KEYWORD_ENTRY)
#undef BRANNOCH_KEYWORD_ENTRY
};

static_assert(std::size(kKeywordTable) == kKeywordCount);

std::unique_ptr<CText> keywordTree;

/// The texts by id, derived once from the table so that writers need no search.
const std::array<const char*, kLastKeywordId + 1>& KeywordTextsById()
{
    static const auto texts = [] {
        std::array<const char*, kLastKeywordId + 1> byId{};
        for (const KeywordEntry& entry : kKeywordTable) {
            byId[entry.id] = entry.text;
        }
        return byId;
    }();
    return texts;
}

} // namespace

std::span<const KeywordEntry> GetKeywordTable()
{
    return kKeywordTable;
}

void BuildKeywordTree()
{
    auto tree = std::make_unique<CText>();
    for (const KeywordEntry& entry : kKeywordTable) {
        tree->Insert(entry.text, entry.text, static_cast<std::int32_t>(entry.id));
    }
    keywordTree = std::move(tree);
}

void FreeKeywordTree()
{
    keywordTree.reset();
}

std::uint32_t LookupKeyword(const char* text)
{
    if (keywordTree == nullptr) {
        return kTokenString;
    }
    const std::int32_t id = keywordTree->FindIdByTag(text);
    return id < 0 ? kTokenString : static_cast<std::uint32_t>(id);
}

const char* GetKeywordText(std::uint32_t id)
{
    if (id > kLastKeywordId) {
        return nullptr;
    }
    return KeywordTextsById()[id];
}
