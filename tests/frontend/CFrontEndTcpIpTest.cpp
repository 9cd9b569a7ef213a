/** @file CFrontEndTcpIpTest.cpp Tests of the TCP/IP page: its buttons and keys, the address it remembers, join greyed while the address is empty. */
#include "frontend/CFrontEndTcpIp.h"

#include "SessionPageFixture.h"
#include "widgets/CEditBox.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int32_t kEscape = 14;

class FrontEndTcpIpTest : public SessionPageFixture {
protected:
    void SetUp() override
    {
        SessionPageFixture::SetUp();
        folder_.Write("gfx/interface/frontend/box_doublesize.bmp", FlatBitmap(220, 90, kButtonColour));
        GetConfig()->GetBlock().SetHostAddress("10.0.0.7");
    }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
    /// A move over no button: the address line has the event, and join follows it.
    static int Nothing(CFrontEndTcpIp& page) { return page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 2, 2).get()); }
};

TEST_F(FrontEndTcpIpTest, TheButtonsStandCentredAndTheLastAddressIsOffered)
{
    const CFrontEndTcpIp page(0);
    for (std::int32_t k = 0; k < CFrontEndTcpIp::kButtons; ++k) {
        EXPECT_EQ(page.GetButton(k).GetX(), 512 - kBigButtonWidth / 2) << k;
        EXPECT_EQ(page.GetButton(k).GetY(), 250 + 40 * k) << k;
    }
    EXPECT_EQ(page.GetAddressEdit().GetText(), "10.0.0.7");
    EXPECT_EQ(page.GetPageId(), 5);
}

TEST_F(FrontEndTcpIpTest, AnEmptyAddressGreysJoinAtTheNextEventAndACharacterBringsItBack)
{
    CFrontEndTcpIp page(0);
    PassStartUp(page);
    EXPECT_EQ(Nothing(page), 0);
    EXPECT_FALSE(page.GetButton(1).IsDisabled());
    for (int i = 0; i < 8; ++i) {
        page.HandleEvent(Key(7).get()); // delete at the caret, the start
    }
    EXPECT_FALSE(page.GetButton(1).IsDisabled()) << "not before an event no one takes";
    Nothing(page);
    EXPECT_TRUE(page.GetButton(1).IsDisabled());
    EXPECT_EQ(page.HandleEvent(Key(106).get()), 3) << "the key goes to the address line";
    page.HandleEvent(Key('1').get());
    Nothing(page);
    EXPECT_FALSE(page.GetButton(1).IsDisabled());
}

TEST_F(FrontEndTcpIpTest, EscapeGoesBackAndKeepsTheAddressAsTyped)
{
    CFrontEndTcpIp page(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page.HandleEvent(Key(kEscape).get()), 3) << "swallowed " << i;
    }
    page.HandleEvent(Key('9').get());
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "10.0.0.7") << "not committed";
    Click(page, 2, 2); // the address line gives up the focus
    EXPECT_EQ(page.HandleEvent(Key(kEscape).get()), 1);
    EXPECT_FALSE(page.IsForward());
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "910.0.0.7");
}

} // namespace
