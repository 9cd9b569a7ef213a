/** @file CSendForceWindow.cpp The send-force window: its list of armies, its line and its two buttons. */
#include "windows/CSendForceWindow.h"

#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "military/CTQUnit.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQCancelButton.h"
#include "widgets/CTQOKButton.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CIWUnitSlot.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"

namespace {

// Lets the player choose one of his armies and send it to a target country. Refresh fixes the
// target and rebuilds the rows; after that the window works from its stored target number and from
// the list's clicked row. Each event first drops rows whose army is gone, then goes to Cancel, OK,
// the list and finally the base window, stopping at the first that takes it. OK hands the chosen
// army and the target to the player and goes back.
constexpr const char* kHeadingFont = "gfx\\fonts\\Lafayette30.bmp";
/// The rows the window lists carry this word.
constexpr std::uint32_t kListedArmy = 1;

} // namespace

CSendForceWindow::CSendForceWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      armies_(std::make_unique<CNewListBox>(GetWidth() - 42, GetHeight() - 60, 0, 0)),
      ok_(std::make_unique<CTQOKButton>()), cancel_(std::make_unique<CTQCancelButton>())
{
    // The chosen row stays chosen after the release that chose it.
    armies_->SetClearClickOnRelease(false);
}

CSendForceWindow::~CSendForceWindow() = default;

// The target is kept as a number, so viewing another country later does not change it until the
// next refresh. Without a viewed country it is 0.
void CSendForceWindow::Refresh()
{
    const CTQCountry* viewed = owner_.GetViewedCountry();
    target_ = viewed != nullptr ? viewed->GetId().number : 0;
    if (CGameMap* map = GetGameMap()) {
        map->ClearSelectedProvince();
    }
    RebuildUnitList();
}

void CSendForceWindow::RebuildUnitList()
{
    armies_->DeleteEntries();
    for (const CTQUnit* army : owner_.GetUnits()) {
        // The player's unit list is filtered by owner, so units in it that belong to another
        // country get no row.
        if (army->GetOwnerCountry() == &owner_) {
            CIWUnitSlot* row = new CIWUnitSlot(*army, owner_);
            row->SetData(kListedArmy);
            armies_->AddEntry(row);
        }
    }
    armies_->SetPosition(GetX() + 4, GetY() + 52);
    armies_->ScrollToTop();
}

CTQUnit* CSendForceWindow::GetChosenUnit() const
{
    // The cast relies on RebuildUnitList being the one place that fills the list, with nothing but
    // unit slots.
    const auto* row = static_cast<const CIWUnitSlot*>(armies_->GetClickedEntry());
    return row != nullptr ? row->GetUnit() : nullptr;
}

bool CSendForceWindow::HasGoneArmy() const
{
    for (const CNewListBoxEntry* entry : *armies_) {
        if (static_cast<const CIWUnitSlot*>(entry)->GetUnit() == nullptr) {
            return true;
        }
    }
    return false;
}

void CSendForceWindow::PlaceButtons()
{
    // The subtraction centres each button on a fixed column: an OK button 40 wide starts at 158 -
    // 20 = 138 from the window's left edge.
    ok_->SetPosition(GetX() + 158 - ok_->GetWidth() / 2, GetY() + 404);
    cancel_->SetPosition(GetX() + 66 - cancel_->GetWidth() / 2, GetY() + 404);
}

void CSendForceWindow::ChooseClickedRow(CTQEvent* event)
{
    const auto* input = dynamic_cast<const CTQInputEvent*>(event);
    if (input == nullptr || event->GetType() != CTQEVT_MOUSELBUP) {
        return;
    }
    for (CNewListBoxEntry* entry : *armies_) {
        auto* row = static_cast<CIWUnitSlot*>(entry);
        // Both tests are needed: the row must have been clicked and the release must still lie on
        // it. The first match wins.
        if (row->WasClicked() && row->HitTest(input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y))) {
            armies_->SetClickedEntry(row);
            return;
        }
    }
}

int CSendForceWindow::HandleEvent(CTQEvent* event)
{
    // This must come before the chosen army is read. A rebuild also drops the choice and scrolls
    // to the top.
    if (HasGoneArmy()) {
        RebuildUnitList();
    }
    PlaceButtons();
    int r = cancel_->HandleEvent(event);
    if (cancel_->WasReleased()) {
        owner_.ShowPreviousWindow();
    }
    if (r != 0) {
        return r;
    }
    // Enabled anew for each event and then disabled if needed, so OK follows the present choice
    // and target before it sees the event.
    ok_->Enable();
    CTQUnit* chosen = GetChosenUnit();
    if (chosen == nullptr || GetCountryAt(static_cast<std::int32_t>(target_)) == nullptr) {
        ok_->Disable();
    }
    r = ok_->HandleEvent(event);
    if (ok_->WasReleased()) {
        owner_.SendExpedition(chosen, target_);
        owner_.ShowPreviousWindow();
    }
    if (r != 0) {
        return r;
    }
    armies_->SetPosition(GetX() + 4, GetY() + 52);
    r = armies_->HandleEvent(event);
    // Runs after the list has passed the event on, since it reads the click state the rows are
    // left in.
    ChooseClickedRow(event);
    return r != 0 ? r : CInformationWindow::HandleEvent(event);
}

int CSendForceWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const std::int32_t x = GetX();
    const std::int32_t y = GetY();
    const std::int32_t centre = x + GetWidth() / 2;
    DrawArmyText(kHeadingFont, LookupText("EXP_SELECT"), centre, y + 12, ArmyTextAlign::kCentre);
    armies_->SetSurface(CVideo::GetDrawingImage());
    armies_->SetPosition(x + 4, y + 52);
    armies_->Draw(pass);
    // The line naming the army appears only while a row with a living army is chosen.
    if (const CTQUnit* chosen = GetChosenUnit()) {
        DrawArmyText(kArmyFont, FormatText(LookupText("EXP_SEND"), chosen->GetName()).c_str(), centre, y + 385,
                     ArmyTextAlign::kCentre);
    }
    PlaceButtons();
    DrawArmySprite(*ok_, ok_->GetX(), ok_->GetY());
    DrawArmySprite(*cancel_, cancel_->GetX(), cancel_->GetY());
    return 0;
}
