/** @file TutorialChapterTest.cpp The demo's first tutorial chapter played through by the program's frames on fake time and fake input, to its end on the tutorial page. */
#include "AppFixture.h"

#include "app/GameLoopStep.h"
#include "app/StartUp.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "frontend/CFrontEndTutorial.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/FrontEndPages.h"
#include "game/CTQGame.h"
#include "graphics/CDisplayList.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnit.h"
#include "support/StandInVideo.h"
#include "widgets/CInterface.h"
#include "windows/CTQTutorial.h"
#include "windows/CTutorialWindow.h"
#include "world/MapModeRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

/// The demo data in a folder of the test's, started up as the program does, with the
/// interface taking the input and the menus' pages.
class TutorialChapterTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(video_.Ok());
        GetSystemReceivers().optionsPage = nullptr;
        folder_.CopyDataFrom(BRANNOCH_DEMO_DATA);
        StartUp();
        // The player's drawing, where the arrows are made, is a member of the display list.
        CreateDisplayList();
        ASSERT_NE(CreateInterface(), nullptr);
        inputTaker = [](CTQEvent* input) { return GetInterface()->HandleInput(input); };
        InstallFrontEndPages(GetFrontEnd(), 0, nullptr);
    }
    void TearDown() override
    {
        GetFrontEnd().ClosePage();
        GetFrontEnd().SetPageFactory(nullptr);
        DeleteGame();
        DeleteInterface();
        DeleteDisplayList();
        ShutDown();
        AppFixture::TearDown();
    }

    /// Frames of one clock tick each until the test holds: false when it did not within
    /// the frames.
    static bool RunUntil(const std::function<bool()>& done, int frames = 400)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) {
                return true;
            }
            PassTicks(1);
            RunGameFrame();
        }
        return done();
    }
    static CTQTutorial* Tutorial() { return dynamic_cast<CTQTutorial*>(GetLocalPlayer()); }
    /// The tutorial holds at a part of the command.
    static bool HoldsAt(TutorialCommand command)
    {
        const CTQTutorial* tutorial = Tutorial();
        return tutorial != nullptr && tutorial->GetCurrentPart() != nullptr && tutorial->GetCurrentPart()->command == command;
    }
    static void Input(std::uint32_t type, std::int32_t code)
    {
        auto key = MakeEvent<CTQInputEvent>(type, kSystemId);
        key->Set(CTQInputEventData::code, code);
        GetScheduler()->AddPosted(key.release());
    }

    /// The game's end sets the display mode of the menus again.
    StandInVideo video_{1024, 768};
};

TEST_F(TutorialChapterTest, TheFirstChapterLeadsThePlayerToItsEndAndBackToTheTutorialPage)
{
    // What the tutorial page sets up for chapter 1.
    SetCountryController(CFrontEndTutorial::kTutorialCountry, kLocalPlayerController);
    CreateGame("Tutorial\\Chapter1.tqg", 0);
    ASSERT_TRUE(IsTutorial());
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Tutorial()->GetId().number, 1298);
    EXPECT_EQ(Tutorial()->GetParts().size(), 12u) << "the chapter's rows";

    // The panel on how to move the map stays while the player scrolls twice.
    ASSERT_TRUE(RunUntil([] { return HoldsAt(TutorialCommand::WaitForScroll); }));
    ASSERT_EQ(Tutorial()->GetMessageWindows().size(), 1u);
    const CTutorialWindow* panel = Tutorial()->GetMessageWindows().front();
    EXPECT_TRUE(GetInterface()->GetWindows().Contains(const_cast<CTutorialWindow*>(panel)));
    EXPECT_STREQ(panel->GetHeader(), "Moving the map");
    for (int step = 0; step < 2; ++step) {
        Input(CTQEVT_KEYUP, 4); // right
        PassTicks(1);
        RunGameFrame();
    }
    // The box on the realms holds the game until the player closes it with Return.
    ASSERT_TRUE(RunUntil([] { return HoldsAt(TutorialCommand::ShowMessage); }));
    EXPECT_TRUE(Tutorial()->GetMessageWindows().empty());
    ASSERT_TRUE(RunUntil([] { return Tutorial()->GetMessageWindow() != nullptr; }, 2));
    EXPECT_TRUE(GetInterface()->GetWindows().Contains(Tutorial()->GetMessageWindow()));
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(HoldsAt(TutorialCommand::ShowMessage)) << "it waits while the box is open";
    EXPECT_TRUE(GetLocalPlayerState().paused) << "the box's pause holds the game";
    Input(CTQEVT_KEYUP, 13);
    ASSERT_TRUE(RunUntil([] { return !HoldsAt(TutorialCommand::ShowMessage); }));
    ASSERT_TRUE(RunUntil([] { return !GetLocalPlayerState().paused; }, 3)) << "closed, the game goes on";

    // The realms' map with an arrow at the capital; then the army is to be selected.
    ASSERT_TRUE(RunUntil([] { return HoldsAt(TutorialCommand::ArmySelected); }))
        << static_cast<int>(Tutorial()->GetCurrentPart()->command);
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeRealms);
    EXPECT_EQ(GetSelectedProvince(), 448);
    EXPECT_EQ(Tutorial()->GetArrows().size(), 1u);
    ASSERT_EQ(Tutorial()->GetMessageWindows().size(), 1u);
    EXPECT_STREQ(Tutorial()->GetMessageWindows().front()->GetHeader(), "Your army");
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(HoldsAt(TutorialCommand::ArmySelected));
    // The player's click on his army selects it.
    ASSERT_FALSE(Tutorial()->GetUnits().IsEmpty());
    Tutorial()->SelectUnit(**Tutorial()->GetUnits().begin());

    // The chapter's end leaves the game for the tutorial page.
    ASSERT_TRUE(RunUntil([] { return GetGame() == nullptr; }));
    EXPECT_NE(dynamic_cast<const CFrontEndTutorial*>(GetFrontEnd().GetPage()), nullptr);
}

} // namespace
