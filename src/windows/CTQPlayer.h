/** @file CTQPlayer.h The country of the player at this machine: his interface, his selection and the events put before him. */
#pragma once

#include "core/CPoint.h"
#include "countries/CTQCountry.h"
#include "data/CList.h"
#include "data/CStack.h"
#include "data/CTQID.h"
#include "graphics/CDrawable.h"
#include "graphics/CSpriteList.h"
#include "widgets/CButtonHandler.h"
#include "widgets/CInputable.h"
#include "widgets/InterfaceButtonTable.h"
#include "windows/CPauseOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CCharacter;
class CChatShowText;
class CCoatOfArms;
class CConfirmDialog;
class CInfoBox;
class CInformationWindow;
class CNewListBox;
class COverlapBox;
class CSprite;
class SpriteHandle;
class CSpriteWorld;
class CStateSelection;
class CTQBtn;
class CTQPauseHandler;
class CTQSelectedUnitList;
class CTQUnit;
class CWindow;
class CDivision;
struct MapModeRecord;

/// The local player: the country of the person at this machine, which also takes his
/// input and the clicks of the interface buttons. It owns everything of a running
/// game's interface that belongs to him: the information windows, the interface
/// buttons, the selection and its saved groups, the trail of windows shown before, the
/// saved map views, the pop-ups, the pause and its button, the arms and icons of the
/// top bar, the tooltip texts and the autosave countdown. One exists while a game runs
/// (GetLocalPlayer).
class CTQPlayer : public CTQCountry, public CInputable, public CButtonHandler, public CPauseOwner {
public:
    static constexpr std::int32_t kWindowCount = 16;
    /// The information windows the player's own code shows, by their index.
    static constexpr std::uint32_t kPlainWindow = 0;
    static constexpr std::uint32_t kCourtWindow = 1;
    static constexpr std::uint32_t kSeaWindow = 2;
    static constexpr std::uint32_t kDiplomacyWindow = 3;
    static constexpr std::uint32_t kBattleWindow = 4;
    static constexpr std::uint32_t kProvinceWindow = 5;
    static constexpr std::uint32_t kUnitWindow = 6;
    static constexpr std::uint32_t kUnitsWindow = 7;
    static constexpr std::uint32_t kReorgWindow = 8;
    static constexpr std::uint32_t kSendForceWindow = 9;
    static constexpr std::uint32_t kCountryWindow = 10;
    static constexpr std::uint32_t kBudgetWindow = 11;
    static constexpr std::uint32_t kDivisionWindow = 12;
    static constexpr std::uint32_t kRankingsWindow = 13;
    static constexpr std::uint32_t kRealmWindow = 14;
    /// The window of another realm's actions, which the viewed country fills.
    static constexpr std::uint32_t kActionWindow = 15;
    static constexpr std::size_t kTextBufferSize = 28672;
    static constexpr std::size_t kHeaderTextSize = 256;
    static constexpr std::size_t kSelectionMarkCount = 3;
    static constexpr std::size_t kUnitGroupCount = 10;

    /// Builds the local player for the country slot and makes it the local player.
    explicit CTQPlayer(std::int32_t slot);
    ~CTQPlayer() override;

    CTQPlayer(const CTQPlayer&) = delete;
    CTQPlayer& operator=(const CTQPlayer&) = delete;

    // The country's operations the player overrides, and his own.
    /// The player's event handler: 0 not taken, 3 taken, 1 once a confirm dialog finishes.
    int HandleEvent(CTQEvent* event) override;
    int HandleRequest(CRequest* request) override;
    int HandleResponse(CRequest* request, std::int32_t answer) override;
    int OnDiplomaticEvent(CTQEvent* event) override;
    /// The event's window for this firing, built at once: the player chooses there. 0.
    int SelectGameEventOption(const CGameEventOptions& event, const TQEventScope& scope) override;
    int OnCrusadesLost() override;
    int OnCrusadesWon() override;
    /// 0 for every province.
    int Unused95(std::int32_t provinceId);
    void DeselectUnit(CTQUnit& unit) override;
    /// A viewed country that leaves the game gives way to the player's own, which every
    /// window and action can show.
    void ForgetCountry(const CTQCountry& gone) override;
    /// Sets the view-refresh flag, which the handler and the frame step serve.
    void RequestRefresh() override;
    void OnWarOnVassal(CTQCountry& vassal, CTQCountry& enemy) override;
    void OnWarOnAlly(CTQCountry& ally, CTQCountry& enemy) override;
    /// One part of the interface for each display-list pass.
    virtual int Draw(std::int32_t pass);
    /// HandleEvent's answer.
    int HandleInput(CTQEvent* event) override;
    int OnButton(std::int32_t id) override;
    virtual void SelectUnit(CTQUnit& unit);

    // What the pause handler asks of its owner.
    void ReleasePauseButton() override;
    bool IsDialogOpen() const override;
    std::uint32_t GetSessionSlot() const override;
    bool IsOwnCountryAtSlot(std::uint32_t slot) const override;

    // State read by the windows, the map, the clock, the frame step and the save code.
    bool IsRefreshRequested() const { return refreshRequested_ != 0; }
    void ClearRefreshRequest() { refreshRequested_ = 0; }
    bool IsDragging() const { return dragging_ != 0; }
    std::uint32_t GetCurrentWindow() const { return currentWindow_; }
    CTQCountry* GetViewedCountry() const { return viewedCountry_; }
    void SetViewedCountry(CTQCountry* country) { viewedCountry_ = country; }
    CTQID GetMapModeSubject() const { return mapModeSubject_; }
    void SetMapModeSubject(CTQID subject) { mapModeSubject_ = subject; }
    bool IsWindowPauseSet() const { return dialogOpen_ != 0; }
    void SetWindowPause(bool set) { dialogOpen_ = set ? 1 : 0; }
    std::int32_t GetShownLaw() const { return shownLaw_; }
    void SetShownLaw(std::int32_t law) { shownLaw_ = law; }
    std::int32_t GetShownAdvanceGroup() const { return shownAdvanceGroup_; }
    void SetShownAdvanceGroup(std::int32_t group) { shownAdvanceGroup_ = group; }
    const InterfaceButtonTable& GetButtonTable() const { return buttonTable_; }
    CTQPauseHandler& GetPauseHandler() const { return *pauseHandler_; }
    CTQBtn& GetPauseButton() const { return *pauseButton_; }
    CSprite& GetTopBar() const { return *topBar_; }
    CSpriteList& GetPopups() { return popups_; }
    CTQSelectedUnitList& GetSelectedUnits() const { return *selectedUnits_; }
    CInformationWindow* GetWindow(std::uint32_t index) const;
    std::int32_t GetAutosaveCountdown() const { return autosaveCountdown_; }
    bool IsAutosaveNoticeSet() const { return autosaveNotice_ != 0; }
    CConfirmDialog* GetConfirmDialog() const { return confirmDialog_; }
    std::vector<CStateSelection*> GetStateSelections() const;
    /// The marks of the selection (0..2) and of the status bar, which the animation ticks drive.
    const CSpriteWorld& GetSelectionMark(std::size_t index) const { return *selectionMarks_.at(index); }
    const CSpriteWorld& GetStatusBarSelect() const { return *statusBarSelect_; }

    // The operations of the orders and panel code that the handler calls.
    /// What lies under the screen point: the classification code; sets the clicked
    /// unit or province.
    int ClassifyMapClick(std::int32_t x, std::int32_t y);
    /// 1 when the point is over the panel.
    int IsOverInterface(std::int32_t x, std::int32_t y);
    /// Non-zero when the left button went down on the map far enough from its release.
    int IsDragSelecting();
    /// A left click on a unit (the clicked unit): selects, cycles or deselects. 3.
    int OnUnitClick(std::int32_t x, std::int32_t y);
    /// The left button released after a drag: selects the units in the box up to the point.
    void SelectInBox(std::int32_t x, std::int32_t y);
    void UpdateVisibility();
    void CheckVictory();
    /// The player's own unit: what the map's unit drawing asks.
    bool OwnsUnit(const CTQUnit& unit) const;
    void ShowWindowForSelection(std::int32_t mode);
    /// The year end's autosave step and the frame's correction of its countdown.
    void Autosave();
    void CorrectAutosaveCountdown();
    /// Shows the information window; a non-zero noTrail leaves the trail as it is.
    void ShowWindow(std::uint32_t window, std::int32_t noTrail);
    void LayoutButtons();
    /// The own ruler's arms, built anew when the ruler or the country changed.
    CCoatOfArms* GetOwnCoatOfArms();
    void UpdateOwnerCoatOfArms();
    void RebuildOwnCoatOfArms();
    void UpdateTooltip();
    void UpdateHover();
    /// The game-screen keys of a key release: 3 when taken, 0 when the key goes on.
    int HandleKey(CTQEvent* event);
    /// The Tab key in a session: opens the chat box, or gives the open one the focus.
    /// False outside a session, where the key is left to the others.
    bool OpenChatBox();
    /// The chat lines he has received, as shown over the map.
    const CChatShowText& GetChatText() const { return *chatText_; }
    /// The answer of a question box the player opened: OK to a quit question ends the
    /// game, for every machine when this one hosts the session. 3.
    int OnQuestionAnswer(CTQEvent* event);

    // Input and orders.
    /// What province, port, capital or construction lies under the screen point: code 0
    /// or 6..13; sets the clicked province where the code names one.
    int ClassifyProvinceAt(std::int32_t x, std::int32_t y);
    /// A right release on the map or the mini map orders the selection there: 3 when it
    /// acted, 0 when the event is no move order.
    int IssueMoveOrder(CTQEvent* event);
    /// Asks before disbanding: kind 0 the selected unit, 1 the selected division.
    void ConfirmDisband(std::int32_t kind);
    /// The player agreed: the kill and disband requests of the kind go out.
    void OnDisbandConfirmed(std::int32_t kind);
    /// The confirm dialog on screen from now on, in the place of the one before, which
    /// goes; the tooltip texts are emptied. It takes every event that reaches the
    /// handler's dialog step until it answers 1; the player owns it. Null: none.
    void ShowConfirmDialog(CConfirmDialog* dialog);
    CTQUnit* GetClickedUnit() const { return clickedUnit_; }
    std::int32_t GetClickedProvince() const { return clickedProvince_; }
    CDivision* GetSelectedDivision() const { return selectedDivision_; }
    void SetSelectedDivision(CDivision* division) { selectedDivision_ = division; }

private:
    /// The mark of the newest move order while its run lasts: the display list deletes
    /// it when the run ends, the next order or the player's end what is left of it.
    class MoveOrderMark;
    struct MoveOrderMarkSlot {
        MoveOrderMark* mark = nullptr;
        MoveOrderMarkSlot() = default;
        MoveOrderMarkSlot(const MoveOrderMarkSlot&) = delete;
        MoveOrderMarkSlot& operator=(const MoveOrderMarkSlot&) = delete;
        ~MoveOrderMarkSlot();
    };
    /// Unit classification passes: the map sprites (bars) of every country's armies and
    /// of the ports' ships, then the counters (figures). 0 when nothing decides.
    int ClassifyUnitSprites(CPoint map);
    int ClassifyPortShips(CPoint map);
    int ClassifyUnitCounters(std::int32_t x, std::int32_t y);
    /// Code 3 for an army the player commands, 4 for one in a province he sees, else 0.
    int ClassifySpriteHit(CTQUnit& unit);
    /// The own army after the selected one in its province's list, wrapping round; the
    /// list keeps its order (the host joins armies in that order).
    CTQUnit* NextOwnUnitInProvince(CTQUnit& selected);
    /// Page Up (step 1) and Page Down (-1): the country's army after or before the first
    /// selected one, wrapping round, selected alone and centred on.
    void StepThroughArmies(std::int32_t step);
    /// The digit's army group: stored from the selection with Control held, else
    /// selected again (centred on when it was the last one recalled).
    void UseArmyGroup(std::int32_t digit);
    /// Province ids a click or an order can name: 1..1002.
    static bool IsMapProvince(std::int32_t id);
    /// Empties the tooltip and drop-down texts.
    void ClearTextBuffers();
    /// Puts the run-once mark of a move order at the map point.
    void ShowMoveOrderMark(CPoint target);

    MoveOrderMarkSlot moveOrderMark_;

public:
    /// The game's end as this player sees it: the winner's or the loser's page of the menus
    /// by the end code his client identity keeps, titled by it; the game's windows gone.
    void ShowGameEnd();

    // Panel, map view and drawing.
    /// Back to the last window of the trail with its subject; nothing with an empty trail.
    void ShowPreviousWindow();
    /// The window shown, shown again without a trail entry.
    void RefreshWindow();
    /// Every button enabled, as far as the tutorial allows.
    void RefreshButtons();
    /// Keeps a copy of the map view for PopMapView.
    void PushMapView();
    /// The last copy back, its colours and fog; nothing when none is kept.
    void PopMapView();
    /// The crusade icon that fits the ruler.
    CSprite* GetCrusadeIcon() const;
    /// The header over the window shown, cut to its field.
    void SetHeaderText(const char* text);
    const char* GetHeaderText() const { return headerText_; }
    void AddPopup(CDrawable* popup);
    void RemovePopup(CDrawable* popup);
    /// The tooltip's frame window, made anew when the size on the grid of 8 changes.
    void ShowGridWindow(std::int32_t width, std::int32_t height);
    /// The tooltip and drop-down texts of this frame.
    const char* GetTooltipText() const { return textBufferA_; }
    const char* GetDropDownTextShown() const { return textBufferB_; }
    CCoatOfArms* GetOwnerCoatOfArms() const { return ownerCoatOfArms_; }
    std::uint32_t GetMapViewCount() const { return mapModeHistory_.GetCount(); }
    /// The window in the slot in place of the one there, which goes; the player owns it.
    void ReplaceWindow(std::uint32_t index, CInformationWindow* window);

    // Reactions to country events.
    /// A war of a vassal or an ally on the enemy asks the player to join.
    bool IsWarToAsk(const CTQCountry& enemy) const;

private:
    // Panel, map view and drawing.
    /// Steps 2 to 8 of showing a window: what showing it and going back share.
    void SwitchToWindow(std::uint32_t window);
    /// The lower edge of the interface's top panel piece, under which the windows stand.
    static std::int32_t PanelTopBottom();
    void DrawPanel();
    void DrawOverMap();
    void DrawSelectionMarks();
    void DrawTopBar();
    void DrawTooltipBox();
    /// The tooltip of the map under the mouse, by its classification code.
    void TellProvinceUnderMouse(int code);
    /// The sides last asked of the tooltip's frame window, which rounds them to its tiles.
    std::int32_t gridAskedWidth_ = 0;
    std::int32_t gridAskedHeight_ = 0;

    /// The player's drawable part in the display list: five entries, each drawing a
    /// part of the interface under its pass; events reach the player's handler.
    class DrawPart : public CDrawable {
    public:
        explicit DrawPart(CTQPlayer& player) : player_(player) {}
        int HandleEvent(CTQEvent* event) override;
        int Draw(std::int32_t pass) override;

    private:
        CTQPlayer& player_;
    };

    /// The construction's steps after the country base.
    void Build(std::int32_t slot);
    /// The destruction's steps before the country base; what was never built is passed over.
    void Release();
    /// Handler steps from the zoom buttons on, for an event the dispatcher and the
    /// pop-ups left.
    int HandleAfterDispatch(CTQEvent* event, std::uint32_t type, int r);
    /// The confirm dialog takes the event: 1 once it finishes, when it is deleted.
    int OfferToConfirmDialog(CTQEvent* event);
    /// The province dots' mode back to none.
    void CancelShowDots();
    /// The left button released on the map: 3 when taken.
    int HandleLeftRelease(std::int32_t x, std::int32_t y);
    void OnPortClick();
    void OnCapitalArmsClick();
    void OnPauseButton();
    void OnOwnCoatOfArms();
    void OnOwnerCoatOfArms();
    /// The game's start as this player sees it (his view, his windows); the country's own
    /// reaction to the event stays the base class's.
    void ShowGameStarted();
    void UpdateZoomButtons();
    /// Selects the capital, empties the trail, selects it again and shows its province window.
    void ShowCapitalWindow();
    /// Builds the sixteen information windows in their order of construction.
    void BuildWindows();
    /// Deletes the sixteen windows in index order.
    void DeleteWindows();
    /// The window shown, offered the event: its answer, 0 without one.
    int OfferToShownWindow(CTQEvent* event);
    /// Offers the event to every state selection of the trail, in order, their answers not used.
    void OfferToTrailAll(CTQEvent* event);
    /// Offers the event to the trail's selections in order while none took it: the last
    /// answer, 3 when one was clicked and its window shown again.
    int OfferToTrail(CTQEvent* event);
    void GoBackTo(CStateSelection* selection);
    /// Deletes every state selection of the trail.
    void ClearTrail();

    // The fields, in their order.
    InterfaceButtonTable buttonTable_{};                         ///< owned buttons, by button number
    std::int32_t shownLaw_ = -1;                                  ///< the law the map's mode 3 shows
    std::int32_t shownAdvanceGroup_ = -1;                         ///< the advance group of mode 4
    CCoatOfArms* ownCoatOfArms_ = nullptr;                        ///< owned; the player's ruler's arms
    CCharacter* ownCoatRuler_ = nullptr;                          ///< the ruler it was built for
    COverlapBox* rulerPortraitBox_ = nullptr;                     ///< owned
    CCoatOfArms* ownerCoatOfArms_ = nullptr;                      ///< owned; the selected province's owner's arms
    std::uint32_t ownerCoatCountryId_ = 0;
    std::uint32_t ownCoatCountryId_ = 0;
    CCharacter* ownerCoatRuler_ = nullptr;
    CSprite* crusadeIcon_ = nullptr;                              ///< owned
    CSprite* crusadeIntenseIcon_ = nullptr;                       ///< owned
    CTQBtn* pauseButton_ = nullptr;                               ///< owned
    CInfoBox* infoBox_ = nullptr;                                 ///< not owned
    std::uint32_t victoryReported_ = 0;
    CTQID mapModeSubject_{};                                      ///< what the window shown is about
    CNewListBox* listBox_ = nullptr;                              ///< owned
    CTQSelectedUnitList* reorgUnits_ = nullptr;                   ///< not owned
    CTQSelectedUnitList* secondSelection_ = nullptr;              ///< owned
    CWindow* modalWindow_ = nullptr;                              ///< owned; the reorganisation window
    CSpriteList popups_;                                          ///< named "d"; each pop-up unlinks itself as it goes
    CConfirmDialog* confirmDialog_ = nullptr;                     ///< owned
    CTQPauseHandler* pauseHandler_ = nullptr;                     ///< owned
    std::unique_ptr<CChatShowText> chatText_;                     ///< the chat lines received
    CSprite* hoverPanel_ = nullptr;                               ///< owned
    CWindow* gridWindow_ = nullptr;                               ///< owned
    CList<CStateSelection*> stateSelections_;                     ///< the trail; elements owned
    std::uint32_t dialogOpen_ = 0;                                ///< the window-pause flag
    CTQCountry* viewedCountry_ = nullptr;                         ///< this player once built
    char textBufferA_[kTextBufferSize] = {};                      ///< the tooltip text
    char textBufferB_[kTextBufferSize] = {};                      ///< the drop-down text
    std::array<CInformationWindow*, kWindowCount> windows_{};    ///< owned
    CSprite* topBar_ = nullptr;                                   ///< owned
    CSprite* prestigeIcon_ = nullptr;                             ///< owned
    CSprite* pietyIcon_ = nullptr;                                ///< owned
    CSprite* moneyIcon_ = nullptr;                                ///< owned
    CSpriteWorld* statusBarSelect_ = nullptr;                     ///< owned
    CTQSelectedUnitList* selectedUnits_ = nullptr;                ///< owned
    std::uint32_t currentWindow_ = 0;                             ///< index into windows_
    CTQUnit* clickedUnit_ = nullptr;
    std::int32_t clickedProvince_ = 0;
    CStack<MapModeRecord*> mapModeHistory_;                       ///< elements owned
    std::uint32_t refreshRequested_ = 0;
    std::int32_t dragStartX_ = 0;
    std::int32_t dragStartY_ = 0;
    std::uint32_t dragging_ = 0;
    std::uint32_t dragNormalized_ = 0;
    CDivision* selectedDivision_ = nullptr;
    /// The digit keys' saved selections, as unit ids: the interface state's, which the
    /// save code writes and reads.
    std::array<std::vector<CTQID>, kUnitGroupCount>& unitGroups_;
    std::int32_t lastRecalledGroup_ = -1;
    std::array<CSpriteWorld*, kSelectionMarkCount> selectionMarks_{}; ///< owned
    CSprite* header_ = nullptr;                                   ///< owned
    char headerText_[kHeaderTextSize] = {};
    std::uint32_t autosaveNotice_ = 0;
    std::int32_t autosaveCountdown_ = -1;

    DrawPart drawPart_{*this};
    /// The handle through which the map's unit drawing draws the second selection mark
    /// at a selected army; it owns that mark.
    std::unique_ptr<SpriteHandle> selectionMarker_;
};

/// The local player; null while no game runs.
CTQPlayer* GetLocalPlayer();

/// Lets CreateCountryObject make the local player's country as CTQPlayer.
void InstallLocalPlayerCountry();
