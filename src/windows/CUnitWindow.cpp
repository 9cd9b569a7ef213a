/** @file CUnitWindow.cpp The army window: its drawing, its commands and its texts. */
#include "windows/CUnitWindow.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "drawing/CVideo.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/UnitEvents.h"
#include "military/CDivision.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "military/TroopTypes.h"
#include "realm/CCharacter.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQGenericButton.h"
#include "windows/ArmyWindowParts.h"
#include "windows/CIWDivisionSlot.h"
#include "windows/CTQPlayer.h"
#include "world/CGameMap.h"
#include "world/CProvince.h"

#include <algorithm>

namespace {

// Shows one army with its divisions, commander and troop mix, and turns input into orders for it.
// The army is kept by id in shown_ and looked up again through GetUnit, so its disappearance shows
// as null. Refresh takes it from the owner's selection and fills the rows; HandleEvent brings rows
// and buttons up to date before passing an event on. Splitting opens the reorganisation window
// with both armies selected: at once on the server, elsewhere after a request whose result
// TakeSplitArmy looks for on later events.
constexpr std::int32_t kFitCaption = 0;
/// The top of the commander's portrait, the troop icons and the composition grid.
constexpr std::int32_t kGridTop = 456;
constexpr std::int32_t kConfirmArmy = 0;

} // namespace

CUnitWindow::CUnitWindow(CTQPlayer& owner)
    : CInformationWindow(&owner), owner_(owner),
      divisions_(std::make_unique<CNewListBox>(GetWidth() - kArmyListMargin, kArmyListHeight, 0, 0)),
      background_(std::make_unique<CSprite>("gfx\\interface\\unit_bground.bmp")),
      namePanel_(std::make_unique<CSprite>("gfx\\interface\\unit_panel3.bmp")),
      troopsPanel_(std::make_unique<CSprite>("gfx\\interface\\unit_panel1.bmp")),
      troopIcons_(std::make_unique<CSprite>("gfx\\interface\\unit_icons.bmp")),
      attritionIcon_(std::make_unique<CSprite>("gfx\\interface\\unit_icon_attrition.bmp")),
      reorganise_(std::make_unique<CTQGenericButton>(LookupText("IWUNIT_REORG"), ArmyWindowFont(kArmyBoldFont),
                                                      kFitCaption)),
      disband_(std::make_unique<CTQGenericButton>(LookupText("IW_DISBAND"), ArmyWindowFont(kArmyFont), kFitCaption))
{
    attritionIcon_->SetWholeBox(true);
}

CUnitWindow::~CUnitWindow() = default;

CTQUnit* CUnitWindow::GetUnit() const
{
    return FindArmy(shown_);
}

void CUnitWindow::Refresh()
{
    // A subject of the map mode is brought into the selection first; an empty id leaves the
    // selection as it is.
    if (const CTQID subject = owner_.GetMapModeSubject(); subject != CTQID{}) {
        shown_ = subject;
        // The army may be selected still: a second entry of it would make a selection of two.
        if (CTQUnit* army = GetUnit(); army != nullptr && !owner_.GetSelectedUnits().Contains(army)) {
            owner_.SelectUnit(*army);
        }
    }
    CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    // This must come before GetHead is read below: with nothing selected there is no army to show,
    // and the plain window takes over.
    if (selection.IsEmpty()) {
        owner_.ShowWindow(CTQPlayer::kPlainWindow, 1);
        return;
    }
    if (CGameMap* map = GetGameMap()) {
        map->ClearSelectedProvince();
    }
    CTQUnit& army = *selection.GetHead()->data;
    // The head of the selection decides what is shown, even if a subject was set above. The id
    // must be stored before the rows are rebuilt, since RebuildDivisionSlots finds the army
    // through it.
    shown_ = army.GetId();
    RebuildDivisionSlots();
    commander_ = MakeArmyPortrait(army.GetBestCommander(), 100, 100, kWindowPortraitSide);
    owner_.SetHeaderText(army.GetName());
}

// The old rows go first, so when the army no longer exists the list ends up empty instead of
// keeping rows of its divisions.
void CUnitWindow::RebuildDivisionSlots()
{
    divisions_->DeleteEntries();
    if (const CTQUnit* army = GetUnit()) {
        for (const CDivision* division : *army) {
            divisions_->AddEntry(new CIWDivisionSlot(*division, owner_));
        }
    }
    divisions_->ScrollToTop();
}

// A row is stale when its division is gone or now belongs to another army. Only rows already in
// the list are tested, so an empty list is never stale.
bool CUnitWindow::HasStaleRows() const
{
    const CTQUnit* army = GetUnit();
    for (const CNewListBoxEntry* entry : *divisions_) {
        const auto* slot = dynamic_cast<const CIWDivisionSlot*>(entry);
        const CDivision* division = slot != nullptr ? slot->GetDivision() : nullptr;
        if (division == nullptr || division->GetUnit() != army) {
            return true;
        }
    }
    return false;
}

// Called before both input and drawing, so that the controls are hit where they are seen. Draw
// repeats the two button positions, 136 by y + 560 and y + 580, and they have to be changed
// together.
void CUnitWindow::PlaceControls()
{
    const std::int32_t y = GetY();
    divisions_->SetSurface(CVideo::GetDrawingImage());
    divisions_->SetPosition(20, y + 156);
    reorganise_->SetPosition(136, y + 560);
    disband_->SetPosition(136, y + 580);
}

int CUnitWindow::HandleEvent(CTQEvent* event)
{
    // Asked before anything else, because finding the new army changes the selection and the
    // window, and the rest of this method would then work on a window no longer shown.
    if (TakeSplitArmy()) {
        return 0;
    }
    CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    // The empty test comes first and guards the read of the head. An army in combat is not handled
    // here: the owner picks the window that suits the selection.
    if (selection.IsEmpty() || selection.GetHead()->data->GetCombat() != nullptr) {
        owner_.ShowWindowForSelection(1);
        return 0;
    }
    // Done before the event reaches the list, so that no row of a departed division receives it.
    if (HasStaleRows()) {
        RebuildDivisionSlots();
    }
    PlaceControls();
    // Worked out anew on each event: enabled first, then disabled for an army with fewer than two
    // divisions or with province id 0. One division disables it; two in province 12 leave it
    // enabled.
    reorganise_->Enable();
    if (const CTQUnit* army = GetUnit();
        army != nullptr && (army->GetDivisionCount() < 2 || army->GetProvinceId() == 0)) {
        reorganise_->Disable();
    }
    // A move order has priority over all controls, and its non-zero answer ends the handling.
    if (const int order = owner_.IssueMoveOrder(event); order != 0) {
        return order;
    }
    int r = disband_->HandleEvent(event);
    if (disband_->WasReleased()) {
        owner_.ConfirmDisband(kConfirmArmy);
        return r;
    }
    // From here each receiver gets the event only if those before it answered 0: rows, portrait,
    // base window, then the reorganise button.
    r = divisions_->HandleEvent(event);
    if (r == 0 && commander_ != nullptr) {
        r = commander_->HandleEvent(event);
    }
    if (r == 0) {
        r = CInformationWindow::HandleEvent(event);
    }
    if (r == 0) {
        r = reorganise_->HandleEvent(event);
        if (reorganise_->WasReleased()) {
            Reorganise();
        }
    }
    return r;
}

void CUnitWindow::Reorganise()
{
    CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    CTQUnit* army = GetUnit();
    // A second army is made only when fewer than two are selected. With two or more, the
    // reorganisation window opens on the selection as it stands.
    if (selection.GetCount() < 2 && army != nullptr && army->GetOwnerCountry() != nullptr) {
        if (!IsServer()) {
            // Two armies are selected only once the host's army is here.
            RequestSplit(*army);
            return;
        }
        const CTQID added = NewDynamicId();
        army->GetOwnerCountry()->PostCreateArmyEvent(added, static_cast<std::int32_t>(army->GetProvinceId()));
        // The creation ran here at once; it may have been refused, or taken the army with it.
        CTQUnit* newArmy = FindArmy(added);
        // Looked up again by id, because the pointer taken before the creation may no longer be
        // valid.
        army = GetUnit();
        if (newArmy != nullptr && army != nullptr) {
            // Emptied first so that the selection is exactly this pair, with the old army added
            // before the new one.
            selection.DeselectAll();
            owner_.SelectUnit(*army);
            owner_.SelectUnit(*newArmy);
        }
    }
    // Also reached when the creation was refused; the window then opens without a new army in the
    // selection.
    owner_.ShowWindow(CTQPlayer::kReorgWindow, 0);
}

// The army must have an owner, which Reorganise checks before calling. The ids of the owner's
// armies are noted before the request goes out, so the army it creates cannot be among them.
void CUnitWindow::RequestSplit(const CTQUnit& army)
{
    splitFrom_ = army.GetId();
    armiesBefore_.clear();
    for (const CTQUnit* unit : army.GetOwnerCountry()->GetUnits()) {
        armiesBefore_.push_back(unit->GetId());
    }
    auto request = MakeEvent<CTQUnitEvent>(CTQEVT_REQUEST_SPLIT_ARMY, kServerId);
    request->Set(CTQUnitEventData::unit, army.GetId());
    request->Set(CTQUnitEventData::flag, 1);
    ProcessEventOnServer(request.release());
}

// True only when the new army was found and the window changed. Otherwise false lets HandleEvent
// go on, and a request still open is looked at again on the next event.
bool CUnitWindow::TakeSplitArmy()
{
    if (splitFrom_ == CTQID{}) {
        return false;
    }
    CTQSelectedUnitList& selection = owner_.GetSelectedUnits();
    CTQUnit* army = FindArmy(splitFrom_);
    // Gives up the wait when the army is gone or is no longer the only one selected, so a late
    // answer does not replace a selection the player has made since.
    if (army == nullptr || army->GetOwnerCountry() == nullptr || selection.GetCount() != 1
        || selection.GetHead()->data != army) {
        splitFrom_ = CTQID{};
        return false;
    }
    for (CTQUnit* unit : army->GetOwnerCountry()->GetUnits()) {
        // The new army is known by having no divisions, standing in the same province and having
        // an id not noted before the request. If 10 and 11 were noted and 10, 11 and 12 exist now,
        // only 12 can match.
        if (unit != army && unit->GetDivisionCount() == 0 && unit->GetProvinceId() == army->GetProvinceId()
            && std::find(armiesBefore_.begin(), armiesBefore_.end(), unit->GetId()) == armiesBefore_.end()) {
            splitFrom_ = CTQID{};
            selection.DeselectAll();
            owner_.SelectUnit(*army);
            owner_.SelectUnit(*unit);
            owner_.ShowWindow(CTQPlayer::kReorgWindow, 0);
            return true;
        }
    }
    return false;
}

int CUnitWindow::Draw(std::int32_t pass)
{
    // The base window is drawn even when the army is gone; everything after it needs the army. The
    // panels come before the texts and icons that lie on them.
    CInformationWindow::Draw(pass);
    CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return 0;
    }
    const std::int32_t y = GetY();
    DrawArmySprite(*background_, 0, y + 22);
    DrawArmySprite(*troopsPanel_, 12, y + 95);
    DrawArmyText(kArmyFont, FormatLiteral("%d", static_cast<int>(army->GetTotalTroops())).c_str(), 32, y + 100);
    if (const CProvince* province = army->GetProvince()) {
        // The attrition is a fraction shown as a percentage: 0.05 is written as 5.0. An army
        // without a province gets no figure.
        DrawArmyText(kArmyFont, FormatLiteral("%.1f", 100.0 * army->GetAttrition(*province)).c_str(), 192, y + 100);
    }
    DrawArmySprite(*attritionIcon_, 172, y + 98);
    DrawArmySprite(*namePanel_, 12, y + 120);
    DrawArmyText(kArmyBoldFont, army->GetName(), 20, y + 128);
    PlaceControls();
    divisions_->Draw(pass);
    if (commander_ != nullptr) {
        DrawArmyBox(*commander_, 16, y + kGridTop);
    }
    DrawArmySprite(*troopIcons_, 92, y + kGridTop);
    DrawComposition(army->GetComposition(), 0, y + kGridTop);
    DrawArmySprite(*reorganise_, 136, y + 560);
    DrawArmySprite(*disband_, 136, y + 580);
    return 0;
}

const char* CUnitWindow::GetTooltip(std::int32_t x, std::int32_t y)
{
    CTQUnit* army = GetUnit();
    if (army == nullptr) {
        return nullptr;
    }
    if (attritionIcon_->HitTest(x, y) != 0) {
        const CProvince* province = army->GetProvince();
        if (province == nullptr) {
            return nullptr;
        }
        // Kept in the member because the caller receives a pointer into it; a local string would
        // be gone on return. The pointer holds until text_ is next changed.
        text_ = army->GetAttritionText(*province);
        return text_.c_str();
    }
    for (CNewListBoxEntry* entry : *divisions_) {
        if (entry->HitTest(x, y)) {
            auto* slot = dynamic_cast<CIWDivisionSlot*>(entry);
            return slot != nullptr ? slot->GetTooltip() : nullptr;
        }
    }
    if (commander_ != nullptr && commander_->IsInside(x, y)) {
        return CommanderTooltip(army->GetBestCommander(), text_);
    }
    // The cell is looked up relative to the top of the grid, so the same offset that Draw uses is
    // taken off: with GetY() at 0, a y of 470 becomes 14. The x stays as it is, since the grid is
    // drawn from 0.
    if (const std::int32_t type = GetCompositionCell(x, y - (GetY() + kGridTop)); type != kNoCell) {
        return GetTroopTypeName(type);
    }
    if (reorganise_->HitTest(x, y) != 0) {
        return LookupText("REORG_INFO");
    }
    if (troopsPanel_->HitTest(x, y) != 0) {
        return LookupText("TOTALMEN_INFO");
    }
    return nullptr;
}

const char* CUnitWindow::GetDropDownText(std::int32_t x, std::int32_t y)
{
    if (GetUnit() == nullptr) {
        return nullptr;
    }
    // Rows are tested before the grid, as in GetTooltip, so a point on a row never gives a troop
    // type's description.
    for (const CNewListBoxEntry* entry : *divisions_) {
        if (entry->HitTest(x, y)) {
            // A division's row has no longer text.
            return nullptr;
        }
    }
    if (const std::int32_t type = GetCompositionCell(x, y - (GetY() + kGridTop)); type != kNoCell) {
        return GetTroopTypeDescription(type);
    }
    return nullptr;
}
