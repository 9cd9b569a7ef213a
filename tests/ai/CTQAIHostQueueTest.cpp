/** @file CTQAIHostQueueTest.cpp Requests between computer countries through the host's queue of a running game: sent, answered by their answer date and applied. */
#include "ai/AINotices.h"
#include "ai/CAIStats.h"
#include "ai/CTQAI.h"

#include "core/TagTable.h"
#include "countries/CRequest.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "game/HeadlessSteps.h"
#include "military/CWar.h"
#include "realm/CCharacter.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"

#include "support/AISubscribers.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/SmallComputerGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

/// The small demo scenario, every country the computer's: the kingdom of ALEP, at war
/// with the kingdom of POLA, and its vassal, the county of C449, province 449.
class HostQueueTest : public SmallComputerGame {
protected:
    void SetUp() override
    {
        SmallComputerGame::SetUp();
        stats_ = GetAIStats();
    }

    static CRequestQueue& Queue() { return *GetGlobal()->GetRequestQueue(); }

    /// Runs what was posted, then the game's days while the request it put into the
    /// queue waits there; whether it left by its answer date. The countries' own
    /// proposals may wait beside it, and the date moves as the councils change.
    bool RunUntilAnswered()
    {
        std::vector<CTQID> waiting;
        for (const CRequest* request : Queue()) {
            waiting.push_back(request->GetId());
        }
        GetScheduler()->ExecuteDue();
        CTQID sent;
        for (const CRequest* request : Queue()) {
            if (std::find(waiting.begin(), waiting.end(), request->GetId()) == waiting.end()) {
                sent = request->GetId();
            }
        }
        if (sent == CTQID{}) {
            return false;
        }
        for (const CRequest* request = Find(sent);
             request != nullptr && GetCurrentDate().GetOrdinal() <= request->GetAnswerDate().GetOrdinal();
             request = Find(sent)) {
            StepOneDay(*game_);
        }
        return Find(sent) == nullptr;
    }
    /// The request of the id waiting in the queue; null when none.
    static const CRequest* Find(const CTQID& id)
    {
        for (const CRequest* request : Queue()) {
            if (request->GetId() == id) {
                return request;
            }
        }
        return nullptr;
    }

    CAIStats stats_; ///< the counts before the test
};

TEST_F(HostQueueTest, AHostAndAPeaceOfTotalVictoryAreAnsweredByTheirDateAndAppliedARefusalChangesNothing)
{
    CTQAI* alep = Computer("ALEP");
    CTQAI* pola = Computer("POLA");
    CTQAI* vassal = Computer("C449");
    ASSERT_NE(alep, nullptr);
    ASSERT_NE(pola, nullptr);
    ASSERT_NE(vassal, nullptr);
    ASSERT_EQ(alep->GetWars().GetCount(), 1U);
    CWar* war = alep->GetWars().GetHead()->data;
    const std::int32_t alepSlot = alep->GetId().number;
    const std::int32_t polaSlot = pola->GetId().number;

    // ALEP claims total victory: POLA accepts, the war ends and a truce holds.
    war->OfferPeaceTotalVictory(alep->GetRuler());
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(GetAIStats().answeredYes[CAIStats::kPeace], stats_.answeredYes[CAIStats::kPeace] + 1);
    EXPECT_FALSE(alep->IsAtWarWith(polaSlot));
    EXPECT_FALSE(pola->IsAtWarWith(alepSlot));
    EXPECT_TRUE(alep->GetRuler()->HasTruceWith(pola->GetRuler()));
    // The countries mark it with the next day.
    StepOneDay(*game_);
    EXPECT_TRUE(alep->HasTruceWith(polaSlot));
    EXPECT_TRUE(pola->HasTruceWith(alepSlot));

    // The vassal, loyal no more, refuses its host to a liege at peace: nothing is raised.
    CProvince& county = *GetProvince(449);
    ASSERT_EQ(county.GetDivision(), nullptr);
    vassal->GetRuler()->SetLoyalty(0.0F);
    alep->RequestMobilizeHost(*vassal, 1);
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(GetAIStats().answeredNo[CAIStats::kHost], stats_.answeredNo[CAIStats::kHost] + 1);
    EXPECT_EQ(county.GetDivision(), nullptr);
    EXPECT_TRUE(vassal->GetUnits().IsEmpty());

    // Loyal, it sends it: the county's levy is raised.
    vassal->GetRuler()->SetLoyalty(1.0F);
    alep->RequestMobilizeHost(*vassal, 1);
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_EQ(GetAIStats().answeredYes[CAIStats::kHost], stats_.answeredYes[CAIStats::kHost] + 1);
    EXPECT_NE(county.GetDivision(), nullptr);
}

} // namespace
