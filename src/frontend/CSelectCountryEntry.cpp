/** @file CSelectCountryEntry.cpp A country row: the arms at an eighth of their size and the name in the colour of its state. */
#include "frontend/CSelectCountryEntry.h"

#include "core/CTagEntry.h"
#include "core/TagTable.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"

namespace {

// A title without a tag entry gets culture 0, so the arms can be made for it too.
std::int32_t CultureOf(std::int32_t titleId)
{
    const CTagEntry* entry = GetTagEntry(titleId);
    return entry != nullptr ? static_cast<std::int32_t>(entry->culture) : 0;
}

} // namespace

CSelectCountryEntry::CSelectCountryEntry(std::int32_t titleId)
    : arms_(std::make_unique<CCoatOfArms>(titleId, CultureOf(titleId), 0)), titleId_(titleId)
{
    // The zoom is set before anyone asks for the row's height, because GetHeight() is taken from
    // the arms.
    arms_->SetZoom(kArmsZoom);
}

CSelectCountryEntry::~CSelectCountryEntry() = default;

int CSelectCountryEntry::Draw(std::int32_t)
{
    // Surface and place are handed on at each drawing, since the arms keep their own and would not
    // follow a row that has moved.
    arms_->SetSurface(GetSurface());
    arms_->SetPosition(x_, y_);
    arms_->Draw(0);
    CFont* font = CFontDB::GetFont(GetFontDatabase(), CNewListBox::kFontFile);
    // A row without a surface of its own writes its name on the video's drawing image.
    CImage* surface = GetSurface() != nullptr ? GetSurface() : CVideo::GetDrawingImage();
    if (font == nullptr || surface == nullptr) {
        return 0;
    }
    std::uint16_t colour = CVideo::MakeColor(255, 255, 255);
    // The data word is tested before the selection, so a country that may not be chosen stays grey
    // under the pointer.
    if (GetData() == 0) {
        colour = CVideo::MakeColor(128, 128, 128);
    } else if (IsSelected()) {
        colour = CVideo::MakeColor(240, 220, 176);
    }
    font->DrawText(GetIdName(titleId_), x_ + kNameOffset, y_, surface, colour, nullptr);
    return 0;
}

std::int32_t CSelectCountryEntry::GetHeight() const
{
    // Arms 16 high give a row of 18.
    return arms_->GetHeight() + 2;
}

std::int32_t CSelectCountryEntry::GetWidth() const
{
    return kWidth;
}
