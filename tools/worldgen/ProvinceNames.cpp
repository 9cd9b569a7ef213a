/** @file ProvinceNames.cpp Invented place names for the demo world, made of seeded syllables. */
#include "ProvinceNames.h"

#include "WorldHash.h"

#include <array>
#include <set>

namespace {

// Derives each name from hashes of the seed, the name's index, an attempt number and a part
// number, with no running random state. MakePlaceNames raises the attempt until MakeName gives a
// name no earlier index took, so a name also depends on those before it.
constexpr std::array<const char*, 24> kOnsets = {
    "b", "br", "c", "d", "dr", "f", "g", "gl", "h", "k", "l", "m",
    "n", "p", "r", "s", "st", "t", "th", "tr", "v", "w", "y", "z",
};
constexpr std::array<const char*, 10> kVowels = {
    "a", "e", "i", "o", "u", "ae", "ai", "ea", "ou", "y",
};
constexpr std::array<const char*, 12> kCodas = {
    "", "", "", "n", "r", "l", "s", "th", "m", "nd", "rk", "st",
};

std::string MakeName(std::uint64_t seed, int index, int attempt)
{
    const auto pick = [&](int part, std::size_t size) {
        return static_cast<std::size_t>(HashOf(seed, static_cast<std::uint64_t>(index),
                                               static_cast<std::uint64_t>(attempt),
                                               static_cast<std::uint64_t>(part)) % size);
    };
    // Part 0 sets the length: about one name in three gets a third syllable.
    const int syllables = 2 + static_cast<int>(pick(0, 3) == 0);
    std::string name;
    for (int syllable = 0; syllable < syllables; ++syllable) {
        // Syllable 0 uses parts 1 to 3, syllable 1 parts 4 to 6 and syllable 2 parts 7 to 9, so no
        // two picks share a hash input.
        name += kOnsets[pick(1 + 3 * syllable, kOnsets.size())];
        name += kVowels[pick(2 + 3 * syllable, kVowels.size())];
        name += kCodas[pick(3 + 3 * syllable, kCodas.size())];
    }
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

} // namespace

std::vector<std::string> MakePlaceNames(std::uint64_t seed, int count)
{
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (int index = 0; index < count; ++index) {
        std::string name;
        // Nothing caps the attempts, so count must stay below the number of names the syllables
        // can form.
        for (int attempt = 0;; ++attempt) {
            name = MakeName(seed, index, attempt);
            if (name.size() >= 4 && taken.insert(name).second) {
                break;
            }
        }
        names.push_back(name);
    }
    return names;
}
