/** @file CTQPlayerSelection.cpp The local player's selection: which armies he commands, clicks and boxes that select them, and the window the selection shows. */
#include "windows/CTQPlayer.h"

#include "core/CountrySlots.h"
#include "core/FullControlSwitch.h"
#include "countries/CountryTable.h"
#include "graphics/CSpriteWorld.h"
#include "military/CTQCombat.h"
#include "military/CTQCombatant.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"
#include "world/CGameMapBase.h"

#include <utility>

namespace {

constexpr int kArmySelectedSound = 35; ///< "sfx\wave\Unit_ArmySelected.wav"

/// How the selection marks restart when an army joins the selection.
constexpr std::int32_t kMarkFirstFrame = 1;
constexpr std::int32_t kMarkTicksPerFrame = 3;

/// Whether the army's map sprite (its strength bar on the map) meets the box from the
/// upper left to the lower right screen corner, edges included.
bool MeetsBox(const CTQUnit& unit, CPoint upperLeft, CPoint lowerRight)
{
    const UnitBar* bar = unit.GetStatusBar();
    if (bar == nullptr) {
        return false;
    }
    const CPoint a = CGameMapBase::ScreenToMap(upperLeft.x, upperLeft.y);
    const CPoint b = CGameMapBase::ScreenToMap(lowerRight.x, lowerRight.y);
    const CPoint at = bar->GetMapPosition();
    return at.x <= b.x && at.x + bar->GetWidth() - 1 >= a.x && at.y <= b.y && at.y + bar->GetHeight() - 1 >= a.y;
}

} // namespace

bool CTQPlayer::OwnsUnit(const CTQUnit& unit) const
{
    return IsFullControlOn() || CTQSelectedUnitList::CheckSelectable(unit) || unit.GetOwnerCountry() == this;
}

void CTQPlayer::SelectUnit(CTQUnit& unit)
{
    selectedUnits_->Append(&unit);
    lastRecalledGroup_ = -1;
    for (CSpriteWorld* mark : selectionMarks_) {
        if (mark != nullptr) {
            mark->SetFrame(kMarkFirstFrame);
            mark->RestartAnimation(kMarkTicksPerFrame);
        }
    }
}

void CTQPlayer::DeselectUnit(CTQUnit& unit)
{
    if (selectedUnits_->Contains(&unit)) {
        selectedUnits_->RemoveUnit(&unit);
        ShowWindowForSelection(1);
    }
    if (reorgUnits_ != nullptr) {
        reorgUnits_->Remove(&unit);
    }
    secondSelection_->Remove(&unit);
}

void CTQPlayer::ShowWindowForSelection(std::int32_t mode)
{
    if (selectedUnits_->IsEmpty()) {
        ShowWindow(kPlainWindow, mode);
        return;
    }
    const CTQUnit& first = *selectedUnits_->GetHead()->data;
    if (const CTQCombat* combat = first.GetCombat()) {
        // A battle that lost a side is ending: the window stays as it is.
        if (!combat->GetAttacker().GetUnits().IsEmpty() && !combat->GetDefender().GetUnits().IsEmpty()) {
            ShowWindow(kBattleWindow, mode);
        }
        return;
    }
    ShowWindow(selectedUnits_->GetCount() >= 2 ? kUnitsWindow : kUnitWindow, mode);
}

CTQUnit* CTQPlayer::NextOwnUnitInProvince(CTQUnit& selected)
{
    CTQUnitList* stack = selected.GetProvinceUnitList();
    if (stack == nullptr) {
        return nullptr;
    }
    // The armies after the selected one, then those before it: the first one the player
    // commands is next.
    CTQUnit* firstOwn = nullptr;
    bool passed = false;
    for (CTQUnit* unit : *stack) {
        if (unit == &selected) {
            passed = true;
        } else if (OwnsUnit(*unit)) {
            if (passed) {
                return unit;
            }
            firstOwn = firstOwn != nullptr ? firstOwn : unit;
        }
    }
    return firstOwn;
}

int CTQPlayer::OnUnitClick(std::int32_t, std::int32_t)
{
    if (clickedUnit_ == nullptr) {
        dragging_ = 0;
        return 3;
    }
    if (!CInput::IsShiftHeld()) {
        if (selectedUnits_->GetCount() == 1) {
            CTQUnit& selected = *selectedUnits_->GetHead()->data;
            if (selected.GetProvinceId() == clickedUnit_->GetProvinceId()) {
                if (CTQUnit* next = NextOwnUnitInProvince(selected)) {
                    clickedUnit_ = next;
                }
            }
        }
        selectedUnits_->DeselectAll();
        if (clickedUnit_->GetCombat() == nullptr) {
            CTQBtn::Play(kArmySelectedSound);
        }
        SelectUnit(*clickedUnit_);
        ShowWindowForSelection(1);
    } else if (selectedUnits_->Contains(clickedUnit_)) {
        DeselectUnit(*clickedUnit_);
        ShowWindowForSelection(1);
    } else if (CTQSelectedUnitList::CheckSelectable(*clickedUnit_)) {
        SelectUnit(*clickedUnit_);
        ShowWindowForSelection(1);
    }
    dragging_ = 0;
    return 3;
}

void CTQPlayer::SelectInBox(std::int32_t x, std::int32_t y)
{
    if (!CInput::IsShiftHeld()) {
        selectedUnits_->DeselectAll();
    }
    // The box in order: the press's corner becomes the upper left one.
    if (x < dragStartX_) {
        std::swap(x, dragStartX_);
    }
    if (y < dragStartY_) {
        std::swap(y, dragStartY_);
    }
    const CPoint first{dragStartX_, dragStartY_};
    const CPoint second{x, y};
    const auto take = [&](CTQUnit* unit) {
        if (MeetsBox(*unit, first, second) && !selectedUnits_->Contains(unit)
            && CTQSelectedUnitList::CheckSelectable(*unit)) {
            SelectUnit(*unit);
        }
    };
    // The own armies first; the walk over every country meets them again.
    for (CTQUnit* unit : GetUnits()) {
        take(unit);
    }
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (CTQCountry* country = GetCountryAt(slot)) {
            for (CTQUnit* unit : country->GetUnits()) {
                take(unit);
            }
        }
    }
    dragging_ = 0;
    dragNormalized_ = 0;
    if (!selectedUnits_->IsEmpty()) {
        CTQBtn::Play(kArmySelectedSound);
    }
    ShowWindowForSelection(1);
}
