/** @file CTitleEntry.cpp A title in a candidate list: its arms at a quarter size and its full name as the viewer calls it. */
#include "windows/CTitleEntry.h"

#include "data/CopyText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"

namespace {

/// Zoom 2: a quarter of the arms, 32 x 32.
constexpr std::int32_t kArmsZoom = 2;

} // namespace

CTitleEntry::CTitleEntry(const CTitle& title, const CCharacter& viewer)
    : coatOfArms_(std::make_unique<CCoatOfArms>(static_cast<std::int32_t>(title.GetIndex()), viewer.GetCulture(),
                                                viewer.GetReligion())),
      titleId_(title.GetId())
{
    coatOfArms_->SetZoom(kArmsZoom);
    // A name of any length fits the row's field, cut at its end.
    CopyText(text_, title.GetFullName(viewer));
}

CTitleEntry::~CTitleEntry() = default;

int CTitleEntry::Draw(std::int32_t)
{
    coatOfArms_->SetSurface(GetSurface());
    coatOfArms_->SetPosition(x_ + 16, y_);
    coatOfArms_->Draw(0);
    CFont* font = CFontDB::GetFont(GetFontDatabase(), CNewListBox::kFontFile);
    CImage* surface = GetSurface() != nullptr ? GetSurface() : CVideo::GetDrawingImage();
    if (font == nullptr || surface == nullptr) {
        return 0;
    }
    const std::uint16_t colour = IsSelected() ? CVideo::MakeColor(240, 220, 176) : CVideo::MakeColor(255, 255, 255);
    font->DrawText(text_, x_ + 54, y_ + 6, surface, colour, nullptr);
    return 0;
}

std::int32_t CTitleEntry::GetHeight() const
{
    return coatOfArms_->GetHeight() + 6;
}

std::int32_t CTitleEntry::GetWidth() const
{
    return kWidth;
}
