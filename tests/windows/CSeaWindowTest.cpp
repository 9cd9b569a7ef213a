/** @file CSeaWindowTest.cpp Tests of the sea window: its texts read back from a real screen, the header, and its way out when a river is selected. */
#include "windows/CSeaWindow.h"

#include "DrawnText.h"
#include "PlayerWorld.h"

#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "support/ProvinceOwner.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Both names must match the paths under which SetUp loads the fonts.
constexpr const char* kNameFont = "gfx\\fonts\\Lafayette36.bmp";
constexpr const char* kHeadingFont = "gfx\\fonts\\proformaB12.bmp";
/// Where the player has put the window, as he does under the panel's top piece.
constexpr std::int32_t kX = 0;
constexpr std::int32_t kY = 40;
/// The sea zone, a river and a coast of another realm.
constexpr std::int32_t kZone = 5;
constexpr std::int32_t kRiver = 6;
constexpr std::int32_t kCoast = 7;

// Gives the tests a screen, two loaded fonts, the window's texts and a selected sea zone, with the
// window already shown. Tests change the zone, the texts or the selection, draw through Drawn and
// read the pixels back, or send an input through Moved.
class SeaWindowTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // A fatal failure here ends SetUp and GoogleTest skips the test's body, so no test draws
        // without a screen.
        ASSERT_TRUE(video_.Ok());
        // The database is made before the fonts are loaded, and TearDown takes them away in the
        // reverse order.
        CreateFontDatabase();
        for (const char* name : {"proformaB12.bmp", "Lafayette36.bmp"}) {
            // Written with forward slashes and loaded with backslashes: both spellings must lead
            // to the same file.
            folder_.Write(std::string("gfx/fonts/") + name, VariedFontFile());
            fonts_.push_back(std::make_unique<CFont>());
            ASSERT_EQ(fonts_.back()->Load((std::string("gfx\\fonts\\") + name).c_str(), kWindowTextHeight), 1);
        }
        LoadTestTexts(folder_, {{"SEA_CLEAR", "Clear"}, {"SEA_WIND", "Wind %d"}, {"SEA_NATIONAL", "Nations"}});
        GetProvince(kZone)->SetTerrain(kTerrainOcean);
        GetProvince(kZone)->SetName("Narrow Sea");
        GetProvince(kRiver)->SetTerrain(kTerrainRiver);
        GetProvince(kRiver)->SetName("Long River");
        // Selected before the window is shown, because the window takes its zone from the selected
        // province.
        SetSelectedProvince(kZone);
        player_->ShowWindow(CTQPlayer::kSeaWindow, 1);
        Window().SetPosition(kX, kY);
    }
    // The fonts are cleared by hand because members are destroyed after TearDown; left to that,
    // they would outlive the font database. The base world goes last.
    void TearDown() override
    {
        SetSelectedProvince(0);
        fonts_.clear();
        DeleteFontDatabase();
        PlayerWorld::TearDown();
    }

    CInformationWindow& Window() const { return *player_->GetWindow(CTQPlayer::kSeaWindow); }

    /// The window drawn anew on a bare screen.
    void Drawn() const
    {
        // The whole screen is filled with one colour first, so a pixel of another colour
        // afterwards comes from this draw.
        CVideo::GetDrawingImage()->Fill(kWindowPaper);
        Window().Draw(0);
    }

    /// A mouse move over the window: an input that clicks nothing.
    int Moved() const
    {
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_MOUSEMOVE, player_->GetId());
        event->Set(CTQInputEventData::x, kX + 100);
        event->Set(CTQInputEventData::y, kY + 100);
        return Window().HandleEvent(event.get());
    }

    // Declared before the fonts, so it is also destroyed after them.
    StandInVideo video_{1024, 768};
    std::vector<std::unique_ptr<CFont>> fonts_;
};

// The cast gives null both for a missing window and for one of another type, so one check covers
// both.
TEST_F(SeaWindowTest, ThePlayersWindowOfMapMode2IsTheSeaWindow)
{
    EXPECT_NE(dynamic_cast<CSeaWindow*>(player_->GetWindow(CTQPlayer::kSeaWindow)), nullptr);
}

TEST_F(SeaWindowTest, TheZonesNameAndTheHeadingsStandCentredOnTheWindowsColumn112AndTheNameBecomesTheHeader)
{
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
    GetProvince(kZone)->SetWind(3);
    // A different header is set first, so the check at the end can pass only if drawing replaced
    // it.
    player_->SetHeaderText("Elsewhere");
    const struct {
        const char* font;
        std::string text;
        std::int32_t y;
        std::uint16_t colour;
    } cases[] = {
        {kNameFont, "Narrow Sea", kY + 20, white},
        {kHeadingFont, "Clear", kY + 165, sand},
        {kHeadingFont, "Wind 15", kY + 180, sand},
        {kHeadingFont, "Nations", kY + 220, sand},
    };
    for (const auto& c : cases) {
        // Drawn anew for each case, so no check depends on what the one before left on the screen.
        // Wind 3 is told as 3 * 5 = 15.
        Drawn();
        // Column 112 is not the middle of the 244 columns searched, which would be 122; text
        // centred on the band would fail.
        ExpectScreenText(c.font, c.text, kX + 112, c.y, c.colour, TextAlign::kCentre, 0, 244);
    }
    EXPECT_STREQ(player_->GetHeaderText(), "Narrow Sea");
}

// Past either end of the 32-bit range the product is held at that end instead of wrapping: the
// largest wind times five stays 2147483647. Small negative winds are multiplied as usual, -2
// giving -10.
TEST_F(SeaWindowTest, TheWindToldIsFiveTimesTheZonesHeldAtTheEndsOfTheIntegers)
{
    const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
    const struct {
        std::int32_t wind;
        const char* told;
    } cases[] = {
        {0, "Wind 0"},
        {1, "Wind 5"},
        {-2, "Wind -10"},
        {std::numeric_limits<std::int32_t>::max(), "Wind 2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "Wind -2147483648"},
    };
    for (const auto& c : cases) {
        // The wind is changed while the window stays shown, so the text has to be worked out again
        // at each draw.
        GetProvince(kZone)->SetWind(c.wind);
        Drawn();
        ExpectScreenText(kHeadingFont, c.told, kX + 112, kY + 180, sand, TextAlign::kCentre, 0, 244);
    }
}

// Formatting an integer through %s would read it as a pointer, so a text with that placeholder
// must be shown unformatted, with the wind left out.
TEST_F(SeaWindowTest, AWindTextThatTakesNoNumberIsShownAsItStands)
{
    LoadTestTexts(folder_, {{"SEA_WIND", "Wind %s"}});
    GetProvince(kZone)->SetWind(3);
    Drawn();
    ExpectScreenText(kHeadingFont, "Wind %s", kX + 112, kY + 180, CVideo::MakeColor(240, 220, 176), TextAlign::kCentre,
                     0, 244);
}

TEST_F(SeaWindowTest, TheNationsHeadingStandsAloneWhetherOrNotARealmHoldsTheCoast)
{
    // The zone's one neighbour is another realm's coast, or a coast of no one.
    GetProvince(kZone)->AddAdjacency(AdjacencyRecord{kCoast, 0, 0});
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        // The optional creates an owner in the first pass alone and destroys it as that pass ends,
        // so the second pass runs without one.
        std::optional<ProvinceOwner> owner;
        if (held) {
            owner.emplace(*GetProvince(kCoast), kCoast, &b_);
        }
        Drawn();
        ExpectScreenText(kHeadingFont, "Nations", kX + 112, kY + 220, CVideo::MakeColor(240, 220, 176),
                         TextAlign::kCentre, 0, 244);
        // Nothing below it, and no nation named over the band where the nations would stand.
        Drawn();
        // The heading starts at kY + 220 and is kWindowTextHeight lines high, so the region begins
        // just under its last line. All 60 lines across the window's 244 columns must still be
        // bare.
        EXPECT_EQ(ScreenRegion(0, kY + 221 + kWindowTextHeight, 244, 60),
                  std::vector<std::uint16_t>(244 * 60, kWindowPaper));
        EXPECT_EQ(Window().GetTooltip(kX + 16 + 10, kY + 245), nullptr);
    }
}

TEST_F(SeaWindowTest, WithoutASelectedProvinceNothingIsDrawnAndTheHeaderStays)
{
    SetSelectedProvince(0);
    player_->SetHeaderText("Elsewhere");
    Drawn();
    // The whole screen is compared, not just the window's area, so a stray pixel anywhere fails
    // the test.
    EXPECT_EQ(ScreenRegion(0, 0, 1024, 768), std::vector<std::uint16_t>(1024 * 768, kWindowPaper));
    EXPECT_STREQ(player_->GetHeaderText(), "Elsewhere");
}

// The zone is the control: the same input leaves the sea window in place. With the river selected
// the window changes, but the input is still answered with 0 and the trail keeps its length.
TEST_F(SeaWindowTest, ARiverSelectedLeavesForThePlainWindowAtTheNextInputWithoutATrailEntry)
{
    const struct {
        std::int32_t selected;
        std::uint32_t window;
    } cases[] = {{kZone, CTQPlayer::kSeaWindow}, {kRiver, CTQPlayer::kPlainWindow}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        player_->ShowWindow(CTQPlayer::kSeaWindow, 1);
        // Measured after the window is shown, so an entry made by that call is not counted against
        // the input.
        const std::size_t trail = player_->GetStateSelections().size();
        // Selecting the province does not itself have to switch windows; the input sent next is
        // what must do it.
        SetSelectedProvince(c.selected);
        EXPECT_EQ(Moved(), 0);
        EXPECT_EQ(player_->GetCurrentWindow(), c.window);
        EXPECT_EQ(player_->GetStateSelections().size(), trail);
    }
}

} // namespace
