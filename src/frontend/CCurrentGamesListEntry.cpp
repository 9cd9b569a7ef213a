/** @file CCurrentGamesListEntry.cpp A game of the lobby's games list: its shown name, its band and its hit box. */
#include "frontend/CCurrentGamesListEntry.h"

#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"

namespace {

constexpr std::uint16_t kWhite = 0xFFFF;

} // namespace

CCurrentGamesListEntry::CCurrentGamesListEntry(const char* name, std::uint32_t gameId)
    : fullName_(name != nullptr ? name : ""), font_(CFontDB::GetFont(GetFontDatabase(), kFontFile))
{
    // Cut here and not in the initialiser list: shownName_ is declared before font_, so in the
    // list the font would not be set yet.
    shownName_ = ShownName(font_, fullName_.c_str());
    data_ = gameId;
}

CCurrentGamesListEntry::~CCurrentGamesListEntry() = default;

std::string CCurrentGamesListEntry::ShownName(const CFont* font, const char* name)
{
    const std::string whole = name != nullptr ? name : "";
    if (font == nullptr) {
        return whole;
    }
    // Adds up the advances until they pass 149. With glyphs 8 wide, 18 characters make 144 and the
    // 19th makes 152, so k is 18 and 18 characters stay. The dots are not counted, so a cut name
    // can come out wider than 149.
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        // Through unsigned char, since a plain char above 127 can be negative and would ask for a
        // wrong glyph.
        const CFont::SGlyph* glyph = font->GetGlyph(static_cast<unsigned char>(whole[k]));
        sum += glyph != nullptr ? glyph->width : font->GetBitmapWidth();
        if (sum > kLongestShown) {
            return whole.substr(0, k) + "...";
        }
    }
    return whole;
}

int CCurrentGamesListEntry::HandleEvent(CTQEvent* event)
{
    // A release elsewhere leaves the flag as it was; here only SetChosen(false) clears it, so a
    // former choice has to be unmarked from outside.
    if (event != nullptr && event->GetType() == CTQEVT_MOUSELBUP) {
        const CTQInputEvent input(*event);
        if (HitTest(input.Get(CTQInputEventData::x), input.Get(CTQInputEventData::y))) {
            selected_ = 1;
        }
    }
    return 0;
}

int CCurrentGamesListEntry::Draw(std::int32_t)
{
    if (surface_ == nullptr || font_ == nullptr) {
        return 0;
    }
    if (selected_ != 0) {
        const Windows::RECT band{x_, y_, x_ + kShadeWidth, y_ + GetHeight()};
        surface_->ShadeRect(band, kShadeLevel);
    }
    font_->DrawText(shownName_.c_str(), x_, y_, surface_, kWhite, nullptr);
    return 0;
}

std::int32_t CCurrentGamesListEntry::GetHeight() const
{
    return font_ != nullptr ? font_->GetLineHeight() : 1;
}

std::int32_t CCurrentGamesListEntry::GetWidth() const
{
    return font_ != nullptr ? font_->GetTextWidth(shownName_.c_str()) : 0;
}

void CCurrentGamesListEntry::Select(std::int32_t) {}

void CCurrentGamesListEntry::Deselect() {}

bool CCurrentGamesListEntry::HitTest(std::int32_t x, std::int32_t y) const
{
    // With x_ 10 and a text 60 wide, x from 10 to 90 hits.
    return x_ <= x && x <= x_ + GetWidth() + kHitMargin && y_ <= y && y <= y_ + GetHeight();
}
