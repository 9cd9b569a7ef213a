/** @file CConsoleTest.cpp Tests of the developer console: its keys, its lines, its commands' answers, its files, its cheat switches and its pane on the screen. */
#include "widgets/CConsole.h"

#include "core/ControllerTable.h"
#include "core/DiplomacyCheat.h"
#include "core/FullControlSwitch.h"
#include "core/HandsOffSwitch.h"
#include "core/NoFogSwitch.h"
#include "core/NoRevoltsSwitch.h"
#include "core/NoWarSwitch.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "events/CTQChatEvent.h"
#include "events/GenericEvents.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "game/CTQGlobal.h"
#include "game/GameHooks.h"
#include "realm/CCharacter.h"
#include "script/PollEventsDaily.h"
#include "world/CProvince.h"
#include "world/ProvinceTable.h"
#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/ButtonFixture.h"
#include "widgets/CInput.h"
#include "widgets/CharacterWindowCharacter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Key codes as they arrive in a CTQEVT_KEYUP event. The arrows have codes below the printable
// characters, so they cannot be mistaken for typed text.
constexpr std::int32_t kReturn = 13;
constexpr std::int32_t kUp = 1;
constexpr std::int32_t kDown = 2;
constexpr std::int32_t kBackspace = 8;
/// The screen's untouched paper in the RGB555 format of the test display, and its half.
constexpr std::uint16_t kPaper = 0x4210; // (16, 16, 16) in 5-bit channels
// Each channel of the paper halved from 16 to 8: (8 << 10) | (8 << 5) | 8.
constexpr std::uint16_t kHalfPaper = 0x2108;
// Differs from the paper, its half and the white of the text, so a match on the screen can only be
// the cursor.
constexpr std::uint16_t kCursor = 0xF81F;

/// A 640 x 480 screen, the console's font of blocks 4 wide and 6 high, two countries in
/// the table (the local player's "CAST" in slot 1272, a computer's "FRAN" in slot 1278)
/// and an open console.
class ConsoleTest : public ButtonFixture {
protected:
    // The pane takes 320 x 300, so this screen leaves columns to its right and rows below it where
    // the tests can see that nothing was touched.
    ConsoleTest() : ButtonFixture(640, 480) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 4, 6);
        // The language command prints the column its number picks: 1 gives "Deutsch %s", whose
        // conversion must come out as plain text, and 2 gives the 1100 letters that overrun the
        // line buffer.
        folder_.Write("config/text.csv", "LANGUAGE;%070English;Deutsch %s;" + std::string(1100, 'z') + ";;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        CreateScheduler();
        ResetCountryControl();
        local_.SetTag("CAST");
        local_.SetName("Castile");
        other_.SetTag("FRAN");
        other_.SetName("France");
        // The slots have to agree with the ids the two countries were constructed with, since
        // players and controllers are looked up by the same numbers.
        SetCountryAt(1272, &local_);
        SetCountryAt(1278, &other_);
        // Only slot 1272 gets a human; 1278 stays as ResetCountryControl left it until a test
        // hands it to a remote player.
        SetCountryController(1272, kLocalPlayerController);
        CVideo::GetDrawingImage()->Fill(kPaper);
        console_ = std::make_unique<CConsole>();
        Open();
    }

    void TearDown() override
    {
        // The hooks, the tables and the switches are shared by the whole process, so whatever a
        // test changed in them is undone here.
        GetGameHooks() = GameHooks();
        DeleteDirectPlay();
        // The table holds plain pointers to local_ and other_, which die with the fixture.
        ClearCountryTable();
        ResetCountryControl();
        // The cheat commands toggle. A switch left on would make the next test's first command
        // answer with its OFF line.
        SetFullControl(false);
        SetNoFog(false);
        SetNoRevolts(false);
        SetNoWar(false);
        SetHandsOff(false);
        SetDiplomacyCheat(false);
        SetPollEventsDaily(0);
        SetVerificationSwitch(0);
        // The console goes before the scheduler and the texts, which its commands use.
        console_.reset();
        DeleteScheduler();
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }

    // Sends the toggle event, so a second call closes the console again. The answer is 0 although
    // the console acts on the event.
    void Open()
    {
        auto toggle = MakeEvent<CTQGenericEvent>(CTQEVT_TOGGLE_CONSOLE, kSystemId);
        EXPECT_EQ(console_->HandleEvent(toggle.get()), 0);
    }
    // The console types on the key's release. The result is its answer to the event: 3 when the
    // key was taken, 0 when it was passed on.
    int Key(std::int32_t code) { return console_->HandleEvent(Input(CTQEVT_KEYUP, 0, 0, code).get()); }
    // Leaves the text standing in the input; nothing runs until Return follows.
    void Type(const std::string& text)
    {
        for (const char c : text) {
            // Through unsigned char, so that a character above 127 would not turn into a negative
            // key code.
            Key(static_cast<unsigned char>(c));
        }
    }
    /// Types the line and runs it.
    void Run(const std::string& line)
    {
        Type(line);
        Key(kReturn);
    }
    /// The lines from the newest to the one `count` back.
    std::vector<std::string> Newest(std::int32_t count) const
    {
        std::vector<std::string> lines;
        for (std::int32_t i = count - 1; i >= 0; --i) {
            const std::string* line = console_->GetLine(i);
            lines.push_back(line != nullptr ? *line : "<none>");
        }
        return lines;
    }
    /// What the last command printed, oldest first: the lines above the newest typed one.
    std::vector<std::string> Answer() const
    {
        std::vector<std::string> lines;
        for (std::int32_t i = 0; i < console_->GetLineCount() && console_->GetLineKind(i) == CConsole::kOutput; ++i) {
            // Inserting at the front turns the backward walk into printing order.
            lines.insert(lines.begin(), *console_->GetLine(i));
        }
        return lines;
    }
    static std::uint16_t Screen(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }

    CTQCountry local_{1272};
    CTQCountry other_{1278};
    std::unique_ptr<CConsole> console_;
};

TEST_F(ConsoleTest, TypedLinesAnswerAsTheCommandTableSays)
{
    // One typed line and the full list of lines it must print, oldest first.
    struct Case {
        const char* line;
        std::vector<std::string> answer;
    };
    // The rows share one console and run from top to bottom, so a toggle's answer depends on the
    // rows above it: "fullcontrol" switches on and "FullControl" off again, which also shows that
    // case does not matter. Moving or removing such a row changes the answers after it and the
    // final checks.
    const Case cases[] = {
        {"", {"\n"}},
        {"HELP",
         {"%070     Help\n", "%070----------------\n", "%070creategroup %077name (0-9)\n", "%070closegroup %077(0-9)\n",
          "%070messall %077'text'\n", "%070messgroup %077'text'\n", "%070addplayer %077 Group(0-9) CountryTag\n",
          "%070removeplayer %077CountryTag\n", "%070listplayers\n", "%070load %077filename\n", "%070save %077filename\n",
          "%070----------------\n", "%070READY.\n"}},
        {"frobnicate", {"%007?unknown %006command %005error\n", "\n"}},
        {"language 10", {"%007usage :  %077language num should be between 0 - 9\n"}},
        {"language -1", {"%007usage :  %077language num should be between 0 - 9\n"}},
        {"language 1", {"Deutsch %s"}},
        {"creategroup a 12", {"%007Not A Network Game\n"}},
        {"creategroup a", {"%007Usage: %077creategroup name 0-9\n"}},
        {"closegroup", {"%007Usage: %077closegroup 0-9\n"}},
        {"messall hello world", {"%007Not A Network Game\n"}},
        {"messall", {"%007Usage: %077messall message\n"}},
        {"messgroup 3 hi", {"%007Not A Network Game\n"}},
        {"addplayer 1", {"%007Usage: %077addplayer group COUNTRYTAG\n"}},
        {"listplayers", {"%007Not A Network Game\n"}},
        {"goto", {"\n"}},
        {"at", {"\n"}},
        {"load", {"\n", "%007Usage :  %077load filename\n", "\n"}},
        {"save", {"\n", "%007Usage :  %077save filename\n", "\n"}},
        {"teleport 0", {"\n", "%007Usage :  %077teleport prov\n", "\n"}},
        {"teleport x", {"\n", "%007Usage :  %077teleport prov\n", "\n"}},
        {"teleport 1004", {"\n", "%007Usage :  %077teleport prov\n", "\n"}},
        {"teleport 5", {"\n%777Ok\n", "\n"}},
        {"revolt 7", {"\n"}},
        {"charevent 12 more", {"\n%007Usage :  %077event eidd)\n", "\n"}},
        {"provevent 12", {"\nEvent not found\n", "\n"}},
        {"info", {"\n%007Usage :  %077info cid\n", "\n"}},
        {"info xyz", {"%007Unknown country!\n", "\n"}},
        {"info fran", {"%777Country: France\n", "\n"}},
        {"dump", {"\n%007Usage :  %077dump cid\n", "\n"}},
        {"dump FRAN", {"\n"}},
        {"fullcontrol", {"[CHEAT ON] You have now total control!\n", "\n"}},
        {"FullControl", {"[CHEAT OFF] You have lost total control!\n", "\n"}},
        {"showid", {"[CHEAT ON] Province ID's now shown!\n", "\n"}},
        {"showid", {"[CHEAT ON] Province ID's off!\n", "\n"}},
        {"norevolts", {"[CHEAT ON] All rebels have been defeated!\n", "\n"}},
        {"nowar", {"[CHEAT ON] The AI is a chicken and won't declare war!\n", "\n"}},
        {"nowar", {"[CHEAT OFF] The AI gets courageous and may declare war again!\n", "\n"}},
        {"eureka", {"[CHEAT ON] Polling events every day!\n", "\n"}},
        {"paranoia", {"[CHEAT ON] Verifying game state every day!\n", "\n"}},
        {"handsoff", {"[CHEAT ON] Hand Offs!\n", "\n"}},
        {"byzantine", {"[CHEAT ON] Diplomacy and Intrigues always succeeds!\n", "\n"}},
        {"byzantine", {"[CHEAT OFF] Diplomacy and Intrigues is as unreliable as always!\n", "\n"}},
        {"handsoff", {"[CHEAT OFF] Hands Off!\n", "\n"}},
        {"paranoia", {"[CHEAT OFF] Verifying game state turned of.\n", "\n"}},
        {"eureka", {"[CHEAT OFF] Polling events with normal frequence!\n", "\n"}},
        {"eureka", {"[CHEAT ON] Polling events every day!\n", "\n"}},
        {"paranoia", {"[CHEAT ON] Verifying game state every day!\n", "\n"}},
        {"handsoff", {"[CHEAT ON] Hand Offs!\n", "\n"}},
        {"byzantine", {"[CHEAT ON] Diplomacy and Intrigues always succeeds!\n", "\n"}},
    };
    for (const Case& c : cases) {
        Run(c.line);
        // With the newest line at 0, the typed line lies exactly as far back as the answer is
        // long: the 13 lines of "HELP" put it at 13. An extra or missing line therefore shows here
        // too.
        EXPECT_EQ(*console_->GetLine(static_cast<std::int32_t>(c.answer.size())), c.line) << c.line;
        EXPECT_EQ(Answer(), c.answer) << c.line;
        // Running a line empties the input, even when the command was unknown or misused.
        EXPECT_EQ(console_->GetInput(), "") << c.line;
    }
    // The end state follows from how often each toggle ran above: an odd count leaves it on, as
    // for norevolts (once) and eureka, paranoia, handsoff and byzantine (three times each), while
    // nowar and fullcontrol ran twice and are off.
    EXPECT_TRUE(IsNoRevoltsOn());
    EXPECT_FALSE(IsNoWarOn());
    EXPECT_FALSE(IsFullControlOn());
    EXPECT_EQ(GetPollEventsDaily(), 1);
    EXPECT_EQ(GetVerificationSwitch(), 1U);
    EXPECT_TRUE(IsHandsOffOn());
    EXPECT_TRUE(IsDiplomacyCheatOn());
}

TEST_F(ConsoleTest, KeysEditTheInputAndRecallTheTypedCommands)
{
    // Nothing to recall yet; the keys are taken all the same.
    EXPECT_EQ(Key(kUp), 3);
    EXPECT_EQ(console_->GetInput(), "");
    // An underscore, a colon and a quote are not typed, but taken.
    EXPECT_EQ(Key('_'), 3);
    EXPECT_EQ(Key(':'), 3);
    EXPECT_EQ(Key('"'), 3);
    // Besides letters and digits these signs are accepted; together they show what may stand in a
    // file name or a number.
    Type("a.b,(c)-1*2+3/");
    EXPECT_EQ(console_->GetInput(), "a.b,(c)-1*2+3/");
    Key(kBackspace);
    EXPECT_EQ(console_->GetInput(), "a.b,(c)-1*2+3");
    // Runs the line as an unknown command. It enters the recall all the same, because every typed
    // line does, valid or not.
    Key(kReturn);
    Run("second");
    Run("third");
    Key(kUp);
    EXPECT_EQ(console_->GetInput(), "third");
    Key(kUp);
    Key(kUp);
    // Three steps back in three commands: "third", "second", then the first line with its signs
    // unchanged.
    EXPECT_EQ(console_->GetInput(), "a.b,(c)-1*2+3");
    // Past the oldest it stays there.
    Key(kUp);
    // The cursor counts steps back from the fresh input, so 3 is the oldest of three commands and
    // the fourth Up leaves it there.
    EXPECT_EQ(console_->GetRecallCursor(), 3);
    EXPECT_EQ(console_->GetInput(), "a.b,(c)-1*2+3");
    Key(kDown);
    Key(kDown);
    // Two steps down from 3 lead to 1, the newest command.
    EXPECT_EQ(console_->GetInput(), "third");
    // Down never empties the input.
    Key(kDown);
    EXPECT_EQ(console_->GetInput(), "third");
    Key(kReturn);
    // Return puts the cursor back to 0, so the next Up begins at the newest command again and not
    // where the last recall ended.
    EXPECT_EQ(console_->GetRecallCursor(), 0);

    // The 101st character is ignored.
    Type(std::string(101, 'x'));
    // Characters past the limit are dropped and the first 100 stay as typed.
    EXPECT_EQ(console_->GetInput(), std::string(100, 'x'));
}

TEST_F(ConsoleTest, TheTwoHundredFirstLineFreesTheOldestAndItsRecall)
{
    // "at" and its blank line, then 99 more pairs: 200 lines, 100 of them typed.
    for (int i = 0; i < 100; ++i) {
        // The first command differs from the rest, so its loss can be seen. Each run adds two
        // lines, the typed one and the blank answer.
        Run(i == 0 ? "at" : "goto");
    }
    EXPECT_EQ(console_->GetLineCount(), 200);
    EXPECT_EQ(console_->GetCommandCount(), 100);
    EXPECT_EQ(*console_->GetLine(199), "at");
    // The 201st and 202nd lines: the typed "at" goes, and with it its place in the
    // recall, then its blank line.
    Run("goto");
    // Two lines came and two went, so the count stays at 200; of the 101 commands typed, the
    // oldest has left the recall and 100 remain.
    EXPECT_EQ(console_->GetLineCount(), 200);
    EXPECT_EQ(console_->GetCommandCount(), 100);
    EXPECT_EQ(*console_->GetLine(199), "goto");
    // More steps than there are commands, so a recall entry that still referred to the freed line
    // would be reached.
    for (int i = 0; i < 120; ++i) {
        Key(kUp);
    }
    EXPECT_EQ(console_->GetRecallCursor(), 100);
    // The oldest command that can be recalled is now a "goto"; "at" must not come back.
    EXPECT_EQ(console_->GetInput(), "goto");
}

TEST_F(ConsoleTest, AClosedConsolePassesEverythingAndAnOpenOnePassesTheMouse)
{
    // The mouse is passed on even while the console is open, so the game beneath it still gets the
    // click.
    EXPECT_EQ(console_->HandleEvent(Input(CTQEVT_MOUSELBUP, 5, 5).get()), 0);
    EXPECT_EQ(Key('.'), 3);
    EXPECT_EQ(console_->GetInput(), ".");
    Open();
    EXPECT_FALSE(console_->IsOpen());
    // The pane stays until the next event of any kind reaches the closed console.
    EXPECT_EQ(console_->GetHeight(), 300);
    EXPECT_EQ(console_->HandleEvent(Input(CTQEVT_MOUSEMOVE, 5, 5).get()), 0);
    // The closed console folds its pane away while handling this event, not in the toggle itself;
    // the event is still passed on with 0.
    EXPECT_EQ(console_->GetHeight(), 0);
    EXPECT_EQ(Key('a'), 0);
    // The key sent to the closed console was neither taken nor added to the waiting input.
    EXPECT_EQ(console_->GetInput(), ".");
    // Opening again shows the unfinished input.
    Open();
    EXPECT_EQ(console_->GetHeight(), 300);
    EXPECT_EQ(console_->GetInput(), ".");
}

TEST_F(ConsoleTest, TheSessionsGroupCommandsReachItsGroups)
{
    FakeDirectPlayScope scope;
    CDirectPlay* session = CreateDirectPlay();
    scope.Open(*session, false);
    FakeDirectPlayScope::SetPlayers(*session, 2);
    // The fake keeps the groups and members that the session asked for, so the test can compare
    // what reached the network layer with what the console printed.
    const FakeDirectPlay& fake = *scope.Fake();
    // Slot 0 is this machine's player and slot 1 the other one. The countries link them to the
    // tags: 1278 is "FRAN", 1272 is "CAST".
    session->GetPlayerSlot(1)->country = 1278;
    // This id, and neither the slot nor the country, is what must turn up as the group's member
    // below.
    session->GetPlayerSlot(1)->playerId = 77;
    session->GetPlayerSlot(1)->name = "Yann";
    session->GetPlayerSlot(0)->country = 1272;
    session->GetPlayerSlot(0)->name = "Me";
    struct Case {
        const char* line;
        std::vector<std::string> answer;
    };
    // These rows run while no country has a remote human. Group 12 is outside 0 to 9 and is
    // refused although a session exists; the answer differs between creategroup and messgroup.
    const Case cases[] = {
        {"creategroup a 12", {"%007Not A Network Game\n"}},
        {"messgroup 12 hi", {"%007Usage: %077messgroup num mess\n"}},
        {"creategroup knights 3", {"%770Group Created\n"}},
        {"addplayer 3 XYZQ", {"%007 Wrong CountryTAG\n"}},
        {"addplayer 3 CAST", {"%007 Can't add ai or local player in group\n"}},
        {"removeplayer 3 CAST", {"%007 Can't remove ai or local player from group\n"}},
        {"listplayers",
         {"%070Name        %770Tag       %707Country", "%070Me        %770CAST       %707", "%070Yann        %770FRAN       %707"}},
    };
    for (const Case& c : cases) {
        Run(c.line);
        EXPECT_EQ(Answer(), c.answer) << c.line;
    }
    EXPECT_TRUE(session->HasGroup(3));
    ASSERT_EQ(fake.groups.size(), 1U);
    EXPECT_EQ(fake.groups.begin()->second, "knights");
    // Copied out now, because closegroup removes the entry from the fake's map.
    const Windows::DPID group = fake.groups.begin()->first;

    // A remote human's country names his session player.
    SetCountryController(1278, kRemotePlayerController);
    // The tag is found in lower case as well.
    Run("addplayer 3 fran");
    EXPECT_EQ(Answer(), std::vector<std::string>{"%070player added to group %550#3\n"});
    EXPECT_EQ(fake.groupMembers.at(group), std::vector<Windows::DPID>{77});
    Run("removeplayer 3 FRAN");
    EXPECT_EQ(Answer(), std::vector<std::string>{"%070player has been removed from group %550#3\n"});
    EXPECT_TRUE(fake.groupMembers.at(group).empty());

    // The message to all holds the first word alone, from this machine's slot.
    Run("messall hello world");
    EXPECT_EQ(Answer(), std::vector<std::string>{"%070 Message sent to all players\n"});
    Run("messgroup 3 hi");
    EXPECT_EQ(Answer(), std::vector<std::string>{"%070Message sent to all players in group %550#3\n"});
    Run("closegroup 3");
    EXPECT_EQ(Answer(), std::vector<std::string>{"%770Group %007Closed\n"});
    EXPECT_FALSE(session->HasGroup(3));
    EXPECT_TRUE(fake.groups.empty());
    // A closed group posts nothing.
    Run("messgroup 3 gone");

    // Collects the text and the receiver's type of each chat message waiting in the scheduler;
    // other events are passed over.
    std::vector<std::pair<std::string, std::int32_t>> lines;
    GetScheduler()->ForEach([&lines](CTQEvent* event) {
        if (event->GetType() == APPMSG_CHATSTRING) {
            auto* chat = static_cast<CTQChatEvent*>(event);
            lines.emplace_back(std::string(chat->GetText()), chat->GetReceiver().type);
        }
    });
    // Exactly two messages: "world" was cut from the first, and the one to the closed group is
    // absent.
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::int32_t>>{{"hello", 1}, {"hi", 1}}));
}

TEST_F(ConsoleTest, AMultiplayerGameKnowsNoCheatButLoadsAndSaves)
{
    // A player count of two is enough to make the console treat the game as multiplayer; TearDown
    // restores the hooks.
    GetGameHooks().sessionPlayerCount = [] { return 2; };
    // A cheat gets the same answer as a mistyped word, so nothing tells the player that it exists.
    Run("gold");
    EXPECT_EQ(Answer(), (std::vector<std::string>{"%007?unknown %006command %005error\n", "\n"}));
    Run("nowar");
    // The switch itself is checked too, since an error line alone would not prove that the cheat
    // had no effect.
    EXPECT_FALSE(IsNoWarOn());
    Run("load");
    // The usage line instead of the unknown command error shows that load is still recognised.
    EXPECT_EQ(Answer(), (std::vector<std::string>{"\n", "%007Usage :  %077load filename\n", "\n"}));
}

TEST_F(ConsoleTest, NoFogAsksTheLocalCountryToRefresh)
{
    Run("nofog");
    EXPECT_TRUE(IsNoFogOn());
    EXPECT_EQ(Answer(), (std::vector<std::string>{"[CHEAT ON] The fog of war is now gone!\n", "\n"}));
    // The same word again switches the fog back on, with its own message.
    Run("nofog");
    EXPECT_EQ(Answer(), (std::vector<std::string>{"[CHEAT OFF] A misty fog of war suddenly appears!\n", "\n"}));
}

TEST_F(ConsoleTest, TheScoreGiftsGoToTheLocalRuler)
{
    CCharacter ruler;
    local_.SetRuler(&ruler);
    // Piety is given twice to show that a gift adds to the score and does not set it: 1000 + 1000
    // = 2000.
    for (const char* gift : {"gold", "prestige", "piety", "piety"}) {
        Run(gift);
        EXPECT_EQ(Answer(), std::vector<std::string>{"\n"}) << gift;
    }
    EXPECT_FLOAT_EQ(ruler.GetScore().GetGold(), 1000.0F);
    EXPECT_FLOAT_EQ(ruler.GetScore().GetPrestige(), 1000.0F);
    EXPECT_FLOAT_EQ(ruler.GetScore().GetPiety(), 2000.0F);
    // The ruler lives on this test's stack while the country belongs to the fixture, so the link
    // is cut before the ruler goes.
    local_.SetRuler(nullptr);
}

TEST_F(ConsoleTest, TheProvinceListNamesEachAreasProvinces)
{
    // Replaces the fixture's texts with the names of the first two areas: index 0 is "Nowhere",
    // index 1 "Ad Dahna".
    folder_.Write("config/text.csv", "AREA_-;Nowhere;;;;;;;;;;x\r\nAREA_AD_DAHNA;Ad Dahna;;;;;;;;;;x\r\n");
    GetTextDatabase()->LoadTextDatabase(0);
    CreateProvinceTable();
    for (std::int32_t id = 0; id < 1004; ++id) {
        // Only the lowest named province and the last of the table, 1003, fall into area 1; the
        // others go to area 2. Area 0 stays empty, which shows that an area without provinces
        // still gets its heading.
        GetProvince(id)->SetAreaIndex(id == 3 || id == 1003 ? 1 : 2);
    }
    GetProvince(3)->SetName("Oasis");
    GetProvince(1003)->SetName("Well");
    const std::filesystem::path here = std::filesystem::current_path();
    // The command writes to the working folder, so that is moved into the temporary one and put
    // back as soon as the file has been read.
    std::filesystem::current_path(folder_.Root());
    Run("state");
    // Binary mode keeps the carriage returns, which are part of the expected text.
    std::ifstream in("states.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::current_path(here);
    // TearDown does not remove the province table, so the test that made it does.
    DeleteProvinceTable();
    const std::string head = "Nowhere\r\n--------------------\r\n\r\n\r\n"
                             "Ad Dahna\r\n--------------------\r\n  #3 (Oasis)\r\n  #1003 (Well)\r\n\r\n\r\n";
    // Only the beginning is compared, because the remaining areas follow with names this test does
    // not set.
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(Answer(), std::vector<std::string>{"\n"});
}

TEST_F(ConsoleTest, TheStatisticsFileListsEveryCountryOfTheTable)
{
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Root());
    Run("savestats");
    std::ifstream in("statistics.csv", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::current_path(here);
    // The rows come in slot order, 1272 before 1278, and each field ends in a semicolon, the last
    // one included.
    EXPECT_EQ(bytes, "Tag;Country;\r\nCAST;Castile;\r\nFRAN;France;\r\n");
    EXPECT_EQ(Answer(), (std::vector<std::string>{"\n%077Stats saved to statistics.csv\n", "\n"}));
}

TEST_F(ConsoleTest, FilesThatCannotBeOpenedAreSkipped)
{
    // Each output file is a folder here, so none opens.
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Root());
    for (const char* name : {"statistics.csv", "states.txt", "ai_info.txt"}) {
        // A folder of the same name makes opening the file for writing fail without depending on
        // access rights.
        std::filesystem::create_directory(name);
    }
    Run("savestats");
    // Only savestats reports the failure; state below prints nothing but its usual blank line.
    EXPECT_EQ(Answer(), (std::vector<std::string>{"\n%007ERROR! File already open.\n", "\n"}));
    Run("state");
    EXPECT_EQ(Answer(), std::vector<std::string>{"\n"});
    std::filesystem::current_path(here);
}

TEST_F(ConsoleTest, TheChanceLineGivesTheDaysToAHalfChance)
{
    // The second figure is ln 0.5 / ln(1 - chance), the number of days after which the event is as
    // likely to have happened as not. A chance of one half gives exactly 1.
    EXPECT_EQ(CConsole::ChanceLine(0.5F), "\n dayly chance = 0.50000\n mtth = 1.00 days\n ");
    // 1 - 0.1 in single precision: ln 0.5 / ln 0.9 = 6.578...
    EXPECT_EQ(CConsole::ChanceLine(0.1F), "\n dayly chance = 0.10000\n mtth = 6.58 days\n ");
}

TEST_F(ConsoleTest, ALineLongerThanTheBufferIsCut)
{
    console_->Output("%s", std::string(2000, 'y').c_str());
    // 1023 characters remain of the 2000, which leaves the last place of a 1024-byte buffer to the
    // terminating zero.
    EXPECT_EQ(console_->GetLine(0)->size(), 1023U);
    // A trace outside the event tests leaves nothing.
    console_->Print("Event %d has not occurred.", 5);
    // Still the one line from Output: Print added none.
    EXPECT_EQ(console_->GetLineCount(), 1);
}

TEST_F(ConsoleTest, ALanguagesLineLongerThanTheBufferIsCut)
{
    Run("language 2");
    // The 1100 letters of column 2 are cut at the same length as a line given to Output, and the
    // rest does not spill into a second line.
    EXPECT_EQ(Answer(), std::vector<std::string>{std::string(1023, 'z')});
}

TEST_F(ConsoleTest, TheNewestLineStandsJustAboveTheInputLine)
{
    console_->Output("ab");
    console_->Output("c");
    console_->Draw();
    // Blocks 4 wide and 6 high in white: "c" from y 300 - 2 x 6, "ab" a line above.
    const std::uint16_t white = 0xFFFF;
    // "c" fills x 0 to 3 and y 288 to 293, so this pixel and the next are its opposite corners.
    EXPECT_EQ(Screen(0, 288), white);
    EXPECT_EQ(Screen(3, 293), white);
    // The first column past the glyph shows the darkened paper, so the newest line is the one with
    // a single character.
    EXPECT_EQ(Screen(4, 288), kHalfPaper);
    // "ab" is 8 wide and stands on rows 282 to 287: x 7 is its last column and x 8 is clear again.
    EXPECT_EQ(Screen(7, 282), white);
    EXPECT_EQ(Screen(8, 282), kHalfPaper);
}

TEST_F(ConsoleTest, ThePaneDarkensTheTopLeftAndTheCursorBlinks)
{
    Type("ab");
    std::vector<bool> cursorShown;
    for (int frame = 1; frame <= 12; ++frame) {
        // Repainted before each frame, since Draw darkens what is already there. Without this the
        // pane would grow darker from frame to frame and an old cursor could remain in view.
        CVideo::GetDrawingImage()->Fill(kPaper);
        console_->Draw();
        // (8, 292) is the cursor's upper left corner, so one pixel per frame is enough to follow
        // the blinking.
        cursorShown.push_back(Screen(8, 292) == kCursor);
    }
    // The counter starts at 0: frames 4 to 7 show it, 8 to 11 do not, 12 again.
    EXPECT_EQ(cursorShown, (std::vector<bool>{false, false, false, true, true, true, true, false, false, false, false, true}));
    // The prompt "ab" ends at x 8 with the blocks 4 wide: the cursor is 8 x 8 from there.
    EXPECT_EQ(Screen(8, 299), kCursor);
    // Frame 12, the last one drawn, shows the cursor, so its edges can be read from the screen as
    // it stands: x 8 to 15, y 292 to 299.
    EXPECT_EQ(Screen(15, 292), kCursor);
    EXPECT_NE(Screen(16, 292), kCursor);
    EXPECT_NE(Screen(8, 291), kCursor);
    // Half bright over 0..319 x 0..299 but where the glyphs are, untouched beyond.
    EXPECT_EQ(Screen(319, 0), kHalfPaper);
    EXPECT_EQ(Screen(300, 250), kHalfPaper);
    // Column 320 and row 300 are the first ones outside the pane.
    EXPECT_EQ(Screen(320, 0), kPaper);
    EXPECT_EQ(Screen(100, 300), kPaper);
    // Once closed and passed an event, nothing is drawn.
    Open();
    // The toggle alone leaves the pane up; this event is what folds it away before the next Draw.
    console_->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
    CVideo::GetDrawingImage()->Fill(kPaper);
    console_->Draw();
    EXPECT_EQ(Screen(0, 0), kPaper);
}

TEST_F(ConsoleTest, EachGameMakesAClosedConsoleAndALoadKeepsTheRunningOne)
{
    // Puts the maker of the game's own console into the hooks. That console is reached through
    // GetConsole and is separate from the fixture's console_.
    InstallConsole();
    GetGameHooks().createConsole();
    CConsole* first = GetConsole();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsOpen());
    // F12 reaches it through the input's hook.
    CInput::OnKeyDown(123, 0);
    EXPECT_TRUE(first->IsOpen());
    // A new game is built while the command runs, as a load does: the running console
    // must live on to add its closing line, and the new one starts closed and empty.
    SetCharacterWindowCharacterQuery([]() -> CCharacter* {
        // "die" asks for the window's character, so this runs in the middle of the first console's
        // command and replaces the global console while the old one is still on the call stack.
        GetGameHooks().createConsole();
        return nullptr;
    });
    const EventHook& hook = CInput::GetConsoleHook();
    // Typed through the input's hook, the way keys reach the console in the game, and not by
    // calling the first console directly.
    for (const char c : std::string("die")) {
        hook(Input(CTQEVT_KEYUP, 0, 0, c).get());
    }
    hook(Input(CTQEVT_KEYUP, 0, 0, kReturn).get());
    // The query is global and would build another console whenever it was asked again.
    SetCharacterWindowCharacterQuery(nullptr);
    // The console is fetched anew, because the one in first has been replaced.
    ASSERT_NE(GetConsole(), nullptr);
    EXPECT_FALSE(GetConsole()->IsOpen());
    // The command's closing line went to the console that ran it; any line here would mean that it
    // had landed in the new one.
    EXPECT_EQ(GetConsole()->GetLineCount(), 0);
    // The fixture releases only console_, so this test has to remove the game's console itself.
    RemoveConsole();
    EXPECT_EQ(GetConsole(), nullptr);
    // F12 without a console does nothing.
    CInput::OnKeyDown(123, 0);
}

} // namespace
