/** @file CRequestTest.cpp Tests of the request objects: their events and factory, answer date, answer, involvement and texts. */
#include "countries/CRequest.h"

#include "countries/CMobilizeHostRequest.h"
#include "countries/COfferAllianceRequest.h"
#include "countries/COfferMarrigeRequest.h"
#include "countries/COfferVassalizationRequest.h"
#include "countries/CPledgeAllegienceRequest.h"
#include "countries/CRevokeTitleRequest.h"
#include "countries/CSueForPeaceRequest.h"
#include "countries/CTQCountry.h"
#include "data/CNewText.h"
#include "data/FormatText.h"
#include "events/CTQPeaceRequestEvent.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"

#include "support/DemoTexts.h"

#include "RequestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds requests of seven event types between two placed countries and checks what each one
// posts, rebuilds, says and answers. A request queues an event, the event is read back from the
// scheduler, and CreateFromEvent turns it into a second request that must match the first.
// RequestTest supplies the people, war, claims, peace offer and title, and Make picks the class by
// event type. RequestTextTest adds a text table whose entries show their own key and arguments, so
// a wrong key or a swapped argument appears in the result. The last test uses no world and checks
// the demo texts against the argument counts the requests pass.
constexpr std::int32_t kSender = 5;
constexpr std::int32_t kReceiver = 6;

/// Requests of every kind from country 5 to country 6: their characters, a war and a title.
class RequestTest : public RequestWorld {
protected:
    // The world must stand before Place and Person are called, and both countries must exist
    // before the offer takes their rulers. The bride belongs to the sender's country and the groom
    // to the receiver's, and the marriage tests rely on that order of first and second character.
    void SetUp() override
    {
        RequestWorld::SetUp();
        sender_ = &Place(kSender);
        receiver_ = &Place(kReceiver);
        bride_ = Person(sender_);
        bride_->SetName("Adela");
        groom_ = Person(receiver_);
        groom_->SetName("Bruno");
        war_.SetId(CTQID{4712, 1});
        offer_ = CPeaceOffer(&war_, sender_->GetRuler(), receiver_->GetRuler());
        // The claims get the ids {11, 40}, {11, 41} and {11, 42}. The offerer gives up the first
        // and the receiver the other two, so the two lists differ in length as well as content and
        // a mix-up of sides cannot pass.
        for (std::size_t i = 0; i < claims_.size(); ++i) {
            claims_[i].SetId(CTQID{11, 40 + static_cast<std::int32_t>(i)});
        }
        offer_.AddOffererRenounces(claims_[0]);
        offer_.AddReceiverRenounces(claims_[1]);
        offer_.AddReceiverRenounces(claims_[2]);
        offer_.SetMoney(CSimpleScore(10.0F, 2.0F, 0.0F));
        title_ = receiver_->GetRuler()->GetPrimaryTitle();
    }

    // Both accessors dereference the country's current ruler on each call. A test that sets a
    // ruler to null must not use them afterwards, nor S and R, which are built on them.
    CCharacter& SenderRuler() const { return *sender_->GetRuler(); }
    CCharacter& ReceiverRuler() const { return *receiver_->GetRuler(); }

    /// A request of the kind (the kind's event type) from the sender to the receiver.
    std::unique_ptr<CRequest> Make(std::uint32_t type) const
    {
        // Seven types are built here, but only six have a case: 476 falls to the default, and so
        // would an unlisted number. A mistyped type therefore yields an alliance request instead
        // of a null pointer.
        switch (type) {
        case CTQEVT_REQUEST_MOBILIZE_HOST: return std::make_unique<CMobilizeHostRequest>(kSender, kReceiver);
        case CTQEVT_REQUEST_OFFER_VASSALIZATION: return std::make_unique<COfferVassalizationRequest>(kSender, kReceiver);
        case CTQEVT_REQUEST_PLEDGE_ALLEGIENCE: return std::make_unique<CPledgeAllegienceRequest>(kSender, kReceiver);
        case CTQEVT_REQUEST_OFFER_MARRIGE:
            return std::make_unique<COfferMarrigeRequest>(kSender, kReceiver, bride_->GetId(), groom_->GetId());
        case CTQEVT_REQUEST_SUE_FOR_PEACE: return std::make_unique<CSueForPeaceRequest>(kSender, kReceiver, offer_);
        case CTQEVT_REQUEST_REVOKE_TITLE:
            return std::make_unique<CRevokeTitleRequest>(
                kSender, kReceiver, CTQID{kTitleKind, static_cast<std::int32_t>(title_->GetIndex())});
        default: return std::make_unique<COfferAllianceRequest>(kSender, kReceiver);
        }
    }

    /// The one event waiting in the scheduler; the scheduler keeps it.
    static CTQEvent* Queued()
    {
        std::vector<CTQEvent*> all;
        GetScheduler()->ForEach([&all](CTQEvent* event) { all.push_back(event); });
        // This is EXPECT and not ASSERT because gtest's fatal assertions need a function that
        // returns void. With no event the caller gets null; with several the failure is recorded
        // and the first is returned.
        EXPECT_EQ(all.size(), 1U);
        return all.empty() ? nullptr : all.front();
    }

    // SetUp fills these pointers, and this class deletes none of them.
    CTQCountry* sender_ = nullptr;
    CTQCountry* receiver_ = nullptr;
    CCharacter* bride_ = nullptr;
    CCharacter* groom_ = nullptr;
    // Members are destroyed in reverse order, so the offer, which is built on the war's address
    // and the claims, goes before both. Keep it declared after them.
    CWar war_;
    std::array<CClaim, 3> claims_{CClaim(17), CClaim(18), CClaim(19)};
    CPeaceOffer offer_;
    CTitle* title_ = nullptr;
};

// 470 is left out on purpose: it lies within the range but builds no request, as a test below
// shows.
constexpr std::uint32_t kKindEvents[] = {469, 471, 472, 473, 474, 475, 476};

// The event type and the request's kind are two separate numberings, so both are checked: type
// 473, for example, must come back as kind 56.
TEST_F(RequestTest, EachKindTravelsToTheServerAndBackAsItsOwnEventWithAllItsFields)
{
    const struct {
        std::uint32_t type;
        std::uint32_t kind;
    } cases[] = {{469, 13}, {471, 42}, {472, 49}, {473, 56}, {474, 63}, {475, 66}, {476, 69}};
    for (const auto& c : cases) {
        const std::unique_ptr<CRequest> sent = Make(c.type);
        // The date is stamped before posting because the event has to carry it; the rebuilt
        // request is compared with this same date below.
        sent->StampDate(CDate(3, 4, 1100));
        sent->PostRequestEvent();
        const CTQEvent* posted = Queued();
        ASSERT_NE(posted, nullptr) << c.type;
        EXPECT_EQ(posted->GetType(), c.type);
        EXPECT_EQ(posted->GetReceiver(), (CTQID{2, 9})) << c.type;
        EXPECT_TRUE(posted->GetProcessLocal()) << "the host handles its own request: " << c.type;

        const std::unique_ptr<CRequest> built(CRequest::CreateFromEvent(*posted));
        ASSERT_NE(built, nullptr) << c.type;
        EXPECT_EQ(built->GetKind(), c.kind);
        // The rebuilt request keeps the sender's id instead of drawing a new one. An answer names
        // its request by this id, so a fresh one would leave the answer without a match.
        EXPECT_EQ(built->GetId(), sent->GetId()) << c.type;
        EXPECT_EQ(built->GetSender(), kSender) << c.type;
        EXPECT_EQ(built->GetReceiver(), kReceiver) << c.type;
        EXPECT_EQ(built->GetDate().GetOrdinal(), CDate(3, 4, 1100).GetOrdinal()) << c.type;
        // The scheduler keeps the event, so posted must not be used past this point. Clearing also
        // lets the next round's Queued find exactly one event.
        GetScheduler()->Clear();
    }
}

TEST_F(RequestTest, TheKindsCarryTheirOwnFieldsAcross)
{
    // Posts a request, rebuilds it from the queued event and only then clears the scheduler, since
    // the event has to live until it has been read. The returned request is used after the clear,
    // so it must stand on its own.
    const auto rebuilt = [this](std::uint32_t type) {
        Make(type)->PostRequestEvent();
        std::unique_ptr<CRequest> request(CRequest::CreateFromEvent(*Queued()));
        GetScheduler()->Clear();
        return request;
    };
    const auto marriage = rebuilt(473);
    // A cast to a reference throws std::bad_cast when the object is of another class, so a wrongly
    // built kind fails the test here instead of being read as a marriage.
    const auto& wedding = dynamic_cast<const COfferMarrigeRequest&>(*marriage);
    EXPECT_EQ(wedding.GetFirstCharacter(), bride_);
    EXPECT_EQ(wedding.GetSecondCharacter(), groom_);
    // The pop-up shows the bride on the left.
    EXPECT_EQ(ListValues(marriage->GetPortraits()), (std::vector<CTQID>{bride_->GetId(), groom_->GetId()}));
    EXPECT_EQ(ListValues(Make(473)->GetPortraits()), (std::vector<CTQID>{bride_->GetId(), groom_->GetId()}))
        << "the sender's own copy lists them alike";
    EXPECT_TRUE(Make(476)->GetPortraits().IsEmpty());

    const auto revoke = rebuilt(475);
    EXPECT_EQ(dynamic_cast<const CRevokeTitleRequest&>(*revoke).GetTitle(), title_);

    const auto peace = rebuilt(474);
    const CPeaceOffer& offer = dynamic_cast<const CSueForPeaceRequest&>(*peace).GetPeaceOffer();
    // Compares addresses: the rebuilt offer must lead to the very war object of the fixture, not
    // to a copy with the same id.
    EXPECT_EQ(offer.GetPeaceOfferWar(), &war_);
    EXPECT_EQ(ListValues(offer.GetOffererRenounces()), (std::vector<CTQID>{{11, 40}}));
    EXPECT_TRUE(offer.GetOffererGains().IsEmpty());
    EXPECT_EQ(ListValues(offer.GetReceiverRenounces()), (std::vector<CTQID>{{11, 41}, {11, 42}}));
    EXPECT_TRUE(offer.GetReceiverGains().IsEmpty());
    EXPECT_FLOAT_EQ(offer.GetMoney().GetGold(), 10.0F);
    EXPECT_FLOAT_EQ(offer.GetMoney().GetPrestige(), 2.0F);
    EXPECT_EQ(offer.GetOfferer(), &SenderRuler());
    EXPECT_EQ(offer.GetReceiver(), &ReceiverRuler());
}

TEST_F(RequestTest, TheGrandMobilisationAndTheAnswerBuildNoRequest)
{
    // Both events carry a valid sender and receiver, so the null result comes from the type and
    // not from a missing field.
    for (const std::uint32_t type : {470U, 467U}) {
        CTQSimpleRequestEvent event;
        event.SetType(type);
        event.Set(CTQSimpleRequestEventData::sender, kSender);
        event.Set(CTQSimpleRequestEventData::receiver, kReceiver);
        EXPECT_EQ(CRequest::CreateFromEvent(event), nullptr) << type;
    }
}

// The address is what separates this from PostRequestEvent: a broadcast goes to {3, 6}, whose
// number is the receiving country's slot, while a posted request goes to {2, 9}. One event serves
// both ways, with the local and the network flag set together.
TEST_F(RequestTest, TheBroadcastGoesToTheReceivingCountryHereAndToTheNetwork)
{
    for (const std::uint32_t type : kKindEvents) {
        Make(type)->BroadcastRequestEvent();
        const CTQEvent* posted = Queued();
        ASSERT_NE(posted, nullptr) << type;
        EXPECT_EQ(posted->GetType(), type);
        EXPECT_EQ(posted->GetReceiver(), (CTQID{3, kReceiver})) << type;
        EXPECT_TRUE(posted->GetProcessLocal()) << type;
        EXPECT_TRUE(posted->GetSendToNet()) << type;
        GetScheduler()->Clear();
    }
}

TEST_F(RequestTest, OnAClientARequestAndAnAnswerOnlyLeaveForTheHost)
{
    // The role is switched before anything is posted. On the host the same request is marked for
    // local processing; here that flag must be off and the network flag on, or the client would
    // act on a request the host has yet to handle.
    BeClient();
    const std::unique_ptr<CRequest> request = Make(476);
    request->PostRequestEvent();
    request->PostResponseEvent(1);
    std::vector<CTQEvent*> all;
    // The queue is walked by hand because Queued accepts only a single event, and here the request
    // and its answer wait together.
    GetScheduler()->ForEach([&all](CTQEvent* event) { all.push_back(event); });
    ASSERT_EQ(all.size(), 2U);
    for (const CTQEvent* event : all) {
        EXPECT_FALSE(event->GetProcessLocal()) << event->GetType();
        EXPECT_TRUE(event->GetSendToNet()) << event->GetType();
        EXPECT_EQ(event->GetReceiver(), (CTQID{2, 9}));
    }
}

TEST_F(RequestTest, APeaceOfferForAnEndedWarPostsNothing)
{
    // The offer was made in SetUp while the war was still registered, so the request is complete
    // and only its war has ended. Both ways of sending must then queue nothing. Queued would
    // report a failure on an empty scheduler, hence the search by type.
    war_.Unregister();
    const std::unique_ptr<CRequest> request = Make(474);
    request->PostRequestEvent();
    request->BroadcastRequestEvent();
    EXPECT_TRUE(QueuedOfType(CTQEVT_REQUEST_SUE_FOR_PEACE).empty());
}

TEST_F(RequestTest, TheAnswerNamesTheRequestAndGoesToTheRequestServer)
{
    // One request is answered twice to show that each answer is posted with its own value, in
    // order, and that the first does not close the request to the second.
    const std::unique_ptr<CRequest> request = Make(476);
    request->PostResponseEvent(0);
    request->PostResponseEvent(1);
    EXPECT_EQ(Answers(), (std::vector<std::pair<CTQID, std::int32_t>>{{request->GetId(), 0}, {request->GetId(), 1}}));
    EXPECT_EQ(QueuedOfType(CTQEVT_RESPONSE).front()->GetReceiver(), (CTQID{2, 9}));
}

// The wait is 30 days times the receiver's factor divided by the sender's, with the fraction cut
// off. The expected dates count from day 10 of month 5 in months of 30 days: 60 days lead to 10/7,
// 7 days to 17/5 and 30 days to 10/6. A skilled sender shortens the wait and a skilled receiver
// lengthens it.
TEST_F(RequestTest, TheAnswerDateIsThirtyDaysScaledByTheTwoCouncilsDiplomacy)
{
    // Diplomacy 0, 10 and 20 make council factors 0.5, 1 and 2.
    const struct {
        float receiver;
        float sender;
        CDate expected;
    } cases[] = {
        {10.0F, 0.0F, CDate(10, 7, 1100)},  // 30 x 1 / 0.5 = 60 days
        {0.0F, 20.0F, CDate(17, 5, 1100)},  // 30 x 0.5 / 2 = 7.5, cut to 7
        {10.0F, 10.0F, CDate(10, 6, 1100)}, // 30 days
    };
    for (const auto& c : cases) {
        SetDiplomacy(ReceiverRuler(), c.receiver);
        SetDiplomacy(SenderRuler(), c.sender);
        EXPECT_EQ(Make(476)->GetAnswerDate().GetOrdinal(), c.expected.GetOrdinal()) << c.receiver << " " << c.sender;
    }
    const std::unique_ptr<CRequest> request = Make(476);
    // The slot is emptied after the request is built, so this shows that the receiver is looked up
    // when the date is asked for. Without one there is no wait and the answer falls due today.
    SetCountryAt(kReceiver, nullptr);
    EXPECT_EQ(request->GetAnswerDate().GetOrdinal(), today_.GetOrdinal()) << "the receiver is gone";
}

// The result is 0 when the player sends or receives, 1 when one side is tied to him by vassalage,
// and 2 otherwise. The tie counts in both directions: with 8 a vassal of 7, a request of 8 is 1
// for player 7, and a request of 7 is 1 for player 8.
TEST_F(RequestTest, InvolvementTellsTheLocalPlayerHowNearARequestIsToHim)
{
    CTQCountry& liege = Place(7);
    CTQCountry& vassal = Place(8);
    // Called to have a country at slot 9; the cases refer to it by number, so the variable itself
    // is not read.
    CTQCountry& stranger = Place(9);
    rulerTitles_.MakeVassal(*vassal.GetRuler(), liege.GetRuler());
    const struct {
        const char* what;
        std::int32_t sender;
        std::int32_t receiver;
        std::int32_t player;
        std::int32_t expected;
    } cases[] = {
        {"the player sends", 7, 9, 7, 0},
        {"the player receives", 9, 7, 7, 0},
        {"the sender is of the player's realm", 8, 9, 7, 1},
        {"the receiver is of the player's realm", 9, 8, 7, 1},
        {"both outside it", 9, 6, 7, 2},
        {"the player's liege's request", 7, 9, 8, 1},
    };
    (void)stranger;
    for (const auto& c : cases) {
        // Control is reset in each round, or the player's slot from the case before would still
        // count as local beside the new one.
        ResetCountryControl();
        SetCountryController(c.player, kLocalPlayerController);
        EXPECT_EQ(COfferAllianceRequest(c.sender, c.receiver).GetPlayerInvolvement(), c.expected) << c.what;
    }
}

/// Texts whose arguments show: each key's text is the key, then " %s" per argument.
class RequestTextTest : public RequestTest {
protected:
    // The table has to be written before the text database loads it, and the base SetUp comes
    // first because it creates the rulers whose diplomacy is set at the end.
    void SetUp() override
    {
        RequestTest::SetUp();
        std::vector<std::pair<std::string, std::string>> texts;
        // Builds a text that shows what it was given: a key OFFERALLIANCE_4 with one argument is
        // stored as "OFFERALLIANCE_4 %s" and comes out as the key, a space and the date.
        const auto add = [&texts](const std::string& key, int arguments) {
            std::string text = key;
            for (int i = 0; i < arguments; ++i) {
                text += " %s";
            }
            texts.emplace_back(key, text);
        };
        // The question lines: the header takes an empty text.
        for (const char* prefix : {"OFFERALLIANCE", "SUE_FOR_PEACE", "MOBHOST", "OFFERVASSALIZATION", "PLEDGEALLEGIENCE"}) {
            const std::string p = prefix;
            // In these two kinds the second line takes a possessive pronoun, which the table
            // supplies as "his"; in the other three it takes no argument. The number of %s must
            // equal the number of arguments the request passes.
            const bool pronoun = p == "MOBHOST" || p == "OFFERVASSALIZATION";
            add(p + "_HEADER", 1);
            add(p + "_1", 1);
            add(p + "_2", pronoun ? 1 : 0);
            add(p + "_3", 0);
            add(p + "_4", 1);
        }
        for (const auto& [key, arguments] :
             std::initializer_list<std::pair<const char*, int>>{{"OFFERMARRIGE_HEADER", 1}, {"OFFERMARRIGE_1", 1},
                                                                {"OFFERMARRIGE_2", 0},      {"OFFERMARRIGE_3", 1},
                                                                {"OFFERMARRIGE_4", 0},      {"OFFERMARRIGE_5", 1},
                                                                {"OFFERMARRIGE_6", 1},      {"REVOKE_TITLE_HEADER", 1},
                                                                {"REVOKE_TITLE_1", 0},      {"REVOKE_TITLE_2", 1},
                                                                {"REVOKE_TITLE_3", 0},      {"REVOKE_TITLE_4", 1},
                                                                {"REVOKE_TITLE_5", 0},      {"REVOKE_TITLE_6", 1},
                                                                {"OFFERALLIANCE_CURR_INFO", 2}, {"PEACE_CURR_INFO", 2},
                                                                {"MOBHOST_CURR_INFO", 2},   {"PLEDGE_VASSAL_INFO", 2},
                                                                {"PLEDGE_CURR_INFO", 2},    {"PLEDGE_MARRIAGE_INFO", 4},
                                                                {"REVOKE_CURR_INFO", 3}}) {
            add(key, arguments);
        }
        texts.emplace_back("POPUP_PEACE_WHITE", "white peace");
        texts.emplace_back("POPUP_PEACE_WE_YIELD", "we yield");
        texts.emplace_back("POPUP_PEACE_THEY_YIELD", "they yield");
        texts.emplace_back("POPUP_PEACE_WE_PAY", "we pay %d");
        texts.emplace_back("MALE_POSSESIVE_PRONOM", "his");
        std::string table;
        for (const auto& [key, text] : texts) {
            // Each row holds the key, its text in the first column after it, nine empty columns
            // and a closing x.
            table += key + ";" + text + ";;;;;;;;;;x\r\n";
        }
        folder_.Write("config/extra_text.csv", table);
        CreateTextDatabase()->LoadTextDatabase(0);
        // With factors 1 for the receiver and 0.5 for the sender, a request made in these tests is
        // due in 30 x 1 / 0.5 = 60 days. date_ holds that day as text, so changing either value
        // here means changing the date too.
        SetDiplomacy(ReceiverRuler(), 10.0F);
        SetDiplomacy(SenderRuler(), 0.0F);
        date_ = DateText(CDate(10, 7, 1100)); // sixty days on
    }

    std::string S() const { return SenderRuler().GetFullName(); }
    std::string R() const { return ReceiverRuler().GetFullName(); }
    std::string date_;
};

TEST_F(RequestTextTest, EachKindAsksItsQuestionInItsOwnLines)
{
    const std::string title = title_->GetFullName(ReceiverRuler());
    const std::string bride = bride_->GetFullName();
    const std::string groom = groom_->GetFullName();
    const struct {
        std::uint32_t type;
        // There are seven lines: the header first, and unused ones stay empty. The peace offer
        // puts its terms in the sixth, while marriage and title revocation fill all seven. A
        // header ends in a space because its only argument is an empty text.
        CRequest::QuestionLines lines;
    } cases[] = {
        {476, {"OFFERALLIANCE_HEADER ", "OFFERALLIANCE_1 " + S(), "OFFERALLIANCE_2", "OFFERALLIANCE_3",
               "OFFERALLIANCE_4 " + date_, "", ""}},
        {474, {"SUE_FOR_PEACE_HEADER ", "SUE_FOR_PEACE_1 " + S(), "SUE_FOR_PEACE_2", "SUE_FOR_PEACE_3",
               // The terms in the receiver's voice; their claims name titles that are gone.
               "SUE_FOR_PEACE_4 " + date_, "we yield\nthey yield\nwe pay 10\n", ""}},
        {469, {"MOBHOST_HEADER ", "MOBHOST_1 " + S(), "MOBHOST_2 his", "MOBHOST_3", "MOBHOST_4 " + date_, "", ""}},
        {471, {"OFFERVASSALIZATION_HEADER ", "OFFERVASSALIZATION_1 " + S(), "OFFERVASSALIZATION_2 his",
               "OFFERVASSALIZATION_3", "OFFERVASSALIZATION_4 " + date_, "", ""}},
        {472, {"PLEDGEALLEGIENCE_HEADER ", "PLEDGEALLEGIENCE_1 " + S(), "PLEDGEALLEGIENCE_2", "PLEDGEALLEGIENCE_3",
               "PLEDGEALLEGIENCE_4 " + date_, "", ""}},
        {473, {"OFFERMARRIGE_HEADER ", "OFFERMARRIGE_1 " + S(), "OFFERMARRIGE_2", "OFFERMARRIGE_3 " + bride,
               "OFFERMARRIGE_4", "OFFERMARRIGE_5 " + groom, "OFFERMARRIGE_6 " + date_}},
        {475, {"REVOKE_TITLE_HEADER ", "REVOKE_TITLE_1", "REVOKE_TITLE_2 " + S(), "REVOKE_TITLE_3",
               "REVOKE_TITLE_4 " + title, "REVOKE_TITLE_5", "REVOKE_TITLE_6 " + date_}},
    };
    for (const auto& c : cases) {
        CRequest::QuestionLines lines;
        Make(c.type)->GetQuestionTexts(lines);
        EXPECT_EQ(lines, c.lines) << c.type;
    }
}

TEST_F(RequestTextTest, EachKindSaysWhereItStandsInOneLine)
{
    const std::string title = title_->GetFullName(ReceiverRuler());
    // The key names do not follow the kinds closely: 471 uses PLEDGE_VASSAL_INFO and 472 uses
    // PLEDGE_CURR_INFO. The receiver's name comes first except for 475, which starts with the
    // title.
    const struct {
        std::uint32_t type;
        std::string line;
    } cases[] = {
        {476, "OFFERALLIANCE_CURR_INFO " + R() + " " + date_},
        {474, "PEACE_CURR_INFO " + R() + " " + date_},
        {469, "MOBHOST_CURR_INFO " + R() + " " + date_},
        {471, "PLEDGE_VASSAL_INFO " + R() + " " + date_},
        {472, "PLEDGE_CURR_INFO " + R() + " " + date_},
        {473, "PLEDGE_MARRIAGE_INFO " + R() + " " + bride_->GetFullName() + " " + groom_->GetFullName() + " " + date_},
        {475, "REVOKE_CURR_INFO " + title + " " + R() + " " + date_},
    };
    for (const auto& c : cases) {
        // The starting text proves that the line replaces what was there instead of being added to
        // it.
        std::string text = "what was there";
        Make(c.type)->GetCurrentInfo(text);
        EXPECT_EQ(text, c.line) << c.type;
    }
}

TEST_F(RequestTextTest, APeaceOfferSaysNothingWithoutTheRulerItNames)
{
    // The request is made while both rulers are in place and they are taken away afterwards, so
    // the texts must cope with a ruler who vanished since. The current information then leaves the
    // caller's string untouched, and the question lines all stay empty.
    const std::unique_ptr<CRequest> peace = Make(474);
    receiver_->SetRuler(nullptr);
    std::string text = "what was there";
    peace->GetCurrentInfo(text);
    EXPECT_EQ(text, "what was there");

    sender_->SetRuler(nullptr);
    CRequest::QuestionLines lines;
    peace->GetQuestionTexts(lines);
    EXPECT_EQ(lines, CRequest::QuestionLines{});
}

TEST_F(RequestTextTest, TheSenderIsToldTheRequestIsOnItsWay)
{
    // The sender's country is put under the local player, to whom the notice is shown. The whole
    // list is compared, so exactly one message may appear: type 88 for slot 5, with the empty
    // header text, the receiver's name and the answer date.
    SetCountryController(kSender, kLocalPlayerController);
    Make(476)->NotifySent();
    EXPECT_EQ(PostedMessages(), (std::vector<PostedMessage>{{88, kSender, {"", R(), date_}}}));
}

// Only the answer 1 counts as yes. The value 2 is tried beside 0 to show that an unknown answer is
// told as a refusal and not passed over. The names also have an order to keep: the marriage
// message gives the groom before the bride, the reverse of the question, and 475 names the title
// where most others name the sender's ruler.
TEST_F(RequestTextTest, EveryAnswerButYesShowsTheNoMessage)
{
    SetCountryController(kSender, kLocalPlayerController);
    const std::string title = title_->GetFullName(ReceiverRuler());
    const struct {
        std::uint32_t type;
        std::int32_t yes;
        std::int32_t no;
        std::vector<std::string> texts;
    } cases[] = {
        {469, 14, 15, {"", R(), S()}},
        {471, 43, 46, {"", R(), S()}},
        {472, 50, 53, {"", R(), S()}},
        {474, 64, 65, {"", R(), S()}},
        {475, 67, 68, {"", R(), title}},
        {476, 70, 71, {"", R(), S()}},
        // The player's own marriage offer (involvement 0).
        {473, 57, 60, {"", R(), groom_->GetFullName(), bride_->GetFullName()}},
    };
    for (const auto& c : cases) {
        for (const std::int32_t answer : {1, 0, 2}) {
            // Each comparison covers the whole list, so the messages of the previous answer have
            // to go first.
            PostedMessages().clear();
            Make(c.type)->ShowAnswer(answer);
            EXPECT_EQ(PostedMessages(), (std::vector<PostedMessage>{{answer == 1 ? c.yes : c.no, kSender, c.texts}}))
                << c.type << " answered " << answer;
        }
    }
}

// The message type is a base plus the player's involvement: 57 for yes and 60 for no. The sender's
// own player gets 57 or 60, his liege in slot 7 gets 58 or 61, and an outsider in slot 9 gets 59
// or 62.
TEST_F(RequestTextTest, AMarriageAnswerIsToldByHowNearTheMatchIsToThePlayer)
{
    CTQCountry& liege = Place(7);
    CTQCountry& stranger = Place(9);
    rulerTitles_.MakeVassal(SenderRuler(), liege.GetRuler());
    const struct {
        std::int32_t player;
        std::int32_t yes;
        std::int32_t no;
    } cases[] = {{kSender, 57, 60}, {7, 58, 61}, {9, 59, 62}};
    (void)stranger;
    for (const auto& c : cases) {
        ResetCountryControl();
        SetCountryController(c.player, kLocalPlayerController);
        for (const std::int32_t answer : {1, 0}) {
            PostedMessages().clear();
            Make(473)->ShowAnswer(answer);
            // This one is fatal because the next line reads the first message, which must exist.
            ASSERT_EQ(PostedMessages().size(), 1U);
            EXPECT_EQ(PostedMessages()[0].type, answer == 1 ? c.yes : c.no) << c.player;
        }
    }
}

} // namespace

namespace {

// These counts repeat those in RequestTextTest's table for the questions and information lines, so
// a request that gains an argument needs both changed. For messages the first line's count leaves
// out the empty header text: an accepted marriage passes four texts, hence 1 for the header and 3
// for the line.
TEST(RequestDemoDataTest, TheDemoTextsHoldEveryKeyWithTheArgumentsTheRequestsPass)
{
    // Questions and current information by their keys' own arguments; each message's
    // header takes the empty first text, its first line the rest.
    const struct {
        const char* key;
        int texts;
    } keys[] = {
        {"OFFERALLIANCE_HEADER", 1}, {"OFFERALLIANCE_1", 1}, {"OFFERALLIANCE_2", 0}, {"OFFERALLIANCE_3", 0},
        {"OFFERALLIANCE_4", 1}, {"SUE_FOR_PEACE_HEADER", 1}, {"SUE_FOR_PEACE_1", 1}, {"SUE_FOR_PEACE_2", 0},
        {"SUE_FOR_PEACE_3", 0}, {"SUE_FOR_PEACE_4", 1}, {"MOBHOST_HEADER", 1}, {"MOBHOST_1", 1}, {"MOBHOST_2", 1},
        {"MOBHOST_3", 0}, {"MOBHOST_4", 1}, {"OFFERVASSALIZATION_HEADER", 1}, {"OFFERVASSALIZATION_1", 1},
        {"OFFERVASSALIZATION_2", 1}, {"OFFERVASSALIZATION_3", 0}, {"OFFERVASSALIZATION_4", 1},
        {"PLEDGEALLEGIENCE_HEADER", 1}, {"PLEDGEALLEGIENCE_1", 1}, {"PLEDGEALLEGIENCE_2", 0},
        {"PLEDGEALLEGIENCE_3", 0}, {"PLEDGEALLEGIENCE_4", 1}, {"OFFERMARRIGE_HEADER", 1}, {"OFFERMARRIGE_1", 1},
        {"OFFERMARRIGE_2", 0}, {"OFFERMARRIGE_3", 1}, {"OFFERMARRIGE_4", 0}, {"OFFERMARRIGE_5", 1},
        {"OFFERMARRIGE_6", 1}, {"REVOKE_TITLE_HEADER", 1}, {"REVOKE_TITLE_1", 0}, {"REVOKE_TITLE_2", 1},
        {"REVOKE_TITLE_3", 0}, {"REVOKE_TITLE_4", 1}, {"REVOKE_TITLE_5", 0}, {"REVOKE_TITLE_6", 1},
        {"POPUP_PEACE_WHITE", 0}, {"OFFERALLIANCE_CURR_INFO", 2}, {"PEACE_CURR_INFO", 2}, {"MOBHOST_CURR_INFO", 2},
        {"PLEDGE_VASSAL_INFO", 2}, {"PLEDGE_CURR_INFO", 2}, {"PLEDGE_MARRIAGE_INFO", 4}, {"REVOKE_CURR_INFO", 3},
        {"REQUESTSENT_HEADER", 1}, {"REQUESTSENT_1", 2}, {"MOBHOSTACC_HEADER", 1}, {"MOBHOSTACC_1", 2},
        {"MOBHOSTDEC_HEADER", 1}, {"MOBHOSTDEC_1", 2}, {"PLAYEROFFERVASSALIZATIONACCEPT_HEADER", 1},
        {"PLAYEROFFERVASSALIZATIONACCEPT_1", 2}, {"PLAYEROFFERVASSALIZATIONDECLINE_HEADER", 1},
        {"PLAYEROFFERVASSALIZATIONDECLINE_1", 2}, {"PLAYERPLEDGEALLEGIENCEACCEPT_HEADER", 1},
        {"PLAYERPLEDGEALLEGIENCEACCEPT_1", 2}, {"PLAYERPLEDGEALLEGIENCEDECLINE_HEADER", 1},
        {"PLAYERPLEDGEALLEGIENCEDECLINE_1", 2}, {"PLAYEROFFERMARRIGEACCEPT_HEADER", 1},
        {"PLAYEROFFERMARRIGEACCEPT_1", 3}, {"REALMOFFERMARRIGEACCEPT_HEADER", 1}, {"REALMOFFERMARRIGEACCEPT_1", 3},
        {"OTHEROFFERMARRIGEACCEPT_HEADER", 1}, {"OTHEROFFERMARRIGEACCEPT_1", 3},
        {"PLAYEROFFERMARRIGEDECLINE_HEADER", 1}, {"PLAYEROFFERMARRIGEDECLINE_1", 3},
        {"REALMOFFERMARRIGEDECLINE_HEADER", 1}, {"REALMOFFERMARRIGEDECLINE_1", 3},
        {"OTHEROFFERMARRIGEDECLINE_HEADER", 1}, {"OTHEROFFERMARRIGEDECLINE_1", 3}, {"SUEFORPEACEACCEPT_HEADER", 1},
        {"SUEFORPEACEACCEPT_1", 2}, {"SUEFORPEACEDECLINE_HEADER", 1}, {"SUEFORPEACEDECLINE_1", 2},
        {"REVOKETITLEACCEPT_HEADER", 1}, {"REVOKETITLEACCEPT_1", 2}, {"REVOKETITLEDECLINE_HEADER", 1},
        {"REVOKETITLEDECLINE_1", 2}, {"PLAYEROFFERALLIANCEACCEPT_HEADER", 1}, {"PLAYEROFFERALLIANCEACCEPT_1", 2},
        {"PLAYEROFFERALLIANCEDECLINE_HEADER", 1}, {"PLAYEROFFERALLIANCEDECLINE_1", 2},
    };
    std::vector<DemoTextKey> demo;
    for (const auto& k : keys) {
        // Each argument is declared as text, so a key with a count of 2 expects two strings, and
        // one with 0 expects none.
        demo.push_back({k.key, std::vector<TextArgument>(static_cast<std::size_t>(k.texts), TextArgument::kText)});
    }
    ExpectDemoTexts(demo);
}

} // namespace
