/** @file CCharacterEventsTest.cpp The character's own events: traits, scores and attributes, pregnancy, and the requests he posts. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "data/CNewText.h"
#include "events/CScheduler.h"
#include "events/CharacterEvents.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/TitleEvents.h"
#include "events/WarEvents.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/TraitTable.h"
#include "support/PapalCountry.h"
#include "support/RelationWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/// The messages posted, as "type for country: first|second|third".
std::vector<std::string> g_messages;

/// Records the texts up to the last one given; a null text among them shows as "-".
void RecordMessage(std::int32_t type, std::int32_t country, const CharacterMessageTexts& texts)
{
    // The first text goes in without a null check, so a message must always carry a non-null first
    // text, while later ones may be null.
    std::string message = std::to_string(type) + " for " + std::to_string(country) + ": " + texts[0];
    // A null fourth text means that three were given, so a null third still shows: a miscarriage
    // comes out as "37 for 1263: |Queen|-".
    const std::size_t given = texts[3] != nullptr ? texts.size() : 3;
    for (std::size_t i = 1; i < given; ++i) {
        message += std::string("|") + (texts[i] != nullptr ? texts[i] : "-");
    }
    g_messages.push_back(message);
}

constexpr std::int32_t kLocal = 1263;    ///< the local player's country
constexpr std::int32_t kComputer = 1264; ///< a country the computer plays

/// Two countries, the first the local player's; trait texts and a trait file in which
/// "lustful" casts out "chaste" and gives 3 health.
class CharacterEventsTest : public RelationWorld {
protected:
    void SetUp() override
    {
        RelationWorld::SetUp();
        // Both data files have to be in the folder before their loaders run: this one before
        // LoadTextDatabase, the trait file before LoadTraitTable.
        folder_.Write("config/trait_names.csv", "TIER_KING;King;;;;;;;;;;x\r\nTIER_OF;of;;;;;;;;;;x\r\n"
                                                "TRAIT_NAME_CHASTE;Chaste;;;;;;;;;;x\r\n"
                                                "TRAIT_NAME_LUSTFUL;Lustful;;;;;;;;;;x\r\n"
                                                "TRAIT_NAME_LAZY;Lazy;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        folder_.Write("db/traits.txt", "lustful = { antithesis = { chaste = yes } attributes = { health = 3 } }\n");
        LoadTraitTable();
        SetCharacterMessagePoster(&RecordMessage);
        CreateScheduler();
        localRuler_ = Ruler(kLocal);
        computerRuler_ = Ruler(kComputer);
        // Only this country gets the local player's controller. The messages that are expected for
        // one ruler and not for the other depend on this difference.
        SetCountryController(kLocal, kLocalPlayerController);
        // Cleared last, so that nothing posted while the world was being built counts towards a
        // test.
        g_messages.clear();
    }
    void TearDown() override
    {
        SetCountryController(kLocal, kComputerController);
        // The session queries and the papacy are reset after every test, though few tests set
        // them, so a client session or a pope can't leak into the next one.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DeletePapacy();
        DeleteScheduler();
        SetCharacterMessagePoster(nullptr);
        FreeTraitTable();
        DeleteTextDatabase();
        // The base world goes down last, after everything this fixture built on top of it.
        RelationWorld::TearDown();
        g_messages.clear();
    }

    /// The event of the type and record, received for the character.
    static int Receive(CCharacter& character, CTQEvent&& event)
    {
        // The event goes straight to the character's handler, past the scheduler, so its effects
        // can be checked as soon as this returns. The result is the handler's own; the tests here
        // expect 0, even for events that change nothing.
        event.SetReceiver(character.GetId());
        return character.HandleEvent(&event);
    }
    static CTQCharacterTraitEvent Trait(std::uint32_t type, int trait)
    {
        CTQCharacterTraitEvent event;
        event.SetType(type);
        // Only the trait number is filled in. Receive supplies the character as the receiver, and
        // the event's own character field stays unset.
        event.Set(CTQCharacterTraitEventData::trait, trait);
        return event;
    }
    static CTQCharacterFloatEvent Amount(std::uint32_t type, float amount)
    {
        CTQCharacterFloatEvent event;
        event.SetType(type);
        // As with traits, the type alone decides which score or attribute the amount is added to.
        event.Set(CTQCharacterFloatEventData::amount, amount);
        return event;
    }

    /// The requests waiting in the scheduler, as "type to (t,n)".
    static std::vector<std::string> Queued()
    {
        std::vector<std::string> queued;
        // Walking the queue leaves it as it was, so a test can still Peek at the same events
        // afterwards and has to Clear them itself before the next check.
        GetScheduler()->ForEach([&queued](CTQEvent* event) {
            queued.push_back(std::to_string(event->GetType()) + " to (" + std::to_string(event->GetReceiver().type) +
                             "," + std::to_string(event->GetReceiver().number) + ")");
        });
        return queued;
    }

    /// The messages name a ruler called "Name" with his title, a kingdom of the test's own.
    static std::string Titled(const CCharacter& ruler)
    {
        // "King" and "of" are the TIER_KING and TIER_OF texts written in SetUp. "Name" is a
        // literal here, so this may be called before SetName, but the ruler must bear that name by
        // the time his message is posted.
        return std::string("Name King of ") + ruler.GetPrimaryTitle()->GetName();
    }

    CCharacter* localRuler_ = nullptr;
    CCharacter* computerRuler_ = nullptr;
};

TEST_F(CharacterEventsTest, AGainedTraitCastsOutItsAntithesisFirstAndTellsOnlyTheLocalPlayerOfTheGain)
{
    const struct {
        const char* who;
        CCharacter* character;
        std::vector<std::string> messages;
    } cases[] = {
        {"the local player's ruler", localRuler_,
         {"39 for 1263: |" + Titled(*localRuler_) + "|Chaste", "38 for 1263: |" + Titled(*localRuler_) + "|Lustful"}},
        {"a computer's ruler", computerRuler_, {"39 for 1264: |" + Titled(*computerRuler_) + "|Chaste"}},
    };
    for (const auto& c : cases) {
        g_messages.clear();
        CCharacter& character = *c.character;
        character.SetName("Name");
        // Trait 0 is the antithesis that has to go; trait 3 is unrelated to trait 1 and has to
        // survive.
        character.SetTrait(0, true);
        character.SetTrait(3, true);
        character.UpdateAttributes();
        EXPECT_EQ(Receive(character, Trait(CTQEVT_ADD_TRAIT, 1)), 0);
        EXPECT_FALSE(character.HasTrait(0)) << c.who;
        EXPECT_TRUE(character.HasTrait(1)) << c.who;
        EXPECT_TRUE(character.HasTrait(3)) << c.who;
        // The 3 health of the gained trait on a base of 0, which shows that the handler
        // recalculates the effective attributes itself.
        EXPECT_EQ(character.GetAttributes().GetHealth(), 3.0F) << c.who;
        // The whole list is compared, so order counts: the loss (39) is posted before the gain
        // (38). The computer's ruler still gets the message for the trait cast out, but none for
        // the gain.
        EXPECT_EQ(g_messages, c.messages) << c.who;
    }

    // Losing a trait: the local player hears of it, and the effective attributes follow.
    g_messages.clear();
    Receive(*localRuler_, Trait(CTQEVT_REMOVE_TRAIT, 1));
    // Unlike a trait cast out by its antithesis, a plain removal posts nothing for the computer's
    // ruler, so the list below holds one message, not two.
    Receive(*computerRuler_, Trait(CTQEVT_REMOVE_TRAIT, 1));
    EXPECT_FALSE(localRuler_->HasTrait(1));
    EXPECT_EQ(localRuler_->GetAttributes().GetHealth(), 0.0F);
    EXPECT_EQ(g_messages, std::vector<std::string>{"39 for 1263: |" + Titled(*localRuler_) + "|Lustful"});

    // A trait number from outside 0..71 changes nothing.
    g_messages.clear();
    // These are the nearest numbers on either side of the valid range, so a bound that is off by
    // one would show here.
    for (const int outside : {-1, 72}) {
        EXPECT_EQ(Receive(*localRuler_, Trait(CTQEVT_ADD_TRAIT, outside)), 0) << outside;
        EXPECT_EQ(Receive(*localRuler_, Trait(CTQEVT_REMOVE_TRAIT, outside)), 0) << outside;
    }
    EXPECT_TRUE(localRuler_->HasTrait(3));
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(CharacterEventsTest, ScoreAndAttributeEventsAddTheirAmountUnboundedButLoyaltyAndBadboyAreHeld)
{
    using Check = std::function<float(CCharacter&)>;
    const Check gold = [](CCharacter& c) { return c.GetScore().GetGold(); };
    // Each row puts a new character into a starting state with "before", sends one event, and
    // reads the result through "value". An empty "before" means that the sum starts from 0.
    const struct {
        const char* what;
        std::uint32_t type;
        float amount;
        std::function<void(CCharacter&)> before;
        Check value;
        // Scores may go below zero: 100 - 500 gives -400. The held values stop at a bound: loyalty
        // 0.8 + 0.5 would be 1.3 and stays at 1, badboy 20 - 50 would be -30 and stays at 0, while
        // 20 + 3 gives a plain 23.
        float expected;
    } cases[] = {
        {"gold -500 on 100", CTQEVT_GOLD, -500.0F, [](CCharacter& c) { c.AddScore(CSimpleScore(100.0F, 0.0F, 0.0F)); },
         gold, -400.0F},
        {"prestige", CTQEVT_PRESTIGE, -7.5F, [](CCharacter&) {}, [](CCharacter& c) { return c.GetScore().GetPrestige(); },
         -7.5F},
        {"piety", CTQEVT_PIETY, 2.0F, [](CCharacter&) {}, [](CCharacter& c) { return c.GetScore().GetPiety(); }, 2.0F},
        {"health -20 on base 5", CTQEVT_HEALTH, -20.0F,
         [](CCharacter& c) {
             // The base value has no floor: 5 - 20 is kept as -15.
             CAttributeTuple base;
             base.SetAttribute(CAttributeTuple::kHealth, 5.0F);
             c.SetBaseAttributes(base);
         },
         [](CCharacter& c) { return c.GetBaseAttributes().GetHealth(); }, -15.0F},
        {"effective health of base -15", CTQEVT_HEALTH, -20.0F,
         [](CCharacter& c) {
             // The same change as in the row before, now read through the effective attributes,
             // which show 0 where the base is -15.
             CAttributeTuple base;
             base.SetAttribute(CAttributeTuple::kHealth, 5.0F);
             c.SetBaseAttributes(base);
         },
         [](CCharacter& c) { return c.GetAttributes().GetHealth(); }, 0.0F},
        {"martial", CTQEVT_MARTIAL, 2.5F, [](CCharacter&) {}, [](CCharacter& c) { return c.GetAttributes().GetMartial(); },
         2.5F},
        {"fertility", CTQEVT_FERTILITY, 1.0F, [](CCharacter&) {},
         [](CCharacter& c) { return c.GetBaseAttributes().GetFertility(); }, 1.0F},
        {"loyalty 0.8 + 0.5", CTQEVT_LOYALTY, 0.5F, [](CCharacter& c) { c.SetLoyalty(0.8F); },
         [](CCharacter& c) { return c.GetLoyalty(); }, 1.0F},
        {"badboy 20 - 50", kBadboyChangeType, -50.0F, [](CCharacter& c) { c.GetCountry()->SetBadboy(20.0F); },
         [](CCharacter& c) { return c.GetCountry()->GetBadboy(); }, 0.0F},
        {"badboy 20 + 3", kBadboyChangeType, 3.0F, [](CCharacter& c) { c.GetCountry()->SetBadboy(20.0F); },
         [](CCharacter& c) { return c.GetCountry()->GetBadboy(); }, 23.0F},
    };
    std::int32_t slot = 1;
    for (const auto& c : cases) {
        // Each row has its own country as well, because badboy is kept on the country and would
        // otherwise carry over from one row to the next.
        CCharacter* character = Person(Country(slot++));
        c.before(*character);
        EXPECT_EQ(Receive(*character, Amount(c.type, c.amount)), 0) << c.what;
        EXPECT_FLOAT_EQ(c.value(*character), c.expected) << c.what;
    }

    // A badboy change at an empty realm slot changes nothing and does no harm.
    CCharacter* exile = Person();
    // Badboy is reached through the character's country, so the handler has to cope with there
    // being none.
    exile->SetCountry(nullptr);
    EXPECT_EQ(Receive(*exile, Amount(kBadboyChangeType, -50.0F)), 0);
    EXPECT_EQ(exile->GetCountry(), nullptr);
}

TEST_F(CharacterEventsTest, TheFirstImpregnationStandsAndItsMessageSaysHowTheLocalPlayerStandsToHer)
{
    // The three women differ only in how they stand to the local ruler: his wife, a woman of his
    // country who is not his wife, and one of another country.
    CCharacter* queen = Person(localRuler_->GetCountry());
    Relate(CRelation::kMarriage, localRuler_, queen);
    CCharacter* lady = Person(localRuler_->GetCountry());
    CCharacter* stranger = Person(computerRuler_->GetCountry());
    CCharacter* lover = Person();
    lover->SetName("Lover");
    const auto impregnate = [&](CCharacter& mother, const CCharacter& father, const CDate& date) {
        CTQImpregnationEvent event;
        event.SetType(CTQEVT_IMPREGNATION);
        // The mother is both the receiver and the first id, the father the second. The message
        // names them the other way round, father before mother.
        event.Set(CTQImpregnationEventData::first, mother.GetId());
        event.Set(CTQImpregnationEventData::second, father.GetId());
        event.Set(CTQImpregnationEventData::date, date);
        return Receive(mother, std::move(event));
    };
    // The relation picks the message type: 30 for the wife, 31 for the same country, 32 for
    // another. The country given is the mother's, so the stranger's message is for 1264, and it is
    // posted although the computer plays that country.
    const struct {
        CCharacter* mother;
        std::string message;
    } cases[] = {
        {queen, "30 for 1263: |Lover|Queen"},
        {lady, "31 for 1263: |Lover|Lady"},
        {stranger, "32 for 1264: |Lover|Stranger"},
    };
    queen->SetName("Queen");
    lady->SetName("Lady");
    stranger->SetName("Stranger");
    for (const auto& c : cases) {
        g_messages.clear();
        impregnate(*c.mother, *lover, CDate(1, 1, 1100));
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
    }

    g_messages.clear();
    // The queen is already pregnant by the lover, so a later event with another father must change
    // neither the date nor the father, and must post nothing.
    impregnate(*queen, *localRuler_, CDate(5, 4, 1100));
    EXPECT_EQ(queen->GetImpregnationDate(), CDate(1, 1, 1100));
    EXPECT_EQ(queen->GetChildsFatherId(), lover->GetId());
    EXPECT_TRUE(g_messages.empty());

    // A miscarriage ends it; only the local player hears of it.
    for (CCharacter* mother : {queen, stranger}) {
        // The event carries no data but its type; the receiver alone says whose pregnancy ends.
        // The father's id is reset along with it.
        EXPECT_EQ(Receive(*mother, [] {
                      CTQIdEvent event;
                      event.SetType(CTQEVT_MISSCARRIGE);
                      return event;
                  }()),
                  0);
        EXPECT_FALSE(mother->IsPregnant());
        EXPECT_EQ(mother->GetChildsFatherId(), CTQID{});
    }
    EXPECT_EQ(g_messages, std::vector<std::string>{"37 for 1263: |Queen|-"});
}

TEST_F(CharacterEventsTest, AnExcommunicationAsksForTheTraitAndWhenThereIsAPopeForHisPrice)
{
    CCharacter* sinner = computerRuler_;
    sinner->AddScore(CSimpleScore(0.0F, 0.0F, 30.0F));
    CTitle county(5); // a second title
    county.Unregister();
    sinner->GetTitles().AddTail(&county);
    // This ruler is the one vassal who adds 12 to the price worked out below.
    Ruler(1000)->SetLiege(sinner);

    sinner->Excommunicate();
    // The request is addressed to (2,10), not to the sinner, who is named in the event's character
    // field. Without a papacy no price is asked.
    EXPECT_EQ(Queued(), std::vector<std::string>{"438 to (2,10)"});
    const CTQCharacterTraitEvent trait(*GetScheduler()->Peek());
    EXPECT_EQ(trait.Get(CTQCharacterTraitEventData::trait), 70);
    EXPECT_EQ(trait.Get(CTQCharacterTraitEventData::character), sinner->GetId());
    GetScheduler()->Clear();

    CCharacter* pope = Person();
    CreatePapacy();
    // The papacy has to exist before this object is made. Being local, it is destroyed before
    // TearDown deletes the papacy.
    const PapalCountry papal(pope);
    for (const bool heretic : {false, true}) {
        // The queue is cleared and never run, so the sinner still has his 30 piety on the second
        // pass. Both prices therefore start from 62, and only trait 27 makes the difference.
        sinner->SetTrait(27, heretic);
        sinner->Excommunicate();
        EXPECT_EQ(Queued(), (std::vector<std::string>{"438 to (2,10)", "377 to (2,10)"}));
        CTQEvent* price = nullptr;
        // Each step overwrites the pointer, which leaves the last event queued: the price, since
        // the trait request comes first.
        GetScheduler()->ForEach([&price](CTQEvent* event) { price = event; });
        const CTQCharacterFloatEvent cost(*price);
        // 30 piety, 10 for each of two titles, 12 for one vassal ruler; a tenth for a heretic.
        EXPECT_FLOAT_EQ(cost.Get(CTQCharacterFloatEventData::amount), heretic ? -6.2F : -62.0F);
        EXPECT_EQ(cost.Get(CTQCharacterFloatEventData::character), pope->GetId());
        GetScheduler()->Clear();
    }

    sinner->RevokeExcommunication();
    // Revoking queues a single request, even with a pope in place; no second event deals with the
    // price.
    EXPECT_EQ(Queued(), std::vector<std::string>{"439 to (2,10)"});
}

TEST_F(CharacterEventsTest, OnAClientARequestActsOnlyWhenTheHostsEventReturns)
{
    // Connected but not the host is what makes this game a client.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    CCharacter* sinner = computerRuler_;
    sinner->Excommunicate();
    sinner->PostDeathEvent();
    // Running the due events must not carry out the requests on a client, so the trait is still
    // missing and he is still alive afterwards.
    GetScheduler()->ExecuteDue();
    EXPECT_FALSE(sinner->HasTrait(70));
    EXPECT_TRUE(sinner->IsAlive()); // only the host holds him dead before the event

    auto* fromHost = new CTQCharacterTraitEvent(Trait(CTQEVT_ADD_TRAIT, 70));
    fromHost->SetReceiver(sinner->GetId());
    // The event is handed over here and the test doesn't delete it. It is processed directly,
    // without passing through the scheduler.
    ProcessAndDeleteEvent(fromHost);
    EXPECT_TRUE(sinner->HasTrait(70));
}

TEST_F(CharacterEventsTest, EachRequestGoesToTheCharacterServerWithItsFieldsAndADeathHoldsAtOnceOnTheHost)
{
    CCharacter* dying = computerRuler_;
    // No session queries are set in this test, and the game then acts as the host, so he counts as
    // dead while the event is still waiting.
    dying->PostDeathEvent();
    EXPECT_FALSE(dying->IsAlive()) << "the host holds him dead before the event returns";
    EXPECT_EQ(Queued(), std::vector<std::string>{"419 to (2,10)"});
    const CTQDeathEvent death(*GetScheduler()->Peek());
    EXPECT_EQ(death.Get(CTQDeathEventData::character), dying->GetId());
    // The caller passes no date; the event is stamped with one when it is posted.
    EXPECT_EQ(death.Get(CTQDeathEventData::date), CDate(10, 5, 1100));
    GetScheduler()->Clear();

    CCharacter* mother = localRuler_;
    mother->PostDeathInChildbirthEvent();
    EXPECT_FALSE(mother->IsAlive());
    EXPECT_EQ(Queued(), std::vector<std::string>{"496 to (2,10)"});
    EXPECT_EQ(CTQIdEvent(*GetScheduler()->Peek()).Get(CTQIdEventData::id), mother->GetId());
    GetScheduler()->Clear();

    // Each claim asked for carries a fresh id of its own.
    CCharacter* claimant = Person();
    claimant->PostCreateClaimEvent(1001);
    claimant->PostCreateClaimEvent(1002);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"483 to (2,10)", "483 to (2,10)"}));
    std::vector<CTQCreateClaimEvent> claims;
    GetScheduler()->ForEach([&claims](CTQEvent* event) { claims.emplace_back(*event); });
    // This has to be an ASSERT, since the checks below index both claims and must not run on a
    // shorter list.
    ASSERT_EQ(claims.size(), 2U);
    for (std::size_t i = 0; i < claims.size(); ++i) {
        EXPECT_EQ(claims[i].Get(CTQCreateClaimEventData::character), claimant->GetId());
        // Matching 1001 + i also shows that the queue keeps the order in which the claims were
        // posted.
        EXPECT_EQ(claims[i].Get(CTQCreateClaimEventData::title), static_cast<std::int32_t>(1001 + i));
        EXPECT_FALSE(claims[i].Get(CTQCreateClaimEventData::claim) == CTQID{});
    }
    EXPECT_FALSE(claims[0].Get(CTQCreateClaimEventData::claim) == claims[1].Get(CTQCreateClaimEventData::claim));
    GetScheduler()->Clear();

    // A scripted peace names the ruler first and his enemy second.
    claimant->PostSetPeaceEvent(*dying);
    EXPECT_EQ(Queued(), std::vector<std::string>{"497 to (2,10)"});
    const CTQSetPeaceEvent peace(*GetScheduler()->Peek());
    EXPECT_EQ(peace.Get(CTQSetPeaceEventData::first), claimant->GetId());
    EXPECT_EQ(peace.Get(CTQSetPeaceEventData::second), dying->GetId());
}

} // namespace
