/** @file CNiceMsgBoxBase.cpp The framed message box: its areas, its layout and its arms. */
#include "widgets/CNiceMsgBoxBase.h"

#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CSprite.h"
#include "widgets/CInterface.h"
#include "widgets/CNewListBox.h"
#include "widgets/CCoatOfArms.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"
#include "world/MapModeRecord.h"
#include "windows/CTQPlayer.h"

#include <array>

namespace {

// Stacks text areas under an optional picture in a framed window, with a country's arms at two
// corners. The constructor makes the areas, so text and styles can go in at once. Build then sums
// their heights, creates the window and draws picture, arms and areas onto its surface. It
// measures and draws them once, so they have to be filled before it runs. Events go to the arms
// first, then to the window.
constexpr std::int32_t kFirstAreaTop = 17;
constexpr std::int32_t kPictureTop = 16;
/// Above and below the areas: the header's room and the buttons' 47 pixels.
constexpr std::int32_t kFrameHeight = 64;
constexpr std::int32_t kAreaGap = 5;
constexpr std::int32_t kFields = 7; ///< area 7 is never filled from the text
constexpr std::int32_t kArmsZoom = 1;

constexpr const char* kPlain = "gfx\\fonts\\proforma12.bmp";
constexpr const char* kBold = "gfx\\fonts\\proformaB12.bmp";
constexpr const char* kLarge = "gfx\\fonts\\Lafayette30.bmp";

struct SAreaStyle {
    std::int32_t width;
    const char* font;
    bool white; ///< else the text colour (240, 220, 176)
};

// Indexed by area number. ResetAreas takes the fonts and colours from here but replaces the widths
// with its own.
constexpr std::array<SAreaStyle, CNiceMsgBoxBase::kAreaCount> kAreaStyles{{
    {160, kPlain, false},
    {160, kLarge, true},
    {160, kPlain, false},
    {160, kBold, true},
    {288, kPlain, false},
    {288, kBold, true},
    {288, kPlain, false},
    {288, kPlain, false},
}};

std::uint16_t AreaColour(const SAreaStyle& style)
{
    return style.white ? CVideo::MakeColor(255, 255, 255) : CVideo::MakeColor(240, 220, 176);
}

CFont* FindFont(const char* file)
{
    return CFontDB::GetFont(GetFontDatabase(), file);
}

// Counts every entry as one line of the area's current font, so the result fits while the rows are
// that high. Three entries at 14 pixels give 42; no font or no entries gives 0.
std::int32_t AreaHeight(const CNewListBox& area)
{
    const std::int32_t lineHeight = area.GetFont() != nullptr ? area.GetFont()->GetLineHeight() : 0;
    return static_cast<std::int32_t>(area.GetCount()) * lineHeight;
}

} // namespace

CNiceMsgBoxBase::CNiceMsgBoxBase(std::int32_t country) : country_(country)
{
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        const SAreaStyle& style = kAreaStyles[static_cast<std::size_t>(i)];
        SetArea(i, style.font, AreaColour(style), style.width);
    }
    // The destructor takes the window out again, so the interface is not left holding a deleted
    // box.
    if (CInterface* face = GetInterface()) {
        face->AddWindow(this);
    }
}

CNiceMsgBoxBase::~CNiceMsgBoxBase()
{
    if (CInterface* face = GetInterface()) {
        face->RemoveWindow(this);
    }
}

// Hands the fields between semicolons to the areas in order: "a;;b" gives area 0 "a", area 1 an
// empty text and area 2 "b". A semicolon cannot be part of a text.
void CNiceMsgBoxBase::SetText(const char* text)
{
    if (text == nullptr) {
        return;
    }
    std::string field;
    std::int32_t index = 0;
    for (const char* at = text;; ++at) {
        if (*at != '\0' && *at != ';') {
            field += *at;
            continue;
        }
        areas_[static_cast<std::size_t>(index)]->AddText(field.c_str());
        field.clear();
        ++index;
        // After the seventh field index is 7 and the rest of the text is dropped.
        if (*at == '\0' || index == kFields) {
            return;
        }
    }
}

// Replaces the area with an empty box, destroying the old one and its entries, so call it before
// the text goes in. An index out of range changes nothing.
void CNiceMsgBoxBase::SetArea(std::int32_t index, const char* font, std::uint16_t colour, std::int32_t width,
                              std::int32_t height)
{
    if (index < 0 || index >= kAreaCount) {
        return;
    }
    auto area = std::make_unique<CNewListBox>(width, height, 0, 0);
    area->SetFont(FindFont(font));
    area->SetColour(colour);
    areas_[static_cast<std::size_t>(index)] = std::move(area);
}

void CNiceMsgBoxBase::ResetAreas(std::int32_t width, std::int32_t height)
{
    for (std::int32_t i = 0; i < kAreaCount; ++i) {
        const SAreaStyle& style = kAreaStyles[static_cast<std::size_t>(i)];
        SetArea(i, style.font, AreaColour(style), width, height);
    }
}

// Keeps the area and its entries. Rows already added stay as they are, yet AreaHeight measures
// with the new font at once, so style an area before filling it.
void CNiceMsgBoxBase::SetAreaStyle(std::int32_t index, const char* font, std::uint16_t colour)
{
    if (index < 0 || index >= kAreaCount) {
        return;
    }
    areas_[static_cast<std::size_t>(index)]->SetFont(FindFont(font));
    areas_[static_cast<std::size_t>(index)]->SetColour(colour);
}

void CNiceMsgBoxBase::SetPicture(const char* file)
{
    picture_ = file != nullptr ? file : "";
}

void CNiceMsgBoxBase::SetCountry(std::int32_t country)
{
    country_ = country;
    arms_.reset();
    arms_ = CCoatOfArms::OfCountry(country);
    arms_->SetZoom(kArmsZoom);
    arms_->SetSurface(GetSurface());
    // One arms object is drawn at both corners. These positions are relative to the box's surface;
    // HandleArmsAt adds the window's place for input.
    for (const CPoint corner : {kLeftArms, kRightArms}) {
        arms_->SetPosition(corner.x, corner.y);
        arms_->Draw(0);
    }
}

void CNiceMsgBoxBase::Build()
{
    std::unique_ptr<CSprite> picture;
    std::int32_t pictureHeight = 0;
    if (!picture_.empty()) {
        picture = std::make_unique<CSprite>();
        picture->LoadImage(picture_.c_str());
        pictureHeight = picture->GetHeight();
    }
    // An area of three 14-pixel lines adds 47 to the height, and an empty one still adds its gap
    // of 5.
    std::int32_t height = kFrameHeight + pictureHeight;
    for (const auto& area : areas_) {
        height += AreaHeight(*area) + kAreaGap;
    }
    Create(nullptr, kWidth, height, kFrameKind);
    // Must follow Create, which gives the box the surface that the areas, picture and arms draw
    // on.
    for (const auto& area : areas_) {
        area->SetSurface(GetSurface());
    }
    std::int32_t y = kFirstAreaTop;
    if (picture != nullptr) {
        picture->SetSurface(GetSurface());
        picture->SetPosition(kWidth / 2 - picture->GetWidth() / 2, kPictureTop);
        picture->Draw(0);
        // A picture 100 pixels high covers rows 16 to 115, and the first area then starts at 117.
        y += pictureHeight;
    }
    SetCountry(country_);
    for (const auto& area : areas_) {
        area->SetPosition((kWidth - area->GetWidth()) / 2, y);
        area->Draw(0);
        y += AreaHeight(*area) + kAreaGap;
    }
}

// Moves the shared arms to the corner's screen place before offering the event, as they may still
// stand at the other corner or at their drawing place. Needs arms and a country, which HandleEvent
// checks. A release selects the country's capital and shows it on the map.
int CNiceMsgBoxBase::HandleArmsAt(CTQEvent* event, CPoint corner)
{
    arms_->SetPosition(GetX() + corner.x, GetY() + corner.y);
    const int answer = arms_->HandleEvent(event);
    if (!arms_->WasReleased()) {
        return answer;
    }
    CTQCountry* country = GetCountryAt(country_);
    if (CGameMap* map = GetGameMap()) {
        map->SelectProvince(country->GetCapitalId());
    }
    // Reads the selection back, so the capital has to be selected first; with no map the view
    // centres on whatever province was selected before.
    const CProvince::Point centre = GetProvinceCenter(GetSelectedProvince());
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    InvalidateMap();
    // The player looks at that country in his action window, without a trail entry.
    if (CTQPlayer* player = GetLocalPlayer()) {
        player->SetViewedCountry(country);
        player->ShowWindow(CTQPlayer::kActionWindow, 1);
    }
    return answer;
}

// The right arms are tried when the left answer 0, and any other answer ends the handling. Before
// the arms exist, or when the country is not found, the event goes straight to the window.
int CNiceMsgBoxBase::HandleEvent(CTQEvent* event)
{
    if (arms_ != nullptr && GetCountryAt(country_) != nullptr) {
        int answer = HandleArmsAt(event, kLeftArms);
        if (answer == 0) {
            answer = HandleArmsAt(event, kRightArms);
        }
        if (answer != 0) {
            return answer;
        }
    }
    return CWindow::HandleEvent(event);
}
