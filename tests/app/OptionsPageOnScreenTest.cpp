/** @file OptionsPageOnScreenTest.cpp The in-game options page as a player meets it: the real program on the demo data, the options button, a save under the offered name, quitting to the loser page, and the save chosen and started from the menu; that save read back in this process. */
#include "app/MenuRows.h"
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "app/StartUp.h"
#include "core/ControllerTable.h"
#include "core/GameRandom.h"
#include "core/MousePosition.h"
#include "core/TagTable.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "game/CTQGame.h"
#include "game/CTQGlobal.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

/// The interface's options button (14) at (12, 738).
constexpr int kOptionsButtonX = 12 + 6;
constexpr int kOptionsButtonY = 738 + 6;
/// The demo page background: 352 x 448, centred on the 1024 x 768 screen, a checker of
/// 32-pixel squares, light where column and row add up to an even number.
constexpr int kPageX = (1024 - 352) / 2;
constexpr int kPageY = (768 - 448) / 2;
const std::uint32_t kLight = Shown(152, 112, 64);
const std::uint32_t kDark = Shown(88, 56, 32);
/// The page's big buttons, 200 x 32, centred on the page: Save 110 below its top, Quit 298.
constexpr int kButtonX = kPageX + 176;
constexpr int kSaveY = kPageY + 110 + 16;
constexpr int kQuitY = kPageY + 298 + 16;
/// The file dialog's white frame from (px + 32, py + 58); its OK, 120 x 28, centred on
/// px + 240 at py + 380.
constexpr int kFrameX = kPageX + 32;
constexpr int kFrameY = kPageY + 58;
constexpr int kDialogOkX = kPageX + 240;
constexpr int kDialogOkY = kPageY + 380 + 14;
/// The loser page's OK, 120 x 28 from (512 - 60, 561): inside its rim the normal frame's fill.
constexpr int kLoserOkX = 512;
constexpr int kLoserOkY = 561 + 14;
const std::uint32_t kNormalFill = Shown(96, 56, 24);
/// The single-player page's saved games from (36, 502) in rows of 14.
int SaveRowY(int row)
{
    return 502 + 14 * row + 7;
}

std::string Hex(std::uint32_t colour)
{
    std::ostringstream text;
    text << std::hex << "0x" << colour;
    return text.str();
}

bool ShowsThePage(const ScreenFile& screen)
{
    // The four corners' squares: (0, 0) and (10, 13) of the checker, and their neighbours.
    return screen.At(kPageX + 4, kPageY + 4) == kLight && screen.At(kPageX + 36, kPageY + 4) == kDark &&
           screen.At(kPageX + 347, kPageY + 443) == kDark && screen.At(kPageX + 315, kPageY + 443) == kLight;
}

bool ShowsTheFileDialog(const ScreenFile& screen)
{
    const std::uint32_t white = Shown(255, 255, 255);
    return screen.At(kFrameX + 40, kFrameY) == white && screen.At(kFrameX, kFrameY + 40) == white;
}

bool ShowsTheLoserPage(const ScreenFile& screen)
{
    return screen.At(kLoserOkX - 56, 561 + 4) == kNormalFill;
}

/// The saves in the folder that the offered name gives in January 1066.
std::vector<std::string> OfferedSaves(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, std::regex(".+_1066_January_[0-9]+\\.tqg"))) {
            names.push_back(name);
        }
    }
    return names;
}

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(OptionsPageOnScreenTest, TheOptionsButtonSavesUnderTheOfferedNameWhichTheMenuStartsAgainAfterQuitting)
{
    TempDataFolder folder;
    const ProgramCopy program(folder);
    TempDataFolder screenFolder;
    ProgramOnScreen running(program.Program(), screenFolder.Root());
    ASSERT_TRUE(running.WaitForTheFirstFrame()) << running.Errors();

    ASSERT_TRUE(running.ClickUntil(kOptionsButtonX, kOptionsButtonY, ShowsThePage)) << running.Errors();
    const ScreenFile page = running.Screen();
    EXPECT_NE(page.At(kPageX - 1, kPageY + 4), kLight) << "the page starts at x " << kPageX;

    // Save, then OK on the name offered; the game frame writes the save at its end.
    ASSERT_TRUE(running.ClickUntil(kButtonX, kSaveY, ShowsTheFileDialog)) << running.Errors();
    const std::filesystem::path saves = program.DataFolder() / "scenarios" / "save games";
    ASSERT_TRUE(running.ClickUntil(kDialogOkX, kDialogOkY, [&](const ScreenFile&) {
        return !OfferedSaves(saves).empty();
    })) << running.Errors();
    const std::vector<std::string> written = OfferedSaves(saves);
    ASSERT_EQ(written.size(), 1U);
    const std::string saveName = written.front();
    EXPECT_TRUE(running.WaitFor([](const ScreenFile& screen) { return !ShowsThePage(screen); }).shown)
        << "the page closes with the save";

    // Quit, and OK to the question (its first button, struck by Return): the loser page.
    ASSERT_TRUE(running.ClickUntil(kOptionsButtonX, kOptionsButtonY, ShowsThePage)) << running.Errors();
    ASSERT_TRUE(running.ClickUntil(kButtonX, kQuitY, [](const ScreenFile& screen) { return !ShowsThePage(screen); }));
    ScreenWait loser;
    for (int tries = 0; tries < 5 && !loser.shown; ++tries) {
        std::this_thread::sleep_for(ProgramOnScreen::kPageSettles);
        ASSERT_TRUE(running.Send("key Return"));
        loser = running.WaitFor(ShowsTheLoserPage, ProgramOnScreen::kClickAnswers);
    }
    ASSERT_TRUE(loser.shown) << Hex(loser.screen.At(kLoserOkX - 56, 561 + 4)) << running.Errors();

    // OK, Single player: the save in the list of saved games; it, its nation and Start.
    ASSERT_TRUE(running.ClickUntil(kLoserOkX, kLoserOkY, [](const ScreenFile& screen) {
        return !ShowsTheLoserPage(screen);
    }));
    ASSERT_TRUE(running.ClickUntil(ProgramOnScreen::kMenuX, ProgramOnScreen::kSinglePlayerY,
                                   ProgramOnScreen::ShowsTheSinglePlayerPage));
    const std::optional<int> row = FileRow(program.DataFolder(), "scenarios/save games", saveName);
    ASSERT_TRUE(row.has_value()) << saveName;
    ASSERT_TRUE(running.ClickUntil(ProgramOnScreen::kFileListX, SaveRowY(*row), ProgramOnScreen::ShowsTheCountryLists));
    const std::filesystem::path data = program.DataFolder();
    const std::string player = HeaderNations(data / "scenarios" / "demo.tqg").front().tag;
    const std::optional<int> nation = NationRow(data, HeaderNations(saves / saveName), player);
    ASSERT_TRUE(nation.has_value()) << player;
    ASSERT_TRUE(running.ClickNationRow(*nation));
    ASSERT_TRUE(running.ClickUntil(ProgramOnScreen::kStartX, ProgramOnScreen::kStartY, [](const ScreenFile& screen) {
        return !ProgramOnScreen::ShowsTheSinglePlayerPage(screen);
    }));
    const std::filesystem::path output = screenFolder.Root() / "stdout";
    ASSERT_TRUE(running.WaitFor([&](const ScreenFile&) {
        return Count(Bytes(output), "the first game frame is on screen") == 2;
    }).shown) << running.Errors();

    // The start box, 320 wide from (352, 280), goes at Return: its top row changes.
    const ScreenFile boxed = running.Screen();
    ASSERT_TRUE(running.Send("key Return"));
    EXPECT_TRUE(running.WaitFor([&boxed](const ScreenFile& screen) {
        int changed = 0;
        for (int x = 352; x < 352 + 320; ++x) {
            changed += screen.At(x, 280) != boxed.At(x, 280) ? 1 : 0;
        }
        return changed > 160;
    }).shown) << "no start box went";
    EXPECT_EQ(running.Stop(), 0) << running.Errors();

    // In this process the save read back and saved again is the same file, the pointer
    // where the program had it as it saved: on the dialog's OK.
    TempDataFolder here;
    here.CopyDataFrom(data);
    here.Write("scenarios/save games/" + saveName, Bytes(saves / saveName));
    StartUp();
    SetMousePositionQuery([] { return CPoint{kDialogOkX, kDialogOkY}; });
    CreateGlobal()->Init();
    CreateScheduler();
    CreateTimer(15);
    SetCountryController(GetIdFromTag(player.c_str()), kLocalPlayerController);
    const std::string file = "scenarios\\save games\\" + saveName;
    CTQGame* game = CreateGame(file.c_str(), 0);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SaveAs("scenarios\\save games\\again.tqg"), 1);
    const std::string again = here.Read("scenarios/save games/again.tqg");
    EXPECT_TRUE(again == here.Read("scenarios/save games/" + saveName)) << again.size() << " bytes";
    DeleteGame();
    CTQTimer::Shutdown();
    DeleteScheduler();
    DeleteGlobal();
    SetMousePositionQuery(nullptr);
    ShutDown();
}

} // namespace
