/** @file CTQGameEventTest.cpp Tests of a game event of the event database: its captions, its options, its description and the selection it sends. */
#include "script/CTQGameEvent.h"

#include "data/CNewText.h"
#include "events/CScheduler.h"
#include "events/ScriptEvents.h"
#include "support/QueuedEvents.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks a single game event on its own, without a game world: the captions and commands of its
// options, the limit on its description and the selection it posts. The fixture supplies the two
// globals this needs, a scheduler whose queue the last test inspects and a text database holding
// captions for options 0 and 2 of event 7. Both are deleted after each test, so no queued event or
// text carries over.
class CTQGameEventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateScheduler();
        LoadTestTexts(folder_, {{"EVENTACT7A", "Pay the tithe"}, {"EVENTACT7C", "Refuse"}});
    }
    void TearDown() override
    {
        DeleteScheduler();
        DeleteTextDatabase();
    }

    TempDataFolder folder_;
};

TEST_F(CTQGameEventTest, AnOptionsOwnCaptionComesFirstElseTheTextOfItsKeyByTheEventsId)
{
    CTQGameEvent event(CTQID{7, 7});
    // Option 1 has no loaded text, so its caption can come only from here. The others build a key
    // from the id's second number and a letter: {7, 7} with option 2 gives "EVENTACT7C", hence
    // "Refuse".
    event.SetCaption(1, "Send a legate");
    const struct {
        int option;
        std::string caption;
    } cases[] = {
        {0, "Pay the tithe"},
        {1, "Send a legate"},
        {2, "Refuse"},
        {3, "UNKNOWN STRING WANTED\n"}, // "EVENTACT7D" is missing
        {4, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(event.GetCaption(c.option), c.caption) << c.option;
    }
    // Another event's id forms other keys.
    EXPECT_EQ(CTQGameEvent(CTQID{7, 8}).GetCaption(0), "UNKNOWN STRING WANTED\n");
}

TEST_F(CTQGameEventTest, AnOptionExistsByItsCommandsAndAnIndexOutsideTheFourHasNone)
{
    CTQGameEvent event(CTQID{7, 7});
    event.AddCommand(0, CTQCommand("Gold -50"));
    event.AddCommand(0, CTQCommand("Piety +2"));
    event.AddCommand(2, CTQCommand("Prestige -1"));
    // Commands for indices 4 and -1 are dropped silently, leaving the four options untouched.
    event.AddCommand(4, CTQCommand("lost"));
    event.AddCommand(-1, CTQCommand("lost"));
    EXPECT_TRUE(event.HasOption(0));
    EXPECT_FALSE(event.HasOption(1));
    EXPECT_TRUE(event.HasOption(2));
    EXPECT_FALSE(event.HasOption(3));
    EXPECT_FALSE(event.HasOption(4));
    // Stops the test here if a command is missing, since the next line indexes the second one;
    // commands keep the order they were added in.
    ASSERT_EQ(event.GetCommands(0).size(), 2U);
    EXPECT_EQ(event.GetCommands(0)[1].GetDescription(), "Piety +2");
    EXPECT_TRUE(event.GetCommands(-1).empty());
}

TEST_F(CTQGameEventTest, TheDescriptionKeepsAtMost4096Characters)
{
    CTQGameEvent event(CTQID{7, 7});
    event.SetDescription(std::string(4096, 'a'));
    EXPECT_EQ(event.GetDescription().size(), 4096U);
    // One character too many is cut off rather than refused, and the new text replaces the old.
    event.SetDescription(std::string(4097, 'b'));
    EXPECT_EQ(event.GetDescription(), std::string(4096, 'b'));
}

TEST_F(CTQGameEventTest, TheSelectionGoesToTheEventWithTheChoosingCountryAndOptionHereAndToTheNetwork)
{
    CTQGameEvent event(CTQID{7, 31});
    event.SetChoosingCountry(CTQID{3, 21});
    event.PostSelection(2);
    // PostSelection leaves its event in the queue, where it can be read before anything handles
    // it.
    const std::vector<CTQEvent*> posted = QueuedOfType(124);
    ASSERT_EQ(posted.size(), 1U);
    const auto& selection = static_cast<const CTQGameEventEvent&>(*posted[0]);
    EXPECT_EQ(selection.GetReceiver(), (CTQID{7, 31}));
    EXPECT_EQ(selection.Get(CTQGameEventEventData::event), (CTQID{7, 31}));
    EXPECT_EQ(selection.Get(CTQGameEventEventData::country), (CTQID{3, 21}));
    EXPECT_EQ(selection.Get(CTQGameEventEventData::option), 2U);
    EXPECT_TRUE(selection.GetProcessLocal());
    EXPECT_TRUE(selection.GetSendToNet());
}

} // namespace
