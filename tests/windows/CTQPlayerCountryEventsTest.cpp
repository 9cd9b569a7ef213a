/** @file CTQPlayerCountryEventsTest.cpp Tests of the local player's reactions to country events (and the tutorial's): the requests put to him and the answers to his own, the wars of his vassals and allies, the trades offered. */
#include "windows/CTQPlayer.h"

#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "military/CWar.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/MessageTypeTable.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNewListBox.h"
#include "widgets/COverlapBox.h"
#include "widgets/CCharacterBoxEntry.h"
#include "windows/CTQAnswerRequestWindow.h"
#include "windows/CTQAnswerTradeWindow.h"
#include "windows/CTQAnswerWarOnAllyWindow.h"
#include "windows/CTQAnswerWarOnVassalWindow.h"
#include "windows/CTQTutorial.h"

#include "PlayerPopUps.h"
#include "countries/RequestWorld.h"
#include "support/PlayerDataFiles.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::int32_t kSender = 5;
constexpr std::int32_t kPlayer = 6;

/// A country sends requests to the local player's country, of one class or the other.
class PlayerRequestTest : public RequestWorld {
protected:
    void SetUp() override
    {
        RequestWorld::SetUp();
        WritePlayerDataFiles(folder_);
    }

    /// The local player's countries: the plain one and the tutorial's.
    const std::vector<std::pair<const char*, std::function<CTQCountry&()>>> kinds_ = {
        {"player", [this]() -> CTQCountry& { return Place<CTQPlayer>(kPlayer); }},
        {"tutorial", [this]() -> CTQCountry& { return Place<CTQTutorial>(kPlayer); }},
    };

    /// The sender and the local player's country of the class, anew.
    CTQCountry& Begin(const std::function<CTQCountry&()>& make)
    {
        // Answers() reads the scheduler, so clearing it here makes a test's counts start from
        // nothing for each class of player.
        GetScheduler()->Clear();
        sender_ = &Place(kSender);
        CTQCountry& player = make();
        SetCountryController(kPlayer, kLocalPlayerController);
        // The tutorial's country must be a CTQPlayer as well for this cast to succeed. Windows()
        // follows player_ without checking it, so a test that does not call Begin has to set it
        // itself.
        player_ = dynamic_cast<CTQPlayer*>(&player);
        return player;
    }

    /// The texts of the box's lines, top to bottom, one line feed between two.
    static std::string Text(const CNewListBox& box)
    {
        std::string text;
        for (const CNewListBoxEntry* entry : box) {
            const auto* line = dynamic_cast<const CNewListBoxString*>(entry);
            // An entry that is not a string becomes "?", so an unexpected kind of line fails the
            // comparison instead of crashing the test.
            text += (text.empty() ? "" : "\n") + (line != nullptr ? line->GetFullText() : std::string("?"));
        }
        return text;
    }

    /// The pop-ups of the player made last, oldest first.
    template <class PopUp = CTQAnswerRequestWindow>
    std::vector<PopUp*> Windows() const
    {
        return PopUpsOf<PopUp>(*player_);
    }
    /// The persons of the pop-up's two pictures, left first.
    static std::vector<CTQID> Portraits(const CPopupDialog& popUp)
    {
        std::vector<CTQID> persons;
        for (const COverlapBox* picture : {popUp.GetLeftPicture(), popUp.GetRightPicture()}) {
            // A pop-up may have no pictures at all, in which case the list stays empty. The
            // reference cast below throws if a picture holds anything but a character.
            if (picture != nullptr) {
                for (const CBoxEntry* entry : picture->GetDisplayOrder()) {
                    persons.push_back(dynamic_cast<const CCharacterBoxEntry&>(*entry).GetCharacterId());
                }
            }
        }
        return persons;
    }

    CTQCountry* sender_ = nullptr;
    CTQPlayer* player_ = nullptr;
};

TEST_F(PlayerRequestTest, ARequestOpensThePopUpUnansweredWithItsQuestionAndKind)
{
    LoadTestTexts(folder_, {{"OFFERALLIANCE_1", "%s offers an alliance"}});
    for (const auto& [what, make] : kinds_) {
        CTQCountry& player = Begin(make);
        const COfferAllianceRequest alliance(kSender, kPlayer);
        EXPECT_EQ(player.HandleEvent(Broadcast(alliance).get()), 3) << what;
        // Showing the question must not answer it; the sender hears nothing until the player
        // presses a button.
        EXPECT_TRUE(Answers().empty()) << what;
        ASSERT_EQ(Windows().size(), 1U) << what;
        CTQAnswerRequestWindow& window = *Windows()[0];
        EXPECT_EQ(window.GetMessageType(), 69U) << what;
        // The window holds its own request rebuilt from the event, so the id is what ties it to
        // the one sent.
        EXPECT_EQ(window.GetRequest().GetId(), alliance.GetId()) << what;
        // The ruler's name breaks into lines where it holds line feeds.
        EXPECT_EQ(Text(window.GetArea(1)), sender_->GetRuler()->GetFullName() + " offers an alliance") << what;
        EXPECT_EQ(window.GetCountry(), kSender) << what << ": the sender's arms";
        EXPECT_TRUE(Portraits(window).empty()) << what;
        EXPECT_TRUE(window.IsValid()) << what;
    }
}

TEST_F(PlayerRequestTest, AMarriageOfferShowsBothPortraitsTheFirstCharacterLeft)
{
    CTQCountry& player = Begin(kinds_[0].second);
    CCharacter* bride = Person(sender_);
    CCharacter* groom = Person(&player);
    // The bride belongs to the sender and is named first in the offer, and this order alone
    // decides who stands on the left. The request may be a temporary because only its event
    // reaches the player.
    player.HandleEvent(Broadcast(COfferMarrigeRequest(kSender, kPlayer, bride->GetId(), groom->GetId())).get());
    ASSERT_EQ(Windows().size(), 1U);
    EXPECT_EQ(Portraits(*Windows()[0]), (std::vector<CTQID>{bride->GetId(), groom->GetId()}));
}

TEST_F(PlayerRequestTest, AForcedRequestOrOneFromItselfIsAnsweredYesAndStillShown)
{
    CWar war;
    war.SetId(CTQID{4712, 1});
    AddBattle(war);
    const CPeaceOffer offer(&war, nullptr, nullptr);
    for (const auto& [what, make] : kinds_) {
        CTQCountry& player = Begin(make);
        sender_->SetAtWarWith(kPlayer, true);
        // Two separate reasons for a forced yes are tested together: this one is forced by the
        // occupation, the next because sender and receiver are the same country.
        const CSueForPeaceRequest peace(kSender, kPlayer, offer); // its demesne is empty: fully occupied
        const COfferAllianceRequest own(kPlayer, kPlayer);
        const std::unique_ptr<CTQEvent> peaceEvent = Broadcast(peace);
        const std::unique_ptr<CTQEvent> ownEvent = Broadcast(own);
        player.HandleEvent(peaceEvent.get());
        // This one skips the event handling and hands over the request itself. The callee takes
        // the raw pointer over, as nothing here deletes it.
        player.HandleRequest(CRequest::CreateFromEvent(*ownEvent));
        EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{peace.GetId(), 1}, {own.GetId(), 1}}))
            << what;
        ASSERT_EQ(Windows().size(), 2U) << what;

        // The pop-up still answers when pressed; the host ignores a second answer.
        GetScheduler()->Clear();
        // The oldest window is the peace offer's. Declining posts a 0 for a request that already
        // has its 1, so two answers for one id can reach the host.
        Windows()[0]->OnDecline();
        EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{peace.GetId(), 0}})) << what;
    }
}

TEST_F(PlayerRequestTest, AnInvalidRequestIsDroppedUnansweredAndUnshown)
{
    for (const auto& [what, make] : kinds_) {
        CTQCountry& player = Begin(make);
        // The slot is filled on purpose: the request is then dropped for the slot it names, not
        // because no country stands there. The result is still 3, as for a request that was dealt
        // with.
        Place(kNoneSlot);
        EXPECT_EQ(player.HandleRequest(new COfferAllianceRequest(kNoneSlot, kPlayer)), 3) << what;
        EXPECT_TRUE(Answers().empty()) << what;
        EXPECT_TRUE(Windows().empty()) << what;
    }
}

TEST_F(PlayerRequestTest, ThePopUpCountsTheRequestOpenUntilItsAnswerDatePasses)
{
    CTQCountry& player = Begin(kinds_[0].second);
    SetDiplomacy(*player.GetRuler(), 10.0F);
    SetDiplomacy(*sender_->GetRuler(), 10.0F); // thirty days
    player.HandleEvent(Broadcast(COfferAllianceRequest(kSender, kPlayer)).get());
    ASSERT_EQ(Windows().size(), 1U);
    CTQAnswerRequestWindow& window = *Windows()[0];
    // The answer date itself still counts as open: day 30 is valid, day 31 is not.
    today_.AddDays(30);
    EXPECT_TRUE(window.IsValid()) << "on the answer date";
    today_.AddDays(1);
    EXPECT_FALSE(window.IsValid()) << "the day after";
    // The date goes back first, so that the alliance alone can be what makes the request invalid
    // in the next check.
    today_.AddDays(-1);
    sender_->GetRuler()->GetAllies().AddTail(player.GetRuler());
    EXPECT_FALSE(window.IsValid()) << "the sender has an ally now";
    sender_->GetRuler()->GetAllies().RemoveAll();
}

TEST_F(PlayerRequestTest, TheLocalPlayerIsToldTheAnswerBeforeItTakesEffect)
{
    for (const auto& [what, make] : kinds_) {
        // Messages pile up across the two classes of player, and the check below expects exactly
        // one.
        PostedMessages().clear();
        // The player's country sends here; the other country answers.
        Begin(make);
        CTQCountry& player = *GetCountryAt(kPlayer);
        const COfferAllianceRequest alliance(kPlayer, kSender);
        sender_->HandleEvent(Broadcast(alliance).get());
        // The request has to be in the asking country's open list by now, since the answer carries
        // only its id and is matched against that list.
        ASSERT_EQ(player.GetRequests().GetCount(), 1U) << what;

        // The answer is built by hand, which fixes it as a yes whatever the other country would
        // have decided.
        CTQResponseEvent answer;
        answer.SetType(CTQEVT_RESPONSE);
        answer.Set(CTQResponseEventData::request, alliance.GetId());
        answer.Set(CTQResponseEventData::answer, 1);
        EXPECT_EQ(player.HandleEvent(&answer), 3) << what;
        ASSERT_EQ(PostedMessages().size(), 1U) << what;
        EXPECT_EQ(PostedMessages()[0].type, 70) << what;
        EXPECT_EQ(ListValues(player.GetRuler()->GetAllies()), std::vector<CCharacter*>{sender_->GetRuler()}) << what;
        EXPECT_TRUE(player.GetRequests().IsEmpty()) << what;
        // Accepting enters the alliance with both rulers, so both lists are emptied before the
        // next round.
        player.GetRuler()->GetAllies().RemoveAll();
        sender_->GetRuler()->GetAllies().RemoveAll();
    }
}

TEST_F(PlayerRequestTest, AnotherCountryTakesTheAnswerWithoutAWord)
{
    // Placed without a player class, this country is not the local player's. The yes still makes
    // the alliance, but no message is posted.
    CTQCountry& other = Place(7);
    Place(kSender);
    const COfferAllianceRequest alliance(7, kSender);
    GetCountryAt(kSender)->HandleEvent(Broadcast(alliance).get());
    CTQResponseEvent answer;
    answer.SetType(CTQEVT_RESPONSE);
    answer.Set(CTQResponseEventData::request, alliance.GetId());
    answer.Set(CTQResponseEventData::answer, 1);
    EXPECT_EQ(other.HandleEvent(&answer), 3);
    EXPECT_TRUE(PostedMessages().empty());
    EXPECT_EQ(other.GetRuler()->GetAllies().GetCount(), 1U);
}

TEST_F(PlayerRequestTest, AWarOfAVassalOrAnAllyAsksThePlayerUnlessHeFightsTheEnemyAlreadyOrIsTheEnemy)
{
    constexpr std::int32_t kFriend = 7;
    constexpr std::int32_t kFoe = 8;
    constexpr std::int32_t kOldFoe = 9;
    for (const auto& [what, make] : kinds_) {
        CTQCountry& player = Begin(make);
        CTQCountry& ally = Place(kFriend);
        CTQCountry& foe = Place(kFoe);
        CTQCountry& oldFoe = Place(kOldFoe);
        player.SetAtWarWith(kOldFoe, true);
        for (const bool vassal : {true, false}) {
            const auto ask = [&](CTQCountry& enemy) {
                vassal ? player.OnWarOnVassal(ally, enemy) : player.OnWarOnAlly(ally, enemy);
            };
            // Three wars are put to the player for each relation, and only the first may open a
            // pop-up: he already fights the old foe, and he cannot be asked to fight himself. Six
            // calls therefore leave two questions.
            ask(foe);
            ask(oldFoe);
            ask(player);
        }
        // Oldest first: the vassal's question, then the ally's.
        std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> asked;
        // Collecting by the common base class keeps both kinds in the order in which they opened;
        // the cast below tells them apart.
        for (const CTQAnswerWarWindow* popUp : Windows<CTQAnswerWarWindow>()) {
            asked.emplace_back(dynamic_cast<const CTQAnswerWarOnVassalWindow*>(popUp) != nullptr ? "vassal" : "ally",
                               popUp->GetFriend(), popUp->GetEnemy());
        }
        EXPECT_EQ(asked, (std::vector<std::tuple<std::string, std::int32_t, std::int32_t>>{
                             {"vassal", kFriend, kFoe}, {"ally", kFriend, kFoe}}))
            << what;
    }
}

TEST_F(PlayerRequestTest, OnlyATradeOfferAmongTheDiplomaticEventsOpensTheTradePopUp)
{
    using D = CTQDiplomaticEventData;
    const struct {
        std::int32_t action;
        std::int32_t value;
        // Both fields matter: action 21 opens the pop-up with value 0 but not with 1 or 2, and the
        // neighbouring actions 20 and 22 do not open it even with 0.
        bool asked;
    } cases[] = {{21, 0, true}, {21, 1, false}, {21, 2, false}, {20, 0, false}, {22, 0, false}};
    Place(kSender);
    for (const auto& c : cases) {
        // A new player for each case starts without pop-ups, so the count below belongs to this
        // case alone.
        CTQPlayer& player = Place<CTQPlayer>(kPlayer);
        player_ = &player;
        auto event = MakeEvent<CTQDiplomaticEvent>(CTQEVT_DIPLOMATIC_EVENT, player.GetId());
        event->Set(D::action, c.action);
        event->Set(D::value1, c.value);
        event->Set(D::country, kSender);
        EXPECT_EQ(player.OnDiplomaticEvent(event.get()), 3);
        const std::vector<CTQAnswerTradeWindow*> trades = Windows<CTQAnswerTradeWindow>();
        ASSERT_EQ(trades.size(), c.asked ? 1U : 0U) << c.action << " " << c.value;
        if (c.asked) {
            EXPECT_EQ(trades[0]->GetCountry(), kSender) << "the offering country's arms";
            EXPECT_EQ(trades[0]->GetOffer().Get(D::country), kSender);
        }
    }
    // After the loop player_ still points to the country placed for the last case.
    CTQPlayer& player = *player_;
    for (const std::int32_t province : {0, 1, 448, 1003}) {
        EXPECT_EQ(player.Unused95(province), 0) << province;
    }
}

TEST_F(PlayerRequestTest, TheEndOfTheCrusadesIsToldToThePlayerInTheHistory)
{
    LoadTestTexts(folder_, {{"CRUSADESLOST_HEADER", "Lost"},
                            {"CRUSADESLOST_LOG", "The crusade has failed"},
                            {"CRUSADESWON_HEADER", "Won"},
                            {"CRUSADESWON_LOG", "The crusade has won"}});
    // The log and the list are shared by the whole program, so they are emptied before the test
    // and put back at its end. Otherwise lines of other tests would be counted here, and these in
    // theirs.
    ClearHistoryLog();
    InstallMessageHistory();
    GetGameHooks().resetMessageHistory();
    // Their lines alone: no box opens here.
    for (const std::size_t type : {92U, 93U}) {
        ApplyMessageChoice(MessageTypeTable()[type], MessageChoice::DisplayInLog);
    }
    CTQPlayer& player = Place<CTQPlayer>(kPlayer);
    EXPECT_EQ(player.OnCrusadesLost(), 0);
    EXPECT_EQ(player.OnCrusadesWon(), 0);
    std::vector<std::string> lines;
    for (const CHistoryLog* line : *GetMessageHistory()) {
        // Only the message after the first " : " is compared; whatever the history puts before it
        // is cut off together with the three characters of the separator.
        lines.push_back(line->text.substr(line->text.find(" : ") + 3));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"The crusade has failed", "The crusade has won"}));
    ResetMessageTypes();
    RemoveMessageHistory();
    ClearHistoryLog();
}

} // namespace
