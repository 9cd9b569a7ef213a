/** @file CFrontEndIpxTest.cpp Tests of the local-network page: each session listed once, a host of another version grey and never chosen, join greyed while nothing is chosen, and its keys. */
#include "frontend/CFrontEndIpx.h"

#include "SessionPageFixture.h"
#include "game/CompatibilityRecord.h"
#include "network/CNetwork.h"
#include "widgets/CDropDown.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQBtn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The key code this page takes for Escape, which is not the ASCII 27.
constexpr std::int32_t kEscape = 14;

class FrontEndIpxTest : public SessionPageFixture {
protected:
    void SetUp() override
    {
        SessionPageFixture::SetUp();
        // The picture's size fixes the layout: the click positions further down are worked out
        // from a box of 320 x 60.
        folder_.Write("gfx/interface/frontend/box_triplesize.bmp", FlatBitmap(320, 60, kButtonColour));
        // The session list's arrow: four frames of 10 x 10.
        folder_.Write("gfx/interface/btn_dropdown.bmp", FlatBitmap(40, 10, kButtonColour));
    }
    // The full texts from the first row to the last, so a comparison checks the order and any
    // double entry at once.
    static std::vector<std::string> Listed(CDropDown& list)
    {
        std::vector<std::string> names;
        for (const CNewListBox::EntryNode* node = list.GetList().GetHead(); node != nullptr; node = node->next) {
            names.push_back(static_cast<const CNewListBoxString*>(node->data)->GetFullText());
        }
        return names;
    }
    static std::unique_ptr<CTQInputEvent> Key(std::int32_t code) { return Input(CTQEVT_KEYUP, 0, 0, code); }
};

TEST_F(FrontEndIpxTest, AHostAnsweringOftenIsListedOnceUnderItsFirstIndex)
{
    CFrontEndIpx page(0);
    PassStartUp(page);
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    // Button 1 is Join. It is greyed while the page handles an event, hence the mouse move before
    // each look at it.
    EXPECT_TRUE(page.GetButton(1).IsDisabled()) << "nothing to join yet";
    // Every event asks again, and the hosts answer every time.
    const std::uint32_t checksum = GetCompatibilityRecord().checksum;
    const std::uint32_t version = GetCompatibilityRecord().version;
    // The answers have the indices 0, 1 and 2. "BEA" equals "Bea" but for letter case, so index 1
    // gets no row and the list keeps "Bea" with its 0.
    fakes_.Fake()->sessions = {{"Bea", 0, checksum, version}, {"BEA", 0, checksum, version}, {"Cy", 0, checksum, version}};
    for (std::int32_t round = 0; round < 5; ++round) {
        page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    }
    EXPECT_EQ(Listed(page.GetSessionList()), (std::vector<std::string>{"Bea", "Cy"})) << "letter case aside, Bea twice";
    EXPECT_EQ(page.GetSessionList().GetSelectedValue(), 0) << "the first answer's index";
    // A known name under a new index, 7, is dropped as well: the name decides, not the index.
    page.AddSession("Cy", 7);
    EXPECT_EQ(Listed(page.GetSessionList()), (std::vector<std::string>{"Bea", "Cy"}));
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_FALSE(page.GetButton(1).IsDisabled()) << "a session is chosen";
}

TEST_F(FrontEndIpxTest, AHostOfAnotherVersionIsGreyAndNeverChosen)
{
    CFrontEndIpx page(0);
    PassStartUp(page);
    // The checksum matches and the version is one higher, so the version alone makes this host
    // unfit.
    fakes_.Fake()->sessions = {{"Old", 0, GetCompatibilityRecord().checksum, GetCompatibilityRecord().version + 1}};
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    // This call says nothing of a version. If the name were not known already, it would add a
    // second row that could be chosen.
    page.AddSession("Old", 3);
    EXPECT_EQ(Listed(page.GetSessionList()), (std::vector<std::string>{"Old"})) << "the name is known already";
    const auto* line = static_cast<const CNewListBoxString*>(page.GetSessionList().GetList().GetHead()->data);
    EXPECT_EQ(line->GetColour(), CVideo::MakeColor(128, 128, 128));
    // -1 means that no row is selected, although the list has one. Join's state follows the
    // selection, not the number of rows.
    EXPECT_EQ(page.GetSessionList().GetSelectedValue(), -1);
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_TRUE(page.GetButton(1).IsDisabled()) << "nothing that can be joined";
    EXPECT_EQ(page.HandleEvent(Key(106).get()), 0) << "join's key does nothing";
    EXPECT_EQ(page.GetNextPage(), -1);
}

// The box, 320 x 60, centred at y 290: x 512 - 160 = 352; the session list, 320 - 32 = 288
// wide and 200 high, at (352 + 14, 290 + 26), its arrow at the strip's right end; open, it
// reaches down to y 516, over Join (y 354) and Back (y 410).
constexpr std::int32_t kListX = 352 + 14;
constexpr std::int32_t kListY = 290 + 26;
// The strip runs from x 366 for 288 pixels. The arrow fills its last 10, from 644, and 5 more
// gives its middle, 649.
constexpr std::int32_t kArrowX = kListX + 288 - 10 + 5;
constexpr std::int32_t kArrowY = kListY + 5;

// First makes sure that a session is selected, so Join would work if the list were closed. Then
// the open list must swallow the clicks and keys, and closing it must bring Join's key back.
TEST_F(FrontEndIpxTest, WhileTheSessionListIsOpenNoButtonOrKeyOfOneReacts)
{
    CFrontEndIpx page(0);
    PassStartUp(page);
    fakes_.Fake()->sessions = {{"Bea", 0, GetCompatibilityRecord().checksum, GetCompatibilityRecord().version}};
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    // The list is drawn before its arrow is clicked and again after, since its parts take their
    // places while drawing.
    page.Draw(0);
    ASSERT_EQ(page.GetSessionList().GetSelectedValue(), 0);
    EXPECT_NE(Click(page, kArrowX, kArrowY), 0) << "the list's answer";
    page.Draw(0); // the list's parts move to its open state
    ASSERT_FALSE(page.GetSessionList().IsClosed());

    // Join's and Back's places lie under the open list; the keys reach no button.
    const std::int32_t joinY = 354 + kButtonHeight / 2;
    const std::int32_t backY = 410 + kBigButtonHeight / 2;
    Click(page, 512, joinY);
    Click(page, 512, backY);
    // Host's key, Join's key and Escape. The answer 0 says that nothing on the page took them.
    for (const std::int32_t key : {104, 106, kEscape}) {
        EXPECT_EQ(page.HandleEvent(Key(key).get()), 0) << key;
    }
    EXPECT_TRUE(page.IsForward());
    EXPECT_EQ(page.GetNextPage(), -1);
    EXPECT_TRUE(fakes_.Fake()->openFlags.empty()) << "nothing hosted or joined";
    // The clicks at Join's and Back's places fell on the open list and must not have closed it, or
    // the keys would have been tried against a closed one.
    EXPECT_FALSE(page.GetSessionList().IsClosed());

    // Closed by its arrow, the buttons answer again.
    Click(page, kArrowX, kArrowY);
    page.Draw(0);
    ASSERT_TRUE(page.GetSessionList().IsClosed());
    // The same key that answered 0 above now ends the page with 1 and leads to page 6, which shows
    // that the open list alone had held it back.
    EXPECT_EQ(page.HandleEvent(Key(106).get()), 1);
    EXPECT_EQ(page.GetNextPage(), 6);
}

TEST_F(FrontEndIpxTest, HostsKeyHostsAndJoinsKeyJoinsTheChosenSession)
{
    struct Case {
        std::int32_t key;
        std::int32_t nextPage;
        bool host;
    };
    // Key 104 hosts and leads to page 7, the host page; key 106 joins the session selected by
    // itself and leads to page 6, the client page.
    const Case cases[] = {{104, 7, true}, {106, 6, false}};
    for (const Case& c : cases) {
        CFrontEndIpx page(0);
        PassStartUp(page);
        fakes_.Fake()->sessions = {{"Bea", 0, GetCompatibilityRecord().checksum, GetCompatibilityRecord().version}};
        page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
        EXPECT_EQ(page.HandleEvent(Key(c.key).get()), 1) << c.key;
        EXPECT_EQ(page.GetNextPage(), c.nextPage) << c.key;
        EXPECT_EQ(CNetwork::IsHost(), c.host) << c.key;
        // One open call for each key: hosting and joining both go through the session's open, and
        // a second call would mean a repeated try.
        EXPECT_EQ(fakes_.Fake()->openFlags.size(), 1u) << c.key;
    }
}

// Escape is sent six times. The first five answer 3 and leave the page as it is, so a key still on
// its way from the page before cannot close this one; the sixth goes back.
TEST_F(FrontEndIpxTest, TheFirstFiveEventsDoNothingThenEscapeGoesBack)
{
    CFrontEndIpx page(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page.HandleEvent(Key(kEscape).get()), 3) << i;
        EXPECT_TRUE(page.IsForward());
    }
    EXPECT_EQ(page.HandleEvent(Key(kEscape).get()), 1);
    EXPECT_FALSE(page.IsForward());
    EXPECT_EQ(page.GetPageId(), 4);
}

} // namespace
