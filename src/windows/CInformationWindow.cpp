/** @file CInformationWindow.cpp The information windows' base: the commands it passes on, the country banners, the troop grid and the tidying of empty armies. */
#include "windows/CInformationWindow.h"

#include "countries/CTQCountry.h"
#include "data/DebugLog.h"
#include "drawing/CVideo.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "military/CMilitaryComposition.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "realm/CultureTable.h"
#include "realm/ReligionTable.h"
#include "world/CProvince.h"

#include <array>
#include <cstdio>

namespace {

constexpr const char* kPictureFile = "gfx\\interface\\middle.bmp";
constexpr const char* kCompositionFont = "gfx\\fonts\\proforma12.bmp";

/// The windows' own buttons, which the player's commands never see.
constexpr std::int32_t kFirstOwnButton = 27;
constexpr std::int32_t kLastOwnButton = 32;

/// The culture group of the Turkish peoples, and the republics' government; any other
/// government but the feudal 0 is a church's or an order's.
constexpr int kTurkishCultureGroup = 33;
constexpr std::int32_t kFeudalGovernment = 0;
constexpr std::int32_t kRepublicanGovernment = 1;

/// Where each troop type's number starts, from the grid's origin, in troop type order.
struct CompositionPlace {
    std::int32_t x;
    std::int32_t y;
};
constexpr std::array<CompositionPlace, 7> kCompositionPlaces = {{
    {116, 4},
    {116, 24},
    {116, 44},
    {116, 64},
    {184, 4},
    {184, 24},
    {184, 44},
}};

/// The cells: two columns, rows of 20 pixels from the top, the left one four rows deep.
struct CompositionColumn {
    std::int32_t left;
    std::int32_t right;
    std::int32_t firstType;
    std::int32_t rows;
};
constexpr std::array<CompositionColumn, 2> kCompositionColumns = {{{82, 116, 0, 4}, {160, 184, 4, 3}}};
constexpr std::int32_t kCellHeight = 20;

/// The largest of the country's other armies standing in the province; null when it has
/// no other army there with a division. The first of equal armies wins. Another
/// country's army is no partner: the host merges armies of one owner only.
CTQUnit* BiggestPartner(const CTQCountry& country, CProvince& province, const CTQUnit& empty)
{
    CTQUnit* best = nullptr;
    std::uint32_t most = 0;
    for (const CList<CTQUnit*>::Node* node = province.GetUnits().GetHead(); node != nullptr; node = node->next) {
        CTQUnit* unit = node->data;
        if (node->deleted != 0 || unit == nullptr || unit == &empty || unit->GetOwnerCountry() != &country) {
            continue;
        }
        if (unit->GetDivisionCount() > most) {
            most = unit->GetDivisionCount();
            best = unit;
        }
    }
    return best;
}

} // namespace

CInformationWindow::CInformationWindow(CButtonHandler* owner)
    : CSprite(kPictureFile), kingdom_("gfx\\interface\\country_bg_kingdom.bmp"),
      duchy_("gfx\\interface\\country_bg_duchy.bmp"), county_("gfx\\interface\\country_bg_county.bmp"),
      mongol_("gfx\\interface\\country_bg_mongol.bmp"), turks_("gfx\\interface\\country_bg_turks.bmp"),
      muslim_("gfx\\interface\\country_bg_muslim.bmp"), order_("gfx\\interface\\country_bg_order.bmp"),
      pagan_("gfx\\interface\\country_bg_pagan.bmp"), republic_("gfx\\interface\\country_bg_republic.bmp"),
      owner_(owner)
{
}

CInformationWindow::~CInformationWindow() = default;

int CInformationWindow::Draw(std::int32_t)
{
    return 0;
}

void CInformationWindow::Refresh()
{
}

void CInformationWindow::OnHide()
{
}

int CInformationWindow::OnButton(std::int32_t id)
{
    if ((id >= kFirstOwnButton && id <= kLastOwnButton) || owner_ == nullptr) {
        return 0;
    }
    return owner_->OnButton(id);
}

const char* CInformationWindow::GetTooltip(std::int32_t, std::int32_t)
{
    return nullptr;
}

const char* CInformationWindow::GetDropDownText(std::int32_t, std::int32_t)
{
    return nullptr;
}

CTQID CInformationWindow::GetOwner() const
{
    return CTQID{};
}

void CInformationWindow::DrawCountryBackground(const CTQCountry& country, std::int32_t y)
{
    const CCharacter* ruler = country.GetRuler();
    if (ruler == nullptr) {
        return;
    }
    CSprite* background = nullptr;
    if (country.IsMongol()) {
        background = &mongol_;
    } else if (GetCultureGroup(ruler->GetCulture()) == kTurkishCultureGroup) {
        background = &turks_;
    } else if (ruler->GetReligion() == kReligionMuslim) {
        background = &muslim_;
    } else if (ruler->GetReligion() == kReligionPagan) {
        background = &pagan_;
    } else if (country.GetGovernment() == kRepublicanGovernment) {
        background = &republic_;
    } else if (country.GetGovernment() != kFeudalGovernment) {
        background = &order_;
    } else if (country.IsKingdom()) {
        background = &kingdom_;
    } else if (country.IsDuchy()) {
        background = &duchy_;
    } else if (country.IsCounty()) {
        background = &county_;
    }
    if (background == nullptr) {
        return;
    }
    // The window stands at the screen's left edge.
    background->SetPosition(0, y);
    background->Draw(0);
}

void CInformationWindow::DrawComposition(const CMilitaryComposition& composition, std::int32_t x, std::int32_t y)
{
    CFont* font = CFontDB::GetFont(GetFontDatabase(), kCompositionFont);
    CImage* surface = CVideo::GetDrawingImage();
    if (font == nullptr || surface == nullptr) {
        return;
    }
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    for (std::size_t type = 0; type < kCompositionPlaces.size(); ++type) {
        // The largest float is 39 digits long.
        char number[48];
        std::snprintf(number, sizeof number, "%.0f", static_cast<double>(composition.GetValues()[type]));
        font->DrawText(number, x + kCompositionPlaces[type].x, y + kCompositionPlaces[type].y, surface, white, nullptr);
    }
}

std::int32_t CInformationWindow::GetCompositionCell(std::int32_t x, std::int32_t y)
{
    if (y < 0) {
        return kNoCell;
    }
    for (const CompositionColumn& column : kCompositionColumns) {
        if (x >= column.left && x <= column.right) {
            // Row 0 takes its top line too: 0 to 20, then 21 to 40 and so on.
            const std::int32_t row = y == 0 ? 0 : (y - 1) / kCellHeight;
            return row < column.rows ? column.firstType + row : kNoCell;
        }
    }
    return kNoCell;
}

void CInformationWindow::RemoveEmptyUnits(CTQCountry& country, CProvince& province)
{
    CTQUnitList& units = country.GetUnits();
    if (units.IsLocked()) {
        return;
    }
    // The merges run on the host at once and may take an army out of the list: while
    // it is locked that only marks its node, so the walk's node stays valid.
    units.Lock();
    for (const CList<CTQUnit*>::Node* node = units.GetHead(); node != nullptr; node = node->next) {
        CTQUnit* unit = node->data;
        if (node->deleted != 0 || unit == nullptr || unit->GetProvince() != &province || unit->GetDivisionCount() > 0 ||
            unit->IsBeingDeleted()) {
            continue;
        }
        CTQUnit* partner = BiggestPartner(country, province, *unit);
        DebugMessage("Interface: Unit #%d is killed cause its empty!\n", unit->GetId().number);
        if (partner != nullptr) {
            // A plain list, not a selection: the player's own selection marks stay as
            // they are, so an army he has selected stays his selected army.
            CList<CTQUnit*> merge;
            merge.AddTail(partner);
            merge.AddTail(unit);
            country.PostUnitMergeEvents(merge);
        } else {
            country.PostRequestDisbandUnitEvent(*unit);
        }
    }
    units.Unlock();
}
