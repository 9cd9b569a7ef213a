/** @file CTQPlayerPanel.cpp The local player's side panel: the window shown and the trail back, the interface buttons, the saved map views, the coats of arms and the pop-ups. */
#include "windows/CTQPlayer.h"

#include "data/CopyText.h"
#include "frontend/COptMain.h"
#include "graphics/CMiniMap.h"
#include "graphics/CSprite.h"
#include "graphics/MapModes.h"
#include "core/GameState.h"
#include "countries/CCrusade.h"
#include "military/CTQSelectedUnitList.h"
#include "realm/CCharacter.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CInterface.h"
#include "widgets/COverlapBox.h"
#include "widgets/CStateSelection.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/TutorialButtons.h"
#include "windows/CInformationWindow.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <utility>

namespace {

/// The arms' modes are their sizes: the own arms in the top bar at half size (64 x 64, up
/// to the screen's right edge), the selected province's owner's at a quarter (32 x 32,
/// inside the panel's top piece, above the windows).
constexpr std::int32_t kOwnArmsZoom = 1;
constexpr std::int32_t kOwnerArmsZoom = 2;

/// The windows that show the selected units themselves: the battle, one unit, several
/// units and the reorganisation keep the selection when they are shown.
bool KeepsSelection(std::uint32_t window)
{
    return window == CTQPlayer::kBattleWindow || window == CTQPlayer::kUnitWindow ||
           window == CTQPlayer::kUnitsWindow || window == CTQPlayer::kReorgWindow;
}

/// The latched look of a button that takes no clicks: up, in its fourth frame.
void Latch(const InterfaceButtonTable& table, std::int32_t id)
{
    CTQInterfaceBaseBtn* button = GetInterfaceButton(table, id);
    if (button == nullptr) {
        return;
    }
    if (button->IsDown()) {
        button->SetUp();
    }
    button->Disable();
}

void Place(const InterfaceButtonTable& table, std::int32_t id, std::int32_t x, std::int32_t y)
{
    if (CTQInterfaceBaseBtn* button = GetInterfaceButton(table, id)) {
        button->SetPosition(x, y);
    }
}

/// The colouring buttons, and the mode each one paints.
constexpr std::int32_t kFirstModeButton = BUTTON_MAPMODE_TYPE_A;
constexpr std::int32_t kLastModeButton = BUTTON_MAPMODE_TYPE_E;
constexpr std::int32_t kModeOfButton[] = {kMapModeTerrain, kMapModeDiplomacy, kMapModeEconomy, kMapModeRealms,
                                          kMapModeReligion};
/// Out of reach: the quick save and load take no clicks in a running game.
constexpr std::int32_t kOutOfSight = 10000;
/// The tutorial's lockable buttons.
constexpr std::int32_t kLastLockableButton = 32;

/// The map view flags the three toggles flip.
constexpr std::int32_t kToggleLayer[] = {kArmsLayer, kVisibilityLayer, kFortificationLayer};

} // namespace

std::int32_t CTQPlayer::PanelTopBottom()
{
    const CInterface* ui = GetInterface();
    const CSprite* top = ui != nullptr ? ui->GetPanelTop() : nullptr;
    return top != nullptr ? top->GetY() + top->GetHeight() : 0;
}

void CTQPlayer::ShowWindow(std::uint32_t window, std::int32_t noTrail)
{
    if (window >= static_cast<std::uint32_t>(kWindowCount)) {
        return;
    }
    if (noTrail == 0 && currentWindow_ != kPlainWindow) {
        CInformationWindow* left = windows_[currentWindow_];
        const CTQID subject = left != nullptr ? left->GetOwner() : CTQID{};
        stateSelections_.AddTail(new CStateSelection(headerText_, currentWindow_, subject));
    }
    SwitchToWindow(window);
}

void CTQPlayer::SwitchToWindow(std::uint32_t window)
{
    if (window == 0) {
        const CProvince* selected = FindProvince(GetSelectedProvince());
        if (selected == nullptr || selected->GetTerrain() != kTerrainRiver) {
            CopyText(headerText_, " ");
        }
    }
    if (hoverPanel_ != nullptr) {
        hoverPanel_->SetPosition(-10 - hoverPanel_->GetWidth(), -10 - hoverPanel_->GetHeight());
    }
    // The budget and realm windows give back what they held while shown.
    if (CInformationWindow* left = windows_[currentWindow_]) {
        left->OnHide();
    }
    currentWindow_ = window;
    RefreshButtons();
    LayoutButtons();
    if (!KeepsSelection(window) && selectedUnits_ != nullptr && !selectedUnits_->IsEmpty()) {
        selectedUnits_->DeselectAll();
    }
    UpdateOwnerCoatOfArms();
    if (CInformationWindow* shown = windows_[window]) {
        shown->SetPosition(0, PanelTopBottom());
        shown->Refresh();
    }
    mapModeSubject_ = CTQID{};
}

void CTQPlayer::ReplaceWindow(std::uint32_t index, CInformationWindow* window)
{
    if (index >= static_cast<std::uint32_t>(kWindowCount)) {
        delete window;
        return;
    }
    delete std::exchange(windows_[index], window);
}

void CTQPlayer::ShowPreviousWindow()
{
    // A selection removed while the trail was locked stays as a marked node: it is
    // gone already and must not be shown nor deleted twice.
    auto* node = stateSelections_.GetTail();
    while (node != nullptr && node->deleted != 0) {
        node = node->prev;
    }
    if (node == nullptr) {
        return;
    }
    CStateSelection* selection = node->data;
    mapModeSubject_ = selection->GetSelection();
    const std::uint32_t window = selection->GetMapMode();
    stateSelections_.RemoveNode(CList<CStateSelection*>::Position(node));
    delete selection;
    SwitchToWindow(window);
}

void CTQPlayer::RefreshWindow()
{
    ShowWindow(currentWindow_, 1);
}

void CTQPlayer::RefreshButtons()
{
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(buttonTable_.size()); ++id) {
        EnableInterfaceButton(buttonTable_, id);
    }
}

void CTQPlayer::LayoutButtons()
{
    const CPoint miniMap = CMiniMap::GetOrigin();
    Place(buttonTable_, BUTTON_ZOOM_IN, 216, 662);
    Place(buttonTable_, BUTTON_GAME_SETTING, 12, 738);
    Place(buttonTable_, BUTTON_ZOOM_OUT, 216, 742);
    Place(buttonTable_, BUTTON_MAPMODE_TOGGLE_A, 8, miniMap.y + 32);
    Place(buttonTable_, BUTTON_MAPMODE_TOGGLE_B, 24, miniMap.y + 32);
    Place(buttonTable_, BUTTON_MAPMODE_TOGGLE_C, 60, miniMap.y + 32);
    for (std::int32_t id = kFirstModeButton; id <= kLastModeButton; ++id) {
        Place(buttonTable_, id, 0, miniMap.y - 4);
    }
    Place(buttonTable_, BUTTON_QUICK_SAVE, kOutOfSight, kOutOfSight);
    Place(buttonTable_, BUTTON_QUICK_LOAD, kOutOfSight, kOutOfSight);

    const std::int32_t mode = GetMapModeRecord().mode;
    for (std::int32_t id = kFirstModeButton; id <= kLastModeButton; ++id) {
        if (CTQInterfaceBaseBtn* button = GetInterfaceButton(buttonTable_, id)) {
            button->Enable();
        }
    }
    for (std::int32_t id = kFirstModeButton; id <= kLastModeButton; ++id) {
        // The realm window shows its own colours: no colouring button applies.
        if (currentWindow_ == kRealmWindow || kModeOfButton[id - kFirstModeButton] == mode) {
            Latch(buttonTable_, id);
        }
    }
    if (IsTutorial()) {
        for (std::int32_t id = 0; id <= kLastLockableButton; ++id) {
            if (IsButtonLockedByTutorial(id)) {
                Latch(buttonTable_, id);
            }
        }
    }
}

int CTQPlayer::OnButton(std::int32_t id)
{
    CGameMap* map = GetGameMap();
    switch (id) {
    case BUTTON_ZOOM_IN:
        return map != nullptr ? map->ZoomIn() : 0;
    case BUTTON_ZOOM_OUT:
        return map != nullptr ? map->ZoomOut() : 0;
    case BUTTON_GAME_SETTING:
        // One page at a time; the display list owns it.
        if (COptMain::GetOpen() == nullptr) {
            new COptMain;
        }
        return 0;
    case BUTTON_MAPMODE_TYPE_A:
    case BUTTON_MAPMODE_TYPE_B:
    case BUTTON_MAPMODE_TYPE_C:
    case BUTTON_MAPMODE_TYPE_D:
    case BUTTON_MAPMODE_TYPE_E:
        SetMapMode(GetId().number, kModeOfButton[id - kFirstModeButton]);
        break;
    case BUTTON_MAPMODE_TOGGLE_A:
    case BUTTON_MAPMODE_TOGGLE_C:
        ToggleMapLayer(kToggleLayer[id - BUTTON_MAPMODE_TOGGLE_A]);
        break;
    case BUTTON_MAPMODE_TOGGLE_B:
        ToggleMapLayer(kVisibilityLayer);
        if (selectedUnits_ != nullptr && !selectedUnits_->IsEmpty()) {
            selectedUnits_->DeselectAll();
            ShowWindowForSelection(1);
        }
        break;
    case BUTTON_QUICK_SAVE:
    case BUTTON_QUICK_LOAD:
        break;
    default:
        return 0;
    }
    RefreshButtons();
    LayoutButtons();
    RequestRefresh();
    return 0;
}

void CTQPlayer::PushMapView()
{
    mapModeHistory_.Push(new MapModeRecord(GetMapModeRecord()));
}

void CTQPlayer::PopMapView()
{
    if (mapModeHistory_.IsEmpty()) {
        return;
    }
    MapModeRecord* saved = mapModeHistory_.Top();
    mapModeHistory_.Pop();
    GetMapModeRecord() = *saved;
    delete saved;
    SetMapMode(GetId().number, GetMapModeRecord().mode);
    InvalidateMap();
    UpdateVisibility();
}

void CTQPlayer::RebuildOwnCoatOfArms()
{
    ownCoatRuler_ = GetRuler();
    delete std::exchange(ownCoatOfArms_, nullptr);
    delete std::exchange(rulerPortraitBox_, nullptr);
    ownCoatCountryId_ = static_cast<std::uint32_t>(GetId().number);
    if (ownCoatRuler_ == nullptr) {
        return;
    }
    ownCoatOfArms_ = new CCoatOfArms(*ownCoatRuler_);
    ownCoatOfArms_->SetZoom(kOwnArmsZoom);
    rulerPortraitBox_ = new COverlapBox(100, 100, 128, 128, new CCharacterBoxEntry(ownCoatRuler_->GetId()), 0, 0);
}

CCoatOfArms* CTQPlayer::GetOwnCoatOfArms()
{
    CCharacter* ruler = GetRuler();
    const bool countryChanged = ruler != nullptr && ruler->GetPrimaryTitle() != nullptr &&
                                static_cast<std::uint32_t>(GetId().number) != ownCoatCountryId_;
    if (ruler != ownCoatRuler_ || countryChanged) {
        RebuildOwnCoatOfArms();
    }
    return ownCoatOfArms_;
}

void CTQPlayer::UpdateOwnerCoatOfArms()
{
    const CProvince* selected = FindProvince(GetSelectedProvince());
    const CTQCountry* owner = selected != nullptr ? selected->GetOwner() : nullptr;
    CCharacter* ruler = owner != nullptr ? owner->GetRuler() : GetRuler();
    if (ruler == nullptr) {
        return;
    }
    const CTQCountry* rulersCountry = ruler->GetCountry();
    const std::uint32_t countryId = rulersCountry != nullptr ? static_cast<std::uint32_t>(rulersCountry->GetId().number) : 0;
    if (ruler == ownerCoatRuler_ && countryId == ownerCoatCountryId_ && ownerCoatOfArms_ != nullptr) {
        return;
    }
    delete ownerCoatOfArms_;
    ownerCoatOfArms_ = new CCoatOfArms(*ruler);
    ownerCoatOfArms_->SetZoom(kOwnerArmsZoom);
    ownerCoatRuler_ = ruler;
    ownerCoatCountryId_ = countryId;
}

CSprite* CTQPlayer::GetCrusadeIcon() const
{
    const CCharacter* ruler = GetRuler();
    return ruler != nullptr && ruler->HasTrait(CCrusade::kCrusaderTrait) ? crusadeIntenseIcon_ : crusadeIcon_;
}

void CTQPlayer::SetHeaderText(const char* text)
{
    CopyText(headerText_, text != nullptr ? text : "");
}

void CTQPlayer::AddPopup(CDrawable* popup)
{
    popups_.Append(popup);
}

void CTQPlayer::RemovePopup(CDrawable* popup)
{
    popups_.Unlink(popup);
}
