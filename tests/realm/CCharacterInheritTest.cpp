/** @file CCharacterInheritTest.cpp An heir applies his inheritance: score, titles, a new realm, laws, wars, the papal title, claims; and how a record is sent. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CPapacy.h"
#include "countries/CountryObjectList.h"
#include "countries/GlobalWarList.h"
#include "countries/SInheritance.h"
#include "events/CScheduler.h"
#include "events/CTQInheritEvent.h"
#include "events/CTQNetEvent.h"
#include "events/EventTypes.h"
#include "platform/dplay/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "game/ChannelTable.h"
#include "game/CTQServer.h"
#include "military/CWar.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "realm/ScriptedEventTrigger.h"
#include "support/ListValues.h"
#include "support/QueuedEvents.h"
#include "support/TestWars.h"
#include "support/PapalCountry.h"

#include "../countries/RealmWorld.h"
#include "support/RecordedCharacterMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace {

/// The scripted events fired for characters, by number.
std::vector<std::int32_t> g_triggered;

/// What the character server was handed, kept whole.
std::vector<std::unique_ptr<CTQInheritEvent>> g_sent;

// Copies the event, so a test can still read it after the posting call has returned. Events of
// other types on the channel are let through uncounted.
int KeepInheritance(CTQEvent* event)
{
    if (event->GetType() == CTQEVT_INHERIT) {
        g_sent.push_back(std::make_unique<CTQInheritEvent>(*event));
    }
    return 3;
}

} // namespace

/// Rulers of countries 1..4 (ids 10 + slot), the titles of the test in the table, the
/// scheduler, the war list and a message recorder.
class CCharacterInheritTest : public RealmWorld {
protected:
    // The base world comes first, since the rulers named here belong to it. The recorder is shared
    // between tests, so it is emptied before each one. Rulers get the ids {6, 11} to {6, 14},
    // which keeps the heir's {6, 1} distinct.
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateScheduler();
        SetGlobalWarList(&wars_);
        SetCharacterMessagePoster(&RecordCharacterMessage);
        RecordedCharacterMessages().clear();
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            Ruler(slot).SetId(CTQID{6, 10 + slot});
            Ruler(slot).SetName(("Ruler" + std::to_string(slot)).c_str());
        }
        heir_.SetId(CTQID{6, 1});
        heir_.SetName("Heir");
    }
    // The heir is a member and outlives this call, so he is taken off his country while that
    // country still exists. The wars are deleted before the global pointer to their list is
    // cleared. Claims and titles go while the rulers they refer to are still there, and the base
    // world is torn down last.
    void TearDown() override
    {
        heir_.SetCountry(nullptr);
        DeleteWars(wars_);
        SetGlobalWarList(nullptr);
        SetCharacterMessagePoster(nullptr);
        SetScriptedEventTrigger(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        ResetCountryControl();
        DeleteScheduler();
        claims_.clear();
        titles_.clear();
        DeleteCountryObjectList();
        ResetTagTables();
        RealmWorld::TearDown();
    }

    /// A title of the index in the table (a county's province is owned by nobody yet).
    CTitle& Title(std::int32_t index, CCharacter* holder = nullptr)
    {
        // The vector owns the title and the table gets a bare pointer. Each title has its own
        // allocation, so a reference returned earlier stays valid when the vector grows.
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        SetTitleAt(index, titles_.back().get());
        if (holder != nullptr) {
            titles_.back()->SetHolder(holder);
        }
        return *titles_.back();
    }

    // The number n becomes the second half of the war's id, so war 2 can later be looked up as
    // {4712, 2}. TearDown deletes the wars through the list, so a test must not delete the
    // returned pointer.
    CWar* War(std::int32_t n, CCharacter* attacker, CCharacter* defender, CDate start)
    {
        CWar* war = ListedWar(wars_, n, attacker, defender);
        war->SetStartDate(start);
        return war;
    }

    /// The heir's handler run with the record, the dead character named by the id.
    void Inherit(CCharacter& heir, CTQID dead, const SInheritance& record)
    {
        // The lists are copied into named vectors that live until the handler has returned,
        // whatever the event keeps of them.
        const std::vector<CTQID> titles = ListValues(record.GetTitles());
        const std::vector<CTQID> claims = ListValues(record.GetClaims());
        const std::vector<CTQID> wars = ListValues(record.GetWars());
        CTQInheritEvent event(CTQEVT_INHERIT, heir.GetId(), heir.GetId(), dead, record.GetGovernment(),
                              record.GetScore(), {titles, claims, wars});
        // The handler is called directly, with no channel or queue between, so its effects can be
        // checked as soon as this helper returns.
        EXPECT_EQ(heir.HandleEvent(&event), 0);
    }

    // Rules nothing at the start. Tests that need a ruling heir use one of the rulers instead.
    CCharacter heir_;
    // Serves as the global war list between SetUp and TearDown, so the handler works on the same
    // list that the tests compare.
    CList<CWar*> wars_;
    std::vector<std::unique_ptr<CTitle>> titles_;
    std::vector<std::unique_ptr<CClaim>> claims_;
};

// The same inheritance runs once as host and once as client. Scores and messages must agree in
// both rounds, and the scripted event for the dead ruler's vassal may fire on the host alone.
TEST_F(CCharacterInheritTest, ScoreAloneChangesOnlyTheScoreTellsTheLocalHeirAndTheVassalsOnTheHost)
{
    CCharacter& dead = Ruler(1);
    Title(1000, &dead);
    CTitle& vassalTitle = Title(1001, &Ruler(2));
    // Makes ruler 2 a vassal of ruler 1 through their titles, which gives the dead man somebody to
    // be told of his death.
    vassalTitle.SetLiege(LookupTitle(1000));
    ASSERT_EQ(Ruler(2).GetLiege(), &dead);
    SetScriptedEventTrigger([](std::int32_t event, CTQID) { g_triggered.push_back(event); });
    heir_.SetCountry(&Country(3));
    SetCountryController(3, kLocalPlayerController);

    SInheritance record;
    record.AddScore(CSimpleScore(30.0F, 2.0F, 1.0F));
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        GetScheduler()->Clear();
        RecordedCharacterMessages().clear();
        g_triggered.clear();
        // The session counts as connected in both rounds, so the host query alone tells them
        // apart.
        SetSessionConnectedQuery([] { return true; });
        // The unary plus turns each lambda into a plain function pointer, so that both branches of
        // the conditional have one type.
        SetSessionHostQuery(host ? +[] { return true; } : +[] { return false; });
        // A copy taken in each round, because the heir's score carries over: his gold goes from 0
        // to 30 on the host and from 30 to 60 on the client.
        const CSimpleScore before = heir_.GetScore();
        // Gives the dead the 30 gold that the record then hands on, so each round has the same sum
        // to take away. His score is noted only after this, to measure the handler's deduction
        // alone.
        dead.AddScore(CSimpleScore(30.0F, 0.0F, 0.0F));
        const CSimpleScore deadBefore = dead.GetScore();
        Inherit(heir_, dead.GetId(), record);
        EXPECT_FLOAT_EQ(heir_.GetScore().GetGold(), before.GetGold() + 30.0F);
        EXPECT_FLOAT_EQ(heir_.GetScore().GetPrestige(), before.GetPrestige() + 2.0F);
        // The gold handed on leaves the dead on every machine, his prestige and piety stay.
        EXPECT_FLOAT_EQ(dead.GetScore().GetGold(), deadBefore.GetGold() - 30.0F);
        EXPECT_FLOAT_EQ(dead.GetScore().GetPrestige(), deadBefore.GetPrestige());
        EXPECT_FLOAT_EQ(dead.GetScore().GetPiety(), deadBefore.GetPiety());
        EXPECT_EQ(heir_.GetCountry(), &Country(3));
        EXPECT_TRUE(heir_.GetTitles().IsEmpty());
        ASSERT_EQ(RecordedCharacterMessages().size(), 1U);
        EXPECT_EQ(RecordedCharacterMessages()[0].type, 27);
        EXPECT_EQ(RecordedCharacterMessages()[0].country, 3);
        EXPECT_EQ(RecordedCharacterMessages()[0].texts,
                  (std::vector<std::string>{"", heir_.GetFullName(), dead.GetFullName(), record.GetText(&dead)}));
        EXPECT_EQ(g_triggered, host ? std::vector<std::int32_t>{1096} : std::vector<std::int32_t>{});
    }

    // Another machine's heir is not told; a dead character who is gone tells nobody.
    RecordedCharacterMessages().clear();
    SetCountryController(3, 0);
    Inherit(heir_, dead.GetId(), record);
    SetCountryController(3, kLocalPlayerController);
    Inherit(heir_, CTQID{6, 999}, record);
    EXPECT_TRUE(RecordedCharacterMessages().empty());
    // Four inheritances of 30 gold make 120: two in the loop and two after it. The last one counts
    // as well, so the score passes even when the id of the dead finds no character.
    EXPECT_FLOAT_EQ(heir_.GetScore().GetGold(), 120.0F);
}

// The heir belongs to country 2 without ruling it, so a county in the record must give him a
// country of his own, with the government the record names.
TEST_F(CCharacterInheritTest, LandlessHeirOfACountyFoundsARealmInTheHighestFreeSlot)
{
    CCharacter& dead = Ruler(1);
    CTitle& county = Title(5, &dead);
    heir_.SetCountry(&Country(2));
    // Occupies the top slot, so the search has to step down by one and settle on 1420.
    CTQCountry taken(1421);
    SetCountryAt(1421, &taken);
    SInheritance record;
    record.SetGovernment(CTQCountry::kEcclesiastical);
    InheritanceAddTitle(record, county.GetId());

    Inherit(heir_, dead.GetId(), record);
    CTQCountry* realm = GetCountryAt(1420);
    ASSERT_NE(realm, nullptr);
    EXPECT_EQ(realm->GetRuler(), &heir_);
    EXPECT_EQ(heir_.GetCountry(), realm);
    EXPECT_EQ(realm->GetGovernment(), CTQCountry::kEcclesiastical);
    EXPECT_EQ(county.GetHolder(), &heir_);
    // The country in this slot is a local object, so the table must let go of it before the test
    // returns.
    SetCountryAt(1421, nullptr);
}

// Two separate reasons for founding no realm: first a duchy without any county, then a county
// while no slot is free. In both the title must still change hands.
TEST_F(CCharacterInheritTest, NoNewRealmWithoutACountyOrWithoutAFreeSlotButTheTitlesPass)
{
    CCharacter& dead = Ruler(1);
    CTitle& duchy = Title(1000, &dead);
    CTitle& county = Title(5, &dead);
    heir_.SetCountry(&Country(2));
    {
        SInheritance record;
        InheritanceAddTitle(record, duchy.GetId());
        Inherit(heir_, dead.GetId(), record);
        EXPECT_EQ(heir_.GetCountry(), &Country(2));
        EXPECT_EQ(duchy.GetHolder(), &heir_);
        EXPECT_EQ(GetCountryAt(1421), nullptr);
    }
    {
        // One object fills all the empty slots below the rebels' slot. The slots filled are
        // remembered, so that only these are emptied again and the countries already in the table
        // keep their places.
        CTQCountry filler(1000);
        std::vector<std::int32_t> filled;
        for (std::int32_t slot = 1; slot < kRebelSlot; ++slot) {
            if (GetCountryAt(slot) == nullptr) {
                SetCountryAt(slot, &filler);
                filled.push_back(slot);
            }
        }
        SInheritance record;
        InheritanceAddTitle(record, county.GetId());
        Inherit(heir_, dead.GetId(), record);
        // A downward search that finds nothing ends at slot 0, which must not be taken for a free
        // one.
        EXPECT_EQ(GetCountryAt(0), nullptr);
        EXPECT_EQ(county.GetHolder(), &heir_);
        for (const std::int32_t slot : filled) {
            SetCountryAt(slot, nullptr);
        }
    }
}

// The county alone comes first and must change neither laws nor badboy. The kingdom case changes
// the duke's country for good, so the order of the cases matters.
TEST_F(CCharacterInheritTest, RulingDukeInheritingAKingdomTakesItsLawsAndLosesAThirdOfHisBadboy)
{
    CCharacter& duke = Ruler(2);
    Title(1000, &duke);
    CCharacter& king = Ruler(1);
    CTitle& kingdom = Title(1300, &king);
    CTitle& county = Title(5, &king);
    // The record names no government, so the republic and the law expected later can come only
    // from the dead king's country.
    Country(1).SetGovernment(CTQCountry::kRepublic);
    Country(1).SetLaw(6, true);
    Country(2).SetBadboy(9.0F);

    const struct {
        bool withKingdom;
        bool lawsTaken;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withKingdom ? "kingdom and county" : "county alone");
        SInheritance record;
        if (c.withKingdom) {
            InheritanceAddTitle(record, kingdom.GetId());
        }
        InheritanceAddTitle(record, county.GetId());
        Inherit(duke, king.GetId(), record);
        EXPECT_EQ(Country(2).GetGovernment(), c.lawsTaken ? CTQCountry::kRepublic : CTQCountry::kFeudal);
        EXPECT_EQ(Country(2).HasLaw(6), c.lawsTaken);
        // With the kingdom a third of 9 is lost, which leaves 6. With the county alone the 9
        // stands.
        EXPECT_FLOAT_EQ(Country(2).GetBadboy(), c.lawsTaken ? 6.0F : 9.0F);
        EXPECT_EQ(county.GetHolder(), &duke);
        // Hands the county back to the king, so that the second case has it to inherit again.
        county.SetHolder(&king);
    }
    EXPECT_EQ(kingdom.GetHolder(), &duke);
}

// Once the heir replaces the dead ruler, war 1 is heir against enemy and war 2 is enemy against
// heir. These are the same two parties with sides exchanged, so only the war of 1090 may remain
// and the one of 1095 goes.
TEST_F(CCharacterInheritTest, WarsChangeSidesAndTwoAgainstOneRulerBecomeTheEarlierOne)
{
    CCharacter& dead = Ruler(1);
    CCharacter& heir = Ruler(2);
    CCharacter& enemy = Ruler(3);
    CWar* inherited = War(1, &dead, &enemy, CDate(0, 0, 1090));
    War(2, &enemy, &heir, CDate(0, 0, 1095));
    // The heir's war on another ruler, begun last: were it taken for one quarrel with
    // war 2, war 2 would stay in its place.
    CWar* other = War(3, &heir, &Ruler(4), CDate(0, 0, 1098));
    // Two more attack the heir, each his own quarrel: sharing one party, even the
    // defender, makes no one quarrel of two wars.
    CCharacter first;
    first.SetId(CTQID{6, 501});
    CCharacter second;
    second.SetId(CTQID{6, 502});
    CWar* firstAttack = War(4, &first, &heir, CDate(0, 0, 1099));
    CWar* secondAttack = War(5, &second, &heir, CDate(0, 0, 1099));
    SInheritance record;
    record.AddWar(inherited->GetId());

    Inherit(heir, dead.GetId(), record);
    // The war begun in 1090 stays, with the heir in the dead ruler's place.
    EXPECT_EQ(ListValues(wars_), (std::vector<CWar*>{inherited, other, firstAttack, secondAttack}));
    EXPECT_EQ(inherited->GetAttacker(), &heir);
    EXPECT_EQ(inherited->GetDefender(), &enemy);
    // Looks the war up by id instead of through a kept pointer, which would dangle once the war is
    // deleted. An empty result shows that it has left the id registry as well as the list.
    EXPECT_EQ(CRef<CWar>(CTQID{4712, 2}).Get(), nullptr);
}

// Two transfers follow from one record: the papal title goes to the vassal, and the duchy he held
// before goes up to his liege.
TEST_F(CCharacterInheritTest, VassalInheritingThePapalTitleGivesHisTitlesToHisLiegeUnlessHeIsThePope)
{
    CreatePapacy();
    CCharacter& dead = Ruler(1);
    CTitle& papal = Title(kPapalSlot, &dead);
    CCharacter& liege = Ruler(3);
    Title(1001, &liege);
    CCharacter& vassal = Ruler(2);
    CTitle& own = Title(1000, &vassal);
    // The liege relation comes from the titles: 1000 is placed under 1001, which ruler 3 holds.
    // Without it there would be no liege to receive the duchy.
    own.SetLiege(LookupTitle(1001));
    ASSERT_EQ(vassal.GetLiege(), &liege);
    SInheritance record;
    InheritanceAddTitle(record, papal.GetId());

    // The message names both as they were when the title passed.
    const std::string deadName = dead.GetFullName();
    const std::string vassalName = vassal.GetFullName();
    Inherit(vassal, dead.GetId(), record);
    EXPECT_EQ(own.GetHolder(), &liege);
    EXPECT_EQ(papal.GetHolder(), &vassal);
    ASSERT_FALSE(RecordedCharacterMessages().empty());
    EXPECT_EQ(RecordedCharacterMessages()[0].type, 89);
    EXPECT_EQ(RecordedCharacterMessages()[0].country, kPapalSlot);
    EXPECT_EQ(RecordedCharacterMessages()[0].texts, (std::vector<std::string>{"", deadName, vassalName}));
    // On the authoritative machine the papacy looks for its controller once.
    EXPECT_EQ(QueuedOfType(CTQEVT_SETPAPALCONTROLLER).size(), 1U);
    // The papacy is created by this test and not by SetUp, so it has to be removed here.
    DeletePapacy();
}

TEST_F(CCharacterInheritTest, ClaimsPassToTheHeir)
{
    CCharacter& dead = Ruler(1);
    Title(5, &Ruler(3));
    claims_.push_back(std::make_unique<CClaim>(5U, dead.GetId()));
    // The record carries ids and no pointers, so the claim needs its id before it is added, or the
    // handler could not find it.
    claims_.back()->SetId(CTQID{13, 1});
    claims_.back()->SetClaimant(&dead);
    SInheritance record;
    record.AddClaim(claims_.back()->GetId());
    Inherit(heir_, dead.GetId(), record);
    EXPECT_TRUE(heir_.HasClaimOn(*LookupTitle(5)));
}

// Needs no world of countries, only the id registries and a server, which it sets up and takes
// down itself. It checks the sending side: the parts together must carry exactly what one record
// held.
TEST(CCharacterInheritPostTest, AnInheritanceTooBigForOneMessageGoesAsSeveralWholeOnes)
{
    InitIdRegistries(CTQID{}, 0);
    CreateServer();
    SetChannelHandler(HostChannel::Characters, &KeepInheritance);
    g_sent.clear();
    CCharacter heir;
    heir.SetId(CTQID{6, 1});
    SInheritance record;
    record.SetGovernment(1);
    record.AddScore(CSimpleScore(10.0F, 0.0F, 0.0F));
    std::vector<CTQID> all;
    // Gives 1200 titles, 1200 claims and 100 wars. The running number is unique over all three
    // kinds, so a lost, repeated or displaced entry shows in the final comparison.
    for (std::int32_t n = 0; n < 2500; ++n) {
        const CTQID id{static_cast<std::uint16_t>(n < 1200 ? 11 : n < 2400 ? 13 : 4712), n};
        all.push_back(id);
        if (n < 1200) {
            InheritanceAddTitle(record, id);
        } else if (n < 2400) {
            record.AddClaim(id);
        } else {
            record.AddWar(id);
        }
    }

    heir.PostInheritEvent(CTQID{6, 2}, record);
    ASSERT_EQ(g_sent.size(), 3U);
    std::vector<CTQID> received;
    float gold = 0.0F;
    for (const auto& event : g_sent) {
        CTQNetEvent net;
        // Each part must stand as a network event by itself and fit the message buffer, which is
        // the reason for splitting.
        ASSERT_EQ(net.SetFromEvent(*event), 1);
        MessageBuffer buffer;
        EXPECT_TRUE(PackNetEvent(buffer, net));
        const SInheritance part(*event);
        // The government is repeated in every part, while the score may travel only once. The gold
        // is therefore summed: 10 is right, and 30 would mean that each of the three parts carried
        // it.
        EXPECT_EQ(part.GetGovernment(), 1U);
        gold += part.GetScore().GetGold();
        // Reads the lists in the order in which the ids were numbered, titles then claims then
        // wars, so that joining the parts gives back the full sequence.
        for (const CList<CTQID>* list : {&part.GetTitles(), &part.GetClaims(), &part.GetWars()}) {
            for (const CTQID& id : *list) {
                received.push_back(id);
            }
        }
    }
    EXPECT_EQ(received, all);
    EXPECT_FLOAT_EQ(gold, 10.0F);

    g_sent.clear();
    // The handler is taken off its channel before the server is deleted, and the kept events are
    // dropped so that none outlives the test in the shared list.
    SetChannelHandler(HostChannel::Characters, nullptr);
    DeleteServer();
    ClearIdRegistries();
}
