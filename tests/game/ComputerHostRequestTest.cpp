/** @file ComputerHostRequestTest.cpp A liege's call for his vassal's host, between two computer countries, through the host's request queue of a running demo game. */
#include "ai/CTQAI.h"
#include "core/CountrySlots.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "realm/CCharacter.h"

#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

// Plays the demo scenario day by day to see how a computer vassal answers his liege's call. Both
// tests pick a pair of countries, set the vassal's loyalty, count his divisions, send the request
// and run a frame end before they look for it. They then step days until the request is gone and
// compare the division count with the earlier one.
class ComputerHostRequestTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
        game_ = CreateGame("scenarios\\demo.tqg", 0);
        StartGameTimer(*game_);
    }

    /// The first computer liege with a computer vassal that has a demesne to raise.
    static std::pair<CTQAI*, CTQAI*> LiegeAndVassal()
    {
        for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
            // The cast gives null for an empty slot as well as for a country of another class, so
            // one test skips both.
            auto* liege = dynamic_cast<CTQAI*>(GetCountryAt(slot));
            if (liege == nullptr || liege->GetRuler() == nullptr) {
                continue;
            }
            for (const std::int32_t vassalSlot : liege->GetVassals()) {
                auto* vassal = dynamic_cast<CTQAI*>(GetCountryAt(vassalSlot));
                if (vassal != nullptr && vassal->GetRuler() != nullptr && !vassal->GetDemesne().IsEmpty()
                    && liege->CanMobilizeHost(*vassal)) {
                    return {liege, vassal};
                }
            }
        }
        // Both pointers are null or neither is, which is why the tests check only the liege.
        return {nullptr, nullptr};
    }

    /// Days until the liege's request to the vassal is answered; -1 after `limit` days.
    int DaysToAnswer(CTQCountry& liege, CTQCountry& vassal, int limit)
    {
        for (int day = 1; day <= limit; ++day) {
            StepOneDay(*game_);
            // Checked after the step, so the smallest answer is 1 and -1 stays free to mean that
            // the limit ran out.
            if (!liege.HasRequestWith(&vassal)) {
                return day;
            }
        }
        return -1;
    }

    CTQGame* game_ = nullptr;
};

TEST_F(ComputerHostRequestTest, ALoyalVassalAnswersByTheAnswerDateAndItsLeviesAreRaised)
{
    const auto [liege, vassal] = LiegeAndVassal();
    ASSERT_NE(liege, nullptr);
    vassal->GetRuler()->SetLoyalty(0.9F);
    const std::uint32_t before = vassal->GetUnits().CountDivisions();
    liege->RequestMobilizeHost(*vassal, 1);
    RunFrameEnd(*game_);
    ASSERT_TRUE(liege->HasRequestWith(vassal));
    const CRequest* sent = liege->FindRequestWith(vassal);
    const std::int32_t daysToDate = sent->GetAnswerDate().GetOrdinal() - GetCurrentDate().GetOrdinal();
    // One day beyond the answer date, so a late answer is still counted and fails on the bound
    // below instead of as no answer.
    const int days = DaysToAnswer(*liege, *vassal, daysToDate + 1);
    ASSERT_GT(days, 0);
    // With the date 10 days off the bound is 8; with 2 days off it is 1, not 0, as no answer is
    // counted before the first step.
    EXPECT_LE(days, std::max(daysToDate - 2, 1)) << "answered two days before the date at the latest";
    EXPECT_GT(vassal->GetUnits().CountDivisions(), before) << "the host is raised";
}

TEST_F(ComputerHostRequestTest, ADisloyalVassalsRefusalRaisesNothing)
{
    const auto [liege, vassal] = LiegeAndVassal();
    ASSERT_NE(liege, nullptr);
    ASSERT_FALSE(liege->IsAtWar());
    vassal->GetRuler()->SetLoyalty(0.0F);
    const std::uint32_t before = vassal->GetUnits().CountDivisions();
    liege->RequestMobilizeHost(*vassal, 1);
    RunFrameEnd(*game_);
    const CRequest* sent = liege->FindRequestWith(vassal);
    ASSERT_NE(sent, nullptr);
    const std::int32_t daysToDate = sent->GetAnswerDate().GetOrdinal() - GetCurrentDate().GetOrdinal();
    ASSERT_GT(DaysToAnswer(*liege, *vassal, daysToDate + 1), 0);
    // Not an equality: the count may fall during the days played, but it must not rise.
    EXPECT_LE(vassal->GetUnits().CountDivisions(), before);
}

} // namespace
