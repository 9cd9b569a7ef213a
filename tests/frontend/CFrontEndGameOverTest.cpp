/** @file CFrontEndGameOverTest.cpp Tests of the winner and loser pages: the OK button's place, Return as OK, the title under or over the end-game picture, and the session's lobby let go. */
#include "frontend/CFrontEndLoser.h"
#include "frontend/CFrontEndWinner.h"

#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr std::int32_t kButtonWidth = 80;
constexpr std::int32_t kButtonHeight = 30;
constexpr std::int32_t kGlyph = 10;
constexpr std::int32_t kLine = 20;
constexpr std::uint16_t kGround = 0x0421;
constexpr TestColour kPicture = {48, 40, 32};
constexpr TestColour kSeeThrough = {0, 255, 0};
constexpr TestColour kButton = {96, 96, 96};

using PageMaker = std::function<std::unique_ptr<CFrontEndGameOver>()>;

struct PageCase {
    const char* what;
    PageMaker make;
    std::int32_t id;
};

const PageCase kPages[] = {
    {"winner", [] { return std::make_unique<CFrontEndWinner>(nullptr); }, 8},
    {"loser", [] { return std::make_unique<CFrontEndLoser>(nullptr); }, 9},
};

class FrontEndGameOverTest : public ButtonFixture {
protected:
    FrontEndGameOverTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 6, 14);
        LoadBlockFont("gfx\\fonts\\Lafayette30.bmp", kGlyph, kLine);
        folder_.Write("gfx/interface/frontend/btn_frontend_big.bmp",
                      FlatBitmap(4 * kButtonWidth, kButtonHeight, kButton));
        // See-through on the left half, so that a title over the middle shows whichever
        // comes first on that half.
        folder_.Write("gfx/interface/frontend/endgame.bmp", ColumnsBitmap(1024, 768, [](std::int32_t x) {
                          return x < 512 ? kSeeThrough : kPicture;
                      }));
        LoadTestTexts(folder_, {{"FEOPT_OK", "OK"}});
    }
    void TearDown() override
    {
        DeleteDirectPlay();
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }
    static int Key(CFrontEndPageBase& page, std::int32_t code)
    {
        return page.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, code).get());
    }
};

TEST_F(FrontEndGameOverTest, TheOkButtonComesToItsPlaceOnTheFirstEventEvenOneSwallowed)
{
    for (const PageCase& c : kPages) {
        auto page = c.make();
        EXPECT_EQ(page->GetPageId(), c.id) << c.what;
        EXPECT_EQ(page->GetNextPage(), 0) << c.what;
        EXPECT_EQ(page->GetOkButton().GetPosition().x, -100) << c.what;
        EXPECT_EQ(page->GetOkButton().GetPosition().y, -100) << c.what;
        EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get()), 3) << c.what;
        EXPECT_EQ(page->GetOkButton().GetPosition().x, 512 - kButtonWidth / 2) << c.what;
        EXPECT_EQ(page->GetOkButton().GetPosition().y, 561) << c.what;
    }
}

TEST_F(FrontEndGameOverTest, ReturnActsAsOkOnceTheCountdownHasPassed)
{
    for (const PageCase& c : kPages) {
        auto page = c.make();
        for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
            EXPECT_EQ(Key(*page, 13), 3) << c.what << ", event " << n;
        }
        EXPECT_EQ(Key(*page, 'x'), 0) << c.what;
        // A press on OK is taken but finishes nothing.
        GetInputState().leftButtonDown = true;
        EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSELBDOWN, 512, 561 + kButtonHeight / 2).get()), 3) << c.what;
        GetInputState().leftButtonDown = false;
        EXPECT_EQ(Key(*page, 13), 1) << c.what;
        EXPECT_TRUE(page->IsForward()) << c.what;
    }
}

TEST_F(FrontEndGameOverTest, TheWinnersTitleLiesUnderThePictureAndTheLosersOverIt)
{
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    struct Case {
        const PageCase& page;
        std::uint16_t overThePicture; // where the title's right half meets the picture
    };
    const Case cases[] = {{kPages[0], kPicture.Packed()}, {kPages[1], white}};
    const char* title = "WINNER"; // 60 pixels: x 482 .. 541
    for (const Case& c : cases) {
        auto page = c.page.make();
        page->SetTitle(title);
        page->RenewPicture();
        CImage* screen = CVideo::GetDrawingImage();
        screen->Fill(kGround);
        EXPECT_EQ(page->Draw(0), 0) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 482, 80), white) << c.page.what; // over the see-through half
        EXPECT_EQ(PixelAt(*screen, 481, 80), kGround) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 500, 80 + kLine - 1), white) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 530, 85), c.overThePicture) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 541, 80), c.overThePicture) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 600, 85), kPicture.Packed()) << c.page.what;
        // The background the controller names is never drawn, and OK waits off screen.
        EXPECT_EQ(PixelAt(*screen, 10, 600), kGround) << c.page.what;
        EXPECT_EQ(PixelAt(*screen, 500, 570), kGround) << c.page.what;
        page->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
        page->Draw(0);
        EXPECT_EQ(PixelAt(*screen, 480, 562), kButton.Packed()) << c.page.what; // left of the label
    }
}

TEST_F(FrontEndGameOverTest, ASessionsLobbyIsLetGoByEveryPictureAndByOk)
{
    for (const PageCase& c : kPages) {
        auto alone = c.make(); // no session: nothing to release
        // Each release closes the session and lets go of its interface: a session is
        // opened afresh before each step that must let it go.
        FakeDirectPlayScope scope;
        const auto openSession = [&scope] {
            CDirectPlay* session = CreateDirectPlay();
            scope.Open(*session, false);
            return session;
        };
        CDirectPlay* session = openSession();
        auto page = c.make();
        EXPECT_EQ(scope.Fake()->closes, 1) << c.what;
        EXPECT_FALSE(session->IsSessionOpen()) << c.what;
        session = openSession();
        page->RenewPicture();
        EXPECT_EQ(scope.Fake()->closes, 1) << c.what;
        session = openSession();
        for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
            Key(*page, 13);
        }
        EXPECT_EQ(scope.Fake()->closes, 0) << c.what;
        EXPECT_EQ(Key(*page, 13), 1) << c.what;
        EXPECT_EQ(scope.Fake()->closes, 1) << c.what;
        EXPECT_FALSE(session->IsSessionOpen()) << c.what;
        DeleteDirectPlay();
    }
}

} // namespace
