/** @file CLagEntry.cpp The lag window's row: the marker and the player's name. */
#include "windows/CLagEntry.h"

#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

namespace {

// Draws a silent player's row as a red marker with the name one font line below, or nothing while
// the font or the surface is missing.
constexpr std::int32_t kMarkerRight = 140;
constexpr std::int32_t kNameLeft = 56;

} // namespace

// A null name becomes an empty one, as a std::string must not be built from null.
CLagEntry::CLagEntry(const char* name)
    : font_(CFontDB::GetFont(GetFontDatabase(), kFontFile)), name_(name != nullptr ? name : "")
{
}

int CLagEntry::Draw(std::int32_t)
{
    if (font_ == nullptr || surface_ == nullptr) {
        return 0;
    }
    font_->DrawTextRight(kMarker, x_ + kMarkerRight, y_, surface_, MakeColor(255, 0, 0), nullptr);
    font_->DrawText(name_.c_str(), x_ + kNameLeft, y_ + font_->GetLineHeight(), surface_, MakeColor(240, 220, 176),
                    nullptr);
    return 0;
}
