/** @file CInterfaceTest.cpp Tests of the interface's draws, its system events, its lists and the point queries. */
#include "CInterfaceFixture.h"

#include "events/EventPosting.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "support/BitmapBytes.h"
#include "widgets/CTQBtn.h"

#include <fstream>
#include <iterator>

namespace {

using namespace interface_test;

using Names = std::vector<std::string>;

class CInterfaceTest : public CInterfaceFixture {
protected:
    /// The screen after one pass drawn on black.
    CImage& DrawOnBlack(std::int32_t pass)
    {
        CImage& screen = *CVideo::GetDrawingImage();
        // Clearing first means that a pixel other than 0 was painted by this pass and not by an
        // earlier one.
        screen.Fill(0);
        interface_->Draw(pass);
        return screen;
    }
};

/// A flat 24-bit picture of the colour, 4 pixels wide.
std::string FlatBitmap(std::int32_t height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    BitmapBytes picture;
    picture.width = 4;
    picture.height = height;
    picture.bits = 24;
    std::string row;
    for (int x = 0; x < 4; ++x) {
        // A 24-bit bitmap stores a pixel as blue, green, red. Four pixels make 12 bytes, already a
        // multiple of four, so the rows need no padding.
        row += {static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
    }
    for (std::int32_t y = 0; y < height; ++y) {
        picture.pixels += row;
    }
    return picture.Encode();
}

TEST_F(CInterfaceTest, ThePanelStandsAtTheLeftEdgeTopThenMiddleThenBottom)
{
    folder_.Write("gfx/interface/top.bmp", FlatBitmap(3, 200, 160, 96));
    folder_.Write("gfx/interface/middle.bmp", FlatBitmap(5, 128, 104, 72));
    folder_.Write("gfx/interface/bottom.bmp", FlatBitmap(2, 168, 136, 80));
    // The bitmaps are read from the temporary folder, so the files have to be written before this
    // call.
    interface_->LoadFrameBitmaps();
    // With heights 3, 5 and 2 the top covers rows 0 to 2, the middle 3 to 7 and the bottom 8 and
    // 9. The probes sit on both sides of these seams, and row 10 and column 4 lie just outside and
    // stay black.
    CImage& screen = DrawOnBlack(CInterface::kPanelPass);
    EXPECT_EQ(PixelAt(screen, 0, 0), CVideo::MakeColor(200, 160, 96));
    EXPECT_EQ(PixelAt(screen, 3, 2), CVideo::MakeColor(200, 160, 96));
    EXPECT_EQ(PixelAt(screen, 1, 3), CVideo::MakeColor(128, 104, 72));
    EXPECT_EQ(PixelAt(screen, 1, 7), CVideo::MakeColor(128, 104, 72));
    EXPECT_EQ(PixelAt(screen, 1, 8), CVideo::MakeColor(168, 136, 80));
    EXPECT_EQ(PixelAt(screen, 1, 9), CVideo::MakeColor(168, 136, 80));
    EXPECT_EQ(PixelAt(screen, 1, 10), 0);
    EXPECT_EQ(PixelAt(screen, 4, 0), 0);
    EXPECT_EQ(log_.drawn, (Names{"history"}));
}

TEST_F(CInterfaceTest, WhileAMultiplayerGameWaitsForItsPlayersTheNoticeIsCentredRightOfThePanel)
{
    // The notice is drawn with a real font, so the demo data's file is copied to where the game's
    // own path finds it in the temporary folder.
    std::ifstream file(std::string(BRANNOCH_DEMO_DATA) + "/gfx/fonts/proformaB12.bmp", std::ios::binary);
    folder_.Write("gfx/fonts/proformaB12.bmp", std::string(std::istreambuf_iterator<char>(file), {}));
    CreateFontDatabase();
    CFont bold;
    ASSERT_EQ(bold.Load("gfx\\fonts\\proformaB12.bmp", 14), 1);
    // 244 + (1024 - 244) / 2 = 634, row 58, white.
    CImage notice(1024, 768, 16, 0);
    notice.Fill(0);
    // The test draws the expected picture itself with the same font. "Waiting" is the text the
    // fixture loaded under WAITING_FOR_PLAYERS.
    bold.DrawTextCentered("Waiting", 634, 58, &notice, 0xFFFF, nullptr);

    struct Case {
        const char* what;
        std::int32_t players;
        bool waiting;
        bool shown;
    };
    const Case cases[] = {
        {"waiting in a multiplayer game", 2, true, true},
        {"a single player waits for nobody", 1, true, false},
        {"all players are in", 2, false, false},
    };
    for (const Case& c : cases) {
        // The hook keeps a reference to this round's case, so it is set again in every round
        // before the drawing.
        GetGameHooks().sessionPlayerCount = [&c] { return c.players; };
        SetWaitingForPlayers(c.waiting);
        CImage& screen = DrawOnBlack(CInterface::kPanelPass);
        int differing = 0;
        // Counting lit pixels guards the comparison: had the font drawn nothing in either picture,
        // they would match with no notice to be seen.
        int lit = 0;
        for (std::int32_t y = 0; y < 768; ++y) {
            // The comparison starts right of the panel, so what the pass paints on the panel
            // itself does not count.
            for (std::int32_t x = CInterface::kPanelWidth; x < 1024; ++x) {
                const std::uint16_t pixel = PixelAt(screen, x, y);
                differing += pixel != (c.shown ? PixelAt(notice, x, y) : 0) ? 1 : 0;
                lit += pixel != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << c.what;
        EXPECT_EQ(lit > 0, c.shown) << c.what;
    }
    DeleteFontDatabase();
}

/// A picture that notes where it was drawn.
class RecordingPicture : public CSprite {
public:
    explicit RecordingPicture(TakerLog& log) : log_(log) {}
    int Draw(std::int32_t) override
    {
        log_.drawn.push_back("help at " + std::to_string(GetX()) + ", " + std::to_string(GetY()));
        return 0;
    }

private:
    TakerLog& log_;
};

TEST_F(CInterfaceTest, EachPassDrawsItsShareOnlyInAGameWithoutTheHelpPicture)
{
    AddTakers();
    RecordingPicture help(log_);
    // The picture starts away from the corner, so "help at 0, 0" shows that the interface moved it
    // before drawing.
    help.SetPosition(30, 40);
    struct Case {
        const char* what;
        bool running;
        bool frontEnd;
        bool helpShown;
        std::int32_t pass;
        Names drawn;
    };
    // Buttons are drawn b1 then b2, the reverse of the order in which they are offered input,
    // while windows keep the same order for both. With the front end active even pass 4 draws the
    // windows and no buttons. The help picture replaces everything else, so the buttons are absent
    // from its row.
    const Case cases[] = {
        {"the panel's pass", true, false, false, 0, {"history"}},
        {"the buttons' pass, first listed first", true, false, false, 4, {"b1", "b2"}},
        {"the windows' pass, newest first", true, false, false, 2, {"w2", "w1"}},
        {"the front end: windows in every pass", true, true, false, 4, {"w2", "w1"}},
        {"the front end without a game", false, true, false, 0, {"w2", "w1"}},
        {"no game", false, false, false, 2, {}},
        {"the help picture alone, at the corner", true, false, true, 4, {"help at 0, 0"}},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        SetGameRunning(c.running);
        SetFrontEndActive(c.frontEnd);
        SetHelpPictureQuery(c.helpShown ? HelpPictureQuery([&help] { return &help; }) : nullptr);
        EXPECT_EQ(interface_->Draw(c.pass), 0) << c.what;
        EXPECT_EQ(log_.drawn, c.drawn) << c.what;
    }
}

TEST_F(CInterfaceTest, AWindowsAnswerToASystemEventKeepsItFromNoCountry)
{
    AddTakers();
    Names countries;
    GetSystemReceivers().game.hasStarted = [] { return true; };
    GetSystemReceivers().countries = [&countries](CTQEvent*) {
        countries.push_back("countries");
        return 0;
    };
    // An expired notice answers the day it sees.
    log_.answers["w1"] = 3;
    // The event goes through the router rather than straight to the interface, which is what
    // brings the countries into play. The call deletes the event, hence the release.
    ProcessAndDeleteEvent(MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_DAY, kSystemId).release());
    // w1's 3 ends the interface's own walk, so the history and the buttons are not asked, yet the
    // countries still get the day.
    EXPECT_EQ(log_.offered, (Names{"w2", "w1"}));
    EXPECT_EQ(countries, Names{"countries"}) << "this machine's countries live the day as every other machine's";
}

TEST_F(CInterfaceTest, ASystemEventGoesToTheWindowsChatHistoryAndButtonsInAGameAndToTheFrontEndOutside)
{
    AddTakers();
    OpenChatBox();
    GetSystemReceivers().frontEnd = [this](CTQEvent*) { return log_.Offer("front end"); };
    struct Case {
        const char* what;
        bool frontEnd;
        std::map<std::string, int> answers;
        Names offered;
        int answer;
    };
    // The chat box comes after the windows here, though for the player's input it comes before
    // them. With the front end active it is asked first and its 5 is dropped, so the windows still
    // see the event and the result is 0. The open chat box, the history and the buttons are then
    // left out.
    const Case cases[] = {
        {"nobody takes it", false, {}, {"w2", "w1", "chat", "history", "b2", "b1"}, 0},
        {"a window", false, {{"w2", 5}}, {"w2"}, 3},
        {"the chat box", false, {{"chat", 5}}, {"w2", "w1", "chat"}, 5},
        {"the history", false, {{"history", 5}}, {"w2", "w1", "chat", "history"}, 5},
        {"the front end's answer does not count", true, {{"front end", 5}}, {"front end", "w2", "w1"}, 0},
        {"but the windows' does", true, {{"w1", 5}}, {"front end", "w2", "w1"}, 3},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers = c.answers;
        SetFrontEndActive(c.frontEnd);
        // The interface only looks at the event, so the test keeps it and frees it at the end of
        // the round.
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        EXPECT_EQ(interface_->HandleEvent(tick.get()), c.answer) << c.what;
        EXPECT_EQ(log_.offered, c.offered) << c.what;
    }
}

/// A window that takes itself off the interface's list as it goes, as the message boxes do.
class SelfUnlinkingWindow : public CWindow {
public:
    explicit SelfUnlinkingWindow(int& deleted) : deleted_(deleted) {}
    ~SelfUnlinkingWindow() override
    {
        // This runs while the interface is deleting its windows, so GetInterface still has to
        // return it then, and its list has to bear losing an entry in the middle of the deletion.
        GetInterface()->RemoveWindow(this);
        ++deleted_;
    }

private:
    int& deleted_;
};

TEST_F(CInterfaceTest, TheInterfaceDeletesItsWindowsAndLetsItsButtonsAndReceiversBe)
{
    AddTakers();
    // This deletes w1 and w2 only. The buttons and receivers belong to the fixture's vectors,
    // which free them later, so an interface that deleted them too would free them twice.
    interface_.reset();
    int deleted = 0;
    ASSERT_NE(CreateInterface(), nullptr);
    GetInterface()->AddWindow(new SelfUnlinkingWindow(deleted));
    GetInterface()->AddWindow(new SelfUnlinkingWindow(deleted));
    // The button is on the stack, so the interface may forget it but not delete it.
    CTQBtn button(10, 10, 16);
    GetInterface()->AddButton(&button);
    DeleteInterface();
    // Exactly 2 means that no window was skipped or deleted twice, although both left the list on
    // their way out.
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(GetInterface(), nullptr);
    EXPECT_FALSE(GetSystemReceivers().gameInterface) << "the router no longer reaches it";
    button.SetPosition(1, 1); // still there
}

TEST_F(CInterfaceTest, TheCursorsAreTheInactiveThenTheActiveAndTheSelectedOneComesBackWithTheDisplay)
{
    EXPECT_EQ(interface_->GetInactiveCursor(), 1U);
    EXPECT_EQ(interface_->GetActiveCursor(), 2U);
    // The argument is not the cursor's number: 1 selects the inactive cursor, number 1, and 0 the
    // active one, number 2.
    interface_->SetCursor(1);
    EXPECT_EQ(CVideo::GetCursor(), 1);
    CVideo::Reactivate();
    // A count above 3 would mean that the reload had added cursors to the old ones instead of
    // replacing them.
    EXPECT_EQ(CVideo::GetCursorCount(), 3) << "the saved background and the two cursors, loaded again";
    EXPECT_EQ(CVideo::GetCursor(), 1);
    interface_->SetCursor(0);
    EXPECT_EQ(CVideo::GetCursor(), 2);
    CVideo::Restore();
    EXPECT_EQ(CVideo::GetCursorCount(), 3);
    EXPECT_EQ(CVideo::GetCursor(), 2);
}

TEST_F(CInterfaceTest, TheButtonAtAPointIsTheFirstListedThatItsHitTestAccepts)
{
    // Four frames of 10 x 10.
    CTQBtn first(40, 10, 16);
    CTQBtn second(40, 10, 16);
    // The first button covers x 50 to 59 and the second 55 to 64, so 57 lies in both and 62 only
    // in the second.
    for (auto [button, id, x] : {std::tuple{&first, 7, 50}, std::tuple{&second, 9, 55}}) {
        button->SetId(id);
        button->SetWholeBox(true);
        button->SetPosition(x, 50);
        interface_->AddButton(button);
    }
    // This query reads the list from its first entry, whereas input is offered to the last listed
    // button first.
    EXPECT_EQ(interface_->GetButtonIdAt(57, 55), 7) << "both hold the point: the first listed";
    EXPECT_EQ(interface_->GetButtonIdAt(62, 55), 9);
    EXPECT_EQ(interface_->GetButtonIdAt(20, 300), -1) << "empty panel space";
    interface_->RemoveButton(&first);
    EXPECT_EQ(interface_->GetButtonIdAt(57, 55), 9);
    // Both buttons are locals that end before the fixture's interface does, so neither may stay in
    // its list.
    interface_->RemoveButton(&second);
}

TEST_F(CInterfaceTest, APointIsCoveredUnlessItLiesInAFreeSpanOfItsRow)
{
    ResetSpanTable();
    // Row 10: a window over pixels 100..199; rows 0, 11 and 767: covered from edge to edge.
    std::vector<SSpan> spans = {{0, 198}, {400, 2046}};
    SwapRowSpans(10, spans);
    for (const std::int32_t row : {0, 11, 767}) {
        // The call swaps, so the vector comes back with the row's former spans and is emptied
        // before each use. An empty list means that nothing in the row is free.
        spans.clear();
        SwapRowSpans(row, spans);
    }
    struct Case {
        std::int32_t x;
        std::int32_t y;
        bool covered;
    };
    // Row 12 was not touched and is still free. Points off the screen count as not covered, even
    // beside row 11, which is covered from edge to edge.
    const Case cases[] = {
        {0, 10, false},   {99, 10, false},  {100, 10, true},  {199, 10, true}, {200, 10, false},
        {1023, 10, false}, {0, 11, true},   {1023, 11, true}, {500, 0, true},  {500, 767, true},
        {500, 12, false},
        // Off screen.
        {-1, 11, false},  {1024, 11, false}, {500, -1, false}, {500, 768, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(interface_->IsPointCovered(c.x, c.y), c.covered) << c.x << ", " << c.y;
    }

    // Each window pass starts from a free screen.
    interface_->Draw(CInterface::kWindowPass);
    EXPECT_FALSE(interface_->IsPointCovered(500, 11));
}

/// A window of a place and size that answers a tooltip and a drop-down text of its name.
class TextWindow : public CWindow {
public:
    TextWindow(std::string name, std::int32_t x, std::int32_t y) : name_(std::move(name))
    {
        const CPoint corner{x, y};
        Create(&corner, 48, 48, 16);
    }
    // The window gives its name for whatever point it is asked about, so the result depends on the
    // interface's own choice of window. The pointer is good only as long as the window lives.
    const char* GetTooltip(CPoint) override { return name_.c_str(); }
    const char* GetDropDownText(CPoint) override { return name_.c_str(); }

private:
    std::string name_;
};

TEST_F(CInterfaceTest, TheTextsAtAPointAreTheTopmostWindowsWhoseRectangleHoldsIt)
{
    interface_->AddWindow(new TextWindow("lower", 100, 100));
    interface_->AddWindow(new TextWindow("upper", 140, 100));
    struct Case {
        std::int32_t x;
        const char* text;
    };
    // The rectangle includes its far edge: "upper" starts at 140 and is 48 wide, so 188 still hits
    // and 189 does not. At 148, the last column of "lower", both hold the point and the window
    // added later wins. The row 148 is the bottom edge in the same way, and 149 below is outside.
    const Case cases[] = {{100, "lower"}, {139, "lower"}, {148, "upper"}, {188, "upper"}, {189, nullptr}};
    for (const Case& c : cases) {
        const CPoint point{c.x, 148};
        EXPECT_STREQ(interface_->GetWindowTooltipAt(point), c.text) << c.x;
        EXPECT_STREQ(interface_->GetWindowDropDownTextAt(point), c.text) << c.x;
    }
    EXPECT_EQ(interface_->GetWindowTooltipAt(CPoint{120, 149}), nullptr) << "below the bottom edge";
}

} // namespace
