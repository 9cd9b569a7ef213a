/** @file CFrontEndTcpIpTest.cpp Tests of the TCP/IP page: its buttons and keys, the address it remembers, join greyed while the address is empty. */
#include "frontend/CFrontEndTcpIp.h"

#include "SessionPageFixture.h"
#include "game/CompatibilityRecord.h"
#include "network/CNetwork.h"
#include "platform/win32/Sleep.h"
#include "widgets/CEditBox.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageBox.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int32_t kEscape = 14;

/// What the search finds: the sleeps between its rounds are counted, and from the sleep
/// after round `offerAfter` on, the session interface offers the sessions.
struct SSearch {
    FakeDirectPlayScope* fakes = nullptr;
    std::vector<FakeDirectPlay::Session> sessions;
    int offerAfter = 0;
    int sleeps = 0;
};
SSearch g_search;

void CountSleep(Windows::DWORD milliseconds)
{
    EXPECT_EQ(milliseconds, 100u);
    if (++g_search.sleeps >= g_search.offerAfter) {
        g_search.fakes->Fake()->sessions = g_search.sessions;
    }
}

class FrontEndTcpIpTest : public SessionPageFixture {
protected:
    void SetUp() override
    {
        SessionPageFixture::SetUp();
        folder_.Write("gfx/interface/frontend/box_doublesize.bmp", FlatBitmap(220, 90, kButtonColour));
        GetConfig()->GetBlock().SetHostAddress("10.0.0.7");
    }
    void TearDown() override
    {
        Tarsk::SetSleepFunction(nullptr);
        SessionPageFixture::TearDown();
    }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
    /// The join's key, the search answered as given, on a page past its start-up.
    int Join(CFrontEndTcpIp& page, std::vector<FakeDirectPlay::Session> sessions, int offerAfter)
    {
        g_search = {&fakes_, std::move(sessions), offerAfter, 0};
        Tarsk::SetSleepFunction(CountSleep);
        Click(page, 2, 2); // the address line gives up the focus
        return page.HandleEvent(Key(106).get());
    }
    /// The boxes on the interface, oldest first.
    static std::vector<CMessageBox*> Boxes()
    {
        std::vector<CMessageBox*> boxes;
        GetInterface()->GetWindows().FindFirst([&boxes](CDrawable& window) {
            if (auto* box = dynamic_cast<CMessageBox*>(&window)) {
                boxes.push_back(box);
            }
            return false;
        });
        return boxes;
    }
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

TEST_F(FrontEndTcpIpTest, HostsKeyOpensTheSessionUnderThePlayersNameAndKeepsTheAddress)
{
    GetConfig()->GetBlock().SetPlayerName("Aldo");
    CFrontEndTcpIp page(0);
    PassStartUp(page);
    page.HandleEvent(Key('5').get());
    Click(page, 2, 2); // the address line gives up the focus
    EXPECT_EQ(page.HandleEvent(Key(104).get()), 1);
    EXPECT_EQ(page.GetNextPage(), 7);
    EXPECT_TRUE(page.IsForward());
    EXPECT_EQ(fakes_.Fake()->openNames, std::vector<std::string>{"Aldo"}) << "the session is named after him";
    EXPECT_TRUE(CNetwork::IsHost());
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "510.0.0.7");

    CFrontEndTcpIp refused(0);
    PassStartUp(refused);
    fakes_.Fake()->openResult = Windows::DPERR_UNAVAILABLE;
    const FakeDirectPlay* before = fakes_.Fake();
    Click(refused, 2, 2);
    EXPECT_EQ(refused.HandleEvent(Key(104).get()), 3) << "the page stays";
    EXPECT_EQ(refused.GetNextPage(), -1);
    EXPECT_NE(fakes_.Fake(), before) << "with a new session object";
}

TEST_F(FrontEndTcpIpTest, ASearchThatFindsNoHostInItsRoundsSaysSoAndThePageStays)
{
    // Bodies of one line per text: the address makes its own second line.
    LoadTestTexts(folder_, {{"FETCP_FAIL", "No"}, {"FETCP_FAILTEXT", "None at: %s"}, {"QL_WRONG_VERSION", "Other"}});
    CFrontEndTcpIp page(0);
    PassStartUp(page);
    EXPECT_EQ(Join(page, {{"Host", 0, 0, 0}}, 1000), 3);
    EXPECT_EQ(g_search.sleeps, 101) << "101 rounds of 100 ms";
    EXPECT_EQ(page.GetNextPage(), -1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_STREQ(GetConfig()->GetBlock().GetHostAddress(), "10.0.0.7") << "kept for the next try";

    struct Case {
        int offerAfter;
        std::uint32_t version;
        int answer;
        int sleeps;
    };
    const std::uint32_t version = GetCompatibilityRecord().version;
    const Case cases[] = {
        {1, version, 1, 2},      // the host answers in the second round
        {100, version, 1, 101},  // in the last
        {1, version + 1, 3, 2},  // another version
    };
    for (const Case& c : cases) {
        CFrontEndTcpIp again(0);
        PassStartUp(again);
        const std::size_t boxes = Boxes().size();
        const FakeDirectPlay::Session host = {"Host", 0, GetCompatibilityRecord().checksum, c.version};
        EXPECT_EQ(Join(again, {host}, c.offerAfter), c.answer) << c.offerAfter;
        EXPECT_EQ(g_search.sleeps, c.sleeps) << c.offerAfter;
        EXPECT_EQ(again.GetNextPage(), c.answer == 1 ? 6 : -1) << c.offerAfter;
        EXPECT_EQ(Boxes().size(), boxes + (c.answer == 1 ? 0 : 1)) << c.offerAfter;
    }
}

TEST_F(FrontEndTcpIpTest, TheFailedJoinsBoxesNameTheAddressOrTheOtherVersion)
{
    // 40 characters and a space before the address: 246 of the body's 300 pixels. The
    // other version's text takes two lines of its own.
    const std::string failText = std::string(40, 'n') + " %s";
    std::string otherText = "other";
    for (int word = 1; word < 12; ++word) {
        otherText += " other";
    }
    LoadTestTexts(folder_,
                  {{"FETCP_FAIL", "No"}, {"FETCP_FAILTEXT", failText.c_str()}, {"QL_WRONG_VERSION", otherText.c_str()}});
    CFrontEndTcpIp page(0);
    PassStartUp(page);
    Join(page, {}, 1000);
    const std::uint32_t other = GetCompatibilityRecord().version + 1;
    Join(page, {{"Host", 0, GetCompatibilityRecord().checksum, other}}, 1);
    // "10.0.0.7" fits on the line; thirty characters of an address do not.
    GetConfig()->GetBlock().SetHostAddress("");
    CFrontEndTcpIp wide(0);
    PassStartUp(wide);
    for (const char c : std::string(30, '9')) {
        wide.HandleEvent(Key(c).get());
    }
    Join(wide, {}, 1000);
    const std::vector<CMessageBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_GT(boxes[1]->GetHeight(), boxes[0]->GetHeight()) << "the other version's two lines";
    EXPECT_EQ(boxes[2]->GetHeight(), boxes[1]->GetHeight()) << "the longer address takes its second line";
}

} // namespace
