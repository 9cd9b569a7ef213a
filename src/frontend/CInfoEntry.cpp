/** @file CInfoEntry.cpp A ranking row: its drawing and its click. */
#include "frontend/CInfoEntry.h"

#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CVideo.h"
#include "frontend/CBoxWindow.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CImageNode.h"
#include "widgets/CCoatOfArms.h"
#include "world/CGameMapBase.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"

#include <string>

namespace {

/// Zoom 2: a quarter of the arms.
constexpr std::int32_t kArmsZoom = 2;
// Offsets from the row's own x_ and y_. The arms start at the row's top, the two texts 7 and 9
// pixels below it.
constexpr std::int32_t kArmsLeft = 24;
constexpr std::int32_t kPowerLeft = 72;
constexpr std::int32_t kPowerTop = 7;
constexpr std::int32_t kNameLeft = 136;
constexpr std::int32_t kNameTop = 9;

void DrawIn(const char* fontFile, const char* text, std::int32_t x, std::int32_t y, CImage* surface)
{
    // Text whose font cannot be found is left out.
    if (CFont* font = CFontDB::GetFont(GetFontDatabase(), fontFile)) {
        font->DrawText(text, x, y, surface, CVideo::MakeColor(255, 255, 255), nullptr);
    }
}

} // namespace

CInfoEntry::CInfoEntry(std::int32_t country) : country_(country), coatOfArms_(CCoatOfArms::OfCountry(country))
{
    // The arms may come without an image, so the marking is conditional.
    if (CImageNode* image = coatOfArms_->GetImage()) {
        image->MarkKeyed();
    }
    coatOfArms_->SetZoom(kArmsZoom);
}

CInfoEntry::~CInfoEntry() = default;

int CInfoEntry::HandleEvent(CTQEvent* event)
{
    // The arms do not follow the row by themselves, so they are placed from x_ and y_ before they
    // judge the event.
    coatOfArms_->SetPosition(x_ + kArmsLeft, y_);
    coatOfArms_->Enable();
    coatOfArms_->HandleEvent(event);
    CTQCountry* country = GetCountryAt(country_);
    // The arms' own answer is ignored and only the release counts. A country without an object or
    // a capital has no place to show, so its click does nothing.
    if (coatOfArms_->WasReleased() && country != nullptr && country->GetCapital() != nullptr) {
        const CProvince::Point centre = GetProvinceCenter(country->GetCapitalId());
        CGameMapBase::CenterMapOn(centre.x, centre.y);
        InvalidateMap();
    }
    return 0;
}

int CInfoEntry::Draw(std::int32_t)
{
    // A surface set on the row wins over the common drawing image. If both are null, the texts are
    // skipped.
    CImage* surface = GetSurface() != nullptr ? GetSurface() : CVideo::GetDrawingImage();
    coatOfArms_->SetSurface(surface);
    coatOfArms_->SetPosition(x_ + kArmsLeft, y_);
    coatOfArms_->Draw(0);
    if (surface == nullptr) {
        return 0;
    }
    // A row whose country has no object (none is made for it) still names its slot.
    CTQCountry* country = GetCountryAt(country_);
    if (country != nullptr) {
        // The cast drops any fraction towards zero, so 12.7 would show as 12.
        const std::string power = std::to_string(static_cast<std::int32_t>(country->GetRealmPower()));
        DrawIn(CBoxWindow::kLargeFont, power.c_str(), x_ + kPowerLeft, y_ + kPowerTop, surface);
    }
    DrawIn(CBoxWindow::kBoldFont, country != nullptr ? country->GetName() : GetIdName(country_), x_ + kNameLeft,
           y_ + kNameTop, surface);
    return 0;
}

std::int32_t CInfoEntry::GetHeight() const
{
    return kHeight;
}
