/** @file CMultiUnitWindow.cpp The window of several armies: its rows, its buttons, the merge and the cleanup. */
#include "windows/CMultiUnitWindow.h"

#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "military/TroopTypes.h"
#include "realm/CCharacter.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/InterfaceButtonTable.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CIWUnitSlot.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"

#include <vector>

namespace {

// Shows the selected armies as rows with their troops added up, and lets the player merge or
// reorganise them. The player's selection is the shared state: events and drawing read it afresh,
// while the rows and the commander's portrait are a snapshot that RebuildUnitSlots renews.
// HandleEvent first checks that the selection still suits this window, and the later steps rely on
// that check. The merge button belongs to the interface and not to the window, so it is borrowed
// by setting a handler and parked when the window is left.
constexpr std::int32_t kFitCaption = 0;
// Measured from the window's top and shared by the portrait, the troop icons, the numbers and the
// pointer tests; these stay in line only while all use the same value.
constexpr std::int32_t kGridTop = 456;

} // namespace

CMultiUnitWindow::CMultiUnitWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      background_(std::make_unique<CSprite>("gfx\\interface\\unit_bground.bmp")),
      listPanel_(std::make_unique<CSprite>("gfx\\interface\\unit_panel3.bmp")),
      totalPanel_(std::make_unique<CSprite>("gfx\\interface\\unit_panel1.bmp")),
      troopIcons_(std::make_unique<CSprite>("gfx\\interface\\unit_icons.bmp")),
      reorganise_(std::make_unique<CTQGenericButton>(LookupText("IWUNIT_REORG"), ArmyWindowFont(kArmyBoldFont),
                                                      kFitCaption))
{
    if (CTQInterfaceBaseBtn* merge = GetInterfaceButton(owner_.GetButtonTable(), BUTTON_MERGE)) {
        merge->SetHandler(this);
    }
    armies_ = std::make_unique<CNewListBox>(GetWidth() - kArmyListMargin, kArmyListHeight, 0, 0);
}

CMultiUnitWindow::~CMultiUnitWindow()
{
    // The handler is cleared only if it is still this window, since another one may have set
    // itself meanwhile and would lose its clicks.
    if (CTQInterfaceBaseBtn* merge = GetInterfaceButton(owner_.GetButtonTable(), BUTTON_MERGE);
        merge != nullptr && merge->GetHandler() == this) {
        merge->SetHandler(nullptr);
    }
}

void CMultiUnitWindow::Refresh()
{
    if (CGameMap* map = GetGameMap()) {
        map->ClearSelectedProvince();
    }
    RebuildUnitSlots();
}

void CMultiUnitWindow::RebuildUnitSlots()
{
    // The old rows go first, so a repeated call does not double them. The portrait is renewed in
    // the same call to keep it in step with the rows, and its users accept that there is none.
    armies_->DeleteEntries();
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    for (const CTQUnit* army : selection) {
        armies_->AddEntry(new CIWUnitSlot(*army, owner_));
    }
    armies_->ScrollToTop();
    commander_ = MakeArmyPortrait(selection.GetBestCommander(), 100, 100, kWindowPortraitSide);
}

bool CMultiUnitWindow::HasGoneArmy() const
{
    for (const CNewListBoxEntry* entry : *armies_) {
        // The cast holds because RebuildUnitSlots adds no other kind of row to this list.
        if (static_cast<const CIWUnitSlot*>(entry)->GetUnit() == nullptr) {
            return true;
        }
    }
    return false;
}

void CMultiUnitWindow::ParkInterfaceButtons()
{
    for (const std::int32_t id : {BUTTON_MERGE, BUTTON_REORGANISE_ARMY}) {
        if (CTQInterfaceBaseBtn* button = GetInterfaceButton(owner_.GetButtonTable(), id)) {
            button->SetPosition(CTQInterfaceBaseBtn::kParked, CTQInterfaceBaseBtn::kParked);
        }
    }
}

void CMultiUnitWindow::UpdateButtons()
{
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    const InterfaceButtonTable& table = owner_.GetButtonTable();
    // This runs again for each event the window handles, so the button is first enabled and then
    // disabled by the cases below; otherwise an earlier refusal would stick.
    reorganise_->Enable();
    if (!selection.AllInSameProvince()) {
        ParkInterfaceButtons();
        reorganise_->Disable();
        return;
    }
    if (CTQInterfaceBaseBtn* merge = GetInterfaceButton(table, BUTTON_MERGE)) {
        // This is 24 below the reorganise button, which HandleEvent and Draw place at 560.
        merge->SetPosition(136, GetY() + 584);
    }
    EnableInterfaceButton(table, BUTTON_MERGE);
    // The head is used without a test because HandleEvent calls this only after it has counted at
    // least two armies.
    const CTQCountry* owner = selection.GetHead()->data->GetOwnerCountry();
    if (owner == nullptr || !owner->CanMergeUnits(selection)) {
        DisableInterfaceButton(table, BUTTON_MERGE);
        reorganise_->Disable();
    }
}

int CMultiUnitWindow::HandleEvent(CTQEvent* event)
{
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    // The count is tested first, so the head is not touched in an empty selection. Only the first
    // army's combat is asked about. The player then chooses another window, and this one does
    // nothing more with the event.
    if (selection.GetCount() < 2 || selection.GetHead()->data->GetCombat() != nullptr) {
        owner_.ShowWindowForSelection(1);
        return 0;
    }
    if (HasGoneArmy()) {
        RebuildUnitSlots();
    }
    UpdateButtons();
    // A move order comes before the list and the buttons; once it has taken the event, they do not
    // see it.
    int r = owner_.IssueMoveOrder(event);
    if (r != 0) {
        return r;
    }
    // The places follow the window's top and must be set before the hit tests of this event. Draw
    // uses the same offsets, so a change here belongs there too.
    armies_->SetPosition(20, GetY() + 156);
    reorganise_->SetPosition(136, GetY() + 560);
    r = armies_->HandleEvent(event);
    if (r == 0) {
        r = reorganise_->HandleEvent(event);
        if (reorganise_->WasReleased()) {
            owner_.ShowWindow(CTQPlayer::kReorgWindow, 0);
        } else if (r == 0) {
            r = CInformationWindow::HandleEvent(event);
        }
    }
    return r;
}

int CMultiUnitWindow::OnButton(std::int32_t id)
{
    if (id != BUTTON_MERGE) {
        return CInformationWindow::OnButton(id);
    }
    CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    CTQCountry* owner = selection.IsEmpty() ? nullptr : selection.GetHead()->data->GetOwnerCountry();
    if (owner == nullptr || !owner->CanMergeUnits(selection)) {
        return 0;
    }
    // Ids are noted and not pointers, because an army may be gone by the time the requests have
    // been posted.
    std::vector<CTQID> noted;
    for (const CTQUnit* army : selection) {
        noted.push_back(army->GetId());
    }
    // On the host the merges run at once and take the merged armies out of the
    // selection: the requests go out for a copy of it.
    const CTQUnitList merged = selection;
    owner->PostUnitMergeEvents(merged);
    selection.DeselectAll();
    // Goes from the last noted army to the first and selects the first one that still exists and
    // is not being deleted: of armies 7, 9 and 12 with 12 gone, 9 is taken. If none is left, the
    // selection stays empty.
    for (auto id = noted.rbegin(); id != noted.rend(); ++id) {
        if (CTQUnit* army = FindArmy(*id); army != nullptr && !army->IsBeingDeleted()) {
            selection.Append(army);
            break;
        }
    }
    owner_.ShowWindowForSelection(1);
    return 0;
}

void CMultiUnitWindow::OnHide()
{
    // The buttons are parked before the selection is looked at, since they must leave the panel
    // even when nothing is selected.
    ParkInterfaceButtons();
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    if (selection.IsEmpty()) {
        return;
    }
    if (CProvince* place = selection.GetHead()->data->GetProvince()) {
        RemoveEmptyUnits(owner_, *place);
    }
}

int CMultiUnitWindow::Draw(std::int32_t pass)
{
    CInformationWindow::Draw(pass);
    const CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    const std::int32_t y = GetY();
    // Each panel is drawn before the text or the rows that lie on it, or it would cover them.
    DrawArmySprite(*background_, 0, y + 22);
    DrawArmySprite(*totalPanel_, 12, y + 95);
    DrawArmyText(kArmyFont, FormatLiteral("%d", static_cast<int>(selection.GetTotalTroops())).c_str(), 32, y + 100);
    DrawArmySprite(*listPanel_, 12, y + 120);
    DrawArmyText(kArmyFont, LookupText("MULTISEL"), 20, y + 128);
    armies_->SetSurface(CVideo::GetDrawingImage());
    armies_->SetPosition(20, y + 156);
    armies_->Draw(pass);
    if (commander_ != nullptr) {
        DrawArmyBox(*commander_, 16, y + kGridTop);
    }
    DrawArmySprite(*troopIcons_, 92, y + kGridTop);
    DrawComposition(selection.GetComposition(), 0, y + kGridTop);
    DrawArmySprite(*reorganise_, 136, y + 560);
    return 0;
}

const char* CMultiUnitWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    for (CNewListBoxEntry* entry : *armies_) {
        if (entry->HitTest(x, y)) {
            return static_cast<CIWUnitSlot*>(entry)->GetTooltip();
        }
    }
    if (commander_ != nullptr && commander_->IsInside(x, y)) {
        return CommanderTooltip(owner_.GetSelectedUnits().GetBestCommander(), text_);
    }
    // The grid is drawn from the left edge, so x is passed unchanged and only y is made relative:
    // a pointer 470 below the window's top is 14 into the grid.
    if (const std::int32_t type = GetCompositionCell(x, y - (GetY() + kGridTop)); type != kNoCell) {
        return GetTroopTypeName(type);
    }
    if (reorganise_->HitTest(x, y) != 0) {
        return LookupText("REORG_INFO");
    }
    return totalPanel_->HitTest(x, y) != 0 ? LookupText("TOTALMEN_INFO") : nullptr;
}

const char* CMultiUnitWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    for (const CNewListBoxEntry* entry : *armies_) {
        if (entry->HitTest(x, y)) {
            // An army's row has no longer text.
            return nullptr;
        }
    }
    const std::int32_t type = GetCompositionCell(x, y - (GetY() + kGridTop));
    return type != kNoCell ? GetTroopTypeDescription(type) : nullptr;
}
