/** @file CTQCountryRealmHandlersTest.cpp A country carries out plots, cores and the tick loop's upkeep of its realm. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/ProvinceEvents.h"
#include "events/TitleEvents.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "realm/CharacterMessages.h"
#include "realm/TitleTable.h"
#include "support/LifeWorld.h"
#include "support/QueuedEvents.h"
#include "support/TestTexts.h"
#include "support/RecordedCharacterMessages.h"

#include <array>
#include <string>
#include <vector>

namespace {

} // namespace

// The fixture sends events through HandleEvent and checks the country's state, the queued events
// and the recorded messages. With no session queries set the machine acts as the host, which is
// why only the client's cases call PlayAsClient.
class CTQCountryRealmHandlersTest : public LifeWorld {
protected:
    void SetUp() override
    {
        LifeWorld::SetUp();
        // Each outcome of a plot has a short text of its own, so a message shows by its last text
        // whether the plot succeeded and whether it became known. ASS_5 stands in the plotter's
        // place when he stays hidden.
        LoadTestTexts(folder_, {{"ASS_1", "killed"}, {"ASS_2", "failed"}, {"ASS_3", "killed, known"},
                                {"ASS_4", "failed, known"}, {"ASS_5", "someone"}});
        // The record is shared by the tests and outlives the fixture, so messages of an earlier
        // test would spoil the counts.
        RecordedCharacterMessages().clear();
        SetCharacterMessagePoster(&RecordCharacterMessage);
    }
    void TearDown() override
    {
        SetCharacterMessagePoster(nullptr);
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        DeleteTextDatabase();
        LifeWorld::TearDown();
    }

    // Sends the plot to the given country, which the tests make the plotter's own. In the event
    // flag1 carries the success and flag2 the exposure; the two are independent, which gives four
    // outcomes. The result 3 is checked here, so the tests look only at the effects.
    static void Plot(CTQCountry& country, const CCharacter& plotter, const CCharacter& target, bool success,
                     bool exposed)
    {
        CTQAssassinateEvent event;
        event.SetType(CTQEVT_ASSASSINATE);
        event.SetReceiver(country.GetId());
        event.Set(CTQAssassinateEventData::actor, plotter.GetId());
        event.Set(CTQAssassinateEventData::target, target.GetId());
        event.Set(CTQAssassinateEventData::flag1, success);
        event.Set(CTQAssassinateEventData::flag2, exposed);
        EXPECT_EQ(country.HandleEvent(&event), 3);
    }

    /// The day step's tick loop, dated today.
    static void TickLoop(CTQCountry& country)
    {
        CTQGenericEvent event;
        event.SetType(CTQEVT_TIMER_TICK_LOOP);
        event.SetReceiver(kSystemId);
        event.SetDate(CDate(0, 0, 1066));
        // The tick loop returns 0, unlike the plot and core events, which return 3.
        EXPECT_EQ(country.HandleEvent(&event), 0);
    }

    // A client is connected and not the host; both queries are needed to say so. They stay set
    // until TearDown or until a test resets them.
    static void PlayAsClient()
    {
        SetSessionConnectedQuery([] { return true; });
        SetSessionHostQuery([] { return false; });
    }
};

TEST_F(CTQCountryRealmHandlersTest, AnExposedFailedPlotOnAnAlliedVassalCostsThePlotterDearly)
{
    CCharacter* liege = Ruler(10);
    CCharacter* vassal = Ruler(11);
    rulerTitles_.MakeVassal(*vassal, liege);
    vassal->SetLoyalty(0.8F);
    Relate(CRelation::kAlliance, liege, vassal);
    CTQCountry& plotter = *liege->GetCountry();
    CTQCountry& victim = *vassal->GetCountry();

    Plot(plotter, *liege, *vassal, false, true);
    EXPECT_EQ(plotter.GetPlotCount(), 1);
    EXPECT_EQ(victim.GetLastPlotter(), 10);
    // The exposed plot takes 0.5 from the loyalty of the vassal to his plotting liege: 0.8 - 0.5 =
    // 0.3.
    EXPECT_FLOAT_EQ(vassal->GetLoyalty(), 0.3F);
    // 1.0 for the exposed plot and 1.0 more for a titled target.
    EXPECT_FLOAT_EQ(plotter.GetBadboy(), 2.0F);
    EXPECT_FALSE(liege->HasAllianceWith(vassal));
    EXPECT_TRUE(vassal->IsAlive());
    // Exposure and success are separate: a failed plot has all the costs of being known but asks
    // for no death.
    EXPECT_TRUE(QueuedOfType(CTQEVT_DEATH).empty());

    // The victim gains a claim on the plotter's primary title. It is asked for by a queued event
    // and not made at once, so the test looks for it in the scheduler.
    const std::vector<CTQEvent*> claims = QueuedOfType(CTQEVT_CREATECLAIM);
    ASSERT_EQ(claims.size(), 1U);
    const CTQCreateClaimEvent claim(*claims[0]);
    EXPECT_EQ(claim.Get(CTQCreateClaimEventData::character), vassal->GetId());
    EXPECT_EQ(claim.Get(CTQCreateClaimEventData::title),
              static_cast<std::int32_t>(liege->GetPrimaryTitle()->GetIndex()));

    ASSERT_EQ(RecordedCharacterMessages().size(), 1U);
    EXPECT_EQ(RecordedCharacterMessages()[0].type, 87); // nobody of the local player's realm is involved
    EXPECT_EQ(RecordedCharacterMessages()[0].country, 11);
    ASSERT_EQ(RecordedCharacterMessages()[0].texts.size(), 4U);
    EXPECT_EQ(RecordedCharacterMessages()[0].texts[1], plotter.GetName());
    EXPECT_EQ(RecordedCharacterMessages()[0].texts[2], vassal->GetNameWithDynasty());
    EXPECT_EQ(RecordedCharacterMessages()[0].texts[3], "failed, known");
}

TEST_F(CTQCountryRealmHandlersTest, TheExposedPlotsClaimIsAskedByTheHostAlone)
{
    PlayAsClient();
    CCharacter* plotter = Ruler(10);
    CCharacter* target = Ruler(11);
    Plot(*plotter->GetCountry(), *plotter, *target, false, true);
    EXPECT_TRUE(QueuedOfType(CTQEVT_CREATECLAIM).empty());
    // The client still books the full 2.0, since the badboy is changed by the handler on each
    // machine; only the follow-up event is left to the host.
    EXPECT_FLOAT_EQ(plotter->GetCountry()->GetBadboy(), 2.0F);
}

TEST_F(CTQCountryRealmHandlersTest, AHiddenSuccessNamesNoPlotterAndKillsOnTheHost)
{
    // The host's pass must come first: PlayAsClient sets the queries for the rest of the test, and
    // nothing in the loop takes them back.
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        GetScheduler()->Clear();
        RecordedCharacterMessages().clear();
        if (!host) {
            PlayAsClient();
        }
        const std::int32_t slot = host ? 20 : 30;
        CCharacter* plotter = Ruler(slot);
        CCharacter* target = Ruler(slot + 1);
        CTQCountry& victim = *target->GetCountry();
        victim.SetBadboy(0.4F);

        Plot(*plotter->GetCountry(), *plotter, *target, true, false);
        // A successful plot takes 1.0 off the badboy of the victim's country, and on the client as
        // well, where no death is queued.
        EXPECT_FLOAT_EQ(victim.GetBadboy(), 0.0F); // 0.4 - 1.0, floored
        EXPECT_FLOAT_EQ(plotter->GetCountry()->GetBadboy(), 0.0F);
        // The last plotter is recorded only for an exposed plot; 0 means that the victim knows of
        // none.
        EXPECT_EQ(victim.GetLastPlotter(), 0);
        ASSERT_EQ(RecordedCharacterMessages().size(), 1U);
        ASSERT_EQ(RecordedCharacterMessages()[0].texts.size(), 4U);
        EXPECT_EQ(RecordedCharacterMessages()[0].texts[1], "someone");
        EXPECT_EQ(RecordedCharacterMessages()[0].texts[3], "killed");

        const std::vector<CTQEvent*> deaths = QueuedOfType(CTQEVT_DEATH);
        ASSERT_EQ(deaths.size(), host ? 1U : 0U);
        if (host) {
            EXPECT_EQ(CTQDeathEvent(*deaths[0]).Get(CTQDeathEventData::character), target->GetId());
        }
    }
}

TEST_F(CTQCountryRealmHandlersTest, AnExposedPlotOnKinMakesTheHostAskForTheKinslayer)
{
    CCharacter* plotter = Ruler(10);
    CCharacter* brother = Person(plotter->GetCountry());
    CCharacter* father = Person();
    // The mother's id is left null on both sides, so the common father alone makes the two men
    // kin.
    plotter->SetParentIds(father->GetId(), kNullId);
    brother->SetParentIds(father->GetId(), kNullId);

    Plot(*plotter->GetCountry(), *plotter, *brother, false, true);
    const std::vector<CTQEvent*> traits = QueuedOfType(CTQEVT_ADD_TRAIT);
    ASSERT_EQ(traits.size(), 1U);
    const CTQCharacterTraitEvent trait(*traits[0]);
    // The trait is asked for although the plot failed: the exposed attempt on kin is enough.
    EXPECT_EQ(trait.Get(CTQCharacterTraitEventData::trait), 26);
    EXPECT_EQ(trait.Get(CTQCharacterTraitEventData::character), plotter->GetId());
    // An untitled target: the exposed plot costs 1.0.
    EXPECT_FLOAT_EQ(plotter->GetCountry()->GetBadboy(), 1.0F);
}

TEST_F(CTQCountryRealmHandlersTest, ACoreIsKeptOnceAndRemovedByItsId)
{
    CTQCountry& country = *Country(5);
    // The three events run in order on one country. The second add finds 44 already there and
    // leaves the count at 1, so the one removal brings it to 0; had the core been kept twice, a
    // count of 2 would show at the second step.
    for (const std::uint32_t type : {CTQEVT_ADD_CORE, CTQEVT_ADD_CORE, CTQEVT_REMOVE_CORE}) {
        CTQProvEvent event;
        event.SetType(type);
        event.SetReceiver(country.GetId());
        event.Set(CTQProvEventData::province, 44);
        EXPECT_EQ(country.HandleEvent(&event), 3);
        EXPECT_EQ(country.GetCoreProvinces().GetCount(), type == CTQEVT_ADD_CORE ? 1U : 0U);
    }
}

// The cases separate what ends a country at the tick loop: a living ruler with neither demesne nor
// vassal, a human player's country without demesne even though it has a vassal, and a computer's
// country with a vassal once its ruler has been dead for a day.
TEST_F(CTQCountryRealmHandlersTest, ALivingRulerWithoutDemesneOrVassalIsAnnexedAtTheTickLoop)
{
    CCharacter* landless = Ruler(12);
    CTQCountry* country = landless->GetCountry();
    ASSERT_TRUE(country->GetDemesne().IsEmpty());
    TickLoop(*country);
    EXPECT_TRUE(country->IsAnnexed());
    // A country without a ruler, landless as it is, is not ended here.
    CTQCountry* vacant = Country(17);
    TickLoop(*vacant);
    EXPECT_FALSE(vacant->IsAnnexed());

    // A computer country keeps going while it has a vassal.
    CCharacter* overlord = Ruler(13);
    CTQCountry& realm = *overlord->GetCountry();
    rulerTitles_.MakeVassal(*Ruler(14), overlord);
    // The vassals are rebuilt after the tie to the liege is made, so that the tick loop finds the
    // vassal in the country's own list.
    realm.RebuildVassals();
    TickLoop(realm);
    EXPECT_FALSE(realm.IsAnnexed());
    // A human player's does not.
    SetCountryController(13, kRemotePlayerController);
    TickLoop(realm);
    // The controller belongs to the slot and not to the country, so it is put back to the computer
    // at once, before the check.
    SetCountryController(13, kComputerController);
    EXPECT_TRUE(realm.IsAnnexed());

    // A computer country with a vassal whose ruler died goes the day after his death,
    // not on the day itself.
    CCharacter* late = Ruler(15);
    CTQCountry& mourning = *late->GetCountry();
    rulerTitles_.MakeVassal(*Ruler(16), late);
    mourning.RebuildVassals();
    late->SetDeathDate(today_);
    TickLoop(mourning);
    EXPECT_FALSE(mourning.IsAnnexed()) << "on the day of his death";
    // Both calls of TickLoop send the same event date; the day in today_ is the only thing moved
    // between them.
    today_.AddDays(1);
    TickLoop(mourning);
    EXPECT_TRUE(mourning.IsAnnexed()) << "the day after";
}

TEST_F(CTQCountryRealmHandlersTest, TheHostsTickLoopMovesTheCountryToItsRulersEmptyPrimarySlot)
{
    // A ruler of slot 40 whose primary title has an index without a country.
    CCharacter* ruler = Ruler(40);
    // The province in his demesne keeps the country from being annexed as landless, which would
    // end it before the question of its slot arises.
    ruler->GetDemesne().AddTail(40);
    const auto target = static_cast<std::int32_t>(ruler->GetPrimaryTitle()->GetIndex());
    // The cases rest on this: the title's slot is empty unless a case puts the occupant there.
    ASSERT_EQ(GetCountryAt(target), nullptr);
    const struct {
        const char* what;
        bool host;
        bool occupied; ///< another country holds the title's slot
        bool moves;
    } cases[] = {
        {"client", false, false, false},
        {"host", true, false, true},
        {"host, the slot taken", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.host) {
            SetSessionConnectedQuery(nullptr);
            SetSessionHostQuery(nullptr);
        } else {
            PlayAsClient();
        }
        // The change of tag is processed at once: a country that records it shows it.
        struct Recorder : CTQCountry {
            using CTQCountry::CTQCountry;
            // Notes the wanted slot and the flag in place of carrying out the change. The country
            // therefore stays in slot 40, and each case starts from the same state.
            int OnChangeTag(CTQEvent* event) override
            {
                const CTQCountryEvent record(*event);
                changes.emplace_back(record.Get(CTQCountryEventData::country), record.Get(CTQCountryEventData::flag));
                return 3;
            }
            std::vector<std::pair<std::int32_t, std::uint32_t>> changes;
        } recorder(40);
        CTQCountry occupant(target);
        // The occupant is built in each case but enters the table only when the slot is to be
        // taken; otherwise the slot is set empty explicitly.
        SetCountryAt(target, c.occupied ? &occupant : nullptr);
        // The recorder takes the place of the ruler's own country in slot 40, so that the change
        // of tag sent to that slot reaches the override.
        SetCountryAt(40, &recorder);
        recorder.SetRuler(ruler);
        TickLoop(recorder);
        // The recorder and the occupant end with this pass of the loop, so both slots are emptied
        // before the table could point at dead objects.
        SetCountryAt(40, nullptr);
        SetCountryAt(target, nullptr);
        using Changes = std::vector<std::pair<std::int32_t, std::uint32_t>>;
        // Only the host with a free slot asks for the change, and exactly once, with flag 1; in
        // the other two cases the list stays empty.
        EXPECT_EQ(recorder.changes, c.moves ? (Changes{{target, 1U}}) : Changes{});
    }
}

TEST_F(CTQCountryRealmHandlersTest, EveryMachinesTickLoopPutsTheSlotsTitleFirstAmongItsRank)
{
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        if (host) {
            SetSessionConnectedQuery(nullptr);
            SetSessionHostQuery(nullptr);
        } else {
            PlayAsClient();
        }
        // The ruler of a realm's slot holds a realm title of his own first, then the
        // slot's title.
        const std::int32_t slot = host ? 1390 : 1391;
        CCharacter* ruler = Ruler(slot);
        // As in the test above, a province keeps the tick loop from annexing the country.
        ruler->GetDemesne().AddTail(41);
        CTitle& first = *ruler->GetPrimaryTitle();
        CTitle slotTitle(static_cast<std::uint32_t>(slot));
        slotTitle.Unregister();
        SetTitleAt(slot, &slotTitle);
        // The tenure is tied by hand from both sides: the holding names the ruler in the title,
        // and AddTitle puts the title into his list, behind the one he already has.
        slotTitle.GetHoldings().Insert(new CTitleHolding(ruler));
        ruler->AddTitle(slotTitle);
        ASSERT_EQ(ruler->GetPrimaryTitle(), &first);
        // The ranks must be equal, or the new order could come from rank and not from the title's
        // match with the slot.
        ASSERT_EQ(slotTitle.GetTierRank(), first.GetTierRank());

        TickLoop(*ruler->GetCountry());
        std::vector<CTitle*> titles;
        for (CTitle* title : ruler->GetTitles()) {
            titles.push_back(title);
        }
        // The slot's title moves to the front and the former first title follows it; none is lost
        // or doubled.
        EXPECT_EQ(titles, (std::vector<CTitle*>{&slotTitle, &first}));
        // After the reordering the primary title has the index of the country's own slot, so even
        // the host has no reason to move it.
        EXPECT_EQ(GetCountryAt(slot), ruler->GetCountry()) << "the country stays in its slot";

        // The slot's title is a local of this pass, so the ruler and the title table must let go
        // of it before it is destroyed.
        ruler->RemoveTitle(slotTitle);
        SetTitleAt(slot, nullptr);
    }
}
