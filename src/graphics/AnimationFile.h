/** @file AnimationFile.h The names of the unit animation files: which count, and the five key parts each carries. */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The look a file serves; parts the name leaves out or does not know take these values.
struct SAnimationKey {
    std::int32_t kind = 5;       ///< "t-": army, arab, ledung, kogg, trireme; 5 none
    std::int32_t culture = 0;    ///< "c-": a culture's name
    std::int32_t action = 3;     ///< "a-": idle, walk, fire; 3 none
    std::int32_t direction = 10; ///< "d-": n, ne, e, se, s, sw, w, nw, l, r; 10 none
    std::int32_t variant = 1;    ///< "v-": a decimal number

    bool operator==(const SAnimationKey&) const = default;
};

/// The folder of the files in the data folder.
constexpr const char* kAnimationFolder = "GFX/Map/Units";

/// A name counts when it has at least 5 characters, no '@' or '#' as its third and
/// ends in ".spr" in any case.
bool IsAnimationFileName(std::string_view name);

/// The key of a file's name, read without regard to case: each part a letter and a
/// '-' found first anywhere in the name, its value up to the next '.' or blank.
SAnimationKey ParseAnimationFileName(std::string_view name);

/// The names of the regular files of the folder that count, in byte order, so that of
/// two files with one key the same one wins on every machine. Empty for a folder that
/// is missing.
std::vector<std::string> ListAnimationFiles(const char* folder);
