/** @file CFrontEndTutorialTest.cpp Tests of the tutorial's page: its chapter buttons, the game each starts on the tutorial's country, and the last button back to the main menu. */
#include "frontend/CFrontEndTutorial.h"

#include "core/CConfig.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "frontend/CNewFrontEnd.h"
#include "events/CScheduler.h"
#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The sheet written in SetUp is four frames wide, so one button is 80 x 30. Centred on x 400 it
// starts at 360, and these sizes must agree with the bitmap or every expected position shifts.
constexpr std::int32_t kButtonWidth = 80;
constexpr std::int32_t kButtonHeight = 30;

// The controller table, the local player's slot and the game's end year outlive a page, so SetUp
// puts them in a known state and TearDown puts them back. A new test should go through SettledPage
// before it clicks, because a page ignores its first events.
class FrontEndTutorialTest : public ButtonFixture {
protected:
    FrontEndTutorialTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 6, 14);
        folder_.Write("gfx/interface/frontend/btn_frontend_big.bmp",
                      FlatBitmap(4 * kButtonWidth, kButtonHeight, {96, 96, 96}));
        LoadTestTexts(folder_, {{"FETUTORIAL_1", "One"}, {"FETUTORIAL_7", "Back"}});
        ResetCountryControl();
        // A chapter start sets the year to 1453, so a different year here makes that change
        // visible, and lets the last button's test show that no game was started.
        SetGameEndYear(1200);
    }
    void TearDown() override
    {
        // An ASSERT that fails in the session test returns before that test's own delete, so the
        // session is dropped here as well. This call must therefore bear finding none.
        DeleteDirectPlay();
        ResetCountryControl();
        SetGameEndYear(1453);
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }

    /// The page past its start-up events.
    static std::unique_ptr<CFrontEndTutorial> SettledPage()
    {
        auto page = std::make_unique<CFrontEndTutorial>(nullptr);
        for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
            // The point (400, 175) is the middle of the first button, 160 + 15. An answer of 3 to
            // each release shows that even a hit on a button does nothing until kStartUpEvents
            // have passed.
            EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSELBUP, 400, 175).get()), 3);
        }
        return page;
    }
    /// A press and release on the middle of button k: the page's answer to the release.
    static int ClickButton(CFrontEndPageBase& page, std::int32_t k)
    {
        const std::int32_t x = 400;
        // Rows stand 40 apart from y 160 and half a button is 15, so k = 0 gives 175 and k = 6
        // gives 415.
        const std::int32_t y = 160 + 40 * k + kButtonHeight / 2;
        // The shared input state is kept in step with the event: same point, button down before
        // the press and up before the release. A page that reads either source then sees one
        // consistent mouse.
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        EXPECT_EQ(page.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get()), 0);
        GetInputState().leftButtonDown = false;
        return page.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
};

TEST_F(FrontEndTutorialTest, SevenButtonsStandInAColumnCentredOnX400)
{
    CFrontEndTutorial page(nullptr);
    for (std::int32_t k = 0; k < 7; ++k) {
        EXPECT_EQ(page.GetButton(k).GetPosition().x, 400 - kButtonWidth / 2) << k;
        // The column runs from y 160 for k = 0 to y 400 for k = 6.
        EXPECT_EQ(page.GetButton(k).GetPosition().y, 160 + 40 * k) << k;
        EXPECT_EQ(page.GetButton(k).GetHotkey(), 0) << k;
    }
    EXPECT_EQ(page.GetPageId(), 1);
    EXPECT_EQ(page.Draw(0), 0);
}

TEST_F(FrontEndTutorialTest, EachChapterButtonStartsItsChapterOnTheTutorialsCountry)
{
    const char* names[] = {"Tutorial\\Chapter1", "Tutorial\\Chapter2", "Tutorial\\Chapter3",
                           "Tutorial\\Chapter4", "Tutorial\\Chapter5", "Tutorial\\Chapter6"};
    for (std::int32_t k = 0; k < 6; ++k) {
        // Country 5 is given a controller beforehand, so the 0 read after the click can only come
        // from the table having been cleared by the start.
        SetCountryController(5, kLocalPlayerController);
        SetGameEndYear(1200);
        // Each chapter gets a new page, because the next page, result name and direction are kept
        // on the page and would carry over from the previous round.
        auto page = SettledPage();
        // The answer 1 tells the caller that the page is done and its next page can be read.
        EXPECT_EQ(ClickButton(*page, k), 1) << k;
        EXPECT_EQ(page->GetNextPage(), 14) << k;
        EXPECT_STREQ(page->GetResultName(), names[k]) << k;
        EXPECT_TRUE(page->IsForward()) << k;
        EXPECT_EQ(GetLocalPlayerSlot(), 1298) << k;
        EXPECT_EQ(GetCountryController(5), 0u) << k; // the table was reset first
        EXPECT_EQ(GetGameEndYear(), 1453) << k;
    }
}

TEST_F(FrontEndTutorialTest, TheLastButtonLeadsToTheMainMenuAndNoClickLeadsNowhere)
{
    auto page = SettledPage();
    // Outside the buttons a settled page answers 0, unlike the 3 it gives during start-up, so this
    // also proves that SettledPage used up the start-up events.
    EXPECT_EQ(page->HandleEvent(Input(CTQEVT_MOUSELBUP, 100, 100).get()), 0);
    EXPECT_EQ(ClickButton(*page, 6), 1);
    EXPECT_EQ(page->GetNextPage(), 0);
    // Slot -1 and the untouched year 1200 show that this button skips the start that the chapter
    // buttons perform.
    EXPECT_EQ(GetLocalPlayerSlot(), -1);
    EXPECT_EQ(GetGameEndYear(), 1200);

    // Through the controller: the main page is built anew and the back stack is empty.
    CreateConfig();
    CNewFrontEnd front;
    std::vector<std::int32_t> built;
    // The factory notes each id in the order the controller asks for it. Any page but the tutorial
    // becomes a plain base page, so the main page's own resources are not needed.
    front.SetPageFactory([&built](std::int32_t id, const char* background,
                                  CFrontEndPageBase*) -> std::unique_ptr<CFrontEndPageBase> {
        built.push_back(id);
        if (id == CFrontEndTutorial::kPageId) {
            return std::make_unique<CFrontEndTutorial>(background);
        }
        return std::make_unique<CFrontEndPageBase>(nullptr);
    });
    front.SetPage(1);
    for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
        front.HandleEvent(Input(CTQEVT_MOUSELBUP, 100, 100).get());
    }
    GetInputState().leftButtonDown = true;
    // ClickButton takes a page and not the controller, so the click is spelt out here: 160 + 40 *
    // 6 + 15 = 415 is the middle of the last button.
    front.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 400, 415).get());
    GetInputState().leftButtonDown = false;
    EXPECT_EQ(front.HandleEvent(Input(CTQEVT_MOUSELBUP, 400, 415).get()), 3);
    // Page 1 came from SetPage and page 0 from the click, with nothing built in between.
    EXPECT_EQ(built, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(front.GetStackCount(), 0);
    front.ClosePage();
    DeleteConfig();
}

TEST_F(FrontEndTutorialTest, TheSessionForgetsItsPlayersAndLearnsTheTutorialsCountryOnce)
{
    // The country goes out with the frame's network copies.
    CreateScheduler();
    FakeDirectPlayScope scope;
    CDirectPlay* session = CreateDirectPlay();
    scope.Open(*session, false);
    FakeDirectPlayScope::SetPlayers(*session, 3);
    // The slot gets a name so that its emptying can be seen below; the player count alone would
    // not show that the slot's contents went too.
    session->GetPlayerSlot(1)->name = "Osric";
    auto page = SettledPage();
    // An open session holds no player until the host's records come.
    EXPECT_EQ(session->GetPlayerCount(), 0);
    EXPECT_EQ(session->GetPlayerSlot(1)->name, "");

    ASSERT_EQ(ClickButton(*page, 0), 1);
    EXPECT_EQ(session->GetPlayerSlot(0)->country, 1298);
    // The count is read only after the scheduler has sent its queue, since the click alone need
    // not put anything on the wire.
    GetScheduler()->SendOutgoing();
    EXPECT_EQ(scope.Fake()->SentOfType(APPMSG_COUNTRY), 1);
    // A slot that names the country already is not sent again.
    auto again = SettledPage();
    // This must follow SettledPage, which empties the player slots; set earlier, the country would
    // be gone again before the click.
    session->GetPlayerSlot(0)->country = 1298;
    ASSERT_EQ(ClickButton(*again, 2), 1);
    GetScheduler()->SendOutgoing();
    // The fake's count runs on over the whole test, so still 1 means that the second start sent
    // nothing.
    EXPECT_EQ(scope.Fake()->SentOfType(APPMSG_COUNTRY), 1);
    DeleteDirectPlay();
    DeleteScheduler();
}

} // namespace
