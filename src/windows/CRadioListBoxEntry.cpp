/** @file CRadioListBoxEntry.cpp A row of the realm window's radio lists. */
#include "windows/CRadioListBoxEntry.h"

#include "drawing/CVideo.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "windows/CRealmTab.h"

namespace {

// Draws a list row in two steps, first a background picked by the parity of its group, then the
// content the derived class supplies, in a colour that depends on hover and mark. Rows of one
// group share a picture while neighbouring groups differ: groups 0 and 2 take the first picture, 1
// and 3 the second.
const char* BackgroundOf(std::int32_t group)
{
    return group % 2 == 0 ? "gfx\\interface\\realm_listbground1.bmp" : "gfx\\interface\\realm_listbground2.bmp";
}

} // namespace

CRadioListBoxEntry::CRadioListBoxEntry(CTQPlayer& player, std::int32_t group, std::int32_t value)
    : player_(player), group_(group), value_(value), background_(BackgroundOf(group)),
      miniSeal_("gfx\\interface\\miniseal.bmp")
{
    if (CImageNode* seal = miniSeal_.GetImage()) {
        seal->MarkKeyed();
    }
}

CRadioListBoxEntry::~CRadioListBoxEntry() = default;

std::int32_t CRadioListBoxEntry::GetHeight() const
{
    return kHeight;
}

std::int32_t CRadioListBoxEntry::GetWidth() const
{
    return kWidth;
}

std::uint16_t CRadioListBoxEntry::GetContentColour() const
{
    // Tested before the mark, so a marked row under the pointer shows the hover colour and not
    // white.
    if (IsSelected()) {
        return CVideo::MakeColor(240, 220, 176);
    }
    return mark_ != 0 ? CVideo::MakeColor(255, 255, 255) : CVideo::MakeColor(120, 33, 15);
}

int CRadioListBoxEntry::Draw(std::int32_t pass)
{
    CImage* surface = GetSurface();
    background_.SetSurface(surface);
    background_.SetPosition(x_, y_);
    background_.Draw(pass);
    DrawContent(surface, x_, y_, CRealmTab::RealmOf(player_), CFontDB::GetFont(GetFontDatabase(), CRealmTab::kFont),
                GetContentColour());
    return 0;
}
