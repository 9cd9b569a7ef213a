/** @file CPlayerEntry.cpp The player row: the name cut to its column, the mark, and the right column's three kinds. */
#include "frontend/CPlayerEntry.h"

#include "core/TagTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "frontend/CFrontEndHost.h"
#include "frontend/CNewFrontEnd.h"
#include "graphics/CFont.h"
#include "network/CDirectPlay.h"

namespace {

constexpr std::size_t kNameSize = 255;
constexpr std::int32_t kMarkShade = 20;

} // namespace

// Keeps two names: name_, cut to 255 bytes, and shownName_, built here once to fit the column. The
// font is fixed from then on, so the shown name is not measured again for cutting.
CPlayerEntry::CPlayerEntry(CFont* font, const char* name, std::int32_t slot)
    : slot_(slot), font_(font), name_(name != nullptr ? name : "")
{
    if (name_.size() > kNameSize) {
        name_.resize(kNameSize);
    }
    std::int32_t width = 0;
    for (const char character : name_) {
        // Plain char may be signed; without the cast, a character above 127 would become a
        // negative glyph index.
        const auto byte = static_cast<unsigned char>(character);
        shownName_ += character;
        if (font_ != nullptr) {
            const CFont::SGlyph* glyph = font_->GetGlyph(byte);
            // A character without a glyph counts as the font's bitmap width. Without a font the
            // width stays 0 and the name is not cut.
            width += glyph != nullptr ? glyph->width : font_->GetBitmapWidth();
        }
        // With glyphs 10 wide, 21 characters reach 210 and still fit; the 22nd makes 220, past
        // 215, so the row shows 21 characters and "...".
        if (width > kNameColumn) {
            // The character that crosses the column gives its place to the three dots.
            shownName_.back() = '.';
            shownName_ += "..";
            break;
        }
    }
}

CPlayerEntry::~CPlayerEntry() = default;

int CPlayerEntry::HandleEvent(CTQEvent* event)
{
    // The type is tested before the event is read as input, since only then are the mouse
    // coordinates wanted. A second click leaves the mark set.
    if (event != nullptr && event->GetType() == CTQEVT_MOUSELBUP) {
        const CTQInputEvent input(*event);
        if (HitTest(input.Get(CTQInputEventData::x), input.Get(CTQInputEventData::y))) {
            marked_ = 1;
        }
    }
    return 0;
}

std::int32_t CPlayerEntry::GetHeight() const
{
    return font_ != nullptr ? font_->GetLineHeight() : 0;
}

std::int32_t CPlayerEntry::GetWidth() const
{
    return font_ != nullptr ? font_->GetTextWidth(shownName_.c_str()) : 0;
}

// The area follows the shown name, not the whole row: at x_ = 100 with a name 60 wide, x from 100
// to 180 counts, so a click on the right column may miss.
bool CPlayerEntry::HitTest(std::int32_t x, std::int32_t y) const
{
    return y_ <= y && y <= y_ + GetHeight() && x_ <= x && x <= x_ + GetWidth() + kClickMargin;
}

int CPlayerEntry::Draw(std::int32_t)
{
    CImage* screen = CVideo::GetDrawingImage();
    // DrawRightColumn uses font_ without a test of its own and relies on this one.
    if (font_ == nullptr || screen == nullptr) {
        return 0;
    }
    if (marked_ != 0) {
        const Windows::RECT row = {x_, y_, x_ + kRowWidth, y_ + font_->GetLineHeight()};
        // Shaded before the texts are drawn, so they keep their full colours. The shade covers the
        // whole row width, wider than the clickable part for a short name.
        screen->ShadeRect(row, kMarkShade);
    }
    font_->DrawText(shownName_.c_str(), x_, y_, screen, CVideo::MakeColor(224, 224, 224), nullptr);
    DrawRightColumn();
    return 0;
}

// Takes the first case that applies: a running transfer on the host page, then no country, then
// the country's name.
void CPlayerEntry::DrawRightColumn()
{
    CImage* screen = CVideo::GetDrawingImage();
    const std::int32_t right = x_ + kRowWidth;
    const std::uint16_t notYet = CVideo::MakeColor(192, 64, 0);
    // The host's own row never shows a transfer: nothing is ever sent to the host.
    const CFrontEndPageBase* page = GetFrontEnd().GetPage();
    if (page != nullptr && page->GetPageId() == CNewFrontEnd::kHostPage && slot_ != 0) {
        // The page id alone does not prove the type; if the cast fails, the row falls through to
        // the country.
        if (const auto* host = dynamic_cast<const CFrontEndHost*>(page)) {
            // A negative percentage means there is no transfer to show, while 0 is drawn as
            // "0/100".
            if (const std::int32_t percent = host->GetTransferPercent(slot_); percent >= 0) {
                font_->DrawTextRight(FormatText("%d/100", percent).c_str(), right, y_, screen, notYet, nullptr);
                return;
            }
        }
    }
    CDirectPlay* session = GetDirectPlay();
    const CDirectPlay::PlayerSlot* player = session != nullptr ? session->GetPlayerSlot(slot_) : nullptr;
    // No session, no such slot and a country of -1 all show the same text.
    if (player == nullptr || player->country == -1) {
        font_->DrawTextRight(LookupText("FESTR_NOSELECTION"), right, y_, screen, notYet, nullptr);
        return;
    }
    font_->DrawTextRight(GetIdName(player->country), right, y_, screen, 0xFFFF, nullptr);
}
