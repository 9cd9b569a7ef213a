/** @file CTQCountryRequestsTest.cpp Tests of the requests a country sends: the one request event each posts, and the hosts it raises. */
#include "countries/CTQCountry.h"

#include "core/ControllerTable.h"
#include "core/WellKnownIds.h"
#include "military/CPeaceOffer.h"
#include "events/CScheduler.h"
#include "events/CTQPeaceRequestEvent.h"
#include "events/CountryEvents.h"
#include "events/DiplomacyEvents.h"
#include "events/EventTypes.h"
#include "military/CMilitaryComposition.h"
#include "military/CWar.h"
#include "realm/CharacterMessages.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"

#include "countries/RealmWorld.h"
#include "support/QueuedEvents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr CTQID kRequestServer{2, 9};

/// The message types posted, in order.
std::vector<std::int32_t> g_messages;

/// Countries 1..4 of the realm world: 1 sends, the others receive. Nobody plays here.
class CountryRequestsTest : public RealmWorld {
protected:
    void SetUp() override
    {
        RealmWorld::SetUp();
        CreateScheduler();
        g_messages.clear();
        SetCharacterMessagePoster([](std::int32_t type, std::int32_t, const CharacterMessageTexts&) {
            g_messages.push_back(type);
        });
    }

    void TearDown() override
    {
        SetCharacterMessagePoster(nullptr);
        ResetCountryControl();
        DeleteScheduler();
        RealmWorld::TearDown();
    }

    /// Each waiting event of the type, which the scheduler then forgets.
    static std::vector<CTQEvent*> Queued(std::uint32_t type) { return QueuedOfType(type); }

    /// A province of the ruler's demesne that his country controls and that can raise
    /// a host: more than ten men in its regiment.
    void GiveLevy(std::int32_t slot, std::int32_t province)
    {
        Own(Country(slot), {province});
        GiveDemesne(Ruler(slot), {province});
        P(province).SetRegimentSizes(CMilitaryComposition::FromValues({20, 0, 0, 0, 0, 0, 0}),
                                     CMilitaryComposition::FromValues({20, 0, 0, 0, 0, 0, 0}));
    }
};

TEST_F(CountryRequestsTest, EachRequestGoesToTheHostsQueueFromTheSenderWithItsKindsFields)
{
    CCharacter bride;
    bride.SetId(CTQID{6, 201});
    CCharacter groom;
    groom.SetId(CTQID{6, 202});
    // The county is held by the ruler of country 3.
    CTitle county(17);
    county.GetHoldings().Insert(new CTitleHolding(&Ruler(3)));
    // Peace is offered to the ruler of country 4 in a running war.
    CWar war;
    war.SetId(CTQID{4712, 77});
    Ruler(4).SetId(CTQID{6, 104});
    const CPeaceOffer offer(&war, nullptr, &Ruler(4));

    using S = CTQSimpleRequestEventData;
    const struct {
        const char* name;
        std::function<void()> send;
        std::uint32_t type;
        std::int32_t receiver;
        std::function<void(const CTQEvent&)> fields;
    } kRequests[] = {
        {"alliance", [&] { Country(1).RequestOfferAlliance(Country(2)); }, 476, 2, nullptr},
        {"vassalization", [&] { Country(1).RequestOfferVassalization(Country(3)); }, 471, 3, nullptr},
        {"allegiance", [&] { Country(1).RequestPledgeAllegience(Country(4)); }, 472, 4, nullptr},
        {"host of another", [&] { Country(1).RequestMobilizeHost(Country(2), 1); }, 469, 2, nullptr},
        {"marriage", [&] { Country(1).RequestOfferMarrige(Country(2), bride, groom); }, 473, 2,
         [](const CTQEvent& event) {
             const CTQTwoIdRequestEvent record(event);
             EXPECT_EQ(record.Get(CTQTwoIdRequestEventData::first), (CTQID{6, 201}));
             EXPECT_EQ(record.Get(CTQTwoIdRequestEventData::second), (CTQID{6, 202}));
         }},
        {"title", [&] { Country(1).RequestRevokeTitle(county); }, 475, 3,
         [&](const CTQEvent& event) {
             EXPECT_EQ(CTQOneIdRequestEvent(event).Get(CTQOneIdRequestEventData::target), county.GetId());
         }},
        {"peace", [&] { Country(1).RequestSueForPeace(offer); }, 474, 4,
         [](const CTQEvent& event) {
             EXPECT_EQ(CTQPeaceRequestEvent(event).Get(CTQPeaceRequestEventData::war), (CTQID{4712, 77}));
         }},
    };
    for (const auto& request : kRequests) {
        SCOPED_TRACE(request.name);
        request.send();
        ASSERT_EQ(GetScheduler()->GetTotalCount(), 1U);
        const std::vector<CTQEvent*> queued = Queued(request.type);
        ASSERT_EQ(queued.size(), 1U);
        const CTQEvent& event = *queued[0];
        // Handled here on the host (this machine: no session), sent there from a client.
        EXPECT_EQ(event.GetReceiver(), kRequestServer);
        EXPECT_TRUE(event.GetProcessLocal() != 0 && event.GetSendToNet() == 0);
        const CTQSimpleRequestEvent record(event);
        EXPECT_EQ(record.Get(S::sender), 1);
        EXPECT_EQ(record.Get(S::receiver), request.receiver);
        EXPECT_EQ(record.Get(S::date), today_);
        EXPECT_GE(record.Get(S::request).type, kFirstDynamicKind);
        if (request.fields) {
            request.fields(event);
        }
        GetScheduler()->Clear();
    }
    // No one here plays the sender: nobody is told that the requests went out.
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(CountryRequestsTest, ATitleWithoutHolderOrAPeaceWithoutItsRulerAsksNobody)
{
    const CTitle unheld(17);
    Country(1).RequestRevokeTitle(unheld);
    CWar war;
    war.SetId(CTQID{4712, 77});
    const CPeaceOffer offer(&war, nullptr, nullptr); // its receiver is nobody
    Country(1).RequestSueForPeace(offer);
    EXPECT_EQ(GetScheduler()->GetTotalCount(), 0U);
}

TEST_F(CountryRequestsTest, TheLocalPlayerIsToldOnceThatHisRequestWentOut)
{
    SetCountryController(1, kLocalPlayerController);
    Country(1).RequestOfferAlliance(Country(2));
    EXPECT_EQ(g_messages, std::vector<std::int32_t>{88});
}

TEST_F(CountryRequestsTest, ACountryRaisesItsOwnHostWithoutARequest)
{
    Country(1).RequestMobilizeHost(Country(1), 1);
    ASSERT_EQ(GetScheduler()->GetTotalCount(), 1U);
    const std::vector<CTQEvent*> queued = Queued(CTQEVT_MOBILIZE_HOST);
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetReceiver(), (CTQID{3, 1}));
    EXPECT_TRUE(queued[0]->GetProcessLocal() != 0 && queued[0]->GetSendToNet() == 0);
    const CTQCountryIntEvent record(*queued[0]);
    EXPECT_EQ(record.Get(CTQCountryIntEventData::country), 1);
    EXPECT_EQ(record.Get(CTQCountryIntEventData::value), 1);
}

TEST_F(CountryRequestsTest, MobilisingEverythingRaisesItsOwnHostAndAsksEachAbleVassal)
{
    // Vassals 2 and 3 can raise their hosts, vassal 4 has nothing to raise it from.
    MakeVassal(2, 1);
    MakeVassal(3, 1);
    MakeVassal(4, 1);
    GiveLevy(2, 2);
    GiveLevy(3, 3);
    GiveLevy(1, 1);
    const struct {
        const char* name;
        bool ownDemesneOccupied;
        std::vector<std::int32_t> hostLevels;
    } kCases[] = {
        {"its own demesne free: its host at level 3", false, {3}},
        {"its own demesne occupied: no host of its own", true, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        P(1).LinkController(c.ownDemesneOccupied ? &Country(4) : &Country(1));
        Country(1).MobilizeAllHosts();
        std::vector<std::int32_t> levels;
        for (const CTQEvent* event : Queued(CTQEVT_MOBILIZE_HOST)) {
            EXPECT_EQ(event->GetReceiver(), (CTQID{3, 1}));
            levels.push_back(CTQCountryIntEvent(*event).Get(CTQCountryIntEventData::value));
        }
        EXPECT_EQ(levels, c.hostLevels);
        std::vector<std::int32_t> asked;
        for (const CTQEvent* event : Queued(CTQEVT_REQUEST_MOBILIZE_HOST)) {
            asked.push_back(CTQSimpleRequestEvent(*event).Get(CTQSimpleRequestEventData::receiver));
        }
        EXPECT_EQ(asked, (std::vector<std::int32_t>{2, 3}));
        GetScheduler()->Clear();
    }
}

} // namespace
