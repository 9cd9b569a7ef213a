/** @file CNewFrontEndLobbyTest.cpp Tests of the controller when the online lobby cannot open: the notice, the main page and the way back kept. */
#include "frontend/CNewFrontEnd.h"

#include "data/FatalError.h"
#include "frontend/CFrontEndPageBase.h"
#include "support/DemoTexts.h"
#include "widgets/CMessageBox.h"
#include "widgets/MessageBoxFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace message_box_test;

// Answers 1 to the very first event, since it does not call the base class and so skips the
// swallowing of the start-up events. One HandleEvent of the controller therefore finishes it and
// sends it on to next.
class NumberedPage : public CFrontEndPageBase {
public:
    explicit NumberedPage(std::int32_t id) : CFrontEndPageBase(nullptr), id_(id) {}
    int HandleEvent(CTQEvent*) override { return 1; }
    std::int32_t GetPageId() const override { return id_; }
    std::int32_t GetNextPage() const override { return next; }

    std::int32_t next = CNewFrontEnd::kLobbyPage;

private:
    std::int32_t id_;
};

class FrontEndLobbyTest : public MessageBoxFixture {};

TEST_F(FrontEndLobbyTest, ALobbyWhoseDataFailsGivesANoticeAndTheMainPageWithTheWayBackKept)
{
    Texts({{"QL_NO_NAME_SERVER", "No name server"},
           {"QL_NAME", "The name server of the online lobby could not be reached, try again later"}});
    CNewFrontEnd front;
    // The lobby fails while it is being built, so the controller never gets a page for it; other
    // ids get a plain numbered page.
    front.SetPageFactory(
        [](std::int32_t id, const char*, CFrontEndPageBase*) -> std::unique_ptr<CFrontEndPageBase> {
            if (id == CNewFrontEnd::kLobbyPage) {
                FatalError("Could not find the name server");
            }
            return std::make_unique<NumberedPage>(id);
        });
    front.SetPage(3);
    // A null event will do because NumberedPage never looks at it.
    front.HandleEvent(nullptr); // the connection page goes on to the lobby

    ASSERT_NE(front.GetPage(), nullptr);
    EXPECT_EQ(front.GetPage()->GetPageId(), 0);
    EXPECT_TRUE(front.IsActive());
    // Going forward to the main page normally empties the back stack. After the failure the
    // connection page's id 3 stays on it, so going back still leads there.
    ASSERT_EQ(front.GetStackCount(), 1);
    EXPECT_EQ(front.GetStackEntry(0), 3);

    ASSERT_EQ(GetInterface()->GetWindows().GetCount(), 1u);
    // The predicate accepts any window, and the count above is one, so the cast tests that single
    // window.
    EXPECT_NE(dynamic_cast<CMessageBox*>(GetInterface()->GetWindows().FindFirst([](CDrawable&) { return true; })),
              nullptr);
    front.ClosePage();
}

// The test above supplies these two texts itself; this one looks for the same keys in the demo's
// texts.
TEST(FrontEndDemoDataTest, TheDemoTextsHoldTheLobbysNoticeAsPlainText)
{
    const DemoTextKey keys[] = {{"QL_NO_NAME_SERVER", {}}, {"QL_NAME", {}}};
    ExpectDemoTexts(keys);
}

} // namespace
