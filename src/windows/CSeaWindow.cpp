/** @file CSeaWindow.cpp The sea zone's window: its texts and the way out when a river is selected. */
#include "windows/CSeaWindow.h"

#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "windows/CTQPlayer.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr const char* kNameFont = "gfx\\fonts\\Lafayette36.bmp";
constexpr const char* kHeadingFont = "gfx\\fonts\\proformaB12.bmp";
/// The texts' centre, right of the window's left edge.
constexpr std::int32_t kCentre = 112;
constexpr std::int32_t kNameY = 20;
constexpr std::int32_t kClearY = 165;
constexpr std::int32_t kWindY = 180;
constexpr std::int32_t kNationsY = 220;
/// The wind as the zone holds it is a fifth of what the sailors are told.
constexpr std::int64_t kWindScale = 5;

/// The wind told: a list's wind past a fifth of the integers is held at their ends, never
/// overflowing.
int ToldWind(std::int32_t wind)
{
    return static_cast<int>(std::clamp<std::int64_t>(wind * kWindScale, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

/// The selected province; null while none is selected (the null province 0).
CProvince* SelectedZone()
{
    const std::int32_t id = GetSelectedProvince();
    return id != 0 ? FindProvince(id) : nullptr;
}

void DrawCentred(const char* fontFile, const char* text, std::int32_t x, std::int32_t y, std::uint16_t colour)
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), fontFile);
    CImage* screen = CVideo::GetDrawingImage();
    if (font != nullptr && screen != nullptr && text != nullptr) {
        font->DrawTextCentered(text, x, y, screen, colour, nullptr);
    }
}

} // namespace

CSeaWindow::CSeaWindow(CTQPlayer* owner) : CInformationWindow(owner), owner_(owner) {}

int CSeaWindow::HandleEvent(CTQEvent* event)
{
    if (const CProvince* zone = SelectedZone(); zone != nullptr && zone->GetTerrain() == kTerrainRiver) {
        owner_->ShowWindow(CTQPlayer::kPlainWindow, 1);
        return 0;
    }
    return CSprite::HandleEvent(event);
}

int CSeaWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const CProvince* zone = SelectedZone();
    if (zone == nullptr) {
        return 0;
    }
    const std::int32_t x = GetX() + kCentre;
    const std::int32_t y = GetY();
    const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
    DrawCentred(kNameFont, zone->GetName(), x, y + kNameY, CVideo::MakeColor(255, 255, 255));
    DrawCentred(kHeadingFont, LookupText("SEA_CLEAR"), x, y + kClearY, sand);
    const std::string wind = FormatText(LookupText("SEA_WIND"), ToldWind(zone->GetWind()));
    DrawCentred(kHeadingFont, wind.c_str(), x, y + kWindY, sand);
    DrawCentred(kHeadingFont, LookupText("SEA_NATIONAL"), x, y + kNationsY, sand);
    owner_->SetHeaderText(zone->GetName());
    return 0;
}
