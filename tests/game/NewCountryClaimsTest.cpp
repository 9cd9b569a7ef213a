/** @file NewCountryClaimsTest.cpp A new country's counties leave their holders a claim, which the host alone posts. */
#include "core/GameState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CountryEvents.h"
#include "events/EventTypes.h"
#include "events/TitleEvents.h"
#include "support/GameWorld.h"
#include "support/QueuedEvents.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

class NewCountryClaimsTest : public GameWorld {};

TEST_F(NewCountryClaimsTest, TheHolderOfAGivenCountyGetsAClaimFromTheHostAlone)
{
    // The count of province 1 holds it at the court of his own county.
    Start(Character(1, "C001") + Character(2, "C001") + Held(1, 1) + Country("C001", 1));
    CTQCountry* giver = GetCountryAt(1);
    ASSERT_NE(giver, nullptr);
    // The host gives the county to character 2 first; the client then gives it back to
    // character 1, and character 2 would be the one to claim it.
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "host" : "client");
        SetSessionConnectedQuery([] { return true; });
        if (host) {
            SetSessionHostQuery([] { return true; });
        } else {
            SetSessionHostQuery([] { return false; });
        }
        GetScheduler()->Clear();
        CTQCreateCountryEvent event(EventEntryCount{1});
        event.SetType(CTQEVT_CREATE_COUNTRY);
        event.SetReceiver(giver->GetId());
        event.Set(CTQCreateCountryEventData::country, host ? 1300 : 1299);
        event.Set(CTQCreateCountryEventData::value, 1);
        event.Set(CTQCreateCountryEventData::holder, CTQID{6, host ? 2 : 1});
        event.Set(CTQCreateCountryEventData::entries.At(0), 1U);
        giver->HandleEvent(&event);
        std::vector<std::pair<CTQID, std::int32_t>> claims;
        for (CTQEvent* claim : QueuedOfType(CTQEVT_CREATECLAIM)) {
            const CTQCreateClaimEvent record(*claim);
            claims.emplace_back(record.Get(CTQCreateClaimEventData::character),
                                record.Get(CTQCreateClaimEventData::title));
        }
        const std::vector<std::pair<CTQID, std::int32_t>> expected =
            host ? std::vector<std::pair<CTQID, std::int32_t>>{{CTQID{6, 1}, 1}}
                 : std::vector<std::pair<CTQID, std::int32_t>>{};
        EXPECT_EQ(claims, expected);
    }
}

TEST_F(NewCountryClaimsTest, TheNewCountryControlsEveryGivenProvinceEvenAnOccupiedOne)
{
    // Province 1, the giver's, is occupied by country 2; province 2 is the giver's own.
    Start(Character(1, "C001") + Character(2, "C001") + Character(3, "C002") + Held(1, 1) + Held(2, 1) +
          Country("C001", 1) + Country("C002", 3));
    CTQCountry* giver = GetCountryAt(1);
    ASSERT_NE(giver, nullptr);
    GetProvince(1)->SetController(GetCountryAt(2));
    CTQCreateCountryEvent event(EventEntryCount{2});
    event.SetType(CTQEVT_CREATE_COUNTRY);
    event.SetReceiver(giver->GetId());
    event.Set(CTQCreateCountryEventData::country, 1300);
    event.Set(CTQCreateCountryEventData::value, 2);
    event.Set(CTQCreateCountryEventData::holder, CTQID{6, 2});
    event.Set(CTQCreateCountryEventData::entries.At(0), 1U);
    event.Set(CTQCreateCountryEventData::entries.At(1), 2U);
    giver->HandleEvent(&event);
    CTQCountry* created = GetCountryAt(1300);
    ASSERT_NE(created, nullptr);
    for (const std::int32_t id : {1, 2}) {
        EXPECT_EQ(GetProvince(id)->GetController(), created) << id;
    }
}

} // namespace
