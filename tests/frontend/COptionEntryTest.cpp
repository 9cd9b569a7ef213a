/** @file COptionEntryTest.cpp Tests of the option rows: the radio column a click opens, the value it changes, the greyed column of a client or a disabled row, and the texts of the values. */
#include "frontend/COptionEntry.h"

#include "core/GameState.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "widgets/CTQMenuBtn.h"

#include <gtest/gtest.h>

namespace {

// Size of one block glyph, 6 by 14 pixels, so the width of a drawn text is 6 times its length and
// tells which text it was.
constexpr std::int32_t kGlyph = 6;
constexpr std::int32_t kLine = 14;
constexpr std::int32_t kRadio = 16;
// The ground the screen is filled with; a pixel that still has it was not drawn on.
constexpr std::uint16_t kGround = 0x0421;
// One colour for each frame of the button, so a pixel names the frame: 0 is the button standing
// up, 2 the chosen one held down, 3 the greyed one.
constexpr TestColour kRadioFrames[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};
constexpr TestColour kSeeThrough = {0, 255, 0};
constexpr const char* kKeys[] = {"OPT_EASY", "OPT_NORMAL", "OPT_HARD"};

class OptionEntryTest : public ButtonFixture {
protected:
    // The screen has to be this wide because the radio column starts at x 810.
    OptionEntryTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        font_ = LoadBlockFont("gfx\\fonts\\proforma12.bmp", kGlyph, kLine);
        // A see-through column in the middle of each frame: the whole frame takes the click.
        folder_.Write("gfx/settings/btn_radio.bmp", ColumnsBitmap(4 * kRadio, kRadio, [](std::int32_t x) {
                          return x % kRadio == kRadio / 2 ? kSeeThrough : kRadioFrames[x / kRadio];
                      }));
        // Texts of one, two and three glyphs, so each value can be recognised by its width: 6, 12
        // or 18 pixels.
        LoadTestTexts(folder_, {{"OPT_EASY", "E"}, {"OPT_NORMAL", "NN"}, {"OPT_HARD", "HHH"}});
        screen_ = CVideo::GetDrawingImage();
        screen_->Fill(kGround);
    }
    void TearDown() override
    {
        // The queries are global. Left set, a client's answers would reach the next test, and its
        // rows would be greyed.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        ButtonFixture::TearDown();
    }
    /// The row of difficulty, "Normal" chosen, at (36, 200) on the screen.
    std::unique_ptr<COptionEntry> MakeRow()
    {
        auto row = std::make_unique<COptionEntry>(font_, "Difficulty", 1, 3, kKeys, 4);
        row->SetSurface(screen_);
        row->SetPosition(36, 200);
        return row;
    }
    // A release inside the row is enough to open its column; (40, 205) is 4 right of and 5 below
    // the row's corner.
    static void Open(COptionEntry& row) { row.HandleEvent(Input(CTQEVT_MOUSELBUP, 40, 205).get()); }
    /// A click on the value's radio button, where the Part places it on the screen.
    /// The row's answer to the press.
    static int ClickValue(COptionEntry& row, std::int32_t value)
    {
        // For value 2 this is (818, 126). The middle of a button is exactly its see-through
        // column, x 8 of 16, so a hit here shows that the whole frame takes the click and not just
        // its coloured pixels.
        const std::int32_t x = 810 + kRadio / 2;
        const std::int32_t y = 70 + 24 * value + kRadio / 2;
        // The pointer and the button state are kept apart from the events, so they are set to
        // agree with each one: down during the press, up before the release.
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        const int answer = row.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        GetInputState().leftButtonDown = false;
        row.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
        return answer;
    }

    CFont* font_ = nullptr;
    CImage* screen_ = nullptr;
};

TEST_F(OptionEntryTest, AClosedRowKeepsItsValueAndAnOpenOneTakesTheValueClicked)
{
    auto row = MakeRow();
    EXPECT_EQ(row->GetValue(), 1);
    // The places are fixed on the screen, tops 70, 94 and 118, and do not follow the row, which
    // stands at (36, 200).
    for (std::int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(row->GetButton(k)->GetOffsetX(), 810);
        EXPECT_EQ(row->GetButton(k)->GetOffsetY(), 70 + 24 * k);
    }
    EXPECT_EQ(row->Draw(0), 0);
    // The answer is the press's: 0 from a closed row, which does not offer its buttons, against
    // the 3 an open row gives further down for the same click.
    EXPECT_EQ(ClickValue(*row, 2), 0);
    EXPECT_EQ(row->GetValue(), 1); // closed: the buttons are not there
    Open(*row);
    EXPECT_TRUE(row->IsChosen());
    EXPECT_EQ(row->Draw(0), 0);
    EXPECT_EQ(ClickValue(*row, 2), 3);
    EXPECT_EQ(row->GetValue(), 2);
    // The column works as radio buttons: taking value 2 lets the button of value 1 up again.
    EXPECT_TRUE(row->GetButton(2)->IsDown());
    EXPECT_FALSE(row->GetButton(1)->IsDown());
}

TEST_F(OptionEntryTest, OnAClientOrWhenDisabledTheButtonsAreGreyedAndTheValueStays)
{
    struct Case {
        const char* what;
        bool client;
        bool enabled;
    };
    // Each case greys for one reason only. The client's row is enabled, and the disabled row
    // belongs to a server, so neither cause can hide a failure of the other.
    const Case cases[] = {{"a network client", true, true}, {"a disabled row in single player", false, false}};
    for (const Case& c : cases) {
        SetSessionConnectedQuery(c.client ? [] { return true; } : SessionQuery(nullptr));
        SetSessionHostQuery(c.client ? [] { return false; } : SessionQuery(nullptr));
        // Checks the set-up itself: connected but not host makes a client, and with no queries set
        // the game counts as the server.
        ASSERT_EQ(IsServer(), !c.client) << c.what;
        auto row = MakeRow();
        row->SetEnabled(c.enabled);
        row->Draw(0);
        Open(*row);
        row->Draw(0);
        for (std::int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(row->GetButton(k)->GetFrame(), 3) << c.what << ", value " << k;
            EXPECT_TRUE(row->GetButton(k)->IsDisabled()) << c.what << ", value " << k;
        }
        // Value 1 is chosen, so both of its neighbours are tried; a click that got through on
        // either would change it.
        ClickValue(*row, 2);
        ClickValue(*row, 0);
        EXPECT_EQ(row->GetValue(), 1) << c.what;
    }
}

TEST_F(OptionEntryTest, TheValueTextStandsBesideTheLabelAndAnOpenRowShowsEveryValue)
{
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::uint16_t grey = CVideo::MakeColor(128, 128, 128);
    auto row = MakeRow();
    EXPECT_EQ(row->Draw(0), 0);
    EXPECT_EQ(PixelAt(*screen_, 36, 200), CVideo::MakeColor(240, 220, 176)); // the label
    // The value starts 158 right of the row's corner. "NN" is 12 pixels wide, so x 194 to 205 are
    // white and 206 is ground again.
    EXPECT_EQ(PixelAt(*screen_, 36 + 158, 200), white);                     // "NN"
    EXPECT_EQ(PixelAt(*screen_, 36 + 158 + 2 * kGlyph - 1, 200 + kLine - 1), white);
    EXPECT_EQ(PixelAt(*screen_, 36 + 158 + 2 * kGlyph, 200), kGround);
    EXPECT_EQ(PixelAt(*screen_, 810, 70), kGround); // closed: no buttons

    Open(*row);
    // Clears the closed row's drawing, so what is read next comes from the open row alone.
    screen_->Fill(kGround);
    EXPECT_EQ(row->Draw(0), 0);
    EXPECT_EQ(PixelAt(*screen_, 36, 200), white); // the open row is the chosen one
    EXPECT_EQ(PixelAt(*screen_, 810, 70), kRadioFrames[0].Packed());
    EXPECT_EQ(PixelAt(*screen_, 810, 94), kRadioFrames[2].Packed()); // the chosen value's button is down
    const std::int32_t widths[3] = {1, 2, 3};
    for (std::int32_t k = 0; k < 3; ++k) {
        // Each text stands 22 right of its button's left edge and 2 below its top. With "HHH" the
        // last white or grey pixel is 832 + 18 - 1 = 849 and the next one is ground.
        const std::int32_t x = 810 + 22;
        const std::int32_t y = 70 + 24 * k + 2;
        const std::uint16_t colour = k == 1 ? white : grey;
        EXPECT_EQ(PixelAt(*screen_, x, y), colour) << k;
        EXPECT_EQ(PixelAt(*screen_, x + widths[k] * kGlyph - 1, y), colour) << k;
        EXPECT_EQ(PixelAt(*screen_, x + widths[k] * kGlyph, y), kGround) << k;
    }
}

TEST_F(OptionEntryTest, MoreThanTenValuesKeepTen)
{
    // All twelve entries are filled through the reference, so it is the limit of ten that stops
    // the count and not an empty key.
    const char* keys[12] = {};
    for (const char*& key : keys) {
        key = "OPT_EASY";
    }
    COptionEntry row(font_, "Speed", 11, 12, keys, 1);
    EXPECT_EQ(row.GetValueCount(), 10);
}

} // namespace
