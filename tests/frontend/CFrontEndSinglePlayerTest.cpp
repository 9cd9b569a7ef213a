/** @file CFrontEndSinglePlayerTest.cpp Tests of the single-player page: Start greyed until a file and a country are chosen, a second file starting over, a scroll keeping the choice, Start handing the game and the country over, Back, the options button and the lines of changed settings. */
#include "frontend/CFrontEndSinglePlayer.h"

#include "frontend/CFEListBox.h"
#include "frontend/CFrontEndEntry.h"
#include "frontend/CFrontendScenario.h"
#include "frontend/CNewFrontEnd.h"
#include "events/CScheduler.h"
#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/FrontEndPageFixture.h"
#include "widgets/CNewListBoxString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays through the single-player page as a user would: a file is clicked, then a country, then
// Start, Back or options, with a mouse move sent where the button's grey state is to be read
// afterwards. The tests follow the choice from the lists into the result name, the controllers of
// the countries, the player's slot in a network session and the front end that owns the page. An
// answer of 1 means the page is left and 3 that it stays; IsForward() tells Start from Back.
constexpr std::int32_t kStartX = 768 + 10;
constexpr std::int32_t kButtonY = 724 + 10;

// Gives every test one scenario with five nations and one saved game with a single kingdom, so
// that each file list has a known file to click.
class FrontEndSinglePlayerTest : public FrontEndPageFixture {
protected:
    void SetUp() override
    {
        FrontEndPageFixture::SetUp();
        WriteGame("scenarios/small.tqg", FiveNations());
        WriteGame("scenarios/save games/later.tqg", Nation(kKingdom, "kingdom"));
    }
    /// The page past its start-up, the scenario "small" chosen and its first kingdom.
    void ChooseSmallsFirstKingdom(CFrontEndSinglePlayer& page)
    {
        // Has to come first, because a new page swallows its first events and the clicks below
        // would be lost. The country click relies on the file click before it, which brings up the
        // panel whose first row lies at y 120. The closing mouse move gives the page one more
        // event after the pick, before a test reads or clicks Start.
        PassStartUp(page);
        EXPECT_EQ(Click(page, 40, RowY(page.GetScenarioList(), "small")), 3);
        EXPECT_EQ(Click(page, 300, 120 + 5), 3);
        page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    }
};

TEST_F(FrontEndSinglePlayerTest, StartStaysGreyUntilAFileAndACountryAreChosen)
{
    CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
    EXPECT_EQ(page.GetPageId(), 2);
    EXPECT_EQ(page.GetNextPage(), 14);
    EXPECT_STREQ(page.GetResultName(), "");
    PassStartUp(page);
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_TRUE(page.GetStartButton().IsDisabled()) << "nothing chosen";
    // Only an answer of 1 would leave the page, so any other value passes here.
    EXPECT_NE(Click(page, kStartX, kButtonY), 1) << "a greyed Start leaves nothing";

    EXPECT_EQ(Click(page, 40, RowY(page.GetScenarioList(), "small")), 3);
    ASSERT_NE(page.GetCountryPanel(), nullptr);
    EXPECT_EQ(page.GetCountryPanel()->GetPath(), "scenarios\\small");
    EXPECT_STREQ(page.GetResultName(), "scenarios\\small") << "the file's path, without its .tqg";
    EXPECT_TRUE(static_cast<CFrontEndEntry*>(page.GetScenarioList().GetHead()->data)->IsChosen() ||
                static_cast<CFrontEndEntry*>(page.GetScenarioList().GetClickedEntry())->IsChosen());
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_TRUE(page.GetStartButton().IsDisabled()) << "a file, no country";
    // -1 stands for no country; choosing a file alone does not pick one.
    EXPECT_EQ(page.GetChosenCountry(), -1);

    EXPECT_EQ(Click(page, 300, 120 + 5), 3);
    EXPECT_EQ(page.GetChosenCountry(), kOtherKingdom) << "aldwick, the first kingdom by name";
    EXPECT_NE(page.GetInfoPanel(), nullptr);
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    EXPECT_FALSE(page.GetStartButton().IsDisabled());
}

TEST_F(FrontEndSinglePlayerTest, StartMakesTheChosenCountryThePlayersAndEveryOtherTheComputers)
{
    // Makes the kingdom the local player's beforehand, as a finished game would leave it, so that
    // Start has an old owner to clear.
    SetCountryController(kKingdom, kLocalPlayerController);
    CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
    ChooseSmallsFirstKingdom(page);
    EXPECT_EQ(Click(page, kStartX, kButtonY), 1);
    EXPECT_TRUE(page.IsForward());
    EXPECT_EQ(GetLocalPlayerSlot(), kOtherKingdom);
    EXPECT_EQ(GetCountryController(kKingdom), kComputerController) << "the last game's player is gone";
    EXPECT_EQ(GetCountryController(kDuchy), kComputerController);
    // The rebels are the exception to the rule: their slot keeps its own controller and is not
    // handed to the computer.
    EXPECT_EQ(GetCountryController(kRebelSlot), kRebelController);
    EXPECT_STREQ(page.GetResultName(), "scenarios\\small");
}

TEST_F(FrontEndSinglePlayerTest, InASessionStartNamesTheCountryInThePlayersSlotAndTellsTheOthersOnce)
{
    // The country goes out with the frame's network copies.
    CreateScheduler();
    FakeDirectPlayScope scope;
    CreateDirectPlay();
    CDirectPlay& session = *GetDirectPlay();
    scope.Open(session, false);
    // Both runs share one session and one fake, so the count of sent messages adds up over them.
    // The first run sends the country; the second finds it already in the slot, and the total
    // stays at 1.
    for (int run = 0; run < 2; ++run) {
        CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
        ChooseSmallsFirstKingdom(page);
        EXPECT_EQ(Click(page, kStartX, kButtonY), 1);
        EXPECT_EQ(session.GetPlayerSlot(session.GetLocalIndex())->country, kOtherKingdom);
        // Without this the message would still be waiting and the count below would be 0.
        GetScheduler()->SendOutgoing();
        EXPECT_EQ(scope.Fake()->SentOfType(APPMSG_COUNTRY), 1) << "run " << run << ": the slot named it already the second time";
    }
    DeleteDirectPlay();
    DeleteScheduler();
}

TEST_F(FrontEndSinglePlayerTest, TheControllerLeavesForTheGameWithThePageResultName)
{
    CNewFrontEnd frontEnd;
    // The factory ignores the page number and the previous page, so whichever page the front end
    // asks for is the one under test.
    frontEnd.SetPageFactory([](std::int32_t, const char* background, CFrontEndPageBase*) {
        return std::make_unique<CFrontEndSinglePlayer>(background);
    });
    frontEnd.SetPage(CNewFrontEnd::kSinglePlayerPage);
    auto& page = static_cast<CFrontEndSinglePlayer&>(*frontEnd.GetPage());
    ChooseSmallsFirstKingdom(page);
    // The page alone answers 1 to this click, but the front end turns that into 3 and drops the
    // page. The reference taken above must not be used after this line; the result name is read
    // from the front end instead.
    EXPECT_EQ(Click(frontEnd, kStartX, kButtonY), 3);
    EXPECT_EQ(frontEnd.GetPage(), nullptr);
    EXPECT_FALSE(frontEnd.IsActive());
    EXPECT_STREQ(frontEnd.GetResultName(), "scenarios\\small");
}

TEST_F(FrontEndSinglePlayerTest, ASecondFileReplacesThePanelAndForgetsTheCountry)
{
    CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
    ChooseSmallsFirstKingdom(page);
    EXPECT_EQ(Click(page, 40, RowY(page.GetSaveList(), "later")), 3);
    ASSERT_NE(page.GetCountryPanel(), nullptr);
    EXPECT_EQ(page.GetCountryPanel()->GetPath(), "scenarios\\save games\\later");
    EXPECT_STREQ(page.GetResultName(), "scenarios\\save games\\later");
    EXPECT_EQ(page.GetChosenCountry(), -1);
    EXPECT_EQ(page.GetInfoPanel(), nullptr);
    EXPECT_TRUE(page.GetStartButton().IsDisabled());
    // Only the file chosen last is white, whichever list it is in.
    const auto chosen = [](const CFEListBox& list) {
        // Looks at the first row only, which is enough for the save list, as the fixture writes a
        // single file there.
        return static_cast<const CFrontEndEntry*>(list.GetHead()->data)->IsChosen();
    };
    EXPECT_TRUE(chosen(page.GetSaveList()));
    // The click goes to the other list, yet the mark in the save list has to vanish.
    EXPECT_EQ(Click(page, 40, RowY(page.GetScenarioList(), "small")), 3);
    EXPECT_FALSE(chosen(page.GetSaveList()));
}

TEST_F(FrontEndSinglePlayerTest, ScrollingAFileListClearsTheWhiteMarksButKeepsTheChoice)
{
    // More scenarios than the list's 220 pixels show: it scrolls.
    for (int k = 0; k < 17; ++k) {
        WriteGame("scenarios/more" + std::to_string(k) + ".tqg", Nation(kKingdom, "kingdom"));
    }
    CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
    PassStartUp(page);
    // The first row, whichever file the folder gives first, and its first kingdom.
    const auto& first = static_cast<const CFrontEndEntry&>(*page.GetScenarioList().GetHead()->data);
    EXPECT_EQ(Click(page, 40, 110 + kLine / 2), 3);
    EXPECT_EQ(Click(page, 300, 120 + 5), 3);
    const std::int32_t country = page.GetChosenCountry();
    ASSERT_NE(country, -1);
    const CFrontendScenario* panel = page.GetCountryPanel();
    auto wheel = Input(CTQEVT_MOUSEWHEEL, 40, 120);
    // The parameter is unsigned, so the step of -1 is stored as 0xFFFFFFFF. The event's position,
    // 40 and 120, lies over the scenario list.
    wheel->Set(CTQInputEventData::param, static_cast<std::uint32_t>(-1));
    EXPECT_EQ(page.HandleEvent(wheel.get()), 3);
    for (const CNewListBox::EntryNode* node = page.GetScenarioList().GetHead(); node != nullptr; node = node->next) {
        EXPECT_FALSE(static_cast<const CFrontEndEntry*>(node->data)->IsChosen());
    }
    // Comparing pointers shows that the panel was kept, not built anew for the same file.
    EXPECT_EQ(page.GetCountryPanel(), panel);
    EXPECT_EQ(page.GetChosenCountry(), country);
    EXPECT_EQ(page.GetResultName(), first.GetPath());
}

TEST_F(FrontEndSinglePlayerTest, BackGoesBackAndOptionsOpensTheBoxOverTheButtons)
{
    CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
    ChooseSmallsFirstKingdom(page);
    // The first click beside the country's row takes its pick from the list.
    Click(page, 900, 600);
    EXPECT_EQ(Click(page, 280 + 10, kButtonY), 3);
    EXPECT_TRUE(page.IsOptionsShown());
    EXPECT_TRUE(page.GetOptionsButton().IsDown()) << "it latches";
    page.HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    // A file and a country are chosen, so only the open box can be what greys Start.
    EXPECT_TRUE(page.GetStartButton().IsDisabled()) << "while the box is open";

    // Back is tried on a fresh page, as the first one still has its options box open. It answers 1
    // just as Start does, and only IsForward() differs.
    CFrontEndSinglePlayer other("GFX\\interface\\frontend\\bg_frontend.bmp");
    PassStartUp(other);
    EXPECT_EQ(Click(other, 524 + 10, kButtonY), 1);
    EXPECT_FALSE(other.IsForward());
}

TEST_F(FrontEndSinglePlayerTest, AChangedSettingAddsOneGreenLineAndAnUnchangedOneNone)
{
    // The new value is the index into this table, which runs backwards: 4 picks "FE_DIFFI1", whose
    // text is "Very hard". Valid values are 0 to 4, so the cases 5 and -1 lie just outside either
    // end.
    const char* const difficulties[] = {"FE_DIFFI5", "FE_DIFFI4", "FE_DIFFI3", "FE_DIFFI2", "FE_DIFFI1"};
    struct Case {
        std::int32_t newValue;
        std::int32_t oldValue;
        const char* line;
    };
    const Case cases[] = {
        {2, 2, nullptr},
        {4, 2, "Difficulty is Very hard"},
        {5, 2, nullptr}, // no text for it: nothing to tell
        {-1, 2, nullptr},
    };
    for (const Case& c : cases) {
        // A new page for each case starts with an empty message list, so a line from an earlier
        // case cannot be counted.
        CFrontEndSinglePlayer page("GFX\\interface\\frontend\\bg_frontend.bmp");
        page.ShowSettingChange(c.newValue, c.oldValue, difficulties, 5, "FEOPT_DIFFICULTY");
        const CNewListBox::EntryNode* row = page.GetMessages().GetHead();
        if (c.line == nullptr) {
            EXPECT_EQ(row, nullptr) << c.newValue;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.newValue;
        // No second row follows, so the change was told exactly once.
        EXPECT_EQ(row->next, nullptr);
        const auto* text = static_cast<const CNewListBoxString*>(row->data);
        EXPECT_EQ(text->GetFullText(), c.line);
        EXPECT_EQ(text->GetColour(), CVideo::MakeColor(0, 255, 0));
    }
}

} // namespace
