/** @file CTQSelectableNation.h A country that a player may choose in a scenario, with its ruler's looks, sex, rank and titles. */
#pragma once

#include "data/CLScripter.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CCharacter;
class CScriptReader;

/// One selectable nation of a scenario's header, shown by the front end before the game
/// is built: its ruler's portrait data, sex, the rank of his highest title and the
/// titles he holds.
class CTQSelectableNation : public CLScripter {
public:
    /// Room of the portrait data: 20 characters and the NUL.
    static constexpr std::size_t kDnaSize = 21;

    /// The nation of the country slot, with a male county ruler of the default looks.
    explicit CTQSelectableNation(std::int32_t country = 0);
    /// The nation as the running game shows it: the ruler's looks, sex, highest rank and
    /// titles.
    static CTQSelectableNation FromRuler(std::int32_t country, CCharacter& ruler);

    /// Reads the statements of its block, the "{" taken, up to and including the "}";
    /// any other key than "type", "gender", "dna" and "title" is a script error. 0.
    int Read(CScriptReader& reader);
    /// "gender", "type", "dna" and "title" (the titles by their tags).
    CLScript* Write() override;

    std::int32_t GetCountry() const { return country_; }
    const std::vector<int>& GetTitles() const { return titles_; }
    const char* GetDna() const { return dna_; }
    /// 1 female, 0 male.
    std::int32_t GetGender() const { return gender_; }
    /// The keyword of the rank: county, duchy or kingdom.
    std::uint32_t GetType() const { return type_; }

private:
    std::int32_t country_;
    std::vector<int> titles_;
    char dna_[kDnaSize] = "01234567890123456789";
    std::int32_t gender_ = 0;
    std::uint32_t type_;
};
