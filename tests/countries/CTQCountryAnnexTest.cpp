/** @file CTQCountryAnnexTest.cpp Tests of annexation: where the court goes, what the annexer takes, and what is left alone. */
#include "countries/CTQCountry.h"

#include "core/CTQObjectList.h"
#include "core/ControllerTable.h"
#include "countries/CountryObjectList.h"
#include "countries/GlobalWarList.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/EventPosting.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/SessionEvents.h"
#include "events/SystemReceivers.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "military/CTQLandCombat.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "military/CWar.h"
#include "realm/CCharacterServer.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "support/ListValues.h"
#include "world/WorldNotices.h"

#include "RealmWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kAnnexedSlot = 10;

/// The annexed country X (slot 10) with a ruler of the character server, "NONE", and
/// country 1 of the realm world as the annexer.
class CountryAnnexTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        server_.emplace();
        SetCountryAt(kNoneSlot, &none_);
        SetCountryAt(kAnnexedSlot, &x_);
        ruler_ = Person(x_);
        x_.SetRuler(ruler_);
    }
    void TearDown() override
    {
        SetGlobalWarList(nullptr);
        for (CTitle* title : titles_) {
            if (CCharacter* holder = title->GetHolder()) {
                holder->RemoveTitle(*title);
            }
            SetTitleAt(static_cast<std::int32_t>(title->GetIndex()), nullptr);
            delete title;
        }
        server_.reset();
        ResetCountryControl();
        RealmWorld::TearDown();
    }

    /// A new character of the server at the country's court.
    CCharacter* Person(CTQCountry& country)
    {
        auto* person = new CCharacter;
        server_->AddCharacter(person);
        person->SetCountry(&country);
        return person;
    }
    /// The title of the index held by the character, as the link pass gives it.
    CTitle& Hold(CCharacter& holder, std::int32_t index)
    {
        auto* title = new CTitle(static_cast<std::uint32_t>(index));
        title->Unregister();
        titles_.push_back(title);
        SetTitleAt(index, title);
        title->GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(*title);
        holder.RebuildDemesne();
        return *title;
    }
    void SetWillInherit(CTQCountry& country)
    {
        CTQGenericEvent event;
        event.SetType(CTQEVT_SET_WILLINHERIT);
        country.HandleEvent(&event);
    }

    std::optional<CCharacterServer> server_;
    CTQCountry none_{kNoneSlot};
    CTQCountry x_{kAnnexedSlot};
    CCharacter* ruler_ = nullptr;
    std::vector<CTitle*> titles_;
};

TEST_F(CountryAnnexTest, ACharacterGoesToAParentsCourtElseToTheOwnerOfHisHome)
{
    Own(Country(4), {15});
    Own(x_, {16});
    P(16).LinkController(&x_);
    rulerTitles_.MakeVassal(*ruler_, &Ruler(3));
    CCharacter father;
    CCharacter mother;
    father.SetId(CTQID{10, 1});
    mother.SetId(CTQID{10, 2});
    CCharacter child;
    const struct {
        const char* what;
        CTQCountry* fatherAt; // null: no father
        CTQCountry* motherAt;
        std::int32_t home;
        bool courtier;
        CTQCountry* expected;
    } cases[] = {
        {"father's court", &Country(2), &Country(3), 15, true, &Country(2)},
        {"father at the annexed court: mother's", &x_, &Country(3), 15, true, &Country(3)},
        {"both at the annexed court: home's owner", &x_, &x_, 15, true, &Country(4)},
        {"no parents: home's owner", nullptr, nullptr, 15, true, &Country(4)},
        {"home of the annexed country: its top liege", nullptr, nullptr, 16, true, &Country(3)},
        {"father at the annexer's court", &Country(1), nullptr, 15, true, &none_},
        {"no parents, no home", nullptr, nullptr, 0, true, &none_},
    };
    for (const auto& c : cases) {
        father.SetCountry(c.fatherAt);
        mother.SetCountry(c.motherAt);
        child.SetParentIds(c.fatherAt != nullptr ? father.GetId() : CTQID{},
                           c.motherAt != nullptr ? mother.GetId() : CTQID{});
        child.SetHome(c.home);
        EXPECT_EQ(CTQCountry::FindAnnexDestination(child, x_, Country(1), c.courtier), c.expected) << c.what;
    }
    // A courtier is not sent to a ruler of another religion; the annexed ruler is.
    Ruler(4).SetReligion(kReligionMuslim);
    child.SetParentIds(CTQID{}, CTQID{});
    child.SetHome(15);
    EXPECT_EQ(CTQCountry::FindAnnexDestination(child, x_, Country(1), true), &none_);
    EXPECT_EQ(CTQCountry::FindAnnexDestination(child, x_, Country(1), false), &Country(4));
    father.SetCountry(nullptr);
    mother.SetCountry(nullptr);
}

TEST_F(CountryAnnexTest, AnHeirsRealmPassesWholeWithItsTitlesAndAnOccupiedProvinceToTheOccupier)
{
    CCharacter* courtier = Person(x_);
    CTitle& ruled = Hold(*ruler_, 12);
    CTitle& occupied = Hold(*ruler_, 14);
    CTitle& held = Hold(*courtier, 13);
    for (const std::int32_t id : {12, 13, 14}) {
        P(id).LinkController(&x_);
    }
    P(14).LinkController(&Country(3));
    SetWillInherit(x_);

    Country(1).Annex(kAnnexedSlot, true);
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
    EXPECT_TRUE(x_.IsAnnexed());
    EXPECT_FALSE(x_.WillInherit());
    EXPECT_EQ(ruler_->GetCountry(), &Country(1));
    EXPECT_EQ(courtier->GetCountry(), &Country(1));
    EXPECT_EQ(ruled.GetHolder(), ruler_);
    EXPECT_EQ(held.GetHolder(), courtier);
    EXPECT_EQ(P(12).GetOwner(), &Country(1));
    EXPECT_EQ(P(12).GetController(), &Country(1));
    // Today is 1 March 1100: the annexer's new land counts as its own from 1103.
    EXPECT_EQ(P(12).GetFirstDate(), (CDate{0, 2, 1103}));
    // The third country that occupies a province keeps it, owner and all.
    EXPECT_EQ(occupied.GetHolder(), &Ruler(3));
    EXPECT_EQ(P(14).GetOwner(), &Country(3));
    EXPECT_EQ(P(14).GetFirstDate(), CDate());
}

TEST_F(CountryAnnexTest, ATakenProvinceChangesOwnerFromTheAnnexedCountry)
{
    // The computer players hear of each change of owner with the owner it had.
    static std::vector<CTQCountry*> oldOwners;
    oldOwners.clear();
    WorldListener listener;
    listener.provinceChanged = [](std::int32_t topic, CTQCountry* oldOwner, CProvince&) {
        if (topic == kOwnerChangeTopic) {
            oldOwners.push_back(oldOwner);
        }
    };
    SetWorldListener(listener);
    // The landless ruler's demesne county is held at his court by a courtier.
    CCharacter* courtier = Person(x_);
    CTitle& county = Hold(*courtier, 12);
    ruler_->GetDemesne().AddTail(12);
    P(12).LinkController(&x_);
    P(12).SetRevoltRisk(5);

    Country(1).Annex(kAnnexedSlot, false);
    SetWorldListener(WorldListener{});
    EXPECT_EQ(county.GetHolder(), &Ruler(1));
    EXPECT_EQ(P(12).GetOwner(), &Country(1));
    EXPECT_EQ(P(12).GetController(), &Country(1));
    EXPECT_EQ(P(12).GetRevoltRisk(), 0);
    ASSERT_FALSE(oldOwners.empty());
    EXPECT_EQ(oldOwners.front(), &x_);
}

TEST_F(CountryAnnexTest, ARulerWhoStillHoldsACountyLosesOnlyHisHigherTitles)
{
    CTitle& kingdom = Hold(*ruler_, 1300);
    CTitle& county = Hold(*ruler_, 12);
    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), &x_);
    EXPECT_FALSE(x_.IsAnnexed());
    EXPECT_EQ(kingdom.GetHolder(), nullptr);
    EXPECT_EQ(county.GetHolder(), ruler_);
    EXPECT_EQ(ruler_->GetCountry(), &x_);
    EXPECT_TRUE(ruler_->GetDemesne().Contains(12));
}

TEST_F(CountryAnnexTest, ALandlessRulerAndHisCourtLeaveAndHisWarsEnd)
{
    Hold(*ruler_, 1300);
    CCharacter father;
    father.SetId(CTQID{10, 1});
    father.SetCountry(&Country(2));
    ruler_->SetParentIds(father.GetId(), CTQID{});
    CCharacter* courtier = Person(x_);
    courtier->SetHome(15);
    Own(Country(4), {15});
    CList<CWar*> wars;
    SetGlobalWarList(&wars);
    ruler_->SetId(CTQID{6, 30});
    Ruler(2).SetId(CTQID{6, 2});
    wars.AddTail(new CWar(ruler_->GetId(), Ruler(2).GetId()));
    x_.SetAtWarWith(2, true);
    Country(2).SetAtWarWith(kAnnexedSlot, true);
    auto ended = GetWarsEnded();
    ++ended[static_cast<std::size_t>(WarEnd::kAnnexation)];

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(GetWarsEnded(), ended) << "his war ended by the annexation, and by nothing else";
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
    EXPECT_EQ(ruler_->GetCountry(), &Country(2));
    EXPECT_EQ(courtier->GetCountry(), &Country(4));
    EXPECT_TRUE(wars.IsEmpty());
    EXPECT_FALSE(Country(2).IsAtWarWith(kAnnexedSlot));
    father.SetCountry(nullptr);
}

TEST_F(CountryAnnexTest, AFormerRulerStillAtCourtIsSentAwayAsACourtier)
{
    // X's ruler gave way to a courtier and stayed at court: its lists name him nowhere
    // until they are made again from the court.
    CCharacter* former = ruler_;
    former->SetHome(15);
    Own(Country(4), {15});
    ruler_ = Person(x_);
    x_.SetRuler(ruler_);
    Hold(*ruler_, 1300);

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
    EXPECT_EQ(former->GetCountry(), &Country(4)) << "to the owner of his home";
}

// A death takes a man out of his court's lists and leaves his realm index: when his
// country ends, he goes to "NONE" with its last living, but not into its pool, from
// which courts are filled.
TEST_F(CountryAnnexTest, TheDeadOfAnEndedCountryGoToNoneButNotIntoItsPool)
{
    Hold(*ruler_, 1300);
    CCharacter* dead = Person(x_);
    dead->SetDeathDate(CDate(0, 0, 1090));
    x_.RemoveCharacter(dead);
    CCharacter* courtier = Person(x_);

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(dead->GetCountry(), &none_);
    EXPECT_EQ(courtier->GetCountry(), &none_);
    EXPECT_EQ(ListValues(none_.GetMembers()), (std::vector<CCharacter*>{ruler_, courtier}));
    EXPECT_EQ(ListValues(none_.GetCourtiers()), (std::vector<CCharacter*>{ruler_, courtier}));
}

TEST_F(CountryAnnexTest, ThePeopleOfEveryCourtGoneGoToNoneInTheCharacterListsOrder)
{
    Hold(*ruler_, 1300);
    // Two men at slots that hold no country, the later slot's listed first, and one of
    // the annexed court who died.
    CCharacter* early = Person(x_);
    early->SetRealmIndex(21);
    CCharacter* dead = Person(x_);
    dead->SetDeathDate(CDate(0, 0, 1090));
    x_.RemoveCharacter(dead);
    CCharacter* late = Person(x_);
    late->SetRealmIndex(20);

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(dead->GetCountry(), &none_);
    EXPECT_EQ(ListValues(none_.GetMembers()), (std::vector<CCharacter*>{ruler_, early, late}));
}

// Its army fought beside an ally's against a third country: the battle goes on, and
// its defenders are the ally's alone.
TEST_F(CountryAnnexTest, ABattleItsArmyLeftNoLongerListsItAmongTheSides)
{
    auto* army = new CTQUnit(NewDynamicId(), &x_);
    x_.GetUnits().AddTail(army);
    CTQUnit ally(NewDynamicId(), &Country(2));
    CTQUnit enemy(NewDynamicId(), &Country(3));
    CProvince& field = P(7);
    army->SetProvince(7);
    field.AddUnit(army);
    CTQLandCombat* battle = field.CreateLandCombat(CDate(), NewDynamicId());
    battle->JoinAttackers(&enemy);
    battle->JoinDefenders(army);
    battle->JoinDefenders(&ally);
    ASSERT_EQ(ListValues(battle->GetDefender().GetCountries()), (std::vector<std::int32_t>{kAnnexedSlot, 2}));

    Country(1).Annex(kAnnexedSlot, false);
    ASSERT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
    ASSERT_EQ(field.GetCombats()->GetCount(), 1U);
    EXPECT_EQ(ListValues(battle->GetDefender().GetCountries()), std::vector<std::int32_t>{2});
    EXPECT_EQ(ListValues(battle->GetAttacker().GetCountries()), std::vector<std::int32_t>{3});
    EXPECT_TRUE(field.GetUnits().IsEmpty()) << "the army is taken out of its province";
    field.DeleteCombat(battle);
}

TEST_F(CountryAnnexTest, AnotherAnnexerHasEveryCountryHandBackTheLandOfOwnersItIsAtPeaceWith)
{
    // Country 3 still holds a province of country 4, with whom it is at peace. A country
    // that ends itself has the others only refresh their armies and battles.
    Own(Country(4), {20});
    const struct {
        const char* what;
        bool byItself;
        CTQCountry* controller;
    } cases[] = {
        {"annexed by another", false, &Country(4)},
        {"ending itself", true, &Country(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetCountryAt(kAnnexedSlot, &x_);
        x_.SetRuler(ruler_);
        ruler_->SetCountry(&x_);
        P(20).LinkController(&Country(3));
        CTQCountry& annexer = c.byItself ? x_ : Country(1);
        annexer.Annex(kAnnexedSlot, false);
        EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
        EXPECT_EQ(P(20).GetController(), c.controller);
    }
}

TEST_F(CountryAnnexTest, TheEventsToAndFromTheAnnexedCountryNeverRun)
{
    CreateScheduler();
    const auto queue = [](CTQEvent* event, CTQID receiver) {
        event->SetType(CTQEVT_EXEC_SET_ANNEXATION);
        event->SetReceiver(receiver);
        QueueEvent(event);
        return event;
    };
    CTQEvent* to = queue(new CTQGenericEvent, x_.GetId());
    auto* fromEvent = new CTQAnnexationEvent;
    fromEvent->Set(CTQAnnexationEventData::country, kAnnexedSlot);
    CTQEvent* from = queue(fromEvent, Country(2).GetId());
    CTQEvent* other = queue(new CTQGenericEvent, Country(2).GetId());

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(to->GetReceiver(), kNullId);
    EXPECT_EQ(from->GetReceiver(), kNullId);
    EXPECT_EQ(other->GetReceiver(), Country(2).GetId());
    DeleteScheduler();
}

// A courtier who keeps a county of his own stays at the court that ends, and only
// then goes to "NONE", giving the county up. The province must not stay controlled by
// the country about to be deleted, whose memory every later reader of the controller
// would walk into.
TEST_F(CountryAnnexTest, ACountyWhoseHolderStaysAtTheEndedCourtIsControlledByTheRebelsNotByTheCountryGone)
{
    CTQCountry rebels(kRebelSlot);
    SetCountryAt(kRebelSlot, &rebels);
    CCharacter* courtier = Person(x_);
    // The first and the last province of the map, and one between.
    const std::vector<std::int32_t> ids{1, 13, 1003};
    std::vector<CTitle*> counties;
    for (const std::int32_t id : ids) {
        counties.push_back(&Hold(*courtier, id));
        P(id).LinkController(&x_);
    }

    Country(1).Annex(kAnnexedSlot, false);
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
    EXPECT_EQ(courtier->GetCountry(), &none_);
    EXPECT_TRUE(x_.GetControlledProvinces().IsEmpty());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(counties[i]->GetHolder(), nullptr) << "province " << ids[i];
        EXPECT_EQ(P(ids[i]).GetController(), &rebels) << "province " << ids[i];
        P(ids[i]).LinkController(nullptr);
    }
    SetCountryAt(kRebelSlot, nullptr);
}

TEST_F(CountryAnnexTest, TheRebelsAMissingCountryAndANestedAnnexationAreLeftAlone)
{
    CTQCountry rebels(kRebelSlot);
    SetCountryAt(kRebelSlot, &rebels);
    Country(1).Annex(kRebelSlot, false);
    EXPECT_EQ(GetCountryAt(kRebelSlot), &rebels);
    Country(1).Annex(11, false); // an empty slot

    /// A country whose computer player, letting go, asks for a second annexation.
    class Nesting : public CTQCountry {
    public:
        using CTQCountry::CTQCountry;
        void DetachAI() override { annexer->Annex(4, false); }
        CTQCountry* annexer = nullptr;
    };
    Nesting nesting(11);
    nesting.annexer = &Country(1);
    SetCountryAt(11, &nesting);
    Country(1).Annex(11, false);
    EXPECT_EQ(GetCountryAt(11), nullptr);
    EXPECT_EQ(GetCountryAt(4), &Country(4));
    SetCountryAt(kRebelSlot, nullptr);
}

TEST_F(CountryAnnexTest, TheDirectAnnexationTakesTheCountryItsEventNames)
{
    CTQCountryEvent event;
    event.Set(CTQCountryEventData::country, kAnnexedSlot);
    EXPECT_EQ(Country(1).HandleAnnexCountry(&event), 3);
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), nullptr);
}

TEST_F(CountryAnnexTest, TheLocalPlayersCountryStaysAndTheAnnexerWins)
{
    SetCountryController(kAnnexedSlot, kLocalPlayerController);
    std::vector<std::int32_t> winners;
    GetSystemReceivers().localPlayer = [&winners](CTQEvent* event) {
        if (event->GetType() == CTQEVT_GAME_WINNER) {
            winners.push_back(CTQWinnerEvent(*event).Get(CTQWinnerEventData::country));
        }
        return 0;
    };
    Country(1).Annex(kAnnexedSlot, false);
    GetSystemReceivers().localPlayer = nullptr;
    EXPECT_EQ(winners, std::vector<std::int32_t>{1});
    EXPECT_EQ(GetCountryAt(kAnnexedSlot), &x_);
    EXPECT_TRUE(x_.IsAnnexed());
}

/// The local player's country as the annexation sees it: it notes each country it is
/// told is going, reading that country's id as it is told.
class WatchingPlayer : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    void ForgetCountry(const CTQCountry& gone) override { told.push_back(gone.GetId().number); }
    std::vector<std::int32_t> told;
};

// The player's windows keep the country they show across days: it must hear that the
// country goes while the country still stands, or its next frame reads freed memory.
TEST_F(CountryAnnexTest, TheLocalPlayerHearsOfTheCountryGoneBeforeItIsDeleted)
{
    SetCountryAt(kAnnexedSlot, nullptr);
    CreateCountryObjectList();
    auto* gone = new CTQCountry(12);
    SetCountryAt(12, gone);
    GetCountryObjectList()->AddTail(gone);
    gone->SetRuler(Person(*gone));
    WatchingPlayer player(20);
    SetCountryAt(20, &player);
    SetCountryController(20, kLocalPlayerController);

    Country(1).Annex(12, false);
    EXPECT_EQ(player.told, std::vector<std::int32_t>{12});
    EXPECT_EQ(GetCountryAt(12), nullptr);
    EXPECT_EQ(GetCountryObjectList()->GetCount(), 0U);
    SetCountryAt(20, nullptr);
    DeleteCountryObjectList();
}

/// A landless country that annexes itself at the tick loop, as a realm without land ends,
/// and reads its own id after the annexation returns.
class SelfAnnexing : public CTQCountry {
public:
    using CTQCountry::CTQCountry;
    ~SelfAnnexing() override { ++deleted; }
    int TimerTickLoop(CTQEvent*) override
    {
        Annex(GetId().number, false);
        seenAfter = GetId().number;
        return 0;
    }
    static inline int deleted = 0;
    static inline std::int32_t seenAfter = 0;
};

TEST_F(CountryAnnexTest, ACountryEndingItselfInTheListsWalkIsDeletedWhenTheWalkEnds)
{
    SetCountryAt(kAnnexedSlot, nullptr);
    CreateCountryObjectList();
    auto* self = new SelfAnnexing(12);
    SetCountryAt(12, self);
    GetCountryObjectList()->AddTail(self);
    self->SetRuler(Person(*self));

    CTQGenericEvent tick;
    tick.SetType(CTQEVT_TIMER_TICK_LOOP);
    tick.SetReceiver(kSystemId);
    SelfAnnexing::deleted = 0;
    // The frame's tick, undated, annexes nobody: only the day step's does.
    EXPECT_EQ(GetCountryObjectList()->HandleEvent(&tick), 0);
    EXPECT_EQ(SelfAnnexing::deleted, 0);
    EXPECT_EQ(GetCountryAt(12), self);
    tick.SetDate(CDate(0, 0, 1066));
    EXPECT_EQ(GetCountryObjectList()->HandleEvent(&tick), 0);
    EXPECT_EQ(SelfAnnexing::seenAfter, 12);
    EXPECT_EQ(SelfAnnexing::deleted, 1);
    EXPECT_EQ(GetCountryAt(12), nullptr);
    EXPECT_EQ(GetCountryObjectList()->GetCount(), 0U);
    DeleteCountryObjectList();
}

} // namespace
