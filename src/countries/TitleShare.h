/** @file TitleShare.h The provinces of a duchy or kingdom, and those of them that a character rules: what a claim or usurpation is weighed by. */
#pragma once

#include <cstdint>
#include <vector>

class CCharacter;
class CTitle;

/// A province lies in the title when its duchy id, or else its kingdom id, is the
/// title's index; a county has none. Both lists in id order.
struct TitleShare {
    /// The share of a title's provinces, in percent, that a claim or usurpation needs.
    static constexpr std::int32_t kRequiredShare = 66;

    std::vector<std::int32_t> provinces;
    std::vector<std::int32_t> ruled; ///< those of the provinces the character rules

    TitleShare(const CTitle& title, const CCharacter& character);

    std::int32_t Total() const { return static_cast<std::int32_t>(provinces.size()); }
    std::int32_t Ruled() const { return static_cast<std::int32_t>(ruled.size()); }
    /// Two thirds of the title's provinces, rounded the game's way.
    bool IsMajority() const { return Ruled() * 100 >= Total() * kRequiredShare; }
};
