/** @file CHProvinceWindowTest.cpp Tests of the province window: which province it shows, the siege view's strength bar and castle, build mode and its buttons, the construction bar, the levy, pillage and cancelling, the estate banners and the window's texts. */
#include "windows/CHProvinceWindow.h"

#include "data/FormatText.h"
#include "events/EventTypes.h"
#include "graphics/CImageNode.h"
#include "events/GenericEvents.h"
#include "platform/sound/CSimpleSound.h"
#include "platform/sound/PlaySample.h"
#include "support/PlayingSamples.h"
#include "platform/win32/Timer.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"
#include "widgets/BoxInput.h"
#include "widgets/CCancelProvincialBuildConfirmDialog.h"
#include "widgets/COverlapBox.h"
#include "widgets/GenericButtonSets.h"
#include "graphics/SpriteHandles.h"
#include "widgets/CTQStatusBar.h"
#include "world/CProvinceImprovementType.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceImprovementTable.h"

#include "DrawnText.h"
#include "PlayerWorld.h"
#include "RecordedOrders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The time the installed time source returns. It stands still unless SetUp or PassTicks moves it,
// so waiting times in these tests are exact.
Tarsk::TimerClock::time_point g_now;
// The ticks gone since g_start, kept as a total so that rounding in PassTicks does not add up from
// call to call.
std::int64_t g_ticks = 0;
/// Each test's clock starts an hour after the last one's: one time of the next siege
/// sound serves the whole program.
Tarsk::TimerClock::time_point g_start = Tarsk::TimerClock::time_point{} + std::chrono::hours(200000);

// These are indices of improvement types, as GetProvinceImprovementType and the improvement
// tuple's Set take them. Reports list improvements in this order too.
constexpr int kChurch = 26;
constexpr int kHillFort = 39;
constexpr int kMediumCastle = 41;
constexpr int kHugeCastle = 43;

/// An order the window sent, as the host or the scheduler got it.
struct Order {
    std::uint32_t type;
    std::int32_t province;
    // The second number of the event, whole or float, or 0 for an event that carries the province
    // alone. A double holds either exactly, so expected float amounts must be written with an F:
    // -0.06 as a double would not equal -0.06F.
    double value;

    bool operator==(const Order&) const = default;
    // GoogleTest finds this through the argument's type and prints a failed comparison readably
    // instead of as raw bytes.
    friend void PrintTo(const Order& order, std::ostream* out)
    {
        *out << order.type << " (" << order.province << ", " << order.value << ")";
    }
};

/// The local player's province window over his capital, province 1 ("Ard", plains), at
/// the screen's corner on 1024 x 768 paper: pictures of flat colours of their own, the
/// church (index 26) with its icon at (40, 60) and its build button, and the texts of
/// the keys in brackets.
class ProvinceWindowTest : public PlayerWorld {
protected:
    // The components of these colours are multiples of 8, so they lose nothing when packed into 16
    // bits, and different colours stay different in the pixel checks.
    static constexpr TestColour kPlains = {152, 168, 80};
    static constexpr TestColour kPanel = {176, 152, 112};
    static constexpr TestColour kSiegeBackground = {96, 80, 64};
    static constexpr TestColour kSiegeFrame = {40, 32, 24};
    static constexpr TestColour kPeasantBanner = {136, 96, 48};
    static constexpr TestColour kPower = {200, 64, 200};
    static constexpr TestColour kPowerEdge = {248, 64, 200};
    static constexpr TestColour kChurchIcon = {224, 224, 232};
    // One colour for each frame of a button picture, from left to right, so a pixel tells which
    // frame was drawn.
    static constexpr TestColour kBuildFrames[4] = {{8, 200, 8}, {8, 160, 8}, {8, 120, 8}, {64, 64, 64}};
    static constexpr TestColour kCastles[6] = {{16, 16, 16}, {48, 48, 48}, {80, 80, 80},
                                               {112, 112, 112}, {144, 144, 144}, {176, 176, 176}};

    // The order matters: pictures before the player's windows, the sprite maker before the
    // improvements whose bitmaps it serves, and a new province window at the end, when the data it
    // is built from is there.
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        // Before the player's own windows load them.
        WritePictures();
        PlayerWorld::SetUp();
        // Twelve months of 30 days make the 360 days that the construction tests count with.
        folder_.Write("db/provinceimprovements.txt", "church = { construction_time = 12 }\n");
        folder_.Write("gfx/provinceimprovements.txt",
                      "church = { x_offset = 40 y_offset = 60 completed_bitmap = \"gfx\\icons\\church.bmp\"\n"
                      "  possible_bitmap = \"gfx\\icons\\build.bmp\" }\n");
        InstallSpriteMaker();
        LoadProvinceImprovements();
        CreateFontDatabase();
        fonts_ = std::make_unique<WindowFonts>(folder_);
        LoadGenericButtonSets();
        // Most texts are their own key in brackets, so a tooltip shows which keys it was put
        // together from. Those with %.0f keep the place for their figure.
        LoadTestTexts(folder_, {{"NONE", "None"},
                                {"IW_PROV_PILLAGE_ACTION", "Pillage"},
                                {"IW_BUILDING", "[IW_BUILDING]"},
                                {"IW_BUILDING_CANCEL", "[IW_BUILDING_CANCEL]"},
                                {"IW_LESS_THAN_1", "[IW_LESS_THAN_1]"},
                                {"MONTH_REMAINING", "[MONTH_REMAINING]"},
                                {"MONTHS_REMAINING", "[MONTHS_REMAINING]"},
                                {"IW_PROV_BASEINC", "[BASE %.0f]"},
                                {"DEMESNE_EFF", "[DEMESNE_EFF]"},
                                {"RULER_EFF", "[RULER_EFF]"},
                                {"TOTAL_EFFECT", "[TOTAL %.0f]"},
                                {"RELIGION_DESC", "[RELIGION_DESC]"},
                                {"CULTURES_DESC", "[CULTURES_DESC]"},
                                {"NOFORT_EXPLANATION", "[NOFORT_EXPLANATION]"},
                                {"PI_CHURCH", "[PI_CHURCH]"},
                                {"PI_HILL_FORT_DESC", "[PI_HILL_FORT_DESC]"}});
        BuildStatusBarColours();
        g_ticks = 0;
        // An hour is 3600 x 60 = 216000 ticks, far more than the 480 between two siege sounds, so
        // no test has to wait out a sound of the one before. The start must move before g_now is
        // taken from it.
        g_start += std::chrono::hours(1);
        g_now = g_start;
        // The lambda reads g_now at each call, so later changes by PassTicks take effect without
        // installing it again.
        Tarsk::SetTimeSource([] { return g_now; });
        CProvince& capital = Owned(1, player_.get());
        capital.SetName("Ard");
        player_->SetCapitalId(1);
        // The foreign province: owned by the other country until a test gives its control to the
        // player.
        Owned(2, &b_);
        // The window of the game's start was made before the improvements were read.
        player_->ReplaceWindow(CTQPlayer::kProvinceWindow, new CHProvinceWindow(player_.get()));
        // The window is fetched back from the player, who keeps it. The fixture only borrows the
        // pointer and must not delete it.
        window_ = dynamic_cast<CHProvinceWindow*>(player_->GetWindow(CTQPlayer::kProvinceWindow));
        ASSERT_NE(window_, nullptr);
        Show(1);
    }

    // What SetUp made is taken down before the base fixture goes. Clearing the time source first
    // puts an end to the use of g_now.
    void TearDown() override
    {
        Tarsk::SetTimeSource({});
        FreeGenericButtonSets();
        // Released by hand, since as a member it would be destroyed only after TearDown, when the
        // font database is already gone.
        fonts_.reset();
        DeleteFontDatabase();
        UnloadProvinceImprovements();
        SetSpriteMaker({});
        PlayerWorld::TearDown();
    }

    // The sizes here are part of the tests: the coordinates checked further down follow from them,
    // so a change of a picture's size moves the expected pixels too.
    void WritePictures()
    {
        folder_.Write("gfx/interface/prov_bground_plains.bmp", FlatBitmap(244, 264, kPlains));
        folder_.Write("gfx/interface/prov_info.bmp", FlatBitmap(196, 190, kPanel));
        folder_.Write("gfx/interface/siege_bg.bmp", FlatBitmap(244, 300, kSiegeBackground));
        // 140 wide: the strength bar has 132 pixels.
        folder_.Write("gfx/interface/siege_progress.bmp", FlatBitmap(140, 24, kSiegeFrame));
        folder_.Write("gfx/interface/prov_banners1.bmp", FlatBitmap(48, 120, kPeasantBanner));
        folder_.Write("gfx/interface/prov_banners4.bmp", FlatBitmap(48, 120, {232, 224, 200}));
        // 8 x 4 icons; the buttons 16 wide a frame.
        // The power icon's first column of its own colour, so that icons drawn over each
        // other still show where each starts.
        folder_.Write("gfx/interface/icon_power.bmp",
                      ColumnsBitmap(8, 4, [](std::int32_t x) { return x == 0 ? kPowerEdge : kPower; }));
        folder_.Write("gfx/interface/middle.bmp", FlatBitmap(244, 8, {0, 0, 16}));
        // Four frames of 16 columns: x / 16 gives 0 for columns 0 to 15 and 3 for columns 48 to
        // 63.
        folder_.Write("gfx/interface/btn_addpower.bmp",
                      ColumnsBitmap(64, 16, [](std::int32_t x) { return kBuildFrames[x / 16]; }));
        folder_.Write("gfx/interface/unit_iro.bmp", FlatBitmap(40, 40, {0, 0, 8}));
        folder_.Write("gfx/map/units/bmp/build.bmp", FlatBitmap(29 * 32, 32, {200, 168, 96}));
        // Width and height tell the levels apart as well as the colour does: level 0 is 20 x 10,
        // level 3 is 32 x 16 and level 5 is 40 x 20.
        for (int level = 0; level < 6; ++level) {
            // Each taller than the one before: the castle stands on row 571.
            folder_.Write("gfx/map/castle" + std::to_string(level) + ".bmp",
                          FlatBitmap(20 + 4 * level, 10 + 2 * level, kCastles[level]));
        }
        folder_.Write("gfx/icons/church.bmp", FlatBitmap(20, 10, kChurchIcon));
        // Here a frame is 12 wide and 12 high, so the build button placed at (40, 60) covers
        // columns 40 to 51 and rows 60 to 71.
        folder_.Write("gfx/icons/build.bmp", ColumnsBitmap(48, 12, [](std::int32_t x) { return kBuildFrames[x / 12]; }));
        folder_.Write("gfx/interface/BDG_UC.bmp", FlatBitmap(8, 4, {248, 0, 0}));
        // Four states of three pieces each, twelve files in all.
        for (const char* frame : {"plain", "over", "down", "dis"}) {
            for (const char* piece : {"l", "c", "r"}) {
                folder_.Write(std::string("gfx/interface/tbsmall_") + frame + "_" + piece + ".bmp",
                              FlatBitmap(4, 16, TestColour{120, 120, 120}));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
    }

    /// The province selected and the window shown again, as a click on the map does.
    void Show(std::int32_t province)
    {
        // The selection comes first because the window chooses its province while it is being
        // shown. A province of 0 means that nothing is selected.
        SetSelectedProvince(province);
        player_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
    }

    void Draw()
    {
        // The paper is laid down anew each time, so a pixel of its colour proves that the window
        // drew nothing there.
        CVideo::GetDrawingImage()->Fill(kWindowPaper);
        window_->Draw(0);
    }

    std::uint16_t Pixel(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }

    int Send(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        // The pointer in the shared input state is moved along with the event, so code that reads
        // either one sees the same point.
        GetInputState().current = CPoint{x, y};
        return SendInput(*window_, type, x, y);
    }

    /// A left click: the button down and up at the point.
    int Click(std::int32_t x, std::int32_t y)
    {
        // The answer to the press is dropped. Callers check the answer to the release.
        Send(CTQEVT_MOUSELBDOWN, x, y);
        return Send(CTQEVT_MOUSELBUP, x, y);
    }

    /// The system's ticks, 60 a second, go on.
    static void PassTicks(std::int64_t ticks)
    {
        g_ticks += ticks;
        // The division rounds up. One tick is 16666.67 microseconds: cut to 16666 it would not yet
        // be a full tick, while 16667 is. 480 ticks come to exactly 8 seconds.
        g_now = g_start + std::chrono::microseconds((g_ticks * 1000000 + 59) / 60);
    }

    /// What went to the host, handed at once or queued, in that order.
    static std::vector<Order> Sent()
    {
        std::vector<std::unique_ptr<CTQEvent>> events;
        for (auto& event : HandedToServer()) {
            events.push_back(std::move(event));
        }
        // Both sources are emptied, so a call returns what was sent since the last one. A check
        // that Sent() is empty also clears the way for the next check.
        HandedToServer().clear();
        for (auto& event : RecordedOrders::TakeQueued()) {
            events.push_back(std::move(event));
        }
        std::vector<Order> orders;
        for (const auto& event : events) {
            // The kind of data an event carries decides how it is read, and the first matching
            // cast wins. An event with other data gives no entry in the result.
            if (const auto* pair = dynamic_cast<const CTQIntIntEvent*>(event.get())) {
                orders.push_back({event->GetType(), pair->Get(CTQIntIntEventData::first),
                                  static_cast<double>(pair->Get(CTQIntIntEventData::second))});
            } else if (const auto* shift = dynamic_cast<const CTQIntFloatEvent*>(event.get())) {
                orders.push_back({event->GetType(), shift->Get(CTQIntFloatEventData::index),
                                  static_cast<double>(shift->Get(CTQIntFloatEventData::amount))});
            } else if (const auto* one = dynamic_cast<const CTQIntEvent*>(event.get())) {
                // The event names a province and nothing else, so the value is filled with 0.
                orders.push_back({event->GetType(), one->Get(CTQIntData::value), 0.0});
            }
        }
        return orders;
    }

    /// The capital builds the church from the date on: twelve months, 360 days.
    void BuildChurchFrom(const CDate& start)
    {
        // Set before the construction starts, because the completion date is counted from today:
        // day 0 gives day 360.
        today_ = start;
        GetProvince(1)->StartConstruction(*GetProvinceImprovementType(kChurch));
    }

    // Made with the fixture itself and so ready before SetUp, which checks it first. The screen is
    // much larger than the 244 pixel wide window, leaving room for points off it such as (900,
    // 700).
    StandInVideo video_{1024, 768};
    std::unique_ptr<WindowFonts> fonts_;
    RecordedOrders orders_;
    // Borrowed from the player and valid from SetUp on.
    CHProvinceWindow* window_ = nullptr;
};

// Each way of choosing is tried by showing the window again and reading its owner. The selection
// is checked too, because the window changes it when it falls back or follows a subject.
TEST_F(ProvinceWindowTest, TheWindowShowsThePendingSubjectElseTheSelectionElseTheCapitalAndNeverTheSea)
{
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kProvinceWindow);
    EXPECT_EQ(window_->GetOwner(), (CTQID{kProvinceKind, 1}));
    EXPECT_STREQ(player_->GetHeaderText(), "Ard");

    Show(2);
    EXPECT_EQ(window_->GetOwner(), (CTQID{kProvinceKind, 2}));
    Show(0);
    EXPECT_EQ(GetSelectedProvince(), 1) << "nothing selected: the capital";
    EXPECT_EQ(window_->GetOwner(), (CTQID{kProvinceKind, 1}));

    // Province 1 is still selected at this point. The subject goes before it and becomes the new
    // selection.
    player_->SetMapModeSubject(CTQID{kProvinceKind, 2});
    player_->ShowWindow(CTQPlayer::kProvinceWindow, 1);
    EXPECT_EQ(GetSelectedProvince(), 2);
    EXPECT_EQ(window_->GetOwner(), (CTQID{kProvinceKind, 2}));

    // Province 5 has no owner: sea, lake or wasteland.
    Show(5);
    // The province window gives way to the plain one instead of staying open over a province it
    // cannot show.
    EXPECT_EQ(player_->GetCurrentWindow(), CTQPlayer::kPlainWindow);
}

// The strength left is 1 less the progress. Each case draws the window and probes the edges of the
// bar rather than its middle, so a width off by one pixel fails.
TEST_F(ProvinceWindowTest, TheSiegeViewShowsOnlyWhileProgressIsAboveZeroWithTheStrengthLeftAsABar)
{
    // The bar: rows 604..619 from x 56, (int)(strength x 132) wide; green above 0.5,
    // yellow above 0.25, red below.
    const std::uint16_t green = CVideo::MakeColor(0, 255, 0);
    const std::uint16_t yellow = CVideo::MakeColor(255, 255, 0);
    const std::uint16_t red = CVideo::MakeColor(255, 0, 0);
    struct Case {
        float progress;
        std::uint16_t colour;
        std::int32_t width;
    };
    const Case cases[] = {
        {0.2F, green, 105},  // 0.8 x 132 = 105.6
        {0.5F, yellow, 66},  // exactly 0.5 is no longer green
        {0.74F, yellow, 34}, // 0.26 x 132 = 34.3
        {0.75F, red, 33},    // exactly 0.25 is red
        {1.0F, red, 0},
        {1.5F, red, 0},      // a save's progress past the end: no bar, nothing outside the frame
    };
    for (const Case& c : cases) {
        GetProvince(1)->SetOccupied(c.progress);
        Draw();
        // Two probes tell the views apart: (60, 330) is covered by the siege picture, and (30,
        // 420) would show the information panel if that were still drawn.
        EXPECT_EQ(Pixel(60, 330), kSiegeBackground.Packed()) << c.progress;
        EXPECT_NE(Pixel(30, 420), kPanel.Packed()) << c.progress;
        EXPECT_EQ(Pixel(56, 603), kSiegeFrame.Packed()) << c.progress;
        EXPECT_EQ(Pixel(56, 620), kSiegeFrame.Packed()) << c.progress;
        // The first column after the bar. For a progress of 0.2 that is 56 + 105 = 161, still
        // inside the 132 columns and therefore the colour of the frame.
        EXPECT_EQ(Pixel(56 + c.width, 604), kSiegeFrame.Packed()) << c.progress;
        EXPECT_EQ(Pixel(55, 610), kSiegeFrame.Packed()) << c.progress;
        // With no width, 56 + 0 - 1 would be column 55, which belongs to the frame, so there is no
        // bar colour to look for.
        if (c.width > 0) {
            EXPECT_EQ(Pixel(56, 604), c.colour) << c.progress;
            EXPECT_EQ(Pixel(56 + c.width - 1, 619), c.colour) << c.progress;
        }
    }
    // Back at zero the siege view must go again: paper where its picture and bar stood, and the
    // panel in its old place.
    GetProvince(1)->SetOccupied(0.0F);
    Draw();
    EXPECT_EQ(Pixel(60, 330), kWindowPaper);
    EXPECT_EQ(Pixel(30, 420), kPanel.Packed());
    EXPECT_EQ(Pixel(56, 604), kWindowPaper);
}

TEST_F(ProvinceWindowTest, TheSiegeShowsTheCastleOfTheHighestFortStandingOnRow571)
{
    struct Case {
        std::vector<int> forts;
        int castle;
    };
    // The castle's level is the fort's index less 38 here: 39 gives 1, 41 gives 3 and 43 gives 5.
    // Without a fort it is level 0, and of two forts the higher counts.
    const Case cases[] = {
        {{}, 0}, {{kHillFort}, 1}, {{kHillFort, kMediumCastle}, 3}, {{kHugeCastle}, 5},
    };
    GetProvince(1)->SetOccupied(0.5F);
    for (const Case& c : cases) {
        // The forts of the last case are taken away first, otherwise the highest so far would
        // decide every later case.
        GetProvince(1)->GetImprovements() = CProvinceImprovementTuple();
        for (const int fort : c.forts) {
            GetProvince(1)->GetImprovements().Set(fort);
        }
        Draw();
        // For castle 3 the height is 16: it covers rows 556 to 571, row 555 above is background,
        // and with a width of 32 column 60 is the first one free on its right.
        const std::int32_t height = 10 + 2 * c.castle;
        EXPECT_EQ(Pixel(28, 571), kCastles[c.castle].Packed()) << c.castle;
        EXPECT_EQ(Pixel(28, 572 - height), kCastles[c.castle].Packed()) << c.castle;
        EXPECT_EQ(Pixel(28, 571 - height), kSiegeBackground.Packed()) << c.castle;
        EXPECT_EQ(Pixel(28 + 20 + 4 * c.castle, 571), kSiegeBackground.Packed()) << c.castle;
    }
}

// The point (5, 5) is bare terrain, and each click there turns build mode over. The button is
// looked for by the colour of its first frame at the church's place.
TEST_F(ProvinceWindowTest, ATerrainClickSwitchesBuildModeWhichAMonthKeepsAndAButtonClickStartsTheBuilding)
{
    // Without a church that can be built there would be no button to look for, and the later
    // checks would fail for a reason of their own.
    ASSERT_TRUE(GetProvince(1)->CanBuildImprovement(kChurch));
    ASSERT_NE(window_->GetBuildButton(kChurch), nullptr);
    Draw();
    EXPECT_EQ(Pixel(40, 60), kPlains.Packed()) << "no button outside build mode";

    EXPECT_EQ(Click(5, 5), CHProvinceWindow::kTaken);
    EXPECT_TRUE(window_->IsBuildMode());
    Draw();
    EXPECT_EQ(Pixel(40, 60), kBuildFrames[0].Packed());
    EXPECT_EQ(Pixel(51, 71), kBuildFrames[0].Packed());
    EXPECT_EQ(Pixel(52, 60), kPlains.Packed());

    // A month's event makes the window refresh itself, which must not throw the player out of the
    // mode he chose.
    CTQEvent month;
    month.SetType(CTQEVT_TIMER_MONTH);
    window_->HandleEvent(&month);
    EXPECT_TRUE(window_->IsBuildMode()) << "the monthly refresh keeps build mode";

    Click(5, 5);
    EXPECT_FALSE(window_->IsBuildMode());
    Draw();
    EXPECT_EQ(Pixel(40, 60), kPlains.Packed());
    // Switching the mode on and off is the window's own affair and sends no order.
    EXPECT_TRUE(Sent().empty());

    Click(5, 5);
    Draw();
    // The point is inside the button's 12 x 12 pixels at (40, 60). The order names province 1 and
    // carries the church's index 26 as its value.
    Click(45, 65);
    EXPECT_EQ(Sent(), (std::vector<Order>{{CTQEVT_START_BUILDING_PROVINCE_IMPROVEMENT, 1, kChurch}}));
    EXPECT_FALSE(window_->IsBuildMode()) << "starting a building leaves build mode";
}

TEST_F(ProvinceWindowTest, WhileBuildingTheBarShowsTheDaysGoneTheTerrainClickIsRefusedAndTheMarkerCancels)
{
    BuildChurchFrom(CDate(0, 0, 0));
    ASSERT_EQ(GetProvince(1)->GetCompletionDate().GetOrdinal(), 360);
    // Six months of 30 days: half of the 360, so half of the bar is filled.
    today_ = CDate(0, 6, 0); // day 180
    Draw();
    CImageNode& bar = *window_->GetConstructionBar().GetImage();
    // Half of the 46 inner columns behind the border of 2: 23.
    EXPECT_EQ(ByteAt(bar, 2 + 22, 5), GetStatusBarColour(0));
    EXPECT_EQ(ByteAt(bar, 2 + 23, 5), CTQStatusBar::kEmpty);
    // The 8 x 4 sign on the 20 x 10 icon: 40 + (20 - 8) / 2 = 46 and 60 + (10 - 4) / 2 = 63.
    EXPECT_EQ(Pixel(46, 63), CVideo::MakeColor(248, 0, 0)) << "the sign centred on the church's icon";
    EXPECT_EQ(Pixel(40, 60), kChurchIcon.Packed());

    // The click is still answered as taken, so it does not go on to anything behind the window.
    EXPECT_EQ(Click(5, 5), CHProvinceWindow::kTaken);
    EXPECT_FALSE(window_->IsBuildMode()) << "no build mode while building";

    // The marker at (181, 181) opens a question at the player, and the cancel order leaves only
    // through that dialog's OnConfirm.
    EXPECT_EQ(Click(181, 181), CHProvinceWindow::kTaken);
    auto* dialog = dynamic_cast<CCancelProvincialBuildConfirmDialog*>(player_->GetConfirmDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Sent().empty()) << "nothing before the player confirms";
    dialog->OnConfirm();
    EXPECT_EQ(Sent(), (std::vector<Order>{{CTQEVT_CANCEL_BUILDING_PROVINCE_IMPROVEMENT, 1, 0.0}}));
}

// The months are the days left divided by 30 and cut: 59 days are still 1 month. Below 30 a text
// replaces the number, and from 2 on the plural is used.
TEST_F(ProvinceWindowTest, TheBuildingsTooltipCountsWholeMonthsLeftAndOffersTheCancelOnTheMarker)
{
    BuildChurchFrom(CDate(0, 0, 0));
    struct Case {
        std::int32_t daysLeft;
        const char* text;
    };
    const Case cases[] = {
        {29, "[IW_BUILDING] [IW_LESS_THAN_1] [MONTH_REMAINING]"},
        {30, "[IW_BUILDING] 1 [MONTH_REMAINING]"},
        {59, "[IW_BUILDING] 1 [MONTH_REMAINING]"},
        {60, "[IW_BUILDING] 2 [MONTHS_REMAINING]"},
        {300, "[IW_BUILDING] 10 [MONTHS_REMAINING]"},
    };
    for (const Case& c : cases) {
        today_ = CDate(0, 0, 0);
        // Today is moved to the day that leaves the wanted rest: for 29 days left it is day 331 of
        // 360.
        today_.AddDays(360 - c.daysLeft);
        Draw();
        const char* onIcon = window_->GetTooltip(41, 61);
        ASSERT_NE(onIcon, nullptr) << c.daysLeft;
        EXPECT_EQ(std::string(onIcon), c.text) << c.daysLeft;
        const char* onMarker = window_->GetTooltip(181, 181);
        ASSERT_NE(onMarker, nullptr) << c.daysLeft;
        // The marker's text is the cancel line followed by the same report the icon gives, so both
        // must agree on the time left.
        EXPECT_EQ(std::string(onMarker), std::string("[IW_BUILDING_CANCEL]\n") + c.text) << c.daysLeft;
    }
}

// The levy is found raised by looking at the province's division, since no order passes through
// Sent for it.
TEST_F(ProvinceWindowTest, TheLevyIsRaisedByAClickUnlessRaisedAlready)
{
    GetProvince(1)->SetRegimentSizes(TroopsOf(6, 100.0F), TroopsOf(6, 100.0F));
    Draw();
    EXPECT_EQ(Click(20, 204), CHProvinceWindow::kTaken);
    EXPECT_NE(GetProvince(1)->GetDivision(), nullptr) << "raised here at once";
    EXPECT_TRUE(Sent().empty()) << "no request to the host";

    // Raised: no figure, bar or click area.
    Draw();
    // A raised levy has its bar moved to (-1000, -1000), off the screen, instead of being removed.
    EXPECT_EQ(window_->GetLevyBar().GetMapPosition().x, -1000);
    EXPECT_EQ(window_->GetLevyBar().GetMapPosition().y, -1000);
    const CTQID raised = GetProvince(1)->GetDivisionId();
    Click(20, 204);
    // The same division as before: a second click on the old place must not raise another one.
    EXPECT_EQ(GetProvince(1)->GetDivisionId(), raised);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(window_->GetDropDownText(20, 204), nullptr);
    // The army raised by the click is deleted while its owner still exists.
    DeleteArmies({player_.get()});
}

TEST_F(ProvinceWindowTest, TheLevyBuildingsAndTerrainTellWhatAClickWouldDo)
{
    LoadTestTexts(folder_, {{"CLICK_TO_MOB", "[CLICK_TO_MOB]"},
                            {"NO_MOB_RESERVES", "[NO_MOB_RESERVES]"},
                            {"NO_MOB_OCCU", "[NO_MOB_OCCU]"},
                            {"OTHER_MOB", "[OTHER_MOB]"},
                            {"IW_ROLLOVER_PROVINCE_IMPROVEMENT_SELECT", "[SELECT]"},
                            {"PI_CHURCH", "[PI_CHURCH]"}});
    const CMilitaryComposition hundred = TroopsOf(6, 100.0F);
    struct Case {
        std::int32_t province;
        CMilitaryComposition current;
        CTQCountry* controller;
        const char* levy;
    };
    // The four answers depend on who owns the province, who controls it and whether any men are
    // there now. The full strength is a hundred in each case, so an empty levy differs by its
    // current strength alone.
    const Case cases[] = {
        {1, hundred, player_.get(), "[CLICK_TO_MOB]"},
        {1, CMilitaryComposition(), player_.get(), "[NO_MOB_RESERVES]"},
        {1, hundred, &b_, "[NO_MOB_OCCU]"},  // occupied
        {2, hundred, &b_, "[OTHER_MOB]"},    // another's
    };
    for (const Case& c : cases) {
        GetProvince(c.province)->SetRegimentSizes(hundred, c.current);
        GetProvince(c.province)->LinkController(c.controller);
        Show(c.province);
        Draw();
        EXPECT_STREQ(window_->GetTooltip(20, 204), c.levy) << c.levy;
    }
    // The third case left province 1 under the other country's control, which would keep its levy
    // and build mode from the player.
    GetProvince(1)->LinkController(player_.get());
    Show(1);
    Draw();
    const char* levy = window_->GetDropDownText(20, 204);
    ASSERT_NE(levy, nullptr);
    // Just the figure at the end of a line is looked for, so the wording before the colon is left
    // open.
    EXPECT_NE(std::string(levy).find(": 100\n"), std::string::npos) << levy;

    EXPECT_STREQ(window_->GetTooltip(5, 5), "[SELECT]");
    // The church is set directly, without construction time, so its icon answers as a finished
    // building and no longer as one to be built.
    GetProvince(1)->GetImprovements().Set(kChurch);
    Draw();
    EXPECT_STREQ(window_->GetTooltip(45, 65), "[PI_CHURCH]");
    EXPECT_STREQ(window_->GetDropDownText(45, 65), GetProvinceImprovementType(kChurch)->GetModifierText());
    Click(5, 5);
    ASSERT_TRUE(window_->IsBuildMode());
    EXPECT_EQ(window_->GetTooltip(5, 5), nullptr) << "nothing to choose in build mode";
}

// Three provinces are tried: another's, the player's own already looted, and an occupied one. The
// tooltip's number tells the reason, and only the last lets the click through.
TEST_F(ProvinceWindowTest, PillageSendsTheLootedEffectForAnOccupiedProvince)
{
    LoadTestTexts(folder_, {{"PILLAGE_IRO_0", "[PILLAGE_IRO_0]"},
                            {"PILLAGE_IRO_1", "[PILLAGE_IRO_1]"},
                            {"PILLAGE_IRO_2", "[PILLAGE_IRO_2]"},
                            {"PILLAGE_DRO", "[PILLAGE_DRO]"}});
    CTQGenericButton& pillage = window_->GetPillageButton();
    // Another's province: not to be pillaged by the player.
    Show(2);
    Draw();
    // The buttons take their state from the world when the window handles an event. A move far
    // outside the window does that without touching anything in it.
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_TRUE(pillage.IsDisabled());
    EXPECT_STREQ(window_->GetTooltip(pillage.GetX() + 2, pillage.GetY() + 2), "[PILLAGE_IRO_2]");
    EXPECT_STREQ(window_->GetDropDownText(pillage.GetX() + 2, pillage.GetY() + 2), "[PILLAGE_DRO]");
    // His own, already looted.
    GetProvince(1)->GetEffects().Set(0);
    Show(1);
    Draw();
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_STREQ(window_->GetTooltip(pillage.GetX() + 2, pillage.GetY() + 2), "[PILLAGE_IRO_1]");

    // Only the control changes hands. The owner stays the other country, which makes the province
    // an occupied one.
    GetProvince(2)->LinkController(player_.get());
    Show(2);
    Draw();
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_FALSE(pillage.IsDisabled());
    EXPECT_STREQ(window_->GetTooltip(pillage.GetX() + 2, pillage.GetY() + 2), "[PILLAGE_IRO_0]");
    // 122 is half of the window's width of 244.
    EXPECT_EQ(pillage.GetX(), 122 - pillage.GetWidth() / 2) << "centred in the window";
    EXPECT_EQ(pillage.GetY(), 588);
    Click(pillage.GetX() + 2, pillage.GetY() + 2);
    EXPECT_EQ(Sent(), (std::vector<Order>{{CTQEVT_ADD_PROVINCE_EFFECT, 2, 0.0}}));
}

TEST_F(ProvinceWindowTest, ABannerButtonIsDisabledWhereItsPrivilegeIsFullOrThePlayerDoesNotControlTheProvince)
{
    struct Case {
        std::int32_t estate;
        CStandsTuple privileges;
        bool controlled;
        bool disabled;
    };
    // The estates are counted as peasants 0, burghers 1, clergy 2 and nobles 3, and the privileges
    // stand in the same order. Full means 1.0: at 0.999 the button still works.
    const Case cases[] = {
        {0, {1.0F, 0.0F, 0.0F, 0.0F}, true, true},    // the peasants' own privilege full
        {0, {0.999F, 0.001F, 0.0F, 0.0F}, true, false},
        {0, {0.0F, 0.0F, 0.0F, 1.0F}, true, false},   // the nobles' full does not stop the peasants
        {3, {0.0F, 0.0F, 0.0F, 1.0F}, true, true},
        {1, {0.0F, 1.0F, 0.0F, 0.0F}, true, true},
        {2, {0.0F, 0.0F, 1.0F, 0.0F}, true, true},
        {2, {0.0F, 1.0F, 0.0F, 0.0F}, true, false},
        {0, {0.5F, 0.5F, 0.0F, 0.0F}, false, true},   // another's occupation
        {2, {0.5F, 0.5F, 0.0F, 0.0F}, false, true},
    };
    for (const Case& c : cases) {
        GetProvince(1)->SetPrivileges(c.privileges);
        // The cast gives both branches of the conditional one pointer type, which the operator
        // requires.
        GetProvince(1)->LinkController(c.controlled ? static_cast<CTQCountry*>(player_.get()) : &b_);
        // The new privileges and controller reach the buttons with this event, so they must be set
        // before it.
        Send(CTQEVT_MOUSEMOVE, 900, 700);
        EXPECT_EQ(window_->GetBanner(c.estate).GetButton().IsDisabled(), c.disabled)
            << c.estate << " " << c.privileges.GetStand(c.estate) << " " << c.controlled;
    }
}

TEST_F(ProvinceWindowTest, TheBannerButtonsShiftPrivilegesAlongTheirAxes)
{
    // Half everywhere, so no privilege is full and each of the four buttons takes its click.
    GetProvince(1)->SetPrivileges(CStandsTuple(0.5F, 0.5F, 0.5F, 0.5F));
    Draw();
    Click(33, 367); // peasants
    Click(133, 367); // clergy
    Click(81, 367); // burghers
    Click(181, 367); // nobles
    // Two axes serve four buttons: peasants against nobles and burghers against clergy. The first
    // named of each pair pulls by -0.06, the second by +0.06. Equal orders also have to come in
    // the order of the clicks.
    EXPECT_EQ(Sent(), (std::vector<Order>{{CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES, 1, -0.06F},
                                          {CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES, 1, 0.06F},
                                          {CTQEVT_CHANGE_BURGHER_CLERGY_PRIVILEGES, 1, -0.06F},
                                          {CTQEVT_CHANGE_PEASANT_NOBLES_PRIVILEGES, 1, 0.06F}}));
}

TEST_F(ProvinceWindowTest, TheBannersTellTheirButtonsAndReportTheEstateWithEachSourceOfLoyalty)
{
    // Each source is a share that the report shows in hundredths: 0.02 becomes 2.00 and -0.015
    // becomes -1.50. The church names the peasants alone, the library both peasants and clergy.
    folder_.Write("db/provinceimprovements.txt",
                  "church = { lasting_effects = { periodic_loyalty = { peasants = 0.02 } } }\n"
                  "library = { lasting_effects = { periodic_loyalty = { peasants = -0.015 clergy = 0.01 } } }\n");
    // Read again so that the new effects replace those of SetUp before the buildings are set in
    // the province.
    LoadProvinceImprovements();
    LoadTestTexts(folder_, {{"INC_PEASANT", "[INC_PEASANT]"},
                            {"INC_ERR_PEASANT", "[INC_ERR_PEASANT]"},
                            {"INC_CLERGY", "[INC_CLERGY]"},
                            {"PEASANT", "[PEASANT]"},
                            {"CLERGY", "[CLERGY]"},
                            {"IW_ROLLOVER_PROVINCE_TAX", "[TAX]"},
                            {"IW_ROLLOVER_PROVINCE_LOYALTY", "[LOYALTY]"},
                            {"IW_ROLLOVER_PROVINCE_PRIVILEGES", "[PRIVILEGES]"},
                            {"IW_RPP_PROG", "[RPP]"},
                            {"IW_RPC_PROG", "[RPC]"},
                            {"CHANGE_PEASANTS", "[CHANGE_PEASANTS]"},
                            {"PEASANTS_DESC", "[PEASANTS_DESC]"},
                            {"CHANGE_CLERGY", "[CHANGE_CLERGY]"},
                            {"CLERGY_DESC", "[CLERGY_DESC]"},
                            {"PI_CHURCH", "[PI_CHURCH]"},
                            {"PI_LIBRARY", "[PI_LIBRARY]"}});
    CProvince& capital = *GetProvince(1);
    // Loyalty 0.4 is the peasants' and 0.7 the clergy's, and the reports must show 40 and 70. The
    // privileges 0.3 and 0.25 are found again in the same way.
    capital.SetLoyalty(CStandsTuple(0.4F, 0.0F, 0.7F, 0.0F));
    capital.SetPrivileges(CStandsTuple(0.3F, 0.2F, 0.25F, 0.25F));
    capital.GetImprovements().Set(kChurch);
    capital.GetImprovements().Set(18); // the library
    Draw();
    Send(CTQEVT_MOUSEMOVE, 900, 700);

    struct Case {
        std::int32_t x, y;
        const char* tooltip;
        const char* dropDown;
    };
    // For each estate one point on the button and one on the banner beside it: the button tells
    // what a click does, the banner reports on the estate.
    const Case cases[] = {
        {33, 367, "[INC_PEASANT]", "[CHANGE_PEASANTS]"},
        {5, 300,
         "[PEASANT]\n[TAX] 50\\%\n[LOYALTY] 40\\%\n[PRIVILEGES] 30\\%\n[RPP]\n"
         "[PI_LIBRARY]:  -1.50\n[PI_CHURCH]: + 2.00\n", // in improvement order: library 18, church 26
         "[PEASANTS_DESC]"},
        {133, 367, "[INC_CLERGY]", "[CHANGE_CLERGY]"},
        // The church gives the clergy nothing: no line.
        {125, 300, "[CLERGY]\n[TAX] 10\\%\n[LOYALTY] 70\\%\n[PRIVILEGES] 25\\%\n[RPC]\n[PI_LIBRARY]: + 1.00\n",
         "[CLERGY_DESC]"},
    };
    for (const Case& c : cases) {
        const char* tooltip = window_->GetTooltip(c.x, c.y);
        ASSERT_NE(tooltip, nullptr) << c.x << ", " << c.y;
        EXPECT_EQ(std::string(tooltip), c.tooltip) << c.x << ", " << c.y;
        EXPECT_STREQ(window_->GetDropDownText(c.x, c.y), c.dropDown) << c.x << ", " << c.y;
    }

    // With the privilege full the button is disabled, and its tooltip changes from the offer to
    // the reason. The move brings the button up to date first.
    capital.SetPrivileges(CStandsTuple(1.0F, 0.0F, 0.0F, 0.0F));
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_STREQ(window_->GetTooltip(33, 367), "[INC_ERR_PEASANT]");
}

TEST_F(ProvinceWindowTest, APrivilegeShowsAPowerIconForEachFullFifthCentredOnTheButtonAtMostSevenApart)
{
    // The peasants' button is 16 wide at x 32: the row's centre is 40, on row 366 - 26.
    struct Case {
        float privilege;
        std::vector<std::int32_t> icons; ///< each icon's left column
    };
    // The distance is 36 divided by the number of icons but at most the icon's width of 8, and the
    // row starts half its length left of 40. Two icons: 2 x 8 = 16, so they start at 40 - 8 = 32.
    const Case cases[] = {
        {0.19F, {}},
        {0.2F, {36}},                  // one icon: its own width apart, start -4
        {0.4F, {32, 40}},              // 36 / 2 = 18, lowered to the icon's 8
        {1.0F, {23, 30, 37, 44, 51}},  // 36 / 5 = 7; start (int)(-17.5) = -17
    };
    for (const Case& c : cases) {
        GetProvince(1)->SetPrivileges(CStandsTuple(c.privilege, 1.0F - c.privilege, 0.0F, 0.0F));
        Draw();
        std::vector<std::int32_t> lefts;
        // The edge colour stands in an icon's first column alone, so each hit is the start of one
        // icon even where its neighbour covers the rest.
        for (std::int32_t x = 0; x < 72; ++x) {
            if (Pixel(x, 340) == kPowerEdge.Packed()) {
                lefts.push_back(x);
            }
        }
        // The display's blits start on even columns.
        std::vector<std::int32_t> expected;
        for (const std::int32_t x : c.icons) {
            // Clearing the lowest bit lowers odd columns by one: 23, 30, 37, 44 and 51 become 22,
            // 30, 36, 44 and 50.
            expected.push_back(x & ~1);
        }
        EXPECT_EQ(lefts, expected) << c.privilege;
        if (!expected.empty()) {
            // The last icon is the one nothing is drawn over, so its full width of 8 can be
            // checked.
            EXPECT_EQ(Pixel(expected.back() + 7, 340), kPower.Packed()) << c.privilege;
            EXPECT_NE(Pixel(expected.back() + 8, 340), kPower.Packed()) << c.privilege;
        }
        EXPECT_EQ(Pixel(0, 339), kPeasantBanner.Packed()) << "the banner under the row";
    }
}

TEST_F(ProvinceWindowTest, TheRowTextsAnswerForAnyXInTheirBands)
{
    struct Case {
        std::int32_t y;
        const char* text;
    };
    // The rows are the first and last of each band: income ends at 454, nothing answers from 455
    // to 472, religion runs from 473 to 488, and culture follows at once.
    const Case cases[] = {
        {454, "[BASE"}, {455, nullptr}, {472, nullptr}, {473, "[RELIGION_DESC]"}, {488, "[RELIGION_DESC]"},
        {489, "[CULTURES_DESC]"}, {517, "[NOFORT_EXPLANATION]"}, {530, "[NOFORT_EXPLANATION]"}, {545, nullptr},
    };
    Draw();
    // Column 900 is far beyond the window's 244, and yet it must get the same answer as the
    // columns inside.
    for (const std::int32_t x : {0, 130, 243, 900}) {
        for (const Case& c : cases) {
            const char* text = window_->GetTooltip(x, c.y);
            if (c.text == nullptr) {
                EXPECT_EQ(text, nullptr) << x << ", " << c.y;
            } else {
                ASSERT_NE(text, nullptr) << x << ", " << c.y;
                // Searching backwards from position 0 can match only at the very start, so this
                // asks whether the report begins with the text. The rest of the report is left
                // open.
                EXPECT_EQ(std::string(text).rfind(c.text, 0), 0U) << x << ", " << c.y << ": " << text;
            }
        }
    }
    GetProvince(1)->GetImprovements().Set(kHillFort);
    EXPECT_STREQ(window_->GetTooltip(130, 520), "[PI_HILL_FORT_DESC]");
    // These are pointers, and their addresses are compared, not their characters. The next report
    // overwrites the last one, so a caller who wants to keep a text has to copy it.
    EXPECT_EQ(window_->GetTooltip(130, 440), window_->GetTooltip(0, 454)) << "one report, one buffer";
}

TEST_F(ProvinceWindowTest, TheIncomeReportLeavesOutNeutralFactorsAndGoldBonusesOfZero)
{
    // A gold score of 1.5 is reported as its distance from 1, +50. The church's score of 0 is to
    // leave no line at all, though the building stands in the province.
    folder_.Write("db/provinceimprovements.txt",
                  "church = { lasting_effects = { percentage_score = { gold = 0 } } }\n"
                  "library = { lasting_effects = { percentage_score = { gold = 1.5 } } }\n");
    LoadProvinceImprovements();
    LoadTestTexts(folder_, {{"IW_PROV_BASEINC", "[BASE]"},
                            {"DEMESNE_EFF", "[DEMESNE_EFF]"},
                            {"RULER_EFF", "[RULER_EFF]"},
                            {"TOTAL_EFFECT", "[TOTAL]"},
                            {"PI_CHURCH", "[PI_CHURCH]"},
                            {"PI_LIBRARY", "[PI_LIBRARY]"}});
    CProvince& capital = *GetProvince(1);
    capital.GetImprovements().Set(kChurch);
    capital.GetImprovements().Set(18);
    // Both factors are asked of the player instead of being written down here, so the test does
    // not depend on his council's figures.
    const float demesne = player_->GetDemesneFactor(capital.GetModifier().GetDemesneTerm());
    const float stewardship = player_->GetCouncilAttributes().GetStewardshipFactor();
    // At exactly 1 the demesne changes nothing and its line is left out. With another value the
    // expected report below would lack a line.
    ASSERT_EQ(demesne, 1.0F) << "the world's one province is all demesne";
    const char* report = window_->GetTooltip(130, 445);
    ASSERT_NE(report, nullptr);
    std::string expected = "[BASE]\n";
    // The ruler's line is expected on the same condition as in the report. A factor of 1.1, for
    // example, would read +10.
    if (stewardship != 1.0F) {
        expected += "[RULER_EFF] " + FormatLiteral("%+.0f", static_cast<double>((stewardship - 1.0F) * 100.0F)) + "\\%\n";
    }
    expected += "[PI_LIBRARY] +50\\%\n[TOTAL]";
    EXPECT_EQ(std::string(report), expected);
}

TEST_F(ProvinceWindowTest, ABuildingThePlayerCannotPayForShowsItsButtonDisabled)
{
    // The price is far above what the player has, while the building is possible in every other
    // way, so its button is shown but disabled.
    folder_.Write("db/provinceimprovements.txt", "church = { cost = { gold = 100000 } construction_time = 12 }\n");
    LoadProvinceImprovements();
    Click(5, 5);
    ASSERT_TRUE(window_->IsBuildMode());
    Draw();
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_TRUE(window_->GetBuildButton(kChurch)->IsDisabled());
    // A click on the disabled button must not send the building order either.
    Click(45, 65);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ProvinceWindowTest, ASiegeSoundsTheRamOrTheCatapultAtMostEvery480TicksAndShowsItsLeader)
{
    // The samples played are counted for the whole program, so the count starts anew here.
    GetPlayedSamples() = PlayedSamples();
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_EQ(GetPlayedSamples().count, 0) << "no siege, no sound";

    GetProvince(1)->SetOccupied(0.5F);
    // The move is far from the window: the sound comes with the handling of an event during a
    // siege, wherever the pointer is.
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_EQ(GetPlayedSamples().count, 1);
    // Either of the two samples may be chosen, so both are accepted.
    EXPECT_TRUE(GetPlayedSamples().last == 2 || GetPlayedSamples().last == 5) << GetPlayedSamples().last;
    // One tick short of the interval, then exactly on it: at 479 nothing may sound, at 480 the
    // next one must.
    PassTicks(479);
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_EQ(GetPlayedSamples().count, 1);
    PassTicks(1);
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    EXPECT_EQ(GetPlayedSamples().count, 2);

    // The siege's leader: his box at (20, 340), kept while he leads.
    GetProvince(1)->SetSiegeLeaderId(rulerB_.GetId());
    ASSERT_EQ(GetProvince(1)->GetSiegeLeader(), &rulerB_);
    // Naming a leader does not yet make his box. The next drawing does.
    EXPECT_EQ(window_->GetLeaderBox(), nullptr);
    Draw();
    COverlapBox* box = window_->GetLeaderBox();
    ASSERT_NE(box, nullptr);
    // The box is 64 x 64: columns 20 to 83 and rows 340 to 403, with column 84 the first one
    // outside.
    EXPECT_TRUE(box->IsInside(20, 340));
    EXPECT_TRUE(box->IsInside(83, 403));
    EXPECT_FALSE(box->IsInside(84, 340));
    Draw();
    // The address is compared, so a box built anew for the same leader would fail.
    EXPECT_EQ(window_->GetLeaderBox(), box) << "the same leader, the same box";
}

TEST_F(ProvinceWindowTest, NoSiegeSoundStartsWhileTheRamOrTheCatapultStillPlays)
{
    // The two siege samples are loaded for the length of this test, so that they can really be
    // playing when the window asks.
    const PlayingSamples sounds(folder_, {2, 5});
    ASSERT_TRUE(sounds.Loaded());
    GetProvince(1)->SetOccupied(0.5F);
    // The ram and the catapult each, played as another window's siege would play it.
    for (const std::int32_t playing : {2, 5}) {
        SCOPED_TRACE(playing);
        // The interval is let pass first, so that nothing but the playing sample can hold the
        // sound back.
        PassTicks(480);
        GetPlayedSamples() = PlayedSamples();
        GetSound()->PlaySound(playing);
        Send(CTQEVT_MOUSEMOVE, 900, 700);
        EXPECT_EQ(GetPlayedSamples().count, 0) << "the interval has passed, but a siege still sounds";
        PlayingSamples::PlayOut(playing);
        // No ticks pass between the refusal and this move: a sound held back does not start the
        // interval again, so it comes as soon as the other has ended.
        Send(CTQEVT_MOUSEMOVE, 900, 700);
        EXPECT_EQ(GetPlayedSamples().count, 1);
        // What this window started plays out before the next round.
        PlayingSamples::PlayOut(GetPlayedSamples().last);
    }
}

// The effects are set in the province behind the window's back, and its box follows with the next
// event it handles.
TEST_F(ProvinceWindowTest, TheEffectBoxFollowsTheNumberOfEffects)
{
    ASSERT_NE(window_->GetEffectBox(), nullptr);
    EXPECT_TRUE(window_->GetEffectBox()->GetDisplayOrder().empty());
    GetProvince(1)->GetEffects().Set(0);
    GetProvince(1)->GetEffects().Set(3);
    Send(CTQEVT_MOUSEMOVE, 900, 700);
    // Two effects set, two entries in the box's order, where there were none before.
    EXPECT_EQ(window_->GetEffectBox()->GetDisplayOrder().size(), 2U);
}

} // namespace
