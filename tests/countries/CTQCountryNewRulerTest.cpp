/** @file CTQCountryNewRulerTest.cpp A country takes its new ruler: loyalties, the annexation of his former realm, the papacy. */
#include "countries/CTQCountry.h"

#include "core/CountrySlots.h"
#include "core/GameState.h"
#include "countries/CPapacy.h"
#include "events/CharacterEvents.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "support/LifeWorld.h"
#include "support/PapalCountry.h"
#include "support/QueuedEvents.h"

#include <memory>
#include <vector>

namespace {

/// A character whose traits think the same of everybody.
class Opinionated : public CCharacter {
public:
    // The answer ignores the character asked about, so a test sets the successor's view of his
    // liege, and of anyone else, with one number.
    float GetTraitOpinionOf(const CCharacter&) const override { return opinion; }
    float opinion = 1.0F;
};

} // namespace

// The fixture calls the country's handler for a new ruler directly and then reads the rulers, the
// loyalties and the queued events. It owns the successors, because a country keeps only a plain
// pointer to the ruler it took.
class CTQCountryNewRulerTest : public LifeWorld {
protected:
    void TearDown() override
    {
        // The session queries are set for the whole program, so a client's answer left here would
        // reach the tests that run afterwards.
        SetSessionConnectedQuery(nullptr);
        SetSessionHostQuery(nullptr);
        successors_.clear();
        LifeWorld::TearDown();
    }

    /// A successor of the opinion at the court of the country (none: slot 0).
    Opinionated* Successor(float opinion, CTQCountry* court = nullptr)
    {
        successors_.push_back(std::make_unique<Opinionated>());
        Opinionated* successor = successors_.back().get();
        // The number is taken after the push: the first successor of a test gets {10, 101}, the
        // second {10, 102}, so two passes of a loop never share an id.
        successor->SetId(CTQID{10, 100 + static_cast<std::int32_t>(successors_.size())});
        successor->SetCountry(court);
        successor->opinion = opinion;
        return successor;
    }

    // Builds the event with the country as both receiver and second field and returns the
    // handler's own result. A null successor is sent as the default CTQID, the case of an id that
    // leads to nobody.
    static int NewRuler(CTQCountry& country, const CCharacter* successor)
    {
        CTQNewRulerEvent event;
        event.SetType(CTQEVT_NEW_RULER);
        event.SetReceiver(country.GetId());
        event.Set(CTQNewRulerEventData::first, successor != nullptr ? successor->GetId() : CTQID{});
        event.Set(CTQNewRulerEventData::second, country.GetId());
        return country.OnNewRuler(&event);
    }

    std::vector<std::unique_ptr<Opinionated>> successors_;
};

TEST_F(CTQCountryNewRulerTest, CountryWithoutRulerOrUnknownSuccessorChangesNothing)
{
    CTQCountry* empty = Country(5);
    Opinionated* successor = Successor(0.5F);
    // The handler returns 3 here too, although nothing changes, so the result alone does not tell
    // whether the ruler was replaced.
    EXPECT_EQ(NewRuler(*empty, successor), 3);
    EXPECT_EQ(empty->GetRuler(), nullptr);
    EXPECT_EQ(successor->GetRealmIndex(), 0);

    CCharacter* ruler = Ruler(6);
    EXPECT_EQ(NewRuler(*ruler->GetCountry(), nullptr), 3);
    EXPECT_EQ(ruler->GetCountry()->GetRuler(), ruler);
}

TEST_F(CTQCountryNewRulerTest, IndependentSuccessorKeepsHisLoyaltyAndMovesToCourt)
{
    CCharacter* old = Ruler(5);
    Opinionated* successor = Successor(0.1F);
    successor->SetLoyalty(0.7F);
    CTQCountry* country = old->GetCountry();
    EXPECT_EQ(NewRuler(*country, successor), 3);
    EXPECT_EQ(country->GetRuler(), successor);
    EXPECT_EQ(successor->GetCountry(), country);
    // The old ruler had no liege, so the opinion of 0.1 is not applied as a cap and the 0.7
    // stands.
    EXPECT_FLOAT_EQ(successor->GetLoyalty(), 0.7F);
    EXPECT_TRUE(QueuedOfType(CTQEVT_EXEC_SET_ANNEXATION).empty());
}

TEST_F(CTQCountryNewRulerTest, LoyaltiesAreCappedByTheSuccessorsOpinionNeverRaised)
{
    CCharacter* liege = Ruler(4);
    CCharacter* old = Ruler(5);
    rulerTitles_.MakeVassal(*old, liege);
    old->SetLoyalty(0.6F);
    CCharacter* loyal = Ruler(6);
    CCharacter* disloyal = Ruler(7);
    for (CCharacter* vassal : {loyal, disloyal}) {
        rulerTitles_.MakeVassal(*vassal, old);
    }
    loyal->SetLoyalty(0.9F);
    disloyal->SetLoyalty(0.2F);
    Opinionated* successor = Successor(0.4F);

    NewRuler(*old->GetCountry(), successor);
    // His own: the lower of the old ruler's 0.6 and his opinion of the liege.
    EXPECT_FLOAT_EQ(successor->GetLoyalty(), 0.4F);
    // Each vassal keeps the lower of his loyalty and the successor's opinion of 0.4: 0.9 comes
    // down to 0.4, while 0.2 stays and is not lifted to 0.4.
    EXPECT_FLOAT_EQ(loyal->GetLoyalty(), 0.4F);
    EXPECT_FLOAT_EQ(disloyal->GetLoyalty(), 0.2F);
    EXPECT_FLOAT_EQ(liege->GetLoyalty(), 1.0F);
}

TEST_F(CTQCountryNewRulerTest, SuccessorRulingAnotherCountryHasItAnnexedOnTheHostOnly)
{
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        // Without this the second pass would still find the annexation queued by the host's pass.
        GetScheduler()->Clear();
        SetSessionConnectedQuery([] { return true; });
        if (host) {
            SetSessionHostQuery([] { return true; });
        } else {
            SetSessionHostQuery([] { return false; });
        }
        // Each pass has its own pair of slots, 5 and 6 or 8 and 9, so the client starts with a
        // realm that the host's pass has not touched.
        const std::int32_t slot = host ? 5 : 8;
        CCharacter* old = Ruler(slot);
        CTQCountry* own = Country(slot + 1);
        Opinionated* successor = Successor(1.0F, own);
        own->SetRuler(successor);

        NewRuler(*old->GetCountry(), successor);
        // The change of ruler and court happens on host and client alike; only the request for the
        // annexation depends on the host.
        EXPECT_EQ(old->GetCountry()->GetRuler(), successor);
        EXPECT_EQ(successor->GetCountry(), old->GetCountry());
        const std::vector<CTQEvent*> annexations = QueuedOfType(CTQEVT_EXEC_SET_ANNEXATION);
        if (!host) {
            EXPECT_TRUE(annexations.empty());
            continue;
        }
        ASSERT_EQ(annexations.size(), 1U);
        const CTQAnnexationEvent annexation(*annexations[0]);
        EXPECT_EQ(annexation.GetReceiver(), (CTQID{3, slot}));
        EXPECT_EQ(annexation.Get(CTQAnnexationEventData::country), slot);
        // The country that takes the ruler is the one that annexes, and his former realm, one slot
        // higher, is the one annexed.
        EXPECT_EQ(annexation.Get(CTQAnnexationEventData::other), slot + 1);
        EXPECT_FALSE(annexation.Get(CTQAnnexationEventData::flag));
        EXPECT_TRUE(annexations[0]->GetSendToNet());
        EXPECT_TRUE(annexations[0]->GetProcessLocal());
    }
}

TEST_F(CTQCountryNewRulerTest, OnlyThePapalCountryAsksForOneControllerUpdate)
{
    CreatePapacy();
    CCharacter* pope = Person();
    PapalCountry papal(pope);
    CCharacter* old = Ruler(5);

    NewRuler(*old->GetCountry(), Successor(1.0F));
    // The queue is not cleared between the two calls, so this check is what ties the single event
    // counted below to the papal country.
    EXPECT_TRUE(QueuedOfType(CTQEVT_SETPAPALCONTROLLER).empty());
    NewRuler(papal, Successor(1.0F));
    EXPECT_EQ(QueuedOfType(CTQEVT_SETPAPALCONTROLLER).size(), 1U);
    // The papal country is a local of this test, so its slot is emptied before it goes out of
    // scope and the table keeps no pointer to it.
    SetCountryAt(kPapalSlot, nullptr);
    DeletePapacy();
}
