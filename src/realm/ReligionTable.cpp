/** @file ReligionTable.cpp The religions by their keywords, names and texts. */
#include "realm/ReligionTable.h"

#include "data/CNewText.h"
#include "data/Keywords.h"
#include "platform/win32/WinStrings.h"

#include <array>
#include <cstddef>

namespace {

/// The keywords in religion order; saves write these.
constexpr std::array<std::uint32_t, kReligionOther> kReligionKeywords = {
    kw_catholic, kw_orthodox, kw_muslim, kw_jewish, kw_pagan,
};

/// The words an exported game names religions 0..4 by, "moslem" besides "muslim".
constexpr std::array<const char*, kReligionOther> kReligionWords = {
    "catholic", "orthodox", "muslim", "jewish", "pagan",
};

/// The text keys of religions 0..3; every other religion is named as the pagans are.
constexpr std::array<const char*, kReligionPagan> kReligionTextKeys = {
    "CATHOLIC", "ORTHODOX", "MOSLEM", "JEWISH",
};

bool IsNamedReligion(std::int32_t religion)
{
    return religion >= 0 && religion < kReligionOther;
}

} // namespace

std::int32_t GetReligionFromToken(std::uint32_t token)
{
    if (token == kw_moslem) {
        return kReligionMuslim;
    }
    for (std::size_t religion = 0; religion < kReligionKeywords.size(); ++religion) {
        if (kReligionKeywords[religion] == token) {
            return static_cast<std::int32_t>(religion);
        }
    }
    return kReligionOther;
}

std::uint32_t GetReligionKeyword(std::int32_t religion)
{
    return IsNamedReligion(religion) ? kReligionKeywords[static_cast<std::size_t>(religion)] : kw_none;
}

std::int32_t GetReligionFromName(const char* name)
{
    if (name == nullptr) {
        return kReligionOther;
    }
    if (Windows::stricmp(name, "moslem") == 0) {
        return kReligionMuslim;
    }
    for (std::int32_t religion = 0; religion < kReligionOther; ++religion) {
        if (Windows::stricmp(name, kReligionWords[static_cast<std::size_t>(religion)]) == 0) {
            return religion;
        }
    }
    return kReligionOther;
}

const char* GetReligionName(std::int32_t religion)
{
    if (IsNamedReligion(religion) && religion != kReligionPagan) {
        return LookupText(kReligionTextKeys[static_cast<std::size_t>(religion)]);
    }
    return LookupText("PAGAN");
}
