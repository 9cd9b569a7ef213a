/** @file CNewFrontEndTest.cpp Tests of the front end's controller: the swallowed first events, going forward, back and out to a game, the back stack's ten ids, the game seed and the ids that lead nowhere. */
#include "frontend/CNewFrontEnd.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "core/GameState.h"
#include "data/FatalError.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "core/WellKnownIds.h"
#include "frontend/CFrontEndPageBase.h"
#include "platform/win32/Clock.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// What the test's pages did, in order: "built 2 <background>", "gone 2".
using PageLog = std::vector<std::string>;

/// A page of any id that answers as the test tells it once its start-up events are past.
class TestPage : public CFrontEndPageBase {
public:
    // Keeps a reference to the log, which must outlive the page because the destructor writes to
    // it as well. A page without a background is logged with "-".
    TestPage(PageLog& log, std::int32_t id, const char* background)
        : CFrontEndPageBase(nullptr), log_(log), id_(id)
    {
        log_.push_back("built " + std::to_string(id) + " " + (background != nullptr ? background : "-"));
    }
    ~TestPage() override { log_.push_back("gone " + std::to_string(id_)); }

    int HandleEvent(CTQEvent* event) override
    {
        // The base class answers the start-up events with something other than 0 and they end
        // here; answer counts only once it returns 0.
        if (const int startUp = CFrontEndPageBase::HandleEvent(event); startUp != 0) {
            return startUp;
        }
        return answer;
    }
    // The 5 is there to be noticed: the controller's own Draw is expected to return 0 all the
    // same.
    int Draw(std::int32_t) override
    {
        log_.push_back("drawn " + std::to_string(id_));
        return 5;
    }
    std::int32_t GetPageId() const override { return id_; }
    std::int32_t GetNextPage() const override { return next; }
    // The pointer leads into the page's own string and dies with the page, so a name needed after
    // the page is gone has to be copied first.
    const char* GetResultName() const override { return result.c_str(); }
    const char* GetPlayerName() const override { return playerName.c_str(); }

    // With 0 a page stays where it is until a test sets 1, the answer that finishes it.
    int answer = 0;
    std::int32_t next = -1;
    std::string result = "scenarios\\small";
    std::string playerName = "Aldric";

private:
    PageLog& log_;
    std::int32_t id_;
};

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateConfig();
        front_.SetPageFactory([this](std::int32_t id, const char* background,
                                     CFrontEndPageBase*) -> std::unique_ptr<CFrontEndPageBase> {
            if (id == CNewFrontEnd::kLobbyPage && lobbyFails_) {
                FatalError("no name server");
            }
            return std::make_unique<TestPage>(log_, id, background);
        });
    }
    void TearDown() override
    {
        // The page has to go before the config it may use is deleted. The wall clock is shared by
        // the whole program, so a time set by one test is taken back here.
        front_.ClosePage();
        DeleteConfig();
        Tarsk::SetWallClock({});
    }

    // Needs a page to be there, and the cast holds because the fixture's factory builds nothing
    // but TestPage.
    TestPage& Page() const { return *static_cast<TestPage*>(front_.GetPage()); }
    int Event()
    {
        auto event = MakeEvent<CTQGenericEvent>(CTQEVT_MOUSELBUP, kSystemId);
        return front_.HandleEvent(event.get());
    }
    /// Past the page's start-up events.
    void Settle()
    {
        for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
            Event();
        }
    }
    /// The page finishes, forward to the next page or back.
    int Finish(std::int32_t next, bool forward = true)
    {
        // Comes before answer is set: on a page already past its start-up events, an answer of 1
        // would finish it during these events, and the lines below would then change the page
        // after it.
        Settle();
        Page().next = next;
        Page().SetForward(forward);
        Page().answer = 1;
        // Returns the controller's answer, 3 for a switch. From here on Page() is the new page, or
        // null if none was built.
        return Event();
    }
    // Removes the file after looking, so each call tells only of a write since the call before.
    bool SettingsWritten()
    {
        const bool written = std::filesystem::exists(CConfig::kFileName);
        std::filesystem::remove(CConfig::kFileName);
        return written;
    }
    // The oldest id comes first; the last one is where going back leads.
    std::vector<std::int32_t> Stack() const
    {
        std::vector<std::int32_t> ids;
        for (std::int32_t depth = 0; depth < front_.GetStackCount(); ++depth) {
            ids.push_back(front_.GetStackEntry(depth));
        }
        return ids;
    }

    TempDataFolder folder_;
    PageLog log_;
    bool lobbyFails_ = false;
    // Declared after the log and so destroyed before it, as a page still open writes its "gone"
    // line while it ends.
    CNewFrontEnd front_;
};

TEST_F(FrontEndTest, AtProgramStartThereIsNoPageAndTheSeedIs4711)
{
    EXPECT_EQ(front_.GetPage(), nullptr);
    EXPECT_FALSE(front_.IsActive());
    EXPECT_EQ(front_.GetStackCount(), 0);
    EXPECT_EQ(front_.GetGameSeed(), 4711u);
    EXPECT_EQ(Event(), 0);
}

TEST_F(FrontEndTest, EveryNewPageSwallowsItsFirstFiveEvents)
{
    front_.SetPage(0);
    Page().answer = 1; // would finish the page at once if it saw the events
    Page().next = 12;
    // The five is written out instead of kStartUpEvents, so a change of that constant shows up
    // here.
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Event(), 3) << "event " << n;
    }
    EXPECT_EQ(Page().GetPageId(), 0);
    EXPECT_EQ(Event(), 3); // the sixth finishes it: the switch to the credits
    ASSERT_EQ(Page().GetPageId(), 12);
    // The new page would go back at once if it saw an event, but it counts its own five from the
    // start.
    Page().answer = 1;
    Page().SetForward(false);
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Event(), 3);
    }
    EXPECT_EQ(Page().GetPageId(), 12);
}

TEST_F(FrontEndTest, APageAnswerOtherThanOneIsPassedThrough)
{
    front_.SetPage(0);
    Settle();
    // A 3 is also what the controller returns for a switch, so the page id is checked as well to
    // show that nothing was switched.
    for (const int answer : {0, 2, 3, 7}) {
        Page().answer = answer;
        EXPECT_EQ(Event(), answer);
        EXPECT_EQ(Page().GetPageId(), 0);
    }
}

TEST_F(FrontEndTest, PagesAreBuiltWithTheirBackgroundsAndTheOldPageGoesFirst)
{
    front_.SetPage(0);
    EXPECT_TRUE(front_.IsActive());
    EXPECT_TRUE(IsFrontEndActive());
    EXPECT_EQ(Finish(1), 3);
    EXPECT_EQ(Finish(8), 3);
    EXPECT_EQ(Finish(9), 3);
    EXPECT_EQ(Finish(12), 3);
    // Each "gone" stands before the next "built": the old page is destroyed before the factory is
    // called, so the two never exist side by side.
    EXPECT_EQ(log_, (PageLog{"built 0 -", "gone 0", "built 1 GFX\\interface\\frontend\\bg_tutorial.bmp", "gone 1",
                             "built 8 GFX\\interface\\frontend\\bg_winner.bmp", "gone 8",
                             "built 9 GFX\\interface\\frontend\\bg_loser.bmp", "gone 9", "built 12 -"}));
    EXPECT_TRUE(front_.IsActive());
}

TEST_F(FrontEndTest, ForwardToTheMainPageEmptiesTheBackStack)
{
    front_.SetPage(0);
    Finish(12);
    Finish(9);
    // Each move forward pushes the page that is left, not the one shown: 0 on the way to 12, then
    // 12 on the way to 9.
    EXPECT_EQ(Stack(), (std::vector<std::int32_t>{0, 12}));
    Finish(0);
    EXPECT_EQ(Page().GetPageId(), 0);
    EXPECT_EQ(front_.GetStackCount(), 0);
    EXPECT_FALSE(SettingsWritten());
}

TEST_F(FrontEndTest, CreditsAndBackPopsTheMainPageAndWritesTheSettings)
{
    front_.SetPage(0);
    Finish(12);
    EXPECT_EQ(Stack(), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(SettingsWritten()); // not on the way forward
    log_.clear();
    // Going back ignores the page's next, here -1, and takes the id from the top of the stack.
    EXPECT_EQ(Finish(-1, false), 3);
    EXPECT_EQ(log_, (PageLog{"gone 12", "built 0 -"}));
    EXPECT_EQ(Page().GetPageId(), 0);
    EXPECT_EQ(front_.GetStackCount(), 0);
    EXPECT_TRUE(front_.IsActive());
    EXPECT_TRUE(SettingsWritten());
}

TEST_F(FrontEndTest, BackWithAnEmptyStackShowsTheMainPage)
{
    front_.SetPage(8);
    Finish(-1, false);
    EXPECT_EQ(Page().GetPageId(), 0);
}

TEST_F(FrontEndTest, LeavingTheConnectionPageKeepsItsPlayerNameEvenGoingForward)
{
    front_.SetPage(3);
    Page().playerName = "Godwin of Wessex";
    // Leaving page 3 stores the player's name and writes the settings even on a forward move,
    // which for the main page writes nothing.
    Finish(5);
    EXPECT_STREQ(GetConfig()->GetBlock().GetPlayerName(), "Godwin of Wessex");
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(Page().GetPageId(), 5);
}

TEST_F(FrontEndTest, StartingAGameLeavesWithTheResultNameAndNothingToGoBackTo)
{
    front_.SetPage(0);
    Finish(1);
    Page().result = "Tutorial\\Chapter3";
    EXPECT_EQ(Finish(14), 3);
    // The page that held this string is gone by now, so the controller must have kept a copy.
    EXPECT_STREQ(front_.GetResultName(), "Tutorial\\Chapter3");
    EXPECT_EQ(front_.GetPage(), nullptr);
    EXPECT_FALSE(front_.IsActive());
    EXPECT_FALSE(IsFrontEndActive());
    EXPECT_EQ(front_.GetStackCount(), 0);
    EXPECT_TRUE(SettingsWritten());
    EXPECT_EQ(log_.back(), "gone 1");

    // After the game the loser page leads back to the main page, not to the tutorial.
    front_.SetPage(9);
    // Without the emptied stack this step would lead to 0 or 1 left over from before the game; an
    // empty stack leads to the main page.
    Finish(-1, false);
    EXPECT_EQ(Page().GetPageId(), 0);
}

TEST_F(FrontEndTest, AResultNameLongerThanItsFieldIsCut)
{
    front_.SetPage(2);
    Page().result = std::string(400, 'x');
    Finish(14);
    // 319 characters are left, one fewer than a field of 320 to make room for the closing zero. A
    // name from a page and one given to SetResultName are cut alike.
    EXPECT_EQ(std::string(front_.GetResultName()), std::string(319, 'x'));
    front_.SetResultName(std::string(321, 'y').c_str()); // as a multiplayer page names its game
    EXPECT_EQ(std::string(front_.GetResultName()), std::string(319, 'y'));
}

TEST_F(FrontEndTest, TheControllerDrawsThePageThereIsAndClosingLeavesNone)
{
    EXPECT_EQ(front_.Draw(0), 0);
    EXPECT_TRUE(log_.empty());
    front_.SetPage(12);
    EXPECT_EQ(front_.Draw(0), 0);
    EXPECT_EQ(log_, (PageLog{"built 12 -", "drawn 12"}));
    front_.ClosePage();
    EXPECT_EQ(front_.GetPage(), nullptr);
    EXPECT_FALSE(front_.IsActive());
    EXPECT_FALSE(IsFrontEndActive());
    EXPECT_EQ(log_.back(), "gone 12");
}

TEST_F(FrontEndTest, AnEleventhPushIsRefused)
{
    // Ten forward moves fill the stack; the eleventh id is not kept.
    const std::vector<std::int32_t> chain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 1, 2};
    front_.SetPage(chain[0]);
    for (std::size_t n = 1; n < chain.size(); ++n) {
        Finish(chain[n]);
    }
    EXPECT_EQ(Stack(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}));
    std::vector<std::int32_t> back;
    for (int n = 0; n < 11; ++n) {
        Finish(-1, false);
        back.push_back(Page().GetPageId());
    }
    EXPECT_EQ(back, (std::vector<std::int32_t>{12, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(FrontEndTest, IdsWithoutAPageChangeNothing)
{
    front_.SetPage(0);
    Finish(12);
    const PageLog before = log_;
    // SetPage tests the id before it touches anything, so the page, the stack and the log stay as
    // they were.
    for (const std::int32_t id : {10, 11, 14, 20, -1}) {
        front_.SetPage(id);
        EXPECT_EQ(Page().GetPageId(), 12) << id;
        EXPECT_TRUE(front_.IsActive()) << id;
        EXPECT_EQ(Stack(), (std::vector<std::int32_t>{0})) << id;
    }
    EXPECT_EQ(log_, before);

    // A page finishing towards one of them is gone, and nothing takes its place.
    Finish(10);
    EXPECT_EQ(front_.GetPage(), nullptr);
    EXPECT_FALSE(front_.IsActive());
}

TEST_F(FrontEndTest, AFactoryThatBuildsNothingLeavesTheFrontEndInactive)
{
    front_.SetPageFactory({});
    front_.SetPage(0);
    EXPECT_EQ(front_.GetPage(), nullptr);
    EXPECT_FALSE(front_.IsActive());
}

/// The seed from the local time record, the time zone made UTC for the test.
class GameSeedTest : public FrontEndTest {
protected:
    void SetUp() override
    {
        FrontEndTest::SetUp();
        const char* zone = std::getenv("TZ");
        // Copied at once, since setenv may make the pointer from getenv invalid. An unset variable
        // is kept apart from an empty one, so that TearDown can restore either.
        zone_ = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // The C library takes over a changed TZ for local times only after this call.
        tzset();
    }
    void TearDown() override
    {
        if (zone_) {
            setenv("TZ", zone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        FrontEndTest::TearDown();
    }
    // The lambda holds one fixed moment, so the clock stands still and each part of the time is
    // read from the same instant.
    static void SetTime(std::int64_t seconds, std::int32_t milliseconds)
    {
        const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(seconds)) +
                        std::chrono::milliseconds(milliseconds);
        Tarsk::SetWallClock([at] { return at; });
    }

    std::optional<std::string> zone_;
};

TEST_F(GameSeedTest, TheSinglePlayerAndHostPagesSeedTheGameWithTheWrappedProductOfTheTime)
{
    struct Case {
        const char* when;
        std::int64_t seconds;
        std::int32_t milliseconds;
        std::int32_t page;
        std::uint32_t seed;
    };
    // Thursday (4) 26 August 2027, 23:59:58.999: 2027 * 8 * 4 * 26 * 23 * 59 * 58 * 999 =
    // 132,602,100,748,416, which wraps to 3,575,419,008.
    const Case cases[] = {
        {"Thursday night, single player", 1819324798, 999, 2, 3575419008u},
        {"Thursday night, host", 1819324798, 999, 7, 3575419008u},
        {"a Sunday", 1819540801, 500, 2, 0u},
        {"millisecond 0", 1819281601, 0, 2, 0u},
    };
    for (const Case& c : cases) {
        front_.ClosePage();
        // The first two cases expect the same seed; without this reset the second would pass even
        // if the host page computed nothing.
        front_.SetGameSeed(4711);
        SetTime(c.seconds, c.milliseconds);
        front_.SetPage(c.page);
        EXPECT_EQ(front_.GetGameSeed(), c.seed) << c.when;
    }
    // The lobby opens the host page with itself as its owner.
    front_.SetGameSeed(4711);
    SetTime(1819324798, 999);
    front_.SetPageWithOwner(7, nullptr);
    EXPECT_EQ(front_.GetGameSeed(), 3575419008u);
}

TEST_F(GameSeedTest, OtherPagesLeaveTheSeed)
{
    // This time gives a seed other than 0 and 4711, so a page that did seed the game would be
    // noticed.
    SetTime(1819324798, 999);
    for (const std::int32_t id : {0, 1, 3, 8, 9, 12}) {
        front_.ClosePage();
        front_.SetPage(id);
        EXPECT_EQ(front_.GetGameSeed(), 4711u) << id;
    }
}

TEST_F(FrontEndTest, TheHostAndClientPagesKeepTheirOwnerAlive)
{
    front_.SetPage(0);
    CFrontEndPageBase* owner = front_.GetPage();
    // The log below has no "gone 0": the controller lets go of the owner without destroying it, so
    // whoever takes it over has to delete it.
    front_.SetPageWithOwner(7, owner);
    EXPECT_EQ(Page().GetPageId(), 7);
    EXPECT_TRUE(front_.IsActive());
    EXPECT_EQ(log_, (PageLog{"built 0 -", "built 7 GFX\\interface\\frontend\\bg_frontend.bmp"}));
    delete owner; // the host page's to end

    // Page 3 is not opened through this call: the host page stays and is not given up as an owner.
    front_.SetPageWithOwner(3, front_.GetPage());
    EXPECT_EQ(Page().GetPageId(), 7);
}

} // namespace
