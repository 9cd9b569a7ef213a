/** @file CTQCountryWarTest.cpp Tests of the country's war handlers: declarations, gifts, crusade rewards and the conquest of county titles. */
#include "countries/CTQCountry.h"

#include "countries/CCrusade.h"
#include "countries/CRelation.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EconomyEvents.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/WarEvents.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "realm/ReligionTable.h"

#include "HandlerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives a country's handlers for war, gifts, trades and changes of province control by passing
// filled-in events straight to HandleEvent, then reads the results from rulers, titles, relations,
// wars, recorded messages and events left in the scheduler. The first fixture declares wars and
// raises armies; the second builds on it with a crusade and a Muslim realm whose counties can be
// conquered. Several tests run once as host and once as client, because the claims on titles are
// posted by the host alone. Those tests clear the scheduler before acting, so that only the claims
// of the current pass are compared.
constexpr std::int32_t kCrusaderTrait = 71;

// Adds to the handler world the means to declare wars and raise armies. The units it makes are
// listed in their countries by plain pointer, so TearDown must unlist them before they are freed.
class CountryWarTest : public HandlerWorld {
protected:
    /// The war of the attacker's slot on the defender's, as the host's queue executes it.
    int DeclareWar(std::int32_t attacker, std::int32_t defender, bool flagA = false, bool flagB = false)
    {
        CTQWarEvent event;
        event.SetType(CTQEVT_EXEC_SETUP_WAR);
        event.SetReceiver(Country(attacker).GetId());
        // The counter is raised before use, so the first war of a test gets 77. It also moves on
        // when the handler makes no war.
        event.Set(CTQWarEventData::war, CTQID{4712, ++lastWar_});
        event.Set(CTQWarEventData::country, attacker);
        event.Set(CTQWarEventData::target, defender);
        event.Set(CTQWarEventData::flag1, flagA ? 1 : 0);
        event.Set(CTQWarEventData::flag2, flagB ? 1 : 0);
        return Country(attacker).HandleEvent(&event);
    }

    /// An army of the country with so many divisions in the province.
    CTQUnit& Army(CTQCountry& country, std::int32_t province, int divisions)
    {
        // Ids count up from 500 with the number of units made so far, so two armies of one test
        // never share an id. The unit lives on the heap, so the reference returned stays good when
        // the vector grows.
        units_.push_back(std::make_unique<CTQUnit>(CTQID{4712, 500 + static_cast<std::int32_t>(units_.size())}, &country));
        CTQUnit& unit = *units_.back();
        for (int i = 0; i < divisions; ++i) {
            unit.AddTail(new CDivision);
        }
        // This sets the unit's own province only; the province's list of units is not touched
        // here.
        unit.SetInProvince(static_cast<std::uint32_t>(province));
        country.GetUnits().AddTail(&unit);
        return unit;
    }
    void TearDown() override
    {
        // The order matters: units leave their countries' lists while both still exist, then they
        // are freed, and only then does the base class take down its world. Freeing them first
        // would leave dangling pointers in the lists.
        for (auto& unit : units_) {
            unit->GetOwnerCountry()->GetUnits().Remove(unit.get());
        }
        units_.clear();
        HandlerWorld::TearDown();
    }

    // Owns the armies made by Army; the countries' lists merely point at them.
    std::vector<std::unique_ptr<CTQUnit>> units_;
    std::int32_t lastWar_ = 76; ///< the host draws a new id for every war
};

// Declares one war between a country at peace and one already fighting, to show which dates move
// for each, and then a war that cannot come about for want of a ruler.
TEST_F(CountryWarTest, TheWarJoinsTheGameAndBothSidesMarkEachOther)
{
    // Country 2 fights already; 1 had its last day of peace yesterday.
    CDate yesterday = today_;
    yesterday.AddDays(-1);
    Country(1).GetLastPeace() = yesterday;
    Country(2).SetAtWar(true);
    // A date far from today, so that any change to the last day of peace of a country already at
    // war would show.
    Country(2).GetLastPeace() = CDate(0, 0, 1000);
    EXPECT_EQ(DeclareWar(1, 2), 3);
    ASSERT_EQ(wars_.GetCount(), 1U);
    const CWar* war = wars_.GetHead()->data;
    EXPECT_EQ(war->GetAttacker(), &Ruler(1));
    EXPECT_EQ(war->GetDefender(), &Ruler(2));
    EXPECT_EQ(war->GetId(), (CTQID{4712, 77}));
    EXPECT_EQ(war->GetStartDate(), today_);
    for (const std::int32_t slot : {1, 2}) {
        EXPECT_TRUE(Country(slot).IsAtWar()) << slot;
        // 3 - slot names the opponent: 2 for slot 1 and 1 for slot 2.
        EXPECT_TRUE(Country(slot).IsAtWarWith(3 - slot)) << slot;
        // Today is its first day of war, whenever its own day runs.
        EXPECT_EQ(Country(slot).GetLastWar(), today_) << slot;
    }
    EXPECT_EQ(Country(1).GetLastPeace(), today_) << "today was a day of peace too";
    EXPECT_EQ(Country(2).GetLastPeace(), CDate(0, 0, 1000)) << "at war before";

    // Without a ruler on either side there is no war.
    Country(3).SetRuler(nullptr);
    // The handler returns 3 here as well, so the result does not tell whether a war was made; the
    // count of wars does.
    EXPECT_EQ(DeclareWar(3, 4), 3);
    EXPECT_EQ(wars_.GetCount(), 1U);
    EXPECT_FALSE(Country(4).IsAtWarWith(3));
}

// The liege attacks one of two vassals. The attacked one goes free, the other stays, and both lose
// loyalty on host and client alike, while the claims are posted on the host alone.
TEST_F(CountryWarTest, ALiegeAttackingHisVassalCostsEveryVassalLoyaltyAndFreesHim)
{
    // The host pass must come first, since nothing turns the client back into a host within the
    // loop. Each pass uses its own three slots, because the first leaves its victim freed and at
    // war.
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        if (!host) {
            BecomeClient();
        }
        GetScheduler()->Clear();
        const std::int32_t liege = host ? 1 : 5;
        const std::int32_t victim = host ? 2 : 6;
        const std::int32_t other = host ? 3 : 7;
        rulerTitles_.MakeVassal(Ruler(victim), &Ruler(liege));
        rulerTitles_.MakeVassal(Ruler(other), &Ruler(liege));
        // The country's list of vassals has to be brought up to date with the bonds just made
        // before the war is declared.
        Country(liege).RebuildVassals();
        Ruler(victim).SetLoyalty(0.6F);
        Ruler(other).SetLoyalty(0.9F);
        // The expected claims are gathered before the war, while the victim's titles and bond are
        // still as they were.
        const auto victimTitles = ClaimsOnTitlesOf(Ruler(liege), Ruler(victim));

        DeclareWar(liege, victim);
        // Each vassal ruler loses half the victim's loyalty, the victim too.
        EXPECT_FLOAT_EQ(Ruler(victim).GetLoyalty(), 0.3F);
        // 0.9 less half of 0.6 leaves 0.6. The loss is reckoned from the victim's loyalty before
        // the war: had his own fallen to 0.3 first, this vassal would lose 0.15 and keep 0.75.
        EXPECT_FLOAT_EQ(Ruler(other).GetLoyalty(), 0.6F);
        EXPECT_EQ(Ruler(victim).GetLiege(), nullptr);
        EXPECT_EQ(Ruler(other).GetLiege(), &Ruler(liege));
        if (host) {
            EXPECT_EQ(PostedClaims(), victimTitles);
        } else {
            EXPECT_TRUE(PostedClaims().empty());
        }
    }
}

// The reverse of the liege's attack: the bond to the attacker ends and the liege gains claims, but
// the loyalty of both vassals stays where it was set.
TEST_F(CountryWarTest, AVassalAttackingHisLiegeGoesFreeAndHisLiegeClaimsHisTitles)
{
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    rulerTitles_.MakeVassal(Ruler(3), &Ruler(1));
    Country(1).RebuildVassals();
    Ruler(2).SetLoyalty(0.6F);
    Ruler(3).SetLoyalty(0.9F);
    GetScheduler()->Clear();
    const auto rebelTitles = ClaimsOnTitlesOf(Ruler(1), Ruler(2));

    DeclareWar(2, 1);
    EXPECT_EQ(Ruler(2).GetLiege(), nullptr);
    EXPECT_EQ(Ruler(3).GetLiege(), &Ruler(1));
    // Only a liege who attacks costs his vassals loyalty.
    EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), 0.6F);
    EXPECT_FLOAT_EQ(Ruler(3).GetLoyalty(), 0.9F);
    EXPECT_EQ(PostedClaims(), rebelTitles);
}

// Attacker and defender share a liege who is no party to the war. He claims the attacker's titles,
// not the defender's, and both bonds outlast the declaration.
TEST_F(CountryWarTest, TheTopRulerClaimsTheTitlesOfAVassalWhoAttacksAnotherOnTheHostOnly)
{
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        if (!host) {
            BecomeClient();
        }
        GetScheduler()->Clear();
        const std::int32_t top = host ? 1 : 5;
        const std::int32_t attacker = host ? 2 : 6;
        const std::int32_t defender = host ? 3 : 7;
        rulerTitles_.MakeVassal(Ruler(attacker), &Ruler(top));
        rulerTitles_.MakeVassal(Ruler(defender), &Ruler(top));
        const auto attackerTitles = ClaimsOnTitlesOf(Ruler(top), Ruler(attacker));

        DeclareWar(attacker, defender);
        // Neither is the other's vassal: both stay under the top ruler.
        EXPECT_EQ(Ruler(attacker).GetLiege(), &Ruler(top));
        EXPECT_EQ(Ruler(defender).GetLiege(), &Ruler(top));
        if (host) {
            EXPECT_EQ(PostedClaims(), attackerTitles);
        } else {
            EXPECT_TRUE(PostedClaims().empty()) << "a client's claims would reach the host twice";
        }
    }
}

// Runs the same attack with three combinations of the two flags. With neither set the war has type
// 0 and the attacker's allies are called; with both set it is type 1, with only the second type 2,
// and then those allies are left out.
TEST_F(CountryWarTest, TheFlagsDecideTheTypeTheAlliesCalledAndTheSurpriseRule)
{
    // Attacker 5 with the ally of slot 6; defender 2 with the ally of slot 7. Three of
    // the attacker's regiments stand in the defender's province 10.
    Own(Country(2), {10});
    Army(Country(5), 10, 3);
    // Each alliance is entered on one side only, in the list of the ruler who is to call for help.
    Ruler(5).GetAllies().AddTail(&Ruler(6));
    Ruler(2).GetAllies().AddTail(&Ruler(7));
    const struct {
        const char* what;
        bool flagA;
        bool flagB;
        std::int32_t defenderReligion;
        std::int32_t type;
        bool attackerAlliesCalled;
        float prestige;
        float badboy;
    } cases[] = {
        {"own war", false, false, kReligionCatholic, 0, true, 0.0F, 0.0F},
        {"defending a vassal and as an ally", true, true, kReligionCatholic, 1, false, 0.0F, 0.0F},
        {"an ally's war on the same faith", false, true, kReligionOrthodox, 2, false, -150.0F, 3.0F},
        {"an ally's war on another faith", false, true, kReligionMuslim, 2, false, 0.0F, 0.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the war of the case before, so that exactly one is listed and the head of the
        // list is the new one.
        DeleteWars(wars_);
        Recording(6).allyCalls.clear();
        Recording(7).allyCalls.clear();
        Country(5).SetBadboy(0.0F);
        Ruler(2).SetReligion(c.defenderReligion);
        // Prestige carries over from case to case, so the change is measured against this value;
        // the badboy is set to zero above and can be compared directly.
        const float prestige = Ruler(5).GetScore().GetPrestige();

        DeclareWar(5, 2, c.flagA, c.flagB);
        ASSERT_EQ(wars_.GetCount(), 1U);
        EXPECT_EQ(wars_.GetHead()->data->GetType(), c.type);
        using Calls = std::vector<std::pair<std::int32_t, std::int32_t>>;
        // Each recorded pair gives the slot of the side to be helped and then that of its enemy: 2
        // against 5 for the defender's ally.
        EXPECT_EQ(Recording(7).allyCalls, (Calls{{2, 5}})) << "the defender's allies are always called";
        EXPECT_EQ(Recording(6).allyCalls, c.attackerAlliesCalled ? (Calls{{5, 2}}) : Calls{});
        EXPECT_FLOAT_EQ(Ruler(5).GetScore().GetPrestige() - prestige, c.prestige);
        EXPECT_FLOAT_EQ(Country(5).GetBadboy(), c.badboy);
    }
}

// The attacker lists the defender as an ally and the defender lists the attacker. Each is passed
// over when the other's allies are called, while the defender's further ally 7 is still called
// against 5.
TEST_F(CountryWarTest, ARulerAttackingHisAllyCallsNeitherToFightHimself)
{
    // Allies 5 and 6; 6 also allied with 7.
    for (const auto& [one, other] : {std::pair{5, 6}, std::pair{6, 5}, std::pair{6, 7}}) {
        Ruler(one).GetAllies().AddTail(&Ruler(other));
    }
    DeclareWar(5, 6);
    using Calls = std::vector<std::pair<std::int32_t, std::int32_t>>;
    EXPECT_EQ(Recording(5).allyCalls, Calls{});
    EXPECT_EQ(Recording(6).allyCalls, Calls{});
    EXPECT_EQ(Recording(7).allyCalls, (Calls{{6, 5}}));
}

// The same attack is made twice across a truce, and only the second time is the defender already
// fighting a vassal of the attacker, which lowers the price in prestige from 100 to 10.
TEST_F(CountryWarTest, ABrokenTruceCostsTheAttackerAndEndsWithTheAlliance)
{
    // Attacking a ruler who fights one of the attacker's vassals costs 10, else 100.
    // A truce holds between rulers who hold titles.
    rulerTitles_.MakeVassal(Ruler(3), &Ruler(1));
    rulerTitles_.Ensure(Ruler(2));
    Country(1).RebuildVassals();
    const struct {
        const char* what;
        bool atWarWithVassal;
        float cost;
    } cases[] = {
        {"plain truce", false, 100.0F},
        {"the defender fights a vassal", true, 10.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteWars(wars_);
        if (c.atWarWithVassal) {
            // The vassal's war is put straight into the list and not declared, so none of the
            // effects of a declaration come with it.
            ListedWar(wars_, 1, &Ruler(3), &Ruler(2));
        }
        // Truce and alliance are made anew for each case, because the attack in the case before
        // has ended its own pair.
        CRelation* truce = ListedRelation(CRelation::kTruce, &Ruler(1), &Ruler(2));
        CRelation* alliance = ListedRelation(CRelation::kAlliance, &Ruler(1), &Ruler(2));
        const float prestige = Ruler(1).GetScore().GetPrestige();

        DeclareWar(1, 2);
        EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPrestige() - prestige, -c.cost);
        // The relations are ended by date and not removed, so the pointers can still be read after
        // the declaration.
        EXPECT_EQ(truce->GetEndDate(), today_);
        EXPECT_EQ(alliance->GetEndDate(), today_);
        EXPECT_FALSE(Ruler(1).HasTruceWith(&Ruler(2)));
    }
}

// Three declarations are made with the local player as attacker, as defender and as neither, and
// each must yield exactly one message of its own kind.
TEST_F(CountryWarTest, ThePlayersAreToldByWhoseWarItIs)
{
    LoadTexts({{"MESS_BADWORDS1", "one"}, {"MESS_BADWORDS2", "two"}, {"MESS_BADWORDS3", "three"},
               {"MESS_BADWORDS4", "four"}});
    // The capitals become 11, 12 and 13, so the province in a message shows whose capital was
    // used: 11 for attacker 1, 13 for attacker 3.
    for (const std::int32_t slot : {1, 2, 3}) {
        Country(slot).SetCapitalId(10 + slot);
    }
    const std::string land1 = Country(1).GetName();
    const std::string land2 = Country(2).GetName();
    const std::string land3 = Country(3).GetName();
    const std::string defenderRuler = Ruler(2).GetFullName();

    SetCountryController(1, kLocalPlayerController);
    DeclareWar(1, 2);
    // The attacker goes back to the computer before the second war; otherwise the player would
    // hold both sides and the message could not be put down to one role.
    SetCountryController(1, kComputerController);
    SetCountryController(2, kLocalPlayerController);
    DeclareWar(1, 2);
    SetCountryController(2, kComputerController);
    DeclareWar(3, 2);

    const std::vector<RecordedMessage>& messages = RecordedMessages();
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_EQ(messages[0].type, 1); // "DECLWAR", at the attacker's capital
    EXPECT_EQ(messages[0].country, 1);
    const std::vector<std::string> badWords{"one", "two", "three", "four"};
    // Any of the four loaded texts will do, so the test does not depend on which one is picked.
    EXPECT_NE(std::find(badWords.begin(), badWords.end(), messages[0].texts[0]), badWords.end()) << messages[0].texts[0];
    EXPECT_EQ(messages[0].texts[1], land1);
    EXPECT_EQ(messages[0].province, 11);
    EXPECT_EQ(messages[1].type, 83); // "DECLAREWAR", for the player who is attacked
    EXPECT_EQ(messages[1].country, 2);
    EXPECT_EQ(messages[1].texts[0], "");
    EXPECT_EQ(messages[1].texts[1], defenderRuler);
    EXPECT_EQ(messages[2].type, 5); // "DECLWAROTHER"
    EXPECT_EQ(messages[2].country, 3);
    // The attacker's land fills the first two texts and the defender's the third.
    EXPECT_EQ(messages[2].texts[0], land3);
    EXPECT_EQ(messages[2].texts[1], land3);
    EXPECT_EQ(messages[2].texts[2], land2);
    EXPECT_EQ(messages[2].province, 13);
}

// Only country 5 is marked as a computer's, so a single mobilisation is queued. Each side also has
// a liege outside the war, and each liege must be called for his own vassal.
TEST_F(CountryWarTest, ComputerPartiesRaiseTheirHostsAndLiegesAreAskedToJoin)
{
    Recording(5).ai = true;
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(6));
    rulerTitles_.MakeVassal(Ruler(5), &Ruler(7));
    DeclareWar(5, 2);

    const std::vector<CTQEvent*> hosts = QueuedOfType(CTQEVT_MOBILIZE_HOST);
    ASSERT_EQ(hosts.size(), 1U) << "only the computer's side";
    const CTQCountryIntEvent host(*hosts[0]);
    EXPECT_EQ(host.GetReceiver(), Country(5).GetId());
    EXPECT_EQ(host.Get(CTQCountryIntEventData::country), 5);
    EXPECT_EQ(host.Get(CTQCountryIntEventData::value), 3);

    using Calls = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The pairs read as for allies: the vassal's slot, then his enemy's.
    EXPECT_EQ(Recording(6).vassalCalls, (Calls{{2, 5}}));
    EXPECT_EQ(Recording(7).vassalCalls, (Calls{{5, 2}}));
}

// Follows one gift through the loyalty reckoning and both purses, then a second from a ruler who
// is not the liege, which must leave the loyalty alone.
TEST_F(CountryWarTest, ALiegesGiftBuysLessLoyaltyFromARichOrGreatVassal)
{
    // Vassal 2 with 150 gold, one vassal of his own (3) and three controlled provinces.
    rulerTitles_.MakeVassal(Ruler(2), &Ruler(1));
    rulerTitles_.MakeVassal(Ruler(3), &Ruler(2));
    Country(2).RebuildVassals();
    Own(Country(2), {1, 2, 3});
    // The vassal's purse starts 50 short of 200, so that the gift of 300 is split between its full
    // and its half weight.
    Ruler(2).AddScore(CSimpleScore(150.0F, 0.0F, 0.0F));
    Ruler(2).SetLoyalty(0.5F);
    Ruler(1).AddScore(CSimpleScore(1000.0F, 0.0F, 0.0F));
    const auto gift = [this](std::int32_t from, std::int32_t to, float amount) {
        CTQGiftEvent event;
        event.SetType(CTQEVT_SENDGIFT);
        event.Set(CTQGiftEventData::amount, amount);
        // The event names the giver only; the receiver is the country whose handler is called.
        event.Set(CTQGiftEventData::country, from);
        return Country(to).HandleEvent(&event);
    };

    EXPECT_EQ(gift(1, 2, 300.0F), 3);
    // 50 gold fill his purse to 200 (0.2), 250 more count half (0.5), over 1 + 3.
    EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), 0.675F);
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetGold(), 700.0F);
    EXPECT_FLOAT_EQ(Ruler(2).GetScore().GetGold(), 450.0F);

    // From anyone but his liege only the gold moves.
    gift(4, 2, 100.0F);
    EXPECT_FLOAT_EQ(Ruler(2).GetLoyalty(), 0.675F);
    EXPECT_FLOAT_EQ(Ruler(2).GetScore().GetGold(), 550.0F);
    // Ruler 4 was given no gold, so paying 100 takes him below zero; the handler moves the whole
    // amount all the same.
    EXPECT_FLOAT_EQ(Ruler(4).GetScore().GetGold(), -100.0F);
}

// Sends the same trade twice, first with answer 1, which declines, then with answer 2, which
// accepts. Country 1 handles the event and country 2, named in it, is the other side.
TEST_F(CountryWarTest, AnAcceptedTradeMakesTheListedProvincesPartnersOfEitherSide)
{
    using D = CTQDiplomaticEventData;
    const auto trade = [this](std::int32_t answer) {
        CTQDiplomaticEvent event;
        event.SetType(CTQEVT_DIPLOMATIC_EVENT);
        event.Set(D::action, 21);
        event.Set(D::value1, answer);
        event.Set(D::country, 2);
        // The lists lie end to end with five places each, so index 10 is the first place of the
        // third list and 19 the last of the fourth. The filled columns must be set back into the
        // event to take effect.
        auto columns = event.Get(D::columns);
        columns[2 * 5 + 0] = 11; // third list: partners of this country
        columns[3 * 5 + 4] = 12; // fourth list: partners of the other
        event.Set(D::columns, columns);
        return Country(1).HandleEvent(&event);
    };
    EXPECT_EQ(trade(1), 3);
    EXPECT_EQ(P(11).GetPartnerCountry(), 0) << "a declined trade changes nothing";
    trade(2);
    EXPECT_EQ(P(11).GetPartnerCountry(), 1);
    EXPECT_EQ(P(12).GetPartnerCountry(), 2);
}

// Adds a crusade, still without a target, and a Muslim realm of two counties to the war fixture.
// Conquests go through TakeControl, and tests that need a target call StartCrusade first.
class CountryConquestTest : public CountryWarTest {
protected:
    void SetUp() override
    {
        CountryWarTest::SetUp();
        CreateCrusade();
        // Muslim country 2 owns and holds provinces 7 and 8 through two count vassals;
        // the ruler of 1 is a Catholic crusader, his commander orthodox.
        Own(Country(2), {7, 8});
        for (const std::int32_t id : {7, 8}) {
            CCharacter* count = LookupTitle(id)->GetHolder();
            // The counts get ids 70 and 80, apart from the commander's 71, so that posted claims
            // can be told apart by claimant.
            count->SetId(CTQID{10, 10 * id});
            rulerTitles_.MakeVassal(*count, &Ruler(2));
        }
        Ruler(2).SetReligion(kReligionMuslim);
        Ruler(1).SetReligion(kReligionCatholic);
        Ruler(1).SetTrait(kCrusaderTrait, true);
        commander_.SetId(CTQID{10, 71});
        commander_.SetCountry(&Country(1));
        // The commander's religion differs from his ruler's on purpose: a county taken under him
        // goes to the ruler and not to him.
        commander_.SetReligion(kReligionOrthodox);
    }
    void TearDown() override
    {
        // A county may by now belong to its count, a ruler or a courtier, so its present holder is
        // asked for, and he may be null. The titles are taken away while the base world still
        // stands.
        for (const std::int32_t id : {7, 8}) {
            CTitle* county = LookupTitle(id);
            if (CCharacter* holder = county->GetHolder()) {
                holder->RemoveTitle(*county);
            }
        }
        DeleteCrusade();
        CountryWarTest::TearDown();
    }

    int TakeControl(CTQCountry& taker, std::int32_t province, const CCharacter* commander)
    {
        CTQProvChangeEvent event;
        event.SetType(CTQEVT_PROVCHANGECONTROL);
        event.Set(CTQProvChangeEventData::province, province);
        // The event carries the commander's id, not the man himself; without a commander it
        // carries a default id.
        event.Set(CTQProvChangeEventData::object, commander != nullptr ? commander->GetId() : CTQID{});
        return taker.HandleEvent(&event);
    }
    static void StartCrusade(std::int32_t target)
    {
        CTQIntEvent start;
        start.SetType(CTQEVT_START_CRUSADES);
        start.Set(CTQIntData::value, target);
        GetCrusade()->HandleEvent(&start);
    }

    CCharacter commander_;
};

// Takes the crusade's target from the heathen and loses it again, checking that gain and loss
// cancel out.
TEST_F(CountryConquestTest, ACrusaderTakingTheTargetFromTheHeathenGainsTenfoldHisCommanderATenth)
{
    StartCrusade(7);
    EXPECT_EQ(TakeControl(Country(1), 7, &commander_), 3);
    EXPECT_EQ(P(7).GetController(), &Country(1));
    // 10 prestige and 20 piety, five times for a crusader, ten times for the target.
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPrestige(), 500.0F);
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPiety(), 1000.0F);
    EXPECT_FLOAT_EQ(commander_.GetScore().GetPrestige(), 50.0F);
    EXPECT_FLOAT_EQ(commander_.GetScore().GetPiety(), 100.0F);

    // Taken back by the heathen, the Catholic crusader pays as much as he gained.
    TakeControl(Country(2), 7, nullptr);
    EXPECT_EQ(P(7).GetController(), &Country(2));
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPrestige(), 0.0F);
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPiety(), 0.0F);
}

TEST_F(CountryConquestTest, AConquestAcrossFaithsTakesTheCountyAndItsLosersClaimItOnTheHost)
{
    using Claims = std::vector<std::pair<std::int32_t, std::int32_t>>;
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        if (!host) {
            BecomeClient();
        }
        GetScheduler()->Clear();
        // Each pass takes a county of its own, as the first leaves county 7 in the conqueror's
        // hands.
        const std::int32_t id = host ? 7 : 8;
        // The commander is of another religion than the Catholic ruler: the county goes
        // to the ruler himself, and its count and his liege claim it.
        TakeControl(Country(1), id, &commander_);
        EXPECT_EQ(LookupTitle(id)->GetHolder(), &Ruler(1));
        // For county 7 the claims are 70 on 7, from the count, and 2 on 7, from his liege. On a
        // client the county still changes hands, but no claim is posted.
        EXPECT_EQ(PostedClaims(), host ? (Claims{{10 * id, id}, {2, id}}) : Claims{});
    }
}

// Here the taker shares the conqueror's faith, so the county goes to him. The cases differ in
// whose liege title it falls under and whether the conqueror pays a badboy.
TEST_F(CountryConquestTest, ARulerTakesTheCountyUnderHisOwnLiegeAndACourtierWithoutARealmCostsABadboy)
{
    // Catholic takers: a vassal ruler of the conqueror, an independent ruler, and a
    // courtier for whom no realm can be made, who holds it under the conqueror's title.
    CTitle& crown = rulerTitles_.Ensure(Ruler(1));
    MakeVassal(3, 1);
    Ruler(3).SetReligion(kReligionCatholic);
    rulerTitles_.Ensure(Ruler(4));
    Ruler(4).SetReligion(kReligionCatholic);
    CCharacter& courtier = Person(Country(1));
    courtier.SetReligion(kReligionCatholic);
    Own(Country(2), {9});
    rulerTitles_.MakeVassal(*LookupTitle(9)->GetHolder(), &Ruler(2));
    // One country stands in for all the free slots, so that no slot is left in which a realm for
    // the courtier could be made.
    CTQCountry filler(1000);
    std::vector<std::int32_t> filled;
    const auto fillEverySlot = [&filler, &filled] {
        for (std::int32_t slot = 1; slot < kRebelSlot; ++slot) {
            if (GetCountryAt(slot) == nullptr) {
                SetCountryAt(slot, &filler);
                // Only slots that were empty are noted, so that clearing them later leaves the
                // real countries in place.
                filled.push_back(slot);
            }
        }
    };
    // The courtier comes last because the slots filled for him stay filled until the loop is over.
    const struct {
        const char* what;
        std::int32_t province;
        CCharacter* taker;
        std::uint32_t liege;
        float badboy;
    } cases[] = {
        {"his vassal", 7, &Ruler(3), crown.GetIndex(), 0.0F},
        {"an independent ruler", 9, &Ruler(4), 0U, 0.0F},
        {"his courtier", 8, &courtier, crown.GetIndex(), 1.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Country(1).SetBadboy(0.0F);
        if (c.taker == &courtier) {
            fillEverySlot();
        }
        TakeControl(Country(1), c.province, c.taker);
        CTitle* county = LookupTitle(c.province);
        EXPECT_EQ(county->GetHolder(), c.taker);
        // A liege index of 0 means the county stands under nobody, as for the independent ruler.
        EXPECT_EQ(county->GetLiegeIndex(), c.liege);
        EXPECT_FLOAT_EQ(Country(1).GetBadboy(), c.badboy);
    }
    // The filler is a local object, so the table must let go of it before the test ends.
    for (const std::int32_t slot : filled) {
        SetCountryAt(slot, nullptr);
    }
    // The fixture's TearDown releases counties 7 and 8 only, so the third one is released here.
    Ruler(4).RemoveTitle(*LookupTitle(9));
}

// With both rulers Catholic, the province changes its controller but the count keeps his title.
// The commander is still Orthodox, which makes no difference here.
TEST_F(CountryConquestTest, BetweenRulersOfOneFaithOnlyControlChanges)
{
    Ruler(2).SetReligion(kReligionCatholic);
    CCharacter* count = LookupTitle(7)->GetHolder();
    TakeControl(Country(1), 7, &commander_);
    EXPECT_EQ(P(7).GetController(), &Country(1));
    EXPECT_EQ(LookupTitle(7)->GetHolder(), count);
    EXPECT_TRUE(PostedClaims().empty());
    EXPECT_FLOAT_EQ(Ruler(1).GetScore().GetPrestige(), 0.0F) << "no crusade runs without a target";
}

} // namespace
