/** @file DayTickTest.cpp Tests that the game runs the same days whatever the frame rate: the small scenario by the runner's day steps and by the program's frames on fake time. */
#include "AppFixture.h"
#include "app/GameLoopStep.h"
#include "app/StartUp.h"
#include "core/CConfig.h"
#include "core/CDate.h"
#include "core/CountrySlots.h"
#include "core/GameRandom.h"
#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "game/HeadlessSteps.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CCharacter.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kDays = 60;

/// Work for the tick: the first country with a capital holds the next one's as its
/// capital and fallback, as after a war, and chooses its capital anew at its tick.
void LoseACapital()
{
    CTQCountry* loser = nullptr;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        CTQCountry* country = GetCountryAt(slot);
        if (country == nullptr || country->GetCapitalId() == 0) {
            continue;
        }
        if (loser == nullptr) {
            loser = country;
            continue;
        }
        loser->SetCapitalId(country->GetCapitalId());
        loser->SetFallbackCapitalId(country->GetCapitalId());
        return;
    }
    ADD_FAILURE() << "the scenario has fewer than two capitals";
}

/// The demo data in a folder of the test's, where the saves go.
class DayTickTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        GetSystemReceivers().optionsPage = nullptr;
        folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
        StartUp();
    }
    void TearDown() override
    {
        ShutDown();
        AppFixture::TearDown();
    }

    /// The small scenario on fixed seeds, built as the local player's running game.
    static CTQGame* BuildSmallGame()
    {
        CreateGlobal()->Init();
        CreateScheduler();
        StartClock();
        GameSrand(7);
        SeedRandom(7);
        CTQGame* game = CreateGame("scenarios\\small.tqg", 0);
        SetLocalPlayerQuery([] { return LocalPlayerState{true, false, false}; });
        return game;
    }
    static void EndGame()
    {
        DeleteGame();
        SetLocalPlayerQuery(nullptr);
        CTQTimer::Shutdown();
        DeleteScheduler();
        DeleteGlobal();
    }

    /// The small scenario played for 60 days; framesPerDay 0 plays it by the runner's day
    /// steps, else by that many frames a day of fake time. The bytes of its save.
    std::string Play(int framesPerDay, const char* save)
    {
        CTQGame* game = BuildSmallGame();
        LoseACapital();
        StartGameTimer(*game);
        const std::int32_t end = GetCurrentDate().GetOrdinal() + kDays;
        if (framesPerDay == 0) {
            for (int day = 0; day < kDays; ++day) {
                StepOneDay(*game);
            }
        } else {
            const std::int32_t ticks = GetTimer()->GetTicksPerDay() / framesPerDay;
            for (int frame = 0; frame < 100 * kDays && GetCurrentDate().GetOrdinal() < end; ++frame) {
                PassTicks(ticks);
                RunGameFrame();
            }
        }
        EXPECT_EQ(GetCurrentDate().GetOrdinal(), end) << framesPerDay << " frames a day";
        const std::string file = std::string("scenarios\\") + save;
        EXPECT_NE(game->SaveAs(file.c_str()), 0);
        EndGame();
        return folder_.Read(std::string("scenarios/") + save);
    }
};

TEST_F(DayTickTest, SixtyDaysGiveTheSameSaveAtAnyFrameRate)
{
    const std::string bySteps = Play(0, "steps.tqg");
    ASSERT_FALSE(bySteps.empty());
    EXPECT_TRUE(Play(1, "one.tqg") == bySteps) << "one frame a day";
    EXPECT_TRUE(Play(5, "five.tqg") == bySteps) << "five frames a day";
}

TEST_F(DayTickTest, TheFramesTickLeavesTheDaysTickWorkToTheNextDay)
{
    CTQGame* game = BuildSmallGame();
    StartGameTimer(*game);
    const std::int32_t ticksPerDay = GetTimer()->GetTicksPerDay();
    const auto playToNextDay = [&] {
        const std::int32_t day = GetCurrentDate().GetOrdinal();
        for (int frame = 0; frame < 20 && GetCurrentDate().GetOrdinal() == day; ++frame) {
            PassTicks(ticksPerDay / 5);
            RunGameFrame();
        }
        ASSERT_EQ(GetCurrentDate().GetOrdinal(), day + 1);
        RunGameFrame(); // the rest of the day's events
    };
    ASSERT_NO_FATAL_FAILURE(playToNextDay());

    // Every kind of the day's tick work made due.
    CTQCountry* aleppo = GetCountryAt(GetIdFromTag("ALEP"));
    CTQCountry* polovia = GetCountryAt(GetIdFromTag("POLA"));
    CTQCountry* count = GetCountryAt(GetIdFromTag("C449"));
    ASSERT_NE(aleppo, nullptr);
    ASSERT_NE(polovia, nullptr);
    ASSERT_NE(count, nullptr);
    // A landless country: the count has given up his county.
    CTitle& county = *LookupTitle(449);
    county.SetHolder(nullptr);
    count->GetRuler()->RemoveTitle(county);
    ASSERT_TRUE(count->GetDemesne().IsEmpty());
    // A lost capital: Polovia's capital lies in Aleppo's land.
    polovia->SetCapitalId(448);
    polovia->SetFallbackCapitalId(448);
    // A levy outside its realm: the host's levy is of Polovia's land.
    CDivision* levy = dynamic_cast<CDivision*>(FindDynamicObject(CTQID{4712, 2}));
    ASSERT_NE(levy, nullptr);
    levy->SetHome(441);
    // A title to re-sort: a second kingdom of the king's leads his slot's own.
    CCharacter* king = aleppo->GetRuler();
    CTitle& own = *king->GetPrimaryTitle();
    CTitle& second = *LookupTitle(GetIdFromTag("TRAN"));
    ASSERT_EQ(second.GetTierRank(), own.GetTierRank());
    king->RemoveTitle(own);
    king->AddTitle(second);
    king->AddTitle(own);
    ASSERT_EQ(king->GetPrimaryTitle(), &second);

    ASSERT_NE(game->SaveAs("scenarios\\tick.tqg"), 0);
    const std::string before = folder_.Read("scenarios/tick.tqg");
    for (int frame = 0; frame < 5; ++frame) {
        RunGameFrame(); // no tick of the clock: the same day
    }
    ASSERT_NE(game->SaveAs("scenarios\\tick.tqg"), 0);
    EXPECT_TRUE(folder_.Read("scenarios/tick.tqg") == before) << "the frames' ticks changed the game";
    EXPECT_EQ(king->GetPrimaryTitle(), &second);

    // The next day's tick does the work.
    ASSERT_NO_FATAL_FAILURE(playToNextDay());
    EXPECT_EQ(GetCountryAt(GetIdFromTag("C449")), nullptr) << "the landless country is annexed";
    EXPECT_NE(polovia->GetCapitalId(), 448);
    const auto* kept = dynamic_cast<CDivision*>(FindDynamicObject(CTQID{4712, 2}));
    EXPECT_TRUE(kept == nullptr || kept->IsMercenary()) << "the levy is disbanded or hired";
    EXPECT_EQ(king->GetPrimaryTitle(), &own);

    king->RemoveTitle(second);
    EndGame();
}

} // namespace
