/** @file COptMainTest.cpp Tests of the in-game options page: its place and buttons, the input and clock it holds while open, its sub-pages, the default save name, the quit question by who asks, and the tutorial's lock. */
#include "frontend/COptMain.h"

#include "BoxWindowReading.h"
#include "OptionsPageFixture.h"

#include "core/CDate.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "events/ClockEvents.h"
#include "events/CTQTimer.h"
#include "frontend/CFileDialog.h"
#include "frontend/CGameSettings.h"
#include "graphics/CSprite.h"
#include "network/CDirectPlay.h"
#include "widgets/CEditBox.h"
#include "widgets/CHints.h"
#include "widgets/CQuestionBox.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/OptionsPageInput.h"

#include "support/FakeDirectPlay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace options_page_test;
using box_test::OpenBox;

/// The buttons are centred on the background: bgX + 352 / 2 - 200 / 2; their tops
/// 110, 157, 204, 251, 298 and 351 below the background's.
constexpr std::int32_t kButtonX = kBackgroundX + 176 - kBigButtonWidth / 2;
// Indexed by COptMain::Button, so the order here has to follow the enumerators. The first five
// tops stand 47 apart, and the last, which is kBack's, 53 below its neighbour: 298 + 53 = 351.
constexpr std::int32_t kButtonTops[COptMain::kButtons] = {110, 157, 204, 251, 298, 351};

// Drives one page at a time through real input. Open makes it, ClickButton presses and releases on
// a button's middle, and Close sends the event and the tick that a closing page needs before it is
// gone. Tests that loop over cases depend on each round ending with no page open.
class OptMainTest : public OptionsPageFixture {
protected:
    void SetUp() override
    {
        OptionsPageFixture::SetUp();
        // The three quit captions differ from each other, so a test can tell from the first button
        // alone which key the question took. The two months are the ones the save names need.
        Texts({{"OK", "OK"}, {"CANCEL", "Cancel"}, {"MARCH", "March"}, {"JANUARY", "January"}, {"OPTHEADER", "Options"},
               {"QUIT_BTN1", "Alone"}, {"QUITHOST_BTN1", "Host"}, {"QUITCLIENT_BTN1", "Client"}});
        // Day and month count from 0, so this is 15 March 1200, the date behind the save name
        // "Aleppo_1200_March_15" in the dialog's test.
        GetTimer()->SetDate(CDate(14, 2, 1200));
        GetTimer()->CheckRunning();
    }
    void TearDown() override
    {
        // A page the test left open is the display list's to delete, which goes now.
        delete COptMain::GetOpen();
        // The session and the tutorial flag are set through free functions and outlive a test, so
        // both go back to their resting state here, after the page that may look at them is
        // deleted.
        DeleteDirectPlay();
        SetTutorial(false);
        OptionsPageFixture::TearDown();
    }
    // The result of new is dropped on purpose: the page makes itself known as the open one while
    // it is built, and GetOpen hands it back. The tests hold just a reference, which must not be
    // used once the page is deleted.
    static COptMain& Open()
    {
        new COptMain;
        EXPECT_NE(COptMain::GetOpen(), nullptr);
        return *COptMain::GetOpen();
    }
    /// The page's answer to the release.
    static int ClickButton(COptMain& page, COptMain::Button button)
    {
        // The middle of the button: half its width and height from its corner, offset from the
        // background's top. The press comes first, since a button acts on a release that follows
        // its own press; the press's answer is dropped.
        const std::int32_t x = kButtonX + kBigButtonWidth / 2;
        const std::int32_t y = kBackgroundY + kButtonTops[button] + kBigButtonHeight / 2;
        Press(page, x, y);
        return Release(page, x, y);
    }
    /// The clock's animation tick through the display list, which deletes a page that closes.
    static void AnimationTick()
    {
        auto tick = MakeEvent<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
        GetDisplayList()->HandleEvent(tick.get());
    }
    /// The page's next event, then the tick that deletes it.
    static void Close(COptMain& page)
    {
        // An answer of 1 is what a closing page gives to its next event. After the tick below, the
        // caller's reference points to a deleted page, so tests ask GetOpen from then on.
        EXPECT_EQ(page.HandleEvent(Input(CTQEVT_TIMER_TICK_LOOP, 0, 0).get()), 1);
        AnimationTick();
    }
};

TEST_F(OptMainTest, ThePageIsCentredWithItsSixButtonsAndTakesInputAndSystemEventsUntilBackClosesIt)
{
    COptMain& page = Open();
    EXPECT_EQ(page.GetBackground().GetX(), kBackgroundX);
    EXPECT_EQ(page.GetBackground().GetY(), kBackgroundY);
    // The cast needs the enumerators to run from 0 to kButtons - 1 without a gap.
    for (std::int32_t k = 0; k < COptMain::kButtons; ++k) {
        const CTQBtn& button = page.GetButton(static_cast<COptMain::Button>(k));
        EXPECT_EQ(button.GetX(), kButtonX) << k;
        EXPECT_EQ(button.GetY(), kBackgroundY + kButtonTops[k]) << k;
    }
    EXPECT_TRUE(GetSystemReceivers().optionsPage);
    EXPECT_TRUE(GetOptionsPageInput());

    // A click beside the page reaches none of the interface's windows.
    GetInterface()->AddWindow(new RecordingWindow(log_, "window"));
    log_.answers["window"] = 1;
    // The pointer's place is kept apart from the event's own coordinates, so both are set to the
    // same point beside the page.
    GetInputState().current = CPoint{10, 10};
    Route(Input(CTQEVT_MOUSELBUP, 10, 10).get());
    EXPECT_TRUE(log_.offered.empty());

    // Back just marks the page as closing. It is still the open page and still holds the input
    // until Close has run, which is why the flags are looked at again after that.
    EXPECT_EQ(ClickButton(page, COptMain::kBack), 1);
    EXPECT_TRUE(page.IsClosing());
    EXPECT_EQ(COptMain::GetOpen(), &page) << "open until its next event";
    Close(page);
    EXPECT_EQ(COptMain::GetOpen(), nullptr);
    EXPECT_FALSE(GetSystemReceivers().optionsPage);
    EXPECT_FALSE(GetOptionsPageInput());
}

// Alone, the clock stops when the page opens and starts again when it is gone. With several
// players it runs throughout, so the expected state while open equals the loop variable: false
// gives a stopped clock, true a running one.
TEST_F(OptMainTest, TheClockStandsStillWhileThePageIsOpenOutsideANetworkGameOfSeveralPlayers)
{
    for (const bool several : {false, true}) {
        Multiplayer(several);
        COptMain& page = Open();
        EXPECT_EQ(GetTimer()->IsRunning(), several);
        // The sub-pages keep it as it is.
        ClickButton(page, COptMain::kOptions);
        // Asserted, not just expected, since the cancel button is read through this pointer next.
        ASSERT_NE(page.GetSettings(), nullptr);
        EXPECT_EQ(GetTimer()->IsRunning(), several);
        const CTQBtn& cancel = page.GetSettings()->GetCancelButton();
        // The press alone closes the settings, with no release sent. The button's place is read
        // before the call, while the button still exists.
        Press(page, cancel.GetX() + 2, cancel.GetY() + 2);
        EXPECT_EQ(page.GetSettings(), nullptr) << "CANCEL returns to the buttons";
        ClickButton(page, COptMain::kBack);
        Close(page);
        EXPECT_TRUE(GetTimer()->IsRunning()) << several;
    }
}

TEST_F(OptMainTest, IsInsideIsStrictlyInsideTheBackground)
{
    const COptMain& page = Open();
    const std::int32_t right = kBackgroundX + kBackgroundWidth;
    const std::int32_t bottom = kBackgroundY + kBackgroundHeight;
    // All four edges count as outside: x equal to the background's left or to left plus width
    // fails, while one pixel further in passes. The same holds for y, so the last point inside is
    // (right - 1, bottom - 1).
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool inside;
    } cases[] = {
        {kBackgroundX + 1, kBackgroundY + 1, true}, {right - 1, bottom - 1, true}, {kBackgroundX, kBackgroundY + 5, false},
        {kBackgroundX + 5, kBackgroundY, false},    {right, kBackgroundY + 5, false}, {kBackgroundX + 5, bottom, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page.IsInside(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(OptMainTest, TheDefaultSaveNameIsTheCountryTheYearTheMonthAndTheDayOfTheMonth)
{
    const struct {
        CDate date;
        const char* name;
    } cases[] = {
        // Day 14 of March (0-based) is its 15th; the 30 days of a game month stretch over
        // the 31 of March.
        {CDate(14, 2, 1200), "Aleppo_1200_March_15"},
        {CDate(0, 0, 1066), "Aleppo_1066_January_1"},
        {CDate(29, 2, 1300), "Aleppo_1300_March_30"}, // 29 x 31 / 30, rounded down, plus 1
    };
    for (const auto& c : cases) {
        // DefaultSaveName takes no date; it reads the timer's. For day 14 of March, 14 x 31 / 30
        // is 14 rounded down, and 1 more gives the 15. Day 29 gives 29 + 1 = 30, so the last day
        // of the game's March is not written as 31.
        GetTimer()->SetDate(c.date);
        EXPECT_EQ(COptMain::DefaultSaveName(), c.name);
    }
}

TEST_F(OptMainTest, SaveOpensTheDialogOnTheSaveFolderAndCancelReturnsToTheButtons)
{
    COptMain& page = Open();
    EXPECT_NE(ClickButton(page, COptMain::kSave), 0);
    CFileDialog* dialog = page.GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetEditBox().GetText(), "Aleppo_1200_March_15");
    // The folder is written with a backslash and joined to the name with a slash; the whole path
    // is compared character by character, so a change of either separator shows here.
    EXPECT_EQ(dialog->GetFileName(), "scenarios\\save games/Aleppo_1200_March_15");
    const CTQBtn& cancel = dialog->GetCancelButton();
    // Two pixels in from the corner of the button. The point is copied out first, because the
    // dialog and its button go away during the click that uses it.
    const std::int32_t x = cancel.GetX() + 2;
    const std::int32_t y = cancel.GetY() + 2;
    // The events go to the page and not to the dialog, which tests that the page passes them on to
    // its open sub-page and drops that one when it is cancelled.
    Press(page, x, y);
    Release(page, x, y);
    EXPECT_EQ(page.GetDialog(), nullptr);
    EXPECT_FALSE(page.IsClosing());

    // Opening a second dialog works only if the first left the page in its plain state. Export
    // uses its own folder, and with no name offered the path ends at the slash.
    ClickButton(page, COptMain::kExport);
    ASSERT_NE(page.GetDialog(), nullptr);
    EXPECT_EQ(page.GetDialog()->GetFileName(), "scenarios\\tq2/") << "no name offered";
}

TEST_F(OptMainTest, QuitAsksByWhoIsAskingAndThePageIsGoneAtOnce)
{
    // The second row sets the host flag but no connection: being host does not count until the
    // session is active, so the caption is still the one for a lone player.
    const struct {
        const char* what;
        bool session;
        bool connected;
        bool host;
        const char* caption;
    } cases[] = {
        {"no session", false, false, false, "Alone"},
        {"a session not active", true, false, true, "Alone"},
        {"the host", true, true, true, "Host"},
        {"a client", true, true, false, "Client"},
    };
    // Declared outside the loop so that it outlives each session made inside it.
    FakeDirectPlayScope scope;
    for (const auto& c : cases) {
        if (c.session) {
            CDirectPlay* session = CreateDirectPlay();
            if (c.connected) {
                scope.Open(*session, c.host);
            }
        }
        // The two lambdas have different types, so the plus turns each into a plain function
        // pointer and gives the conditional one common type. It works because they capture
        // nothing.
        SetSessionConnectedQuery(c.connected ? +[] { return true; } : +[] { return false; });
        SetSessionHostQuery(c.host ? +[] { return true; } : +[] { return false; });
        COptMain& page = Open();
        // Quitting differs from Back: GetOpen is null as soon as the click returns, with no
        // further event. The page reference is not used after this line.
        EXPECT_EQ(ClickButton(page, COptMain::kQuit), 1) << c.what;
        EXPECT_EQ(COptMain::GetOpen(), nullptr) << c.what;
        EXPECT_FALSE(GetOptionsPageInput()) << c.what;
        const CQuestionBox* box = OpenBox<CQuestionBox>();
        ASSERT_NE(box, nullptr) << c.what;
        EXPECT_STREQ(box->GetFirstButton()->GetName(), c.caption) << c.what;
        EXPECT_EQ(box->GetContext(), 0) << "the local player's answer knows the quit question by it";
        // Clears the round in order: the tick lets the display list drop the closed page, then the
        // question's window goes, then the session. Otherwise the next case could find this
        // round's box or session.
        AnimationTick();
        GetInterface()->DeleteWindows();
        DeleteDirectPlay();
    }
}

TEST_F(OptMainTest, HintsOpensTheHintsWindowAndClosesThePage)
{
    COptMain& page = Open();
    // The hints window opens during the click, but the page itself leaves the way Back does:
    // marked as closing now, gone after its next event and the tick.
    EXPECT_EQ(ClickButton(page, COptMain::kHints), 1);
    EXPECT_TRUE(CHints::IsOpen());
    EXPECT_TRUE(page.IsClosing());
    Close(page);
    EXPECT_EQ(COptMain::GetOpen(), nullptr);
}

TEST_F(OptMainTest, InATutorialSaveAndExportStayGreyedAndTakeNoClick)
{
    COptMain& page = Open();
    // Drawn once before the lock, so that the greying below is a change made by the tutorial and
    // not the state the button started in.
    page.Draw(0);
    EXPECT_FALSE(page.GetButton(COptMain::kSave).IsDisabled()) << "shown normally first";
    // Held down as the lock comes: released.
    const std::int32_t x = kButtonX + kBigButtonWidth / 2;
    // A press without its release, so the button is still held when the tutorial starts.
    Press(page, x, kBackgroundY + kButtonTops[COptMain::kSave] + kBigButtonHeight / 2);
    ASSERT_TRUE(page.GetButton(COptMain::kSave).IsDown());
    SetTutorial(true);
    // The lock takes effect on the page's next timer event, which also lets go of the held button.
    // Without that release the button would stay down while greyed.
    page.HandleEvent(Input(CTQEVT_TIMER_TICK_LOOP, 0, 0).get());
    EXPECT_TRUE(page.GetButton(COptMain::kSave).IsUp());
    for (const COptMain::Button button : {COptMain::kSave, COptMain::kExport}) {
        ClickButton(page, button);
        EXPECT_EQ(page.GetDialog(), nullptr);
        EXPECT_TRUE(page.GetButton(button).IsDisabled());
        EXPECT_EQ(page.GetButton(button).GetFrame(), 3) << "the fourth frame";
    }
    ClickButton(page, COptMain::kOptions);
    EXPECT_NE(page.GetSettings(), nullptr) << "the settings stay open to a tutorial";
}

TEST_F(OptMainTest, ThePageDrawsItsBackgroundHeaderAndButtonsOrItsOpenSubPage)
{
    COptMain& page = Open();
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t ground = CVideo::MakeColor(8, 8, 8);
    // A colour that nothing on the page uses: a pixel that still has it was not drawn on.
    screen.Fill(ground);
    page.Draw(0);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 2, kBackgroundY + 2), kBackground.Packed());
    EXPECT_EQ(PixelAt(screen, kBackgroundX - 1, kBackgroundY + 2), ground);
    // The header "Options" in white, centred on bgX + 176 at bgY + 32: 70 pixels of the large font.
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // Seven glyphs make 70 pixels, so the text starts 35 left of the middle. A pixel 33 left lies
    // in the first glyph, one 37 left is still background; together they pin the centring to a few
    // pixels.
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 33, kBackgroundY + 32 + 5), white);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 176 - 37, kBackgroundY + 32 + 5), kBackground.Packed());
    // Back, the last button, in its first frame.
    EXPECT_EQ(PixelAt(screen, kButtonX + 1, kBackgroundY + 351 + 1), kFrames[0].Packed());

    // With the settings open, their upper line (240, 220, 176) from (bgX + 62, bgY + 62)
    // instead of the buttons.
    ClickButton(page, COptMain::kOptions);
    // Filled again so that nothing from the first drawing can pass for the second. The place of
    // the last button must then show the page's background, which proves that the page was drawn
    // and the button was not.
    screen.Fill(ground);
    page.Draw(0);
    EXPECT_EQ(PixelAt(screen, kBackgroundX + 100, kBackgroundY + 62), CVideo::MakeColor(240, 220, 176));
    EXPECT_EQ(PixelAt(screen, kButtonX + 1, kBackgroundY + 351 + 1), kBackground.Packed()) << "no buttons";
}

TEST_F(OptMainTest, APageDeletedWhileOpenLeavesTheDisplayList)
{
    Open();
    // As the game's end deletes it.
    delete COptMain::GetOpen();
    // The page is deleted without closing first, so its destructor has to take its entry out of
    // the display list and give back the input. An entry left behind would make this call draw
    // through a dangling pointer.
    EXPECT_EQ(GetDisplayList()->Draw(0), 0) << "no entry left to draw a deleted page";
    EXPECT_FALSE(GetSystemReceivers().optionsPage);
}

} // namespace
