/** @file CStartupBoxTest.cpp Tests of the start box: its composed text, the split into its text boxes, its layout on the window's picture, and what its button starts. */
#include "frontend/CStartupBox.h"

#include "BoxWindowReading.h"
#include "support/FakeDirectPlay.h"
#include "support/QueuedEvents.h"
#include "widgets/ArmsPictures.h"
#include "widgets/MessageBoxFixture.h"

#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "events/SessionEvents.h"
#include "frontend/GameBoxes.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteHandles.h"
#include "network/CDirectPlay.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQGenericButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;
using namespace box_test;
using BoxLines = std::vector<Lines>;

// Country slot that owns the box in these tests. The layout test writes its arms under this slot,
// and the one-player test gives the slot to the local player.
constexpr std::int32_t kOwner = 12;
// The two event types tell apart what the button did: 261 is queued when this machine starts its
// own clock, 262 when it only reports itself ready in a session.
constexpr std::uint32_t kStartGameTimer = 261;
constexpr std::uint32_t kPlayerStart = 262;

// The box reads its texts, the date, the controllers and the session from global state, so each
// test sets those up first and TearDown puts them back for the next one.
class StartupBoxTest : public MessageBoxFixture {
protected:
    void TearDown() override
    {
        // Some tests end with a start event still queued. Left there, it would be counted by the
        // next test that looks for events of that type.
        GetScheduler()->Clear();
        DeleteDirectPlay();
        SetSessionHostQuery(nullptr);
        SetWaitingForPlayers(false);
        ResetCountryControl();
        SetSpriteMaker({});
        // The table holds bare pointers into countries_, so it is emptied before the countries are
        // destroyed.
        ClearCountryTable();
        countries_.clear();
        ClearIdRegistries();
        MessageBoxFixture::TearDown();
    }

    /// The five texts of "STANDARDGAME", the information and the button's caption.
    void StandardTexts(const char* header, const char* one, const char* two, const char* three, const char* four,
                       const char* info = "Info")
    {
        // The keys are the scenario's name plus a suffix, so SetScenarioText("STANDARDGAME") finds
        // them. The months are those the test dates fall in before or after a day is taken off.
        Texts({{"STANDARDGAME_HEADER", header},
               {"STANDARDGAME_1", one},
               {"STANDARDGAME_2", two},
               {"STANDARDGAME_3", three},
               {"STANDARDGAME_4", four},
               {"SCENARIO_STANDSUP_INFO1", info},
               {"BOX_BUTTON", "OK"},
               {"JANUARY", "January"},
               {"APRIL", "April"},
               {"MAY", "May"},
               {"DECEMBER", "December"}});
    }
    static BoxLines AllLines(const CBoxWindow& box)
    {
        // Reads all the boxes, empty ones included, so a comparison also proves that nothing
        // spilled into the boxes after the last text.
        BoxLines lines;
        for (std::int32_t k = 0; k < CBoxWindow::kTextBoxCount; ++k) {
            lines.push_back(LinesOf(box.GetTextBox(k)));
        }
        return lines;
    }
    void Country(std::int32_t slot)
    {
        // The fixture owns the country and the table only borrows it. The pointer stays good when
        // the vector grows, because only the unique_ptr moves.
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
    }

    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(StartupBoxTest, TheChainOfTextsStopsAtTheFirstEmptyOneAndTheInformationFollowsWithAnEmptyLine)
{
    const struct {
        const char* two;
        const char* three;
        const char* four;
        // One entry per text box, in order. {} is a box with no line at all, while {"Info", ""} is
        // a box whose second line is empty.
        BoxLines expected;
    } cases[] = {
        {"Two", "Three", "Four", {{"Head"}, {"One"}, {"Two"}, {"Three"}, {"Four"}, {"Info", ""}, {}, {}}},
        // An empty text 2 drops 3 and 4: the information lands in box 2, not box 5.
        {"", "Three", "Four", {{"Head"}, {"One"}, {"Info", ""}, {}, {}, {}, {}, {}}},
        {"Two", "", "Four", {{"Head"}, {"One"}, {"Two"}, {"Info", ""}, {}, {}, {}, {}}},
        {"Two", "Three", "", {{"Head"}, {"One"}, {"Two"}, {"Three"}, {"Info", ""}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        StandardTexts("Head", "One", c.two, c.three, c.four);
        CStartupBox box(kOwner);
        box.SetScenarioText("STANDARDGAME");
        EXPECT_EQ(AllLines(box), c.expected) << c.two << "/" << c.three << "/" << c.four;
    }
}

TEST_F(StartupBoxTest, TheDateLessOneDayFillsTheOnlyPercentSAndOtherConversionsLeaveTheTextAsItStands)
{
    const struct {
        // Day and month count from 0, and months have 30 days. CDate(9, 4, 1453) is May 10, shown
        // as May 9; CDate(0, 0, 1453) is January 1, and a day less gives December 30 of 1452.
        CDate today;
        const char* header;
        const char* two;
        Lines headerLines;
        Lines twoLines;
    } cases[] = {
        {CDate(0, 4, 1453), "Head", "Since %s", {"Head"}, {"Since April 30, 1453"}},
        {CDate(0, 0, 1453), "Head", "Since %s", {"Head"}, {"Since December 30, 1452"}},
        {CDate(9, 4, 1453), "Head", "Since %s", {"Head"}, {"Since May 9, 1453"}},
        // A stray conversion anywhere keeps every text as it stands, "%s" included.
        {CDate(0, 4, 1453), "Up %d", "Since %s", {"Up %d"}, {"Since %s"}},
        {CDate(0, 4, 1453), "%s", "Since %s", {"%s"}, {"Since %s"}},
        {CDate(0, 4, 1453), "Head", "Full 100%", {"Head"}, {"Full 100%"}},
    };
    for (const auto& c : cases) {
        // The box is handed no date but takes it from the shared timer, so the date must be set
        // before the text is composed.
        GetTimer()->SetDate(c.today);
        // With text 3 empty the chain ends at text 2, which leaves the header in box 0 and the
        // dated text in box 2.
        StandardTexts(c.header, "One", c.two, "", "");
        CStartupBox box(kOwner);
        box.SetScenarioText("STANDARDGAME");
        EXPECT_EQ(LinesOf(box.GetTextBox(0)), c.headerLines) << c.header << " " << c.two;
        EXPECT_EQ(LinesOf(box.GetTextBox(2)), c.twoLines) << c.header << " " << c.two;
    }
}

// Semicolons part the boxes and newlines the lines within one. An empty part still uses up its
// box, so in "a;;c" the c lands in box 2. An empty line inside a part is kept, but the newline
// that ends "z\n" adds none.
TEST_F(StartupBoxTest, PartKGoesToBoxKAndThePartsAfterTheEighthAreDropped)
{
    const struct {
        const char* text;
        BoxLines expected;
    } cases[] = {
        {"a;b;c;d;e;f;g;h;i;j", {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {"h"}}},
        {"a;;c", {{"a"}, {}, {"c"}, {}, {}, {}, {}, {}}},
        {";b", {{}, {"b"}, {}, {}, {}, {}, {}, {}}},
        {"x\n\ny;z\n", {{"x", "", "y"}, {"z"}, {}, {}, {}, {}, {}, {}}},
        {"", {{}, {}, {}, {}, {}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        CStartupBox box(kOwner);
        box.FillTextBoxes(c.text);
        EXPECT_EQ(AllLines(box), c.expected) << c.text;
    }
}

TEST_F(StartupBoxTest, OneLineTextsMakeABox192HighAt352And280WithTheButtonCentred16AboveTheFoot)
{
    // The arms picture has to be on disk before LoadCoatOfArmsImages. The 80 it is written with is
    // passed again to ArmsPictures::Colour below to get the expected pixel.
    ArmsPictures pictures(folder_);
    pictures.WriteArms(kOwner, 80);
    InstallSpriteMaker();
    LoadCoatOfArmsImages();
    Country(kOwner);
    StandardTexts("Welcome", "One", "Two", "Three", "Four");
    auto* box = new CStartupBox(kOwner);
    box->SetScenarioText("STANDARDGAME");
    box->AddButton("BOX_BUTTON");
    ASSERT_EQ(OpenBox<CStartupBox>(), box) << "on the interface's windows";

    // Fonts of 14 and 20 rows: 48 + 19 + 25 + 19 + 19 + 19 + 33 + 5 + 5.
    EXPECT_EQ(box->GetWidth(), 320);
    EXPECT_EQ(box->GetHeight(), 192);
    // Across, the box is centred on the 1024 pixel screen: (1024 - 320) / 2 = 352. Down, the
    // centre would be (768 - 192) / 2 = 288, so the box sits 8 higher.
    EXPECT_EQ(box->GetX(), 352);
    EXPECT_EQ(box->GetY(), 280);
    // Each step is the height of the text plus 5: 14 + 5 = 19 for a small line, 20 + 5 = 25 for
    // the large "One", 2 * 14 + 5 = 33 for the information with its empty line, and 5 for an empty
    // box.
    const std::int32_t tops[] = {17, 36, 61, 80, 99, 118, 151, 156};
    for (std::int32_t k = 0; k < CBoxWindow::kTextBoxCount; ++k) {
        EXPECT_EQ(box->GetTextBox(k).GetY(), tops[k]) << k;
        // The first five boxes span x 80 to 239, between the arms at 6 to 69 and 248 to 311. From
        // the information on, the text runs nearly the full width, 16 to 303.
        EXPECT_EQ(box->GetTextBox(k).GetX(), k < 5 ? 80 : 16) << k;
        EXPECT_EQ(box->GetTextBox(k).GetWidth(), k < 5 ? 160 : 288) << k;
        EXPECT_TRUE(box->GetTextBox(k).IsCentred()) << k;
    }
    CImage& picture = *box->GetSurface();
    // "Welcome", seven glyphs of 6, centred on the 160 pixels from x 80.
    EXPECT_EQ(PixelAt(picture, 80 + (160 - 42) / 2, 17), CVideo::MakeColor(240, 220, 176));
    // The pixel just left of the "W" must not be text, which pins the line's left edge at x 139
    // and so the centring.
    EXPECT_NE(PixelAt(picture, 80 + (160 - 42) / 2 - 1, 17), CVideo::MakeColor(240, 220, 176));
    // "One" in the large white font, 30 wide.
    EXPECT_EQ(PixelAt(picture, 80 + (160 - 30) / 2, 36), CVideo::MakeColor(255, 255, 255));
    const std::uint16_t arms = ArmsPictures::Colour(ArmsPictures::kArmsMarker, 80);
    EXPECT_EQ(PixelAt(picture, 6 + 20, 14 + 20), arms) << "left arms at half size";
    EXPECT_EQ(PixelAt(picture, 248 + 20, 14 + 20), arms) << "right arms";
    // The last pixel inside the right arms, at column 311 and row 77. The next check steps one
    // further on both axes.
    EXPECT_EQ(PixelAt(picture, 248 + 63, 14 + 63), arms);
    EXPECT_NE(PixelAt(picture, 248 + 64, 14 + 64), arms) << "64 x 64, not 128";

    // "OK" fits a button 26 wide and 10 high: (320 - 26) / 2 = 147, 192 - 10 - 16 = 166.
    CTQGenericButton& button = *box->GetButton();
    EXPECT_EQ(button.GetFrameWidth(), ButtonWidth(2));
    // The button's position is in screen coordinates, the box's corner plus the place within the
    // box, while the pixels checked below are in the box's own picture.
    EXPECT_EQ(button.GetX(), 352 + 147);
    EXPECT_EQ(button.GetY(), 280 + 166);
    EXPECT_EQ(button.GetHotkey(), 13);
    // The button's pixels are looked for only after this call, which paints it into the box's
    // picture.
    box->Draw(0);
    // Pictures are blitted from even columns: the button's 26 columns start at 146.
    EXPECT_EQ(PixelAt(picture, 146, 166), kButtonLeft.Packed());
    // The far corner of the button: column 171 is the last of its 26 and row 175 the last of its
    // 10. The checks after it look just outside the edges.
    EXPECT_EQ(PixelAt(picture, 146 + 25, 175), kButtonRight.Packed());
    EXPECT_NE(PixelAt(picture, 145, 166), kButtonLeft.Packed());
    EXPECT_NE(PixelAt(picture, 146 + 26, 175), kButtonRight.Packed());
    EXPECT_NE(PixelAt(picture, 146, 176), kButtonLeft.Packed()) << "10 high, ending 16 above the foot";
    EXPECT_NE(PixelAt(picture, 146, 165), kButtonLeft.Packed());
    EXPECT_EQ(button.GetX(), 352 + 147) << "back on screen after drawing";
}

TEST_F(StartupBoxTest, TheButtonStartsTheClockInAGameOfOnePlayerAndOnlyThen)
{
    StandardTexts("Head", "One", "", "", "");
    // The hook takes no owner, so the box must find the local player's country through this
    // assignment.
    SetCountryController(kOwner, kLocalPlayerController);
    InstallGameBoxes();
    // This flag is what holds the clock: CheckRunning leaves it stopped until the start event has
    // been carried out and the flag is down.
    SetWaitingForPlayers(true);
    GetGameHooks().showStartupBox();
    CStartupBox* box = OpenBox<CStartupBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOwner(), kOwner) << "the local player's country";
    EXPECT_EQ(AllLines(*box), (BoxLines{{"Head"}, {"One"}, {"Info", ""}, {}, {}, {}, {}, {}}));
    EXPECT_STREQ(box->GetButton()->GetName(), "OK");

    CTQTimer& clock = *GetTimer();
    clock.CheckRunning();
    EXPECT_FALSE(clock.IsRunning()) << "held while the box is up";
    Route(Key('a').get());
    EXPECT_EQ(OpenBox<CStartupBox>(), box) << "another key leaves the box up";
    // Away from the button a press is the window's: it raises the box.
    GetInputState().current = CPoint{352 + 160, 280 + 40};
    GetInputState().leftButtonDown = true;
    // 2 is the window's answer to a press. A press of the button by its key returns 1 in the
    // session tests.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, 352 + 160, 280 + 40).get()), 2);
    GetInputState().leftButtonDown = false;
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, 352 + 160, 280 + 40).get());
    EXPECT_EQ(OpenBox<CStartupBox>(), box);
    // Carries out whatever the other key and the click may have queued, so the clock check that
    // follows would show a start they caused.
    GetScheduler()->ExecuteDue();
    clock.CheckRunning();
    EXPECT_FALSE(clock.IsRunning());
    EXPECT_TRUE(QueuedOfType(kStartGameTimer).empty());

    Route(Key(13).get());
    EXPECT_EQ(OpenBox<CStartupBox>(), nullptr) << "Return pressed the button and closed the box";
    EXPECT_EQ(QueuedOfType(kStartGameTimer).size(), 1U);
    EXPECT_TRUE(QueuedOfType(kPlayerStart).empty());
    // Pressing the button only queues the start. Running the queue is what lowers the waiting flag
    // and sets the clock going.
    GetScheduler()->ExecuteDue();
    EXPECT_FALSE(IsWaitingForPlayers());
    EXPECT_TRUE(clock.IsRunning());
}

TEST_F(StartupBoxTest, InASessionThePressReportsTheLocalSlotToTheHost)
{
    const struct {
        bool host;
        bool sentToNet;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        StandardTexts("Head", "One", "", "", "");
        FakeDirectPlayScope scope;
        CDirectPlay* session = CreateDirectPlay();
        // The 2 is the local slot, which the queued event must carry as its player. Three players
        // then make this a game of more than one, so no clock starts here.
        scope.Open(*session, c.host, 2);
        FakeDirectPlayScope::SetPlayers(*session, 3);
        CStartupBox box(kOwner);
        box.SetScenarioText("STANDARDGAME");
        box.AddButton("BOX_BUTTON");
        EXPECT_EQ(box.HandleEvent(Key(13).get()), 1);
        EXPECT_TRUE(QueuedOfType(kStartGameTimer).empty()) << "the host starts the clocks";
        const std::vector<CTQEvent*> ready = QueuedOfType(kPlayerStart);
        ASSERT_EQ(ready.size(), 1U);
        EXPECT_EQ(CTQBootUpEvent(*ready[0]).Get(CTQBootUpEventData::player), 2U);
        // A client has to send its report over the net to reach the host. The host's own report is
        // handled on the spot, so it stays local.
        EXPECT_EQ(ready[0]->GetSendToNet(), c.sentToNet) << (c.host ? "host" : "client");
        EXPECT_TRUE(ready[0]->GetProcessLocal());
        // The queue outlives the loop's box and session. Without this the second case would find
        // two reports instead of one.
        GetScheduler()->Clear();
    }
}

// The existence of a session object does not decide the matter, the number of players does: with
// one, the button queues the clock's start and no report, just as without a session.
TEST_F(StartupBoxTest, ASessionOfOnePlayerStartsItsOwnClock)
{
    StandardTexts("Head", "One", "", "", "");
    // A session not yet open: one player, this machine's.
    CreateDirectPlay();
    CStartupBox box(kOwner);
    box.SetScenarioText("STANDARDGAME");
    box.AddButton("BOX_BUTTON");
    EXPECT_EQ(box.HandleEvent(Key(13).get()), 1);
    EXPECT_EQ(QueuedOfType(kStartGameTimer).size(), 1U);
    EXPECT_TRUE(QueuedOfType(kPlayerStart).empty());
}

} // namespace
