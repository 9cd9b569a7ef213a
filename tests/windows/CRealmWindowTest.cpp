/** @file CRealmWindowTest.cpp Tests of the realm window and its laws and advances tabs: the rows and their marks, the chosen law or group on the map, the strip of advances, the seal's orders and texts, and what a visit keeps. */
#include "windows/CRealmWindow.h"

#include "core/FormatDate.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/MapModes.h"
#include "realm/AdvanceTable.h"
#include "realm/CAdvanceTypeGroup.h"
#include "support/ButtonFixture.h"
#include "support/LoadedLawTable.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/BoxInput.h"
#include "widgets/CNewListBoxString.h"
#include "windows/CAdvanceGroupRadioListBoxEntry.h"
#include "windows/CAdvancesTab.h"
#include "windows/CLawsTab.h"
#include "windows/CRadioListBox.h"
#include "widgets/COverlapBox.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"

#include "DrawnText.h"
#include "PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The pictures, each a colour of its own.
constexpr TestColour kEvenRow = {40, 80, 40};
constexpr TestColour kOddRow = {40, 40, 80};
constexpr TestColour kMiniSeal = {200, 8, 8};
constexpr TestColour kStrip = {160, 160, 16};
constexpr TestColour kChosenMark = {16, 160, 160};
constexpr TestColour kUnknownCover = {96, 96, 96};
/// The counter's six frames, none to five advances known.
constexpr TestColour kCounterFrames[] = {{8, 40, 8}, {8, 80, 8}, {8, 120, 8}, {8, 160, 8}, {8, 200, 8}, {8, 240, 8}};

/// Where the window draws its parts, from its origin: the tabs stand 20 higher.
constexpr std::int32_t kListX = 28;
constexpr std::int32_t kListY = 184 - 20;
constexpr std::int32_t kRowHeight = 12;
constexpr std::int32_t kStripX = 28;
constexpr std::int32_t kStripY = 324 - 20;
constexpr std::int32_t kSealX = 88;
constexpr std::int32_t kSealY = 524;

/// Group 4 of category 0 and group 7 of category 1, five advances each; the fourth of
/// each gives a siege bonus of its own, so that its description tells them apart.
constexpr const char* kAdvanceFile =
    "category = { id = 0 group = { id = 4 shortbow = { } longbow = { } composite_longbow = { }\n"
    "  reinforced_longbow = { siege = 1 } marksman_longbow = { } } }\n"
    "category = { id = 1 group = { id = 7 light_crossbow = { } medium_crossbow = { } heavy_crossbow = { }\n"
    "  arbalest = { siege = 3 } soft_leather = { } } }\n";

std::int32_t g_redraws = 0;

/// The local player of slot 4 with his capital, province 1, the fifteen laws in their
/// three groups, two groups of advances, the window's pictures and texts, and the map
/// display's redraws counted. The realm window is the player's own, shown as he shows it.
class RealmWindowTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        PlayerWorld::SetUp();
        folder_.Write("gfx/interface/realm_bground.bmp", FlatBitmap(4, 4, {104, 72, 48}));
        folder_.Write("gfx/interface/realm_tab1.bmp", FlatBitmap(4 * 60, 20, {120, 120, 200}));
        folder_.Write("gfx/interface/realm_tab2.bmp", FlatBitmap(4 * 60, 20, {120, 200, 120}));
        folder_.Write("gfx/interface/button_seal.bmp", FlatBitmap(4 * 40, 40, {200, 120, 120}));
        folder_.Write("gfx/interface/realm_listbground1.bmp", FlatBitmap(160, 12, kEvenRow));
        folder_.Write("gfx/interface/realm_listbground2.bmp", FlatBitmap(160, 12, kOddRow));
        folder_.Write("gfx/interface/miniseal.bmp", FlatBitmap(12, 12, kMiniSeal));
        folder_.Write("gfx/interface/tech_counter.bmp",
                      ColumnsBitmap(6 * 10, 12, [](std::int32_t x) { return kCounterFrames[x / 10]; }));
        folder_.Write("gfx/interface/tech_missile_bows.bmp", FlatBitmap(180, 36, kStrip));
        folder_.Write("gfx/interface/tech_overlay.bmp", ColumnsBitmap(72, 36, [](std::int32_t x) {
                          return x < 36 ? kChosenMark : kUnknownCover;
                      }));
        CreateFontDatabase();
        fonts_ = std::make_unique<WindowFonts>(folder_);
        folder_.Write("gfx/fonts/Lafayette30.bmp", VariedFontFile());
        headingFont_ = std::make_unique<CFont>();
        ASSERT_EQ(headingFont_->Load("gfx\\fonts\\Lafayette30.bmp", kWindowTextHeight), 1);
        laws_ = std::make_unique<LoadedLawTable>(folder_);
        folder_.Write("db/advances.txt", kAdvanceFile);
        LoadAdvances();
        LoadTestTexts(folder_, {{"SALIC_PRIMOGENITURE_LAW", "Salic primogeniture"},
                                {"SALIC_PRIMOGENITURE_LAW_DESC", "The eldest son"},
                                {"FEUDAL_CONTRACT_LAW", "Feudal contract"},
                                {"FEUDAL_CONTRACT_LAW_DESC", "Service for land"},
                                {"POPULAR_LAW", "Popular law"},
                                {"POPULAR_LAW_DESC", "The towns speak"},
                                {"IW_REALM_CANNOT_CHANGE_LAW_YET", "Not before %s"},
                                {"IW_REALM_SUCCESSION_LAW_CHANGE_EFFECT", "Vassals resent it"},
                                {"IW_REALM_ANTAGONIZE_VASSALS", "Vassals grumble"},
                                {"REALM_ADVANCE_SEAL", "Focus on the group"},
                                {"IW_REALM_LAWS", "Laws"},
                                {"IW_REALM_ADVANCES", "Advances"},
                                {"ADV_GROUP_NAME_4", "Bows"},
                                {"ADV_GROUP_NAME_7", "Crossbows"},
                                {"MARKSMAN_LONGBOW_NAME", "War bow"},
                                {"LIGHT_CROSSBOW_NAME", "Light crossbow"},
                                {"MEDIUM_CROSSBOW_NAME", "Medium crossbow"},
                                {"HEAVY_CROSSBOW_NAME", "Heavy crossbow"},
                                {"ARBALEST_NAME", "Arbalest"},
                                {"SOFT_LEATHER_NAME", "Leather"},
                                {"ADV_SIEGE", "Siege"},
                                {"ISKNOWN", "%s: %s"},
                                {"KNOWN", "known"},
                                {"NOTKNOWN", "unknown"},
                                {"TOTALKNOWN", "%d of five"}});
        // The windows are made with the player, after the laws and groups they list.
        MakePlayer();
        Owned(1, player_.get());
        player_->SetCapitalId(1);
        g_redraws = 0;
        SetMapDisplay(MapDisplay{nullptr, [] { ++g_redraws; }});
        player_->ShowWindow(CTQPlayer::kRealmWindow, 1);
        TakeQueued();
    }

    void TearDown() override
    {
        SetMapDisplay(MapDisplay{});
        SetDatePattern(nullptr);
        PlayerWorld::TearDown();
        laws_.reset();
        headingFont_.reset();
        fonts_.reset();
        DeleteFontDatabase();
    }

    CRealmWindow& Window() const
    {
        return *static_cast<CRealmWindow*>(player_->GetWindow(CTQPlayer::kRealmWindow));
    }
    std::int32_t Top() const { return Window().GetY(); }

    /// The screen's y of the list's row.
    std::int32_t RowY(std::int32_t row) const { return Top() + kListY + kRowHeight * row; }

    /// A press and release of the left button at the point, handed to the window as
    /// it stands on the screen: drawn first, which places its parts.
    void Click(std::int32_t x, std::int32_t y)
    {
        DrawOnPaper();
        GetInputState().current = CPoint{x, y};
        SendInput(Window(), CTQEVT_MOUSELBDOWN, x, y);
        SendInput(Window(), CTQEVT_MOUSELBUP, x, y);
    }
    void ClickRow(std::int32_t row) { Click(kListX + 40, RowY(row) + 5); }
    void ClickSeal() { Click(kSealX + 10, Top() + kSealY + 10); }
    void ClickAdvancesTab() { Click(88 + 10, Top() + 136 + 10); }
    void ClickLawsTab() { Click(20 + 10, Top() + 136 + 10); }
    void ClickStripColumn(std::int32_t column) { Click(kStripX + 36 * column + 18, Top() + kStripY + 18); }

    /// The frame's tick with the pointer at the point: the lists mark the row under it.
    void PointAt(std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        Window().HandleEvent(tick.get());
    }

    void DrawOnPaper() const
    {
        CVideo::GetDrawingImage()->Fill(kWindowPaper);
        Window().Draw(0);
    }

    /// The capital's advances: the positions of each group it has.
    static void CapitalKnows(std::int32_t groupId, std::initializer_list<std::int32_t> positions)
    {
        CAdvanceTuple advances = GetProvince(1)->GetAdvances();
        for (const std::int32_t position : positions) {
            advances.AddAdvance(GetAdvanceTypeGroup(groupId)->GetAdvanceIndex(position));
        }
        GetProvince(1)->SetAdvances(advances);
    }

    /// The country events queued for the server: (type, value, country).
    static std::vector<std::vector<std::int32_t>> Orders()
    {
        std::vector<std::vector<std::int32_t>> orders;
        for (const auto& event : TakeQueued()) {
            const CTQIntCountryEvent order(*event);
            orders.push_back({static_cast<std::int32_t>(event->GetType()), order.Get(CTQIntCountryEventData::value),
                              order.Get(CTQIntCountryEventData::country)});
        }
        return orders;
    }

    /// The first text row of the description box; "" for none.
    std::string FirstDescriptionLine() const
    {
        const CNewListBox& box = Window().GetCurrentTab().GetDescriptionBox();
        const auto* line = box.IsEmpty() ? nullptr : dynamic_cast<const CNewListBoxString*>(box.GetHead()->data);
        return line != nullptr ? line->GetShownText() : std::string();
    }

    /// Whether a pixel of the colour lies in the screen's rectangle.
    static bool Shows(std::uint16_t colour, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
    {
        for (const std::uint16_t pixel : ScreenRegion(x, y, width, height)) {
            if (pixel == colour) {
                return true;
            }
        }
        return false;
    }

    StandInVideo video_{1024, 768};
    std::unique_ptr<WindowFonts> fonts_;
    std::unique_ptr<CFont> headingFont_;
    std::unique_ptr<LoadedLawTable> laws_;
};

TEST_F(RealmWindowTest, TheLawRowsTakeTheirGroupsBackgroundAndTheRealmsLawsTheSeal)
{
    player_->SetLaws(CLawTuple());
    for (const int law : {0, 8, 13}) {
        player_->SetLaw(law, true);
    }
    DrawOnPaper();
    // Laws 0..6 are of group 0, 7..10 of group 1, 11..14 of group 2: odd groups take
    // the second background.
    const struct {
        std::int32_t law;
        TestColour background;
        bool sealed;
    } rows[] = {{0, kEvenRow, true},  {6, kEvenRow, false}, {7, kOddRow, false},
                {8, kOddRow, true},   {10, kOddRow, false}, {11, kEvenRow, false},
                {13, kEvenRow, true}, {14, kEvenRow, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.law);
        const std::int32_t y = RowY(row.law);
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 150, y + 6), row.background.Packed());
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 2, y + 2),
                  (row.sealed ? kMiniSeal : row.background).Packed());
    }
    // Nothing chosen yet: no heading, no description, the map as it was.
    EXPECT_FALSE(Window().GetLawsTab().GetHeading().has_value());
    EXPECT_EQ(player_->GetShownLaw(), -1);
}

TEST_F(RealmWindowTest, TheRowUnderThePointerIsLightEvenWhenMarkedTheMarkedOneWhiteTheRestDarkRed)
{
    const std::uint16_t light = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t darkRed = CVideo::MakeColor(120, 33, 15);
    ClickRow(8);
    const struct {
        const char* what;
        std::int32_t hovered; ///< the row under the pointer, -1 for none
        std::int32_t row;
        std::uint16_t colour;
    } cases[] = {
        {"the marked row hovered", 8, 8, light}, {"the marked row alone", -1, 8, white},
        {"another row hovered", 3, 3, light},    {"the marked row while another is hovered", 3, 8, white},
        {"a plain row", 3, 10, darkRed},
        {"the mark moved on", -1, 8, darkRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "the mark moved on") {
            ClickRow(10);
        }
        PointAt(c.hovered >= 0 ? kListX + 40 : 600, c.hovered >= 0 ? RowY(c.hovered) + 5 : 600);
        DrawOnPaper();
        // The name starts 16 to the right of the row; the font's glyphs fill the line.
        const std::int32_t y = RowY(c.row);
        for (const std::uint16_t colour : {light, white, darkRed}) {
            EXPECT_EQ(Shows(colour, kListX + 16, y, 140, kRowHeight), colour == c.colour) << colour;
        }
    }
}

TEST_F(RealmWindowTest, AChosenLawShowsItsTextsAndPaintsTheMapOnlyWhenItIsNew)
{
    ClickRow(8);
    DrawOnPaper();
    EXPECT_EQ(Window().GetLawsTab().GetHeading(), "Feudal contract");
    EXPECT_EQ(FirstDescriptionLine(), "Service for land");
    // In black: the heading centred on (120, 392) of the tab, the description from (24, 424).
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    ExpectScreenText("gfx\\fonts\\Lafayette30.bmp", "Feudal contract", 120, Top() - 20 + 392, black, TextAlign::kCentre,
                     0, 244);
    DrawOnPaper();
    ExpectScreenText(CRealmTab::kFont, "Service for land", 24, Top() - 20 + 424, black, TextAlign::kLeft, 0, 244);
    DrawOnPaper();
    EXPECT_EQ(player_->GetShownLaw(), 8);
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeLaw);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kPlayerSlot);
    EXPECT_TRUE(player_->IsRefreshRequested());
    EXPECT_GE(g_redraws, 1);

    // The law shown already: the map is left alone.
    player_->ClearRefreshRequest();
    GetMapModeRecord().mode = kMapModeTerrain;
    g_redraws = 0;
    ClickRow(8);
    DrawOnPaper();
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeTerrain);
    EXPECT_FALSE(player_->IsRefreshRequested());
    EXPECT_EQ(g_redraws, 0);

    // Another law paints it again.
    ClickRow(10);
    DrawOnPaper();
    EXPECT_EQ(player_->GetShownLaw(), 10);
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeLaw);
    EXPECT_TRUE(player_->IsRefreshRequested());
    EXPECT_EQ(FirstDescriptionLine(), "The towns speak");
}

TEST_F(RealmWindowTest, TheFirstLawOfTheListFillsTheDescriptionWhenItIsTheFirstChoice)
{
    // Law 0 is the first value a tab can show: it must not pass for the one shown before.
    ClickRow(0);
    DrawOnPaper();
    EXPECT_EQ(Window().GetLawsTab().GetHeading(), "Salic primogeniture");
    EXPECT_EQ(FirstDescriptionLine(), "The eldest son");
}

TEST_F(RealmWindowTest, TheDescriptionIsRefilledOnlyWhenTheChoiceChanges)
{
    ClickRow(8);
    DrawOnPaper();
    CNewListBox& box = Window().GetLawsTab().GetDescriptionBox();
    box.AddText("scrolled");
    box.ScrollDown();
    CNewListBoxEntry* first = box.GetFirstVisible()->data;
    DrawOnPaper();
    DrawOnPaper();
    EXPECT_EQ(box.GetFirstVisible()->data, first);
    ClickRow(10);
    DrawOnPaper();
    EXPECT_EQ(FirstDescriptionLine(), "The towns speak");
    EXPECT_EQ(box.GetFirstVisible(), box.GetHead());
}

TEST_F(RealmWindowTest, TheSealInstitutesTheChosenLawOrFocusesTheChosenGroupAndWithoutAChoiceSendsNothing)
{
    DrawOnPaper();
    ClickSeal();
    EXPECT_TRUE(Orders().empty()) << "no law chosen";

    ClickRow(8);
    DrawOnPaper();
    ClickSeal();
    EXPECT_EQ(Orders(), (std::vector<std::vector<std::int32_t>>{{463, 8, kPlayerSlot}}));

    ClickAdvancesTab();
    DrawOnPaper();
    ClickSeal();
    EXPECT_TRUE(Orders().empty()) << "no group chosen";
    ClickRow(1);
    DrawOnPaper();
    ClickSeal();
    EXPECT_EQ(Orders(), (std::vector<std::vector<std::int32_t>>{{465, 7, kPlayerSlot}}));
}

TEST_F(RealmWindowTest, ASuccessionLawChangedLessThanTwentyYearsAgoGreysTheSealAndItsTooltipGivesTheDate)
{
    SetDatePattern("Y");
    // The realm gives up the feudal contract for any other authority law.
    player_->SetLaws(CLawTuple());
    player_->SetLaw(8, true);
    const std::int32_t sealX = kSealX + 10;
    const struct {
        const char* what;
        std::int32_t law;
        std::int32_t group;
        std::int32_t changedYear; ///< of the law's group; today is 9 March 1100
        bool disabled;
        const char* tooltip;
    } cases[] = {
        {"19 years ago", 0, 0, 1081, true, "Not before 1101"},
        {"21 years ago", 0, 0, 1079, false, "Vassals resent it\n"},
        {"an authority law 4 years ago", 10, 1, 1096, true, "Not before 1101"},
        {"an authority law 6 years ago", 10, 1, 1094, false, "Vassals grumble\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player_->SetLawDate(c.group, CDate(9, 3, c.changedYear));
        ClickRow(c.law);
        DrawOnPaper();
        PointAt(sealX, Top() + kSealY + 10);
        EXPECT_EQ(Window().GetSeal().IsDisabled(), c.disabled);
        EXPECT_EQ(Window().GetSeal().GetFrame() == 3, c.disabled);
        EXPECT_STREQ(Window().GetTooltip(sealX, Top() + kSealY + 10), c.tooltip);
        ClickSeal();
        EXPECT_EQ(Orders().empty(), c.disabled);
    }
    // On the advances tab the chosen law no longer holds the seal back.
    ClickAdvancesTab();
    PointAt(sealX, Top() + kSealY + 10);
    EXPECT_FALSE(Window().GetSeal().IsDisabled());
    EXPECT_STREQ(Window().GetTooltip(sealX, Top() + kSealY + 10), "Focus on the group");
}

TEST_F(RealmWindowTest, AVisitOpensOnTheLawsTabKeepsTheChoicesAndTheMapViewComesBackOnLeaving)
{
    EXPECT_STREQ(player_->GetHeaderText(), player_->GetName());
    EXPECT_EQ(player_->GetMapViewCount(), 1U);
    // The ruler's portrait box, 64 x 64 at (96, 68) of the window.
    const COverlapBox* portrait = Window().GetPortraitBox();
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->IsInside(96, Top() + 68));
    EXPECT_TRUE(portrait->IsInside(96 + 63, Top() + 68 + 63));
    EXPECT_FALSE(portrait->IsInside(95, Top() + 68));
    EXPECT_FALSE(portrait->IsInside(96 + 64, Top() + 68 + 63));
    ClickAdvancesTab();
    EXPECT_EQ(Window().GetCurrentTabIndex(), CRealmWindow::kAdvancesTab);
    PointAt(600, 600);
    EXPECT_TRUE(Window().GetAdvancesButton().IsDisabled()) << "the current tab's button is held down";
    EXPECT_EQ(Window().GetAdvancesButton().GetFrame(), 3);
    EXPECT_FALSE(Window().GetLawsButton().IsDisabled());
    ClickRow(1);
    DrawOnPaper();
    EXPECT_EQ(player_->GetShownAdvanceGroup(), 7);
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeAdvance);

    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    EXPECT_EQ(player_->GetMapViewCount(), 0U);
    player_->ShowWindow(CTQPlayer::kRealmWindow, 1);
    EXPECT_EQ(Window().GetCurrentTabIndex(), CRealmWindow::kLawsTab);
    EXPECT_EQ(player_->GetShownAdvanceGroup(), -1) << "the map shows the choice again at the next draw";
    const CRadioListBoxEntry* kept = Window().GetAdvancesTab().GetSelection();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetValue(), 7);
    EXPECT_TRUE(kept->IsMarked());
    ClickAdvancesTab();
    DrawOnPaper();
    EXPECT_EQ(player_->GetShownAdvanceGroup(), 7);
    ClickLawsTab();
    EXPECT_EQ(Window().GetCurrentTabIndex(), CRealmWindow::kLawsTab);
}

TEST_F(RealmWindowTest, TheTabButtonsCaptionsAreDarkRedAndWhiteOnTheCurrentTabsGreyFrame)
{
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t darkRed = CVideo::MakeColor(120, 33, 15);
    for (const bool lawsCurrent : {true, false}) {
        SCOPED_TRACE(lawsCurrent ? "laws" : "advances");
        if (!lawsCurrent) {
            ClickAdvancesTab();
        }
        PointAt(600, 600);
        DrawOnPaper();
        // The buttons' pictures are 60 x 20: the laws tab at (20, 136), the advances tab at (88, 136).
        EXPECT_EQ(Shows(white, 20, Top() + 136, 60, 20), lawsCurrent);
        EXPECT_EQ(Shows(darkRed, 20, Top() + 136, 60, 20), !lawsCurrent);
        EXPECT_EQ(Shows(white, 88, Top() + 136, 60, 20), !lawsCurrent);
        EXPECT_EQ(Shows(darkRed, 88, Top() + 136, 60, 20), lawsCurrent);
    }
}

TEST_F(RealmWindowTest, TheMapShowsTheChosenLawByOwnerAndTheChosenGroupByTheAdvancesKnown)
{
    // Every province seen, so that each keeps its plain column.
    SetMapLayer(kVisibilityLayer, 0);
    player_->SetLaws(CLawTuple());
    player_->SetLaw(8, true);
    Owned(2, &a_);
    CapitalKnows(7, {0, 2});
    CAdvanceTuple all;
    for (std::int32_t position = 0; position < 5; ++position) {
        all.AddAdvance(GetAdvanceTypeGroup(7)->GetAdvanceIndex(position));
    }
    GetProvince(3)->SetAdvances(all);
    // Nothing chosen yet: both modes leave all land in the land column, 2.
    for (const std::int32_t mode : {kMapModeLaw, kMapModeAdvance}) {
        SetMapMode(kPlayerSlot, mode);
        for (std::int32_t id = 1; id <= 3; ++id) {
            EXPECT_EQ(GetProvince(id)->GetMapColour(), 2) << mode << ", province " << id;
        }
    }
    // Columns: 2 land, 11 own land; by advances known 4 none, 7 two, 11 all five.
    const struct {
        const char* what;
        bool advances;
        std::int32_t row;
        std::int32_t colours[3]; ///< provinces 1 (the player's), 2 (another's), 3 (no one's)
    } cases[] = {
        {"the feudal contract", false, 8, {11, 2, 2}},
        {"a law none has", false, 0, {2, 2, 2}},
        {"the crossbows", true, 1, {7, 4, 11}},
        {"the bows", true, 0, {4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.advances) {
            ClickAdvancesTab();
        }
        ClickRow(c.row);
        DrawOnPaper();
        for (std::int32_t id = 1; id <= 3; ++id) {
            EXPECT_EQ(GetProvince(id)->GetMapColour(), c.colours[id - 1]) << id;
        }
    }
}

TEST_F(RealmWindowTest, TheChosenAdvanceStaysAcrossGroupsAndTheDescriptionIsRefilledOnce)
{
    ClickAdvancesTab();
    ClickRow(0);
    DrawOnPaper();
    EXPECT_EQ(Window().GetAdvancesTab().GetHeading(), "Short bow") << "the first advance at first";
    ClickStripColumn(3);
    DrawOnPaper();
    EXPECT_EQ(Window().GetAdvancesTab().GetChosenAdvance(), 3);
    EXPECT_EQ(Window().GetAdvancesTab().GetHeading(), "Iron bow");
    EXPECT_EQ(FirstDescriptionLine(), "Siege +1");

    ClickRow(1);
    DrawOnPaper();
    EXPECT_EQ(Window().GetAdvancesTab().GetHeading(), "Arbalest");
    EXPECT_EQ(FirstDescriptionLine(), "Siege +3");
    // Refilled then, and not again while nothing changes.
    CNewListBox& box = Window().GetAdvancesTab().GetDescriptionBox();
    box.AddText("kept");
    box.ScrollDown();
    CNewListBoxEntry* first = box.GetFirstVisible()->data;
    DrawOnPaper();
    EXPECT_EQ(box.GetFirstVisible()->data, first);

    // A click beside the strip leaves the choice.
    Click(kStripX + 200, Top() + kStripY + 18);
    EXPECT_EQ(Window().GetAdvancesTab().GetChosenAdvance(), 3);
}

TEST_F(RealmWindowTest, TheStripMarksTheChosenAdvanceAndCoversThoseTheCapitalLacks)
{
    CapitalKnows(7, {0, 2});
    ClickAdvancesTab();
    const struct {
        const char* what;
        std::int32_t row;
        std::int32_t chosen;
        std::int32_t counterFrame;
        TestColour columns[5];
    } cases[] = {
        {"a group none knows", 0, 0, 0, {kUnknownCover, kUnknownCover, kUnknownCover, kUnknownCover, kUnknownCover}},
        {"two known, the first chosen", 1, 0, 2, {kChosenMark, kUnknownCover, kStrip, kUnknownCover, kUnknownCover}},
        {"two known, a lacking one chosen", 1, 1, 2, {kStrip, kUnknownCover, kStrip, kUnknownCover, kUnknownCover}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClickRow(c.row);
        DrawOnPaper();
        ClickStripColumn(c.chosen);
        DrawOnPaper();
        for (std::int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kStripX + 36 * i + 18, Top() + kStripY + 18),
                      c.columns[i].Packed())
                << i;
        }
        const auto* row = static_cast<const CAdvanceGroupRadioListBoxEntry*>(Window().GetAdvancesTab().GetSelection());
        EXPECT_EQ(row->GetCounter().GetFrame(), c.counterFrame);
    }
}

TEST_F(RealmWindowTest, TheAdvancesTabsTextsTellWhatTheCapitalKnows)
{
    CapitalKnows(7, {0, 2});
    CapitalKnows(4, {0});
    player_->SetDevelopmentFocus(7);
    ClickAdvancesTab();
    DrawOnPaper();
    // Before a group is chosen the strip says nothing.
    const std::int32_t stripY = Top() + kStripY + 18;
    EXPECT_EQ(Window().GetTooltip(kStripX + 18, stripY), nullptr);
    EXPECT_EQ(Window().GetDropDownText(kStripX + 18, stripY), nullptr);
    // A row names its group's five advances, each on its line.
    EXPECT_STREQ(Window().GetTooltip(kListX + 40, RowY(1) + 5),
                 "Light crossbow: known\nMedium crossbow: unknown\nHeavy crossbow: known\nArbalest: unknown\n"
                 "Leather: unknown\n");
    EXPECT_STREQ(Window().GetTooltip(kListX + 40, RowY(0) + 5),
                 "Short bow: known\nLong bow: unknown\nHorn bow: unknown\nIron bow: unknown\nWar bow: unknown\n");
    // The focused group's row carries the seal; each row's counter at 16 shows how many of
    // its group the capital knows, and the name follows from 28 in the rows' dark red.
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 2, RowY(1) + 2), kMiniSeal.Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 2, RowY(0) + 2), kEvenRow.Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 16 + 2, RowY(1) + 2), kCounterFrames[2].Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 16 + 2, RowY(0) + 2), kCounterFrames[1].Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 16, RowY(0) + 2), kCounterFrames[1].Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 15, RowY(0) + 2), kEvenRow.Packed());
    for (const std::int32_t row : {0, 1}) {
        EXPECT_TRUE(Shows(CVideo::MakeColor(120, 33, 15), kListX + 28, RowY(row), 130, kRowHeight)) << row;
    }

    ClickRow(1);
    DrawOnPaper();
    const struct {
        std::int32_t column;
        const char* tooltip;
    } columns[] = {{0, "Light crossbow: known"}, {1, "Medium crossbow: unknown"}, {4, "Leather: unknown"}};
    for (const auto& c : columns) {
        EXPECT_STREQ(Window().GetTooltip(kStripX + 36 * c.column + 18, stripY), c.tooltip);
        EXPECT_STREQ(Window().GetDropDownText(kStripX + 36 * c.column + 18, stripY), "2 of five");
    }
}

TEST_F(RealmWindowTest, TheWindowShowsTheSelectedCountrysRealm)
{
    player_->SetLaws(CLawTuple());
    player_->SetLaw(8, true);
    a_.SetLaws(CLawTuple());
    a_.SetLaw(5, true);
    player_->SetViewedCountry(&a_);
    player_->ShowWindow(CTQPlayer::kPlainWindow, 1);
    player_->ShowWindow(CTQPlayer::kRealmWindow, 1);
    EXPECT_STREQ(player_->GetHeaderText(), a_.GetName());
    DrawOnPaper();
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 2, RowY(5) + 2), kMiniSeal.Packed());
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), kListX + 2, RowY(8) + 2), kOddRow.Packed());
}

} // namespace
