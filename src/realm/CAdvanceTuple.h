/** @file CAdvanceTuple.h A set of advances: what a country, a province, a division or an improvement holds or needs. */
#pragma once

#include "data/CLScripter.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

class CScriptReader;

/// The 150 advances as five 32-bit words: advance i is bit (i mod 32) of word
/// (i div 32), bit 0 the least significant. The ten bits above advance 149 stay 0.
/// Copied by value; owns nothing.
///
/// Advance numbers arrive from other machines: outside 0..149 a test gives false and
/// a change does nothing.
class CAdvanceTuple : public CLScripter {
public:
    static constexpr int kWords = 5;
    /// Bytes of the network form: the five words as little-endian u32, first word first.
    static constexpr std::size_t kWireSize = 4 * kWords;

    /// The empty set.
    CAdvanceTuple() = default;

    bool HasAdvance(int index) const;
    /// Calls `visit` (advance number) for every advance of the set, in ascending order:
    /// what a walk over 0..149 asking HasAdvance visits, without the advances it lacks.
    template <typename Visit>
    void ForEachAdvance(Visit visit) const
    {
        for (int word = 0; word < kWords; ++word) {
            for (std::uint32_t bits = words_[static_cast<std::size_t>(word)]; bits != 0; bits &= bits - 1) {
                visit(word * 32 + std::countr_zero(bits));
            }
        }
    }
    void AddAdvance(int index);
    void RemoveAdvance(int index);
    /// True when every advance of the other set is in this one; the empty set is in every set.
    bool ContainsAll(const CAdvanceTuple& other) const;
    /// How far the set has come in a group of advances: 1 + the highest position (0..4)
    /// of the group that the set holds, holding nothing counting as position 0, and at
    /// most 4. A group that does not exist gives 1.
    int GetGroupLevel(int groupId) const;

    /// The five words, as an event record embeds them.
    const std::array<std::uint32_t, kWords>& GetWords() const { return words_; }
    /// The network form: the five words as little-endian u32, first word first.
    void StoreBytes(std::uint8_t* bytes) const;
    /// Reads the network form; bits above advance 149 are dropped, so that sets from
    /// another machine compare as sets of advances.
    static CAdvanceTuple LoadBytes(const std::uint8_t* bytes);
    /// The set of the five words an event record embeds; bits above advance 149 are
    /// dropped, as from the network form.
    static CAdvanceTuple FromWords(const std::array<std::uint32_t, kWords>& words);

    /// One statement "keyword = yes" per held advance, in advance order.
    CLScript* Write() override;
    /// Reads statements "keyword = value" up to and including the block's "}": "yes"
    /// sets the advance, any other value leaves it as it was. A key that is no advance
    /// is fatal ("Unknown "), as is the end of the file. Returns 0.
    virtual int Read(CScriptReader& reader);

    bool operator==(const CAdvanceTuple& other) const { return words_ == other.words_; }

private:
    std::array<std::uint32_t, kWords> words_{};
};
