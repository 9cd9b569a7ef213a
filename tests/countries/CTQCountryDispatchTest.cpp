/** @file CTQCountryDispatchTest.cpp Tests of the country's entry for events: which handler each type reaches, the requests and their answers. */
#include "countries/CTQCountry.h"

#include "countries/CRequest.h"
#include "countries/CTQRebels.h"
#include "countries/CountryTable.h"
#include "events/DiplomacyEvents.h"
#include "events/GenericEvents.h"
#include "military/CTQUnit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

/// What a recording handler answers: neither 0 nor 3, so a result passed on unchanged shows.
constexpr int kHandled = 5;
// Differs from kHandled and from kAnswerTaken, so a test that sees 7 come out of HandleEvent knows
// the result came from HandleRequest and not from an ordinary handler or from HandleResponse.
constexpr int kRequestTaken = 7;
constexpr int kAnswerTaken = 8;

/// A country that notes which handler each event reached and whether it was handed the
/// event; it keeps the requests handed to it.
class RecordingCountry : public CTQCountry {
public:
    using CTQCountry::CTQCountry;

    // One call of HandleResponse. The request is a bare pointer that owns nothing; the tests
    // compare its address and do not read through it.
    struct Answer {
        CRequest* request;
        std::int32_t answer;
    };

// Defines an override that notes its own name: #Handler turns the method name into the text stored
// in calls, so the names in the test table must match the methods letter for letter. Because of
// override, a name that is not a virtual method of the base with this signature does not compile.
#define RECORD(Handler) \
    int Handler(CTQEvent* event) override { return Note(#Handler, event); }
    RECORD(TimerDay)
    RECORD(TimerMonth)
    RECORD(TimerYear)
    RECORD(TimerTickLoop)
    RECORD(OnUnitDelete)
    RECORD(OnRenameObject)
    RECORD(OnDisbandUnit)
    RECORD(OnGameStarted)
    RECORD(OnTransferAllArmies)
    RECORD(OnCreateArmy)
    RECORD(OnCreateDivision)
    RECORD(OnAddDivision)
    RECORD(OnKillDivision)
    RECORD(OnRemoveDivision)
    RECORD(OnReinforceDivision)
    RECORD(OnProvChangeControl)
    RECORD(OnProvChangeOwner)
    RECORD(OnProvBattleWon)
    RECORD(OnProvBattleLost)
    RECORD(OnProvSiegeWon)
    RECORD(OnProvSiegeLost)
    RECORD(OnDiplomaticEvent)
    RECORD(OnChangeModifier)
    RECORD(OnExecuteEvent)
    RECORD(OnCreateCountry)
    RECORD(OnSetSendDate)
    RECORD(OnSwitchAllegiance)
    RECORD(OnWeDeclareWar)
    RECORD(OnTheyDeclareWar)
    RECORD(OnJoinWar)
    RECORD(OnExecSetAnnexation)
    RECORD(OnExecSetupWar)
    RECORD(OnSendGift)
    RECORD(OnChangeBudget)
    RECORD(OnChangeTag)
    RECORD(OnAddCore)
    RECORD(OnRemoveCore)
    RECORD(OnCheckEcoData)
    RECORD(OnEventChance)
    RECORD(OnPeace)
    RECORD(OnRebelSpawnRate)
    RECORD(OnWinSiege)
    RECORD(OnSetProvReligion)
    RECORD(OnSetProvCulture)
    RECORD(OnAssassinate)
    RECORD(OnNewRuler)
    RECORD(OnCreateRandomCousin)
    RECORD(OnMobilizeHost)
    RECORD(OnMobilizeProvince)
    RECORD(OnStartBuildingProvinceImprovement)
    RECORD(OnCancelBuildingProvinceImprovement)
    RECORD(OnCreateProvinceImprovement)
    RECORD(OnDestroyProvinceImprovement)
    RECORD(OnAddAdvance)
    RECORD(OnRemoveAdvance)
    RECORD(OnChangePeasantNoblesPrivileges)
    RECORD(OnChangeBurgherClergyPrivileges)
    RECORD(OnInstituteLaw)
    RECORD(OnSetDevelopmentFocus)
    RECORD(OnAddProvinceEffect)
    RECORD(OnRemoveProvinceEffect)
    RECORD(OnGrantTitle)
    RECORD(OnGrabTitle)
    RECORD(OnUsurpTitle)
    RECORD(OnClaimTitle)
    RECORD(OnCreateBishopry)
    RECORD(OnStartCrusades)
#undef RECORD

    int OnSetGodmode(std::uint32_t on) override { return Note("OnSetGodmode " + std::to_string(on), nullptr); }
    // This handler and the next take no event, so null is noted for them; the table marks such
    // cases with withEvent false.
    int OnCrusadesLost() override { return Note("OnCrusadesLost", nullptr); }
    int OnCrusadesWon() override { return Note("OnCrusadesWon", nullptr); }

    // Replaces the base handling, so the request stays alive for the test to inspect instead of
    // being deleted on arrival.
    int HandleRequest(CRequest* request) override
    {
        // The country takes ownership here: the raw pointer goes straight into a unique_ptr and is
        // freed together with the country.
        handed.emplace_back(request);
        return kRequestTaken;
    }
    int HandleResponse(CRequest* request, std::int32_t answer) override
    {
        // Only the address and the answer are noted; unlike the requests in handed, this one is
        // not taken over.
        answers.push_back({request, answer});
        return kAnswerTaken;
    }

    // Grows in step with events: Note appends to both, so calls[i] and events[i] describe the same
    // call.
    std::vector<std::string> calls;
    /// The event each handler was handed; null for the handlers called without one.
    std::vector<const CTQEvent*> events;
    // Owns the requests passed to HandleRequest, in order of arrival.
    std::vector<std::unique_ptr<CRequest>> handed;
    std::vector<Answer> answers;

private:
    // Every recording handler ends here. Returning the one value kHandled lets a test check that
    // the dispatcher passes a handler's result on unchanged, whichever handler it was.
    int Note(const std::string& handler, const CTQEvent* event)
    {
        calls.push_back(handler);
        events.push_back(event);
        return kHandled;
    }
};

/// A unit that notes the events it is offered and answers as it is told.
class RecordingUnit : public CTQUnit {
public:
    // The journal is held by reference and may be shared by several units, which is how the order
    // among them becomes visible; it must outlive the unit.
    RecordingUnit(std::vector<std::string>& journal, std::string name, int result)
        : journal_(journal), name_(std::move(name)), result_(result)
    {
    }
    int HandleEvent(CTQEvent*) override
    {
        journal_.push_back(name_);
        // A result other than 0 means the unit took the event, and the country then offers it to
        // no further unit.
        return result_;
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
    int result_;
};

// Builds an event that carries a type and, for the tick alone, a date. The caller owns it; in a
// call such as HandleEvent(Event(22).get()) the temporary lives until the end of the full
// expression, so the pointer stays valid for the whole call.
std::unique_ptr<CTQEvent> Event(std::uint32_t type)
{
    auto event = std::make_unique<CTQGenericEvent>();
    event->SetType(type);
    if (type == 25) {
        // The day step's tick, dated today: the frame's reaches no handler.
        event->SetDate(CDate(0, 0, 1066));
    }
    return event;
}

/// A request of a kind (476: alliance) with the id, sent by one country to another.
std::unique_ptr<CTQEvent> RequestEvent(std::uint32_t type, CTQID id, std::int32_t sender, std::int32_t receiver)
{
    using D = CTQSimpleRequestEventData;
    auto event = std::make_unique<CTQSimpleRequestEvent>();
    event->SetType(type);
    // The receiving country is given twice: here as the address of the event, and below as a data
    // field from which the request gets its receiver.
    event->SetReceiver(CTQID{3, receiver});
    event->Set(D::request, id);
    event->Set(D::sender, sender);
    event->Set(D::receiver, receiver);
    event->Set(D::date, CDate(4, 5, 1100));
    return event;
}

// An answer names its request by id alone. No receiver is set, since the tests hand the event
// directly to the country that sent the request.
std::unique_ptr<CTQEvent> ResponseEvent(CTQID id, std::int32_t answer)
{
    auto event = std::make_unique<CTQResponseEvent>();
    event->SetType(467);
    event->Set(CTQResponseEventData::request, id);
    event->Set(CTQResponseEventData::answer, answer);
    return event;
}

// Copies the pointers of the requests a country still waits for, oldest first. They remain the
// country's own and are valid only while it keeps them.
std::vector<CRequest*> Pending(CTQCountry& country)
{
    std::vector<CRequest*> requests;
    for (CRequest* request : country.GetRequests()) {
        requests.push_back(request);
    }
    return requests;
}

TEST(CTQCountryDispatchTest, EachTypeOfTheTablesReachesItsHandlerOrIsTakenByTheDispatcher)
{
    struct Case {
        std::uint32_t type;
        const char* handler; ///< null where the dispatcher takes the event itself
        // False where the handler is called without the event; not looked at where handler is
        // null.
        bool withEvent;
    };
    // The texts are what Note receives. Types 166 and 167 share one handler, so the argument is
    // part of the text: "OnSetGodmode 1" against "OnSetGodmode 0".
    const Case cases[] = {
        {22, "TimerDay", true},
        {23, "TimerMonth", true},
        {24, "TimerYear", true},
        {25, "TimerTickLoop", true},
        {51, "OnUnitDelete", true},
        {56, "OnRenameObject", true},
        {62, "OnDisbandUnit", true},
        {74, "OnGameStarted", true},
        {84, "OnTransferAllArmies", true},
        {100, "OnCreateArmy", true},
        {104, "OnCreateDivision", true},
        {105, "OnAddDivision", true},
        {106, "OnKillDivision", true},
        {107, "OnRemoveDivision", true},
        {109, "OnReinforceDivision", true},
        {111, "OnProvChangeControl", true},
        {112, "OnProvChangeOwner", true},
        {113, "OnProvBattleWon", true},
        {114, "OnProvBattleLost", true},
        {115, "OnProvSiegeWon", true},
        {116, "OnProvSiegeLost", true},
        {125, "OnDiplomaticEvent", true},
        {128, "OnChangeModifier", true},
        {149, "OnExecuteEvent", true},
        {156, "OnCreateCountry", true},
        {164, "OnSetSendDate", true},
        {165, "OnSwitchAllegiance", true},
        {166, "OnSetGodmode 1", false},
        {167, "OnSetGodmode 0", false},
        {184, "OnWeDeclareWar", true},
        {185, "OnTheyDeclareWar", true},
        {188, "OnJoinWar", true},
        {203, "OnExecSetAnnexation", true},
        {216, "OnExecSetupWar", true},
        {222, "OnSendGift", true},
        {229, "OnChangeBudget", true},
        {231, "OnChangeTag", true},
        {248, "OnAddCore", true},
        {249, "OnRemoveCore", true},
        {275, "OnCheckEcoData", true},
        {323, "OnEventChance", true},
        {378, "OnPeace", true},
        {415, "OnRebelSpawnRate", true},
        {421, "OnWinSiege", true},
        {434, "OnSetProvReligion", true},
        {436, "OnSetProvCulture", true},
        {440, "OnAssassinate", true},
        {441, "OnNewRuler", true},
        {443, "OnCreateRandomCousin", true},
        {445, "OnMobilizeHost", true},
        {446, "OnMobilizeProvince", true},
        {447, "OnStartBuildingProvinceImprovement", true},
        {448, "OnCancelBuildingProvinceImprovement", true},
        {449, "OnCreateProvinceImprovement", true},
        {450, "OnDestroyProvinceImprovement", true},
        {451, "OnAddAdvance", true},
        {452, "OnRemoveAdvance", true},
        {453, "OnChangePeasantNoblesPrivileges", true},
        {454, "OnChangeBurgherClergyPrivileges", true},
        {463, "OnInstituteLaw", true},
        {465, "OnSetDevelopmentFocus", true},
        {481, "OnAddProvinceEffect", true},
        {482, "OnRemoveProvinceEffect", true},
        {484, "OnGrantTitle", true},
        {485, "OnGrabTitle", true},
        {486, "OnUsurpTitle", true},
        {487, "OnClaimTitle", true},
        {488, "OnCreateBishopry", true},
        {491, "OnStartCrusades", true},
        {492, "OnCrusadesLost", false},
        {493, "OnCrusadesWon", false},
        {274, nullptr, false},
        {490, nullptr, false},
        {494, nullptr, false},
    };
    for (const Case& c : cases) {
        // A new country for each case, so that calls, events and the inheritance flag start out
        // clear and nothing carries over from the type before.
        RecordingCountry country(7);
        std::vector<std::string> offers;
        // The unit is there to prove a negative: an event that has a handler, or that the
        // dispatcher takes itself, must not be offered to the armies as well.
        RecordingUnit unit(offers, "unit", 0);
        country.GetUnits().AddTail(&unit);
        // Kept in a variable because its address is compared below with the one the handler was
        // given.
        const auto event = Event(c.type);

        const int result = country.HandleEvent(event.get());
        if (c.handler != nullptr) {
            EXPECT_EQ(result, kHandled) << c.type;
            EXPECT_EQ(country.calls, std::vector<std::string>{c.handler}) << c.type;
            // Asserted rather than expected, as the next line reads element 0.
            ASSERT_EQ(country.events.size(), 1U) << c.type;
            EXPECT_EQ(country.events[0], c.withEvent ? event.get() : nullptr) << c.type;
        } else {
            // 3 is the dispatcher's own result for an event it takes without a handler. It differs
            // from kHandled, so the two ways cannot be confused.
            EXPECT_EQ(result, 3) << c.type;
            EXPECT_TRUE(country.calls.empty()) << c.type;
        }
        // Checked for each type, not just for 494, to show that 494 sets the flag and that no
        // other type in the table does.
        EXPECT_EQ(country.WillInherit(), c.type == 494) << c.type;
        EXPECT_TRUE(offers.empty()) << c.type;
    }
}

TEST(CTQCountryDispatchTest, OtherTypesAreOfferedToTheUnitsInOrderAndGiveZero)
{
    struct Case {
        std::uint32_t type;
        // Names of the units reached, in order; empty where the event stops at the country.
        std::vector<std::string> offered;
    };
    // 21 and 495 lie just outside the table, 470 is a request type without a kind,
    // 467 answers a request the country does not wait for, 300 has no case; the host's
    // investment and maintenance changes (143, 178) have no handler of the country either.
    const Case cases[] = {
        {21, {"first", "second"}},  {495, {"first", "second"}}, {470, {"first", "second"}},
        {467, {"first", "second"}}, {300, {"first", "second"}}, {0xFFFFFFFFU, {"first", "second"}},
        {143, {"first", "second"}}, {178, {"first", "second"}}, {72, {}},
    };
    for (const Case& c : cases) {
        RecordingCountry country(7);
        std::vector<std::string> offers;
        RecordingUnit first(offers, "first", 0);
        // This unit answers 3, which ends the offering: "third" appears in no expected list. The 3
        // is not passed on either, as HandleEvent still gives 0.
        RecordingUnit second(offers, "second", 3);
        RecordingUnit third(offers, "third", 0);
        for (RecordingUnit* unit : {&first, &second, &third}) {
            country.GetUnits().AddTail(unit);
        }
        // Type 467 needs a real response event that carries a request id. This country has sent no
        // request, so the id matches nothing and the event falls through to the units.
        const auto event = c.type == 467 ? ResponseEvent(CTQID{4713, 1}, 1) : Event(c.type);
        event->SetType(c.type);
        EXPECT_EQ(country.HandleEvent(event.get()), 0) << c.type;
        EXPECT_EQ(offers, c.offered) << c.type;
        EXPECT_TRUE(country.calls.empty()) << c.type;
    }
}

TEST(CTQCountryDispatchTest, GodmodeIsSetAndClearedByItsTwoEvents)
{
    // A plain country is needed here: RecordingCountry overrides OnSetGodmode and would only note
    // the call without changing the flag.
    CTQCountry country(7);
    EXPECT_FALSE(country.HasGodmode());
    country.HandleEvent(Event(166).get());
    EXPECT_TRUE(country.HasGodmode());
    country.HandleEvent(Event(167).get());
    EXPECT_FALSE(country.HasGodmode());
}

TEST(CTQCountryDispatchTest, TheRebelsManageTheirUnitsWhenTheirMonthBegins)
{
    // Counts the calls of ManageUnits in place of the real work. The day event (22) must leave the
    // count at 0 and the month event (23) must raise it to 1.
    class Rebels : public CTQRebels {
    public:
        void ManageUnits() override { ++managed; }
        int managed = 0;
    };
    Rebels rebels;
    rebels.HandleEvent(Event(22).get());
    EXPECT_EQ(rebels.managed, 0);
    rebels.HandleEvent(Event(23).get());
    EXPECT_EQ(rebels.managed, 1);
}

/// The sender and the receiver of requests in their slots of the country table.
class CountryRequestTest : public ::testing::Test {
protected:
    static constexpr CTQID kRequestId{4713, 77};

    CountryRequestTest()
    {
        // The table is shared by the whole program, so entries left by an earlier test are dropped
        // before the two countries are entered. Slots other than 5 and 6 are then empty, which the
        // tests rely on.
        ClearCountryTable();
        SetCountryAt(5, &sender_);
        SetCountryAt(6, &receiver_);
    }
    // The body runs before the members are destroyed, so the table lets go of both countries while
    // they still exist.
    ~CountryRequestTest() override { ClearCountryTable(); }

    RecordingCountry sender_{5};
    RecordingCountry receiver_{6};
};

TEST_F(CountryRequestTest, ARequestLeavesOneCopyAtTheSenderAndHandsAnotherToTheReceiver)
{
    const auto event = RequestEvent(476, kRequestId, 5, 6);
    // The event goes only to the receiver. The copy at the sender appears as a side effect, the
    // sender being found through slot 5 of the country table.
    EXPECT_EQ(receiver_.HandleEvent(event.get()), kRequestTaken);

    const std::vector<CRequest*> pending = Pending(sender_);
    ASSERT_EQ(pending.size(), 1U);
    ASSERT_EQ(receiver_.handed.size(), 1U);
    const CRequest* handed = receiver_.handed[0].get();
    // Two separate objects are required because each has its own owner: the sender keeps one until
    // the answer, while the receiver may delete the other at once.
    EXPECT_NE(handed, pending[0]);
    // The cast gives both elements the same type; a braced list of const and non-const pointers
    // would leave the loop's type undeducible.
    for (const CRequest* request : {handed, static_cast<const CRequest*>(pending[0])}) {
        EXPECT_EQ(request->GetId(), kRequestId);
        EXPECT_EQ(request->GetSender(), 5);
        EXPECT_EQ(request->GetReceiver(), 6);
    }
    // The roles do not mix: the receiver waits for no answer, and the sender is not asked its own
    // request.
    EXPECT_TRUE(Pending(receiver_).empty());
    EXPECT_TRUE(sender_.handed.empty());
}

TEST_F(CountryRequestTest, ARequestBetweenCountriesThatAreNotRealIsNoRequest)
{
    // The rebels' slot and an empty slot: no request object, so the units have it.
    for (const std::int32_t sender : {1422, 8}) {
        // Slot 1422 is filled, so that sender is refused although a country stands there; slot 8
        // is refused because nothing does.
        CTQCountry rebels(1422);
        SetCountryAt(1422, &rebels);
        std::vector<std::string> offers;
        RecordingUnit unit(offers, "unit", 0);
        receiver_.GetUnits().AddTail(&unit);
        // The result is 0, as for any event without a handler, and not kRequestTaken.
        EXPECT_EQ(receiver_.HandleEvent(RequestEvent(476, kRequestId, sender, 6).get()), 0) << sender;
        EXPECT_EQ(offers, std::vector<std::string>{"unit"}) << sender;
        EXPECT_TRUE(receiver_.handed.empty()) << sender;
        EXPECT_TRUE(rebels.GetRequests().IsEmpty()) << sender;
        // The receiver belongs to the fixture and outlives this pass of the loop, but the unit
        // does not, so it must leave the list before it is destroyed.
        receiver_.GetUnits().RemoveAll();
    }
}

TEST_F(CountryRequestTest, AnAnswerTakesTheLaterOfTwoRequestsWithItsId)
{
    // Both requests carry the same id and the same data, so only their addresses, taken below, can
    // tell them apart.
    receiver_.HandleEvent(RequestEvent(476, kRequestId, 5, 6).get());
    receiver_.HandleEvent(RequestEvent(476, kRequestId, 5, 6).get());
    const std::vector<CRequest*> pending = Pending(sender_);
    ASSERT_EQ(pending.size(), 2U);

    EXPECT_EQ(sender_.HandleEvent(ResponseEvent(kRequestId, 1).get()), kAnswerTaken);
    ASSERT_EQ(sender_.answers.size(), 1U);
    // pending[1] was added last, so the search by id must prefer the newest match; a search from
    // the front would give pending[0].
    EXPECT_EQ(sender_.answers[0].request, pending[1]);
    EXPECT_EQ(sender_.answers[0].answer, 1);
    // One answer settles one request. The earlier one goes on waiting, and a further answer with
    // the same id could still find it.
    EXPECT_EQ(Pending(sender_), std::vector<CRequest*>{pending[0]});
}

TEST_F(CountryRequestTest, AnAnswerToARequestThatIsNoLongerValidOnlyDropsIt)
{
    receiver_.HandleEvent(RequestEvent(476, kRequestId, 5, 6).get());
    // The order matters: the request can be made only while both countries are in the table.
    // Emptying slot 6 afterwards makes the waiting request invalid.
    SetCountryAt(6, nullptr);
    // The dropped request is deleted: the leak check would find it otherwise.
    EXPECT_EQ(sender_.HandleEvent(ResponseEvent(kRequestId, 1).get()), 0);
    // HandleResponse must not be called for an invalid request, yet the request must leave the
    // list, or it would wait for ever.
    EXPECT_TRUE(sender_.answers.empty());
    EXPECT_TRUE(Pending(sender_).empty());
}

TEST_F(CountryRequestTest, APlainCountryDeletesTheRequestItIsHanded)
{
    // The leak check finds the handed copy if the country keeps it.
    CTQCountry plain(9);
    // The receiver has to be in the table too; otherwise the request would count as not valid and
    // would not reach HandleRequest.
    SetCountryAt(9, &plain);
    // A plain CTQCountry is used because RecordingCountry would keep the request. The 3 is the
    // base HandleRequest's result passed through.
    EXPECT_EQ(plain.HandleEvent(RequestEvent(476, kRequestId, 5, 9).get()), 3);
    // The sender's copy is untouched by the deletion at the receiver and still waits for its
    // answer.
    EXPECT_EQ(Pending(sender_).size(), 1U);
}

} // namespace
