/** @file KeywordTable.cpp The keywords of the text data files, their tree and their texts by id. */
#include "data/KeywordTable.h"

#include "data/CText.h"
#include "data/CToken.h"
#include "data/Keywords.h"
#include "platform/win32/WinStrings.h"

#include <array>
#include <memory>
#include <string_view>

namespace {

constexpr KeywordEntry kKeywordTable[] = {
#define BRANNOCH_KEYWORD_ENTRY(word, id) {id, #word},
    BRANNOCH_KEYWORDS(BRANNOCH_KEYWORD_ENTRY)
#undef BRANNOCH_KEYWORD_ENTRY
};

static_assert(std::size(kKeywordTable) == kKeywordCount);

std::unique_ptr<CText> keywordTree;

/// A late save is some ten million words, every one asked of the tree, which answers
/// after a score of case-blind comparisons down nodes scattered over the heap. The index
/// answers the same from one hash and, for a keyword, one comparison: the hash takes
/// each byte with bit 0x20 set, which stricmp's folding of A-Z never changes, so every
/// spelling the tree takes for a keyword hashes alike, and stricmp itself has the last
/// word. It is built from the table with the tree and freed with it; the table never
/// changes, so nothing else can make it stale.
class KeywordIndex {
public:
    KeywordIndex()
    {
        for (std::size_t entry = 0; entry < kKeywordCount; ++entry) {
            const std::uint32_t hash = Hash(kKeywordTable[entry].text);
            std::size_t slot = hash & kMask;
            while (slots_[slot].entry != kEmpty) {
                slot = (slot + 1) & kMask;
            }
            slots_[slot] = Slot{hash, static_cast<std::uint16_t>(entry)};
        }
    }

    std::uint32_t Find(const char* text) const
    {
        const std::uint32_t hash = Hash(text);
        for (std::size_t slot = hash & kMask; slots_[slot].entry != kEmpty; slot = (slot + 1) & kMask) {
            const KeywordEntry& entry = kKeywordTable[slots_[slot].entry];
            if (slots_[slot].hash == hash && Windows::stricmp(text, entry.text) == 0) {
                return entry.id;
            }
        }
        return kTokenString;
    }

private:
    /// A power of two, under half full: a miss, the usual answer for a save's words,
    /// ends at the first empty slot.
    static constexpr std::size_t kSlotCount = 4096;
    static constexpr std::size_t kMask = kSlotCount - 1;
    static constexpr std::uint16_t kEmpty = 0xFFFF;

    /// 32-bit FNV-1a.
    static std::uint32_t Hash(const char* text)
    {
        std::uint32_t hash = 2166136261U;
        for (; *text != '\0'; ++text) {
            hash = (hash ^ (static_cast<unsigned char>(*text) | 0x20U)) * 16777619U;
        }
        return hash;
    }

    struct Slot {
        std::uint32_t hash = 0;
        std::uint16_t entry = kEmpty; ///< index into the table
    };

    std::array<Slot, kSlotCount> slots_{};
};

std::unique_ptr<KeywordIndex> keywordIndex;

/// The texts by id with their lengths, derived once from the table so that writers need
/// no search, nor a count of each word's letters; empty for the unused ids.
const std::array<std::string_view, kLastKeywordId + 1>& KeywordTextsById()
{
    static const auto texts = [] {
        std::array<std::string_view, kLastKeywordId + 1> byId{};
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
    keywordIndex = std::make_unique<KeywordIndex>();
}

void FreeKeywordTree()
{
    keywordIndex.reset();
    keywordTree.reset();
}

std::uint32_t LookupKeyword(const char* text)
{
    if (keywordIndex == nullptr || text == nullptr) {
        return kTokenString;
    }
    return keywordIndex->Find(text);
}

const char* GetKeywordText(std::uint32_t id)
{
    if (id > kLastKeywordId) {
        return nullptr;
    }
    const std::string_view text = KeywordTextsById()[id];
    return text.empty() ? nullptr : text.data();
}

std::string_view GetKeywordView(std::uint32_t id)
{
    const std::string_view text = id <= kLastKeywordId ? KeywordTextsById()[id] : std::string_view();
    return text.empty() ? std::string_view("") : text;
}
