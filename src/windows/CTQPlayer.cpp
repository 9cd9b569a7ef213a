/** @file CTQPlayer.cpp The local player: building and taking down his interface, his event handler and the seams he fills while he exists. */
#include "windows/CTQPlayer.h"

#include "windows/AutosaveWait.h"

#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "countries/CountryClasses.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "events/CTQInputEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "game/CTQGame.h"
#include "game/GameHooks.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/CSpriteWorld.h"
#include "graphics/MapModes.h"
#include "graphics/SpriteHandles.h"
#include "graphics/UnitListDrawing.h"
#include "platform/sound/PlaySample.h"
#include "military/CTQSelectedUnitList.h"
#include "scenario/InterfaceState.h"
#include "widgets/CChatShowText.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CInput.h"
#include "widgets/CConfirmDialog.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CNewListBox.h"
#include "widgets/CShowDots.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "widgets/CWindow.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CGameMapCodec.h"
#include "world/CProvince.h"
#include "world/CTQPort.h"
#include "world/ProvinceTable.h"
#include "world/LocalPlayerUnits.h"
#include "world/MapDisplay.h"
#include "world/MapLoader.h"
#include "world/MapModeRecord.h"
#include "windows/CTQPauseHandler.h"

namespace {

constexpr const char* kButtonFile = "db\\buttons.txt";
constexpr const char* kStatusBarSelectFile = "gfx\\interface\\statusbarselect.bmp";
constexpr std::int32_t kStatusBarSelectFrames = 9;
constexpr std::int32_t kStatusBarSelectTicks = 15;
constexpr const char* kTopBarFile = "gfx\\interface\\topbar.bmp";
constexpr const char* kSelectionMarkFile = "gfx\\interface\\select_new.bmp";
constexpr const char* kSelectionMarkPalette = "select_new.bmp";
constexpr std::int32_t kSelectionMarkFrames = 11;
/// The selection mark that the map's unit drawing draws at the selected armies.
constexpr std::size_t kMarkAtArmies = 1;
constexpr const char* kPauseButtonFile = "gfx\\interface\\pause_button.bmp";
constexpr std::int32_t kPauseKey = 19;
constexpr const char* kHeaderFile = "gfx\\interface\\header.bmp";
constexpr std::int32_t kHeaderFrames = 4;
constexpr const char* kPrestigeIconFile = "gfx\\interface\\icon_prestige.bmp";
constexpr const char* kPietyIconFile = "gfx\\interface\\icon_piety.bmp";
constexpr const char* kMoneyIconFile = "gfx\\interface\\icon_money.bmp";
constexpr const char* kCrusadeIconFile = "gfx\\interface\\crusade.bmp";
constexpr const char* kCrusadeIntenseIconFile = "gfx\\interface\\crusade_intense.bmp";

/// "sfx\\wave\\Interface_ProvinceClick.wav".
constexpr int kProvinceClickSample = 30;

/// The player's entries in the display list, in the order they are entered; the
/// province dots go in between, before the last.
struct SDrawEntry {
    std::int32_t layer;
    std::int32_t pass;
};
// The layer places an entry in the display list; the pass comes back as Draw's argument. One
// drawable can so stand at five layers and draw a different part of the interface at each.
constexpr SDrawEntry kDrawEntries[] = {{1250, 0}, {400, 3}, {2202, 2}, {9000, 5}};
constexpr SDrawEntry kLastDrawEntry = {2400, 4};
constexpr SDrawEntry kDotsDrawEntry = {2152, 0};

/// The buttons whose clicks the player carries out, in the order he takes them.
constexpr std::int32_t kHandledButtons[] = {
    BUTTON_MAPMODE_TYPE_A,   BUTTON_MAPMODE_TYPE_B,   BUTTON_MAPMODE_TYPE_C,   BUTTON_MAPMODE_TYPE_D,
    BUTTON_MAPMODE_TYPE_E,   BUTTON_MAPMODE_TOGGLE_A, BUTTON_MAPMODE_TOGGLE_B, BUTTON_MAPMODE_TOGGLE_C,
    BUTTON_GAME_SETTING,     BUTTON_VIEW_STATISTICS,  BUTTON_ZOOM_IN,          BUTTON_ZOOM_OUT,
    BUTTON_QUICK_LOAD,       BUTTON_QUICK_SAVE,
};

/// The map view's second flag: units are shown and clickable, and the fog applies.
constexpr std::int32_t kUnitToggleLayer = kVisibilityLayer;

// Build sets this and Release clears it as its last step. AskPlayer and PlayerOwnsUnit use it
// without a null test, so they may be installed as queries only while it is set.
CTQPlayer* g_localPlayer = nullptr;

// Reads the pause handler through the player, so Release has to take this query out before it
// deletes the handler.
LocalPlayerState AskPlayer()
{
    return LocalPlayerState{true, g_localPlayer->IsWindowPauseSet(), g_localPlayer->GetPauseHandler().IsPaused()};
}

bool PlayerOwnsUnit(const CTQUnit& unit)
{
    return g_localPlayer->OwnsUnit(unit);
}

// Chooses the route in HandleEvent: a type listed here goes to the pop-ups and skips the country's
// own handling, while any other type goes to the country and skips the pop-ups. A new input type
// left out of the list would not reach the pop-ups.
bool IsInputType(std::uint32_t type)
{
    switch (type) {
    case CTQEVT_MOUSEWHEEL:
    case CTQEVT_MOUSEMOVE:
    case CTQEVT_MOUSELBUP:
    case CTQEVT_MOUSERBUP:
    case CTQEVT_MOUSELBDOWN:
    case CTQEVT_MOUSELBHELD:
    case CTQEVT_MOUSELBDOUBLECLICK:
    case CTQEVT_KEYUP:
    case CTQEVT_TICK_ANIMATIONS:
        return true;
    default:
        return false;
    }
}

/// The event's screen point; (0, 0) for an event that carries none.
CPoint EventPoint(CTQEvent* event)
{
    // The caller works out the point for every event, timer ticks included, so a failed cast is an
    // ordinary case. Only the mouse cases there read the result.
    if (const auto* input = dynamic_cast<const CTQInputEvent*>(event)) {
        return CPoint{input->Get(CTQInputEventData::x), input->Get(CTQInputEventData::y)};
    }
    return CPoint{0, 0};
}

/// The interface's province dots; none without an interface.
CShowDots* ShownDots()
{
    const CInterface* ui = GetInterface();
    return ui != nullptr ? ui->GetShowDots() : nullptr;
}

void SelectOnMap(std::int32_t provinceId)
{
    if (CGameMap* map = GetGameMap()) {
        map->SelectProvince(provinceId);
    }
}

/// The point lies on the screen's interface frame, outside its transparent spans.
bool IsOnFrame(std::int32_t x, std::int32_t y)
{
    const CInterface* ui = GetInterface();
    return ui != nullptr && ui->IsPointCovered(x, y);
}

void SelectAtScreen(std::int32_t x, std::int32_t y)
{
    if (CGameMap* map = GetGameMap()) {
        map->SelectProvinceAtScreen(x, y);
    }
}

// Works on the selection as it stands, so a caller has to select the province first.
void CentreOnSelectedProvince()
{
    const CProvince::Point centre = GetProvinceCenter(GetSelectedProvince());
    CGameMapBase::CenterMapOn(centre.x, centre.y);
}

} // namespace

int CTQPlayer::DrawPart::HandleEvent(CTQEvent* event)
{
    return player_.HandleEvent(event);
}

int CTQPlayer::DrawPart::Draw(std::int32_t pass)
{
    return player_.Draw(pass);
}

// The army groups are bound by reference to the interface state, not held here: they are there
// before this player and remain when he goes.
CTQPlayer::CTQPlayer(std::int32_t slot)
    : CTQCountry(slot), unitGroups_(GetInterfaceState().groups)
{
    // C++ runs no destructor for an object whose constructor throws, so the clean-up has to be
    // called here. It copes with a half-built player because the raw pointers start as null and
    // deleting null does nothing.
    try {
        Build(slot);
    } catch (...) {
        // A fatal data error leaves no half-built player behind, nor the seams pointing at him.
        Release();
        throw;
    }
}

CTQPlayer::~CTQPlayer()
{
    Release();
}

void CTQPlayer::Build(std::int32_t slot)
{
    popups_.SetName("d");
    chatText_ = std::make_unique<CChatShowText>();
    pauseHandler_ = new CTQPauseHandler(*this);
    // Release compares this pointer with itself to decide whether the seams are its own to clear,
    // so it is set before the steps that load files and may throw.
    g_localPlayer = this;

    LoadInterfaceButtons(buttonTable_, kButtonFile);

    if (CInterface* ui = GetInterface()) {
        ui->SetShowDots(std::make_unique<CShowDots>(this));
    }

    statusBarSelect_ = new CSpriteWorld(kStatusBarSelectFile);
    statusBarSelect_->SetFrameCount(kStatusBarSelectFrames);
    statusBarSelect_->SetTicksPerFrame(kStatusBarSelectTicks);
    selectedUnits_ = new CTQSelectedUnitList;
    secondSelection_ = new CTQSelectedUnitList;
    topBar_ = new CSprite(kTopBarFile);

    // Ownership differs by index. The mark at kMarkAtArmies passes to the sprite handle, and its
    // array entry is only a second pointer to it; the other two are owned through the array.
    // Release deletes entries 0 and 2 and resets the handle, so deleting entry 1 as well would
    // free that mark twice.
    for (std::size_t i = 0; i < selectionMarks_.size(); ++i) {
        auto mark = std::make_unique<CSpriteWorld>(kSelectionMarkFile);
        mark->SetFrameCount(kSelectionMarkFrames);
        mark->SetFrame(0);
        mark->SetStopAtEnd(true);
        mark->SetPalette(GetPalette(kSelectionMarkPalette));
        selectionMarks_[i] = mark.get();
        if (i == kMarkAtArmies) {
            selectionMarker_ = std::make_unique<SpriteHandle>(std::move(mark));
        } else {
            mark.release();
        }
    }

    if (CDisplayList* list = GetDisplayList()) {
        for (const SDrawEntry& entry : kDrawEntries) {
            list->Add(&drawPart_, entry.layer, entry.pass);
        }
        // Finds the dots only because SetShowDots ran further up; moved before that step, the
        // entry would be left out.
        if (CShowDots* dots = ShownDots()) {
            list->Add(dots, kDotsDrawEntry.layer, kDotsDrawEntry.pass);
        }
        list->Add(&drawPart_, kLastDrawEntry.layer, kLastDrawEntry.pass);
    }

    pauseButton_ = new CTQBtn(kPauseButtonFile, 0, 0);
    pauseButton_->SetHotkey(kPauseKey);
    // From here on the interface can offer input to the player, which HandleInput passes straight
    // to HandleEvent.
    if (CInterface* ui = GetInterface()) {
        ui->AddInputable(this);
    }

    lastRecalledGroup_ = -1;
    dragging_ = 0;
    // The map is seen as the player's country from now on, in the mode it has: the
    // terrain mode, which shows no army, would hide the player's own armies at the start.
    SetMapMode(slot, GetMapModeRecord().mode);

    currentWindow_ = 0;
    BuildWindows();

    for (const std::int32_t id : kHandledButtons) {
        // A file without the button leaves nothing to handle.
        if (CTQInterfaceBaseBtn* button = GetInterfaceButton(buttonTable_, id)) {
            button->SetHandler(this);
        }
    }

    // The player's own country is the fallback view: ForgetCountry and the arms of an ownerless
    // province come back to it as well, so the windows have a country to show.
    viewedCountry_ = this;
    hoverPanel_ = new CSprite;

    header_ = new CSprite(kHeaderFile);
    header_->SetFrameCount(kHeaderFrames);
    header_->SetFrame(0);
    prestigeIcon_ = new CSprite(kPrestigeIconFile);
    pietyIcon_ = new CSprite(kPietyIconFile);
    moneyIcon_ = new CSprite(kMoneyIconFile);

    listBox_ = new CNewListBox(240, 560, 0, 0);

    const CConfig* config = GetConfig();
    autosaveCountdown_ = AutosaveWait(config != nullptr ? config->GetBlock().GetAutosave() : 0, false);

    crusadeIcon_ = new CSprite(kCrusadeIconFile);
    crusadeIntenseIcon_ = new CSprite(kCrusadeIntenseIconFile);

    // What the lower layers ask of the player while he exists.
    SetLocalPlayerQuery(AskPlayer);
    SetLocalPlayerUnitQuery(PlayerOwnsUnit);
    SetSelectionMarker(selectionMarker_.get());
    // Comes last because HandleEvent uses the pause handler, the pause button, the top bar and the
    // marks without null tests. The lambda holds a bare this, so Release must take it out before
    // the player goes.
    GetSystemReceivers().localPlayer = [this](CTQEvent* event) { return HandleEvent(event); };
}

// Serves both the destructor and a failed Build. The deleted pointers are not set back to null, so
// it may run only once for an object; the two callers cannot both run, as a failed constructor is
// followed by no destructor.
void CTQPlayer::Release()
{
    // A player who is no longer the current one must not clear seams that another has filled
    // since. For the current one they go first, so that nothing calls into the members deleted
    // below.
    if (g_localPlayer == this) {
        GetSystemReceivers().localPlayer = nullptr;
        SetSelectionMarker(nullptr);
        SetLocalPlayerUnitQuery(nullptr);
        SetLocalPlayerQuery(nullptr);
    }

    delete prestigeIcon_;
    delete pietyIcon_;
    delete moneyIcon_;
    delete ownerCoatOfArms_;
    delete header_;
    delete modalWindow_;

    if (CDisplayList* list = GetDisplayList()) {
        list->Remove(&drawPart_);
    }
    if (CInterface* ui = GetInterface()) {
        ui->RemoveInputable(this);
        // The dots are of this player's country: they go with him, out of the display list too.
        ui->SetShowDots(nullptr);
    }

    // Asks for the first pop-up afresh each round instead of walking the list, since each removal
    // changes the list. The test accepts every element, so the loop ends only when the list is
    // empty.
    while (CDrawable* first = popups_.FindFirst([](CDrawable&) { return true; })) {
        popups_.RemoveAndDelete(first);
    }

    delete listBox_;
    ClearTrail();
    delete pauseHandler_;
    delete pauseButton_;
    delete gridWindow_;
    delete hoverPanel_;
    DeleteWindows();
    delete secondSelection_;
    delete statusBarSelect_;
    delete selectedUnits_;
    // The record has to be deleted before Pop, which drops the stack's pointer to it.
    while (!mapModeHistory_.IsEmpty()) {
        delete mapModeHistory_.Top();
        mapModeHistory_.Pop();
    }
    delete selectionMarks_[0];
    selectionMarker_.reset();
    delete selectionMarks_[2];
    delete confirmDialog_;
    RemoveInterfaceButtons(buttonTable_);
    delete ownCoatOfArms_;
    delete rulerPortraitBox_;
    delete topBar_;
    delete crusadeIcon_;
    delete crusadeIntenseIcon_;

    // Stays set through the deletions above, so a destructor there that asks for the local player
    // still gets him.
    if (g_localPlayer == this) {
        g_localPlayer = nullptr;
    }
}

// Offers the event down a chain: pause handler, pause button, arms and portrait, the types settled
// in the switch, then pop-ups or country, then an open confirm dialog, and HandleAfterDispatch for
// what is left. The order decides who may keep an event from the others.
int CTQPlayer::HandleEvent(CTQEvent* event)
{
    const std::uint32_t type = event->GetType();
    // The pause handler comes before everything else: an event it takes reaches neither a button
    // nor the country.
    int r = pauseHandler_->HandleEvent(event);
    if (r != 0) {
        return r;
    }
    r = pauseButton_->HandleEvent(event);
    // The release is asked about whatever the button answered. The answer in r only keeps the
    // event from the arms and the portrait; the pop-ups' or the country's answer replaces it
    // further down.
    if (pauseButton_->WasReleased()) {
        OnPauseButton();
    }
    LayoutButtons();

    if (r == 0) {
        if (CCoatOfArms* own = GetOwnCoatOfArms()) {
            r = own->HandleEvent(event);
            if (own->WasReleased()) {
                OnOwnCoatOfArms();
            }
        }
    }
    if (r == 0 && ownerCoatOfArms_ != nullptr) {
        r = ownerCoatOfArms_->HandleEvent(event);
        // The pointer is read again after the call, so arms that went while the event was handled
        // are not asked about a release.
        if (ownerCoatOfArms_ != nullptr && ownerCoatOfArms_->WasReleased()) {
            OnOwnerCoatOfArms();
        }
    }
    if (rulerPortraitBox_ != nullptr && r == 0) {
        r = rulerPortraitBox_->HandleEvent(event);
        if (r != 0) {
            return r;
        }
    }

    switch (type) {
    case CTQEVT_GAME_WINNER:
        if (CTQGame* game = GetGame()) {
            game->SetLeaveCode(static_cast<std::uint32_t>(CTQWinnerEvent(*event).Get(CTQWinnerEventData::country)));
        }
        return kTaken;
    case CTQEVT_GAME_END:
        CheckVictory();
        return kTaken;
    case CTQEVT_QUESTIONBOX_OK:
    case CTQEVT_QUESTIONBOX_CANCEL:
        return OnQuestionAnswer(event);
    case APPMSG_CHATSTRING:
        chatText_->HandleEvent(event);
        return kTaken;
    case CTQEVT_TIMER_TICK_LOOP:
        UpdateOwnerCoatOfArms();
        // Called for its effect, not its result: it builds the arms anew when the ruler or the
        // country has changed. The tick then leaves the switch and still reaches the country and
        // the shown window.
        GetOwnCoatOfArms();
        // The history keeps its last hundred lines; one goes a frame.
        if (CMessageHistoryList* history = GetMessageHistory();
            history != nullptr && history->GetCount() > CMessageHistoryList::kMaxLines) {
            history->RemoveOldestEntry();
        }
        break;
    default:
        break;
    }

    CheckVictory();

    if (IsInputType(type)) {
        r = popups_.HandleEvent(event);
        if (r != 0) {
            // A pop-up that takes the input also ends a drag begun on the map, so that a later
            // release does not select a box of units.
            dragging_ = 0;
            return r;
        }
    } else {
        // Only kTaken stops the event here. Another non-zero answer travels on in r, where it
        // keeps the event from the trail but not from the shown window.
        r = CTQCountry::HandleEvent(event);
        if (r == kTaken) {
            return kTaken;
        }
    }
    // While a dialog is open, nothing after this line runs: no map clicks, keys, hover or tooltip.
    // The pop-ups or the country have already had the event.
    if (confirmDialog_ != nullptr) {
        return OfferToConfirmDialog(event);
    }
    return HandleAfterDispatch(event, type, r);
}

// Works in two rounds. The first switch does the work an event type needs whatever r says; the
// second runs only when both the trail and the shown window have left the event, so a window
// covers the map beneath it.
int CTQPlayer::HandleAfterDispatch(CTQEvent* event, std::uint32_t type, int r)
{
    UpdateZoomButtons();
    if (refreshRequested_ != 0) {
        // Cleared before the work, so a request made during the update stays set and is served at
        // the next event.
        refreshRequested_ = 0;
        UpdateVisibility();
        InvalidateMap();
    }

    const CPoint point = EventPoint(event);
    switch (type) {
    case CTQEVT_MOUSEMOVE:
        if (IsOverInterface(point.x, point.y) == 1 || IsOnFrame(point.x, point.y)) {
            dragging_ = 0;
        }
        break;
    case CTQEVT_MOUSELBDOWN:
        // A drag starts only on the open map and only while units are shown; otherwise a box could
        // select armies the player cannot see.
        if (IsOverInterface(point.x, point.y) == 0 && !IsOnFrame(point.x, point.y) && IsMapLayerOn(kUnitToggleLayer)) {
            const CPoint mouse = CInput::GetMousePosition();
            dragStartX_ = mouse.x;
            dragStartY_ = mouse.y;
            dragging_ = 1;
        }
        break;
    case CTQEVT_TIMER_MONTH:
        RebuildOwnCoatOfArms();
        break;
    case CTQEVT_TIMER_YEAR:
        Autosave();
        break;
    case CTQEVT_TIMER_TICK_LOOP:
        OfferToShownWindow(event);
        OfferToTrailAll(event);
        UpdateTooltip();
        UpdateHover();
        CorrectAutosaveCountdown();
        break;
    case CTQEVT_TICK_ANIMATIONS:
        chatText_->HandleEvent(event);
        selectionMarks_[kMarkAtArmies]->HandleEvent(event);
        selectionMarks_[2]->HandleEvent(event);
        selectionMarks_[0]->HandleEvent(event);
        statusBarSelect_->HandleEvent(event);
        OfferToShownWindow(event);
        // Leaves at once because the shown window has just had the tick; going on would offer it a
        // second time further down. The answer 0 keeps the tick open for others.
        return 0;
    case CTQEVT_GAME_STARTED:
        ShowGameStarted();
        break;
    default:
        break;
    }

    if (r == 0) {
        r = OfferToTrail(event);
    }
    // A selection of the trail that took the event may have changed the shown window, so the new
    // one must not be offered the same click.
    if (r == kTaken) {
        return kTaken;
    }
    r = OfferToShownWindow(event);
    if (r == 0) {
        switch (type) {
        case CTQEVT_MOUSELBDOUBLECLICK:
            if (IsOverInterface(point.x, point.y) != 0) {
                return kTaken;
            }
            break;
        case CTQEVT_MOUSELBUP:
            if (HandleLeftRelease(point.x, point.y) == kTaken) {
                return kTaken;
            }
            break;
        case CTQEVT_KEYUP:
            if (const int key = HandleKey(event); key != 0) {
                return key;
            }
            break;
        case CTQEVT_CANCEL_SHOWDOT:
            CancelShowDots();
            break;
        default:
            break;
        }
    }
    if (type == CTQEVT_MOUSELBUP) {
        dragging_ = 0;
    }
    return r;
}

// Sorts the release in three steps: the panel and the top bar swallow it, a drag selects a box,
// and only then does it count as a click on what lies under the point.
int CTQPlayer::HandleLeftRelease(std::int32_t x, std::int32_t y)
{
    if (IsOverInterface(x, y) == 1 || topBar_->HitTest(x, y) == 1) {
        return kTaken;
    }
    if (IsDragSelecting() != 0) {
        SelectInBox(x, y);
        return kTaken;
    }
    // Must come before the next test and the cases below, since the classification sets
    // clickedUnit_ and clickedProvince_ that they read.
    const int code = ClassifyMapClick(x, y);
    const bool ownUnit = clickedUnit_ != nullptr && OwnsUnit(*clickedUnit_);
    switch (code) {
    case 2:
    case 4:
        // With codes 2 and 4 the unit may be a foreign one. An own unit falls through to the unit
        // click; a foreign one makes this a click on the province under it, which does nothing
        // when the province has no owner.
        if (!ownUnit) {
            const CProvince* province = GetProvince(GetProvinceIdAt(x, y));
            if (province != nullptr && province->GetOwner() != nullptr) {
                PlaySample(kProvinceClickSample);
                SelectAtScreen(x, y);
                if (currentWindow_ != kDiplomacyWindow) {
                    ShowCapitalWindow();
                }
            }
            return 0;
        }
        [[fallthrough]];
    case 1:
    case 3:
        // With the diplomacy window open a unit click does nothing, and a province click below
        // only moves the selection without changing the window.
        if (currentWindow_ != kDiplomacyWindow) {
            return OnUnitClick(x, y);
        }
        return 0;
    case 6:
    case 7:
    case 8:
        // A second click on the province already shown is passed over. With province 300 selected
        // and its window open, clicking 300 again makes no sound and keeps the trail; with the
        // unit window open the same click goes on and shows the province window.
        if (clickedProvince_ == GetSelectedProvince() && currentWindow_ == kProvinceWindow) {
            return 0;
        }
        PlaySample(kProvinceClickSample);
        SelectAtScreen(x, y);
        if (currentWindow_ != kDiplomacyWindow) {
            ClearTrail();
            ShowWindow(kProvinceWindow, 1);
            SetMapMode(GetMapModeRecord().viewedCountry, GetMapModeRecord().mode);
        }
        return 0;
    case 9:
        OnPortClick();
        return 0;
    case 13:
        OnCapitalArmsClick();
        return 0;
    default:
        return 0;
    }
}

int CTQPlayer::HandleInput(CTQEvent* event)
{
    return HandleEvent(event);
}

// Only sets a flag, so several requests during one event cost a single update of visibility and
// map.
void CTQPlayer::RequestRefresh()
{
    refreshRequested_ = 1;
}

void CTQPlayer::ForgetCountry(const CTQCountry& gone)
{
    // Only the addresses are compared, so nothing is read from the country that goes.
    if (viewedCountry_ == &gone) {
        viewedCountry_ = this;
    }
}

void CTQPlayer::ReleasePauseButton()
{
    pauseButton_->SetUp();
}

bool CTQPlayer::IsDialogOpen() const
{
    return dialogOpen_ != 0;
}

std::uint32_t CTQPlayer::GetSessionSlot() const
{
    // Without a session the pause rules pass over the player: slot 0 serves.
    return GetSessionPlayerIndex();
}

bool CTQPlayer::IsOwnCountryAtSlot(std::uint32_t slot) const
{
    return GetSessionSlotCountry(static_cast<std::int32_t>(slot)) == GetId().number;
}

// Changes no pause state itself. The event goes to this machine and to the net, and the pause
// handler at the head of HandleEvent acts on it when it arrives, which keeps the machines alike.
void CTQPlayer::OnPauseButton()
{
    auto pause = MakeEvent<CTQPauseEvent>(CTQEVT_PAUSE, kSystemId);
    pause->Set(CTQPauseEventData::slot, GetSessionSlot());
    ProcessEventLocalAndNet(pause.release());
}

void CTQPlayer::OnOwnCoatOfArms()
{
    viewedCountry_ = this;
    SelectOnMap(GetCapitalId());
    CentreOnSelectedProvince();
    InvalidateMap();
    ShowWindow(kCountryWindow, 1);
}

void CTQPlayer::OnOwnerCoatOfArms()
{
    const CProvince* province = GetProvince(GetSelectedProvince());
    CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
    // Arms of an ownerless province show the player's own ruler: they show his country.
    viewedCountry_ = owner != nullptr ? owner : this;
    ShowWindow(viewedCountry_ == this ? kCountryWindow : kActionWindow, 1);
    // The selection moves to the viewed country's capital. If province 120 is selected and its
    // foreign owner has its capital in 87, the action window opens and the map centres on 87.
    SelectOnMap(viewedCountry_->GetCapitalId());
    CentreOnSelectedProvince();
    InvalidateMap();
}

void CTQPlayer::OnPortClick()
{
    CProvince* province = GetProvince(clickedProvince_);
    if (province == nullptr || province->GetOwner() != this || province->GetPort() == nullptr) {
        return;
    }
    CTQUnitList& ships = province->GetPort()->GetShips();
    CTQUnit* first = ships.IsEmpty() ? nullptr : ships.GetHead()->data;
    // Only the first unit in the port's list counts. The old selection is dropped after this test,
    // so a click on a port without an own unit at the head leaves it untouched.
    if (first != nullptr && OwnsUnit(*first)) {
        selectedUnits_->DeselectAll();
        SelectUnit(*first);
        ShowWindowForSelection(1);
    }
}

void CTQPlayer::OnCapitalArmsClick()
{
    const CProvince* province = GetProvince(clickedProvince_);
    CTQCountry* owner = province != nullptr ? province->GetOwner() : nullptr;
    if (owner == nullptr || owner->GetRuler() == nullptr) {
        return;
    }
    SelectOnMap(clickedProvince_);
    viewedCountry_ = owner;
    ShowWindow(kActionWindow, 1);
}

void CTQPlayer::ShowGameStarted()
{
    UpdateVisibility();
    UpdateCapital();
    // A window already open at the start is left alone with its map view; only visibility and
    // capital are brought up to date. Otherwise the view goes to the capital, or to (0, 0) when
    // there is none.
    if (currentWindow_ != kPlainWindow) {
        return;
    }
    const std::int32_t capital = GetCapitalId();
    const CProvince::Point centre = capital != 0 ? GetProvinceCenter(capital) : CProvince::Point{0, 0};
    CGameMapBase::CenterMapOn(centre.x, centre.y);
    ShowCapitalWindow();
}

void CTQPlayer::ShowCapitalWindow()
{
    SelectOnMap(GetCapitalId());
    ClearTrail();
    SelectOnMap(GetCapitalId());
    ShowWindow(kProvinceWindow, 1);
}

// Each button is enabled first and then disabled at its limit, so one disabled at an earlier zoom
// comes back. At zoom 0 zooming in is off, at 2 zooming out. At zoom 1 the width decides: 1280
// turns zooming out off, 1024 leaves both on.
void CTQPlayer::UpdateZoomButtons()
{
    const std::int32_t zoom = CGameMapBase::GetMapZoom();
    EnableInterfaceButton(buttonTable_, BUTTON_ZOOM_IN);
    if (zoom == 0) {
        DisableInterfaceButton(buttonTable_, BUTTON_ZOOM_IN);
    }
    EnableInterfaceButton(buttonTable_, BUTTON_ZOOM_OUT);
    if (zoom == 2 || (zoom == 1 && CVideo::GetWidth() > 1024)) {
        DisableInterfaceButton(buttonTable_, BUTTON_ZOOM_OUT);
    }
}

CInformationWindow* CTQPlayer::GetWindow(std::uint32_t index) const
{
    // The index is unsigned, so this one test also catches a negative number turned into a large
    // one; 16 and above give null.
    return index < windows_.size() ? windows_[index] : nullptr;
}

CTQPlayer* GetLocalPlayer()
{
    return g_localPlayer;
}

void InstallLocalPlayerCountry()
{
    // The slot's country is made on the heap and enters itself as the local player while it is
    // built; whoever asked for it has to delete it.
    GetCountryClasses().localPlayer = [](std::int32_t slot) { return new CTQPlayer(slot); };
}
