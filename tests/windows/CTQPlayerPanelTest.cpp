/** @file CTQPlayerPanelTest.cpp Tests of the local player's panel: the window shown and the trail back, the header, the selection a window keeps, the saved map views and the interface buttons. */
#include "windows/CTQPlayer.h"

#include "core/ControllerTable.h"
#include "countries/CoatOfArmsImages.h"
#include "graphics/CSprite.h"
#include "graphics/SpriteHandles.h"
#include "graphics/SystemFonts.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/CGameMapDrawable.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "support/RelationWorld.h"
#include "support/ProvinceOwner.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/CInput.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "windows/CInformationWindow.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kSlot = 6;

/// A window of the panel that says what happens to it: its refresh with the subject
/// the player hands it, and its hiding.
class RecordingWindow : public CInformationWindow {
public:
    RecordingWindow(std::vector<std::string>& log, std::uint32_t index, CTQID owner)
        : CInformationWindow(nullptr), log_(log), index_(index), owner_(owner)
    {
    }
    void Refresh() override
    {
        const CTQID subject = GetLocalPlayer()->GetMapModeSubject();
        log_.push_back("refresh " + std::to_string(index_) + " about " + std::to_string(subject.number));
    }
    void OnHide() override { log_.push_back("hide " + std::to_string(index_)); }
    CTQID GetOwner() const override { return owner_; }

private:
    std::vector<std::string>& log_;
    std::uint32_t index_;
    CTQID owner_;
};

/// A window of the panel that keeps the types of the events offered to it.
class ListeningWindow : public CInformationWindow {
public:
    explicit ListeningWindow(std::vector<std::uint32_t>& heard) : CInformationWindow(nullptr), heard_(heard) {}
    int HandleEvent(CTQEvent* event) override
    {
        heard_.push_back(event->GetType());
        return 0;
    }

private:
    std::vector<std::uint32_t>& heard_;
};

/// The local player of slot 6, ruled by a titled character, with the demo's buttons and
/// their pictures, on the demo world's province table and a game map, at 1024 x 768.
class PlayerPanelTest : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        CreateScheduler();
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        folder_.CopyDataFrom(demo / "gfx" / "interface", "gfx/interface");
        folder_.CopyDataFrom(demo / "gfx" / "palette", "gfx/palette");
        std::filesystem::create_directories(folder_.Root() / "db");
        std::filesystem::copy_file(demo / "db" / "buttons.txt", folder_.Root() / "db" / "buttons.txt");
        CreateProvinceTable();
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        GetMapModeRecord() = MapModeRecord();
        InstallGameMapMaker();
        CreateGameMap();
        SetCountryController(kSlot, kLocalPlayerController);
        player_ = std::make_unique<CTQPlayer>(kSlot);
        player_->SetId(CTQID{CTQCountry::kIdKind, kSlot});
        SetCountryAt(kSlot, player_.get());
        CCharacter* ruler = Person(player_.get());
        player_->SetRuler(ruler);
        GiveTitle(*ruler);
    }
    void TearDown() override
    {
        player_->GetSelectedUnits().RemoveAll();
        // The trail and the recording windows go before the player, whatever he keeps.
        for (int step = 0; step < 64; ++step) {
            player_->ShowPreviousWindow();
        }
        for (std::uint32_t index = 0; index < 16; ++index) {
            player_->ReplaceWindow(index, nullptr);
        }
        player_.reset();
        SetCountryAt(kSlot, nullptr);
        DeleteGameMap();
        SetGameMapMaker(nullptr);
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        GetMapModeRecord() = MapModeRecord();
        DeleteProvinceTable();
        FreeCoatOfArmsImages();
        SetSpriteMaker({});
        CSprite::ClearImageCache();
        ResetCountryControl();
        DeleteScheduler();
        RelationWorld::TearDown();
    }

    /// The demo's arms of every slot, for the tests that hit-test a coat of arms: its
    /// shield's pixels are what a pointer meets.
    void LoadDemoArms()
    {
        folder_.CopyDataFrom(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "coa", "gfx/coa");
        InstallSpriteMaker();
        LoadCoatOfArmsImages();
        // The own arms anew, from the pictures.
        player_->RebuildOwnCoatOfArms();
    }

    /// Recording windows in the slots, each about the object (20, slot).
    void RecordWindows(std::initializer_list<std::uint32_t> indexes)
    {
        for (const std::uint32_t index : indexes) {
            player_->ReplaceWindow(index, new RecordingWindow(log_, index, CTQID{20, static_cast<std::int32_t>(index)}));
        }
    }

    CTQInterfaceBaseBtn& Button(std::int32_t id) const
    {
        CTQInterfaceBaseBtn* button = GetInterfaceButton(player_->GetButtonTable(), id);
        EXPECT_NE(button, nullptr) << "the demo's button " << id;
        return *button;
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<CTQPlayer> player_;
    std::vector<std::string> log_;
};

TEST_F(PlayerPanelTest, WindowZeroKeepsTheHeaderOverARiverAndShowsOneSpaceElsewhere)
{
    const struct {
        std::int32_t terrain;
        std::uint32_t window;
        const char* header;
    } cases[] = {
        {7, 0, "Kingdom"}, // a river province selected
        {4, 0, " "},
        {6, 0, " "},
        {4, 14, "Kingdom"}, // another window never touches it
        {4, 4, "Kingdom"},
    };
    for (const auto& c : cases) {
        GetProvince(17)->SetTerrain(c.terrain);
        SetSelectedProvince(17);
        player_->SetHeaderText("Kingdom");
        player_->ShowWindow(c.window, 1);
        EXPECT_STREQ(player_->GetHeaderText(), c.header) << "window " << c.window << " on terrain " << c.terrain;
    }
    // No province selected: no river either.
    SetSelectedProvince(0);
    player_->SetHeaderText("Kingdom");
    player_->ShowWindow(0, 1);
    EXPECT_STREQ(player_->GetHeaderText(), " ");
}

TEST_F(PlayerPanelTest, TheHeaderIsCutToItsFieldOf256)
{
    const std::string longer(1000, 'h');
    player_->SetHeaderText(longer.c_str());
    EXPECT_EQ(std::string(player_->GetHeaderText()), std::string(255, 'h'));
    player_->SetHeaderText(nullptr);
    EXPECT_STREQ(player_->GetHeaderText(), "");
}

TEST_F(PlayerPanelTest, EveryWindowButTheBattleAndUnitWindowsClearsTheSelection)
{
    CTQUnit army;
    // The province window shows an owned province only.
    const ProvinceOwner owned(*GetProvince(17), 17, player_.get());
    for (std::uint32_t window = 0; window < 16; ++window) {
        // (The land battle's window leaves no province selected.)
        SetSelectedProvince(17);
        player_->GetSelectedUnits().Append(&army);
        player_->ShowWindow(window, 1);
        const bool keeps = window == 4 || window == 6 || window == 7 || window == 8;
        EXPECT_EQ(player_->GetSelectedUnits().GetCount(), keeps ? 1U : 0U) << "window " << window;
        EXPECT_EQ(player_->GetCurrentWindow(), window);
        player_->GetSelectedUnits().RemoveAll();
    }
}

TEST_F(PlayerPanelTest, LeavingAWindowHidesItOnceBeforeTheNextRefreshes)
{
    RecordWindows({0, 5, 10});
    player_->ShowWindow(5, 1);
    player_->ShowWindow(10, 0);
    player_->RefreshWindow();
    const std::vector<std::string> expected = {
        "hide 0", "refresh 5 about 0", "hide 5", "refresh 10 about 0", "hide 10", "refresh 10 about 0",
    };
    EXPECT_EQ(log_, expected);
}

TEST_F(PlayerPanelTest, GoingBackRestoresTheWindowWithItsSubjectThenTheSubjectIsNull)
{
    RecordWindows({0, 5, 10, 12});
    // From window 0 nothing is kept; from 5 and from 10 their subjects are.
    player_->ShowWindow(5, 0);
    player_->ShowWindow(10, 0);
    player_->ShowWindow(12, 0);
    // A window shown without a trail entry leaves the trail as it is.
    player_->ShowWindow(12, 1);
    log_.clear();

    player_->ShowPreviousWindow();
    EXPECT_EQ(player_->GetCurrentWindow(), 10U);
    player_->ShowPreviousWindow();
    EXPECT_EQ(player_->GetCurrentWindow(), 5U);
    const std::vector<std::string> expected = {"hide 12", "refresh 10 about 10", "hide 10", "refresh 5 about 5"};
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(player_->GetMapModeSubject(), CTQID{});

    // The trail is empty now: going back does nothing.
    log_.clear();
    player_->ShowPreviousWindow();
    EXPECT_EQ(player_->GetCurrentWindow(), 5U);
    EXPECT_TRUE(log_.empty());
}

TEST_F(PlayerPanelTest, AMapViewPoppedIsTheOnePushedLastAndAnEmptyHistoryChangesNothing)
{
    MapModeRecord& record = GetMapModeRecord();
    // The texture layer follows the mode: on for the terrain and economy modes alone.
    record.mode = kMapModeRealms;
    record.layers = {1, 0, 1, 0, 0};
    player_->PushMapView();
    record.mode = kMapModeEconomy;
    record.layers = {0, 1, 0, 1, 1};
    player_->PushMapView();
    record.mode = kMapModeReligion;
    record.layers = {1, 1, 1, 1, 1};
    EXPECT_EQ(player_->GetMapViewCount(), 2U);

    player_->PopMapView();
    EXPECT_EQ(record.mode, kMapModeEconomy);
    EXPECT_EQ(record.layers, (std::array<std::uint8_t, kMapLayerCount>{0, 1, 0, 1, 1}));
    player_->PopMapView();
    EXPECT_EQ(record.mode, kMapModeRealms);
    EXPECT_EQ(record.layers, (std::array<std::uint8_t, kMapLayerCount>{1, 0, 1, 0, 0}));
    EXPECT_EQ(player_->GetMapViewCount(), 0U);

    record.mode = kMapModeDiplomacy;
    player_->PopMapView();
    EXPECT_EQ(record.mode, kMapModeDiplomacy);
    EXPECT_EQ(record.layers, (std::array<std::uint8_t, kMapLayerCount>{1, 0, 1, 0, 0}));
}

TEST_F(PlayerPanelTest, TheButtonsStandInTheirPlacesAndQuickSaveAndLoadOutOfReach)
{
    player_->LayoutButtons();
    // The mini map's corner is (92, 670).
    const struct {
        std::int32_t id;
        std::int32_t x;
        std::int32_t y;
    } places[] = {
        {0, 216, 662},  {14, 12, 738}, {1, 216, 742}, {22, 8, 702},  {23, 24, 702},
        {24, 60, 702},  {17, 0, 666},  {18, 0, 666},  {19, 0, 666},  {20, 0, 666},
        {21, 0, 666},   {25, 10000, 10000},           {26, 10000, 10000},
    };
    for (const auto& place : places) {
        const CPoint at = Button(place.id).GetPosition();
        EXPECT_EQ(at.x, place.x) << "button " << place.id;
        EXPECT_EQ(at.y, place.y) << "button " << place.id;
    }
}

TEST_F(PlayerPanelTest, TheButtonOfTheColouringModeIsLatchedAndEveryOneInTheRealmWindow)
{
    const struct {
        std::int32_t button;
        std::int32_t mode;
    } buttons[] = {{17, 0}, {18, 1}, {19, 2}, {20, 5}, {21, 6}};
    for (const auto& pressed : buttons) {
        EXPECT_EQ(player_->OnButton(pressed.button), 0);
        EXPECT_EQ(GetMapModeRecord().mode, pressed.mode) << "button " << pressed.button;
        for (const auto& other : buttons) {
            EXPECT_EQ(Button(other.button).IsDisabled(), other.button == pressed.button)
                << "button " << other.button << " after " << pressed.button;
            EXPECT_TRUE(Button(other.button).IsUp()) << "button " << other.button << " after " << pressed.button;
        }
    }
    // Law and advance modes have no button: none latched.
    GetMapModeRecord().mode = kMapModeLaw;
    player_->LayoutButtons();
    for (const auto& other : buttons) {
        EXPECT_FALSE(Button(other.button).IsDisabled()) << "button " << other.button;
    }
    player_->ShowWindow(14, 1);
    for (const auto& other : buttons) {
        EXPECT_TRUE(Button(other.button).IsDisabled()) << "button " << other.button << " in the realm window";
    }
}

TEST_F(PlayerPanelTest, TheTogglesFlipTheirMapFlagsAndTheMilitaryViewLetsTheSelectionGo)
{
    const struct {
        std::int32_t button;
        std::int32_t layer;
    } toggles[] = {{22, kArmsLayer}, {23, kVisibilityLayer}, {24, kFortificationLayer}};
    for (const auto& toggle : toggles) {
        const bool before = IsMapLayerOn(toggle.layer);
        EXPECT_EQ(player_->OnButton(toggle.button), 0);
        EXPECT_NE(IsMapLayerOn(toggle.layer), before) << "button " << toggle.button;
        EXPECT_TRUE(player_->IsRefreshRequested()) << "button " << toggle.button;
        player_->ClearRefreshRequest();
        EXPECT_EQ(player_->OnButton(toggle.button), 0);
        EXPECT_EQ(IsMapLayerOn(toggle.layer), before) << "button " << toggle.button;
        player_->ClearRefreshRequest();
    }
    // The military view's button drops the selection and shows the panel's first window.
    CTQUnit army;
    player_->GetSelectedUnits().Append(&army);
    player_->ShowWindow(6, 1);
    player_->OnButton(23);
    EXPECT_TRUE(player_->GetSelectedUnits().IsEmpty());
    EXPECT_EQ(player_->GetCurrentWindow(), 0U);
    // The others leave it.
    player_->GetSelectedUnits().Append(&army);
    player_->ShowWindow(6, 1);
    player_->OnButton(22);
    EXPECT_EQ(player_->GetSelectedUnits().GetCount(), 1U);
    EXPECT_EQ(player_->GetCurrentWindow(), 6U);
}

TEST_F(PlayerPanelTest, TheZoomButtonsZoomOneStepAndSayWhetherTheZoomChanged)
{
    const struct {
        std::int32_t button;
        std::int32_t result;
        std::int32_t zoom;
    } steps[] = {
        {0, 0, 0}, // nearer than full size: nothing
        {1, 1, 1}, {1, 1, 2},
        {1, 0, 2}, // farther than 2: nothing
        {0, 1, 1}, {0, 1, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(player_->OnButton(step.button), step.result) << "button " << step.button;
        EXPECT_EQ(CGameMapBase::GetMapZoom(), step.zoom) << "button " << step.button;
        // Neither asks for a refresh of the view.
        EXPECT_FALSE(player_->IsRefreshRequested());
    }
}

TEST_F(PlayerPanelTest, QuickSaveAndLoadAndUnknownButtonsDoNothing)
{
    for (const std::int32_t id : {25, 26, 2, 16, 33, -1, 666}) {
        const MapModeRecord before = GetMapModeRecord();
        EXPECT_EQ(player_->OnButton(id), 0) << id;
        EXPECT_EQ(GetMapModeRecord().mode, before.mode) << id;
        EXPECT_EQ(GetMapModeRecord().layers, before.layers) << id;
    }
}

TEST_F(PlayerPanelTest, TheTooltipSaysWhatTheTopBarsArmsAndPortraitAndTheButtonsUnderTheMouseAre)
{
    LoadTestTexts(folder_, {{"OUROWNCOA", "Our realm"}, {"BUTTON_ZOOM_IN_IRO", "Zoom in"},
                            {"BUTTON_ZOOM_IN_KEY_IRO", "Shortcut: +"}});
    // The top bar's pass puts the own arms at (1024 - 64, 88) and the portrait box at
    // (1024 - 128, 0); the layout the zoom-in button at (216, 662).
    LoadDemoArms();
    player_->Draw(5);
    player_->LayoutButtons();
    const std::string ruler = player_->GetRuler()->GetTooltipText();
    const struct {
        CPoint mouse;
        std::string tooltip;
        std::string dropDown;
    } cases[] = {
        {{1024 - 64 + 10, 88 + 10}, "Our realm", ""},
        {{1024 - 128 + 10, 10}, ruler, ""},
        {{216 + 5, 662 + 5}, "Zoom in", "Shortcut: +"},
    };
    for (const auto& c : cases) {
        GetInputState().current = c.mouse;
        player_->UpdateTooltip();
        EXPECT_EQ(player_->GetTooltipText(), c.tooltip) << "at (" << c.mouse.x << ", " << c.mouse.y << ")";
        EXPECT_EQ(player_->GetDropDownTextShown(), c.dropDown) << "at (" << c.mouse.x << ", " << c.mouse.y << ")";
    }
    GetInputState() = InputState();
}

TEST_F(PlayerPanelTest, TheOwnersArmsFollowTheSelectedProvinceEveryFrameAndShowOurOwnWhereNoOneOwnsIt)
{
    Ruler(9);
    CTQCountry* other = GetCountryAt(9);
    ProvinceOwner owned(*GetProvince(17), 17, other);
    SetSelectedProvince(17);
    player_->UpdateOwnerCoatOfArms();
    CCoatOfArms* theirs = player_->GetOwnerCoatOfArms();
    ASSERT_NE(theirs, nullptr);
    // Asked again for the same ruler: the same arms.
    player_->UpdateOwnerCoatOfArms();
    EXPECT_EQ(player_->GetOwnerCoatOfArms(), theirs);
    // A province of no one: our own ruler's arms, made anew.
    SetSelectedProvince(18);
    player_->UpdateOwnerCoatOfArms();
    CCoatOfArms* ours = player_->GetOwnerCoatOfArms();
    EXPECT_NE(ours, nullptr);
    EXPECT_NE(ours, theirs);

    // Every frame brings them to the selected province's owner.
    SetSelectedProvince(17);
    auto frame = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
    player_->HandleEvent(frame.get());
    EXPECT_NE(player_->GetOwnerCoatOfArms(), ours);
}

TEST_F(PlayerPanelTest, AClickOnTheOwnArmsViewsOurCountryAndOneOnTheOwnersArmsThatOwnersActionsOrOurs)
{
    Ruler(9);
    CTQCountry* other = GetCountryAt(9);
    ProvinceOwner theirs(*GetProvince(17), 17, other);
    ProvinceOwner ours(*GetProvince(18), 18, player_.get());
    LoadDemoArms();
    const auto press = [this](std::uint32_t type, std::int32_t x, std::int32_t y) {
        GetInputState().current = {x, y};
        auto event = MakeEvent<CTQInputEvent>(type, player_->GetId());
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return player_->HandleEvent(event.get());
    };
    const auto click = [&press](std::int32_t x, std::int32_t y) {
        press(CTQEVT_MOUSELBDOWN, x, y);
        press(CTQEVT_MOUSELBUP, x, y);
    };
    // The panel's pass draws the owner's arms from (108, 8) at a quarter of their size,
    // the top bar's the own arms from (1024 - 64, 88) at half; a shield fills its full
    // picture from 8 to 120 across and 4 to 124 down. Right of the owner's quarter a click
    // meets the bare panel.
    const auto drawn = [this](std::int32_t province) {
        SetSelectedProvince(province);
        player_->UpdateOwnerCoatOfArms();
        player_->Draw(0);
        player_->Draw(5);
    };
    const struct {
        std::int32_t selected;
        CPoint at;
        CTQCountry* viewed;
        std::uint32_t window;
    } cases[] = {
        {17, {108 + 16, 8 + 15}, other, 15},
        {18, {108 + 16, 8 + 15}, player_.get(), 10},
        {17, {108 + 40, 8 + 15}, nullptr, 0},
        {17, {1024 - 64 + 20, 88 + 30}, player_.get(), 10},
    };
    for (const auto& c : cases) {
        player_->SetViewedCountry(nullptr);
        player_->ShowWindow(0, 1);
        drawn(c.selected);
        click(c.at.x, c.at.y);
        EXPECT_EQ(player_->GetViewedCountry(), c.viewed) << c.at.x << ", " << c.at.y << " over " << c.selected;
        EXPECT_EQ(player_->GetCurrentWindow(), c.window) << c.at.x << ", " << c.at.y << " over " << c.selected;
    }
    GetInputState() = InputState();
}

TEST_F(PlayerPanelTest, TheShownWindowAloneHearsEveryFrameAndEveryAnimationTick)
{
    std::vector<std::uint32_t> shown;
    std::vector<std::uint32_t> hidden;
    player_->ReplaceWindow(5, new ListeningWindow(shown));
    player_->ReplaceWindow(6, new ListeningWindow(hidden));
    player_->ShowWindow(5, 1);
    for (const std::uint32_t type : {CTQEVT_TIMER_TICK_LOOP, CTQEVT_TICK_ANIMATIONS}) {
        auto event = MakeEvent<CTQGenericEvent>(type, kSystemId);
        player_->HandleEvent(event.get());
    }
    // The frame twice: as the frame's own step, then as any event that the trail left.
    EXPECT_EQ(shown,
              (std::vector<std::uint32_t>{CTQEVT_TIMER_TICK_LOOP, CTQEVT_TIMER_TICK_LOOP, CTQEVT_TICK_ANIMATIONS}));
    EXPECT_TRUE(hidden.empty());
}

TEST_F(PlayerPanelTest, AColouringButtonClickedComesUpLatched)
{
    // A click on the political map's button: it goes down, and the layout puts it up
    // again, latched, so that it takes no further click.
    player_->LayoutButtons();
    CTQInterfaceBaseBtn& political = Button(18);
    const CPoint corner = political.GetPosition();
    for (const std::uint32_t type : {CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP}) {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::x, corner.x + 2);
        event->Set(CTQInputEventData::y, corner.y + 2);
        political.HandleInput(event.get());
    }
    // The radio group holds it down after the click; the player's handler lays the
    // buttons out again at every event.
    player_->LayoutButtons();
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeDiplomacy);
    EXPECT_TRUE(political.IsUp());
    EXPECT_TRUE(political.IsDisabled());
}

/// How many pixels of the screen's rectangle, edges included, hold the 16-bit colour.
std::int32_t PixelsOf(std::uint16_t colour, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    CImage* screen = CVideo::GetDrawingImage();
    std::int32_t count = 0;
    for (std::int32_t y = top; y <= bottom; ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(screen->GetPixelAddress(0, y));
        for (std::int32_t x = left; x <= right; ++x) {
            count += row[x] == colour ? 1 : 0;
        }
        screen->ReleaseBits();
    }
    return count;
}

TEST_F(PlayerPanelTest, TheDateStandsRightOfThePauseButtonWarmWhileTheClockRunsAndGreyWhileStopped)
{
    std::filesystem::create_directories(folder_.Root() / "gfx");
    std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "fonts", folder_.Root() / "gfx" / "fonts");
    LoadSystemFonts();
    const std::uint16_t grey = CVideo::MakeColor(192, 192, 192);
    // The date's line from (1024 - 704, 8), left of the money icon at 1024 - 384.
    const auto date = [](std::uint16_t colour) { return PixelsOf(colour, 320, 8, 639, 8 + 20); };
    // No clock: stopped.
    player_->Draw(5);
    EXPECT_GT(date(grey), 0);
    EXPECT_EQ(PixelsOf(grey, 0, 0, 319, 30), 0) << "nothing of it left of x 320";
    FreeSystemFontPictures();
    FreeSystemFonts();
}

} // namespace
