/** @file CSlotSet.h A set of country slots, one bit each, walked in slot order. */
#pragma once

#include "core/CountrySlots.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

/// One bit per country slot. The decisions that once walked all 1423 slots walk the
/// union of the few sets that can answer, in the same slot order.
class CSlotSet {
public:
    /// False for a slot outside the table.
    bool Test(std::int32_t slot) const
    {
        return IsSlot(slot) && (words_[Word(slot)] & Bit(slot)) != 0;
    }
    /// Sets or clears the slot; a slot outside the table is not written.
    void Set(std::int32_t slot, bool on)
    {
        if (!IsSlot(slot)) {
            return;
        }
        if (on) {
            words_[Word(slot)] |= Bit(slot);
        } else {
            words_[Word(slot)] &= ~Bit(slot);
        }
    }
    void Clear() { words_.fill(0); }
    CSlotSet& operator|=(const CSlotSet& other)
    {
        for (std::size_t i = 0; i < kWords; ++i) {
            words_[i] |= other.words_[i];
        }
        return *this;
    }
    bool operator==(const CSlotSet&) const = default;

    /// Calls the function with each slot of the set, lowest first.
    template <class Function>
    void ForEach(Function&& function) const
    {
        AnyOf([&](std::int32_t slot) {
            function(slot);
            return false;
        });
    }
    /// Asks the predicate of each slot of the set, lowest first, until one answers true.
    template <class Predicate>
    bool AnyOf(Predicate&& predicate) const
    {
        for (std::size_t i = 0; i < kWords; ++i) {
            for (std::uint64_t word = words_[i]; word != 0; word &= word - 1) {
                if (predicate(static_cast<std::int32_t>(i * 64 + static_cast<std::size_t>(std::countr_zero(word))))) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr std::size_t kWords = (kCountrySlotCount + 63) / 64;

    static bool IsSlot(std::int32_t slot) { return slot >= 0 && slot < kCountrySlotCount; }
    static std::size_t Word(std::int32_t slot) { return static_cast<std::size_t>(slot) / 64; }
    static std::uint64_t Bit(std::int32_t slot) { return std::uint64_t{1} << (static_cast<std::size_t>(slot) % 64); }

    std::array<std::uint64_t, kWords> words_ = {};
};
