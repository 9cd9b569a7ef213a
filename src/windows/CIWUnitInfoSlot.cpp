/** @file CIWUnitInfoSlot.cpp The row of one army. */
#include "windows/CIWUnitInfoSlot.h"

#include "data/FormatText.h"
#include "military/CTQUnit.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"
#include "world/ProvinceTable.h"

namespace {

// Shows one army as a row and, on a completed click, selects it for the player, centres the map on
// it and opens the fitting window. The army is kept as an id and looked up again for each event,
// draw and tooltip, while clicks are detected by the background button alone. The background
// picture (one kind for fewer than two divisions, another from two up) and the portrait are chosen
// once in the constructor; name, division count and place are read at each draw.
const char* BackgroundOf(const CTQUnit& army)
{
    return army.GetDivisionCount() < 2 ? "gfx\\interface\\unit_regbg.bmp" : "gfx\\interface\\unit_armybg.bmp";
}

// An id without a province gives an empty string, not null, since the result goes straight into a
// %s.
const char* ProvinceName(std::uint32_t id)
{
    const CProvince* province = FindProvince(static_cast<std::int32_t>(id));
    return province != nullptr ? province->GetName() : "";
}

} // namespace

CIWUnitInfoSlot::CIWUnitInfoSlot(const CTQUnit& army, CTQPlayer& player)
    : player_(player), army_(army.GetId()), background_(std::make_unique<CTQBtn>(BackgroundOf(army), 0, 0)),
      portrait_(MakeArmyPortrait(army.GetBestCommander(), x_ + 4, y_ + 4, kRowPortraitSide))
{
}

CIWUnitInfoSlot::~CIWUnitInfoSlot() = default;

CTQUnit* CIWUnitInfoSlot::GetUnit() const
{
    return FindArmy(army_);
}

bool CIWUnitInfoSlot::WasClicked() const
{
    return background_->WasReleased();
}

void CIWUnitInfoSlot::SetPosition(std::int32_t x, std::int32_t y)
{
    CNewListBoxEntry::SetPosition(x, y);
    background_->SetPosition(x, y);
    portrait_->SetPosition(x + 4, y + 4);
}

int CIWUnitInfoSlot::OfferToBackground(CTQEvent* event)
{
    return background_->HandleEvent(event);
}

void CIWUnitInfoSlot::CentreMapOn(const CTQUnit& army)
{
    const CProvince::Point centre = GetProvinceCenter(static_cast<std::int32_t>(army.GetProvinceId()));
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    InvalidateMap();
}

int CIWUnitInfoSlot::HandleEvent(CTQEvent* event)
{
    // This must come before WasClicked, which reads the state the event leaves in the button.
    const int r = OfferToBackground(event);
    CTQUnit* army = GetUnit();
    if (WasClicked() && army != nullptr) {
        // Selecting comes before ShowWindowForSelection, which works from the selection. Nothing
        // is deselected here, unlike in CIWUnitSlot.
        player_.SelectUnit(*army);
        CentreMapOn(*army);
        player_.ShowWindowForSelection(0);
    }
    return r;
}

int CIWUnitInfoSlot::Draw(std::int32_t)
{
    const CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return 0;
    }
    DrawArmySprite(*background_, x_, y_);
    DrawArmyBox(*portrait_, x_ + 4, y_ + 4);
    DrawArmyText(kArmyBoldFont, army->GetName(), x_ + 40, y_ + 6);
    // A single division gets no number; the count appears from two up.
    if (army->GetDivisionCount() > 1) {
        DrawArmyText(kArmyFont, FormatLiteral("%u", army->GetDivisionCount()).c_str(), x_ + 180, y_ + 24,
                     ArmyTextAlign::kRight);
    }
    // An army marching from A to B reads "(A-B)", one standing in A reads "(A)".
    const std::string place = army->IsMoving() ? FormatLiteral("(%s-%s)", ProvinceName(army->GetProvinceId()),
                                                               ProvinceName(army->GetNextProvinceId()))
                                               : FormatLiteral("(%s)", ProvinceName(army->GetProvinceId()));
    DrawArmyText(kArmyFont, place.c_str(), x_ + 58, y_ + 20);
    return 0;
}

const char* CIWUnitInfoSlot::GetTooltip()
{
    const CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return nullptr;
    }
    tooltip_.clear();
    army->GetComposition().Format(tooltip_, false);
    return tooltip_.c_str();
}
