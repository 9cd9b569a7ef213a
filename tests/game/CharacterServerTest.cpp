/** @file CharacterServerTest.cpp The character server behind the host channel {2, 10}: its table of requests, the plots, who may ask, and the day of the living. */
#include "realm/CCharacterServer.h"

#include "ai/CTQAI.h"
#include "core/CSimpleScore.h"
#include "core/DiplomacyCheat.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"
#include "game/CTQGlobal.h"
#include "game/CTQServer.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/PapalCountry.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

/// Gold enough for any plot of these tests.
constexpr float kPlotPurse = 100000.0F;

/// What reached characters at once and what the server queued, in order.
std::vector<std::string> g_seen;

// Gives an id as text, for example "(10,3)" for type 10 and number 3. The recorded rows and the
// expected ones are both built with it, so the two can be compared as whole strings.
std::string Describe(CTQID id)
{
    return "(" + std::to_string(id.type) + "," + std::to_string(id.number) + ")";
}

/// A character that notes the events that reach him and counts his days.
class RecordingCharacter : public CCharacter {
public:
    // The note is taken before the base class handles the event, so whatever the handling sets off
    // comes later in g_seen. The base call must stay: the tests that run a queued impregnation
    // with ExecuteDue rely on the real effect on the character.
    int HandleEvent(CTQEvent* event) override
    {
        g_seen.push_back("ran " + std::to_string(event->GetType()) + " at " + Describe(GetId()));
        return CCharacter::HandleEvent(event);
    }
    // Counts the day in place of the base class's own daily work, which is not called here. A day
    // sent by a test therefore changes nothing but the counter.
    int TimerDay(CTQEvent*) override
    {
        ++days;
        return 0;
    }
    int days = 0;
};

/// The slot that the other machine of the tests plays from, and its country.
constexpr std::int32_t kClientSlot = 3;
// SetUp puts the duchy at this slot, so the duke is the ruler whom the client slot plays.
constexpr std::int32_t kClientCountry = 1264;

// Sets up a small world for each test: a kingdom at 1263 and a duchy at 1264, each with a ruler
// rich enough to plot. Much of what it touches is global (clock, scheduler, tables, session
// queries, the plot switch), so whatever a test changes there has to be undone in TearDown.
class CharacterServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_seen.clear();
        InitIdRegistries(CTQID{}, 0);
        // The clock is given the address of a member of the fixture, which is why TearDown sets it
        // back to null before the fixture is destroyed.
        SetClockDate(&today_);
        CreateScheduler();
        CreateServer();
        global_ = CreateGlobal();
        // Connects the server to the game: with null set here instead, requests to the server's id
        // go unanswered and the daily receiver for characters is empty, as a later test checks.
        global_->SetCharacterServer(server_.get());
        CreatePapacy();
        kingdom_ = Country(1263);
        duchy_ = Country(kClientCountry);
        // The first call of Person, so the king is (10,1) and the duke after him (10,2).
        // Characters made by a test itself go on from (10,3).
        king_ = Person(kingdom_);
        kingdom_->SetRuler(king_);
        duke_ = Person(duchy_);
        duchy_->SetRuler(duke_);
        // A plot is sent only for a plotter who can pay for it.
        king_->AddScore(CSimpleScore(kPlotPurse, 0.0F, 0.0F));
        duke_->AddScore(CSimpleScore(kPlotPurse, 0.0F, 0.0F));
    }

    // Puts the global switches and queries back first, then takes the world down. The order
    // matters: the global object goes while the character server still lives, and the server goes
    // before the countries, because its characters leave the court lists of those countries as it
    // goes.
    void TearDown() override
    {
        SetDiplomacyCheat(false);
        SetSessionSlotQueries(SessionSlotQueries{});
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DeletePapacy();
        DeleteGlobal();
        // Does nothing if the test has already reset the server itself.
        server_.reset();
        DeleteServer();
        DeleteScheduler();
        countries_.clear();
        ClearTitleTable();
        ClearCountryTable();
        ClearIdRegistries();
        SetClockDate(nullptr);
        ResetSystemReceivers();
        g_seen.clear();
    }

    // Makes a country, keeps it in countries_ and enters it in the country table by slot. The
    // pointer returned stays valid when countries_ grows, since the vector moves only the owning
    // pointers and not the countries.
    CTQCountry* Country(std::int32_t slot)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
        return countries_.back().get();
    }

    /// A character of the server, registered under (10, n), at the court given.
    RecordingCharacter* Person(CTQCountry* court = nullptr)
    {
        // Allocated bare and handed to the server below; no test deletes it. The pointer must not
        // be used after server_ has been reset.
        auto* character = new RecordingCharacter;
        // Counts up before use, so numbers start at 1 and no two characters of a test share an id.
        character->SetId(CTQID{10, ++lastId_});
        character->SetCountry(court);
        server_->AddCharacter(character);
        return character;
    }

    /// Sends the request to the character server's id as the router does; what ran at
    /// once, then what waits in the queue. The queue is emptied.
    std::vector<std::string> Ask(CTQEvent* request)
    {
        // Also drops what was noted while the test was being set up, so the answer holds this
        // request alone.
        g_seen.clear();
        request->SetReceiver(kCharacterServerId);
        // The request is deleted here. A caller must set everything it needs on it, such as its
        // origin, before calling Ask, and must build a new event for each call.
        ProcessAndDeleteEvent(request);
        // Lists the waiting events without running them. Lines beginning with "ran" therefore come
        // from events that reached a character during the request itself.
        GetScheduler()->ForEach([](CTQEvent* event) {
            g_seen.push_back("queued " + std::to_string(event->GetType()) + " to " + Describe(event->GetReceiver()) +
                             (event->GetSendToNet() ? " for all" : " here"));
        });
        // The queued events are thrown away and never take effect. A test can ask for a death and
        // then use the same character as living; one that needs the effect must call
        // ProcessAndDeleteEvent and ExecuteDue itself.
        GetScheduler()->Clear();
        return g_seen;
    }

    // Later than the death date CDate(0, 0, 1099) that the tests give to characters meant to be
    // dead.
    CDate today_{10, 5, 1100};
    // Built together with the fixture, so it exists before SetUp runs; the characters are added to
    // it later through Person.
    std::unique_ptr<CCharacterServer> server_ = std::make_unique<CCharacterServer>();
    CTQGlobal* global_ = nullptr;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
    CTQCountry* kingdom_ = nullptr;
    CTQCountry* duchy_ = nullptr;
    RecordingCharacter* king_ = nullptr;
    RecordingCharacter* duke_ = nullptr;
    std::int32_t lastId_ = 0;
};

// Makes an event of class E and gives it its type number. The type is a separate argument because
// one class serves several requests: the float event is used for 377, 424, 431 and 433. The caller
// owns the result until ProcessAndDeleteEvent deletes it.
template <class E>
E* Request(std::uint32_t type)
{
    auto* event = new E;
    event->SetType(type);
    return event;
}

CTQEvent* FloatRequest(std::uint32_t type, CTQID character, float amount)
{
    auto* event = Request<CTQCharacterFloatEvent>(type);
    event->Set(CTQCharacterFloatEventData::amount, amount);
    event->Set(CTQCharacterFloatEventData::character, character);
    return event;
}

// Serves the requests that carry nothing but one id, such as 422, 489, 495 and 496, and also
// CTQEVT_KILL, which the tests use as a type that is no character request.
CTQEvent* IdRequest(std::uint32_t type, CTQID id)
{
    auto* event = Request<CTQIdEvent>(type);
    event->Set(CTQIdEventData::id, id);
    return event;
}

// Type 438 gives the trait and 439 takes it away; both carry the same two fields.
CTQEvent* TraitRequest(std::uint32_t type, CTQID character, std::int32_t trait)
{
    auto* event = Request<CTQCharacterTraitEvent>(type);
    event->Set(CTQCharacterTraitEventData::trait, trait);
    event->Set(CTQCharacterTraitEventData::character, character);
    return event;
}

// Names only the plotter and his target. Whether the plot succeeds (flag1) and whether it is
// exposed (flag2) is read by the tests from the event that the server queues in answer.
CTQEvent* PlotRequest(CTQID plotter, CTQID target)
{
    auto* event = Request<CTQAssassinateEvent>(CTQEVT_ASSASSINATE);
    event->Set(CTQAssassinateEventData::actor, plotter);
    event->Set(CTQAssassinateEventData::target, target);
    return event;
}

// Sends one request per row and compares the whole answer, so an additional event fails a row just
// as a missing one does. An empty answer means that the request was refused.
TEST_F(CharacterServerTest, EveryRequestBecomesItsEventForTheCharacterConcernedWhenItsCheckPasses)
{
    RecordingCharacter* wife = Person(kingdom_);
    wife->SetGender(CCharacter::kFemale);
    RecordingCharacter* dead = Person(kingdom_);
    // He is dead but still registered. That is the difference between him and nobody: a death
    // request for him is passed on, while one for an unregistered id is dropped.
    dead->SetDeathDate(CDate(0, 0, 1099));
    auto marriage = std::make_unique<CRelation>(CRelation::kMarriage, king_->GetId(), wife->GetId());
    // Both partners hold a bare pointer to the relation, which belongs to the local unique_ptr. It
    // has to be taken from both before the test ends.
    wife->AddRelation(marriage.get());
    king_->AddRelation(marriage.get());
    CTitle claimed(1100);
    SetTitleAt(1100, &claimed);
    const PapalCountry papal(king_);
    // Well beyond the numbers that Person hands out in this test, so no character is registered
    // under it.
    const CTQID nobody{10, 99};
    const CTQID wifeId = wife->GetId();
    const CTQID deadId = dead->GetId();
    const CTQID kingId = king_->GetId();

    // The father is the king in both rows. The row with deadId fails on two grounds, since that
    // character is dead and also unmarried; the next test takes the conditions one at a time.
    const auto impregnation = [&](CTQID mother) {
        auto* event = Request<CTQImpregnationEvent>(CTQEVT_IMPREGNATION);
        event->Set(CTQImpregnationEventData::first, mother);
        event->Set(CTQImpregnationEventData::second, kingId);
        event->Set(CTQImpregnationEventData::date, today_);
        return event;
    };
    // Refused for the wife although an impregnation row stands earlier in the table: Ask threw
    // that event away before it ran, so she is still not pregnant.
    const auto birth = [&](CTQID mother) {
        auto* event = Request<CTQBirthEvent>(CTQEVT_BIRTH);
        event->Set(CTQBirthEventData::first, mother);
        return event;
    };
    const auto death = [](CTQID character) {
        auto* event = Request<CTQDeathEvent>(CTQEVT_DEATH);
        event->Set(CTQDeathEventData::character, character);
        return event;
    };
    const auto court = [](CTQID character) {
        auto* event = Request<CTQChangeCourtPosEvent>(CTQEVT_CHANGE_COURT_POS);
        event->Set(CTQChangeCourtPosEventData::character, character);
        event->Set(CTQChangeCourtPosEventData::position, 3);
        return event;
    };
    // The table tries both edges of the index: 5 is accepted, 6 and -1 are refused.
    const auto religion = [](CTQID character, std::int32_t index) {
        auto* event = Request<CTQCharacterReligionEvent>(CTQEVT_SET_CHAR_RELIGION);
        event->Set(CTQCharacterReligionEventData::religion, index);
        event->Set(CTQCharacterReligionEventData::character, character);
        return event;
    };
    // The answer goes to the country in the second field, (3,1264), and not to the character. The
    // ruler in the first field must be alive.
    const auto newRuler = [](CTQID ruler) {
        auto* event = Request<CTQNewRulerEvent>(CTQEVT_NEW_RULER);
        event->Set(CTQNewRulerEventData::first, ruler);
        event->Set(CTQNewRulerEventData::second, CTQID{3, 1264});
        return event;
    };
    // The claim id must still be free: (14,5) passes, while the id of a registered character is
    // refused. The title number is checked as well, so 1423 is refused where 1100 passes.
    const auto claim = [](CTQID character, std::int32_t title, CTQID id) {
        auto* event = Request<CTQCreateClaimEvent>(CTQEVT_CREATECLAIM);
        event->Set(CTQCreateClaimEventData::character, character);
        event->Set(CTQCreateClaimEventData::title, title);
        event->Set(CTQCreateClaimEventData::claim, id);
        return event;
    };
    // Names a country, but the event ends at that country's ruler: 1263 leads to the king. It runs
    // during the request instead of waiting in the queue.
    const auto creation = [](std::int32_t country) {
        auto* event = Request<CTQCharacterCreationEvent>(CTQEVT_CHARACTER_CREATION);
        event->Set(CTQCharacterCreationEventData::country, CTQID{3, country});
        return event;
    };
    // Handled during the request like the creation of a character, so the expected row begins with
    // "ran".
    const auto cousin = [](CTQID second) {
        auto* event = Request<CTQCreateRandomCousinEvent>(CTQEVT_CREATE_RANDOM_COUSIN);
        event->Set(CTQCreateRandomCousinEventData::second, second);
        return event;
    };
    // Built by its own constructor, which takes the receiver and the contents together, instead of
    // through Request and Set.
    const auto inherit = [&]() {
        return new CTQInheritEvent(CTQEVT_INHERIT, kCharacterServerId, wifeId, kingId, 0, CSimpleScore(), {});
    };
    const auto peace = [&]() {
        auto* event = Request<CTQSetPeaceEvent>(CTQEVT_SET_PEACE);
        event->Set(CTQSetPeaceEventData::first, wifeId);
        event->Set(CTQSetPeaceEventData::second, kingId);
        return event;
    };

    using Rows = std::vector<std::string>;
    // The expected answer for a request that is passed on: a single event, marked to go to the
    // other machines too. For type 66 and the wife it is "queued 66 to (10,3) for all".
    const auto queued = [](std::uint32_t type, CTQID receiver) {
        return Rows{"queued " + std::to_string(type) + " to " + Describe(receiver) + " for all"};
    };
    // The request is held as a function, so its event is built just before Ask, which deletes it.
    const struct {
        const char* what;
        std::function<CTQEvent*()> request;
        Rows answer;
    } rows[] = {
        {"court position", [&] { return court(wifeId); }, queued(66, wifeId)},
        {"court position of nobody", [&] { return court(nobody); }, {}},
        {"prestige", [&] { return FloatRequest(377, kingId, 5.0F); }, queued(377, kingId)},
        {"martial of nobody still passes", [&] { return FloatRequest(424, nobody, 1.0F); }, queued(424, nobody)},
        {"badboy", [&] { return FloatRequest(431, kingId, 1.0F); }, queued(431, kingId)},
        {"gold", [&] { return FloatRequest(433, kingId, 1.0F); }, queued(433, kingId)},
        {"impregnation", [&] { return impregnation(wifeId); }, queued(417, wifeId)},
        {"impregnation of a woman without a husband", [&] { return impregnation(deadId); }, {}},
        {"birth of a mother not pregnant", [&] { return birth(wifeId); }, {}},
        {"death", [&] { return death(wifeId); }, queued(419, wifeId)},
        {"death of the dead", [&] { return death(deadId); }, queued(419, deadId)},
        {"death of nobody", [&] { return death(nobody); }, {}},
        {"independence", [&] { return IdRequest(422, wifeId); }, queued(422, wifeId)},
        {"religion", [&] { return religion(wifeId, 5); }, queued(435, wifeId)},
        {"religion 6", [&] { return religion(wifeId, 6); }, {}},
        {"religion -1", [&] { return religion(wifeId, -1); }, {}},
        {"trait", [&] { return TraitRequest(438, wifeId, 71); }, queued(438, wifeId)},
        {"trait 72", [&] { return TraitRequest(438, wifeId, 72); }, {}},
        {"trait lost", [&] { return TraitRequest(439, wifeId, 0); }, queued(439, wifeId)},
        {"trait -1 lost", [&] { return TraitRequest(439, wifeId, -1); }, {}},
        {"plot", [&] { return PlotRequest(kingId, duke_->GetId()); }, queued(440, CTQID{3, 1263})},
        {"plot on nobody", [&] { return PlotRequest(kingId, nobody); }, {}},
        {"plot by nobody", [&] { return PlotRequest(nobody, kingId); }, {}},
        {"plot on the dead, whom no plotter may kill", [&] { return PlotRequest(kingId, deadId); }, {}},
        {"plot on the plotter himself", [&] { return PlotRequest(kingId, kingId); }, {}},
        {"new ruler", [&] { return newRuler(wifeId); }, queued(441, CTQID{3, 1264})},
        {"new ruler who is dead", [&] { return newRuler(deadId); }, {}},
        {"inheritance", inherit, queued(442, wifeId)},
        {"cousin", [&] { return cousin(wifeId); }, {"ran 443 at " + Describe(wifeId)}},
        {"character created at a court", [&] { return creation(1263); }, {"ran 444 at " + Describe(kingId)}},
        {"character created at a court without a ruler", [&] { return creation(1401); }, {}},
        {"character created at slot 1423", [&] { return creation(1423); }, {}},
        {"character created at slot -1", [&] { return creation(-1); }, {}},
        {"claim", [&] { return claim(wifeId, 1100, CTQID{14, 5}); }, queued(483, wifeId)},
        {"claim on title 1423", [&] { return claim(wifeId, 1423, CTQID{14, 5}); }, {}},
        {"claim under a taken id", [&] { return claim(wifeId, 1100, deadId); }, {}},
        {"papal controller", [&] { return IdRequest(489, kingId); }, queued(489, kPapacyId)},
        {"miscarriage", [&] { return IdRequest(495, wifeId); }, queued(495, wifeId)},
        {"death in childbirth", [&] { return IdRequest(496, wifeId); }, queued(496, wifeId)},
        {"peace", peace, queued(497, wifeId)},
        {"a type that is no request", [&] { return IdRequest(CTQEVT_KILL, wifeId); }, {}},
    };
    // A failing row is reported under its name and the rest are still tried.
    for (const auto& row : rows) {
        EXPECT_EQ(Ask(row.request()), row.answer) << row.what;
    }
    // Nothing reached a character at once but the two created there.
    EXPECT_FALSE(wife->IsPregnant());
    // The characters live on until TearDown, while the relation dies with this function, so
    // neither may keep a pointer to it.
    king_->RemoveRelation(marriage.get());
    wife->RemoveRelation(marriage.get());
}

// Each refused case differs from the accepted one in a single condition, so a failure points to
// the check concerned.
TEST_F(CharacterServerTest, AnImpregnationNeedsALivingWifeNotYetPregnant)
{
    const struct {
        const char* what;
        bool alive;
        bool married;
        bool pregnant;
        bool queued;
    } cases[] = {
        {"a living wife", true, true, false, true},
        {"a dead wife", false, true, false, false},
        {"an unmarried woman", true, false, false, false},
        {"a wife already pregnant", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new woman for each case, so that no marriage or pregnancy is carried over from the
        // case before.
        RecordingCharacter* woman = Person(kingdom_);
        woman->SetGender(CCharacter::kFemale);
        if (!c.alive) {
            woman->SetDeathDate(CDate(0, 0, 1099));
        }
        // The relation names the king in every case, but only the woman's own list receives it,
        // and only when she is to be married. The accepted case shows that her side of the
        // marriage is enough.
        auto marriage = std::make_unique<CRelation>(CRelation::kMarriage, king_->GetId(), woman->GetId());
        if (c.married) {
            woman->AddRelation(marriage.get());
        }
        const auto conception = [&] {
            auto* event = Request<CTQImpregnationEvent>(CTQEVT_IMPREGNATION);
            event->Set(CTQImpregnationEventData::first, woman->GetId());
            event->Set(CTQImpregnationEventData::second, king_->GetId());
            event->Set(CTQImpregnationEventData::date, today_);
            return event;
        };
        if (c.pregnant) {
            CTQEvent* first = conception();
            first->SetReceiver(kCharacterServerId);
            ProcessAndDeleteEvent(first);
            // Runs the queued event and so makes her pregnant. Ask would not do here, because it
            // discards the queue.
            GetScheduler()->ExecuteDue();
            ASSERT_TRUE(woman->IsPregnant());
        }
        const std::vector<std::string> expected{"queued 417 to " + Describe(woman->GetId()) + " for all"};
        EXPECT_EQ(Ask(conception()), c.queued ? expected : std::vector<std::string>{});
        if (c.married) {
            woman->RemoveRelation(marriage.get());
        }
    }
}

// The pregnancy ends when the request is accepted, not when the queued birth runs. Two birth
// requests made before the queue is executed therefore give one birth.
TEST_F(CharacterServerTest, ABirthEndsThePregnancyAtOnceSoASecondRequestIsDropped)
{
    RecordingCharacter* mother = Person(kingdom_);
    auto marriage = std::make_unique<CRelation>(CRelation::kMarriage, king_->GetId(), mother->GetId());
    mother->AddRelation(marriage.get());
    auto* conception = Request<CTQImpregnationEvent>(CTQEVT_IMPREGNATION);
    conception->Set(CTQImpregnationEventData::first, mother->GetId());
    conception->Set(CTQImpregnationEventData::second, king_->GetId());
    conception->Set(CTQImpregnationEventData::date, today_);
    conception->SetReceiver(kCharacterServerId);
    // Sent by hand and then executed, since the test needs a real pregnancy and not just the
    // answer to the request.
    ProcessAndDeleteEvent(conception);
    GetScheduler()->ExecuteDue();
    ASSERT_TRUE(mother->IsPregnant());

    const auto birth = [&] {
        auto* event = Request<CTQBirthEvent>(CTQEVT_BIRTH);
        event->Set(CTQBirthEventData::first, mother->GetId());
        return Ask(event);
    };
    EXPECT_EQ(birth(), std::vector<std::string>{"queued 418 to " + Describe(mother->GetId()) + " for all"});
    // Ask has discarded the queued birth without running it, so it must be the server that ended
    // the pregnancy while answering.
    EXPECT_FALSE(mother->IsPregnant());
    EXPECT_TRUE(birth().empty());
    mother->RemoveRelation(marriage.get());
}

TEST_F(CharacterServerTest, AClientsServerDropsEveryRequest)
{
    // Connected but not the host makes this machine a client. The same two kinds of request are
    // passed on in the table test, where neither query is set.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    EXPECT_TRUE(Ask(FloatRequest(CTQEVT_GOLD, king_->GetId(), 100.0F)).empty());
    EXPECT_TRUE(Ask(IdRequest(CTQEVT_INDEPENDENCE, king_->GetId())).empty());
}

TEST_F(CharacterServerTest, TheDayReachesEveryLivingCharacterOnceAndNoneOnceTheServerIsGone)
{
    RecordingCharacter* dead = Person(kingdom_);
    dead->SetDeathDate(CDate(0, 0, 1099));
    RecordingCharacter* child = Person(duchy_);
    // Called once all characters exist and the dead one has his death date, so that the table of
    // the living is built from the final state.
    global_->RebuildLivingTable();
    // Lives on the stack and is therefore given straight to the receiver; ProcessAndDeleteEvent
    // would try to delete it.
    CTQGenericEvent day;
    day.SetType(CTQEVT_TIMER_DAY);
    ASSERT_TRUE(GetSystemReceivers().characters);
    GetSystemReceivers().characters(&day);
    EXPECT_EQ(king_->days, 1);
    EXPECT_EQ(duke_->days, 1);
    EXPECT_EQ(child->days, 1);
    EXPECT_EQ(dead->days, 0);

    // Taking the server away also empties the receiver, so no day can reach characters through a
    // server that is gone. Requests find nobody to answer them either.
    global_->SetCharacterServer(nullptr);
    EXPECT_FALSE(GetSystemReceivers().characters);
    EXPECT_TRUE(Ask(IdRequest(CTQEVT_INDEPENDENCE, king_->GetId())).empty());
}

// Mixes characters of the server with two that are not, in the same lists. When the server goes,
// its own must vanish from the lists and the other two must remain in their old order.
TEST_F(CharacterServerTest, ItsCharactersLeaveEveryCourtListAsTheServerGoesAndOthersStayInOrder)
{
    // Made on the stack and never added to the server, so it outlives the server's reset; the same
    // holds for the second one below.
    CCharacter first;
    first.SetCountry(kingdom_);
    RecordingCharacter* courtier = Person(kingdom_);
    RecordingCharacter* abroad = Person(duchy_);
    CCharacter second;
    second.SetCountry(kingdom_);
    // Listed by a court that is not his own.
    kingdom_->GetMembers().AddTail(abroad);
    ASSERT_EQ(kingdom_->GetMembers().GetCount(), 4U);
    ASSERT_TRUE(kingdom_->GetCourtiers().Contains(courtier));

    // The global object lets go of the server first, so that it does not keep a pointer to a
    // destroyed one.
    global_->SetCharacterServer(nullptr);
    server_.reset();
    // Both lists of both countries are checked. The duchy's must end up empty, because the duke
    // and the one abroad belonged to the server.
    for (CTQCountry* country : {kingdom_, duchy_}) {
        for (CList<CCharacter*>* list : {&country->GetMembers(), &country->GetCourtiers()}) {
            std::vector<const CCharacter*> listed;
            for (const CCharacter* character : *list) {
                listed.push_back(character);
            }
            const std::vector<const CCharacter*> expected =
                country == kingdom_ ? std::vector<const CCharacter*>{&first, &second} : std::vector<const CCharacter*>{};
            EXPECT_EQ(listed, expected) << country->GetId().number;
        }
    }
}

// ---------------------------------------------------------------- plots

TEST_F(CharacterServerTest, APlotDrawsExposureThenTwoRollsAgainstTheTargetsDefence)
{
    // One line of the table: the skills that go in and the two numbers expected from them. In
    // these lines strength is the intrigue of the plotter and his spymaster together, cut to a
    // whole number and at least 2; defence is the same for the target's side. So 7.0 and 4.5 give
    // 11, 5.9 alone gives 5, 1.0 and 3.5 give 4, and no skill at all gives 2.
    struct Plot {
        const char* what;
        float plotterIntrigue;
        float spymasterIntrigue; ///< of the plotter's country; 0 for none
        float targetIntrigue;
        float targetSpymasterIntrigue; ///< of the target's country; 0 for none
        int targetTitles;
        int strength; ///< what the rolls are taken modulo
        int defence;
    };
    const Plot plots[] = {
        {"nobody skilled", 0.0F, 0.0F, 0.0F, 0.0F, 0, 2, 2},
        {"a skilled plotter and his spymaster", 7.0F, 4.5F, 5.9F, 0.0F, 1, 11, 5},
        {"a target guarded by his spymaster", 3.0F, 0.0F, 1.0F, 3.5F, 2, 3, 4},
    };
    // Grows by one per plot and serves twice: as the seed of the random numbers and as an offset
    // for the country slots. The first plot uses 1311 and 1361, which keeps clear of the fixture's
    // 1263 and 1264.
    std::int32_t seed = 11;
    for (const Plot& plot : plots) {
        CTQCountry* plotters = Country(1300 + seed);
        CTQCountry* targets = Country(1350 + seed);
        RecordingCharacter* plotter = Person(plotters);
        plotters->SetRuler(plotter);
        plotter->AddScore(CSimpleScore(kPlotPurse, 0.0F, 0.0F));
        RecordingCharacter* target = Person(targets);
        CAttributeTuple skill;
        skill.SetAttribute(CAttributeTuple::kIntrigue, plot.plotterIntrigue);
        plotter->SetBaseAttributes(skill);
        skill.SetAttribute(CAttributeTuple::kIntrigue, plot.targetIntrigue);
        target->SetBaseAttributes(skill);
        // The target holds bare pointers to these titles, so they are removed from him at the end
        // of each round, before this vector frees them.
        std::vector<std::unique_ptr<CTitle>> titles;
        for (int i = 0; i < plot.targetTitles; ++i) {
            titles.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(i)));
            target->GetTitles().AddTail(titles.back().get());
        }
        // With 0 the council seat stays empty, so the case without a spymaster is tried as well.
        if (plot.spymasterIntrigue > 0.0F) {
            RecordingCharacter* spymaster = Person(plotters);
            skill.SetAttribute(CAttributeTuple::kIntrigue, plot.spymasterIntrigue);
            spymaster->SetBaseAttributes(skill);
            plotters->SetCouncillor(CCharacter::kSpymaster, spymaster);
        }
        if (plot.targetSpymasterIntrigue > 0.0F) {
            RecordingCharacter* spymaster = Person(targets);
            skill.SetAttribute(CAttributeTuple::kIntrigue, plot.targetSpymasterIntrigue);
            spymaster->SetBaseAttributes(skill);
            targets->SetCouncillor(CCharacter::kSpymaster, spymaster);
        }

        // Reads ahead the numbers that the server is about to draw, then seeds again with the same
        // value so that it draws them itself. The order is part of what is tested: first the
        // exposure, then the plotter's roll, then the target's.
        GameSrand(static_cast<std::uint32_t>(seed));
        const int exposure = GameRand();
        const int a = GameRand();
        const int b = GameRand();
        const int after = GameRand();
        GameSrand(static_cast<std::uint32_t>(seed));

        // Not sent through Ask, which reduces events to text and empties the queue; here the flags
        // of the queued event are needed.
        auto* request = PlotRequest(plotter->GetId(), target->GetId());
        request->SetReceiver(kCharacterServerId);
        ProcessAndDeleteEvent(request);
        // Stops the test if nothing is queued, since the next line reads the event at the head of
        // the queue.
        ASSERT_EQ(GetScheduler()->GetImmediateCount(), 1U) << plot.what;
        const CTQAssassinateEvent outcome(*GetScheduler()->Peek());
        EXPECT_EQ(outcome.GetReceiver(), plotters->GetId()) << plot.what;
        // The plotter's roll must be strictly greater. With strength 11, one title and defence 5,
        // remainders 7 and 4 succeed because 7 > 1 + 4, while 5 and 4 fail. In the last plot the
        // plotter reaches at most 2 against two titles, so no draw can succeed.
        EXPECT_EQ(outcome.Get(CTQAssassinateEventData::flag1), a % plot.strength > plot.targetTitles + b % plot.defence)
            << plot.what;
        // The chance of exposure grows with the target's defence: at 5, the remainders 0 to 4 out
        // of 20 expose the plot.
        EXPECT_EQ(outcome.Get(CTQAssassinateEventData::flag2), plot.defence > exposure % 20) << plot.what;
        EXPECT_EQ(GameRand(), after) << plot.what; // three draws, no more
        GetScheduler()->Clear();
        // The target lives until the server goes, but the titles are freed at the end of this
        // round.
        target->GetTitles().RemoveAll();
        ++seed;
    }
}

// The same seed and the same target serve for a human and for a computer plotter, so the switch
// can make a difference only through the kind of country behind the plot.
TEST_F(CharacterServerTest, TheAlwaysSucceedSwitchLetsAHumanCountrysPlotSucceedUnexposedWithoutDrawingNotAComputers)
{
    SetDiplomacyCheat(true);
    // A computer country's ruler, of no intrigue, plots against the duke, of none
    // either, who holds no title: strength and defence are 2 each.
    countries_.push_back(std::make_unique<CTQAI>());
    CTQCountry* computer = countries_.back().get();
    // The CTQAI was built without a slot, so its id has to be set by hand before it enters the
    // table.
    computer->SetId(CTQID{CTQCountry::kIdKind, 1265});
    SetCountryAt(1265, computer);
    RecordingCharacter* schemer = Person(computer);
    computer->SetRuler(schemer);
    schemer->AddScore(CSimpleScore(kPlotPurse, 0.0F, 0.0F));
    for (RecordingCharacter* plotter : {king_, schemer}) {
        const bool human = plotter == king_;
        GameSrand(5);
        const int exposure = GameRand();
        const int a = GameRand();
        const int b = GameRand();
        const int fourth = GameRand();
        GameSrand(5);
        auto* request = PlotRequest(plotter->GetId(), duke_->GetId());
        request->SetReceiver(kCharacterServerId);
        ProcessAndDeleteEvent(request);
        ASSERT_EQ(GetScheduler()->GetImmediateCount(), 1U) << human;
        const CTQAssassinateEvent outcome(*GetScheduler()->Peek());
        // For the computer both remainders are 0 or 1, so its plot succeeds only with 1 against 0.
        // The king's succeeds whatever the numbers are.
        EXPECT_EQ(outcome.Get(CTQAssassinateEventData::flag1), human || a % 2 > b % 2) << human;
        EXPECT_EQ(outcome.Get(CTQAssassinateEventData::flag2), !human && 2 > exposure % 20) << human;
        // The next number tells how many were drawn: still the first one after the king's plot,
        // the fourth after the computer's three draws.
        EXPECT_EQ(GameRand(), human ? exposure : fourth) << human;
        GetScheduler()->Clear();
    }
    SetCountryAt(1265, nullptr);
}

// ---------------------------------------------------------------- requests from other machines

std::int32_t CountryOfSlot(std::int32_t slot)
{
    // Slot 3 plays country 1264; -1 stands for a slot without a country.
    return slot == kClientSlot ? kClientCountry : -1;
}

// Says of every slot that it is not the host's, so a request with the client slot as its origin is
// judged as coming from another machine.
bool NoHostSlot(std::int32_t)
{
    return false;
}

// Requests marked with the client slot pass only if they fit something that its player could have
// done. The rows build on one another: an accepted excommunication opens the way for one payment
// by the pope, so their order must be kept.
TEST_F(CharacterServerTest, FromAnotherMachineOnlyWhatItsPlayersActionsPostIsTaken)
{
    SetSessionSlotQueries({&CountryOfSlot, &NoHostSlot});
    RecordingCharacter* courtier = Person(duchy_);
    RecordingCharacter* foreigner = Person(kingdom_);
    RecordingCharacter* pope = Person(kingdom_);
    const PapalCountry papal(pope);
    // Prestige enough to cast out the king, whose price is 1.
    pope->AddScore(CSimpleScore(0.0F, 1.0F, 0.0F));
    // The origin is set before Ask, which deletes the event. True means that the request led to at
    // least one event, run or queued.
    const auto fromClient = [&](CTQEvent* request) {
        request->SetOrigin(kClientSlot);
        return !Ask(request).empty();
    };
    // The position is left unset, because these two rows differ only in whose court the character
    // belongs to.
    const auto court = [](CTQID character) {
        auto* event = Request<CTQChangeCourtPosEvent>(CTQEVT_CHANGE_COURT_POS);
        event->Set(CTQChangeCourtPosEventData::character, character);
        return event;
    };
    // Where a price is refused for its sign or its payer, an excommunication stands just before
    // it, so the refusal cannot come from a missing one. The king can be cast out again and again
    // because Ask discards the queued events: he never gets the trait, and the pope's prestige
    // stays at 1.
    const struct {
        const char* what;
        std::function<CTQEvent*()> request;
        bool taken;
    } requests[] = {
        {"gold for its own ruler", [&] { return FloatRequest(CTQEVT_GOLD, duke_->GetId(), 500.0F); }, false},
        {"the pope's price without an excommunication", [&] { return FloatRequest(377, pope->GetId(), -5.0F); }, false},
        {"a court position at its court", [&] { return court(courtier->GetId()); }, true},
        {"a court position at another court", [&] { return court(foreigner->GetId()); }, false},
        {"a plot of its ruler", [&] { return PlotRequest(duke_->GetId(), king_->GetId()); }, true},
        {"a plot of another ruler", [&] { return PlotRequest(king_->GetId(), duke_->GetId()); }, false},
        {"another trait", [&] { return TraitRequest(438, king_->GetId(), 5); }, false},
        {"an excommunication", [&] { return TraitRequest(438, king_->GetId(), 70); }, true},
        {"the pope's price above 0", [&] { return FloatRequest(377, pope->GetId(), 5.0F); }, false},
        {"an excommunication again", [&] { return TraitRequest(438, king_->GetId(), 70); }, true},
        {"the price from someone else than the pope", [&] { return FloatRequest(377, foreigner->GetId(), -5.0F); },
         false},
        {"an excommunication once more", [&] { return TraitRequest(438, king_->GetId(), 70); }, true},
        {"the pope's price", [&] { return FloatRequest(377, pope->GetId(), -5.0F); }, true},
        {"the pope's price twice", [&] { return FloatRequest(377, pope->GetId(), -5.0F); }, false},
        {"the lifting of an excommunication", [&] { return TraitRequest(439, king_->GetId(), 70); }, true},
        {"the lifting of another trait", [&] { return TraitRequest(439, king_->GetId(), 5); }, false},
        {"a death", [&] { return IdRequest(CTQEVT_DEATH_CHILDBIRTH, king_->GetId()); }, false},
    };
    for (const auto& r : requests) {
        EXPECT_EQ(fromClient(r.request()), r.taken) << r.what;
    }
    // A refusal is told on the error stream; an event that is no character request,
    // such as a system event passing every channel, is not judged at all.
    ::testing::internal::CaptureStderr();
    // The number looked for in the message is the type of the gold request, 433.
    fromClient(FloatRequest(CTQEVT_GOLD, duke_->GetId(), 1.0F));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Refused character request 433"), std::string::npos);
    ::testing::internal::CaptureStderr();
    fromClient(IdRequest(CTQEVT_KILL, duke_->GetId()));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    // Nor one whose price, 5 with his 5 piety, is more than the pope's prestige.
    king_->AddScore(CSimpleScore(0.0F, 0.0F, 5.0F));
    // The pope has 1 prestige and the price is now 5, so what was accepted in the table above is
    // refused here.
    EXPECT_FALSE(fromClient(TraitRequest(438, king_->GetId(), 70)));
    // An excommunicated character cannot be cast out again.
    king_->SetTrait(70, true);
    EXPECT_FALSE(fromClient(TraitRequest(438, king_->GetId(), 70)));
    // What this machine posts itself is taken.
    EXPECT_FALSE(Ask(FloatRequest(CTQEVT_GOLD, duke_->GetId(), 500.0F)).empty());
}

// The permission to take the pope's price must not survive a change of character server. One is
// opened under the first server, and the price is then sent under the next.
TEST_F(CharacterServerTest, ANewGameTakesNoPriceForTheLastGamesExcommunication)
{
    SetSessionSlotQueries({&CountryOfSlot, &NoHostSlot});
    RecordingCharacter* pope = Person(kingdom_);
    const PapalCountry papal(pope);
    pope->AddScore(CSimpleScore(0.0F, 1.0F, 0.0F));
    const auto fromClient = [&](CTQEvent* request) {
        request->SetOrigin(kClientSlot);
        return !Ask(request).empty();
    };
    ASSERT_TRUE(fromClient(TraitRequest(438, king_->GetId(), 70)));
    // The next game's character server; the characters of this one stay alive.
    auto next = std::make_unique<CCharacterServer>();
    // server_ is not destroyed, so the pope and the king still exist, and the refusal below is not
    // due to a missing character.
    global_->SetCharacterServer(next.get());
    EXPECT_FALSE(fromClient(FloatRequest(377, pope->GetId(), -5.0F)));
    // Puts the fixture's server back before the local one is destroyed at the end of the test.
    global_->SetCharacterServer(server_.get());
}

} // namespace
