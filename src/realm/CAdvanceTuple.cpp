/** @file CAdvanceTuple.cpp Membership, group levels, network form and block of a set of advances. */
#include "realm/CAdvanceTuple.h"

#include "data/ByteOrder.h"
#include "data/CLSList.h"
#include "data/CLSymbol.h"
#include "data/CScriptReader.h"
#include "data/Keywords.h"
#include "data/ReadBlockStatement.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Bit(int index)
{
    // The bit's place within its word; callers pick the word with index / 32, so advance 37 is bit
    // 5 of word 1.
    return std::uint32_t{1} << (index % 32);
}

/// The bits that stand for advances in each word; the last word holds only 22.
constexpr std::uint32_t kWordMask[CAdvanceTuple::kWords] = {
    0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, 0xFFFFFFFFU, (std::uint32_t{1} << (kAdvanceCount - 128)) - 1,
};

} // namespace

bool CAdvanceTuple::HasAdvance(int index) const
{
    // The range check must come first, as it keeps kNoAdvance and other outside numbers from
    // indexing the words.
    return IsAdvanceIndex(index) && (words_[index / 32] & Bit(index)) != 0;
}

void CAdvanceTuple::AddAdvance(int index)
{
    if (IsAdvanceIndex(index)) {
        words_[index / 32] |= Bit(index);
    }
}

void CAdvanceTuple::RemoveAdvance(int index)
{
    if (IsAdvanceIndex(index)) {
        words_[index / 32] &= ~Bit(index);
    }
}

bool CAdvanceTuple::ContainsAll(const CAdvanceTuple& other) const
{
    for (int word = 0; word < kWords; ++word) {
        // A word passes when none of the other set's bits are missing here, so an empty set is
        // contained in every set.
        if ((words_[word] & other.words_[word]) != other.words_[word]) {
            return false;
        }
    }
    return true;
}

// The highest held position decides, whatever gaps lie below it: holding positions 0 and 2 gives
// level 3. An unknown group, a group with nothing held and one with only position 0 held all give
// 1; position 3 or above gives 4.
int CAdvanceTuple::GetGroupLevel(int groupId) const
{
    const CAdvanceTypeGroup* group = GetAdvanceTypeGroup(groupId);
    int best = 0;
    if (group != nullptr) {
        for (int position = 0; position < CAdvanceTypeGroup::kPositions; ++position) {
            if (HasAdvance(group->GetAdvanceIndex(position))) {
                best = position;
            }
        }
    }
    return std::min(best + 1, 4);
}

void CAdvanceTuple::StoreBytes(std::uint8_t* bytes) const
{
    for (int word = 0; word < kWords; ++word) {
        StoreU32(bytes + 4 * word, words_[word]);
    }
}

CAdvanceTuple CAdvanceTuple::LoadBytes(const std::uint8_t* bytes)
{
    std::array<std::uint32_t, kWords> words{};
    for (int word = 0; word < kWords; ++word) {
        words[word] = LoadU32(bytes + 4 * word);
    }
    // Going through FromWords drops stray bits from the incoming bytes.
    return FromWords(words);
}

CAdvanceTuple CAdvanceTuple::FromWords(const std::array<std::uint32_t, kWords>& words)
{
    CAdvanceTuple set;
    for (int word = 0; word < kWords; ++word) {
        // Bits past advance 149 must not get in: HasAdvance would never show them, yet ContainsAll
        // would demand them of the other set.
        set.words_[word] = words[word] & kWordMask[word];
    }
    return set;
}

CLScript* CAdvanceTuple::Write()
{
    auto* block = new CLSList;
    // Walking by index writes the advances in table order, whatever order they were added in.
    for (int index = 0; index < kAdvanceCount; ++index) {
        if (HasAdvance(index)) {
            block->Add(new CLSymbol(GetAdvanceKeyword(index), new CLBool(1)));
        }
    }
    return block;
}

// Adds to what the set already holds: nothing is cleared first, and a value other than yes leaves
// its advance as it was instead of removing it.
int CAdvanceTuple::Read(CScriptReader& reader)
{
    while (ReadBlockStatement(reader, "end of file inside an advance set")) {
        const int index = GetAdvanceIndex(reader.GetLhs().id);
        if (index == kNoAdvance) {
            reader.ScriptError("Unknown ");
        }
        if (RequireValue(reader).id == kw_yes) {
            AddAdvance(index);
        }
    }
    return 0;
}
