/** @file KeywordTable.h The one table of the keywords of the text data files and the tree that finds them. */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// A keyword as the data files spell it and its token id.
struct KeywordEntry {
    std::uint32_t id;
    const char* text;
};

/// Number of keywords; their ids lie in 11..1187, and 39 ids of that range are unused.
constexpr std::size_t kKeywordCount = 1138;
constexpr std::uint32_t kFirstKeywordId = 11;
constexpr std::uint32_t kLastKeywordId = 1187;

/// Every keyword, ordered by id. Ids are unique, and so are texts regardless of case.
std::span<const KeywordEntry> GetKeywordTable();

/// Puts every keyword in table order into the keyword tree. Start-up calls it once,
/// after the text database and before the first text data file is read.
void BuildKeywordTree();
/// Frees the keyword tree, as at the end of the program; words are then no keywords.
void FreeKeywordTree();

/// The keyword id of a word, any case of A-Z; kTokenString (1191) when it is no keyword.
std::uint32_t LookupKeyword(const char* text);
/// The keyword's text as the table spells it; null for an id that is no keyword.
const char* GetKeywordText(std::uint32_t id);
/// The keyword's text with its length, as the save writes it (NUL-terminated); empty for
/// an id that is no keyword.
std::string_view GetKeywordView(std::uint32_t id);
