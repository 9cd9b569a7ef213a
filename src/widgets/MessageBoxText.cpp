/** @file MessageBoxText.cpp The text of a message box formed from its key. */
#include "widgets/MessageBoxText.h"

#include "data/CNewText.h"

#include <array>

namespace {

// Looks up a header and six numbered lines under one key and joins them with semicolons.
constexpr std::array<const char*, 7> kSuffixes{"_HEADER", "_1", "_2", "_3", "_4", "_5", "_6"};

} // namespace

std::string MessageBoxText(const char* key)
{
    const std::string base = key != nullptr ? key : "";
    std::array<std::string, kSuffixes.size()> texts;
    for (std::size_t i = 0; i < kSuffixes.size(); ++i) {
        texts[i] = LookupText((base + kSuffixes[i]).c_str());
    }
    std::string text = texts[0] + ";" + texts[1];
    // An empty "_3" ends the text even if "_4" has words; the header and "_1" are joined even when
    // empty.
    for (std::size_t i = 2; i < texts.size() && !texts[i].empty(); ++i) {
        text += ";" + texts[i];
    }
    return text;
}
