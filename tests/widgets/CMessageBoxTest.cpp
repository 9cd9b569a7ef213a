/** @file CMessageBoxTest.cpp Tests of the plain notice: its size by the wrapped body, its OK button, its countdown and the events that close it. */
#include "widgets/CMessageBox.h"

#include "MessageBoxFixture.h"

#include "widgets/CTQOKButton.h"

#include <string>

namespace {

using namespace message_box_test;

/// A notice that says when it is deleted.
class WatchedNotice : public CMessageBox {
public:
    // The notice keeps a reference to the caller's flag, so the flag must be declared before the
    // notice and outlive it.
    WatchedNotice(bool& gone, const char* body, std::int32_t seconds) : CMessageBox("Head", body, seconds), gone_(gone)
    {
    }
    // Closing a notice deletes it, so a test learns of the closing from this flag and must not
    // touch its pointer afterwards.
    ~WatchedNotice() override { gone_ = true; }

private:
    bool& gone_;
};

class CMessageBoxTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the texts the OK button's caption comes from are added
        // on top of it.
        MessageBoxFixture::SetUp();
        Texts({{"OK", "OK"}});
    }
    /// A mouse move far from every notice, through the interface.
    static void MoveAway() { Route(Input(CTQEVT_MOUSEMOVE, 1000, 760).get()); }
};

TEST_F(CMessageBoxTest, ANoticeIs364WideInWholeTilesAndAsHighAsItsBodyWrappedAt300Pixels)
{
    // The body's characters are 6 pixels wide: 50 fill a 300-pixel line. The height asked
    // is (lines + 1) x 14 + 80, and the window keeps whole 16-pixel tiles of it: 364
    // wide asked is 352.
    const struct {
        std::size_t characters;
        // For 51 characters there are two lines: (2 + 1) x 14 + 80 = 122, cut to seven tiles, 112.
        // An empty body counts no line at all: 14 + 80 = 94, cut to 80.
        std::int32_t height;
    } cases[] = {{0, 80}, {1, 96}, {50, 96}, {51, 112}, {101, 128}};
    for (const auto& c : cases) {
        const std::string body(c.characters, 'x');
        auto* notice = new CMessageBox("Head", body.c_str(), CMessageBox::kLongSeconds);
        EXPECT_EQ(notice->GetWidth(), 352) << c.characters;
        EXPECT_EQ(notice->GetHeight(), c.height) << c.characters;
        auto* bare = new CMessageBox(body.c_str(), CMessageBox::kLongSeconds);
        EXPECT_EQ(bare->GetHeight(), c.height) << "without a header, " << c.characters;
    }
}

TEST_F(CMessageBoxTest, TheOkButtonIsCentredEightPixelsAboveTheBottomAndTakesClicksOnTheScreen)
{
    bool gone = false;
    auto* notice = new WatchedNotice(gone, "Body", CMessageBox::kLongSeconds);
    notice->Draw(0);
    const CTQOKButton& ok = *notice->GetOkButton();
    const std::int32_t width = ButtonWidth(2); // "OK" in the bold font
    ASSERT_EQ(ok.GetFrameWidth(), width);
    EXPECT_EQ(ok.GetX(), notice->GetX() + notice->GetWidth() / 2 - width / 2);
    EXPECT_EQ(ok.GetY(), notice->GetY() + notice->GetHeight() - kButtonHeight - 8);
    EXPECT_EQ(ok.GetHotkey(), 13);
    MoveAway();
    EXPECT_FALSE(gone);
    // The point is copied out now because the button goes with its notice, and the reference to it
    // dangles after the click.
    const std::int32_t x = ok.GetX() + 2;
    const std::int32_t y = ok.GetY() + 2;
    // The shared input state is set along with each event, so that the polled pointer and button
    // agree with the event routed.
    GetInputState().current = CPoint{x, y};
    GetInputState().leftButtonDown = true;
    Route(Input(CTQEVT_MOUSELBDOWN, x, y).get());
    GetInputState().leftButtonDown = false;
    Route(Input(CTQEVT_MOUSELBUP, x, y).get());
    EXPECT_TRUE(gone);
}

TEST_F(CMessageBoxTest, TheBodyAndTheOkButtonAreDrawnOnTheNoticesPicture)
{
    auto* empty = new CMessageBox("Head", "", CMessageBox::kLongSeconds);
    auto* full = new CMessageBox("Head", "xxxxxxxx", CMessageBox::kLongSeconds);
    // The body's first row lies under the title row, from x 16 on.
    bool differs = false;
    // Only the top three line heights are compared, across the width of eight characters; the scan
    // ends after the first row with a difference.
    for (std::int32_t y = 0; y < 3 * kLineHeight && !differs; ++y) {
        for (std::int32_t x = 16; x < 16 + 8 * kPlainGlyph; ++x) {
            differs = differs || PixelAt(*empty->GetSurface(), x, y) != PixelAt(*full->GetSurface(), x, y);
        }
    }
    EXPECT_TRUE(differs) << "the body's characters are on the picture";

    EXPECT_EQ(full->Draw(0), 0);
    const CTQOKButton& ok = *full->GetOkButton();
    // The button's place is in screen coordinates while the picture starts at 0, 0, so the
    // notice's own corner is taken off.
    const std::int32_t left = ok.GetX() - full->GetX();
    const std::int32_t top = ok.GetY() - full->GetY();
    EXPECT_EQ(PixelAt(*full->GetSurface(), left, top), kButtonLeft.Packed());
    EXPECT_EQ(PixelAt(*full->GetSurface(), left + kButtonEnd, top + kButtonHeight - 1), kButtonCentre.Packed());
}

TEST_F(CMessageBoxTest, APressInsideANoticeRaisesItAsAnyWindow)
{
    auto* notice = new CMessageBox("Head", "Body", CMessageBox::kLongSeconds);
    GetInputState().current = CPoint{notice->GetX() + 5, notice->GetY() + 5};
    GetInputState().leftButtonDown = true;
    EXPECT_EQ(notice->HandleEvent(Input(CTQEVT_MOUSELBDOWN, notice->GetX() + 5, notice->GetY() + 5).get()), 2);
    // The input state outlives the event, so the button is released again here.
    GetInputState().leftButtonDown = false;
}

TEST_F(CMessageBoxTest, AFourSecondNoticeClosesAtTheFirstEvent280TicksOnAndEnterClosesOneAtOnce)
{
    bool gone = false;
    new WatchedNotice(gone, "Soon gone", 4);
    // Four seconds at 70 ticks each are 280. Passing ticks alone closes nothing: the age is looked
    // at when an event arrives, hence the move after each wait.
    PassTicks(279);
    MoveAway();
    EXPECT_FALSE(gone) << "a tick early";
    PassTicks(1);
    EXPECT_FALSE(gone) << "no event, no closing";
    MoveAway();
    EXPECT_TRUE(gone);

    bool struck = false;
    new WatchedNotice(struck, "Long lived", CMessageBox::kLongSeconds);
    // This move shows that an ordinary event leaves the long-lived notice open, so the closing
    // below is the key's doing.
    MoveAway();
    EXPECT_FALSE(struck);
    Route(Key(13).get());
    EXPECT_TRUE(struck);
}

TEST_F(CMessageBoxTest, ANoticeThatExpiresOnADayEventLeavesTheCountriesTheirDay)
{
    bool gone = false;
    new WatchedNotice(gone, "Expiring", 4);
    PassTicks(280);
    auto day = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_DAY, kSystemId);
    // The same call both deletes the notice and returns 0, so expiring does not use up the event
    // that triggered it.
    EXPECT_EQ(GetSystemReceivers().gameInterface(day.get()), 0) << "the day goes on to the countries";
    EXPECT_TRUE(gone);
}

TEST_F(CMessageBoxTest, ABoxWithoutTextTakesItsSizeAndPlaceInSmallTilesAndLives666Seconds)
{
    bool gone = false;
    class WatchedBare : public CMessageBox {
    public:
        // The width tells the tile size: 203 cut to whole 8-pixel tiles is 200, where 16-pixel
        // ones would give 192. The height, 100 cut to 96, would be the same with either.
        explicit WatchedBare(bool& gone) : CMessageBox(203, 100, CPoint{40, 60}), gone_(gone) {}
        ~WatchedBare() override { gone_ = true; }

    private:
        // A class local to a function cannot use that function's variables, so the flag is handed
        // in by reference.
        bool& gone_;
    };
    auto* bare = new WatchedBare(gone);
    EXPECT_EQ(bare->GetWidth(), 200);
    EXPECT_EQ(bare->GetHeight(), 96);
    EXPECT_EQ(bare->GetX(), 40);
    EXPECT_EQ(bare->GetY(), 60);
    // One tick short of 666 x 70 = 46620, the move must still find the box open; the next tick and
    // move close it.
    PassTicks(666 * 70 - 1);
    MoveAway();
    EXPECT_FALSE(gone);
    PassTicks(1);
    MoveAway();
    EXPECT_TRUE(gone);
}

} // namespace
