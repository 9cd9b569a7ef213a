/** @file CQuestionBoxTest.cpp Tests of the question box: its text and buttons formed from its key, the answer event of each button, the pause of a single-player game. */
#include "widgets/CQuestionBox.h"

#include "MessageBoxFixture.h"

#include "core/ControllerTable.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CTQQuestionEvent.h"
#include "support/QueuedEvents.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQGenericButton.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace message_box_test;

constexpr std::int32_t kLocalSlot = 21;

class CQuestionBoxTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        // "ASK_3" has a text, but the empty "ASK_2" ends the lines before it.
        Texts({{"ASK_HEADER", "Leave?"},
               {"ASK_1", "The realm waits."},
               {"ASK_2", ""},
               {"ASK_3", "Never shown"},
               {"ASK_BTN1", "Yes"},
               {"ASK_BTN2", "No"}});
        local_ = std::make_unique<CTQCountry>(kLocalSlot);
        SetCountryAt(kLocalSlot, local_.get());
        ResetCountryControl();
        // Controller 1 makes the slot the local player's, which the box looks up while it is
        // built.
        SetCountryController(kLocalSlot, 1);
    }
    void TearDown() override
    {
        ResetCountryControl();
        // The table holds a plain pointer, so it is emptied before the country is deleted.
        ClearCountryTable();
        local_.reset();
        ClearIdRegistries();
        MessageBoxFixture::TearDown();
    }
    static std::vector<std::string> Lines(const CNewListBox& area)
    {
        std::vector<std::string> lines;
        for (CNewListBoxEntry* entry : area) {
            // The cast is unchecked, so this fits just areas whose entries are CNewListBoxString.
            lines.push_back(static_cast<CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }
    static std::int32_t CentreInBox(const CTQGenericButton& button, const CWindow& box)
    {
        // The button's x is a screen coordinate; taking off the box's x gives a place that does
        // not change when the box is dragged.
        return button.GetX() + button.GetFrameWidth() / 2 - box.GetX();
    }

    std::unique_ptr<CTQCountry> local_;
};

TEST_F(CQuestionBoxTest, TheBoxShowsTheHeaderAndTheLinesUpToTheFirstEmptyOneWithItsButtonsAtTheQuarters)
{
    // The key is the stem of the text names: ASK_HEADER fills area 0, ASK_1 area 1, and the empty
    // ASK_2 ends the lines, so ASK_3 is not reached.
    CQuestionBox box("ASK", 0);
    EXPECT_EQ(Lines(box.GetArea(0)), std::vector<std::string>{"Leave?"});
    EXPECT_EQ(Lines(box.GetArea(1)), std::vector<std::string>{"The realm waits."});
    for (std::int32_t i = 2; i < CNiceMsgBoxBase::kAreaCount; ++i) {
        EXPECT_EQ(box.GetArea(i).GetCount(), 0U) << i;
    }
    EXPECT_EQ(box.GetCountry(), kLocalSlot) << "the local player's arms";
    // Both buttons are drawn on the box's picture at its quarters.
    const std::int32_t topInBox = box.GetHeight() - kButtonHeight - 16;
    // 80 and 240 are one and three quarters of a width of 320. The pixels are read from the box's
    // own surface before the first Draw, so the button pictures are put there at construction.
    for (const auto& [button, centre] : {std::pair{box.GetFirstButton(), 80}, std::pair{box.GetSecondButton(), 240}}) {
        const std::int32_t left = centre - button->GetFrameWidth() / 2;
        EXPECT_EQ(PixelAt(*box.GetSurface(), left, topInBox), kButtonLeft.Packed()) << centre;
        EXPECT_EQ(PixelAt(*box.GetSurface(), left + kButtonEnd, topInBox + kButtonHeight - 1), kButtonCentre.Packed())
            << centre;
    }
    box.Draw(0);
    EXPECT_STREQ(box.GetFirstButton()->GetName(), "Yes");
    EXPECT_STREQ(box.GetSecondButton()->GetName(), "No");
    EXPECT_EQ(CentreInBox(*box.GetFirstButton(), box), 80);
    EXPECT_EQ(CentreInBox(*box.GetSecondButton(), box), 240);
    const std::int32_t top = box.GetY() + box.GetHeight() - kButtonHeight - 16;
    EXPECT_EQ(box.GetFirstButton()->GetY(), top);
    EXPECT_EQ(box.GetSecondButton()->GetY(), top);
    // 13 is the Return key; 0 leaves the second button without a key, so it has to be clicked.
    EXPECT_EQ(box.GetFirstButton()->GetHotkey(), 13);
    EXPECT_EQ(box.GetSecondButton()->GetHotkey(), 0);
}

TEST_F(CQuestionBoxTest, DrawnWhereverItWasDraggedTheBoxShowsItsButtonsAtItsQuarters)
{
    CQuestionBox box("ASK", 0);
    // Dragged 40 right and 30 down: a press inside it, then the button held further on.
    const std::int32_t left = box.GetX();
    const std::int32_t top = box.GetY();
    GetInputState().leftButtonDown = true;
    // The input state is set along with each event and gives the same point, so the box sees one
    // consistent drag whichever it reads.
    GetInputState().current = CPoint{left + 10, top + 10};
    box.HandleEvent(Input(CTQEVT_MOUSELBDOWN, left + 10, top + 10).get());
    // The box moves by the difference from the press: 50 - 10 = 40 right and 40 - 10 = 30 down.
    GetInputState().current = CPoint{left + 50, top + 40};
    box.HandleEvent(Input(CTQEVT_MOUSELBHELD, left + 50, top + 40).get());
    GetInputState().leftButtonDown = false;
    // Asserted rather than expected, as the checks below mean nothing if the box did not move.
    ASSERT_EQ(box.GetX(), left + 40);
    ASSERT_EQ(box.GetY(), top + 30);

    box.Draw(0);
    const std::int32_t buttonTop = box.GetY() + box.GetHeight() - kButtonHeight - 16;
    for (const auto& [button, centre] : {std::pair{box.GetFirstButton(), 80}, std::pair{box.GetSecondButton(), 240}}) {
        EXPECT_EQ(button->GetY(), buttonTop) << centre;
        EXPECT_EQ(CentreInBox(*button, box), centre);
        const std::int32_t buttonLeft = box.GetX() + centre - button->GetFrameWidth() / 2;
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), buttonLeft, buttonTop), kButtonLeft.Packed()) << centre;
    }
}

TEST_F(CQuestionBoxTest, EachButtonAnswersItsTypeWithTheContextTheLocalCountryOfConstructionAndAZeroDate)
{
    const struct {
        const char* what;
        bool second;
        std::uint32_t type;
    } cases[] = {{"Return", false, 265}, {"the second button", true, 266}};
    for (const auto& c : cases) {
        // Leaves the queue without the previous case's answer, so the count of one below holds for
        // this case alone.
        GetScheduler()->Clear();
        auto box = std::make_unique<CQuestionBox>("ASK", 42);
        // The answer goes to the country the player had when he was asked.
        SetCountryController(kLocalSlot, 0);
        // The click below aims at the button's screen position, so the box is drawn first.
        box->Draw(0);
        int answer = 0;
        if (c.second) {
            const CTQGenericButton& no = *box->GetSecondButton();
            answer = Click(*box, no.GetX() + 2, no.GetY() + 2);
        } else {
            answer = box->HandleEvent(Key(13).get());
        }
        EXPECT_EQ(answer, 1) << c.what;
        const std::vector<CTQEvent*> answers = QueuedOfType(c.type);
        // Has to stop the test on failure, since the next line takes the first element.
        ASSERT_EQ(answers.size(), 1U) << c.what;
        const auto& event = static_cast<const CTQQuestionEvent&>(*answers[0]);
        EXPECT_EQ(event.Get(CTQQuestionData::context), 42U) << c.what;
        EXPECT_EQ(event.GetReceiver(), (CTQID{kCountryKind, kLocalSlot})) << c.what;
        const CDate date = event.GetDate();
        EXPECT_EQ(date.day, 0) << c.what;
        EXPECT_EQ(date.month, 0) << c.what;
        EXPECT_EQ(date.year, 0) << c.what;
        // The answer is processed on this machine and not sent over the network.
        EXPECT_FALSE(event.GetSendToNet()) << c.what;
        EXPECT_TRUE(event.GetProcessLocal()) << c.what;
        EXPECT_TRUE(QueuedOfType(c.second ? 265 : 266).empty()) << c.what;
        // The next box reads the local country when it is built, so the slot must be the player's
        // again.
        SetCountryController(kLocalSlot, 1);
    }
}

TEST_F(CQuestionBoxTest, ASinglePlayerGameStandsWhileTheBoxIsOpenAndAMultiplayerClockRunsOn)
{
    Multiplayer(false);
    // Held by pointer so the test decides when the box closes and can look at the flag on both
    // sides of that.
    auto box = std::make_unique<CQuestionBox>("ASK", 0);
    EXPECT_TRUE(IsWindowPauseSet());
    box.reset();
    EXPECT_FALSE(IsWindowPauseSet());

    Multiplayer(true);
    box = std::make_unique<CQuestionBox>("ASK", 0);
    EXPECT_FALSE(IsWindowPauseSet());
    // Set by hand to stand for a pause from elsewhere: a box that did not set the flag must not
    // clear it.
    SetWindowPause(true);
    box.reset();
    EXPECT_TRUE(IsWindowPauseSet()) << "closing it leaves the flag alone";
}

} // namespace
