/** @file CRequestAnswersTest.cpp Tests of the answers to requests: which can be accepted, which must be, the default answers and what each answer does. */
#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRequestQueue.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/CTQCountry.h"
#include "core/GameRandom.h"
#include "events/GenericEvents.h"
#include "events/TitleEvents.h"
#include "military/CDivision.h"
#include "military/CWar.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include "RequestWorld.h"
#include "support/ProvinceOwner.h"
#include "support/TestWars.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

/// A country that records the levies it is told to raise and whether it was annexed.
class WatchedCountry : public CTQCountry {
public:
    // Reads the event's two integers, the province first and the mode second, and records them
    // instead of raising anything.
    int OnMobilizeProvince(CTQEvent* event) override
    {
        const CTQIntIntEvent record(*event);
        levies.emplace_back(record.Get(CTQIntIntEventData::first), record.Get(CTQIntIntEventData::second));
        return 0;
    }
    // Annexation is recognised by this call. The override sets the flag without calling the base
    // class, so the country stays as it was for the checks that follow.
    void DetachAI() override { annexed = true; }
    void RequestRefresh() override { ++refreshed; }

    std::vector<std::pair<std::int32_t, std::int32_t>> levies; ///< (province, mode)
    bool annexed = false;
    int refreshed = 0;
};

/// A country the computer plays.
class ComputerCountry : public WatchedCountry {
public:
    bool IsAI() const override { return true; }
};

/// Requests from a liege (slot 1) to his vassal (slot 2), who holds land of the province
/// table; titles made as the tests need them.
class AnswerTest : public RequestWorld {
protected:
    void SetUp() override
    {
        RequestWorld::SetUp();
        CreateProvinceTable();
    }
    // Undoes the set-up in reverse. Titles leave their holders and the title table before they are
    // deleted, so that neither keeps a dangling pointer. The province owners refer to provinces
    // and must go before the province table does.
    void TearDown() override
    {
        for (CTitle* title : titles_) {
            // The holder is looked up now, because a test may have passed the title on since Hold
            // gave it away.
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
            delete title;
        }
        owners_.clear();
        DeleteProvinceTable();
        RequestWorld::TearDown();
    }

    /// The title of the index, held by the character as the link pass gives it.
    CTitle& Hold(CCharacter& holder, std::int32_t index)
    {
        auto* title = new CTitle(static_cast<std::uint32_t>(index));
        title->Unregister();
        // Recorded here so that TearDown deletes it; a test must not delete the title itself.
        titles_.push_back(title);
        SetTitleAt(index, title);
        // The link has two sides: the holding tells the title who holds it, and AddTitle puts the
        // title in the character's own list. Both are needed, since the requests read titles from
        // either end.
        title->GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(*title);
        return *title;
    }
    /// A woman of twenty at the one court and a man of twenty-two at the other, free to marry.
    std::pair<CCharacter*, CCharacter*> Couple(CTQCountry& brideCourt, CTQCountry& groomCourt)
    {
        CCharacter* bride = Person(&brideCourt);
        CCharacter* groom = Person(&groomCourt);
        // The groom keeps the gender that Person gives him; the bride's is set so that the two
        // differ.
        bride->SetGender(CCharacter::kFemale);
        bride->SetBirthDate(CDate(0, 0, 1080));
        groom->SetBirthDate(CDate(0, 0, 1078));
        return {bride, groom};
    }
    static CTQID IdOf(const CTitle& title) { return CTQID{kTitleKind, static_cast<std::int32_t>(title.GetIndex())}; }

    /// The province of the ruler's demesne belongs to the country (through its county
    /// title, held at its court) and is held by it, or occupied by the other.
    void Land(CTQCountry& country, std::int32_t id, CTQCountry* occupier = nullptr)
    {
        CProvince& province = *GetProvince(id);
        // The owner object is kept in owners_ until TearDown, so the province goes on belonging to
        // the country for the whole test.
        owners_.push_back(std::make_unique<ProvinceOwner>(province, id, &country));
        // Ownership and control are separate: an occupied province still belongs to the country
        // and stays in its ruler's demesne, but the occupier controls it. The country must have a
        // ruler by now.
        province.LinkController(occupier != nullptr ? occupier : &country);
        country.GetRuler()->GetDemesne().AddTail(id);
    }

    /// The claims waiting to be sent to the character server, as (claimant, title index).
    static std::vector<std::pair<CTQID, std::int32_t>> Claims()
    {
        std::vector<std::pair<CTQID, std::int32_t>> claims;
        for (CTQEvent* event : QueuedOfType(CTQEVT_CREATECLAIM)) {
            const CTQCreateClaimEvent record(*event);
            claims.emplace_back(record.Get(CTQCreateClaimEventData::character),
                                record.Get(CTQCreateClaimEventData::title));
        }
        return claims;
    }

    std::vector<CTitle*> titles_;
    std::vector<std::unique_ptr<ProvinceOwner>> owners_;
};

// Makes one request of each of seven kinds and checks the answer given for a silent receiver: 1,
// yes, for the title demand and 0, no, for the rest.
TEST_F(AnswerTest, OnlyATitleDemandIsGrantedWhenNobodyAnswers)
{
    Place(1);
    CTQCountry& vassal = Place(2);
    const CTitle& title = *vassal.GetRuler()->GetPrimaryTitle();
    CWar war;
    war.SetId(CTQID{4712, 1});
    AddBattle(war);
    const CPeaceOffer offer(&war, nullptr, nullptr);
    const std::unique_ptr<CRequest> requests[] = {
        std::make_unique<CMobilizeHostRequest>(1, 2),       std::make_unique<COfferVassalizationRequest>(1, 2),
        std::make_unique<CPledgeAllegienceRequest>(1, 2),   std::make_unique<COfferAllianceRequest>(1, 2),
        std::make_unique<COfferMarrigeRequest>(1, 2, CTQID{10, 1}, CTQID{10, 2}),
        std::make_unique<CSueForPeaceRequest>(1, 2, offer), std::make_unique<CRevokeTitleRequest>(1, 2, IdOf(title)),
    };
    for (const auto& request : requests) {
        const bool revoke = request->GetKind() == 66;
        EXPECT_EQ(request->GetDefaultAnswer(), revoke ? 1 : 0) << request->GetKind();
        if (request->GetKind() != 63) {
            EXPECT_FALSE(request->IsForcedAccept()) << request->GetKind();
        }
    }
}

// The sender must have no ally at all, while the receiver may already have one but not two.
TEST_F(AnswerTest, AnAllianceNeedsAFreeSenderButTheReceiverMayHaveOneAlly)
{
    CCharacter* sender = Place(1).GetRuler();
    CCharacter* receiver = Place(2).GetRuler();
    const struct {
        int senderAllies;
        int receiverAllies;
        bool expected;
    } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, true}, {0, 2, false}};
    // Allies come from new slots, away from the two rulers at 1 and 2. The four cases use four of
    // them: 10 for the sender's ally, 11 for the receiver's single one, 12 and 13 for his two.
    std::int32_t slot = 10;
    for (const auto& c : cases) {
        // Both rulers serve all the cases, so allies left from the case before would change the
        // count.
        sender->GetAllies().RemoveAll();
        receiver->GetAllies().RemoveAll();
        for (int i = 0; i < c.senderAllies; ++i) {
            sender->GetAllies().AddTail(Place(slot++).GetRuler());
        }
        for (int i = 0; i < c.receiverAllies; ++i) {
            receiver->GetAllies().AddTail(Place(slot++).GetRuler());
        }
        EXPECT_EQ(COfferAllianceRequest(1, 2).CanAccept(), c.expected) << c.senderAllies << " " << c.receiverAllies;
    }
    sender->GetAllies().RemoveAll();
    receiver->GetAllies().RemoveAll();
}

TEST_F(AnswerTest, APeaceOfferMustBeTakenByACountryThatHoldsNoneOfItsLand)
{
    CTQCountry& sender = Place(1);
    CTQCountry& receiver = Place(2);
    sender.SetAtWarWith(2, true);
    // Kept on the heap so that the war can be destroyed and replaced while the offer and the
    // request live on. They must cope with a war that has gone or that has come back under the
    // same id.
    auto war = std::make_unique<CWar>();
    war->SetId(CTQID{4712, 1});
    const CPeaceOffer offer(war.get(), nullptr, nullptr);
    const CSueForPeaceRequest request(1, 2, offer);
    // Whether the offer can be accepted depends on the two countries being at war, not on a
    // battle; whether it is forced depends on the war and the land.
    EXPECT_TRUE(request.CanAccept());

    AddBattle(*war);
    EXPECT_TRUE(request.IsForcedAccept()) << "an empty demesne counts as fully occupied";
    Land(receiver, 5, &sender);
    Land(receiver, 6, &sender);
    EXPECT_TRUE(request.IsForcedAccept()) << "every province occupied";
    Land(receiver, 7);
    EXPECT_FALSE(request.IsForcedAccept()) << "one province still its own";
    // All three provinces are occupied again, so the refusals below can come from the state of the
    // war alone.
    GetProvince(7)->LinkController(&sender);
    war.reset();
    war = std::make_unique<CWar>();
    war->SetId(CTQID{4712, 1});
    EXPECT_FALSE(request.IsForcedAccept()) << "the war is not underway for the sender: no battle, no party";
    war.reset();
    EXPECT_FALSE(request.IsForcedAccept()) << "the war is gone";

    sender.SetAtWarWith(2, false);
    EXPECT_FALSE(request.CanAccept()) << "the two are at peace";
}

// The request names the couple by id and looks at them when asked, so one request object gives
// different results as the characters change.
TEST_F(AnswerTest, AMarriageNeedsTwoLivingCharactersWhoMayMarry)
{
    CTQCountry& sender = Place(1);
    CTQCountry& receiver = Place(2);
    auto [bride, groom] = Couple(sender, receiver);
    const COfferMarrigeRequest request(1, 2, bride->GetId(), groom->GetId());
    EXPECT_TRUE(request.CanAccept());

    groom->SetDeathDate(CDate(0, 0, 1100));
    EXPECT_FALSE(request.CanAccept()) << "the groom is dead";
    // The default date brings the groom back to life, so that the next refusal is due to the
    // gender alone.
    groom->SetDeathDate(CDate());
    bride->SetGender(groom->GetGender());
    EXPECT_FALSE(request.CanAccept()) << "two of one sex";
    EXPECT_FALSE(COfferMarrigeRequest(1, 2, bride->GetId(), CTQID{10, 999}).CanAccept()) << "nobody";
}

TEST_F(AnswerTest, ATitleDemandStandsWhileTheVassalsRulerHoldsTheTitleOrNobodyDoes)
{
    Place(1);
    CTQCountry& vassal = Place(2);
    CTitle& title = Hold(*vassal.GetRuler(), 1001);
    const CRevokeTitleRequest request(1, 2, IdOf(title));
    EXPECT_TRUE(request.CanAccept());
    // The same request is asked again after every change of holder, so the title's holder must be
    // read at the moment of the question and not when the demand is made.
    title.SetHolder(Place(3).GetRuler());
    EXPECT_FALSE(request.CanAccept()) << "passed to another";
    title.SetHolder(nullptr);
    EXPECT_TRUE(request.CanAccept()) << "held by nobody";
}

// Follows a demand from the queue to its effect: the day event finds that its time has run out,
// the queue posts the default answer, and that answer moves the title to the liege.
TEST_F(AnswerTest, ATitleDemandNobodyAnswersIsGrantedWhenItsTimeRunsOut)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    rulerTitles_.MakeVassal(*vassal.GetRuler(), liege.GetRuler());
    // Gives the vassal land besides the title, since a vassal without land would be annexed when
    // the demand is answered.
    Land(vassal, 9);
    CTitle& title = Hold(*vassal.GetRuler(), 1003);
    CRequestQueue queue;
    auto* request = new CRevokeTitleRequest(1, 2, IdOf(title));
    // The id is read before the queue takes the request, and the test does not use the pointer
    // afterwards.
    const CTQID id = request->GetId();
    queue.Insert(request);

    // Years later the vassal, still at his court, has not answered: the queue answers for him.
    today_.AddYears(5);
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    day.SetReceiver(CTQID{0xFFFF, -1});
    RequestQueueHandleEvent(queue, &day);
    const std::vector<std::pair<CTQID, std::int32_t>> answers = Answers();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].first, id);
    // The posted answer is not delivered here, so the test applies it through a second request
    // with the same content.
    CRevokeTitleRequest(1, 2, IdOf(title)).OnAnswer(answers[0].second);
    EXPECT_EQ(title.GetHolder(), liege.GetRuler());
    DeleteRequestQueue(queue);
}

TEST_F(AnswerTest, YesMakesTheAllianceTheMarriageAndThePeaceAndNoMakesNothing)
{
    CTQCountry& sender = Place(1);
    CTQCountry& receiver = Place(2);
    auto [bride, groom] = Couple(sender, receiver);
    CWar war;
    war.SetId(CTQID{4712, 1});
    const CPeaceOffer offer(&war, sender.GetRuler(), receiver.GetRuler());

    // Neither 0 nor 2 may make an alliance, a marriage or a truce; 1 is the answer that counts as
    // yes.
    for (const std::int32_t no : {0, 2}) {
        COfferAllianceRequest(1, 2).OnAnswer(no);
        COfferMarrigeRequest(1, 2, bride->GetId(), groom->GetId()).OnAnswer(no);
        CSueForPeaceRequest(1, 2, offer).OnAnswer(no);
    }
    EXPECT_TRUE(sender.GetRuler()->GetAllies().IsEmpty());
    EXPECT_TRUE(bride->GetSpouses().IsEmpty());
    EXPECT_FALSE(sender.GetRuler()->HasTruceWith(receiver.GetRuler()));

    COfferAllianceRequest(1, 2).OnAnswer(1);
    // An alliance is entered with both rulers, so each list must hold the other one.
    EXPECT_EQ(ListValues(sender.GetRuler()->GetAllies()), std::vector<CCharacter*>{receiver.GetRuler()});
    EXPECT_EQ(ListValues(receiver.GetRuler()->GetAllies()), std::vector<CCharacter*>{sender.GetRuler()});

    COfferMarrigeRequest(1, 2, bride->GetId(), groom->GetId()).OnAnswer(1);
    ASSERT_EQ(bride->GetSpouses().GetCount(), 1U);
    EXPECT_EQ(bride->GetSpouses().GetHead()->data.Get(), groom);
    // The truce comes with the marriage, because the bride and the groom belong to different
    // realms; the peace offer has been answered with no.
    EXPECT_TRUE(sender.GetRuler()->HasTruceWith(receiver.GetRuler())) << "a match between two realms";
}

// The request runs between countries 1 and 2, but both partners live at the court of 1. The truce
// therefore depends on the courts of the couple and not on the sender and the receiver.
TEST_F(AnswerTest, AMarriageWithinOneCountryMakesNoTruce)
{
    CTQCountry& country = Place(1);
    Place(2);
    auto [bride, groom] = Couple(country, country);
    COfferMarrigeRequest(1, 2, bride->GetId(), groom->GetId()).OnAnswer(1);
    EXPECT_EQ(bride->GetSpouses().GetCount(), 1U);
    for (const CRelation* relation : *GetRelationList()) {
        EXPECT_NE(relation->GetType(), CRelation::kTruce);
    }
}

// Of the vassal's four provinces 5 and 8 are free, 6 is occupied and 7 already has a division. The
// liege is a WatchedCountry, so the orders that reach him can be read back.
TEST_F(AnswerTest, TheHostRaisesTheVassalsFreeProvincesForTheLiege)
{
    WatchedCountry& liege = Place<WatchedCountry>(1);
    CTQCountry& vassal = Place(2);
    CTQCountry& enemy = Place(3);
    Land(vassal, 5);
    Land(vassal, 6, &enemy);
    Land(vassal, 7);
    Land(vassal, 8);
    // The province stores the division's id, so the division itself must stay alive until the
    // answer has been handled.
    auto division = std::make_unique<CDivision>(CTQID{4712, 40});
    GetProvince(7)->SetDivisionId(division->GetId());

    BeClient();
    CMobilizeHostRequest(1, 2).OnAnswer(1);
    EXPECT_TRUE(liege.levies.empty()) << "a client leaves the levies to the host";

    // Without a session query this machine acts as host again, so the same answer now raises the
    // levies.
    SetSessionConnectedQuery(nullptr);
    CMobilizeHostRequest(1, 2).OnAnswer(1);
    // 6 is occupied and 7 has its division already; the levies are the liege's.
    EXPECT_EQ(liege.levies, (std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 1}, {8, 1}}));
}

// Each refusal lowers loyalty by 0.1, from 0.5 to 0.4, on client and host alike. The claim to the
// vassal's primary title is posted by the host alone, which keeps it from being made once per
// machine.
TEST_F(AnswerTest, RefusingTheHostCostsLoyaltyEverywhereAndAClaimFromTheHost)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    CCharacter& ruler = *vassal.GetRuler();
    const CTitle& primary = *ruler.GetPrimaryTitle();
    for (const bool host : {false, true}) {
        if (host) {
            SetSessionConnectedQuery(nullptr);
        } else {
            BeClient();
        }
        ruler.SetLoyalty(0.5F);
        // Empties the queue, so that Claims shows what this one answer has posted.
        GetScheduler()->Clear();
        CMobilizeHostRequest(1, 2).OnAnswer(0);
        EXPECT_FLOAT_EQ(ruler.GetLoyalty(), 0.4F) << host;
        const std::vector<std::pair<CTQID, std::int32_t>> expected =
            host ? std::vector<std::pair<CTQID, std::int32_t>>{{liege.GetRuler()->GetId(),
                                                                 static_cast<std::int32_t>(primary.GetIndex())}}
                 : std::vector<std::pair<CTQID, std::int32_t>>{};
        EXPECT_EQ(Claims(), expected) << host;
    }
    CMobilizeHostRequest(1, 2).OnAnswer(2);
    EXPECT_FLOAT_EQ(ruler.GetLoyalty(), 0.4F) << "an answer that is neither yes nor no does nothing";
}

// The badboy rises by 0.75 for each of the two counties, from 1.0 to 2.5; his own title adds
// nothing to it. The prestige counts all three titles.
TEST_F(AnswerTest, ANewVassalCostsBadboyPerCountyAndGivesHalfHisTitlesWorthInPrestige)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    CTQCountry& former = Place(3);
    CCharacter& ruler = *vassal.GetRuler();
    rulerTitles_.MakeVassal(ruler, former.GetRuler());
    Hold(ruler, 5);
    Hold(ruler, 6);
    liege.SetBadboy(1.0F);
    ruler.SetLoyalty(0.2F);
    // Worth and expected claims are gathered before the acceptance, while the former liege is
    // still in place. The claims are compared in order, so they must be posted in the order of the
    // ruler's title list.
    float worth = 0.0F;
    std::vector<std::pair<CTQID, std::int32_t>> claims;
    for (CTitle* title : ruler.GetTitles()) {
        worth += title->GetValue();
        claims.emplace_back(former.GetRuler()->GetId(), static_cast<std::int32_t>(title->GetIndex()));
    }
    ASSERT_EQ(claims.size(), 3U) << "his own title and two counties";
    const float prestige = liege.GetRuler()->GetScore().GetPrestige();

    // A refusal must leave both the badboy and the liege untouched, which also keeps the starting
    // values valid for the acceptance below.
    COfferVassalizationRequest(1, 2).OnAnswer(0);
    EXPECT_FLOAT_EQ(liege.GetBadboy(), 1.0F);
    EXPECT_EQ(ruler.GetLiege(), former.GetRuler());

    COfferVassalizationRequest(1, 2).OnAnswer(1);
    EXPECT_FLOAT_EQ(liege.GetBadboy(), 1.0F + 2 * 0.75F);
    EXPECT_FLOAT_EQ(liege.GetRuler()->GetScore().GetPrestige(), prestige + 0.5F * worth);
    // Acceptance sets loyalty to 1.0 outright, whatever it was; here it was 0.2.
    EXPECT_FLOAT_EQ(ruler.GetLoyalty(), 1.0F);
    EXPECT_EQ(ruler.GetLiege(), liege.GetRuler());
    EXPECT_EQ(Claims(), claims) << "the former liege claims every title of the new vassal";
}

TEST_F(AnswerTest, AVassalizationAcceptedFromASenderWithoutARulerLeavesTheVassalsLiege)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    CTQCountry& former = Place(3);
    CCharacter& ruler = *vassal.GetRuler();
    rulerTitles_.MakeVassal(ruler, former.GetRuler());
    // Remembered so that he can be put back at the end, and the world is torn down with the ruler
    // it was built with.
    CCharacter* lord = liege.GetRuler();
    liege.SetRuler(nullptr);
    COfferVassalizationRequest(1, 2).OnAnswer(1);
    EXPECT_EQ(ruler.GetLiege(), former.GetRuler());
    liege.SetRuler(lord);
}

// Here the sender is the one who becomes a vassal, the reverse of an offered vassalization.
// Prestige is charged on yes and no alike, while the liege, the loyalty and the claim change on
// yes.
TEST_F(AnswerTest, APledgeCostsTwentyFivePrestigeWhateverTheAnswer)
{
    CTQCountry& pledging = Place(1);
    CTQCountry& lord = Place(2);
    CTQCountry& former = Place(3);
    CCharacter& ruler = *pledging.GetRuler();
    rulerTitles_.MakeVassal(ruler, former.GetRuler());
    ruler.SetLoyalty(0.3F);
    // The default answer settles a pledge as no.
    const std::int32_t byDefault = CPledgeAllegienceRequest(1, 2).GetDefaultAnswer();
    for (const std::int32_t answer : {0, byDefault}) {
        // Read anew for every answer, because the costs add up: the three answers take 75 prestige
        // in all.
        const float before = ruler.GetScore().GetPrestige();
        CPledgeAllegienceRequest(1, 2).OnAnswer(answer);
        EXPECT_FLOAT_EQ(ruler.GetScore().GetPrestige(), before - 25.0F) << answer;
        EXPECT_EQ(ruler.GetLiege(), former.GetRuler());
    }
    EXPECT_TRUE(Claims().empty());

    const float before = ruler.GetScore().GetPrestige();
    CPledgeAllegienceRequest(1, 2).OnAnswer(1);
    EXPECT_FLOAT_EQ(ruler.GetScore().GetPrestige(), before - 25.0F);
    EXPECT_EQ(ruler.GetLiege(), lord.GetRuler());
    EXPECT_FLOAT_EQ(ruler.GetLoyalty(), 1.0F);
    EXPECT_EQ(Claims(), (std::vector<std::pair<CTQID, std::int32_t>>{
                            {former.GetRuler()->GetId(), static_cast<std::int32_t>(ruler.GetPrimaryTitle()->GetIndex())}}));
}

// Runs both ways of gaining a vassal on a client and on the host. An offer makes the receiver the
// vassal, a pledge makes the sender one, so the two cases swap the roles of slots 1 and 2.
TEST_F(AnswerTest, TheFormerLiegesClaimsOnANewVassalAreTheHostsToPost)
{
    CTQCountry& first = Place(1);
    CTQCountry& second = Place(2);
    CTQCountry& former = Place(3);
    const struct {
        const char* what;
        CCharacter& vassal;
        CCharacter& liege;
        // A plain function pointer is enough because the lambdas capture nothing; the requests
        // name their countries by slot.
        void (*accept)();
    } cases[] = {
        {"an accepted vassalization", *second.GetRuler(), *first.GetRuler(),
         [] { COfferVassalizationRequest(1, 2).OnAnswer(1); }},
        {"an accepted pledge", *first.GetRuler(), *second.GetRuler(),
         [] { CPledgeAllegienceRequest(1, 2).OnAnswer(1); }},
    };
    for (const auto& c : cases) {
        for (const bool host : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (host ? " on the host" : " on a client"));
            if (host) {
                SetSessionConnectedQuery(nullptr);
            } else {
                BeClient();
            }
            // The acceptance in the pass before has changed the liege, so the vassal is returned
            // to his former one. The scheduler is cleared after that, so that it holds nothing but
            // what the acceptance posts.
            rulerTitles_.MakeVassal(c.vassal, former.GetRuler());
            GetScheduler()->Clear();
            c.accept();
            EXPECT_EQ(c.vassal.GetLiege(), &c.liege) << "every machine changes the liege";
            const std::vector<std::pair<CTQID, std::int32_t>> expected =
                host ? std::vector<std::pair<CTQID, std::int32_t>>{{former.GetRuler()->GetId(),
                                                                     static_cast<std::int32_t>(
                                                                         c.vassal.GetPrimaryTitle()->GetIndex())}}
                     : std::vector<std::pair<CTQID, std::int32_t>>{};
            EXPECT_EQ(Claims(), expected);
        }
    }
}

/// A liege (slot 1) whose vassal duke (slot 2) holds the duchy 1001 and the duchy 1002 as
/// his higher title; two counts hold of the duchy 1001: count 3's county 5 lies inside
/// it, count 4's county 6 outside.
class RevokeDuchyTest : public AnswerTest {
protected:
    // Builds on AnswerTest, whose titles and province table are needed first. The counts' titles
    // are tied to the duchy rather than to the duke, so their liege follows from who holds it.
    void SetUp() override
    {
        AnswerTest::SetUp();
        liege_ = &Place<WatchedCountry>(1);
        duke_ = &Place<WatchedCountry>(2);
        inside_ = &Place(3, false);
        outside_ = &Place(4, false);
        CCharacter& duke = *duke_->GetRuler();
        duchy_ = &Hold(duke, 1001);
        Hold(duke, 1002);
        duke.SetLiege(liege_->GetRuler());
        Hold(*inside_->GetRuler(), 5).SetLiege(duchy_);
        Hold(*outside_->GetRuler(), 6).SetLiege(duchy_);
        // The first group id is the duchy the province lies in. County 6 lies in 1002 although its
        // title hangs under 1001, and that mismatch is what the test of the two counts relies on.
        GetProvince(5)->SetGroupIds(1001, 1300);
        GetProvince(6)->SetGroupIds(1002, 1300);
        // Keeps the duke from being landless, which would get him annexed on either answer. Tests
        // of annexation empty his demesne again.
        Land(*duke_, 9);
        // Comes last, because the vassal lists are built from the liege links made above.
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            GetCountryAt(slot)->RebuildVassals();
        }
    }

    WatchedCountry* liege_ = nullptr;
    WatchedCountry* duke_ = nullptr;
    CTQCountry* inside_ = nullptr;
    CTQCountry* outside_ = nullptr;
    // Held by the duke at first. TearDown deletes it with the other titles made by Hold.
    CTitle* duchy_ = nullptr;
};

TEST_F(RevokeDuchyTest, CountsInsideTheDuchyFollowItAndThoseOutsideStayWithTheDuke)
{
    CCharacter& duke = *duke_->GetRuler();
    // Checks the starting point, so that the later difference between the two counts can come from
    // nothing but the answer.
    ASSERT_EQ(inside_->GetRuler()->GetLiege(), &duke);
    ASSERT_EQ(outside_->GetRuler()->GetLiege(), &duke);
    duke.SetLoyalty(0.4F);
    const float value = duchy_->GetValue();
    const float prestige = duke.GetScore().GetPrestige();
    liege_->SetBadboy(0.0F);

    CRevokeTitleRequest(1, 2, IdOf(*duchy_)).OnAnswer(1);
    EXPECT_EQ(duchy_->GetHolder(), liege_->GetRuler());
    EXPECT_EQ(inside_->GetRuler()->GetLiege(), liege_->GetRuler());
    EXPECT_EQ(outside_->GetRuler()->GetLiege(), &duke);
    EXPECT_FLOAT_EQ(liege_->GetBadboy(), 0.75F);
    // The steps add up to 0.4 - 0.25 + 0.5 = 0.65. The 0.25 falls on him because he is himself one
    // of the liege's vassals.
    EXPECT_FLOAT_EQ(duke.GetLoyalty(), 0.4F - 0.25F + 0.5F) << "fear as the liege's vassal, then thanks";
    // The expected loss uses the title's value after the transfer; the value read before it
    // appears just in the failure message.
    EXPECT_FLOAT_EQ(duke.GetScore().GetPrestige(), prestige - duchy_->GetValue()) << value;
    // The duke, who has lost the duchy, gains a claim to it.
    EXPECT_EQ(Claims(), (std::vector<std::pair<CTQID, std::int32_t>>{{duke.GetId(), 1001}}));
    EXPECT_FALSE(duke_->annexed);
}

TEST_F(RevokeDuchyTest, AVassalLeftWithoutLandIsAnnexedAtOnce)
{
    // Removes the province that SetUp gave him. His remaining duchy does not save him: land in the
    // demesne is what counts.
    duke_->GetRuler()->GetDemesne().RemoveAll();
    CRevokeTitleRequest(1, 2, IdOf(*duchy_)).OnAnswer(1);
    EXPECT_TRUE(duke_->annexed);
}

TEST_F(RevokeDuchyTest, AVassalWithoutLandWhoRefusesIsAnnexedAllTheSame)
{
    // Annexation does not depend on the answer, so even a refusal ends the landless country.
    duke_->GetRuler()->GetDemesne().RemoveAll();
    CRevokeTitleRequest(1, 2, IdOf(*duchy_)).OnAnswer(0);
    EXPECT_TRUE(duke_->annexed);
}

TEST_F(RevokeDuchyTest, EitherAnswerRepaintsTheMapAndRefreshesThePlayersWindows)
{
    // Static, since the display's callbacks capture nothing and could not reach local variables.
    // They are set to zero below because statics outlive a single run of the test.
    static int repainted = 0;
    static int invalidated = 0;
    repainted = invalidated = 0;
    SetMapDisplay(MapDisplay{[] { ++repainted; }, [] { ++invalidated; }});
    // The liege's country must be the local player's for its windows to be refreshed.
    SetCountryController(1, kLocalPlayerController);
    // The refusal goes first because it leaves the title with the duke, so the acceptance still
    // has something to take.
    CRevokeTitleRequest(1, 2, IdOf(*duchy_)).OnAnswer(0);
    CRevokeTitleRequest(1, 2, IdOf(*duchy_)).OnAnswer(1);
    // Puts an empty display back, so that later tests do not call these counters.
    SetMapDisplay(MapDisplay{});
    EXPECT_EQ(repainted, 2);
    EXPECT_EQ(invalidated, 2);
    EXPECT_EQ(liege_->refreshed, 2);
}

// A county costs the liege 1.0 badboy and a duchy 0.75. If the vassal's government is
// ecclesiastical, the liege also loses piety of five times the title's value: a title worth 2
// would cost 10.
TEST_F(AnswerTest, AGivenUpCountyCostsABadboyAndAChurchmansTitleCostsTheLiegePiety)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    rulerTitles_.MakeVassal(*vassal.GetRuler(), liege.GetRuler());
    // This land is apart from the titles demanded, so the vassal is not annexed between the cases.
    Land(vassal, 9);
    const struct {
        const char* what;
        std::int32_t title;
        std::int32_t government;
        float badboy;
        bool piety; // the liege loses five times the title's value in piety
    } cases[] = {
        {"a county", 5, CTQCountry::kFeudal, 1.0F, false},
        {"a duchy", 1003, CTQCountry::kFeudal, 0.75F, false},
        {"a bishop's county", 6, CTQCountry::kEcclesiastical, 1.0F, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTitle& title = Hold(*vassal.GetRuler(), c.title);
        vassal.SetGovernment(c.government);
        liege.SetBadboy(2.0F);
        const float piety = liege.GetRuler()->GetScore().GetPiety();
        // Computed before the answer, while the vassal still holds the title.
        const float scaled = 5.0F * title.GetValue();
        // With a value of zero the piety check could not tell a loss from no loss.
        ASSERT_GT(scaled, 0.0F);
        CRevokeTitleRequest(1, 2, IdOf(title)).OnAnswer(1);
        EXPECT_FLOAT_EQ(liege.GetBadboy(), 2.0F + c.badboy);
        EXPECT_FLOAT_EQ(liege.GetRuler()->GetScore().GetPiety(), piety - (c.piety ? scaled : 0.0F));
        EXPECT_EQ(title.GetHolder(), liege.GetRuler());
    }
}

// A refusal costs the liege prestige equal to the title's value and gives him a claim to it. His
// other vassals lose 0.25 loyalty, here from 0.5 to 0.25, and the title stays where it was.
TEST_F(AnswerTest, ARefusedLiegeLosesFaceAndClaimsTheTitle)
{
    CTQCountry& liege = Place(1);
    CTQCountry& vassal = Place(2);
    CTQCountry& other = Place(3);
    rulerTitles_.MakeVassal(*vassal.GetRuler(), liege.GetRuler());
    rulerTitles_.MakeVassal(*other.GetRuler(), liege.GetRuler());
    // Must follow both MakeVassal calls, so that the other vassal is in the list through which the
    // loss of loyalty spreads.
    liege.RebuildVassals();
    Land(vassal, 9);
    const CTitle& title = Hold(*vassal.GetRuler(), 5);
    other.GetRuler()->SetLoyalty(0.5F);
    const float prestige = liege.GetRuler()->GetScore().GetPrestige();
    CRevokeTitleRequest(1, 2, IdOf(title)).OnAnswer(0);
    EXPECT_FLOAT_EQ(liege.GetRuler()->GetScore().GetPrestige(), prestige - title.GetValue());
    EXPECT_FLOAT_EQ(other.GetRuler()->GetLoyalty(), 0.25F);
    EXPECT_EQ(title.GetHolder(), vassal.GetRuler());
    EXPECT_EQ(Claims(), (std::vector<std::pair<CTQID, std::int32_t>>{{liege.GetRuler()->GetId(), 5}}));
    EXPECT_TRUE(ServerEvents().empty()) << "a human liege declares no war";
}

TEST_F(AnswerTest, AComputerLiegeRefusedByALoyalVassalGoesToWarTwoTimesInThree)
{
    // Seeds whose first draw mod 100 is below 67 and not.
    std::uint32_t below = 0;
    // Zero means not found yet, which is why the search starts at seed 1. It goes on until both
    // kinds of seed have turned up, and a later match replaces an earlier one.
    std::uint32_t above = 0;
    for (std::uint32_t seed = 1; below == 0 || above == 0; ++seed) {
        GameSrand(seed);
        (GameRand() % 100 < 67 ? below : above) = seed;
    }
    ComputerCountry& liege = Place<ComputerCountry>(1);
    CTQCountry& vassal = Place(2);
    CTQCountry& other = Place(3);
    // The vassal holds of another here, so that the liege's demand leaves his loyalty
    // at 1.0 when the liege decides.
    rulerTitles_.MakeVassal(*other.GetRuler(), liege.GetRuler());
    liege.RebuildVassals();
    Land(vassal, 9);
    const CTitle& title = Hold(*vassal.GetRuler(), 5);
    // War needs a first draw below 67 and the other vassal still above 0.7 after the demand. From
    // 1.0 he falls to 0.75, which is enough; from 0.9 he falls to 0.65, and from 0.95 to the limit
    // itself, and neither will do.
    const struct {
        std::uint32_t seed;
        float otherLoyalty; // before the demand's -0.25
        bool war;
    } cases[] = {{below, 1.0F, true}, {above, 1.0F, false}, {below, 0.9F, false},
                 {below, 0.95F, false} /* exactly 0.7 left */};
    for (const auto& c : cases) {
        // Loyalty is set again for every case, because each refused demand lowers that of the
        // liege's vassals.
        vassal.GetRuler()->SetLoyalty(1.0F);
        other.GetRuler()->SetLoyalty(c.otherLoyalty);
        ServerEvents().clear();
        // Seeded right before the answer, so that the first draw made while handling it is the one
        // the search above has tested.
        GameSrand(c.seed);
        CRevokeTitleRequest(1, 2, IdOf(title)).OnAnswer(0);
        // The whole event list must equal this single entry, so a second event or one with another
        // id does not count as a declaration.
        const bool declared = ServerEvents() == std::vector<std::pair<std::uint32_t, CTQID>>{{196, CTQID{2, 9}}};
        EXPECT_EQ(declared, c.war) << c.seed << " " << c.otherLoyalty;
        // Rules out a third outcome: the list holds either the declaration or nothing.
        EXPECT_TRUE(declared || ServerEvents().empty());
    }
}

} // namespace
