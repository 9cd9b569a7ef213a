/** @file CWindowTest.cpp Tests of the framed window: its size and place, its painting through the free spans, dragging and raising. */
#include "widgets/CWindow.h"

#include "core/GameState.h"
#include "drawing/CImage.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "graphics/CSpriteList.h"
#include "graphics/RecordingDrawable.h"
#include "support/StandInVideo.h"
#include "widgets/CInput.h"
#include "widgets/SpanTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kScreenWidth = 1024;
constexpr std::int32_t kScreenHeight = 768;
constexpr std::int32_t kSmall = 8; ///< the frame kind of 8-pixel tiles

std::pair<std::int32_t, std::int32_t> XY(const CWindow& window)
{
    return {window.GetX(), window.GetY()};
}

/// A window of the kind at a given place.
std::unique_ptr<CWindow> WindowAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                  std::int32_t kind = kSmall)
{
    // A place passed to Create is used as it stands, even off the screen, which the painting tests
    // rely on. The constructor that takes a point moves it onto the screen instead.
    auto window = std::make_unique<CWindow>();
    const CPoint place{x, y};
    window->Create(&place, width, height, kind);
    return window;
}

/// The screen's pixel before any window is painted over it.
std::uint16_t Paper(std::int32_t x, std::int32_t y)
{
    // The top bit is set in every paper pixel and clear in the fill colours used here, such as
    // 0x1234, so a painted pixel cannot be mistaken for paper. The pixel at (1, 1) is 0x8000 | 20
    // = 0x8014.
    return static_cast<std::uint16_t>(0x8000 | ((x * 7 + y * 13) & 0x7FFF));
}

CTQInputEvent Input(std::uint32_t type, std::int32_t x = 0, std::int32_t y = 0)
{
    CTQInputEvent event;
    event.SetType(type);
    event.Set(CTQInputEventData::x, x);
    event.Set(CTQInputEventData::y, y);
    return event;
}

/// A 1024 x 768 screen with no game, the left button up and the mouse at (0, 0).
class CWindowTest : public ::testing::Test {
protected:
    explicit CWindowTest(bool rgb565 = false) : video_(kScreenWidth, kScreenHeight, rgb565) {}

    // The input state and the tutorial flag are global. The button has to read as up here, since a
    // window opened with it up starts out following the mouse and one opened with it down does
    // not.
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        GetInputState() = InputState();
        SetTutorial(false);
    }
    void TearDown() override
    {
        GetInputState() = InputState();
        SetTutorial(false);
    }

    /// Creates default-placed windows until one lands on the cascade's start, which it
    /// answers; the cascade is where earlier tests left it.
    static std::unique_ptr<CWindow> FirstOfCascade(std::int32_t height = 48)
    {
        // A round of the cascade is 38 windows, x 300 to 596 in steps of 8, so 64 tries reach the
        // start from anywhere. Each miss is destroyed at once, but the step it took remains. The
        // tutorial flag must be off, as a tutorial window does not stand at x 300.
        for (int tries = 0; tries < 64; ++tries) {
            auto window = std::make_unique<CWindow>(nullptr, 48, height, kSmall);
            if (window->GetX() == 300) {
                return window;
            }
        }
        return nullptr;
    }

    // This sets only the state that windows read for themselves; the event is made apart with
    // Input. The two may disagree on purpose, as when a release arrives while the button still
    // reads as held.
    static void Mouse(std::int32_t x, std::int32_t y, bool held)
    {
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = held;
    }

    StandInVideo video_;
};

TEST_F(CWindowTest, ASizeIsAWholeNumberOfTilesAndAtLeastThree)
{
    struct Case {
        std::int32_t kind;
        std::int32_t asked;
        std::int32_t size;
    };
    // Sizes round down to whole tiles: 100 with 16-pixel tiles is 6 tiles, 96, and 33 with 8-pixel
    // tiles is 4 tiles, 32. Below three tiles, and for a negative size, it is three: 48 or 24.
    // Kind 7 has tiles of 8, not 7.
    const Case cases[] = {
        {16, 20, 48}, {16, 100, 96}, {16, 48, 48}, {16, -5, 48}, {8, 20, 24}, {8, 100, 96}, {7, 20, 24}, {7, 33, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + ", asked " + std::to_string(c.asked));
        const auto window = WindowAt(400, 200, c.asked, c.asked, c.kind);
        EXPECT_EQ(window->GetWidth(), c.size);
        EXPECT_EQ(window->GetHeight(), c.size);
        EXPECT_EQ(window->GetTile(), c.kind == 16 ? 16 : 8);
        ASSERT_NE(window->GetSurface(), nullptr);
        EXPECT_EQ(window->GetSurface()->GetWidth(), c.size);
        EXPECT_EQ(window->GetSurface()->GetHeight(), c.size);
    }
}

TEST_F(CWindowTest, WindowsWithoutAPlaceCascadeFromTheirStartAndBack)
{
    std::vector<std::unique_ptr<CWindow>> windows;
    windows.push_back(FirstOfCascade());
    ASSERT_NE(windows[0], nullptr);
    while (windows.size() < 40) {
        windows.push_back(std::make_unique<CWindow>(nullptr, 48, 48, kSmall));
    }
    // Each window stands 8 further right and down. Number 37 is at 300 + 8 * 37 = 596 and 100 + 8
    // * 37 = 396; the next x would be 604, past 600, so both coordinates start over.
    EXPECT_EQ(XY(*windows[0]), std::make_pair(300, 100));
    EXPECT_EQ(XY(*windows[1]), std::make_pair(308, 108));
    EXPECT_EQ(XY(*windows[5]), std::make_pair(340, 140));
    EXPECT_EQ(XY(*windows[37]), std::make_pair(596, 396));
    // The cascade passed x 600.
    EXPECT_EQ(XY(*windows[38]), std::make_pair(300, 100));
    EXPECT_EQ(XY(*windows[39]), std::make_pair(308, 108));
}

TEST_F(CWindowTest, ACascadedWindowEndsAbove500AndAPlacedOneStaysWhereItIsPut)
{
    // Lifted by its asked height, not its rounded one.
    const auto tall = FirstOfCascade(450);
    ASSERT_NE(tall, nullptr);
    // 100 + 450 would end at 550, so the window is lifted to 500 - 450 = 50. Its height rounds to
    // 448, which would have given 52.
    EXPECT_EQ(XY(*tall), std::make_pair(300, 50));
    const auto odd = std::make_unique<CWindow>(nullptr, 48, 405, kSmall);
    // The second step is (308, 108), and 108 + 405 = 513 passes 500, so y becomes 500 - 405 = 95.
    // The lift leaves x alone.
    EXPECT_EQ(XY(*odd), std::make_pair(308, 95));
    EXPECT_EQ(odd->GetHeight(), 400);

    // 480 + 100 ends at 580, yet nothing is lifted: the limit of 500 holds for cascaded windows
    // only.
    const auto placed = WindowAt(10, 480, 48, 100);
    EXPECT_EQ(XY(*placed), std::make_pair(10, 480));
}

TEST_F(CWindowTest, ATutorialWindowTakesTheCornerAndTheCascadeStillSteps)
{
    const auto first = FirstOfCascade();
    ASSERT_NE(first, nullptr);
    SetTutorial(true);
    const auto tutorial = std::make_unique<CWindow>(nullptr, 48, 450, kSmall);
    EXPECT_EQ(XY(*tutorial), std::make_pair(8, 50));
    SetTutorial(false);
    const auto next = std::make_unique<CWindow>(nullptr, 48, 48, kSmall);
    // The first window took (300, 100) and the tutorial window used up the step of (308, 108)
    // without standing there, so this one gets the third step.
    EXPECT_EQ(XY(*next), std::make_pair(316, 116));
}

TEST_F(CWindowTest, AGivenPlaceIsKeptOnTheScreenAndWrittenBack)
{
    struct Case {
        CPoint asked;
        std::int32_t width;
        std::int32_t height;
        CPoint kept;
    };
    // On the right, 780 is 1024 - 96 - 148, while the window of 1000 is held at 1024 - 1000 = 24,
    // with nothing kept free. The top limit is 32. At the bottom, 768 - 96 = 672, and an asked
    // height of 100 gives 668 although the window is made 96 high.
    const Case cases[] = {
        {{900, 100}, 96, 96, {780, 100}}, // the panel's width stays free on the right
        {{100, 100}, 1000, 96, {24, 100}},
        {{100, 31}, 96, 96, {100, 32}},
        {{100, 32}, 96, 96, {100, 32}},
        {{100, -50}, 96, 96, {100, 32}},
        {{100, 700}, 96, 96, {100, 672}},
        {{100, 700}, 96, 100, {100, 668}}, // held by the asked height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.x) + ", " + std::to_string(c.asked.y));
        // The constructor writes the corrected place back through the pointer, so it is given a
        // copy and the case keeps what was asked.
        CPoint point = c.asked;
        const CWindow window(&point, c.width, c.height, kSmall);
        EXPECT_EQ(std::make_pair(point.x, point.y), std::make_pair(c.kept.x, c.kept.y));
        EXPECT_EQ(XY(window), std::make_pair(c.kept.x, c.kept.y));
    }
}

TEST_F(CWindowTest, TheLastCreatedWindowIsKeptUntilItGoes)
{
    auto first = WindowAt(100, 100, 48, 48);
    EXPECT_EQ(GetLastCreatedWindow(), first.get());
    auto second = WindowAt(200, 100, 48, 48);
    EXPECT_EQ(GetLastCreatedWindow(), second.get());
    // Destroying a window that is not the last created leaves the record alone; destroying the
    // recorded one clears it, so it does not point at a dead window.
    first.reset();
    EXPECT_EQ(GetLastCreatedWindow(), second.get());
    second.reset();
    EXPECT_EQ(GetLastCreatedWindow(), nullptr);
}

/// Windows painted on a screen of Paper through a fresh window pass.
class CWindowPaintTest : public CWindowTest {
protected:
    explicit CWindowPaintTest(bool rgb565 = false) : CWindowTest(rgb565) {}

    // Two tests call SetUp and TearDown again for each of their cases, on top of the calls the
    // framework makes. Both must therefore bear being run twice in a row, with the span table
    // already made or already deleted.
    void SetUp() override
    {
        CWindowTest::SetUp();
        screen_ = CVideo::GetDrawingImage();
        ASSERT_NE(screen_, nullptr);
        for (std::int32_t y = 0; y < kScreenHeight; ++y) {
            std::uint8_t* row = screen_->LockAt(0, y);
            ASSERT_NE(row, nullptr);
            for (std::int32_t x = 0; x < kScreenWidth; ++x) {
                const std::uint16_t pixel = Paper(x, y);
                // A pixel is two bytes in both layouts, so column x starts at byte 2 * x. Locking
                // each row at its own start spares the loop the pitch.
                std::memcpy(row + 2 * x, &pixel, sizeof(pixel));
            }
            screen_->Unlock();
        }
        CreateSpanTable();
        // The reset gives each row back its one full span. Drawing uses spans up, so without it a
        // window would find only what earlier ones left.
        ResetSpanTable();
    }
    void TearDown() override
    {
        DeleteSpanTable();
        CWindowTest::TearDown();
    }

    /// A window of one colour.
    static std::unique_ptr<CWindow> Plain(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                          std::uint16_t colour)
    {
        auto window = WindowAt(x, y, width, height);
        // The fill covers the whole surface, frame included, so each pixel the window puts on the
        // screen has this one value. It has to follow Create, which makes the surface.
        window->GetSurface()->Fill(colour);
        return window;
    }

    std::uint16_t Screen(std::int32_t x, std::int32_t y) const { return PixelAt(*screen_, x, y); }

    /// The columns of the row whose pixels are no longer the paper, as [first, end) runs.
    std::vector<std::pair<std::int32_t, std::int32_t>> PaintedRuns(std::int32_t y) const
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> runs;
        for (std::int32_t x = 0; x < kScreenWidth; ++x) {
            if (Screen(x, y) == Paper(x, y)) {
                continue;
            }
            // A column that touches the end of the last run lengthens it, and one after a gap
            // opens a new run. Painted columns 100 to 147 thus come out as the one run {100, 148}.
            if (!runs.empty() && runs.back().second == x) {
                runs.back().second = x + 1;
            } else {
                runs.emplace_back(x, x + 1);
            }
        }
        return runs;
    }

    // Spans count bytes, not pixels: start and end are twice the column, the end left out.
    // PaintedRuns counts columns, so the two differ by a factor of 2.
    static std::vector<std::pair<std::int32_t, std::int32_t>> Spans(std::int32_t row)
    {
        std::vector<std::pair<std::int32_t, std::int32_t>> spans;
        for (const SSpan& span : GetRowSpans(row)) {
            spans.emplace_back(span.start, span.end);
        }
        return spans;
    }

    CImage* screen_ = nullptr;
};

TEST_F(CWindowPaintTest, AResetRowIsFreeFromTheFirstPixelToTheLast)
{
    // 2046 is 2 * 1023, so the span ends before column 1023. Rows outside the table, and any row
    // once the table is deleted, read as having no free span.
    EXPECT_EQ(Spans(0), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2046}}));
    EXPECT_EQ(Spans(kSpanRows - 1), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 2046}}));
    EXPECT_TRUE(Spans(kSpanRows).empty());
    EXPECT_TRUE(Spans(-1).empty());
    DeleteSpanTable();
    EXPECT_TRUE(Spans(0).empty());
}

TEST_F(CWindowPaintTest, EachWayAWindowMeetsAFreeSpan)
{
    using Runs = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Case {
        const char* name;
        std::int32_t x;
        std::int32_t width;
        Runs spans;   ///< the row's free spans afterwards, in bytes
        Runs painted; ///< the columns painted
    };
    // The row holds the spans (200, 400) and (500, 600): pixels 100 to 199 and 250 to 299.
    const Case cases[] = {
        {"inside: split in two", 110, 24, {{200, 220}, {268, 400}, {500, 600}}, {{110, 134}}},
        {"over the end", 190, 24, {{200, 380}, {500, 600}}, {{190, 200}}},
        {"up to the end", 176, 24, {{200, 352}, {500, 600}}, {{176, 200}}},
        {"from the end on", 200, 24, {{200, 400}, {500, 600}}, {}},
        {"over the start", 90, 24, {{228, 400}, {500, 600}}, {{100, 114}}},
        {"from the start", 100, 24, {{248, 400}, {500, 600}}, {{100, 124}}},
        {"before the start", 76, 24, {{200, 400}, {500, 600}}, {}},
        {"over the whole span", 100, 104, {{500, 600}}, {{100, 200}}},
        {"over both", 96, 208, {}, {{100, 200}, {250, 300}}},
    };
    constexpr std::int32_t kRow = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The row's spans are put in after SetUp, whose reset would free the whole row again. The
        // row is the window's topmost, so the one below it shows what the same window does to a
        // full span.
        std::vector<SSpan> row = {{200, 400}, {500, 600}};
        SwapRowSpans(kRow, row);
        const auto window = Plain(c.x, kRow, c.width, 24, 0x1234);
        EXPECT_EQ(window->Draw(0), 0);
        // Both images must come out unlocked in each case, also in those where the row had nothing
        // free under the window.
        EXPECT_FALSE(screen_->IsLocked());
        EXPECT_FALSE(window->GetSurface()->IsLocked());
        EXPECT_EQ(Spans(kRow), c.spans);
        EXPECT_EQ(PaintedRuns(kRow), c.painted);
        // The rows below are still free across the screen.
        EXPECT_EQ(Spans(kRow + 1), (Runs{{0, 2 * c.x}, {2 * (c.x + window->GetWidth()), 2046}}));
        TearDown();
    }
}

TEST_F(CWindowPaintTest, WindowsSideBySideAndOneRightOfThemAreAllPainted)
{
    const auto left = Plain(100, 200, 48, 48, 0x1111);
    const auto middle = Plain(200, 200, 48, 48, 0x2222);
    const auto right = Plain(400, 220, 48, 48, 0x3333);
    // The second and third windows meet rows already cut by those before them. Row 230 crosses all
    // three, so a search that stopped at the first gap would leave a window unpainted there.
    left->Draw(0);
    middle->Draw(0);
    right->Draw(0);
    EXPECT_EQ(Screen(100, 200), 0x1111);
    EXPECT_EQ(Screen(147, 247), 0x1111);
    EXPECT_EQ(Screen(200, 200), 0x2222);
    EXPECT_EQ(Screen(247, 247), 0x2222);
    EXPECT_EQ(Screen(400, 230), 0x3333);
    EXPECT_EQ(Screen(447, 267), 0x3333);
    EXPECT_EQ(PaintedRuns(230), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 148}, {200, 248}, {400, 448}}));
}

TEST_F(CWindowPaintTest, AWindowPaintedFirstStaysInFrontOfTheNext)
{
    const auto front = Plain(200, 100, 48, 48, 0x1111);
    const auto back = Plain(100, 80, 296, 96, 0x2222);
    // Windows are painted front to back. The front one takes bytes 400 to 496 out of its rows, so
    // the back one can only fill the spans left on either side. Drawing them the other way round
    // would hide the front one.
    front->Draw(0);
    back->Draw(0);
    EXPECT_EQ(Screen(210, 120), 0x1111);
    EXPECT_EQ(Screen(150, 120), 0x2222);
    EXPECT_EQ(Screen(300, 120), 0x2222);
    EXPECT_EQ(Screen(210, 90), 0x2222); // above the front one
    EXPECT_EQ(PaintedRuns(120), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 396}}));
    // A third behind both, over the same rows, shows nowhere they lie.
    const auto hidden = Plain(120, 110, 48, 48, 0x3333);
    hidden->Draw(0);
    EXPECT_EQ(Screen(130, 120), 0x2222);
    // The back window covers columns 100 to 395, so (0, 200) and (792, 2046) remain in the row.
    // The hidden window lies wholly between them and changes neither.
    EXPECT_TRUE(Spans(120).size() == 2);
}

TEST_F(CWindowPaintTest, TheLastRowAndColumnAreNeverPainted)
{
    // The sizes round to 1096 by 800, so the window reaches past all four sides of the screen. It
    // is clipped to columns 0 to 1022 and rows 0 to 766.
    const auto window = Plain(-16, -16, 1100, 800, 0x1234);
    window->Draw(0);
    EXPECT_EQ(Screen(0, 0), 0x1234);
    EXPECT_EQ(Screen(1022, 766), 0x1234);
    EXPECT_EQ(Screen(1023, 100), Paper(1023, 100));
    EXPECT_EQ(Screen(100, 767), Paper(100, 767));
    EXPECT_EQ(Screen(1023, 767), Paper(1023, 767));
    EXPECT_TRUE(Spans(0).empty());
}

TEST_F(CWindowPaintTest, AWindowAboveOrBelowTheScreenDrawsNothing)
{
    struct Case {
        std::int32_t y;
        bool drawn;
    };
    // A window from the last row down, or ending at the first, is off the screen; its
    // shadow reaches eight rows past it.
    const Case cases[] = {{767, false}, {766, true}, {-48, false}, {-47, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        SetUp();
        // The child writes to this log when it is destroyed as well, so the log is declared before
        // the window that owns the child and outlives it.
        std::vector<std::string> log;
        const auto window = Plain(300, c.y, 48, 48, 0x1234);
        window->SetShadow(true);
        window->GetChildren()->Append(new RecordingDrawable("child", log));
        EXPECT_EQ(window->Draw(5), 0);
        // Rows 0 and 766 would show the window itself. Row 3 would show the shadow of the window
        // at -48, which falls on rows 0 to 7 if it is drawn at all.
        const bool painted = !PaintedRuns(c.y < 0 ? 0 : 766).empty() || !PaintedRuns(c.y < 0 ? 3 : 760).empty();
        EXPECT_EQ(painted, c.drawn);
        // Draw hands its argument on to the children, hence the 5 in the log. Off the screen the
        // children are not drawn either.
        EXPECT_EQ(log, c.drawn ? std::vector<std::string>{"draw child 5"} : std::vector<std::string>{});
        TearDown();
    }
}

TEST_F(CWindowPaintTest, TheShadowDarkensBelowAndLeftWhateverTheSpans)
{
    const auto window = Plain(300, 200, 96, 48, 0x1234);
    window->SetShadow(true);
    // Nothing is free: the shadow is drawn all the same.
    for (std::int32_t row = 0; row < kSpanRows; ++row) {
        std::vector<SSpan> none;
        SwapRowSpans(row, none);
    }
    window->Draw(0);
    // Shifting right halves all three channels at once, and the mask 0x3DEF clears the bit each
    // would receive from its neighbour. The paper at (292, 208) is 0x928C, which shifts to 0x4946
    // and masks to 0x0946.
    const auto half = [](std::uint16_t pixel) { return static_cast<std::uint16_t>((pixel >> 1) & 0x3DEF); };
    // (x - 8, y + 8, x, y + height + 8) and (x, y + height, x + width - 8, y + height + 8).
    EXPECT_EQ(Screen(292, 208), half(Paper(292, 208)));
    EXPECT_EQ(Screen(299, 255), half(Paper(299, 255)));
    EXPECT_EQ(Screen(292, 207), Paper(292, 207));
    EXPECT_EQ(Screen(300, 248), half(Paper(300, 248)));
    EXPECT_EQ(Screen(387, 255), half(Paper(387, 255)));
    EXPECT_EQ(Screen(388, 250), Paper(388, 250));
    EXPECT_EQ(Screen(300, 210), Paper(300, 210)); // the window itself: no span was free
}

TEST_F(CWindowPaintTest, CreatingAgainStartsAfresh)
{
    std::vector<std::string> log;
    const auto window = Plain(300, 200, 96, 48, 0x1234);
    window->SetShadow(true);
    window->GetChildren()->Append(new RecordingDrawable("old", log));
    // The window was opened with the button up and so is following. Only then does the second
    // Create, made with the button down, show that it sets the state anew.
    ASSERT_TRUE(window->IsDragging());
    Mouse(0, 0, true);
    const CPoint place{300, 200};
    window->Create(&place, 48, 48, kSmall);
    // The window owns its children, and a second Create destroys them before anything new is
    // added.
    EXPECT_EQ(log, std::vector<std::string>{"gone old"});
    EXPECT_EQ(window->GetChildren()->GetCount(), 0u);
    EXPECT_FALSE(window->IsDragging());
    EXPECT_EQ(window->GetSurface()->GetWidth(), 48);
    window->Draw(0);
    EXPECT_EQ(Screen(292, 220), Paper(292, 220)); // no shadow
}

/// The see-through colour in both pixel layouts.
class CWindowSeeThroughTest : public CWindowPaintTest, public ::testing::WithParamInterface<bool> {
protected:
    CWindowSeeThroughTest() : CWindowPaintTest(GetParam()) {}
};

TEST_P(CWindowSeeThroughTest, APixelOf35ShowsAQuarterOfWhatLiesBeneath)
{
    const bool rgb565 = GetParam();
    const auto window = Plain(100, 100, 48, 48, 0x1234);
    // 35 keeps its top bits: 35 / 8 = 4 in a 5-bit channel and 35 / 4 = 8 in the 6-bit green of
    // RGB565. The key is 0x1084 in one layout and 0x2104 in the other.
    const std::uint16_t key = rgb565 ? (4 << 11) | (8 << 5) | 4 : (4 << 10) | (4 << 5) | 4;
    ASSERT_EQ(CVideo::MakeColor(35, 35, 35), key);
    SetPixelAt(*window->GetSurface(), 10, 20, key);
    window->Draw(0);
    // MakeColor(63, 63, 63): 7 of red, 15 (565) or 7 of green, 7 of blue.
    const std::uint16_t mask = rgb565 ? 0x39E7 : 0x1CE7;
    // The window's pixel (10, 20) lies at (110, 120) on the screen. Two shifts quarter the
    // channels and the mask drops the bits that crossed over: the paper 0x891A shifts to 0x2246,
    // leaving 0x0046 in RGB555 and 0x2046 in RGB565.
    EXPECT_EQ(Screen(110, 120), (Paper(110, 120) >> 2) & mask);
    EXPECT_EQ(Screen(111, 120), 0x1234);
}

INSTANTIATE_TEST_SUITE_P(PixelLayouts, CWindowSeeThroughTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "RGB565" : "RGB555"; });

TEST_F(CWindowTest, AHeldButtonDragsTheWindowByItsGripAndKeepsItOnTheScreen)
{
    // The button is down while the window opens, so any following seen later comes from the press
    // and not from the opening.
    Mouse(0, 0, true);
    const auto window = WindowAt(100, 100, 96, 96);
    EXPECT_FALSE(window->IsDragging()); // opened while the button is down
    Mouse(110, 120, true);
    CTQInputEvent press = Input(CTQEVT_MOUSELBDOWN, 110, 120);
    EXPECT_EQ(window->HandleEvent(&press), 2);
    EXPECT_TRUE(window->IsDragging());
    struct Case {
        CPoint mouse;
        CPoint place;
    };
    // The press at (110, 120) grips the window 10 right of and 20 below its corner, so its place
    // is the mouse less (10, 20). At (1020, 760) that would be (1010, 740), held at (927, 671),
    // where 927 + 96 - 1 = 1022. The last row shows that the grip survives the limit: one pixel
    // back and the window follows at once.
    const Case cases[] = {
        {{400, 300}, {390, 280}},
        {{5, 5}, {0, 0}},
        {{1020, 760}, {927, 671}}, // right edge at most 1022, bottom at most 766
        {{937, 691}, {927, 671}},
        {{936, 690}, {926, 670}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mouse.x) + ", " + std::to_string(c.mouse.y));
        Mouse(c.mouse.x, c.mouse.y, true);
        CTQInputEvent held = Input(CTQEVT_MOUSELBHELD, c.mouse.x, c.mouse.y);
        EXPECT_EQ(window->HandleEvent(&held), 3);
        EXPECT_EQ(XY(*window), std::make_pair(c.place.x, c.place.y));
    }
    // Let go over the window: it stops following even before the button reads as up.
    Mouse(950, 700, true);
    CTQInputEvent up = Input(CTQEVT_MOUSELBUP, 950, 700);
    EXPECT_EQ(window->HandleEvent(&up), 3);
    EXPECT_FALSE(window->IsDragging());
    CTQInputEvent stillHeld = Input(CTQEVT_MOUSELBHELD, 950, 700);
    EXPECT_EQ(window->HandleEvent(&stillHeld), 0);
    EXPECT_EQ(XY(*window), std::make_pair(926, 670));
    // Let go: the window stays and follows no more.
    Mouse(500, 500, false);
    CTQInputEvent release = Input(CTQEVT_MOUSELBUP, 500, 500);
    // The answer is 0 because (500, 500) is outside the window, which now starts at (926, 670).
    EXPECT_EQ(window->HandleEvent(&release), 0);
    EXPECT_FALSE(window->IsDragging());
    Mouse(600, 600, true);
    CTQInputEvent held = Input(CTQEVT_MOUSELBHELD, 600, 600);
    EXPECT_EQ(window->HandleEvent(&held), 0);
    EXPECT_EQ(XY(*window), std::make_pair(926, 670));
}

TEST_F(CWindowTest, TheMouseInsideIsTakenAndAPressRaises)
{
    struct Case {
        std::uint32_t type;
        CPoint mouse;
        bool held;
        int answer;
        bool dragging;
    };
    // The window covers (200, 100) to (296, 196), edges included.
    const Case cases[] = {
        {CTQEVT_MOUSELBDOWN, {200, 100}, true, 2, true},
        {CTQEVT_MOUSELBDOWN, {296, 196}, true, 2, true},
        {CTQEVT_MOUSELBDOWN, {297, 150}, true, 0, false},
        {CTQEVT_MOUSELBDOWN, {250, 99}, true, 0, false},
        {CTQEVT_MOUSELBDOWN, {250, 150}, false, 2, false},
        {CTQEVT_MOUSELBUP, {250, 150}, true, 3, false},
        {CTQEVT_MOUSEMOVE, {250, 150}, false, 3, false},
        {CTQEVT_MOUSEMOVE, {199, 150}, false, 0, false},
        {CTQEVT_MOUSELBDOUBLECLICK, {250, 150}, false, 3, false},
        {CTQEVT_MOUSERBUP, {250, 150}, false, 0, false},
        {CTQEVT_KEYUP, {250, 150}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.mouse.x) + ", " + std::to_string(c.mouse.y));
        // Opened with the button up, the window would follow from the start and the dragging
        // column would say nothing about the event.
        Mouse(0, 0, true);
        const auto window = WindowAt(200, 100, 96, 96);
        Mouse(c.mouse.x, c.mouse.y, c.held);
        CTQInputEvent event = Input(c.type, c.mouse.x, c.mouse.y);
        EXPECT_EQ(window->HandleEvent(&event), c.answer);
        EXPECT_EQ(window->IsDragging(), c.dragging);
    }
}

TEST_F(CWindowTest, AWindowOpenedWithTheButtonUpFollowsUntilItsFirstEvent)
{
    const auto window = WindowAt(200, 100, 96, 96);
    EXPECT_TRUE(window->IsDragging());
    CTQInputEvent move = Input(CTQEVT_MOUSEMOVE, 0, 0);
    // The answer is 0 since (0, 0) is outside the window, but an event that finds the button up
    // ends the following wherever the mouse is.
    EXPECT_EQ(window->HandleEvent(&move), 0);
    EXPECT_FALSE(window->IsDragging());
}

TEST_F(CWindowTest, CloseAllAnswersOneAndTheChildrenSeeTheRestFirst)
{
    std::vector<std::string> log;
    Mouse(0, 0, true);
    const auto window = WindowAt(200, 100, 96, 96);
    // The window owns the child from the Append on; this pointer is kept only to change the
    // child's answer, which begins as 3.
    auto* child = new RecordingDrawable("button", log, 3);
    window->GetChildren()->Append(child);

    CTQInputEvent close = Input(CTQEVT_CLOSEALLWINDOWS);
    EXPECT_EQ(window->HandleEvent(&close), 1);
    // The close request is answered before the children are asked, so the child's log stays empty.
    EXPECT_TRUE(log.empty());

    // The child takes the press: the window neither rises nor starts to follow.
    Mouse(250, 150, true);
    CTQInputEvent press = Input(CTQEVT_MOUSELBDOWN, 250, 150);
    EXPECT_EQ(window->HandleEvent(&press), 3);
    EXPECT_EQ(log, std::vector<std::string>{"event button"});
    EXPECT_FALSE(window->IsDragging());

    // A child that takes nothing leaves the press to the window.
    child->onEvent = [] { return 0; };
    EXPECT_EQ(window->HandleEvent(&press), 2);
    EXPECT_TRUE(window->IsDragging());

    // Taken by the child with the button up: the window stops following.
    child->onEvent = [] { return 3; };
    Mouse(250, 150, false);
    CTQInputEvent release = Input(CTQEVT_MOUSELBUP, 250, 150);
    EXPECT_EQ(window->HandleEvent(&release), 3);
    // The child's 3 is passed on as the window's answer, yet the button state is still looked at,
    // so a child taking the release cannot leave the window stuck to the mouse.
    EXPECT_FALSE(window->IsDragging());
}

TEST_F(CWindowTest, WindowCoordinatesMoveTheInputAndTheMouseByTheCorner)
{
    const auto window = WindowAt(200, 100, 96, 96);
    Mouse(250, 130, false);
    CTQInputEvent move = Input(CTQEVT_MOUSEMOVE, 250, 130);
    CTQInputEvent close = Input(CTQEVT_CLOSEALLWINDOWS, 250, 130);

    window->ToWindowCoordinates(&move);
    window->ToWindowCoordinates(&close);
    EXPECT_EQ(std::make_pair(move.Get(CTQInputEventData::x), move.Get(CTQInputEventData::y)), std::make_pair(50, 30));
    EXPECT_EQ(std::make_pair(close.Get(CTQInputEventData::x), close.Get(CTQInputEventData::y)),
              std::make_pair(250, 130)); // no input: its fields are not a point
    // Two events went through, but the mouse moved by (200, 100) only once: the close request
    // shifts neither its own fields nor the mouse. Moved twice, the mouse would read (-150, -70).
    EXPECT_EQ(std::make_pair(CInput::GetMousePosition().x, CInput::GetMousePosition().y), std::make_pair(50, 30));

    // The way back undoes the same shift. The mouse position is shared, so leaving this out would
    // show later readers a mouse that is off by the window's corner.
    window->ToScreenCoordinates(&move);
    EXPECT_EQ(std::make_pair(move.Get(CTQInputEventData::x), move.Get(CTQInputEventData::y)), std::make_pair(250, 130));
    EXPECT_EQ(std::make_pair(CInput::GetMousePosition().x, CInput::GetMousePosition().y), std::make_pair(250, 130));
}

} // namespace
