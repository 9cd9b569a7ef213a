/** @file CHintsTest.cpp Tests of the hints window: where the walk through the hints goes on, the check box in config.tq, closing, the full-screen help and the layout. */
#include "widgets/CHints.h"

#include "core/CConfig.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "support/ButtonFixture.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/HelpPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The window's top-left corner on the screen.
constexpr std::int32_t kLeft = 176;
constexpr std::int32_t kTop = 60;

constexpr TestColour kPicture = {200, 40, 80};
constexpr TestColour kHelp = {40, 200, 120};
/// The check box's frames: normal, lit, down, grey.
constexpr TestColour kBoxFrames[4] = {{8, 8, 200}, {8, 200, 200}, {200, 200, 8}, {96, 96, 96}};
constexpr TestColour kButton = {160, 80, 40};

/// A palette file: an 8-bit picture of one pixel with a grey table.
std::string PaletteFile()
{
    BitmapBytes file;
    file.bits = 8;
    for (int i = 0; i < 256; ++i) {
        file.table += std::string(3, static_cast<char>(i)) + '\0';
    }
    file.pixels = std::string(4, '\0');
    return file.Encode();
}

/// The settings word as config.tq keeps it, most significant byte first.
std::uint32_t Word(const std::string& file, std::size_t word)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<std::uint8_t>(file.at(4 * word + i));
    }
    return value;
}

/// A 1024 x 768 screen with the window's pictures, fonts of blocks, the generic buttons'
/// pieces, settings of a first start and no interface: the test owns the window.
class HintsTest : public ButtonFixture {
protected:
    HintsTest() : ButtonFixture(1024, 768) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        for (const char* frame : {"plain", "over", "down", "dis"}) {
            for (const char* piece : {"l", "c", "r"}) {
                folder_.Write(std::string("gfx/interface/tbsmall_") + frame + "_" + piece + ".bmp",
                              FlatBitmap(4, 10, kButton));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", PaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", PaletteFile());
        LoadGenericButtonSets();
        folder_.Write("gfx/interface/btn_kryssruta_small.bmp",
                      ColumnsBitmap(4 * 12, 12, [](std::int32_t x) { return kBoxFrames[x / 12]; }));
        folder_.Write("tutorial/introduction help.bmp", FlatBitmap(8, 8, kPicture));
        folder_.Write("tutorial/fullscreen help.bmp", FlatBitmap(8, 8, kHelp));
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 3, 6);
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 5, 8);
        CreateConfig()->SetConfigDefaults();
    }
    void TearDown() override
    {
        DeleteConfig();
        DeleteTextDatabase();
        FreeGenericButtonSets();
        GetPaletteDatabase().DeleteAll();
        ButtonFixture::TearDown();
    }

    /// HINT_1 .. HINT_n as "hint 1" .., and the window's own texts.
    void LoadHints(std::int32_t count, std::vector<std::pair<std::string, std::string>> more = {})
    {
        std::string table;
        for (std::int32_t n = 1; n <= count; ++n) {
            more.emplace_back("HINT_" + std::to_string(n), "hint " + std::to_string(n));
        }
        more.emplace_back("HINT_HEADER", "H%d");
        more.emplace_back("HINT_SHOWHINTS", "S");
        for (const auto& [key, text] : more) {
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
    }

    static ConfigBlock& Settings() { return GetConfig()->GetBlock(); }

    /// The text the window shows, its lines joined.
    static std::string Shown(const CHints& hints)
    {
        std::string text;
        for (const CNewListBoxEntry* entry : hints.GetHintText()) {
            const auto* line = dynamic_cast<const CNewListBoxString*>(entry);
            text += line != nullptr ? line->GetFullText() : "?";
        }
        return text;
    }

    /// A left click at the screen point: the press's answer, then the release's.
    static std::pair<int, int> Click(CHints& hints, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        const int pressed = hints.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        const int released = hints.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
        return {pressed, released};
    }
    /// Inside a button whose top-left corner is at the window offset.
    static std::pair<int, int> ClickAt(CHints& hints, std::int32_t dx, std::int32_t dy)
    {
        return Click(hints, kLeft + dx + 2, kTop + dy + 2);
    }
};

TEST_F(HintsTest, OpeningShowsTheHintTheCursorNamesAndPastTheLastHintOne)
{
    LoadHints(12);
    struct Case {
        std::int32_t cursor; ///< settings word 317 at opening
        std::int32_t shown;
        std::int32_t stored;
    };
    const Case cases[] = {{13, 1, 2}, {5, 5, 6}, {12, 12, 13}, {1, 1, 2}, {0, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("word 317 = " + std::to_string(c.cursor));
        Settings().SetNextHint(c.cursor);
        const CHints hints;
        EXPECT_EQ(hints.GetHintNumber(), c.shown);
        EXPECT_EQ(Shown(hints), "hint " + std::to_string(c.shown));
        EXPECT_EQ(Settings().GetNextHint(), c.stored);
        EXPECT_TRUE(hints.IsStepForward());
    }
}

TEST_F(HintsTest, NextAndPreviousStepOneHintFromTheOneShownWhicheverCameBefore)
{
    LoadHints(12);
    Settings().SetNextHint(5);
    CHints hints;
    ASSERT_EQ(hints.GetHintNumber(), 5);
    struct Step {
        bool next;
        std::int32_t shown;
        std::int32_t stored;
    };
    // After a step back the cursor stands below the hint shown, after one forward above it.
    const Step steps[] = {{true, 6, 7},  {false, 5, 4}, {false, 4, 3}, {true, 5, 6},
                          {true, 6, 7},  {false, 5, 4}, {true, 6, 7}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.next ? "next" : "previous") + " to " + std::to_string(step.shown));
        step.next ? hints.StepForward() : hints.StepBack();
        EXPECT_EQ(hints.GetHintNumber(), step.shown);
        EXPECT_EQ(Shown(hints), "hint " + std::to_string(step.shown));
        EXPECT_EQ(Settings().GetNextHint(), step.stored);
        EXPECT_EQ(hints.IsStepForward(), step.next);
    }
}

TEST_F(HintsTest, BeforeHintOneComesTheHighestHintUpToAHundredAndAnEmptyTextIsNoHint)
{
    // Hint 12 is empty and 101 lies above the search's start.
    LoadHints(11, {{"HINT_12", ""}, {"HINT_101", "hint 101"}});
    Settings().SetNextHint(1);
    CHints hints;
    ASSERT_EQ(hints.GetHintNumber(), 1);
    hints.StepBack();
    EXPECT_EQ(hints.GetHintNumber(), 11);
    EXPECT_EQ(Shown(hints), "hint 11");
    EXPECT_EQ(Settings().GetNextHint(), 10);
    // Forward past 11: 12 is empty, so hint 1 again.
    hints.StepForward();
    EXPECT_EQ(hints.GetHintNumber(), 1);
    EXPECT_EQ(Settings().GetNextHint(), 2);
}

TEST_F(HintsTest, WithoutAnyHintTextTheStepBackEndsAtOne)
{
    // The search down for an existing hint would never end: it stops at hint 1, which
    // shows what the text database has for it, as the step forward does.
    LoadHints(0);
    Settings().SetNextHint(4);
    CHints hints;
    EXPECT_EQ(hints.GetHintNumber(), 1);
    hints.StepBack();
    EXPECT_EQ(hints.GetHintNumber(), 1);
    EXPECT_EQ(Settings().GetNextHint(), 0);
    EXPECT_EQ(Shown(hints), "UNKNOWN STRING WANTED");
    hints.StepForward();
    EXPECT_EQ(hints.GetHintNumber(), 1);
}

TEST_F(HintsTest, TheCheckBoxStartsAsWord316AndClosingWritesItAndTheCursorToConfigTq)
{
    LoadHints(3);
    struct Case {
        std::int32_t before;
        bool toggled;
        std::uint32_t after;
    };
    const Case cases[] = {{1, false, 1}, {0, true, 1}, {0, false, 0}, {1, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("word 316 = " + std::to_string(c.before) + (c.toggled ? ", box clicked" : ""));
        Settings().SetShowHints(c.before);
        Settings().SetNextHint(2);
        {
            CHints hints;
            EXPECT_EQ(hints.GetShowHintsBox().IsDown(), c.before != 0);
            if (c.toggled) {
                ClickAt(hints, 16, 536);
            }
            EXPECT_EQ(hints.GetShowHintsBox().IsDown(), c.after != 0);
            // Only closing writes the settings.
            Settings().SetNextHint(9);
            GetConfig()->WriteConfigFile();
            Settings().SetNextHint(3);
        }
        const std::string file = folder_.Read("config.tq");
        ASSERT_EQ(file.size(), 1276U);
        EXPECT_EQ(Word(file, 316), c.after);
        EXPECT_EQ(Word(file, 317), 3U);
    }
    // The next game reads it: unchecked, it opens no hints.
    CConfig next;
    next.ReadConfigFile();
    EXPECT_EQ(next.GetBlock().GetShowHints(), 0);
}

TEST_F(HintsTest, TheCloseButtonAndReturnCloseTheWindowTheOtherButtonsStep)
{
    LoadHints(12);
    Settings().SetNextHint(3);
    CHints hints;
    EXPECT_TRUE(CHints::IsOpen());
    // A press on a button is the window's (raise it), the release the button's.
    EXPECT_EQ(ClickAt(hints, 588, 472), std::make_pair(2, 3));
    EXPECT_EQ(hints.GetHintNumber(), 4);
    EXPECT_EQ(ClickAt(hints, 496, 472).second, 3);
    EXPECT_EQ(hints.GetHintNumber(), 3);
    EXPECT_EQ(ClickAt(hints, 348, 546).second, 1);
    EXPECT_EQ(hints.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, 13).get()), 1);
    EXPECT_NE(hints.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, 32).get()), 1);
    // Outside the buttons a click is the window's.
    EXPECT_EQ(Click(hints, kLeft + 100, kTop + 400), std::make_pair(2, 3));
    EXPECT_EQ(hints.GetHintNumber(), 3);
}

TEST_F(HintsTest, TheFullScreenHelpHidesOnTheReleaseNotThePress)
{
    LoadHints(2);
    const std::uint32_t hides[] = {CTQEVT_MOUSELBUP, CTQEVT_MOUSELBDOUBLECLICK, CTQEVT_KEYUP};
    {
        CHints hints;
        EXPECT_EQ(GetShownHelpPicture(), nullptr);
        for (const std::uint32_t hide : hides) {
            SCOPED_TRACE("hidden by event " + std::to_string(hide));
            ClickAt(hints, 228, 546);
            ASSERT_TRUE(CHints::IsHelpShown());
            ASSERT_NE(GetShownHelpPicture(), nullptr);
            EXPECT_STREQ(GetShownHelpPicture()->GetImageName(), "tutorial\\fullscreen help.bmp");
            // Neither the press nor anything else hides it, nor reaches a button.
            EXPECT_EQ(hints.HandleEvent(Input(CTQEVT_MOUSELBDOWN, kLeft + 350, kTop + 548).get()), 3);
            EXPECT_EQ(hints.HandleEvent(Input(CTQEVT_MOUSEMOVE, 5, 5).get()), 0);
            EXPECT_EQ(hints.HandleEvent(Input(CTQEVT_MOUSERBUP, 5, 5).get()), 0);
            EXPECT_TRUE(CHints::IsHelpShown());
            EXPECT_EQ(hints.HandleEvent(Input(hide, kLeft + 350, kTop + 548, 13).get()), 3);
            EXPECT_FALSE(CHints::IsHelpShown());
            EXPECT_EQ(GetShownHelpPicture(), nullptr);
        }
    }
    EXPECT_FALSE(CHints::IsOpen());
}

TEST_F(HintsTest, ItDrawsItsPartsAtTheirPlacesOnItsPictureOrOnlyTheHelpOnTheScreen)
{
    LoadHints(2);
    CHints hints;
    ASSERT_EQ(hints.GetX(), kLeft);
    ASSERT_EQ(hints.GetY(), kTop);
    // A whole number of 16-pixel tiles.
    EXPECT_EQ(hints.GetWidth(), 672);
    EXPECT_EQ(hints.GetHeight(), 576);
    hints.Draw(2);
    CImage& window = *hints.GetSurface();
    const std::uint16_t ink = CVideo::MakeColor(240, 220, 176);
    struct Spot {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        std::uint16_t colour;
    };
    const Spot spots[] = {
        {"the picture", 16, 16, kPicture.Packed()},
        {"the check box, down", 16, 536, kBoxFrames[2].Packed()},
        {"the next button", 588, 472, kButton.Packed()},
        {"the previous button", 496, 472, kButton.Packed()},
        {"the more button", 228, 546, kButton.Packed()},
        {"the close button", 348, 546, kButton.Packed()},
        {"the header", 344, 368, ink},
        {"the label", 40, 536, ink},
        {"the hint", 344, 386, CVideo::MakeColor(255, 255, 255)},
    };
    for (const Spot& spot : spots) {
        EXPECT_EQ(PixelAt(window, spot.x, spot.y), spot.colour) << spot.what;
    }
    // The header is "H%d" with the hint's number: two glyphs 5 wide, not the three of
    // the format.
    EXPECT_EQ(PixelAt(window, 344 + 5, 368), ink);
    EXPECT_NE(PixelAt(window, 344 + 10, 368), ink);

    ClickAt(hints, 228, 546);
    ASSERT_TRUE(CHints::IsHelpShown());
    SetPixelAt(*CVideo::GetDrawingImage(), 3, 3, 0);
    hints.Draw(2);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 3, 3), kHelp.Packed());
}

TEST_F(HintsTest, WithoutAnInterfaceOpeningMakesNoWindow)
{
    LoadHints(1);
    CHints::Open();
    EXPECT_FALSE(CHints::IsOpen());
}

} // namespace
