/** @file CTQUnitFigures.cpp The army's figures: its flag, its place in the province, its strength bar and the key of its map figure. */
#include "military/CTQUnit.h"

#include "countries/CTQCountry.h"
#include "drawing/CSpriteHandle.h"
#include "military/CDivision.h"
#include "realm/CultureTable.h"
#include "world/CProvince.h"
#include "world/TerrainTable.h"

#include <algorithm>

namespace {

// The retreat flag has its own frame count, while the normal and exiled flags share kFlagFrames.
constexpr std::int32_t kRetreatFlagFrames = 25;
constexpr std::int32_t kFlagDelay = 10;
/// The figure of a culture group the sprite set lacks.
constexpr std::int32_t kFallbackCultureGroup = 21;
// A full strength bar stands for 100 times this, or 2,000 troops.
constexpr std::int32_t kTroopsPerStatusPercent = 20;

/// The ship a fleet of the culture sails in.
std::int32_t ShipKind(std::int32_t culture)
{
    switch (culture) {
    case 9: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 39: case 43:
        return 3;
    case 21: case 22: case 26: case 27: case 28: case 40:
        return 4;
    case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 36:
        return 1;
    // Also the ship of a fleet with no divisions, for which UpdateFigure passes -1.
    default:
        return 2;
    }
}

} // namespace

void CTQUnit::ShowFlag(const char* picture, std::int32_t frames, const char* paletteName)
{
    // The former flag is given up even if no new sprite could be made, so flag_ may be null
    // afterwards and its users test for that.
    flag_ = MakeSprite(picture);
    if (flag_ == nullptr) {
        return;
    }
    flag_->SetFrameCount(frames);
    flag_->SetAnimationSpeed(kFlagDelay);
    flag_->SetPaletteName(paletteName);
}

void CTQUnit::ShowNormalFlag()
{
    // Showing the normal flag also ends a retreat. A caller that wants the retreat to last must
    // not call this, which is why CTQUnitList::RefreshProvinceStatus asks first.
    retreating_ = 0;
    // The exiled flag is held back during a combat, even for an army that is exiled.
    ShowFlag(IsExiled() && combat_ == nullptr ? "gfx\\map\\flags\\flag_exiled.bmp" : "gfx\\map\\flags\\flag.bmp",
             kFlagFrames, "");
    if (flag_ != nullptr) {
        flag_->SetPalette(owner_ != nullptr ? owner_->GetFlagPalette() : nullptr);
    }
}

void CTQUnit::SetRetreatMode(std::uint32_t)
{
    // The divisions are made ready on every call, even if the army is already retreating. The
    // return below just saves making the flag again.
    for (CDivision* division : *this) {
        division->SetReady();
    }
    if (IsRetreating()) {
        return;
    }
    retreating_ = 1;
    ShowFlag("gfx\\map\\flags\\flag_retreat.bmp", kRetreatFlagFrames, "flag palette.bmp");
}

void CTQUnit::SetPositionMode(std::int32_t mode)
{
    // Kept even for an army without a figure, since the drawing of the lists sorts armies by this
    // mode.
    positionMode_ = mode;
    UnitFigure* figure = GetFigure();
    if (figure == nullptr) {
        return;
    }
    const CProvince* province = GetProvince();
    const CProvince::Point centre = province != nullptr ? province->GetCentrePoint() : CProvince::Point{};
    switch (mode) {
    case kAttackerPlace:
        // With the centre at 100, 200 the attacker stands at 84, 216 and the defender at 120, 180,
        // so the two sides don't cover each other.
        figure->SetPosition(centre.x - 16, centre.y + 16);
        break;
    case kDefenderPlace:
        figure->SetPosition(centre.x + 20, centre.y - 20);
        break;
    case kCentre:
    case kMarching:
        figure->SetPosition(centre.x, centre.y);
        break;
    default:
        figure->SetPosition(0, 0);
        break;
    }
}

void CTQUnit::UpdateStatusBar()
{
    if (statusBar_ != nullptr) {
        statusBar_->SetValueIndexedColour(GetStatusBarValue(), 0);
    }
}

std::int32_t CTQUnit::GetStatusBarValue() const
{
    // The fraction is cut off, then the result is held to the bar's range: 1,000 troops give 50,
    // 19 give 0, and 2,500 give 125, shown as 100.
    const auto percent = static_cast<std::int32_t>(GetTotalTroops() / static_cast<float>(kTroopsPerStatusPercent));
    return std::clamp(percent, 0, 100);
}

CTQUnitList* CTQUnit::GetProvinceUnitList() const
{
    CProvince* province = GetProvince();
    // Points at the province's own list, not at a copy, so changes made through it change the
    // province.
    return province != nullptr ? &province->GetUnits() : nullptr;
}

void CTQUnit::UpdateAppearance()
{
    UpdateStatusBar();
    UpdateFigure();
}

void CTQUnit::UpdateFigure()
{
    UnitFigure* figure = GetFigure();
    if (figure == nullptr) {
        return;
    }
    const CProvince* province = GetProvince();
    // On water the first division's culture chooses the ship. The land figure's culture and its
    // fallback are skipped.
    if (province != nullptr && IsWaterTerrain(province->GetTerrain())) {
        const auto* first = GetHead();
        figure->SetKeyPart(UnitFigure::kVariant, 1);
        figure->SetKeyPart(UnitFigure::kCulture, 0);
        figure->SetKeyPart(UnitFigure::kKind,
                           ShipKind(first != nullptr && first->data != nullptr ? first->data->GetCulture() : -1));
        return;
    }
    if (owner_ != nullptr) {
        figure->SetKeyPart(UnitFigure::kCulture, GetCultureGroup(owner_->GetCultureId()));
    }
    // Each division overwrites the one before, so the last one's culture group stays. The owner's
    // group set above shows just for an army with no divisions.
    for (const CDivision* division : *this) {
        figure->SetKeyPart(UnitFigure::kCulture, GetCultureGroup(division->GetCulture()));
    }
    figure->SetKeyPart(UnitFigure::kVariant, 1);
    figure->SetKeyPart(UnitFigure::kKind, 0);
    // Asked after the other parts are set, because the search goes by the whole key.
    if (!figure->FindTemplate()) {
        figure->SetKeyPart(UnitFigure::kCulture, kFallbackCultureGroup);
    }
}

void CTQUnit::ShowCombatFigure()
{
    if (UnitFigure* figure = GetFigure()) {
        // Action and direction are set before UpdateFigure, which leaves both alone but looks for
        // a template with them in the key.
        figure->SetKeyPart(UnitFigure::kAction, UnitFigure::kFire);
        figure->SetKeyPart(UnitFigure::kDirection, IsAttacker() ? 4 : 0);
    }
    UpdateFigure();
}
