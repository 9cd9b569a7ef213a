/** @file CTQAnswerWarWindowTest.cpp Tests of the pop-ups that ask the local player to join his vassal's or his ally's war: their texts by who attacked and who joined, what joining and refusing post, when they stand. */
#include "windows/CTQAnswerWarWindow.h"

#include "PopUpWorld.h"

#include "events/CharacterEvents.h"
#include "events/WarEvents.h"
#include "support/RulerTitles.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQGenericButton.h"
#include "windows/CTQAnswerWarOnAllyWindow.h"
#include "windows/CTQAnswerWarOnVassalWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pop_up_test;

constexpr std::int32_t kFriend = 7; ///< the player's vassal or ally
constexpr std::int32_t kEnemy = 8;
constexpr std::int32_t kFriendsFriend = 9; ///< the vassal's vassal, or the ally's ally

// Each test declares its wars first and opens the pop-up afterwards, because the texts are read
// back right after construction with no drawing or event in between. Wars, queued events, host
// records and alliances outlast a round of a table, so the loops clear what their checks depend on
// before the next pop-up opens.
class AnswerWarWindowTest : public PopUpWorld {
protected:
    void SetUp() override
    {
        PopUpWorld::SetUp();
        // The wordings differ from key to key, so a wrong choice of text shows in the comparison:
        // "marches" can only come from the vassal's B text and "rides" only from the ally's. %t
        // takes the form of address, here "Sire", and %s a country's name. The two joined texts
        // start with a space because they are appended to the second line as they are: "on Enemy."
        // and " V joined." give "on Enemy. V joined.".
        Texts({{"INVACCEPT", "Yes"},
               {"INVDECLINE", "No"},
               {"POPRESP", "Answer"},
               {"MESS_MASTERCALL1", "Sire"},
               {"ANSWERVASSAL1B", "%t, %s marches"},
               {"ANSWERVASSAL2B", "on %s."},
               {"ANSWERVASSAL3B", " V joined."},
               {"ANSWERVASSAL1", "%t, alas"},
               {"ANSWERVASSAL2", "%s hit %s."},
               {"ANSWERVASSAL3", "Defend him?"},
               {"ANSWERALLY1B", "%t, %s rides"},
               {"ANSWERALLY2B", "at %s."},
               {"ANSWERALLY3B", " A joined."},
               {"ANSWERALLY1", "%t, woe"},
               {"ANSWERALLY2", "%s on %s."},
               {"ANSWERALLY3", "Join him?"},
               {"TIER_COUNTY", "Land"},
               {"TIER_DUCHY", "Land"},
               {"TIER_KINGDOM", "Land"}});
        GameExists(true);
        friend_ = &Place(kFriend, "Friend");
        enemy_ = &Place(kEnemy, "Enemy");
        friendsFriend_ = &Place(kFriendsFriend, "Second");
    }

    /// The pop-up of the kind about the friend's war on the enemy.
    CTQAnswerWarWindow& Open(bool vassal)
    {
        // Construction alone puts the pop-up among the player's pop-ups, so nothing here keeps or
        // deletes it. It goes when it closes itself or when a test calls RemoveAndDelete on the
        // player's list; the reference is dead from then on.
        if (vassal) {
            return *new CTQAnswerWarOnVassalWindow(player_.get(), kFriend, kEnemy);
        }
        return *new CTQAnswerWarOnAllyWindow(player_.get(), kFriend, kEnemy);
    }
    /// The friend's own vassal, or his ally.
    void MakeFriendsFriend(bool vassal)
    {
        if (vassal) {
            // A liege is the holder of the vassal's title's liege title: both hold titles.
            titles_.MakeVassal(*friendsFriend_->GetRuler(), friend_->GetRuler());
            // The titles alone do not bring the friend's list of vassals up to date. It has to be
            // rebuilt after MakeVassal, or the joined text would find nobody to report.
            friend_->RebuildVassals();
        } else {
            // The alliance is entered on the friend's side only, so emptying the friend's list is
            // enough to end it between rounds.
            friend_->GetRuler()->GetAllies().AddTail(friendsFriend_->GetRuler());
        }
    }
    static std::string Text(const CNewListBox& area)
    {
        std::string text;
        for (const CNewListBoxEntry* entry : area) {
            // Lines are joined by a line feed, so a text that broke into two lines would not match
            // a one-line expectation. The cast is unchecked: it relies on the area holding string
            // entries and nothing else.
            text += (text.empty() ? "" : "\n") + static_cast<const CNewListBoxString*>(entry)->GetFullText();
        }
        return text;
    }
    /// The war requests the host was handed: (country, target, first flag, second flag).
    static std::vector<std::vector<std::int32_t>> WarRequests()
    {
        std::vector<std::vector<std::int32_t>> requests;
        // This reads whatever the host has been handed since its record was last cleared, so a
        // test that loops must clear HostEvents() first or it will count the requests of earlier
        // rounds.
        for (const HostRecord& record : HostEventsOf(CTQEVT_REQ_SETUP_WAR)) {
            const auto war = As<CTQWarEvent>(record);
            requests.push_back({war->Get(CTQWarEventData::country), war->Get(CTQWarEventData::target),
                                static_cast<std::int32_t>(war->Get(CTQWarEventData::flag1)),
                                static_cast<std::int32_t>(war->Get(CTQWarEventData::flag2))});
        }
        return requests;
    }
    /// The prestige changes queued for the host: (subject, amount).
    static std::vector<std::pair<CTQID, float>> PrestigeChanges()
    {
        std::vector<std::pair<CTQID, float>> changes;
        // Unlike the war requests, these are still waiting in the scheduler, so it is
        // GetScheduler()->Clear() that resets them. The receiver is checked here, which makes any
        // test that finds a change also prove that it is addressed to the host.
        for (CTQEvent* event : QueuedOfType(CTQEVT_PRESTIGE)) {
            const CTQCharacterFloatEvent change(*event);
            EXPECT_EQ(event->GetReceiver().type, kServerKind);
            changes.emplace_back(change.Get(CTQCharacterFloatEventData::character),
                                 change.Get(CTQCharacterFloatEventData::amount));
        }
        return changes;
    }

    CTQCountry* friend_ = nullptr;
    // Kept so that the test that empties the enemy's slot can put the very same country back.
    CTQCountry* enemy_ = nullptr;
    CTQCountry* friendsFriend_ = nullptr;
    RulerTitles titles_;
};

/// The text with each '#' replaced by the name.
std::string Named(const char* text, const char* name)
{
    std::string named = text;
    // The search resumes one character after the place just filled, so a name that itself begins
    // with '#' is not replaced again without end. "Sire, # marches" with "Friend" becomes "Sire,
    // Friend marches".
    for (std::size_t at = named.find('#'); at != std::string::npos; at = named.find('#', at + 1)) {
        named.replace(at, 1, name);
    }
    return named;
}

TEST_F(AnswerWarWindowTest, TheLinesTellWhoAttackedAndTheBTextsAddThatAFriendFightsOnlyWhenOneDoes)
{
    const struct {
        const char* what;
        bool vassal;
        bool friendAttacked; ///< else the enemy did
        // Two of the cases set this although the friend was attacked and expect no joined text:
        // the addition belongs to the texts of an attacking friend alone. "ally attacked"
        // therefore ends at "Enemy on #." with the friend's ally in the war.
        bool friendsFriendFights;
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {"vassal attacking", true, true, false, "Sire, # marches", "on Enemy.", "Defend him?"},
        {"ally attacking", false, true, false, "Sire, # rides", "at Enemy.", "Join him?"},
        {"ally attacking, joined", false, true, true, "Sire, # rides", "at Enemy. A joined.", "Join him?"},
        {"ally attacked", false, false, true, "Sire, woe", "Enemy on #.", "Join him?"},
        // Vassals hold titles, which name their countries from here on: '#' is the friend's name.
        {"vassal attacking, joined", true, true, true, "Sire, # marches", "on Enemy. V joined.", "Defend him?"},
        {"vassal attacked", true, false, true, "Sire, alas", "Enemy hit #.", "Defend him?"},
    };
    for (const auto& c : cases) {
        EndWars();
        // Alliances are undone between rounds but vassalage is not, which is why the cases that
        // make a vassal stand last in the table. A new case without titles belongs before them.
        friend_->GetRuler()->GetAllies().RemoveAll();
        // The first argument of War is the attacker. Swapping the two is all that separates the B
        // texts from the plain ones.
        c.friendAttacked ? War(*friend_, *enemy_) : War(*enemy_, *friend_);
        if (c.friendsFriendFights) {
            MakeFriendsFriend(c.vassal);
            War(*friendsFriend_, *enemy_);
        }
        CTQAnswerWarWindow& popUp = Open(c.vassal);
        // The friend's name is read only now, after MakeFriendsFriend may have given him a title
        // and with it another name. A name fetched at the top of the round would be out of date in
        // the vassal cases.
        EXPECT_EQ(Text(popUp.GetArea(2)), Named(c.first, friend_->GetName())) << c.what;
        EXPECT_EQ(Text(popUp.GetArea(3)), Named(c.second, friend_->GetName())) << c.what;
        EXPECT_EQ(Text(popUp.GetArea(4)), c.last) << c.what;
        EXPECT_EQ(popUp.GetCountry(), kFriend) << c.what << ": the friend's arms";
        EXPECT_EQ(popUp.GetMessageType(), 2U) << c.what;
        EXPECT_EQ(popUp.GetAcceptButton().GetHotkey(), -1) << c.what;
        player_->GetPopups().RemoveAndDelete(&popUp);
    }
}

TEST_F(AnswerWarWindowTest, ATextWhoseConversionsDoNotTakeTheNamesStandsAsItIsAndALongOneGrows)
{
    // Two forms of address of 5,000 letters each make a line far past 8,192 characters.
    const std::string address(5000, 'w');
    Texts({{"ANSWERVASSAL1B", "%t %t %s"}, {"ANSWERVASSAL2B", "on %d."}, {"ANSWERVASSAL3", "%s%s%s"},
           {"MESS_MASTERCALL1", address.c_str()}});
    War(*friend_, *enemy_);
    CTQAnswerWarWindow& popUp = Open(true);
    EXPECT_EQ(Text(popUp.GetArea(3)), "on %d.") << "a number wanted: left unfilled";
    EXPECT_EQ(Text(popUp.GetArea(4)), "%s%s%s") << "used as it stands, never formatted";
    // The pieces are joined without a separator, as Text() would add a line feed at each break and
    // spoil the count. The expected size is 5,000 + 1 + 5,000 for the two addresses and the space
    // between them, plus 7 for " Friend": 10,008 characters.
    std::string first;
    for (const CNewListBoxEntry* entry : popUp.GetArea(2)) {
        first += static_cast<const CNewListBoxString*>(entry)->GetFullText();
    }
    const std::string tail = " Friend";
    // This has to stop the test, not just fail it: with a shorter text the unsigned subtraction
    // below would wrap around and substr would throw.
    ASSERT_GT(first.size(), tail.size());
    EXPECT_EQ(first.size(), 2 * address.size() + 1 + tail.size());
    EXPECT_EQ(first.substr(first.size() - tail.size()), tail) << "past 8,192 characters the name still comes";
}

TEST_F(AnswerWarWindowTest, AFriendsFriendAtWarWithSomeoneElseIsNoJoinedFlag)
{
    CTQCountry& other = Place(10, "Other");
    War(*friend_, *enemy_);
    MakeFriendsFriend(true);
    // The vassal's vassal is at war, but with country 10. Being at war is not enough for " V
    // joined."; the war must be on the same enemy.
    War(*friendsFriend_, other);
    CTQAnswerWarWindow& popUp = Open(true);
    EXPECT_EQ(Text(popUp.GetArea(3)), "on Enemy.");
}

TEST_F(AnswerWarWindowTest, JoiningPostsTheWarWithTheFlagsOfWhoAttackedAndOfTheAlly)
{
    const struct {
        const char* what;
        bool vassal;
        int war; ///< 1 the friend attacked, -1 the enemy did, 0 their war has ended
        // In the order of WarRequests(): the first flag is 1 only when the vassal was attacked,
        // the second is 1 for an ally whoever attacked. A vassal's war that has ended meanwhile
        // still posts a request, with both flags 0.
        std::vector<std::int32_t> request;
    } cases[] = {
        {"vassal attacked", true, -1, {kPlayerSlot, kEnemy, 1, 0}},
        {"vassal attacking", true, 1, {kPlayerSlot, kEnemy, 0, 0}},
        {"vassal's war ended", true, 0, {kPlayerSlot, kEnemy, 0, 0}},
        {"ally attacked", false, -1, {kPlayerSlot, kEnemy, 0, 1}},
        {"ally attacking", false, 1, {kPlayerSlot, kEnemy, 0, 1}},
    };
    for (const auto& c : cases) {
        EndWars();
        HostEvents().clear();
        GetScheduler()->Clear();
        if (c.war != 0) {
            c.war > 0 ? War(*friend_, *enemy_) : War(*enemy_, *friend_);
        }
        CTQAnswerWarWindow& popUp = Open(c.vassal);
        // Called directly, accepting leaves the pop-up standing, so the round removes it by hand
        // at its end.
        popUp.OnAccept();
        EXPECT_EQ(WarRequests(), std::vector<std::vector<std::int32_t>>{c.request}) << c.what;
        EXPECT_TRUE(PrestigeChanges().empty()) << c.what;
        player_->GetPopups().RemoveAndDelete(&popUp);
    }
}

TEST_F(AnswerWarWindowTest, RefusingAnAttackedVassalCostsOneHundredPrestigeOnceAndNothingElseCostsAny)
{
    const struct {
        const char* what;
        bool vassal;
        int war; ///< 1 the friend attacked, -1 the enemy did, 0 their war has ended
        bool escape; ///< else the decline button clicked
        float cost;
    } cases[] = {
        {"vassal attacked, Escape", true, -1, true, -100.0F},
        {"vassal attacked, button", true, -1, false, -100.0F},
        {"vassal attacking", true, 1, true, 0.0F},
        {"vassal's war ended", true, 0, true, 0.0F},
        {"ally attacked", false, -1, true, 0.0F},
    };
    for (const auto& c : cases) {
        EndWars();
        GetScheduler()->Clear();
        HostEvents().clear();
        if (c.war != 0) {
            c.war > 0 ? War(*friend_, *enemy_) : War(*enemy_, *friend_);
        }
        CTQAnswerWarWindow& popUp = Open(c.vassal);
        popUp.Draw(2);
        // Both ways of refusing must lead to the same result. The click adds the pop-up's own
        // position because the button's is relative to it.
        const int answer = c.escape ? Route(Key(14).get())
                                    : Click(*GetInterface(), popUp.GetX() + 58,
                                            popUp.GetY() + popUp.GetDeclineButton().GetY() + 2);
        EXPECT_EQ(answer, 3) << c.what;
        EXPECT_TRUE(PopUps().empty()) << c.what;
        // With no cost the expected list is empty, not a change of 0.0, so a needless event with a
        // zero amount would fail the case too.
        const std::vector<std::pair<CTQID, float>> expected =
            c.cost != 0.0F ? std::vector<std::pair<CTQID, float>>{{player_->GetRuler()->GetId(), c.cost}}
                           : std::vector<std::pair<CTQID, float>>{};
        EXPECT_EQ(PrestigeChanges(), expected) << c.what;
        EXPECT_TRUE(WarRequests().empty()) << c.what;
    }
}

TEST_F(AnswerWarWindowTest, ItStandsWhileBothCountriesExistAndThePlayerFightsNeitherAndClosesByDeclining)
{
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
        // The costs follow from the war declared below, in which the enemy is the attacker. Each
        // undo must restore the state fully, since that one war serves the three rounds and the
        // next pop-up has to start out valid.
        bool costs; ///< the vassal was attacked: only a war on the enemy or the enemy's end spares the prestige
    } cases[] = {
        {"the player fights the enemy", [this] { player_->SetAtWarWith(kEnemy, true); },
         [this] { player_->SetAtWarWith(kEnemy, false); }, false},
        {"the player fights the vassal", [this] { player_->SetAtWarWith(kFriend, true); },
         [this] { player_->SetAtWarWith(kFriend, false); }, true},
        {"the enemy is gone", [] { SetCountryAt(kEnemy, nullptr); }, [this] { SetCountryAt(kEnemy, enemy_); },
         false},
    };
    War(*enemy_, *friend_);
    for (const auto& c : cases) {
        GetScheduler()->Clear();
        CTQAnswerWarWindow& popUp = Open(true);
        EXPECT_TRUE(popUp.IsValid()) << c.what;
        c.change();
        EXPECT_FALSE(popUp.IsValid()) << c.what;
        // Turning invalid does not close the pop-up by itself; the next event that reaches it
        // does, here a mere mouse move. It closes by declining, so the player who has gone to war
        // with his attacked vassal is still charged.
        EXPECT_EQ(Route(Input(CTQEVT_MOUSEMOVE, 1000, 700).get()), 3) << c.what;
        EXPECT_TRUE(PopUps().empty()) << c.what;
        EXPECT_EQ(PrestigeChanges().size(), c.costs ? 1U : 0U) << c.what;
        c.undo();
    }
}

TEST_F(AnswerWarWindowTest, SeveralQuestionsAboutOneEnemyCloseTogetherOnceThePlayerJoins)
{
    War(*enemy_, *friend_);
    MakeFriendsFriend(false);
    Open(true);
    new CTQAnswerWarOnAllyWindow(player_.get(), kFriendsFriend, kEnemy);
    ASSERT_EQ(PopUps().size(), 2U);
    player_->SetAtWarWith(kEnemy, true);
    Route(Input(CTQEVT_MOUSEMOVE, 1000, 700).get());
    // A second move goes straight to the player's pop-ups before the check. The test asks only
    // that both questions are gone after two events, not how many close at each.
    player_->GetPopups().HandleEvent(Input(CTQEVT_MOUSEMOVE, 1000, 700).get());
    EXPECT_TRUE(PopUps().empty());
    // The vassal was attacked, so declining would normally cost prestige. The player already
    // fights the enemy when the pop-ups close, and that spares him.
    EXPECT_TRUE(PrestigeChanges().empty());
}

} // namespace
