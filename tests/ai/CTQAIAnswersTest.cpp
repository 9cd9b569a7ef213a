/** @file CTQAIAnswersTest.cpp Tests of a computer country's answers: when it answers, what it answers, the switch that makes it say yes, and its joining of wars. */
#include "ai/CTQAI.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/DiplomacyCheat.h"
#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/GlobalWarList.h"
#include "military/CPeaceOffer.h"
#include "military/CWar.h"
#include "realm/CDynasty.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "ComputerWorld.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Answered = std::vector<std::pair<CTQID, std::int32_t>>;

class ComputerAnswersTest : public ComputerWorld {
protected:
    /// A request of the sender's that the computer country keeps, its answer date the
    /// given number of days from today.
    CRequest* Keep(int daysAway)
    {
        // The request is handed over to the country, which keeps it until it is answered or
        // dropped. The returned pointer is for reading the request before either happens.
        auto* request = new COfferAllianceRequest(kSender, kComputer);
        CDate sent = GetCurrentDate();
        // The answer date is the sending date plus the message delay between the two countries, so
        // the delay is taken off beforehand. With a delay of 5 days, an answer date 3 days away
        // needs a request sent 2 days ago.
        sent.AddDays(daysAway - CTQCountry::GetMessageDelay(*computer_, *sender_));
        request->StampDate(sent);
        EXPECT_EQ(request->GetAnswerDate().GetOrdinal() - GetCurrentDate().GetOrdinal(), daysAway);
        EXPECT_EQ(computer_->HandleRequest(request), 0);
        return request;
    }
};

// A request counts as due from two days before its answer date. Earlier than that it is answered
// when the draw falls below the ruler's diplomacy: at 50 a draw of 49 answers and one of 50 does
// not, and at 0 even a draw of 0 fails.
TEST_F(ComputerAnswersTest, ARequestIsAnsweredWhenDueOrByTheChanceOfTheRulersDiplomacy)
{
    struct Case {
        int daysAway;
        float diplomacy;
        int draw; ///< the day's draw for the request
        bool answered;
    };
    const Case cases[] = {
        {-1, 0.0F, 99, true}, {0, 0.0F, 99, true},  {2, 0.0F, 99, true},  {3, 0.0F, 0, false},
        {3, 50.0F, 49, true}, {3, 50.0F, 50, false}, {30, 100.0F, 99, true},
    };
    for (const Case& c : cases) {
        SetDiplomacy(*computer_->GetRuler(), c.diplomacy);
        // The id is noted now, so that nothing of the request is touched after it has been
        // answered.
        const CTQID id = Keep(c.daysAway)->GetId();
        SeedNextDraw(100, c.draw);
        computer_->AnswerDueRequests();
        const Answered answers = Answers();
        if (c.answered) {
            ASSERT_EQ(answers.size(), 1U) << c.daysAway << " days, diplomacy " << c.diplomacy;
            EXPECT_EQ(answers[0].first, id);
            EXPECT_TRUE(computer_->GetRequestsToAnswer().IsEmpty());
        } else {
            EXPECT_TRUE(answers.empty()) << c.daysAway << " days, diplomacy " << c.diplomacy;
            EXPECT_EQ(computer_->GetRequestsToAnswer().GetCount(), 1U);
            // An unanswered request would still be in the list for the next case and spoil its
            // counts, so it is dropped here.
            computer_->DropRequestsFrom(kSender);
        }
        // Removes this case's answer, so that the next case finds its own answer or none.
        GetScheduler()->Clear();
    }
}

TEST_F(ComputerAnswersTest, ARulerlessCountryAnswersOnlyWhenARequestFallsDue)
{
    // Of the two requests, the one 3 days away would need the ruler's chance and stays, while the
    // one 2 days away is due and gets its answer.
    Keep(3);
    Keep(2);
    computer_->SetRuler(nullptr);
    // The lowest draw would pass for a ruler of any diplomacy above 0, so the request that stays
    // is held back by the missing ruler and not by bad luck.
    SeedNextDraw(100, 0);
    computer_->AnswerDueRequests();
    // Without a ruler the alliance answer says no.
    ASSERT_EQ(Answers().size(), 1U);
    EXPECT_EQ(Answers()[0].second, 0);
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetCount(), 1U);
}

TEST_F(ComputerAnswersTest, AnInvalidRequestStaysUntilItsSenderIsDropped)
{
    // Three requests, each five days overdue: their date alone would have them answered, so it
    // must be their invalidity that keeps them waiting.
    Keep(-5);
    Keep(-5);
    const CTQID third = Keep(-5)->GetId();
    // Gone from the table, the sender makes them invalid.
    SetCountryAt(kSender, nullptr);
    computer_->AnswerDueRequests();
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetCount(), 3U);

    // Another country's request stays when the sender's go, unanswered.
    SetCountryAt(kSender, sender_);
    Place(7);
    auto* other = new COfferAllianceRequest(7, kComputer);
    computer_->HandleRequest(other);
    computer_->DropRequestsFrom(kSender);
    EXPECT_TRUE(Answers().empty());
    ASSERT_EQ(computer_->GetRequestsToAnswer().GetCount(), 1U);
    // Comparing the pointer shows that the right request survived, which the count of one alone
    // would not.
    EXPECT_EQ(computer_->GetRequestsToAnswer().GetHead()->data, other);
    EXPECT_NE(other->GetId(), third);
}

TEST_F(ComputerAnswersTest, AVassalizationOfferIsScoredByTheThreatOfTheClaimantsAgainstTheRealm)
{
    // The receiver's realm has a levy of 100; a third country claims its title.
    computer_->SetRealmLevyTotal(100.0F);
    CTQCountry& claimant = Place(7);
    Claim(claimant, *computer_);
    // Sender and receiver share neither faith nor culture.
    sender_->GetRuler()->SetReligion(2);
    sender_->GetRuler()->SetCulture(3);
    struct Case {
        float threat;
        bool borders;
        float score;
    };
    // Against the realm's levy of 100, a threat just above 10, 5, 3, 2 and 1.5 times as much
    // brings 25, 20, 15, 10 and 5. Exactly 150 brings nothing, so the limits themselves do not
    // count. A missing border takes off 25, which is why 1001 without one ends at 0.
    const Case cases[] = {
        {1001.0F, true, 25.0F}, {501.0F, true, 20.0F}, {301.0F, true, 15.0F}, {201.0F, true, 10.0F},
        {151.0F, true, 5.0F},   {150.0F, true, 0.0F},  {100.0F, true, 0.0F},  {100.0F, false, -25.0F},
        {1001.0F, false, 0.0F},
    };
    for (const Case& c : cases) {
        claimant.SetLevyTotal(c.threat);
        computer_->SetBordersOn(kSender, c.borders);
        EXPECT_FLOAT_EQ(computer_->GetVassalizationScore(*sender_), c.score) << c.threat << " " << c.borders;
    }
    // The sender's own claim does not threaten; it adds 10, faith and culture 5 each.
    sender_->GetRuler()->SetReligion(0);
    sender_->GetRuler()->SetCulture(0);
    Claim(*sender_, *computer_);
    sender_->SetLevyTotal(5000.0F);
    claimant.SetLevyTotal(1001.0F);
    // The sum is 25 for the claimant's 1001 against our 100, 10 for the sender's claim, and 5 each
    // for the shared faith and culture: 45.
    computer_->SetBordersOn(kSender, true);
    EXPECT_FLOAT_EQ(computer_->GetVassalizationScore(*sender_), 45.0F);
}

TEST_F(ComputerAnswersTest, AnAllianceOfAnotherComputerCountryIsAcceptedUnlessARulerHasAnAlly)
{
    // The sender's controller entry is the computer's: the score is 100.
    const COfferAllianceRequest alliance(kSender, kComputer);
    // 99 is the highest draw and still passes, which needs a score of 100. The lowest draw, 0,
    // then fails once our ruler has an ally, so an existing ally leaves no chance at all.
    SeedNextDraw(100, 99);
    computer_->AnswerOfferAllianceRequest(const_cast<COfferAllianceRequest&>(alliance));
    SeedNextDraw(100, 0);
    computer_->GetRuler()->GetAllies().AddTail(sender_->GetRuler());
    computer_->AnswerOfferAllianceRequest(const_cast<COfferAllianceRequest&>(alliance));
    computer_->GetRuler()->GetAllies().RemoveAll();
    EXPECT_EQ(Answers(), (Answered{{alliance.GetId(), 1}, {alliance.GetId(), 0}}));
}

// Seven requests that a human country could hardly win are put twice to the computer country, with
// the switch off and on. The same request objects serve both rounds, and both lists of answers
// follow the order in which the requests are stored.
TEST_F(ComputerAnswersTest, TheSwitchMakesAHumanCountrysHopelessRequestsSucceedButThePledge)
{
    SetCountryController(kSender, kLocalPlayerController);
    // Hopeless without the switch: an ally already, no loyalty, no border, a threat to
    // the pledge from a human claimant stronger than both.
    computer_->GetRuler()->GetAllies().AddTail(sender_->GetRuler());
    computer_->GetRuler()->SetLoyalty(0.0F);
    CTQCountry& claimant = Place(7);
    SetCountryController(7, kLocalPlayerController);
    Claim(claimant, *sender_);
    claimant.SetRealmLevyTotal(1000.0F);
    CCharacter* suitor = Person(sender_);
    CCharacter* bride = Person(computer_);
    // This trait takes 125 off the marriage score, which sinks the match without the switch.
    suitor->SetTrait(26, true);
    // A demesne of its own: a liege without one would have its title back at any price.
    sender_->GetRuler()->GetDemesne().AddTail(1);

    CWar war(sender_->GetRuler()->GetId(), computer_->GetRuler()->GetId());
    war.AssignNewId();
    // The state of war is marked on each country separately, so both sides have to be set for the
    // two to agree.
    sender_->SetAtWarWith(kComputer, true);
    computer_->SetAtWarWith(kSender, true);
    const CPeaceOffer offer(&war, sender_->GetRuler(), computer_->GetRuler());

    std::vector<std::unique_ptr<CRequest>> requests;
    requests.push_back(std::make_unique<CPledgeAllegienceRequest>(kSender, kComputer));
    requests.push_back(std::make_unique<COfferMarrigeRequest>(kSender, kComputer, suitor->GetId(), bride->GetId()));
    requests.push_back(std::make_unique<COfferVassalizationRequest>(kSender, kComputer));
    requests.push_back(std::make_unique<CMobilizeHostRequest>(kSender, kComputer));
    requests.push_back(std::make_unique<CSueForPeaceRequest>(kSender, kComputer, offer));
    // The title asked back is the computer country's. With the loyalty of 0 set above, kinship or
    // the switch would be needed to win it.
    requests.push_back(std::make_unique<CRevokeTitleRequest>(kSender, kComputer, CTQID{11, 5}));
    requests.push_back(std::make_unique<COfferAllianceRequest>(kSender, kComputer));
    // Puts all requests to the computer country with the switch as given and returns the bare
    // answers, 1 for yes and 0 for no, without the ids.
    const auto answersWith = [&](bool cheat) {
        SetDiplomacyCheat(cheat);
        // Answers of the round before would otherwise be read again and lengthen the list.
        GetScheduler()->Clear();
        for (const auto& request : requests) {
            // Seeded anew for each request, because answering one may use up the draw. At 99 a yes
            // needs a score of at least 100 or the switch.
            SeedNextDraw(100, 99);
            request->AskCountry(*computer_);
        }
        std::vector<std::int32_t> answers;
        for (const auto& [id, answer] : Answers()) {
            answers.push_back(answer);
        }
        return answers;
    };
    // Peace on terms worth all that a total victory would bring is accepted anyway.
    EXPECT_EQ(answersWith(false), (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(answersWith(true), (std::vector<std::int32_t>{0, 1, 1, 1, 1, 1, 1}));
    // A computer country's alliance gains nothing by it.
    SetCountryController(kSender, kComputerController);
    // A computer country now sits in the sender's slot as well as in the controller table. The
    // switch is still on and the draw is the lowest, yet our ruler's ally makes the answer no.
    Place<CTQAI>(kSender);
    GetScheduler()->Clear();
    SeedNextDraw(100, 0);
    requests.back()->AskCountry(*computer_);
    ASSERT_EQ(Answers().size(), 1U);
    EXPECT_EQ(Answers()[0].second, 0);
    computer_->GetRuler()->GetAllies().RemoveAll();
}

// The toggle returns the line for the console, or null when it refuses. In a multiplayer session
// it must leave the state as it was, so the switch is still on after the refusal and the next
// toggle, with the session gone, turns it off.
TEST_F(ComputerAnswersTest, TheConsoleSwitchTurnsOverOutsideAMultiplayerGameOnly)
{
    EXPECT_STREQ(ToggleDiplomacyCheat(), "[CHEAT ON] Diplomacy and Intrigues always succeeds!\n");
    EXPECT_TRUE(IsDiplomacyCheatOn());
    BeClient();
    EXPECT_EQ(ToggleDiplomacyCheat(), nullptr);
    EXPECT_TRUE(IsDiplomacyCheatOn());
    SetSessionConnectedQuery(nullptr);
    EXPECT_STREQ(ToggleDiplomacyCheat(), "[CHEAT OFF] Diplomacy and Intrigues is as unreliable as always!\n");
    EXPECT_FALSE(IsDiplomacyCheatOn());
}

/// The computer country 6 is asked to join the war of 5 (the party) against 8.
class JoinWarTest : public ComputerAnswersTest {
protected:
    // The base world has to stand before a country can be placed in it. The war list is registered
    // globally, since the computer country looks up the wars it is asked about there.
    void SetUp() override
    {
        ComputerAnswersTest::SetUp();
        SetGlobalWarList(&wars_);
        opponent_ = &Place(kOpponent);
    }
    void TearDown() override
    {
        // The list is unregistered before its wars are deleted, so that nothing can reach a
        // deleted war through the global pointer while the world is taken down.
        SetGlobalWarList(nullptr);
        DeleteWars(wars_);
        ComputerAnswersTest::TearDown();
    }
    static constexpr std::int32_t kOpponent = 8;
    // Holds plain pointers to wars made with new. They are freed by DeleteWars, between the cases
    // and at tear-down.
    CList<CWar*> wars_;
    CTQCountry* opponent_ = nullptr;
};

TEST_F(JoinWarTest, AComputerCountryJoinsItsRealmsWarsAndShunsTheOthers)
{
    struct Case {
        const char* name;
        bool partyAttacks;
        bool partyInRealm; ///< the party is the computer's vassal
        bool partyAllied;
        bool opponentInRealm;
        bool opponentAllied;
        bool truce;
        bool ally; ///< asked as an ally, else as a liege
        bool joins;
    };
    // The realm goes before an alliance: the computer stands by its vassal even when he attacks an
    // ally of its own, but a truce with that ally stops it. An ally who attacks a vassal of the
    // realm gets no help.
    const Case cases[] = {
        {"a vassal defends", false, true, false, false, false, false, false, true},
        {"a vassal defends, asked as ally", false, true, false, false, false, false, true, true},
        {"a vassal attacks an outsider", true, true, false, false, false, false, false, true},
        {"a vassal attacks an ally", true, true, false, false, true, false, false, true},
        {"a vassal attacks an ally under truce", true, true, false, false, true, true, false, false},
        {"an ally attacks the realm", true, false, true, true, false, false, true, false},
        {"a stranger", false, false, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        // The first ruler given to a war is its attacker and the second its defender, so the two
        // ids change places with partyAttacks.
        wars_.AddTail(new CWar(c.partyAttacks ? sender_->GetRuler()->GetId() : opponent_->GetRuler()->GetId(),
                               c.partyAttacks ? opponent_->GetRuler()->GetId() : sender_->GetRuler()->GetId()));
        // Ties are set in both directions for each case: a null liege releases a ruler whom an
        // earlier case made a vassal.
        rulerTitles_.MakeVassal(*sender_->GetRuler(), c.partyInRealm ? computer_->GetRuler() : nullptr);
        rulerTitles_.MakeVassal(*opponent_->GetRuler(), c.opponentInRealm ? computer_->GetRuler() : nullptr);
        // Marks of alliance and truce outlive a case, as the world is not rebuilt in this loop, so
        // they are wiped before the new ones are set.
        computer_->ClearTruceAndAllianceMarks();
        if (c.partyAllied) {
            computer_->SetAlliedWith(kSender);
        }
        if (c.opponentAllied) {
            computer_->SetAlliedWith(kOpponent);
        }
        if (c.truce) {
            computer_->SetTruceWith(kOpponent);
        }
        WarRequests().clear();
        if (c.ally) {
            computer_->OnWarOnAlly(*sender_, *opponent_);
        } else {
            computer_->OnWarOnVassal(*sender_, *opponent_);
        }
        const std::vector<WarRequest> expected =
            c.joins ? std::vector<WarRequest>{{kComputer, kOpponent, !c.ally, c.ally}} : std::vector<WarRequest>{};
        EXPECT_EQ(WarRequests(), expected) << c.name;
        DeleteWars(wars_);
    }
}

TEST_F(JoinWarTest, OtherWarsAreJoinedByTheChanceOfTheirScore)
{
    // Rulers without traits think 50 of each other; the party's realm is strong enough
    // that a stronger opponent outweighs the computer alone, not the two together.
    sender_->SetRealmLevyTotal(20.0F);
    struct Case {
        const char* name;
        bool partyAttacks;
        bool inRealm; ///< both in the realm, else both allied or the party alone
        bool opponentAllied;
        float partyBadboy;
        float opponentBadboy;
        float opponentLevy;
        bool truce;
        std::int32_t score;
    };
    // Between two vassals half the difference of the badboys counts, (40 - 0) / 2 = 20, and
    // between two allies all of it, 40. For an ally against an outsider it is 75 - 30 = 45; a
    // stronger opponent takes off 20 more, and an ally who attacks 25 more.
    const Case cases[] = {
        {"two vassals, the party attacking: half of 40", true, true, false, 0.0F, 40.0F, 0.0F, false, 20},
        {"two allies: the badboys' difference", false, false, true, 0.0F, 40.0F, 0.0F, false, 40},
        {"two allies under a truce", false, false, true, 0.0F, 40.0F, 0.0F, true, -35},
        {"an ally against an outsider: 75 less the badboy", false, false, false, 30.0F, 0.0F, 0.0F, false, 45},
        {"an ally against a stronger outsider", false, false, false, 30.0F, 0.0F, 10.0F, false, 25},
        {"an ally attacking an outsider", true, false, false, 30.0F, 0.0F, 0.0F, false, 20},
    };
    for (const Case& c : cases) {
        wars_.AddTail(new CWar(c.partyAttacks ? sender_->GetRuler()->GetId() : opponent_->GetRuler()->GetId(),
                               c.partyAttacks ? opponent_->GetRuler()->GetId() : sender_->GetRuler()->GetId()));
        rulerTitles_.MakeVassal(*sender_->GetRuler(), c.inRealm ? computer_->GetRuler() : nullptr);
        rulerTitles_.MakeVassal(*opponent_->GetRuler(), c.inRealm ? computer_->GetRuler() : nullptr);
        computer_->ClearTruceAndAllianceMarks();
        if (!c.inRealm) {
            computer_->SetAlliedWith(kSender);
        }
        if (c.opponentAllied) {
            computer_->SetAlliedWith(kOpponent);
        }
        if (c.truce) {
            computer_->SetTruceWith(kOpponent);
        }
        sender_->SetBadboy(c.partyBadboy);
        opponent_->SetBadboy(c.opponentBadboy);
        opponent_->SetLevyTotal(c.opponentLevy);
        // Two draws pin the score exactly, as a war is joined when the draw is below it. For a
        // score of 45, a draw of 44 must join and one of 45 must not.
        for (const int draw : {c.score - 1, c.score}) {
            if (draw < 0) {
                continue;
            }
            WarRequests().clear();
            SeedNextDraw(100, draw);
            if (c.inRealm) {
                computer_->OnWarOnVassal(*sender_, *opponent_);
            } else {
                computer_->OnWarOnAlly(*sender_, *opponent_);
            }
            EXPECT_EQ(WarRequests().size(), draw < c.score ? 1U : 0U) << c.name << ", draw " << draw;
        }
        DeleteWars(wars_);
    }
}

TEST_F(JoinWarTest, AnAllyAgainstAnOutsiderIsJoinedForKinAndShunnedForAnotherFaithAndADistantFoe)
{
    // Capitals: the computer's in province 1; the opponent's in province 2, 20.5 away.
    // The ally's war as the defender, no badboy: the score is 75 before what the cases
    // add; the distance comes off the score and the difference is cut to a whole
    // number, once more for a foe of another faith: 75 - 20.5 gives 54, 54 - 20.5 33.
    CreateProvinceTable();
    GetProvince(1)->SetRegionIndex(5);
    GetProvince(1)->SetAreaIndex(40);
    // Centre points are in hundredths of the distance used in the score, so 2050 counts as 20.5.
    GetProvince(2)->SetCentrePoint({2050, 0});
    computer_->SetCapitalId(1);
    opponent_->SetCapitalId(2);
    CDynasty dynasty;
    ASSERT_EQ(dynasty.Read(Open("id = { type = 12 id = 40 } name = \"Ulfing\" }")), 0);
    computer_->SetAlliedWith(kSender);
    // One war serves all the cases, because what changes between them is who the rulers are and
    // where the foe's capital lies.
    wars_.AddTail(new CWar(opponent_->GetRuler()->GetId(), sender_->GetRuler()->GetId()));
    struct Case {
        const char* name;
        bool kin;          ///< the computer's and the ally's rulers of one dynasty
        bool allyHeathen;  ///< the ally's ruler of another faith
        int foeReligion;   ///< of the opponent's ruler: 0 catholic, 1 orthodox, 2 moslem
        int opponentRegion; ///< ours is "france" (5)
        std::int32_t score;
    };
    // Kinship adds 10 to the 75 and another faith of the ally takes off 20. Distance matters only
    // when the foe's region is not ours: the same heathen foe costs 42 points from region 6 and
    // nothing from region 5.
    const Case cases[] = {
        {"an ally in the region", false, false, 0, 5, 75},
        {"an ally of the dynasty", true, false, 0, 5, 85},
        {"an ally of another faith", false, true, 0, 5, 55},
        {"a foe of another region 20.5 away", false, false, 0, 6, 54},
        {"an orthodox foe of another region, of the faith", false, false, 1, 6, 54},
        {"a heathen foe of another region", false, false, 2, 6, 33},
        {"a heathen foe of the region", false, false, 2, 5, 75},
    };
    for (const Case& c : cases) {
        // The ally's ruler belongs to the dynasty in every case; kinship is switched on and off
        // through our own ruler alone.
        computer_->GetRuler()->SetDynastyId(c.kin ? CTQID{12, 40} : CTQID{});
        sender_->GetRuler()->SetDynastyId(CTQID{12, 40});
        sender_->GetRuler()->SetReligion(c.allyHeathen ? 2 : 0);
        opponent_->GetRuler()->SetReligion(c.foeReligion);
        // The finer area of the foe's capital is ours exactly when its region is not.
        GetProvince(2)->SetRegionIndex(c.opponentRegion);
        GetProvince(2)->SetAreaIndex(c.opponentRegion == 5 ? 41 : 40);
        for (const int draw : {c.score - 1, c.score}) {
            WarRequests().clear();
            SeedNextDraw(100, draw);
            computer_->OnWarOnAlly(*sender_, *opponent_);
            EXPECT_EQ(WarRequests().size(), draw < c.score ? 1U : 0U) << c.name << ", draw " << draw;
        }
    }
    DeleteProvinceTable();
}

TEST_F(JoinWarTest, NobodyJoinsAgainstItselfOrAWarItFightsAlready)
{
    rulerTitles_.MakeVassal(*sender_->GetRuler(), computer_->GetRuler());
    wars_.AddTail(new CWar(opponent_->GetRuler()->GetId(), sender_->GetRuler()->GetId()));
    // By the table of realm wars a defending vassal is joined at once. The mark of being at war
    // with the opponent already must be enough to prevent that.
    computer_->SetAtWarWith(kOpponent, true);
    computer_->OnWarOnVassal(*sender_, *opponent_);
    // The mark is taken back first, so that the second refusal comes from the computer being named
    // as the opponent itself and not from a war already under way.
    computer_->SetAtWarWith(kOpponent, false);
    computer_->OnWarOnVassal(*sender_, *computer_);
    EXPECT_TRUE(WarRequests().empty());
}

} // namespace

/// The sender (5), a human country, is the liege or suitor; the opponent (8) an enemy of
/// the computer's; the war list the fixture's.
class AnswerScoreTest : public JoinWarTest {
protected:
    void SetUp() override
    {
        JoinWarTest::SetUp();
        // A request from a human country is weighed point by point, while one from a computer
        // country gets large fixed bonuses. The cases on single terms therefore need a human
        // sender.
        SetCountryController(kSender, kLocalPlayerController);
        CreateProvinceTable();
    }
    void TearDown() override
    {
        // The reverse of the set-up: the province table was created last and goes first, while the
        // countries still exist.
        DeleteProvinceTable();
        JoinWarTest::TearDown();
    }
    struct Case {
        const char* name;
        std::function<void()> make;
        float score;
    };
    /// Each case in a fresh world; the score the answer is drawn against.
    void Expect(std::initializer_list<Case> cases, const std::function<float()>& score)
    {
        // The case's make function prepares the world and the score function is called after it.
        // Both must fetch countries and rulers when they run, since pointers taken before the loop
        // would belong to a world already torn down.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The world standing at this point is either the framework's own or that of the case
            // before. It has to go before SetUp builds the next, and the last one is left to the
            // framework.
            TearDown();
            SetUp();
            c.make();
            EXPECT_NEAR(score(), c.score, 0.001F);
        }
    }
    /// A country of the computer's in slot 7: its requests weigh otherwise.
    CTQCountry& ComputerSender()
    {
        // Both steps are needed: the slot gets a country of the computer class, and the controller
        // table says who plays it.
        CTQCountry& seven = Place<CTQAI>(7);
        SetCountryController(7, kComputerController);
        return seven;
    }
    static void Demesnes(CTQCountry& country, int count)
    {
        // Ids run from 1, so two countries may be given the same provinces; what the scores look
        // at here is how many there are. Calls add to the demesne and do not replace it.
        for (int id = 1; id <= count; ++id) {
            country.GetRuler()->GetDemesne().AddTail(id);
        }
    }
};

TEST_F(AnswerScoreTest, TheHostIsSentForAWarOfTheLiegesAndAlwaysAgainstTheSteppeOrWhenTheLiegeLeavesUsAlone)
{
    // Our ruler's loyalty 0.3 weighs nothing; neither country has a demesne.
    const auto loyal = [this](float loyalty) { computer_->GetRuler()->SetLoyalty(loyalty); };
    // Loyalty counts at 50 a whole point from 0.3: at 0.5 it adds 10, at 0 it takes off 15. At 0.3
    // the other terms stand alone, which is why most cases start from here.
    const auto base = [loyal] { loyal(0.3F); };
    Expect(
        {
            {"nothing", base, 0.0F},
            {"the liege at war", [&] { base(); sender_->SetAtWar(true); }, 75.0F},
            {"loyalty 0.5", [&] { loyal(0.5F); }, 10.0F},
            {"loyalty 0", [&] { loyal(0.0F); }, -15.0F},
            {"a claim of ours on the liege", [&] { base(); Claim(*computer_, *sender_); }, -20.0F},
            {"our ruler his father",
             [&] {
                 // Kinship between the two rulers is worth 25 whichever of them is the parent.
                 // This case makes our ruler the father and the next makes the liege's ruler our
                 // mother.
                 base();
                 sender_->GetRuler()->SetParentIds(computer_->GetRuler()->GetId(), CTQID{});
             },
             25.0F},
            {"his ruler our mother",
             [&] {
                 base();
                 computer_->GetRuler()->SetParentIds(CTQID{}, sender_->GetRuler()->GetId());
             },
             25.0F},
            {"his three demesne provinces, our one",
             [&] {
                 base();
                 Demesnes(*sender_, 3);
                 Demesnes(*computer_, 1);
             },
             5.0F},
            {"the liege at war with the Golden Horde", [&] { base(); sender_->SetAtWarWith(1347, true); }, 10000.0F},
            {"the liege at war with the Ilkhanate", [&] { base(); sender_->SetAtWarWith(1351, true); }, 10000.0F},
            {"our top liege, we at war and he not",
             [&] {
                 // No war is put in the list here: being at war ourselves while our top liege is
                 // not is enough for the 9999.
                 base();
                 rulerTitles_.MakeVassal(*computer_->GetRuler(), sender_->GetRuler());
                 computer_->SetAtWar(true);
             },
             9999.0F},
            {"our top liege, we at war and he not at war with our enemy",
             [&] {
                 base();
                 rulerTitles_.MakeVassal(*computer_->GetRuler(), sender_->GetRuler());
                 // Our enemy is known from the war list, so a war is needed as well as the mark.
                 // The liege does fight, but against 7, which is no part of our war, so he still
                 // counts as leaving us alone.
                 wars_.AddTail(new CWar(opponent_->GetRuler()->GetId(), computer_->GetRuler()->GetId()));
                 computer_->SetAtWar(true);
                 sender_->SetAtWarWith(7, true);
             },
             9999.0F},
            {"our top liege at war with our enemy",
             [&] {
                 base();
                 rulerTitles_.MakeVassal(*computer_->GetRuler(), sender_->GetRuler());
                 // The one difference from the case before is whom the liege fights. Here it is
                 // the attacker in our own war, so he shares our fight and the 9999 falls away.
                 wars_.AddTail(new CWar(opponent_->GetRuler()->GetId(), computer_->GetRuler()->GetId()));
                 computer_->SetAtWar(true);
                 sender_->SetAtWarWith(kOpponent, true);
             },
             0.0F},
            {"a liege below the top, we at war alone",
             [&] {
                 base();
                 // With country 9 above him, the liege is still our direct liege but no longer the
                 // top one, and our being at war alone adds nothing.
                 CTQCountry& top = Place(9);
                 rulerTitles_.MakeVassal(*sender_->GetRuler(), top.GetRuler());
                 rulerTitles_.MakeVassal(*computer_->GetRuler(), sender_->GetRuler());
                 computer_->SetAtWar(true);
             },
             0.0F},
        },
        [this] { return computer_->GetHostScore(*sender_); });
    // A computer liege is obeyed whenever our ruler's loyalty is above 0.3.
    Expect({{"a computer liege, loyalty 0.4", [&] { loyal(0.4F); }, 1000004.0F},
            {"a computer liege, loyalty 0.3", base, 0.0F}},
           [&] { return computer_->GetHostScore(ComputerSender()); });
}

TEST_F(AnswerScoreTest, ATitleIsGivenBackToAKinsmanALoyalRulerAComputerLiegeOrALiegeWithoutLand)
{
    // The liege has two demesne provinces, we one: 10 - 10. Our ruler's loyalty 0.7.
    const auto base = [this](float loyalty, CTQCountry& liege) {
        // Each demesne province of the liege counts 5 for him and each of ours 10 against, so two
        // against one cancel out and leave the term under test.
        computer_->GetRuler()->SetLoyalty(loyalty);
        Demesnes(liege, 2);
        Demesnes(*computer_, 1);
    };
    // Loyalty works in steps and not in proportion: above 0.7 it brings 20, above 0.8 it brings 33
    // and above 0.9 it brings 40. A value exactly on a limit still belongs to the step below.
    Expect(
        {
            {"nothing", [&] { base(0.7F, *sender_); }, 0.0F},
            {"loyalty above 0.7", [&] { base(0.71F, *sender_); }, 20.0F},
            {"loyalty 0.8", [&] { base(0.8F, *sender_); }, 20.0F},
            {"loyalty above 0.8", [&] { base(0.81F, *sender_); }, 33.0F},
            {"loyalty 0.9", [&] { base(0.9F, *sender_); }, 33.0F},
            {"loyalty above 0.9", [&] { base(0.91F, *sender_); }, 40.0F},
            {"his ruler our father",
             [&] {
                 base(0.7F, *sender_);
                 computer_->GetRuler()->SetParentIds(sender_->GetRuler()->GetId(), CTQID{});
             },
             25.0F},
            {"four demesne provinces of his",
             [&] {
                 // Set by hand, because base would add its two provinces to these four. Four
                 // provinces of his bring 20 and our one takes off 10.
                 computer_->GetRuler()->SetLoyalty(0.7F);
                 Demesnes(*sender_, 4);
                 Demesnes(*computer_, 1);
             },
             10.0F},
            {"a liege without land",
             [&] {
                 // The liege gets no demesne at all, which brings 1000. Our one province still
                 // takes off its 10, leaving 990.
                 computer_->GetRuler()->SetLoyalty(0.7F);
                 Demesnes(*computer_, 1);
             },
             990.0F},
        },
        [this] { return computer_->GetRevocationScore(*sender_); });
    // The country is placed anew inside the case's world, so the score function reads it through
    // this variable after the case has filled it.
    CTQCountry* seven = nullptr;
    Expect({{"a computer liege",
             [&] {
                 // The two provinces against one cancel out again, so the whole 75 is due to the
                 // liege being a computer country.
                 seven = &ComputerSender();
                 base(0.7F, *seven);
             },
             75.0F}},
           [&] { return computer_->GetRevocationScore(*seven); });
}

TEST_F(AnswerScoreTest, AnAllianceIsWeighedByKinStrengthFaithClaimsDistanceAndOurEnemies)
{
    // Capitals a step apart (a distance term of 1, the least); neither ruler of any
    // diplomacy, both Catholics, levies of 0: 5 - 1, and 25 x the opinion of 0.5 of a
    // ruler without traits: 16.5.
    const auto capitals = [this](std::int32_t y) {
        // With the first centre at the origin, y is the whole distance, a hundred to a step.
        // Before the distance the score is 17.5: 30 steps take off 20 and give -2.5, while 90
        // steps reach the limit of 50 and give -32.5.
        GetProvince(1)->SetCentrePoint({0, 0});
        GetProvince(2)->SetCentrePoint({0, y});
        computer_->SetCapitalId(1);
        sender_->SetCapitalId(2);
    };
    const auto base = [capitals] { capitals(100); };
    // What counts is their levy as a share of ours. Being stronger adds 15; below 0.2, 0.4, 0.6,
    // 0.7 and 0.9 of ours the score loses 75, 40, 25, 15 and 5. At exactly 0.9 nothing is lost.
    const auto levies = [&](float theirs, float ours) {
        base();
        sender_->SetLevyTotal(theirs);
        computer_->SetLevyTotal(ours);
    };
    // c (7), strong of its own levy, becomes the worst enemy; the sender, weaker than
    // anyone, the weakest.
    const auto enemies = [&](bool cOfTheSendersRealm) {
        base();
        // Both countries are marked as neighbours before the choice of enemies is made, and their
        // levies and ties must be final by then too, since the choice is not repeated.
        computer_->SetBordersOn(kSender, true);
        CTQCountry& c = Place(7);
        GetProvince(3)->SetCentrePoint({100, 0});
        c.SetCapitalId(3);
        computer_->SetBordersOn(7, true);
        c.SetLevyTotal(100.0F);
        c.SetRealmLevyTotal(100.0F);
        if (cOfTheSendersRealm) {
            rulerTitles_.MakeVassal(*c.GetRuler(), sender_->GetRuler());
        }
        computer_->ChooseEnemies();
        // The scores of the two enemy cases mean something only if the choice fell as planned, so
        // the choice itself is asserted first.
        ASSERT_EQ(computer_->GetWeakestEnemy(), sender_->GetRuler());
        ASSERT_EQ(computer_->GetWorstEnemy(), c.GetRuler());
    };
    Expect(
        {
            {"nothing", base, 16.5F},
            {"his ruler of diplomacy 10",
             [&] {
                 base();
                 SetDiplomacy(*sender_->GetRuler(), 10.0F);
             },
             26.5F},
            {"his ruler our son",
             [&] {
                 // A son of our ruler adds 25 to the 16.5, the weight kinship also has in the
                 // scores for the host and for a title.
                 base();
                 sender_->GetRuler()->SetParentIds(computer_->GetRuler()->GetId(), CTQID{});
             },
             41.5F},
            {"stronger than we are", [&] { levies(101.0F, 100.0F); }, 31.5F},
            {"below a fifth of our levy", [&] { levies(19.0F, 100.0F); }, -58.5F},
            {"below two fifths", [&] { levies(39.0F, 100.0F); }, -23.5F},
            {"below three fifths", [&] { levies(59.0F, 100.0F); }, -8.5F},
            {"below seven tenths", [&] { levies(69.0F, 100.0F); }, 1.5F},
            {"below nine tenths", [&] { levies(89.0F, 100.0F); }, 11.5F},
            {"nine tenths", [&] { levies(90.0F, 100.0F); }, 16.5F},
            {"of another faith",
             [&] {
                 // Another faith costs 35. Orthodox and Catholic count as one faith, so the next
                 // case keeps the plain 16.5.
                 base();
                 sender_->GetRuler()->SetReligion(2);
             },
             -18.5F},
            {"orthodox, of the faith",
             [&] {
                 base();
                 sender_->GetRuler()->SetReligion(1);
             },
             16.5F},
            {"our claim on him",
             [&] {
                 // Our claim on him costs 30, three times the 10 that his claim on us costs in the
                 // next case.
                 base();
                 Claim(*computer_, *sender_);
             },
             -13.5F},
            {"his claim on us",
             [&] {
                 base();
                 Claim(*sender_, *computer_);
             },
             6.5F},
            {"capitals 30 apart", [&] { capitals(3000); }, -2.5F},
            {"capitals 90 apart: at most 50", [&] { capitals(9000); }, -32.5F},
            {"a badboy of 4",
             [&] {
                 base();
                 sender_->SetBadboy(4.0F);
             },
             12.5F},
            {"our weakest enemy", [&] { enemies(false); }, -63.5F},
            {"our weakest enemy, our worst his vassal", [&] { enemies(true); }, -88.5F},
            {"a country of the computer's",
             [&] {
                 // The other faith would cost 35 in a human country's request. It is set here to
                 // show that a computer country's request gets a flat 100 in place of the sum.
                 base();
                 sender_->GetRuler()->SetReligion(2);
                 SetCountryController(kSender, kComputerController);
             },
             100.0F},
            {"a Mongol of us",
             [&] {
                 // This culture of our ruler overrides the flat 100 of the case before. At -1 the
                 // score lies below the lowest draw, 0, so the alliance cannot come about.
                 base();
                 SetCountryController(kSender, kComputerController);
                 computer_->GetRuler()->SetCulture(36);
             },
             -1.0F},
            {"his ruler has an ally",
             [&] {
                 // An ally of the asking ruler rules the alliance out just as one of ours does,
                 // again with -1 and without regard to the other terms.
                 base();
                 sender_->GetRuler()->GetAllies().AddTail(Person(nullptr));
             },
             -1.0F},
        },
        [this] { return computer_->GetAllianceScore(*sender_); });
}

TEST_F(AnswerScoreTest, AMarriageIsWeighedByTheBridesTitleAndAgeAndTheSuitorsTitlesClaimsDeedsAndFather)
{
    // The suitor, a man of 25 at the sender's court; the bride, a courtier of 20 at
    // ours. The suitor's ruler, his house, holds one kingdom (the fixture's titles are
    // of the kingdom tier): half of 100. Without traits the opinion of 0.5 leaves the
    // score as it is.
    constexpr float kHouse = 50.0F;
    // Filled by each case through base and read by the score function at the end, both by
    // reference, because the persons belong to a world that is rebuilt for every case.
    CCharacter* suitor = nullptr;
    CCharacter* bride = nullptr;
    const auto base = [&](int brideAge) {
        // Ages are reckoned in the year 1100: a bride of 41 is born in 1059, the suitor of 25 in
        // 1075.
        suitor = Person(sender_);
        suitor->SetBirthDate(CDate(10, 5, 1075));
        bride = Person(computer_);
        bride->SetGender(CCharacter::kFemale);
        bride->SetBirthDate(CDate(1, 5, 1100 - brideAge));
    };
    // The bride's age counts in steps: up to 30 it adds nothing, from 31 to 40 it adds 10, and at
    // 41 it adds 33. The cases at 30, 31, 40 and 41 hold both limits in place.
    Expect(
        {
            {"nothing", [&] { base(20); }, kHouse},
            {"a titled bride",
             [&] {
                 // A title of the bride's takes off 200, far more than the house's 50 can make up
                 // for, so the score falls to -150.
                 base(20);
                 GiveTitle(*bride);
             },
             kHouse - 200.0F},
            {"a bride of 41", [&] { base(41); }, kHouse + 33.0F},
            {"a bride of 40", [&] { base(40); }, kHouse + 10.0F},
            {"a bride of 31", [&] { base(31); }, kHouse + 10.0F},
            {"a bride of 30", [&] { base(30); }, kHouse},
            {"a kinslayer",
             [&] {
                 base(20);
                 suitor->SetTrait(26, true);
             },
             kHouse - 125.0F},
            {"a bride in an office, a man",
             [&] {
                 // An office held at our court costs 50, which just uses up the 50 of the suitor's
                 // house.
                 base(20);
                 bride->SetGender(CCharacter::kMale);
                 bride->SetCourtPosition(2);
             },
             kHouse - 50.0F},
            {"a suitor of a title",
             [&] {
                 base(20);
                 GiveTitle(*suitor);
             },
             kHouse + 10.0F},
            {"a suitor of a claim",
             [&] {
                 // The claim is made for our ruler first and then entered in the suitor's list as
                 // well, so both lists refer to the same claim. In the suitor's hands it is worth
                 // 5.
                 base(20);
                 Claim(*computer_, *sender_);
                 suitor->GetClaims().AddTail(computer_->GetRuler()->GetClaims().GetHead()->data);
             },
             kHouse + 5.0F},
            {"a suitor of intrigue 7",
             [&] {
                 // The third attribute is the one set, and its 7 goes into the score point for
                 // point.
                 base(20);
                 suitor->SetBaseAttributes(CAttributeTuple(0.0F, 0.0F, 7.0F, 0.0F, 0.0F, 0.0F));
             },
             kHouse + 7.0F},
            {"the son of his ruler, who is his own top liege",
             [&] {
                 // The 35 has two parts: 10 for being the son of his ruler and 25 because that
                 // ruler has no liege above him. The next case puts one there and keeps just the
                 // 10.
                 base(20);
                 suitor->SetParentIds(sender_->GetRuler()->GetId(), CTQID{});
             },
             kHouse + 35.0F},
            {"the son of his ruler below a top liege",
             [&] {
                 base(20);
                 CTQCountry& top = Place(9);
                 rulerTitles_.MakeVassal(*sender_->GetRuler(), top.GetRuler());
                 suitor->SetParentIds(sender_->GetRuler()->GetId(), CTQID{});
             },
             kHouse + 10.0F},
            // His own house, of full weight: 100 for his kingdom, 10 for its title.
            {"the sender's ruler himself",
             [&] {
                 // Replaces the suitor that base made. A ruler brings his house at full weight,
                 // not at half as a member of his court does.
                 base(20);
                 suitor = sender_->GetRuler();
             },
             110.0F},
        },
        [&] { return computer_->GetMarriageScore(*suitor, *bride); });
}
