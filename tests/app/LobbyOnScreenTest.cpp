/** @file LobbyOnScreenTest.cpp Two copies of the real program meet in the online lobby of the lobby server tool: a channel each, a chat line, a game hosted, listed, chosen and joined, by clicks. */
#include "app/LoopbackMachine.h"
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "lobby/LobbyServerProcess.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

/// The lobby's directory on the port start-up gives every copy, the channel on one of the
/// lobby's test ports; the demo texts name the game "Brannoch".
constexpr int kDirectoryPort = 33943;
constexpr int kChannelPort = 34050;
constexpr const char* kGameName = "Brannoch";
constexpr const char* kChannel = "Main";

// The places, from the pages' layouts and the demo pictures: big buttons 200 x 32 with
// the four frames filled (96, 56, 24), (136, 88, 40), (64, 32, 8) and (80, 80, 80) inside
// a rim of 2; the demo font proforma12 a line of 14.
constexpr int kLine = 14;
constexpr int kCentreX = 512;
/// The main menu's Multiplayer, then the connection page's online lobby, both at y 290.
constexpr int kMultiplayerY = 290 + 32 / 2;
constexpr int kOnlineLobbyY = 290 + 32 / 2;
/// The connection page's name box centred at y 410, 240 wide: its edit line at
/// (392 + 30, 410 + 38), its field (48, 40, 32) near its foot.
constexpr int kNameBoxLeft = 512 - 240 / 2;
constexpr int kNameBoxTop = 410;
constexpr int kNameEditX = kNameBoxLeft + 30 + 20;
constexpr int kNameEditY = kNameBoxTop + 38 + 10;

/// The lobby page: Host, Join at (764, 596) and (764, 636); the chat list at (80, 176),
/// 400 wide and 30 lines high; the player list at (548, 210), 170 wide; the games list at
/// (788, 152), its entries drawn up to 149 pixels wide; the chat line at (64, 668); the
/// channel drop-down at (530, 132), 210 wide, its arrow the demo's 18 x 18 at its right end,
/// its open list at (530 + 4, 132 + 23) in lines of the font.
constexpr int kButtonLeft = 764;
constexpr int kHostTop = 596;
constexpr int kJoinTop = 636;
constexpr int kChatLeft = 80;
constexpr int kChatTop = 176;
constexpr int kChatRight = 80 + 400 - 1;
constexpr int kChatRows = 30;
constexpr int kPlayersLeft = 548;
constexpr int kPlayersTop = 210;
constexpr int kPlayersRight = 548 + 170 - 1;
constexpr int kGamesLeft = 788;
constexpr int kGamesTop = 152;
constexpr int kGameNameRight = 788 + 149;
constexpr int kChatLineX = 64 + 20;
constexpr int kChatLineY = 668 + 7;
constexpr int kArrowX = 530 + 210 - 18 / 2;
constexpr int kArrowY = 132 + 18 / 2;
constexpr int kOpenListLeft = 530 + 4;
constexpr int kOpenListTop = 132 + 23;

/// The lobby's background: panels (24, 20, 16) rimmed in (184, 160, 112) behind the lists,
/// the games' from (780, 144) to (990, 330); the open drop-down's field is black.
const std::uint32_t kPanel = Shown(24, 20, 16);
const std::uint32_t kRim = Shown(184, 160, 112);
/// A chosen game's entry: its row from the entry's left, 130 wide, lightened at level 20,
/// each five-bit channel c becoming c + 20 (32 - c) / 32 cut to a whole number: the
/// panel's (3, 2, 2) gives (21, 20, 20), the eight-bit (168, 160, 160).
const std::uint32_t kShadedPanel = Shown(168, 160, 160);
constexpr int kShadeWidth = 130;

/// The texts: the own name in the player list (255, 255, 200), other names, the status
/// lines and the game entries white, chat lines from the lobby (240, 220, 176), the open
/// drop-down's lines in the dark style's (160, 160, 160).
const std::uint32_t kOwnName = Shown(255, 255, 200);
const std::uint32_t kWhite = Shown(255, 255, 255);
const std::uint32_t kChatColour = Shown(240, 220, 176);
const std::uint32_t kDropDownText = Shown(160, 160, 160);

/// The set-up pages' player list at (30, 506), rows of a line, names in (224, 224, 224)
/// up to x 30 + 216.
constexpr int kSetUpPlayersLeft = 30;
constexpr int kSetUpPlayersTop = 506;
constexpr int kSetUpPlayersRight = 30 + 216;

bool ShowsTheConnectionPage(const ScreenFile& screen)
{
    return screen.At(kNameBoxLeft + 4, kNameBoxTop + 78) == Shown(48, 40, 32);
}

bool ShowsTheLobbyPage(const ScreenFile& screen)
{
    // The games panel's rim and a corner of its inside, away from every text.
    return screen.At(780, 200) == kRim && screen.At(985, 325) == kPanel;
}

std::int32_t RowPixels(const ScreenFile& screen, std::uint32_t colour, int left, int top, int right, int row)
{
    const int y = top + row * kLine;
    return PixelsIn(screen, colour, left, y, right, y + kLine - 1);
}

/// How many of the chat list's rows show the colour.
int ChatRowsIn(const ScreenFile& screen, std::uint32_t colour)
{
    int rows = 0;
    for (int row = 0; row < kChatRows; ++row) {
        rows += RowPixels(screen, colour, kChatLeft, kChatTop, kChatRight, row) > 0 ? 1 : 0;
    }
    return rows;
}

bool ShowsOwnName(const ScreenFile& screen)
{
    return RowPixels(screen, kOwnName, kPlayersLeft, kPlayersTop, kPlayersRight, 0) > 0 ||
           RowPixels(screen, kOwnName, kPlayersLeft, kPlayersTop, kPlayersRight, 1) > 0;
}

bool DropDownOpenWithChannel(const ScreenFile& screen)
{
    // The open field covers the player panel; its second line is the channel.
    return screen.At(kPlayersRight - 4, kPlayersTop + 20) == Shown(0, 0, 0) &&
           RowPixels(screen, kDropDownText, kOpenListLeft, kOpenListTop, kOpenListLeft + 180, 1) > 0;
}

bool ShowsAGame(const ScreenFile& screen)
{
    return RowPixels(screen, kWhite, kGamesLeft, kGamesTop, kGameNameRight, 0) > 0;
}

/// The first and the last column of the games list's first row that show the shading.
std::optional<std::pair<int, int>> ShadedColumns(const ScreenFile& screen)
{
    std::optional<std::pair<int, int>> columns;
    for (int x = 780; x < 990; ++x) {
        for (int y = kGamesTop; y < kGamesTop + kLine; ++y) {
            if (screen.At(x, y) == kShadedPanel) {
                columns = std::make_pair(columns ? columns->first : x, x);
                break;
            }
        }
    }
    return columns;
}

std::uint32_t ButtonFill(const ScreenFile& screen, int top)
{
    return screen.At(kButtonLeft + 3, top + 3);
}

bool SetUpRowShowsAName(const ScreenFile& screen, int row)
{
    return RowPixels(screen, Shown(224, 224, 224), kSetUpPlayersLeft, kSetUpPlayersTop, kSetUpPlayersRight, row) > 0;
}

/// One machine whose settings hold the lobby on 127.0.0.1.
class LobbyMachine : public LoopbackMachine {
public:
    LobbyMachine() { ProgramCopy::WriteLobbyHost(Data(), "127.0.0.1"); }
};

/// The page reads the lobby's news and shows and closes its boxes only as it is handed
/// events: the pointer is moved over an empty corner between the looks.
bool WaitMoving(ProgramOnScreen& program, const std::function<bool(const ScreenFile&)>& shows)
{
    for (int look = 0; look < 30; ++look) {
        if (!program.MovePointer(1010 - look % 2, 750)) {
            return false;
        }
        if (program.WaitFor(shows, std::chrono::milliseconds(1000)).shown) {
            return true;
        }
    }
    return false;
}

/// From the menu to the lobby page, the channel chosen from the drop-down: the player's
/// name typed first when one is given.
void EnterTheChannel(ProgramOnScreen& program, const std::string& name)
{
    ASSERT_TRUE(program.WaitForTheMenu()) << program.Errors();
    ASSERT_TRUE(program.ClickUntil(kCentreX, kMultiplayerY, ShowsTheConnectionPage)) << program.Errors();
    if (!name.empty()) {
        ASSERT_TRUE(program.ClickOnPage(kNameEditX, kNameEditY));
        ASSERT_TRUE(program.Send("key End"));
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(program.Send("key BackSpace"));
        }
        ASSERT_TRUE(program.Send("type " + name));
    }
    ASSERT_TRUE(program.ClickUntil(kCentreX, kOnlineLobbyY, ShowsTheLobbyPage)) << program.Errors();
    // The directory's answer: the status line that asks for a channel, under the first try.
    ASSERT_TRUE(WaitMoving(program, [](const ScreenFile& screen) {
        return RowPixels(screen, kWhite, kChatLeft, kChatTop, kChatRight, 1) > 0;
    })) << program.Errors();
    ASSERT_TRUE(program.ClickUntil(kArrowX, kArrowY, DropDownOpenWithChannel)) << program.Errors();
    ASSERT_TRUE(program.ClickOnPage(kOpenListLeft + 20, kOpenListTop + kLine + kLine / 2));
    // Logged in, the boxes closed: the player list shows the own name.
    ASSERT_TRUE(WaitMoving(program, ShowsOwnName)) << program.Errors();
}

} // namespace

TEST(LobbyOnScreenTest, TwoCopiesMeetInAChannelChatAndOneJoinsTheGameTheOtherHosts)
{
    lobby_wire::LobbyServerProcess server({"--port", std::to_string(kDirectoryPort), "--game", kGameName, "--channel",
                                           std::string(kChannel) + ":" + std::to_string(kChannelPort)});
    ASSERT_TRUE(server.ready());
    LobbyMachine hostMachine;
    LobbyMachine joinMachine;

    ProgramOnScreen& host = hostMachine.Start();
    EnterTheChannel(host, "");
    if (HasFatalFailure()) {
        return;
    }
    ProgramOnScreen& joiner = joinMachine.Start();
    EnterTheChannel(joiner, "Bo");
    if (HasFatalFailure()) {
        return;
    }

    // Both have announced themselves in the channel: two chat lines on the host's page;
    // the joiner's line makes a third.
    ASSERT_TRUE(WaitMoving(host, [](const ScreenFile& screen) { return ChatRowsIn(screen, kChatColour) == 2; }));
    ASSERT_TRUE(joiner.ClickOnPage(kChatLineX, kChatLineY));
    ASSERT_TRUE(joiner.Send("type hail"));
    ASSERT_TRUE(joiner.Send("key Return"));
    EXPECT_TRUE(WaitMoving(host, [](const ScreenFile& screen) { return ChatRowsIn(screen, kChatColour) == 3; }));

    // The host hosts: his set-up page; the joiner's games list shows the game.
    ASSERT_TRUE(host.ClickUntil(kButtonLeft + 100, kHostTop + 16, ProgramOnScreen::ShowsTheSinglePlayerPage))
        << host.Errors();
    ASSERT_TRUE(WaitMoving(joiner, ShowsAGame)) << joiner.Errors();
    EXPECT_FALSE(ShadedColumns(joiner.Screen()));
    EXPECT_EQ(ButtonFill(joiner.Screen(), kJoinTop), Shown(80, 80, 80));

    // Chosen, the entry is shaded over its 130 pixels and Join shows its first frame.
    ASSERT_TRUE(joiner.ClickUntil(kGamesLeft + 10, kGamesTop + kLine / 2,
                                  [](const ScreenFile& screen) { return ShadedColumns(screen).has_value(); }));
    const ScreenFile chosen = joiner.Screen();
    EXPECT_EQ(ShadedColumns(chosen), std::make_pair(kGamesLeft, kGamesLeft + kShadeWidth - 1));
    EXPECT_EQ(ButtonFill(chosen, kJoinTop), Shown(96, 56, 24));

    // Join: the joiner's set-up page, and the host's list holds two players.
    ASSERT_TRUE(joiner.ClickOnPage(kButtonLeft + 100, kJoinTop + 16));
    EXPECT_TRUE(joiner.WaitFor(ProgramOnScreen::ShowsTheSinglePlayerPage).shown) << joiner.Errors();
    EXPECT_TRUE(host.WaitFor([](const ScreenFile& screen) { return SetUpRowShowsAName(screen, 1); }).shown);
    EXPECT_TRUE(SetUpRowShowsAName(host.Screen(), 0));
}
