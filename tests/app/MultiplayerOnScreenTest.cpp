/** @file MultiplayerOnScreenTest.cpp Two copies of the real program, each on a screen of its own, set up one game from the multiplayer pages by clicks and start it. */
#include "app/MenuRows.h"
#include "app/LoopbackMachine.h"
#include "app/ProgramCopy.h"
#include "app/ProgramOnScreen.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The pages' places, from the page layouts and the demo pictures (big buttons 200 x 32,
// small ones 120 x 28, four frames filled (96, 56, 24), (136, 88, 40), (64, 32, 8) and
// (80, 80, 80) inside a rim of 2; the framed boxes 240 x 84, rim 2, field (48, 40, 32)).
constexpr int kCentreX = 512;
/// The main menu's Multiplayer, at y 290.
constexpr int kMultiplayerY = 290 + 32 / 2;
/// The connection page's TCP/IP, at y 330.
constexpr int kTcpIpY = 330 + 32 / 2;
/// The TCP/IP page's Host at y 250 and Join at y 290, both at x 512 - 200 / 2 = 412.
constexpr int kHostY = 250 + 32 / 2;
constexpr int kJoinTop = 290;
constexpr int kJoinY = kJoinTop + 32 / 2;
constexpr int kBigButtonLeft = 512 - 200 / 2;
/// The TCP/IP page's address box centred at y 370: x 512 - 240 / 2 = 392; its edit line at
/// (392 + 30, 370 + 38), 115 wide.
constexpr int kAddressBoxLeft = 512 - 240 / 2;
constexpr int kAddressBoxTop = 370;
constexpr int kAddressEditX = kAddressBoxLeft + 30 + 20;
constexpr int kAddressEditY = kAddressBoxTop + 38 + 10;
/// The connection page's name box, centred at y 410.
constexpr int kNameBoxTop = 410;
/// The address line's text, "%777": (224, 224, 224), within the box's field below the
/// line's top (the box ends at 370 + 84, rim 2).
constexpr int kAddressTextLeft = kAddressBoxLeft + 30;
constexpr int kAddressTextTop = kAddressBoxTop + 38;
constexpr int kAddressTextRight = kAddressTextLeft + 115;
constexpr int kAddressTextBottom = kAddressBoxTop + 84 - 3;

/// The set-up pages' chat line at (290, 650), 740 wide, its text 0xFFFF, one line of
/// proforma12; the chat list above it at (290, 480), 680 x 154: a line from this machine's
/// player in white (255, 255, 255), from another in yellow (255, 255, 0).
constexpr int kChatLineX = 290;
constexpr int kChatLineY = 650;
constexpr int kChatListLeft = 290;
constexpr int kChatListTop = 480;

/// The set-up pages' player list at (30, 506), one row a line of proforma12 (the demo
/// font's 14), the name in (224, 224, 224) from the row's left; the right column ends at
/// x 30 + 216: a country in 0xFFFF, "FESTR_NOSELECTION" in (192, 64, 0).
constexpr int kPlayerListLeft = 30;
constexpr int kPlayerListTop = 506;
constexpr int kPlayerRowHeight = 14;
constexpr int kPlayerRowRight = 30 + 216;

/// The start box, 320 wide from (352, 280), over the first game frame: Return is its
/// button's key ("BOX_BUTTON", Begin).
constexpr int kStartBoxLeft = 512 - 320 / 2;
constexpr int kStartBoxTop = 280;
constexpr int kStartBoxWidth = 320;

/// The top bar's date, from (1024 - 704, 8), one line of the bold font of 12 (its glyphs
/// at most 16 rows high) a few dozen columns wide: (240, 220, 176) while the clock runs,
/// (192, 192, 192) while it stands.
constexpr int kDateLeft = 1024 - 704;
constexpr int kDateTop = 8;
constexpr int kDateRight = kDateLeft + 100;
constexpr int kDateBottom = kDateTop + 16;

/// The saved game the host offers and the client lacks, in the host's "save games".
constexpr const char* kSaveFolder = "scenarios/save games";
constexpr const char* kSaveFile = "hosted.tqg";
/// What the client's settings remember as the last address: the player clears it.
constexpr const char* kOldAddress = "oldhost";

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ShowsTheConnectionPage(const ScreenFile& screen)
{
    // The name box's field near its foot, where the main menu shows its background.
    return screen.At(kAddressBoxLeft + 4, kNameBoxTop + 78) == Shown(48, 40, 32);
}

bool ShowsTheTcpIpPage(const ScreenFile& screen)
{
    // The address box's field near its top left, left of the connection page's buttons.
    return screen.At(kAddressBoxLeft + 4, kAddressBoxTop + 5) == Shown(48, 40, 32);
}

/// The join button's fill, inside its rim at its top left, away from the label.
std::uint32_t JoinFill(const ScreenFile& screen)
{
    return screen.At(kBigButtonLeft + 3, kJoinTop + 3);
}

/// The player list's row: how many pixels show the colour.
std::int32_t PixelsInRow(const ScreenFile& screen, int row, std::uint32_t colour)
{
    const int top = kPlayerListTop + row * kPlayerRowHeight;
    return PixelsIn(screen, colour, kPlayerListLeft, top, kPlayerRowRight, top + kPlayerRowHeight - 1);
}

std::int32_t AddressTextPixels(const ScreenFile& screen)
{
    return PixelsIn(screen, Shown(224, 224, 224), kAddressTextLeft, kAddressTextTop, kAddressTextRight,
                    kAddressTextBottom);
}

/// The connection page's name line: the same place in its box, centred at y 410.
std::int32_t NameTextPixels(const ScreenFile& screen)
{
    const int shift = kNameBoxTop - kAddressBoxTop;
    return PixelsIn(screen, Shown(224, 224, 224), kAddressTextLeft, kAddressTextTop + shift, kAddressTextRight,
                    kAddressTextBottom + shift);
}

/// The chat line's text, right of where the caret of an empty line stands (two columns
/// from its left, as white as the text).
std::int32_t ChatLinePixels(const ScreenFile& screen)
{
    return PixelsIn(screen, Shown(255, 255, 255), kChatLineX + 2, kChatLineY, kChatLineX + 740 - 1,
                    kChatLineY + kPlayerRowHeight - 1);
}

std::int32_t ChatListPixels(const ScreenFile& screen, std::uint32_t colour)
{
    return PixelsIn(screen, colour, kChatListLeft, kChatListTop, kChatListLeft + 680 - 1, kChatListTop + 154 - 1);
}

bool RowShowsAName(const ScreenFile& screen, int row)
{
    return PixelsInRow(screen, row, Shown(224, 224, 224)) > 0;
}

/// The row's player holds a country: its name in 0xFFFF, no "not chosen" in (192, 64, 0).
bool RowShowsACountry(const ScreenFile& screen, int row)
{
    return PixelsInRow(screen, row, Shown(255, 255, 255)) > 0 && PixelsInRow(screen, row, Shown(192, 64, 0)) == 0;
}

std::int32_t DatePixels(const ScreenFile& screen, std::uint32_t colour)
{
    return PixelsIn(screen, colour, kDateLeft, kDateTop, kDateRight, kDateBottom);
}

bool ShowsTheClockStanding(const ScreenFile& screen)
{
    return DatePixels(screen, Shown(192, 192, 192)) > 0 && DatePixels(screen, Shown(240, 220, 176)) == 0;
}

bool ShowsTheClockRunning(const ScreenFile& screen)
{
    return DatePixels(screen, Shown(240, 220, 176)) > 0 && DatePixels(screen, Shown(192, 192, 192)) == 0;
}

/// The date's line as the screen shows it.
std::vector<std::uint32_t> DateLine(const ScreenFile& screen)
{
    std::vector<std::uint32_t> line;
    for (int y = kDateTop; y <= kDateBottom; ++y) {
        for (int x = kDateLeft; x <= kDateRight; ++x) {
            line.push_back(screen.At(x, y));
        }
    }
    return line;
}

/// Return, the start box's key, until the box is gone: its top row then shows what lay
/// under it in more than half its pixels. The first day's notices may stand over the
/// box, each taking a Return of its own first.
bool PressBegin(ProgramOnScreen& program)
{
    const ScreenFile boxed = program.Screen();
    const auto gone = [&boxed](const ScreenFile& screen) {
        int changed = 0;
        for (int x = kStartBoxLeft; x < kStartBoxLeft + kStartBoxWidth; ++x) {
            changed += screen.At(x, kStartBoxTop) != boxed.At(x, kStartBoxTop) ? 1 : 0;
        }
        return changed > kStartBoxWidth / 2;
    };
    for (int tries = 0; tries < 4; ++tries) {
        if (!program.Send("key Return")) {
            return false;
        }
        if (program.WaitFor(gone, ProgramOnScreen::kClickAnswers).shown) {
            return true;
        }
    }
    return false;
}

/// One machine of the game, with the address its settings last typed for joining.
class Machine : public LoopbackMachine {
public:
    explicit Machine(const char* address)
    {
        ProgramCopy::WriteSettings(Data(), ProgramCopy::Hints::kOff, address);
    }
};

/// How many ".tqg" files the folder holds, as the file lists count them.
int GameFiles(const std::filesystem::path& folder)
{
    int count = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        count += entry.is_regular_file() && name[0] != '.' && entry.path().extension() == ".tqg" ? 1 : 0;
    }
    return count;
}

/// Until the file is there with the bytes, within the deadline.
bool WaitForCopy(const std::filesystem::path& copy, const std::string& bytes)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(copy) && ReadWhole(copy) == bytes) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace

TEST(MultiplayerOnScreenTest, TwoCopiesSetUpOneGameByClicksAndBothClocksStartOnceBothPressBegin)
{
    Machine hostMachine("");
    Machine clientMachine(kOldAddress);
    const std::filesystem::path demo = hostMachine.Data() / "scenarios" / "demo.tqg";
    std::filesystem::copy_file(demo, hostMachine.Data() / kSaveFolder / kSaveFile);
    const std::string save = ReadWhole(hostMachine.Data() / kSaveFolder / kSaveFile);
    ASSERT_FALSE(std::filesystem::exists(clientMachine.Data() / kSaveFolder / kSaveFile));

    // The host's list: the scenarios' ".tqg" files, then the saves'.
    const std::optional<int> saveRow = FileRow(hostMachine.Data(), kSaveFolder, kSaveFile);
    const std::vector<HeaderNation> nations = HeaderNations(demo);
    ASSERT_TRUE(saveRow);
    ASSERT_GE(nations.size(), 2U);
    const std::optional<int> hostNation = NationRow(hostMachine.Data(), nations, nations[0].tag);
    const std::optional<int> clientNation = NationRow(hostMachine.Data(), nations, nations[1].tag);
    ASSERT_TRUE(hostNation && clientNation);
    ASSERT_EQ(nations[0].rank, "kingdom");
    ASSERT_EQ(nations[1].rank, "kingdom");

    // The host: Multiplayer, TCP/IP, Host.
    ProgramOnScreen& host = hostMachine.Start();
    ASSERT_TRUE(host.WaitForTheMenu()) << host.Errors();
    ASSERT_TRUE(host.ClickUntil(kCentreX, kMultiplayerY, ShowsTheConnectionPage)) << host.Errors();
    // The stored name, "Player", is shown in its line.
    EXPECT_GT(NameTextPixels(host.Screen()), 0);
    ASSERT_TRUE(host.ClickUntil(kCentreX, kTcpIpY, ShowsTheTcpIpPage)) << host.Errors();
    ASSERT_TRUE(host.ClickUntil(kCentreX, kHostY, ProgramOnScreen::ShowsTheSinglePlayerPage)) << host.Errors();
    // Alone: his own row and no second.
    ASSERT_TRUE(host.WaitFor([](const ScreenFile& screen) { return RowShowsAName(screen, 0); }).shown);
    EXPECT_FALSE(RowShowsAName(host.Screen(), 1));

    // The client: Multiplayer, TCP/IP; the remembered address cleared leaves Join in its
    // fourth frame, "127.0.0.1" typed gives it its first again; then Join.
    ProgramOnScreen& client = clientMachine.Start();
    ASSERT_TRUE(client.WaitForTheMenu()) << client.Errors();
    ASSERT_TRUE(client.ClickUntil(kCentreX, kMultiplayerY, ShowsTheConnectionPage)) << client.Errors();
    ASSERT_TRUE(client.ClickUntil(kCentreX, kTcpIpY, ShowsTheTcpIpPage)) << client.Errors();
    // The remembered address is shown in the line, and Join can be pressed.
    EXPECT_GT(AddressTextPixels(client.Screen()), 0);
    EXPECT_EQ(JoinFill(client.Screen()), Shown(96, 56, 24));
    ASSERT_TRUE(client.ClickOnPage(kAddressEditX, kAddressEditY));
    ASSERT_TRUE(client.Send("key End"));
    for (std::size_t i = 0; i < std::string(kOldAddress).size(); ++i) {
        ASSERT_TRUE(client.Send("key BackSpace"));
    }
    EXPECT_TRUE(client.WaitFor([](const ScreenFile& screen) { return JoinFill(screen) == Shown(80, 80, 80); }).shown);
    EXPECT_EQ(AddressTextPixels(client.Screen()), 0);
    ASSERT_TRUE(client.Send("type 127.0.0.1"));
    EXPECT_TRUE(client.WaitFor([](const ScreenFile& screen) { return JoinFill(screen) == Shown(96, 56, 24); }).shown);
    EXPECT_GT(AddressTextPixels(client.Screen()), 0);
    ASSERT_TRUE(client.ClickOnPage(kCentreX, kJoinY));
    ASSERT_TRUE(client.WaitFor(ProgramOnScreen::ShowsTheSinglePlayerPage).shown) << client.Errors();

    // The host's list grows a second row: the client's name in (224, 224, 224).
    EXPECT_TRUE(host.WaitFor([](const ScreenFile& screen) { return RowShowsAName(screen, 1); }).shown);

    // A chat line typed on the host shows as it is typed; Return sends it: white in the
    // host's list, yellow in the client's.
    ASSERT_EQ(ChatListPixels(client.Screen(), Shown(255, 255, 0)), 0);
    ASSERT_TRUE(host.ClickOnPage(kChatLineX + 10, kChatLineY + kPlayerRowHeight / 2));
    ASSERT_TRUE(host.Send("type hail"));
    EXPECT_TRUE(host.WaitFor([](const ScreenFile& screen) { return ChatLinePixels(screen) > 0; }).shown);
    ASSERT_TRUE(host.Send("key Return"));
    EXPECT_TRUE(host.WaitFor([](const ScreenFile& screen) {
                        return ChatLinePixels(screen) == 0 && ChatListPixels(screen, Shown(255, 255, 255)) > 0;
                    }).shown);
    EXPECT_TRUE(client.WaitFor([](const ScreenFile& screen) {
                          return ChatListPixels(screen, Shown(255, 255, 0)) > 0;
                      }).shown);

    // The host picks the save; the client, lacking it, is sent it, byte for byte, and
    // gets its country lists.
    const int saveListRow = GameFiles(hostMachine.Data() / "scenarios") + *saveRow;
    ASSERT_TRUE(host.ClickUntil(ProgramOnScreen::kFileListX, ProgramOnScreen::FileRowY(saveListRow),
                                ProgramOnScreen::ShowsTheCountryLists))
        << host.Errors();
    EXPECT_TRUE(WaitForCopy(clientMachine.Data() / kSaveFolder / kSaveFile, save)) << client.Errors();
    ASSERT_TRUE(client.WaitFor(ProgramOnScreen::ShowsTheCountryLists).shown) << client.Errors();

    // Each takes a country: the rows show them on both machines; then START.
    ASSERT_TRUE(host.ClickNationRow(*hostNation, [](const ScreenFile& screen) { return RowShowsACountry(screen, 0); }));
    ASSERT_TRUE(
        client.ClickNationRow(*clientNation, [](const ScreenFile& screen) { return RowShowsACountry(screen, 1); }));
    EXPECT_TRUE(client.WaitFor([](const ScreenFile& screen) { return RowShowsACountry(screen, 0); }).shown);
    ASSERT_TRUE(host.WaitFor(ProgramOnScreen::ShowsStartEnabled).shown);
    ASSERT_TRUE(host.ClickUntil(ProgramOnScreen::kStartX, ProgramOnScreen::kStartY,
                                [](const ScreenFile& screen) { return !ProgramOnScreen::ShowsTheSinglePlayerPage(screen); }));
    EXPECT_TRUE(host.WaitForOutput("the first game frame is on screen")) << host.Errors();
    EXPECT_TRUE(client.WaitForOutput("the first game frame is on screen")) << client.Errors();

    // Both games stand behind their start boxes: the date grey on both screens.
    ASSERT_TRUE(host.WaitFor(ShowsTheClockStanding).shown) << host.Errors();
    ASSERT_TRUE(client.WaitFor(ShowsTheClockStanding).shown) << client.Errors();
    // The host's Begin closes its box, yet its clock waits for the client's press.
    ASSERT_TRUE(PressBegin(host)) << host.Errors();
    EXPECT_TRUE(ShowsTheClockStanding(host.Screen()));
    // The client's Begin reaches the host, which starts every clock: both dates turn
    // warm, and each moves on to a later day.
    ASSERT_TRUE(PressBegin(client)) << client.Errors();
    for (ProgramOnScreen* machine : {&host, &client}) {
        const ScreenWait running = machine->WaitFor(ShowsTheClockRunning);
        ASSERT_TRUE(running.shown) << machine->Errors();
        const std::vector<std::uint32_t> first = DateLine(running.screen);
        EXPECT_TRUE(machine->WaitFor([&first](const ScreenFile& screen) {
                                return ShowsTheClockRunning(screen) && DateLine(screen) != first;
                            }).shown)
            << machine->Errors();
    }
}
