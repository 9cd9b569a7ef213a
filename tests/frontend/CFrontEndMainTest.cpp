/** @file CFrontEndMainTest.cpp Tests of the main menu: its buttons' places, the keys and clicks that lead to the pages, the exit's destroy message and the version text in the corner. */
#include "frontend/CFrontEndMain.h"

#include "drawing/CImage.h"
#include "game/CompatibilityRecord.h"
#include "network/CDirectPlay.h"
#include "platform/win32/MessageQueue.h"
#include "support/FakeDirectPlay.h"
#include "support/FrontEndPageFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives the main menu with synthetic key and click events and checks the answer each returns, the
// page it asks for and the pixels it draws. An answer of 1 comes with a next page, 3 means the
// event was taken without one, and 0 means it was ignored. The exit shows itself through a destroy
// message on the thread's queue, so the fixture reads that queue during a test and empties it
// afterwards.
constexpr std::int32_t kEscape = 14;

class FrontEndMainTest : public FrontEndPageFixture {
protected:
    void TearDown() override
    {
        // What the exit sent: nothing else reads this queue here.
        Windows::MSG message;
        // A destroy message left here would be found by the next test that asks DestroySent(), so
        // the queue is emptied even when a test never looked.
        while (Windows::PeekMessage(&message, nullptr, 0, 0, Windows::PM_REMOVE) != 0) {
        }
        FrontEndPageFixture::TearDown();
    }
    // Empties the queue to its end instead of stopping at the first match, so each call reports
    // only what was sent since the one before.
    static bool DestroySent()
    {
        Windows::MSG message;
        bool sent = false;
        while (Windows::PeekMessage(&message, nullptr, 0, 0, Windows::PM_REMOVE) != 0) {
            sent = sent || message.message == Windows::WM_DESTROY;
        }
        return sent;
    }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
};

TEST_F(FrontEndMainTest, FiveButtonsStandCentredOn512FromY250Every40)
{
    CFrontEndMain page(0, nullptr);
    for (std::int32_t k = 0; k < CFrontEndMain::kButtons; ++k) {
        EXPECT_EQ(page.GetButton(k).GetX(), 512 - kBigButtonWidth / 2) << k;
        EXPECT_EQ(page.GetButton(k).GetY(), 250 + 40 * k) << k;
    }
    EXPECT_EQ(page.GetPageId(), 0);
}

TEST_F(FrontEndMainTest, TheMenuForgetsThePlayersOfTheLastSession)
{
    CreateDirectPlay();
    // Three players are set before the page is built; the count of 1 below is therefore the
    // constructor's work.
    FakeDirectPlayScope::SetPlayers(*GetDirectPlay(), 3);
    const CFrontEndMain page(0, nullptr);
    EXPECT_EQ(GetDirectPlay()->GetPlayerCount(), 1);
    DeleteDirectPlay();
}

TEST_F(FrontEndMainTest, EachKeyActsAsItsButtonOnceTheFirstFiveEventsArePast)
{
    struct Case {
        std::int32_t key;
        int answer;
        std::int32_t nextPage;
        bool destroyed;
    };
    // Escape is the one key that asks for no page and sends the destroy message; 'x' stands for a
    // key without a button.
    const Case cases[] = {
        {'s', 1, 2, false},  {'m', 1, 3, false},  {'c', 1, 12, false},
        {'t', 1, 1, false},  {kEscape, 3, -1, true}, {'x', 0, -1, false},
    };
    for (const Case& c : cases) {
        CFrontEndMain page(0, nullptr);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(page.HandleEvent(Key(c.key).get()), 3) << "swallowed " << i;
        }
        // Shows that five swallowed escapes sent nothing, and leaves the queue empty for the check
        // after the sixth.
        EXPECT_FALSE(DestroySent());
        EXPECT_EQ(page.HandleEvent(Key(c.key).get()), c.answer) << c.key;
        EXPECT_EQ(page.GetNextPage(), c.nextPage) << c.key;
        EXPECT_EQ(DestroySent(), c.destroyed) << c.key;
    }
}

TEST_F(FrontEndMainTest, AClickOnAButtonLeadsToItsPage)
{
    CFrontEndMain page(0, nullptr);
    PassStartUp(page);
    // 330 is 250 + 40 * 2, the top of the third button.
    EXPECT_EQ(Click(page, 512, 330 + 16), 1);
    EXPECT_EQ(page.GetNextPage(), 12) << "credits";
    EXPECT_EQ(Click(page, 512 + kBigButtonWidth / 2 + 1, 250 + 16), 0) << "just right of single player";
}

TEST_F(FrontEndMainTest, TheStartPictureChoosesTheBackgroundAndTheVersionEndsAtX1022)
{
    const TestColour backgrounds[] = {{8, 16, 24}, {32, 40, 48}, {64, 72, 80}};
    folder_.Write("gfx/interface/frontend/bg_start.bmp", FlatBitmap(1024, 768, backgrounds[0]));
    folder_.Write("gfx/interface/frontend/bg_start1.bmp", FlatBitmap(1024, 768, backgrounds[1]));
    folder_.Write("gfx/interface/frontend/bg_start2.bmp", FlatBitmap(1024, 768, backgrounds[2]));
    BuildCompatibilityRecord();
    // With an empty text no sand pixel would be drawn, so the pixel checks need this first.
    ASSERT_NE(GetCompatibilityRecord().text[0], '\0');
    struct Case {
        std::uint32_t picture;
        TestColour background;
    };
    // Picture 7 has no file of its own and falls back to the background of picture 0.
    const Case cases[] = {{0, backgrounds[0]}, {1, backgrounds[1]}, {2, backgrounds[2]}, {7, backgrounds[0]}};
    CImage& screen = *CVideo::GetDrawingImage();
    for (const Case& c : cases) {
        CFrontEndMain page(c.picture, nullptr);
        page.Draw(0);
        EXPECT_EQ(PixelAt(screen, 5, 700), c.background.Packed()) << c.picture;
        EXPECT_EQ(PixelAt(screen, 512, 250 + 1), kButtonColour.Packed()) << "a button's rim";
        // Blocks of 6 in (240, 220, 176) whose last column is 1021: the text ends at 1022.
        const std::uint16_t sand = CVideo::MakeColor(240, 220, 176);
        EXPECT_EQ(PixelAt(screen, 1021, 1), sand) << c.picture;
        EXPECT_EQ(PixelAt(screen, 1023, 1), c.background.Packed()) << "right of the text and its shadow";
        EXPECT_EQ(PixelAt(screen, 1021, 0), c.background.Packed()) << "above the text";
    }
}

} // namespace
