/** @file AnimationFile.cpp The names of the unit animation files and the key parts they carry. */
#include "graphics/AnimationFile.h"

#include "data/DataPath.h"
#include "realm/CultureTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr std::size_t kShortestName = 5;
constexpr std::string_view kEnding = ".spr";

constexpr std::array<std::string_view, 5> kKinds = {"army", "arab", "ledung", "kogg", "trireme"};
constexpr std::array<std::string_view, 3> kActions = {"idle", "walk", "fire"};
constexpr std::array<std::string_view, 10> kDirections = {"n", "ne", "e", "se", "s", "sw", "w", "nw", "l", "r"};

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

/// The value of the part of the letter: after its first "x-" to the next '.' or blank.
std::optional<std::string_view> PartValue(std::string_view name, char letter)
{
    const char marker[] = {letter, '-'};
    const std::size_t at = name.find(std::string_view(marker, 2));
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(at + 2);
    return rest.substr(0, std::min(rest.find_first_of(". "), rest.size()));
}

/// The word's place in the table; the table's size ("none") for a missing or unknown word.
template <std::size_t N>
std::int32_t WordIndex(const std::array<std::string_view, N>& words, std::optional<std::string_view> word)
{
    const auto found = word ? std::find(words.begin(), words.end(), *word) : words.end();
    return static_cast<std::int32_t>(found - words.begin());
}

/// The number as "%d" reads it: digits after an optional sign, up to the first other
/// character; the default when there are none or they overflow.
std::int32_t LeadingNumber(std::string_view text, std::int32_t fallback)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data() ? value : fallback;
}

} // namespace

bool IsAnimationFileName(std::string_view name)
{
    if (name.size() < kShortestName || name[2] == '@' || name[2] == '#') {
        return false;
    }
    return Lowered(name.substr(name.size() - kEnding.size())) == kEnding;
}

SAnimationKey ParseAnimationFileName(std::string_view name)
{
    const std::string lowered = Lowered(name);
    SAnimationKey key;
    if (const std::optional<std::string_view> culture = PartValue(lowered, 'c')) {
        key.culture = GetCultureIndex(std::string(*culture).c_str());
    }
    key.kind = WordIndex(kKinds, PartValue(lowered, 't'));
    key.action = WordIndex(kActions, PartValue(lowered, 'a'));
    key.direction = WordIndex(kDirections, PartValue(lowered, 'd'));
    if (const std::optional<std::string_view> variant = PartValue(lowered, 'v')) {
        key.variant = LeadingNumber(*variant, key.variant);
    }
    return key;
}

std::vector<std::string> ListAnimationFiles(const char* folder)
{
    std::vector<std::string> names;
    const std::optional<std::string> path = ResolveDataPath(folder, DataPathUse::Read);
    if (!path) {
        return names;
    }
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator it(*path, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && IsAnimationFileName(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}
