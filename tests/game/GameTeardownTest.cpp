/** @file GameTeardownTest.cpp Tests of the guard that ends a run's game in order: a fatal data error in play, once levies exist, ends the process cleanly. */
#include "game/GameTeardown.h"

#include "ai/AINotices.h"
#include "ai/CTQAI.h"
#include "countries/CTQCountry.h"
#include "countries/CountryClasses.h"
#include "countries/CountryTable.h"
#include "data/FatalError.h"
#include "game/HeadlessSteps.h"
#include "support/AISubscribers.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kDays = 10;

/// The divisions of every country's armies.
std::uint32_t CountDivisions()
{
    std::uint32_t divisions = 0;
    for (std::int32_t slot = 0; slot < kCountrySlotCount; ++slot) {
        if (const CTQCountry* country = GetCountryAt(slot)) {
            divisions += country->GetUnits().CountDivisions();
        }
    }
    return divisions;
}

class GameTeardownTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        CopyDemoGameFiles(folder_.Root());
    }
    void TearDown() override
    {
        GameWorld::TearDown();
        GetCountryClasses() = CountryClasses{};
        UninstallAISubscribers();
    }

    /// In a child process, as a run does it: the small scenario, its countries at war
    /// holding their levies, played by the computer countries for ten days, then a
    /// fatal data error, reported, and the
    /// end of the process through `exit`, which runs the destructors of the process's
    /// static objects. The child's exit status; its standard error is kept in a file.
    int RunToAFatalErrorInPlay() const
    {
        const std::string errors = (folder_.Root() / "stderr").string();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            std::FILE* redirected = std::freopen(errors.c_str(), "w", stderr);
            if (redirected == nullptr) {
                _exit(2);
            }
            try {
                const GameTeardown teardown;
                InstallComputerCountries();
                InstallAISubscribers();
                CTQGame* game = CreateGame("scenarios\\small.tqg", 0);
                StartGameTimer(*game);
                for (int day = 0; day < kDays; ++day) {
                    StepOneDay(*game);
                }
                if (CountDivisions() == 0) {
                    _exit(3);
                }
                FatalError("%s", "a fault in play");
            } catch (const CFatalDataError&) {
                ReportFatalDataError();
            }
            std::exit(1);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string Errors() const
    {
        std::ifstream in(folder_.Root() / "stderr");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(GameTeardownTest, AFatalErrorInPlayOnceLeviesExistEndsTheProcessWithOneAndNothingElse)
{
    EXPECT_EQ(RunToAFatalErrorInPlay(), 1) << Errors();
    const std::string errors = Errors();
    EXPECT_NE(errors.find("Fatal data error: a fault in play"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << errors;
}

} // namespace
