/** @file CFrontEndConnectionTest.cpp Tests of the connection page: the swallowed first events, the keys and buttons and where they lead, and the name each of them hands on, committed or not. */
#include "frontend/CFrontEndConnection.h"

#include "support/FrontEndPageFixture.h"
#include "widgets/CEditBox.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sends key releases and clicks to the connection page and checks three results together: the
// answer code, the next page's number and whether the page ends forward or back. The page first
// swallows five events, after which keys go to the name line while it has the focus and to the
// buttons once it has lost it. The name is read back from the page itself, since each button has
// to hand on what stands in the line.
constexpr std::int32_t kEscape = 14;
constexpr std::int32_t kReturn = 13;

class FrontEndConnectionTest : public FrontEndPageFixture {
protected:
    // The name has to be stored before a test builds its page, because the page fills its name
    // line from the settings when it is constructed.
    void SetUp() override
    {
        FrontEndPageFixture::SetUp();
        folder_.Write("gfx/interface/frontend/box_doublesize.bmp", FlatBitmap(220, 90, kButtonColour));
        GetConfig()->GetBlock().SetPlayerName("Aldo");
    }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
    /// A click on the empty screen's top left: the name line gives up its focus, so that
    /// keys reach the buttons.
    static void Unfocus(CFrontEndConnection& page) { Click(page, 2, 2); }
    // Each character goes as a key release of its own, so the text lands at the caret and control
    // characters work as editing keys.
    static void Type(CFrontEndConnection& page, const std::string& text)
    {
        for (const char c : text) {
            page.HandleEvent(Key(c).get());
        }
    }
};

// The screen's middle is x 512, and the name box is 220 wide, hence the 110. The buttons' tops are
// 250, 290, 330 and 370, the heights that the clicks further down rely on.
TEST_F(FrontEndConnectionTest, TheButtonsStandCentredFromY250AndTheNameLineInsideItsBox)
{
    const CFrontEndConnection page(0);
    for (std::int32_t k = 0; k < CFrontEndConnection::kButtons; ++k) {
        EXPECT_EQ(page.GetButton(k).GetX(), 512 - kBigButtonWidth / 2) << k;
        EXPECT_EQ(page.GetButton(k).GetY(), 250 + 40 * k) << k;
    }
    EXPECT_EQ(page.GetNameBox().GetX(), 512 - 110);
    EXPECT_EQ(page.GetNameBox().GetY(), 410);
    EXPECT_EQ(page.GetNameEdit().GetText(), "Aldo") << "the stored name";
    EXPECT_EQ(page.GetPageId(), 3);
}

TEST_F(FrontEndConnectionTest, TheFirstFiveEventsDoNothingThenEachKeyActsAsItsButton)
{
    struct Case {
        std::int32_t key;
        int answer;
        std::int32_t nextPage;
        bool forward;
    };
    // A next page of -1 means that none was chosen. Escape still answers 1, which ends the page,
    // but not forward; 'x' belongs to no button, so it gives 0 and changes nothing.
    const Case cases[] = {
        {108, 1, 4, true}, {101, 1, 13, true}, {105, 1, 5, true}, {kEscape, 1, -1, false}, {'x', 0, -1, true},
    };
    for (const Case& c : cases) {
        CFrontEndConnection page(0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(page.HandleEvent(Key(c.key).get()), 3) << "swallowed " << i;
            EXPECT_EQ(page.GetNextPage(), -1);
        }
        EXPECT_EQ(page.GetNameEdit().GetText(), "Aldo") << "no key reached the name line";
        Unfocus(page);
        EXPECT_EQ(page.HandleEvent(Key(c.key).get()), c.answer) << c.key;
        EXPECT_EQ(page.GetNextPage(), c.nextPage) << c.key;
        EXPECT_EQ(page.IsForward(), c.forward) << c.key;
    }
}

TEST_F(FrontEndConnectionTest, EveryButtonHandsOnTheNameAsTypedCommittedOrNot)
{
    struct Case {
        std::int32_t buttonY;
        std::string typed;
        std::int32_t nextPage;
    };
    // Each line typed after four deletes at the caret, which stands at the start: "Aldo" goes.
    const Case cases[] = {
        {250, "Bea", 4}, {290, "Cy", 13}, {330, "Dun", 5}, {370, "Eli", -1}, {330, "", 5},
    };
    for (const Case& c : cases) {
        CFrontEndConnection page(0);
        PassStartUp(page);
        // Four '\x07' delete the four letters of "Aldo" from the start on, so only the typed text
        // remains: the first case leaves "Bea".
        Type(page, std::string(4, '\x07') + c.typed);
        EXPECT_STREQ(page.GetPlayerName(), "Aldo") << "not committed yet";
        EXPECT_EQ(Click(page, 512, c.buttonY + 16), 1) << c.buttonY;
        EXPECT_STREQ(page.GetPlayerName(), c.typed.c_str()) << c.buttonY;
        EXPECT_EQ(page.GetNextPage(), c.nextPage);
        EXPECT_EQ(page.IsForward(), c.nextPage != -1);
    }
}

// Return reaches the name line while it has the focus, so the name is stored and the page answers
// 3 and not 1. The entered mark must be cleared, or the same commit would still be pending at the
// next event.
TEST_F(FrontEndConnectionTest, ReturnCommitsTheNameAndThePageStays)
{
    CFrontEndConnection page(0);
    PassStartUp(page);
    Type(page, "s");
    EXPECT_EQ(page.HandleEvent(Key(kReturn).get()), 3);
    EXPECT_STREQ(page.GetPlayerName(), "sAldo") << "typed at the caret, the start";
    EXPECT_FALSE(page.GetNameEdit().IsEntered()) << "the page took the commit";
    EXPECT_EQ(page.GetNextPage(), -1);
}

} // namespace
