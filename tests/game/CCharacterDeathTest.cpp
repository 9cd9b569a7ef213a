/** @file CCharacterDeathTest.cpp A death on every machine, and the succession the host decides through the character server. */
#include "realm/CCharacter.h"

#include "core/ControllerTable.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CPapacy.h"
#include "countries/CRelation.h"
#include "countries/CRelations.h"
#include "countries/SInheritance.h"
#include "events/CScheduler.h"
#include "events/CTQInheritEvent.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SystemReceivers.h"
#include "events/TitleEvents.h"
#include "game/CTQGlobal.h"
#include "game/CTQServer.h"
#include "military/CDivision.h"
#include "realm/CCharacterServer.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CharacterMessages.h"
#include "support/ListValues.h"
#include "support/PapalCountry.h"
#include "support/QueuedEvents.h"
#include "support/TestWars.h"
#include "support/RelationWorld.h"

#include "../countries/RealmWorld.h"
#include "support/RecordedCharacterMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Law numbers as SetLaw takes them. The test of the younger heirs' claims runs from this one to
// kElective to switch off every succession law, so the two must stay the ends of that range.
constexpr int kSalicPrimogeniture = 0;
constexpr int kSalicGavelkind = 4;
constexpr int kElective = 6;
constexpr int kRoyalPrerogative = 7;

} // namespace

/// The realm world on the authoritative machine with the host's event handler, the
/// global data and the character server behind {2, 10}, the papacy and the scheduler.
/// Ruler 1 (id (6, 11), 100 gold, 40 prestige) rules country 1, a feudal realm.
class CCharacterDeathTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        // The day of the last titled death is shared by all characters and outlives a test. Left
        // over from an earlier one, it could put off the first death here.
        CCharacter::ResetLastTitledDeath();
        CreateScheduler();
        CreateServer();
        global_ = CreateGlobal();
        server_ = std::make_unique<CCharacterServer>();
        // The global data only gets a plain pointer; server_ keeps the ownership. TearDown
        // therefore deletes the global data before it resets server_.
        global_->SetCharacterServer(server_.get());
        CreatePapacy();
        CreateRelations();
        for (std::int32_t slot = 1; slot <= 4; ++slot) {
            // The rulers get ids (6, 11) to (6, 14). Child counts from (6, 101), so the two ranges
            // do not meet.
            Ruler(slot).SetId(CTQID{6, 10 + slot});
            Ruler(slot).SetBirthDate(CDate(0, 0, 1050));
        }
        Dead().AddScore(CSimpleScore(100.0F, 40.0F, 0.0F));
    }
    void TearDown() override
    {
        // The children leave their courts while the countries still exist. They are destroyed
        // further down, before RealmWorld takes its countries apart, and no member list may keep a
        // pointer to them.
        for (auto& child : children_) {
            child->SetCountry(nullptr);
        }
        SetCharacterMessagePoster(nullptr);
        RecordedCharacterMessages().clear();
        // The session queries, the message poster and the last titled death are not members of the
        // fixture, so they have to be put back by hand or the next test would inherit them.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DestroyRelations();
        DeletePapacy();
        DeleteGlobal();
        server_.reset();
        DeleteServer();
        DeleteScheduler();
        ResetSystemReceivers();
        children_.clear();
        titles_.clear();
        CCharacter::ResetLastTitledDeath();
        RealmWorld::TearDown();
    }

    CCharacter& Dead() { return Ruler(1); }
    /// The dead ruler back on his throne for another case, under the law, with nothing
    /// waiting and no titled death today.
    void Revive(int law)
    {
        // Events of the previous case go first, or the next count would include them. The titles
        // need no repair: the tests that call this leave the inheritance events unhandled, so the
        // dead ruler still holds everything. The law is only switched on here; a case that needs
        // another law off must see to that itself.
        GetScheduler()->Clear();
        CCharacter::ResetLastTitledDeath();
        Dead().SetDeathDate(CDate());
        Dead().SetCountry(&Country(1));
        Country(1).SetRuler(&Dead());
        Country(1).SetLaw(law, true);
    }

    /// A son of the dead ruler (a daughter when female) at his court, born in the year.
    CCharacter& Child(std::int32_t year, bool female = false)
    {
        // The list holds pointers, so the references handed out stay valid when it grows. The
        // child is added before its number is read: the first one becomes (6, 101), "Child1".
        children_.push_back(std::make_unique<CCharacter>());
        CCharacter& child = *children_.back();
        child.SetId(CTQID{6, 100 + static_cast<std::int32_t>(children_.size())});
        child.SetName(("Child" + std::to_string(children_.size())).c_str());
        child.SetGender(female ? CCharacter::kFemale : CCharacter::kMale);
        child.SetBirthDate(CDate(0, 0, year));
        // Only the father is recorded; the mother's id stays empty.
        child.SetParentIds(Dead().GetId(), CTQID{});
        child.SetCountry(&Country(1));
        Dead().AddChild(&child);
        return child;
    }
    std::vector<CCharacter*> Sons(int count)
    {
        std::vector<CCharacter*> sons;
        for (int i = 0; i < count; ++i) {
            // Born in 1075, 1076 and so on, so sons[0] is the eldest and the list is in order of
            // birth.
            sons.push_back(&Child(1075 + i));
        }
        return sons;
    }

    CTitle& Title(std::int32_t index, CCharacter& holder)
    {
        // The fixture owns the title while the title table refers to it by index. The tests use
        // 1000 for a duchy and 5 to 7 for counties.
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        SetTitleAt(index, titles_.back().get());
        titles_.back()->SetHolder(&holder);
        return *titles_.back();
    }

    /// The events now waiting, in order.
    static std::vector<CTQEvent*> Queued()
    {
        // The events stay in the scheduler and only their addresses are collected, so read them
        // before the scheduler is cleared.
        std::vector<CTQEvent*> queued;
        GetScheduler()->ForEach([&](CTQEvent* event) { queued.push_back(event); });
        return queued;
    }

    CTQGlobal* global_ = nullptr;
    std::unique_ptr<CCharacterServer> server_;
    std::vector<std::unique_ptr<CCharacter>> children_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(CCharacterDeathTest, ReservedCharactersNeverDie)
{
    for (const CTQID id : {kDefaultCharacterId, kRebelLeaderId}) {
        // A fresh character with nothing but the reserved id, so it is the id alone that stops the
        // death.
        CCharacter reserved;
        reserved.SetId(id);
        reserved.Die(today_);
        EXPECT_EQ(reserved.GetDeathDate(), CDate());
    }
}

TEST_F(CCharacterDeathTest, OneTitledDeathADayTheNextWaitsADayAndMayWaitAgain)
{
    // Each of the three rulers gets a county, because only the death of a title holder counts
    // towards the limit of one a day.
    Title(5, Ruler(2));
    Title(6, Ruler(3));
    Title(7, Ruler(4));
    Ruler(2).Die(today_);
    EXPECT_EQ(Ruler(2).GetDeathDate(), today_);

    Ruler(3).Die(today_);
    // The empty date shows that he is still alive. His death has become an event to himself, dated
    // one day later both in the envelope and in the record.
    EXPECT_EQ(Ruler(3).GetDeathDate(), CDate());
    CDate tomorrow = today_;
    tomorrow.AddDays(1);
    std::vector<CTQEvent*> deaths = QueuedOfType(CTQEVT_DEATH);
    ASSERT_EQ(deaths.size(), 1U);
    EXPECT_EQ(deaths[0]->GetReceiver(), Ruler(3).GetId());
    EXPECT_EQ(CTQDeathEvent(*deaths[0]).Get(CTQDeathEventData::character), Ruler(3).GetId());
    EXPECT_EQ(deaths[0]->GetDate(), tomorrow);
    EXPECT_EQ(CTQDeathEvent(*deaths[0]).Get(CTQDeathEventData::date), tomorrow);

    // On that day another titled death comes first: the put-off one waits again.
    GetScheduler()->Clear();
    // The world's clock is moved by hand. Ruler 4 then uses up the new day before the waiting
    // death arrives.
    today_ = tomorrow;
    Ruler(4).Die(today_);
    // The queued event went with Clear, so an equal one is built here and handed straight to
    // OnDeath.
    CTQDeathEvent putOff;
    putOff.Set(CTQDeathEventData::character, Ruler(3).GetId());
    putOff.Set(CTQDeathEventData::date, today_);
    // Being put off is no error: the handler returns 0, leaves him alive and queues a new death
    // event.
    EXPECT_EQ(Ruler(3).OnDeath(&putOff), 0);
    EXPECT_EQ(Ruler(3).GetDeathDate(), CDate());
    EXPECT_EQ(QueuedOfType(CTQEVT_DEATH).size(), 1U);

    // An untitled death never waits; a new game forgets the day.
    Child(1080).Die(today_);
    EXPECT_EQ(children_.back()->GetDeathDate(), today_);
    // Ruler 4 has already taken this day. Once it is forgotten, the same event that was put off
    // above kills ruler 3 at once.
    CCharacter::ResetLastTitledDeath();
    Ruler(3).OnDeath(&putOff);
    EXPECT_EQ(Ruler(3).GetDeathDate(), today_);
}

TEST_F(CCharacterDeathTest, ADeathInChildbirthIsTodaysAndToldToTheLocalPlayerAlone)
{
    SetCharacterMessagePoster(&RecordCharacterMessage);
    const struct {
        const char* name;
        std::int32_t controller;
        bool told;
    } cases[] = {
        {"a computer's court", kComputerController, false},
        {"the local player's court", kLocalPlayerController, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedCharacterMessages().clear();
        SetCountryController(1, c.controller);
        // Every case needs a new mother, since the one before is dead.
        CCharacter& mother = Child(1070, true);
        EXPECT_EQ(mother.OnDeathInChildbirth(), 0);
        EXPECT_EQ(mother.GetDeathDate(), today_);
        EXPECT_FALSE(Country(1).GetMembers().Contains(&mother));
        // Message 36 with the empty text and her name.
        const std::vector<RecordedCharacterMessage> told = {{36, 1, {"", mother.GetName()}}};
        // For the computer's court the expected list is empty, so a message sent to anyone else
        // would fail the comparison as well.
        EXPECT_EQ(RecordedCharacterMessages(), c.told ? told : std::vector<RecordedCharacterMessage>{});
    }
    ResetCountryControl();
}

TEST_F(CCharacterDeathTest, EveryMachineEndsHisCommandOfficeRelationsAndCourt)
{
    CCharacter& marshal = Child(1070);
    CDivision division(CTQID{4712, 5});
    // Command, office and court position are set on both sides, the unit or country and the man
    // himself, so that a link cleared on one side only is noticed.
    division.SetCommander(&marshal);
    marshal.SetCommandedUnit(&division);
    Country(1).SetMarshal(&marshal);
    marshal.SetCourtPosition(CCharacter::kMarshal);
    CRelation* marriage = ListedRelation(CRelation::kMarriage, &marshal, &Ruler(2));

    marshal.Die(today_);
    EXPECT_EQ(marshal.GetDeathDate(), today_);
    // A division without its commander falls back to the default character, not to an empty id.
    EXPECT_EQ(division.GetLeaderId(), kDefaultCharacterId);
    EXPECT_EQ(marshal.GetCommandedUnit(), nullptr);
    EXPECT_EQ(Country(1).GetMarshal(), nullptr);
    // The marriage is closed with the day of the death as its end date; the relation object can
    // still be read afterwards.
    EXPECT_EQ(marriage->GetEndDate(), today_);
    EXPECT_FALSE(Country(1).GetMembers().Contains(&marshal));
    EXPECT_FALSE(Country(1).GetCourtiers().Contains(&marshal));

    // A wife with child dies with her pregnancy ended.
    CCharacter& wife = Child(1072, true);
    CTQImpregnationEvent pregnancy;
    pregnancy.SetType(CTQEVT_IMPREGNATION);
    pregnancy.Set(CTQImpregnationEventData::second, Ruler(2).GetId());
    pregnancy.Set(CTQImpregnationEventData::date, today_);
    // She becomes pregnant through the event, the way the game does it, so the pregnancy and its
    // date are both set before she dies.
    wife.HandleEvent(&pregnancy);
    ASSERT_TRUE(wife.IsPregnant());
    wife.Die(today_);
    EXPECT_FALSE(wife.IsPregnant());
    EXPECT_EQ(wife.GetImpregnationDate(), CDate());
}

TEST_F(CCharacterDeathTest, TheDeadLeaveTheNextWalkOfTheLiving)
{
    auto* man = new CCharacter; // the server's from here on
    man->SetId(CTQID{6, 300});
    server_->AddCharacter(man);
    global_->RebuildLivingTable();
    ASSERT_EQ(global_->GetLivingCharacters().size(), 1U);
    EXPECT_EQ(global_->GetLivingCharacters()[0], man);

    man->Die(today_);
    // The table is rebuilt after the death and before it is read, since the test is about the next
    // walk and not about a table already made.
    global_->RebuildLivingTable();
    EXPECT_TRUE(global_->GetLivingCharacters().empty());
    EXPECT_EQ(global_->GetLivingCount(), 0U);
}

TEST_F(CCharacterDeathTest, OnlyTheHostOfARealCountryDecidesTheSuccession)
{
    Sons(1);
    CTitle& duchy = Title(1000, Dead());
    CTitle& county = Title(5, Dead());
    // The county starts without a liege. This makes the later check meaningful, because the link
    // to the duchy can then only come from the death.
    ASSERT_EQ(county.GetLiegeIndex(), 0U);
    // Connected but not hosting makes this machine a client: it records the death and orders the
    // titles, but queues no event.
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return false; });
    Dead().Die(today_);
    EXPECT_EQ(Dead().GetDeathDate(), today_);
    EXPECT_TRUE(Queued().empty());
    // His titles are put in order on every machine: the county under his duchy.
    EXPECT_EQ(county.GetLiegeIndex(), duchy.GetIndex());
    // The gold is still his, because it moves only when an inheritance event is handled and none
    // was sent.
    EXPECT_FLOAT_EQ(Dead().GetScore().GetGold(), 100.0F);

    // A ruler of the "NONE" court leaves nothing to share out, even on the host.
    SetSessionConnectedQuery(nullptr);
    // With both queries removed the machine decides for itself again, so the empty queue below is
    // due to the "NONE" court and not to being a client.
    SetSessionHostQuery(nullptr);
    CTQCountry none(kNoneSlot);
    CCharacter exile;
    SeatRuler(none, exile, CTQID{6, 90});
    exile.AddScore(CSimpleScore(50.0F, 0.0F, 0.0F));
    exile.Die(today_);
    EXPECT_TRUE(Queued().empty());
    EXPECT_FLOAT_EQ(exile.GetScore().GetGold(), 50.0F);
    // The exile and his country are locals of this test, so he leaves it and its slot is emptied
    // before either is destroyed.
    exile.SetCountry(nullptr);
    SetCountryAt(kNoneSlot, nullptr);
}

TEST_F(CCharacterDeathTest, GavelkindDukeWithThreeSonsSharesHisGoldAndTitlesInTwo)
{
    Country(1).SetLaw(kSalicGavelkind, true);
    // Three sons, yet only two shares, so the third son receives no inheritance. The 100 gold is
    // cut into 50 and 50, and the duchy and two counties into two titles and one.
    const std::vector<CCharacter*> sons = Sons(3);
    CTitle& duchy = Title(1000, Dead());
    Title(5, Dead());
    Title(6, Dead());
    // Three claims go round the two shares; his war goes with the first.
    const std::vector<CTQID> claims = {CTQID{4711, 1}, CTQID{4711, 2}, CTQID{4711, 3}};
    // Claims are dealt out in turn: the first to share one, the second to share two, the third to
    // share one again.
    for (const CTQID& claim : claims) {
        Dead().GetClaims().AddTail(claim);
    }
    const CWar* war = ListedWar(global_->GetWars(), 7, &Dead(), &Ruler(2));

    Dead().Die(today_);
    const std::vector<CTQEvent*> queued = Queued();
    // The new ruler first, then one inheritance for each share; no younger son gets a
    // claim under salic gavelkind beyond the one of its table.
    ASSERT_GE(queued.size(), 3U);
    // The order matters here, not just the presence: the country learns of its new ruler before
    // any son receives his share.
    EXPECT_EQ(queued[0]->GetType(), CTQEVT_NEW_RULER);
    EXPECT_EQ(queued[0]->GetReceiver(), Country(1).GetId());
    EXPECT_EQ(CTQNewRulerEvent(*queued[0]).Get(CTQNewRulerEventData::first), sons[0]->GetId());
    ASSERT_EQ(queued[1]->GetType(), CTQEVT_INHERIT);
    ASSERT_EQ(queued[2]->GetType(), CTQEVT_INHERIT);
    const SInheritance first(*queued[1]);
    const SInheritance second(*queued[2]);
    EXPECT_EQ(queued[1]->GetReceiver(), sons[0]->GetId());
    EXPECT_EQ(queued[2]->GetReceiver(), sons[1]->GetId());
    EXPECT_FLOAT_EQ(first.GetScore().GetGold(), 50.0F);
    EXPECT_FLOAT_EQ(second.GetScore().GetGold(), 50.0F);
    // Prestige is not passed on. The record carries none, and the dead man's 40 are unchanged
    // after both shares are taken.
    EXPECT_EQ(first.GetScore().GetPrestige(), 0.0F);
    ASSERT_EQ(first.GetTitles().GetCount(), 2U);
    EXPECT_EQ(first.GetTitles().GetHead()->data, duchy.GetId());
    EXPECT_EQ(second.GetTitles().GetCount(), 1U);
    EXPECT_EQ(ListValues(first.GetClaims()), (std::vector<CTQID>{claims[0], claims[2]}));
    EXPECT_EQ(ListValues(second.GetClaims()), (std::vector<CTQID>{claims[1]}));
    EXPECT_EQ(ListValues(first.GetWars()), (std::vector<CTQID>{war->GetId()}));
    EXPECT_TRUE(second.GetWars().IsEmpty());
    DeleteWars(global_->GetWars());
    // His gold leaves him as each son takes his share, on the host as on every client.
    EXPECT_FLOAT_EQ(Dead().GetScore().GetGold(), 100.0F);
    // Handling the event is what moves the gold: 100 becomes 50 with the first son and about 0
    // with the second. The last amount is compared with a tolerance, as it is the result of float
    // subtractions.
    EXPECT_EQ(sons[0]->HandleEvent(queued[1]), 0);
    EXPECT_FLOAT_EQ(Dead().GetScore().GetGold(), 50.0F);
    EXPECT_EQ(sons[1]->HandleEvent(queued[2]), 0);
    EXPECT_NEAR(Dead().GetScore().GetGold(), 0.0F, 0.001F);
    EXPECT_FLOAT_EQ(Dead().GetScore().GetPrestige(), 40.0F);
}

TEST_F(CCharacterDeathTest, UnderGavelkindTheCountiesGoRoundTheSharesFromTheFirst)
{
    // Two sons and three counties without a higher title: two shares, the first son's
    // share takes the first and the third county.
    Country(1).SetLaw(kSalicGavelkind, true);
    const std::vector<CCharacter*> sons = Sons(2);
    // County 5 goes to the first share, 6 to the second and 7 to the first again, which gives the
    // counts of two and one below.
    Title(5, Dead());
    Title(6, Dead());
    Title(7, Dead());

    Dead().Die(today_);
    const std::vector<CTQEvent*> inheritances = QueuedOfType(CTQEVT_INHERIT);
    ASSERT_EQ(inheritances.size(), 2U);
    EXPECT_EQ(inheritances[0]->GetReceiver(), sons[0]->GetId());
    EXPECT_EQ(inheritances[1]->GetReceiver(), sons[1]->GetId());
    EXPECT_EQ(SInheritance(*inheritances[0]).GetTitles().GetCount(), 2U);
    EXPECT_EQ(SInheritance(*inheritances[1]).GetTitles().GetCount(), 1U);
}

TEST_F(CCharacterDeathTest, UnderGavelkindADaughtersSonTakesNoShareOfHisOwn)
{
    // Semi-salic gavelkind lists the son and then the daughter's son; only the son is
    // the dead ruler's child, so the two counties make one share.
    constexpr int kSemisalicGavelkind = 5;
    Country(1).SetLaw(kSemisalicGavelkind, true);
    CCharacter& son = Child(1075);
    CCharacter& daughter = Child(1076, true);
    // He is not made with Child, which would enter him as a child of the dead ruler himself. He
    // still goes into the fixture's list, so TearDown takes him out of the court like the others.
    CCharacter& grandson = *children_.emplace_back(std::make_unique<CCharacter>());
    grandson.SetId(CTQID{6, 199});
    grandson.SetGender(CCharacter::kMale);
    grandson.SetBirthDate(CDate(0, 0, 1095));
    // Only his mother is known; through her he is a grandson of the dead ruler and no child of
    // his.
    grandson.SetParentIds(CTQID{}, daughter.GetId());
    grandson.SetCountry(&Country(1));
    daughter.AddChild(&grandson);
    Title(5, Dead());
    Title(6, Dead());
    // Checks the premise: both are heirs by law, in this order. Without it the single share could
    // come from the grandson not being listed at all.
    ASSERT_EQ(ListValues(Dead().GetHeirs()),
              (std::vector<CRef<CCharacter>>{CRef<CCharacter>(&son), CRef<CCharacter>(&grandson)}));

    Dead().Die(today_);
    const std::vector<CTQEvent*> inheritances = QueuedOfType(CTQEVT_INHERIT);
    ASSERT_EQ(inheritances.size(), 1U);
    EXPECT_EQ(inheritances[0]->GetReceiver(), son.GetId());
    EXPECT_EQ(SInheritance(*inheritances[0]).GetTitles().GetCount(), 2U);
}

TEST_F(CCharacterDeathTest, PrimogenitureGivesAllToTheFirstSonAndClaimsToTheNextFour)
{
    Country(1).SetLaw(kSalicPrimogeniture, true);
    // One son more than can gain anything: the first takes all, the second to the fifth get a
    // claim, and the sixth is left out.
    const std::vector<CCharacter*> sons = Sons(6);
    Title(1000, Dead());
    Title(5, Dead());

    Dead().Die(today_);
    const std::vector<CTQEvent*> inheritances = QueuedOfType(CTQEVT_INHERIT);
    ASSERT_EQ(inheritances.size(), 1U);
    EXPECT_EQ(inheritances[0]->GetReceiver(), sons[0]->GetId());
    const SInheritance record(*inheritances[0]);
    EXPECT_EQ(record.GetTitles().GetCount(), 2U);
    EXPECT_FLOAT_EQ(record.GetScore().GetGold(), 100.0F);
    std::vector<CTQID> claimants;
    for (CTQEvent* claim : QueuedOfType(CTQEVT_CREATECLAIM)) {
        claimants.push_back(CTQCreateClaimEvent(*claim).Get(CTQCreateClaimEventData::character));
        // The claims are on the duchy alone; none is made on county 5.
        EXPECT_EQ(CTQCreateClaimEvent(*claim).Get(CTQCreateClaimEventData::title), 1000);
    }
    EXPECT_EQ(claimants, (std::vector<CTQID>{sons[1]->GetId(), sons[2]->GetId(), sons[3]->GetId(),
                                             sons[4]->GetId()}));
}

TEST_F(CCharacterDeathTest, OfTwoHeirsTheSecondGetsHisClaim)
{
    Country(1).SetLaw(kSalicPrimogeniture, true);
    const std::vector<CCharacter*> sons = Sons(2);
    Title(1000, Dead());

    Dead().Die(today_);
    const std::vector<CTQEvent*> claims = QueuedOfType(CTQEVT_CREATECLAIM);
    // The only younger heir is also the last in the list, so this covers the end of the list where
    // fewer than four claimants are left.
    ASSERT_EQ(claims.size(), 1U);
    EXPECT_EQ(CTQCreateClaimEvent(*claims[0]).Get(CTQCreateClaimEventData::character), sons[1]->GetId());
}

TEST_F(CCharacterDeathTest, YoungerHeirsClaimsFollowTheSuccessionLawInFeudalRealmsOnly)
{
    const struct {
        int law;
        std::int32_t government;
        std::size_t claims;
        int beside = kNoLaw; ///< a law in force beside the succession law
    } cases[] = {
        {0, CTQCountry::kFeudal, 4},   {1, CTQCountry::kFeudal, 3},   {2, CTQCountry::kFeudal, 4},
        {3, CTQCountry::kFeudal, 3},   {4, CTQCountry::kFeudal, 1},   {5, CTQCountry::kFeudal, 0},
        {6, CTQCountry::kFeudal, 1},   {kNoLaw, CTQCountry::kFeudal, 0}, {0, CTQCountry::kRepublic, 0},
        // The laws after the elective one are no succession laws: the first son's law decides.
        {0, CTQCountry::kFeudal, 4, kRoyalPrerogative},
    };
    // Five younger sons are more than the largest count in the table, so a four there is the law's
    // limit and not a lack of sons.
    Sons(6);
    Title(1000, Dead());
    for (const auto& c : cases) {
        SCOPED_TRACE("law " + std::to_string(c.law) + ", government " + std::to_string(c.government));
        Revive(c.law);
        if (c.law == kNoLaw) {
            // Revive can only switch a law on, so a realm without any succession law has to be
            // made by switching off each of them.
            for (int law = kSalicPrimogeniture; law <= kElective; ++law) {
                Country(1).SetLaw(law, false);
            }
        }
        Country(1).SetLaw(c.beside, true);
        Country(1).SetGovernment(c.government);
        Dead().Die(today_);
        EXPECT_EQ(QueuedOfType(CTQEVT_CREATECLAIM).size(), c.claims);
        // The extra law is taken back, or it would still be in force for a row added after this
        // one.
        Country(1).SetLaw(c.beside, false);
    }
}

TEST_F(CCharacterDeathTest, NothingWorthSendingIsNotSent)
{
    Country(1).SetLaw(kSalicPrimogeniture, true);
    const std::vector<CCharacter*> sons = Sons(1);
    // Leaves 100 - 99.995 = 0.005 gold and neither titles nor claims. That is too little for an
    // inheritance event, yet the son still becomes ruler.
    Dead().AddScore(CSimpleScore(-99.995F, 0.0F, 0.0F));

    Dead().Die(today_);
    EXPECT_TRUE(QueuedOfType(CTQEVT_INHERIT).empty());
    ASSERT_EQ(QueuedOfType(CTQEVT_NEW_RULER).size(), 1U);
}

TEST_F(CCharacterDeathTest, AChildlessRulersCousinRules)
{
    // The country makes the cousin the character server asks it for.
    class CousinCountry : public CTQCountry {
    public:
        using CTQCountry::CTQCountry;
        // Stands in for the country's own handler and passes the event's two values on to
        // CreateCousin. The dead man must still be the ruler at this point, because GetRuler is
        // dereferenced.
        int OnCreateRandomCousin(CTQEvent* event) override
        {
            using D = CTQCreateRandomCousinEventData;
            const CTQCreateRandomCousinEvent record(*event);
            CCharacter::CreateCousin(*GetRuler(), record.Get(D::first), static_cast<std::uint32_t>(record.Get(D::value)));
            return 3;
        }
    } realm(5);
    CCharacter ruler;
    SeatRuler(realm, ruler, CTQID{6, 95});
    ruler.AddScore(CSimpleScore(10.0F, 0.0F, 0.0F));

    ruler.Die(today_);
    const std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
    ASSERT_EQ(rulers.size(), 1U);
    // The cousin is found again by the id in the event, which shows that he is a registered
    // character and not just a number.
    const CCharacter* cousin = CRef<CCharacter>(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first)).Get();
    ASSERT_NE(cousin, nullptr);
    EXPECT_EQ(cousin->GetCountry(), &realm);
    const std::vector<CTQEvent*> inheritances = QueuedOfType(CTQEVT_INHERIT);
    ASSERT_EQ(inheritances.size(), 1U);
    EXPECT_EQ(CTQInheritEvent(*inheritances[0]).Get(CTQInheritEventData::first), cousin->GetId());
    // The cousin belongs to the server and leaves the court as he goes.
    global_->SetCharacterServer(nullptr);
    // The global data has let go of the server before it is destroyed. The cousin goes with it
    // while his country, a local of this test, still exists to be left.
    server_.reset();
    SetCountryAt(5, nullptr);
}

TEST_F(CCharacterDeathTest, AFirstHeirOfAnotherDynastyYieldsToTheFirstLaterHeirOfTheDynasty)
{
    Country(1).SetLaw(kSalicPrimogeniture, true);
    CDynasty own;
    own.SetId(CTQID{kDynastyKind, 1});
    CDynasty other;
    other.SetId(CTQID{kDynastyKind, 2});
    Dead().SetDynastyId(own.GetId());
    const std::vector<CCharacter*> sons = Sons(3);
    // The first son is of the other dynasty, while the second and third are of the dead ruler's.
    // With the second ruled out below, the third follows.
    sons[0]->SetDynastyId(other.GetId());
    sons[1]->SetDynastyId(own.GetId());
    sons[2]->SetDynastyId(own.GetId());
    // The second son rules a country a person plays: he is passed over.
    Country(2).SetRuler(sons[1]);
    sons[1]->SetCountry(&Country(2));
    SetCountryController(2, kLocalPlayerController);

    Dead().Die(today_);
    std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
    ASSERT_EQ(rulers.size(), 1U);
    EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), sons[2]->GetId());
    ResetCountryControl();

    // Two without a dynasty are of one: a ruler of none passes over his first son, who
    // has one, for the first son of none.
    Revive(kSalicPrimogeniture);
    Dead().SetDynastyId(CTQID{});
    // The second son is back at court without a country of his own, and ruler 2 has his throne
    // again, so nothing but the dynasty decides this time. The third son still has one and cannot
    // match either.
    sons[1]->SetCountry(&Country(1));
    Country(2).SetRuler(&Ruler(2));
    sons[1]->SetDynastyId(CTQID{});
    Dead().Die(today_);
    rulers = QueuedOfType(CTQEVT_NEW_RULER);
    ASSERT_EQ(rulers.size(), 1U);
    EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), sons[1]->GetId());
}

TEST_F(CCharacterDeathTest, WithNoHeirOfTheDynastyTheFirstHeirRulesUnlessAPersonPlaysHisCountry)
{
    CDynasty own;
    own.SetId(CTQID{kDynastyKind, 1});
    CDynasty other;
    other.SetId(CTQID{kDynastyKind, 2});
    Dead().SetDynastyId(own.GetId());
    const std::vector<CCharacter*> sons = Sons(2);
    for (CCharacter* son : sons) {
        son->SetDynastyId(other.GetId());
    }
    const struct {
        const char* name;
        bool firstOfDynasty;
        bool firstRulesPlayed; // the first son rules country 2, which a person plays
        bool secondOfDynasty;  // the second son is of the dead ruler's dynasty and rules a played country
        // Null means that no new ruler event may be queued at all.
        const CCharacter* successor;
    } cases[] = {
        {"no heir of the dynasty: the first heir", false, false, false, sons[0]},
        {"the only heir of the dynasty is passed over: the first heir", false, false, true, sons[0]},
        {"the first heir rules a played country: nobody", false, true, false, nullptr},
        {"the first heir, of the dynasty, rules a played country: nobody", true, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Revive(kSalicPrimogeniture);
        ResetCountryControl();
        // A row may have put a son on the throne of country 2 or 3, so both thrones, the sons'
        // court and the controllers are set back before each row is built.
        Country(2).SetRuler(&Ruler(2));
        Country(3).SetRuler(&Ruler(3));
        for (CCharacter* son : sons) {
            son->SetCountry(&Country(1));
        }
        sons[0]->SetDynastyId(c.firstOfDynasty ? own.GetId() : other.GetId());
        sons[1]->SetDynastyId(c.secondOfDynasty ? own.GetId() : other.GetId());
        if (c.firstRulesPlayed) {
            Country(2).SetRuler(sons[0]);
            sons[0]->SetCountry(&Country(2));
            SetCountryController(2, kLocalPlayerController);
        }
        if (c.secondOfDynasty) {
            Country(3).SetRuler(sons[1]);
            sons[1]->SetCountry(&Country(3));
            SetCountryController(3, kLocalPlayerController);
        }
        Dead().Die(today_);
        const std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
        if (c.successor == nullptr) {
            EXPECT_TRUE(rulers.empty());
            // Nobody follows in this row, so there is no event to read.
            continue;
        }
        ASSERT_EQ(rulers.size(), 1U);
        EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), c.successor->GetId());
    }
    // The fixture destroys the sons before the countries, so no throne may still point to one of
    // them.
    Country(2).SetRuler(&Ruler(2));
    Country(3).SetRuler(&Ruler(3));
    ResetCountryControl();
}

TEST_F(CCharacterDeathTest, AChurchmansHeirIsAClericOrThePapalCandidateByTheInvestitureLaw)
{
    constexpr int kDetachedPriest = 49; // a clerical education
    constexpr int kRegalSupremacy = 11;
    constexpr int kMonasticSupremacy = 12;
    constexpr int kEcclesiasticalBalance = 13;
    constexpr int kChurchSupremacy = 14;
    CCharacter* pope = &Child(1030);
    // Child put him at the dead ruler's court; he has to leave it before he becomes the head of
    // the papal country.
    pope->SetCountry(nullptr);
    PapalCountry papal(pope);
    CCharacter candidate;
    candidate.SetId(CTQID{6, 80});
    candidate.SetBirthDate(CDate(0, 0, 1060));
    // Belonging to the papal country is what makes him the one the papacy can offer. He is no
    // relative of the dead churchman.
    candidate.SetCountry(&papal);
    Country(1).SetGovernment(CTQCountry::kEcclesiastical);
    Country(1).SetLaw(kSalicPrimogeniture, true);
    // The first son is a cleric who rules a country of his own: no heir of the see.
    CTQCountry bishopric(5);
    // This son, the daughter and the layman are all older than the cleric and each lacks one
    // thing: he already rules, she is a woman, and the layman has no clerical education. Only
    // passing over all three leads to the cleric.
    CCharacter& rulingCleric = Child(1073);
    rulingCleric.SetTrait(kDetachedPriest, true);
    SetCountryAt(5, &bishopric);
    rulingCleric.SetCountry(&bishopric);
    bishopric.SetRuler(&rulingCleric);
    CCharacter& daughter = Child(1074, true);
    daughter.SetTrait(kDetachedPriest, true);
    CCharacter& layman = Child(1075);
    CCharacter& cleric = Child(1076);
    cleric.SetTrait(kDetachedPriest, true);

    // Seeds whose first draw, taken mod 100, falls within the bounds.
    auto seedWhere = [](int least, int most) {
        // Tries seeds from 1 upwards until the first draw fits. The search itself moves the
        // generator, so a seed found here has to be set again right before it is used.
        for (std::uint32_t seed = 1;; ++seed) {
            GameSrand(seed);
            const int draw = GameRand() % 100;
            if (draw >= least && draw <= most) {
                return seed;
            }
        }
    };
    const std::uint32_t lucky = seedWhere(0, 19);
    const std::uint32_t unlucky = seedWhere(70, 99);
    // Exactly 20 is the first draw that fails a chance of 20 in 100. It tells "under 20" from "20
    // or less".
    const std::uint32_t twenty = seedWhere(20, 20);
    const std::uint32_t sixty = seedWhere(50, 69);
    // A draw of 0 is the hardest test of no chance at all: it would pass if the draw were compared
    // with "0 or less".
    const std::uint32_t zero = seedWhere(0, 0);

    const struct {
        const char* name;
        int law;
        std::uint32_t seed;
        std::int32_t religion;
        bool clericLeft;
        const CCharacter* successor;
    } cases[] = {
        {"church supremacy", kChurchSupremacy, unlucky, 0, true, &candidate},
        {"regal supremacy, a high draw", kRegalSupremacy, unlucky, 0, true, &cleric},
        {"regal supremacy, a low draw", kRegalSupremacy, lucky, 0, true, &candidate},
        {"regal supremacy, a draw of 20 is not under 20", kRegalSupremacy, twenty, 0, true, &cleric},
        {"monastic supremacy, a draw of 50 to 69", kMonasticSupremacy, sixty, 0, true, &candidate},
        {"monastic supremacy, a draw of 70 or more", kMonasticSupremacy, unlucky, 0, true, &cleric},
        {"ecclesiastical balance, a draw of 50 to 69", kEcclesiasticalBalance, sixty, 0, true, &cleric},
        {"ecclesiastical balance, a draw under 20", kEcclesiasticalBalance, lucky, 0, true, &candidate},
        {"no cleric left", kRegalSupremacy, unlucky, 0, false, &candidate},
        {"not catholic", kChurchSupremacy, lucky, 2, true, &cleric},
        {"not catholic, a draw of 0", kChurchSupremacy, zero, 2, true, &cleric},
        {"no investiture law, a draw of 0", kNoLaw, zero, 0, true, &cleric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Investiture laws of earlier rows are switched off first, because Revive only adds the
        // row's own.
        for (int law = kRegalSupremacy; law <= kChurchSupremacy; ++law) {
            Country(1).SetLaw(law, false);
        }
        Revive(c.law);
        Dead().SetReligion(c.religion);
        // Without the trait the last fit son is gone, and the papal candidate follows even on a
        // high draw.
        cleric.SetTrait(kDetachedPriest, c.clericLeft);
        // Seeded directly before the death, so that the first number drawn in it is the one the
        // seed was chosen for.
        GameSrand(c.seed);
        Dead().Die(today_);
        const std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
        ASSERT_EQ(rulers.size(), 1U);
        EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), c.successor->GetId());
    }
    // Without a papacy there is neither pope nor candidate: the see's cleric follows.
    DeletePapacy();
    // The same law gave the see to the candidate in the table, whatever the draw; with the papacy
    // gone it goes to the cleric.
    Revive(kChurchSupremacy);
    Dead().SetReligion(0);
    Dead().Die(today_);
    const std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
    ASSERT_EQ(rulers.size(), 1U);
    EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), cleric.GetId());
    // His gold goes with the see's government form, 2.
    const std::vector<CTQEvent*> inheritances = QueuedOfType(CTQEVT_INHERIT);
    ASSERT_EQ(inheritances.size(), 1U);
    EXPECT_EQ(inheritances[0]->GetReceiver(), cleric.GetId());
    EXPECT_EQ(SInheritance(*inheritances[0]).GetGovernment(), 2U);
    (void)layman;
    // The bishopric, the papal country and the candidate are locals of this test. Whoever outlives
    // them must not point to them, so the ruling cleric leaves his country and both slots are
    // emptied.
    candidate.SetCountry(nullptr);
    rulingCleric.SetCountry(nullptr);
    SetCountryAt(5, nullptr);
    SetCountryAt(kPapalSlot, nullptr);
}

TEST_F(CCharacterDeathTest, AnHeirRulingAComputersCountryIsWarnedOfTheInheritanceFirst)
{
    class ComputerCountry : public CTQCountry {
    public:
        using CTQCountry::CTQCountry;
        // Makes the country count as run by the computer without touching the table of
        // controllers.
        bool IsAI() const override { return true; }
    } computer(5);
    SetCountryAt(5, &computer);
    Country(1).SetLaw(kSalicPrimogeniture, true);
    CCharacter& son = Child(1075);
    // He leaves the court Child placed him at and rules elsewhere. Unlike the ruler of a country
    // that a person plays, he still succeeds.
    son.SetCountry(&computer);
    computer.SetRuler(&son);

    Dead().Die(today_);
    // The warning reaches the country during the death itself; no event has been handled yet.
    EXPECT_TRUE(computer.WillInherit());
    const std::vector<CTQEvent*> rulers = QueuedOfType(CTQEVT_NEW_RULER);
    ASSERT_EQ(rulers.size(), 1U);
    EXPECT_EQ(CTQNewRulerEvent(*rulers[0]).Get(CTQNewRulerEventData::first), son.GetId());
    // The country is a local of this test, while the son lives until TearDown.
    son.SetCountry(nullptr);
    SetCountryAt(5, nullptr);
}

TEST_F(CCharacterDeathTest, ThePapalControllersDeathHasTheControllerChosenAgain)
{
    // Without a papal country the papacy forgets its controller.
    CCharacter* pope = &Child(1030);
    pope->SetCountry(nullptr);
    PapalCountry papal(pope);
    CCharacter& controller = Child(1060);
    CTQIdEvent chosen;
    chosen.SetType(CTQEVT_SETPAPALCONTROLLER);
    chosen.Set(CTQIdEventData::id, controller.GetId());
    // The controller is set through the papacy's own event, and the check below makes sure it was
    // accepted before the deaths are tried.
    GetPapacy()->HandleEvent(&chosen);
    ASSERT_EQ(GetPapacy()->GetController(), &controller);

    Child(1061).Die(today_);
    // Another courtier's death must not start a new choice. Neither of the two holds a title, so
    // both can die on the same day without being put off.
    EXPECT_TRUE(QueuedOfType(CTQEVT_SETPAPALCONTROLLER).empty());
    controller.Die(today_);
    EXPECT_EQ(QueuedOfType(CTQEVT_SETPAPALCONTROLLER).size(), 1U);
    SetCountryAt(kPapalSlot, nullptr);
}
