/** @file CReorgWindow.cpp The reorganisation window: its two sides, its moves and its cleanup. */
#include "windows/CReorgWindow.h"

#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CIWReorgSide.h"
#include "windows/CIWReorgSlot.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"

// Runs the screen on which two armies exchange divisions, with an upper and a lower side built
// from the same two army ids in opposite order. Refresh takes the ids from the head of the
// selection, and each rebuild works from them. HandleEvent gives way to another window when the
// selection no longer fits, and rebuilds the sides once a division has gone or moved. OnHide ends
// the visit by clearing up armies left empty.
CReorgWindow::CReorgWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      background_(std::make_unique<CSprite>("gfx\\interface\\unit_bground.bmp")),
      upper_(std::make_unique<CIWReorgSide>()), lower_(std::make_unique<CIWReorgSide>())
{
}

CReorgWindow::~CReorgWindow() = default;

void CReorgWindow::Refresh()
{
    if (CGameMap* map = GetGameMap()) {
        map->ClearSelectedProvince();
    }
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    const auto* first = selection.GetHead();
    const auto* second = first != nullptr ? first->next : nullptr;
    // A missing army gives a default id instead of keeping the previous one, so no army of an
    // earlier visit stays on show.
    armyA_ = first != nullptr ? first->data->GetId() : CTQID{};
    armyB_ = second != nullptr ? second->data->GetId() : CTQID{};
    RebuildSides();
}

void CReorgWindow::RebuildSides()
{
    upper_->Rebuild(armyA_, armyB_);
    lower_->Rebuild(armyB_, armyA_);
}

void CReorgWindow::OnHide()
{
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    if (selection.IsEmpty()) {
        return;
    }
    const CTQUnit& first = *selection.GetHead()->data;
    // The first selected army alone decides whose empty armies are cleared up and in which
    // province; without an owner or a province nothing is done.
    if (first.GetOwnerCountry() != nullptr && first.GetProvince() != nullptr) {
        RemoveEmptyUnits(*first.GetOwnerCountry(), *first.GetProvince());
    }
}

void CReorgWindow::PlaceSides()
{
    upper_->SetPosition(GetX(), GetY() + 196);
    lower_->SetPosition(GetX(), GetY() + 416);
}

int CReorgWindow::HandleEvent(CTQEvent* event)
{
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    // The count is tested first, so the head is read only when there are at least two armies; a
    // first army in combat ends the reorganisation as well.
    if (selection.GetCount() < 2 || selection.GetHead()->data->GetCombat() != nullptr) {
        owner_.ShowWindowForSelection(1);
        return 0;
    }
    // Rebuilt before the event reaches the sides, so that no click is handled for a division that
    // has gone.
    if (upper_->HasGoneDivision() || lower_->HasGoneDivision()) {
        RebuildSides();
    }
    if (const int order = owner_.IssueMoveOrder(event); order != 0) {
        return order;
    }
    // Placed here as well as in Draw, so that the event is tested against the window's present
    // position.
    PlaceSides();
    int r = upper_->HandleEvent(event);
    if (r == 0) {
        r = lower_->HandleEvent(event);
    }
    // A moved division leaves one side and joins the other, so both are rebuilt whichever of them
    // answered.
    if (r == CIWReorgSlot::kMoved) {
        RebuildSides();
        return r;
    }
    return r != 0 ? r : CInformationWindow::HandleEvent(event);
}

int CReorgWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    // The names stand on the background: drawn after it, or it would cover them.
    DrawArmySprite(*background_, x, y);
    // Each army is looked up by id at every draw; one that is no longer found simply has no name
    // drawn.
    if (const CTQUnit* a = FindArmy(armyA_)) {
        DrawArmyText(kArmyBoldFont, a->GetName(), x + 18, y + 12);
    }
    if (const CTQUnit* b = FindArmy(armyB_)) {
        DrawArmyText(kArmyBoldFont, b->GetName(), x + GetWidth() - 16, y + 12, ArmyTextAlign::kRight);
    }
    PlaceSides();
    upper_->Draw(pass);
    lower_->Draw(pass);
    return 0;
}

const char* CReorgWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    const char* text = upper_->GetTooltip(x, y);
    return text != nullptr ? text : lower_->GetTooltip(x, y);
}

const char* CReorgWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    const char* text = upper_->GetDropDownText(x, y);
    return text != nullptr ? text : lower_->GetDropDownText(x, y);
}
