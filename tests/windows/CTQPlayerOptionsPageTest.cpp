/** @file CTQPlayerOptionsPageTest.cpp Tests of the options button of the local player in a game of the small scenario: the page it opens, the save it asks for, written at the frame's end and read back into the same game. */
#include "windows/CTQPlayer.h"

#include "core/ControllerTable.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "events/CTQInputEvent.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "frontend/CFileDialog.h"
#include "frontend/COptMain.h"
#include "graphics/CDisplayList.h"
#include "graphics/CGameMapDrawable.h"
#include "graphics/CSprite.h"
#include "widgets/CEditBox.h"
#include "widgets/CInput.h"
#include "widgets/CTQBtn.h"
#include "widgets/InterfaceButtonIds.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "support/DemoGameFiles.h"
#include "support/GameWorld.h"
#include "support/StandInVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Plays one round of saving through the options page and compares the files byte by byte. The
// fixture lays out the demo's data in a temporary folder and builds the display list and the game
// map that the player and the page need. The test then goes from the button to the page, its file
// dialog and the pending save, which is written only when the game processes it. Finally the save
// is loaded and saved once more, and both files must be equal.
constexpr const char* kPlayerTag = "ALEP";

// Much of the state here is global, so TearDown has to undo what SetUp and the test leave behind,
// or it would reach the next test.
class PlayerOptionsPageTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        // A failed assertion here ends SetUp and skips the test's body, while TearDown still runs.
        ASSERT_TRUE(video_->Ok());
        CopyDemoGameFiles(folder_.Root(), {"db/buttons.txt"});
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        folder_.CopyDataFrom(demo / "gfx" / "interface", "gfx/interface");
        folder_.CopyDataFrom(demo / "gfx" / "settings", "gfx/settings");
        folder_.CopyDataFrom(demo / "gfx" / "palette", "gfx/palette");
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
        CreateDisplayList();
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        // The maker has to be in place before the map is created; TearDown removes it only after
        // the map is deleted.
        InstallGameMapMaker();
        CreateGameMap();
        InstallLocalPlayerCountry();
    }
    void TearDown() override
    {
        // The page goes before the game, the map and the display list. When the test has already
        // closed it, GetOpen gives null and the delete does nothing.
        delete COptMain::GetOpen();
        DeleteGame();
        DeleteGameMap();
        SetGameMapMaker(nullptr);
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        DeleteDisplayList();
        ResetSystemReceivers();
        // Click leaves the mouse at the last button it pressed, so the input state is put back to
        // its defaults.
        GetInputState() = InputState();
        GameWorld::TearDown();
    }
    static CTQPlayer& StartGame(const char* file)
    {
        // The country is handed to the local player before the game is created, and the player is
        // looked up only afterwards. The test does this twice, for the scenario and for its save.
        SetCountryController(GetIdFromTag(kPlayerTag), kLocalPlayerController);
        CreateGame(file, 0);
        CTQPlayer* player = GetLocalPlayer();
        EXPECT_NE(player, nullptr);
        return *player;
    }
    /// A left click in the middle of the button, through the page.
    static void Click(COptMain& page, const CTQBtn& button)
    {
        const std::int32_t x = button.GetX() + button.GetWidth() / 2;
        const std::int32_t y = button.GetY() + button.GetHeight() / 2;
        // The input state is set before each event, so the page meets the same point and button
        // state whether it reads the state or the event.
        for (const std::uint32_t type : {CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP}) {
            GetInputState().current = CPoint{x, y};
            GetInputState().leftButtonDown = type == CTQEVT_MOUSELBDOWN;
            auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
            event->Set(CTQInputEventData::x, x);
            event->Set(CTQInputEventData::y, y);
            page.HandleEvent(event.get());
        }
    }
    std::string Bytes(const std::string& path) const
    {
        // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an
        // empty string, not an error.
        std::ifstream file(folder_.Root() / path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Made with the fixture before SetUp and destroyed after TearDown, so the screen outlives
    // everything that TearDown deletes.
    std::unique_ptr<StandInVideo> video_ = std::make_unique<StandInVideo>(1024, 768);
};

TEST_F(PlayerOptionsPageTest, TheOptionsButtonOpensThePageWhoseSaveIsWrittenAtTheFramesEndAndReadsBackAsTheSameGame)
{
    CTQPlayer& player = StartGame("scenarios\\small.tqg");
    // On screen the view lies inside the map, as a game read back puts it.
    CGameMapBase::CenterMapOn(0, 0);
    player.OnButton(BUTTON_GAME_SETTING);
    COptMain* page = COptMain::GetOpen();
    ASSERT_NE(page, nullptr);
    player.OnButton(BUTTON_GAME_SETTING);
    EXPECT_EQ(COptMain::GetOpen(), page) << "one page at a time";

    Click(*page, page->GetButton(COptMain::kSave));
    ASSERT_NE(page->GetDialog(), nullptr);
    // As typed: the game drops '*' and '?' from the name it keeps.
    page->GetDialog()->GetEditBox().SetText("my*ga?me");
    // The dialog's button is clicked through the page as well, which has to pass the events on to
    // its dialog.
    Click(*page, page->GetDialog()->GetOkButton());
    EXPECT_TRUE(page->IsClosing());
    CTQGame* game = GetGame();
    EXPECT_STREQ(game->GetName(), "scenarios\\save games/mygame.tqg");
    EXPECT_TRUE(game->IsSavePending());
    EXPECT_FALSE(std::filesystem::exists(folder_.Root() / "scenarios" / "save games" / "mygame.tqg"))
        << "nothing is written before the frame ends";
    // Stands for the end of the frame: the save asked for above is written here and the pending
    // mark cleared.
    game->ProcessPending();
    EXPECT_FALSE(game->IsSavePending());
    const std::string saved = Bytes("scenarios/save games/mygame.tqg");
    // Without this check two unreadable files would compare as equal at the end.
    ASSERT_FALSE(saved.empty());

    // The clock's next animation tick takes the closing page away.
    auto tick = MakeEvent<CTQAnimTickEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
    GetDisplayList()->HandleEvent(tick.get());
    EXPECT_EQ(COptMain::GetOpen(), nullptr);

    StartGame("scenarios\\save games\\mygame.tqg");
    // SaveAs writes at once, with no pending step, and answers 1 when it has succeeded.
    ASSERT_EQ(GetGame()->SaveAs("scenarios\\save games\\again.tqg"), 1);
    // The strings are compared inside EXPECT_TRUE, so a failure does not print two whole save
    // files.
    EXPECT_TRUE(Bytes("scenarios/save games/again.tqg") == saved) << "read back, the same game";
}

} // namespace
