/** @file CFrontCreditsTest.cpp Tests of the credits page: the lines the file gives and their fonts, the rows rising a pixel a frame, the blank row between rounds, and leaving with the display restored. */
#include "frontend/CFrontCredits.h"

#include "support/ButtonFixture.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr TestColour kBack = {24, 16, 8};
constexpr TestColour kBar = {96, 72, 40};
constexpr std::int32_t kPlainLine = 14;

class FrontCreditsTest : public ButtonFixture {
protected:
    FrontCreditsTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\arial8.bmp", 4, 10);
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 6, kPlainLine);
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 6, 16);
        LoadBlockFont("gfx\\fonts\\Lafayette30.bmp", 10, 20);
        LoadBlockFont("gfx\\fonts\\Lafayette36.bmp", 12, 24);
        // Narrower than the screen, so that the black under it shows at its right.
        folder_.Write("gfx/interface/frontend/credits/back.bmp", FlatBitmap(600, 440, kBack));
        folder_.Write("gfx/interface/frontend/credits/bar.bmp", FlatBitmap(640, 20, kBar));
    }
    void WriteCredits(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        folder_.Write("db/credits.txt", text);
    }
    /// The rows of the page: each row's text and the name of its font.
    static std::vector<std::pair<std::string, std::string>> Rows(const CFrontCredits& page)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        for (CNewListBoxEntry* entry : page.GetText()) {
            const auto& row = dynamic_cast<const CNewListBoxString&>(*entry);
            rows.emplace_back(row.GetFullText(), row.GetFont()->GetName());
        }
        return rows;
    }
    static int Tick(CFrontCredits& page)
    {
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return page.HandleEvent(tick.get());
    }
    /// The page past its start-up events.
    static void Settle(CFrontCredits& page)
    {
        for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
            Tick(page);
        }
    }
};

TEST_F(FrontCreditsTest, TheFileGivesItsLinesInTheFontsTheirMarksName)
{
    const std::string plain = "gfx\\fonts\\proforma12.bmp";
    using RowList = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        RowList rows;
    };
    const Case cases[] = {
        {"every mark",
         {"- a comment", "#3Title", "plain line", "#2-", "after bold", "next plain", "!", "#0small", "#4big",
          "#1one", "#7seven", "-", "-END", "never shown"},
         {{"Title", "gfx\\fonts\\Lafayette30.bmp"},
          {"plain line", plain},
          {"after bold", "gfx\\fonts\\proformaB12.bmp"},
          {"next plain", plain},
          {"!", plain},
          {"small", "gfx\\fonts\\arial8.bmp"},
          {"big", "gfx\\fonts\\Lafayette36.bmp"},
          {"one", plain},
          {"seven", plain}}},
        {"no end mark: read to the end, each line once", {"first", "#3second"},
         {{"first", plain}, {"second", "gfx\\fonts\\Lafayette30.bmp"}}},
    };
    {
        CFrontCredits missing(nullptr);
        EXPECT_TRUE(Rows(missing).empty()) << "no credits file";
    }
    for (const Case& c : cases) {
        WriteCredits(c.lines);
        CFrontCredits page(nullptr);
        EXPECT_EQ(Rows(page), c.rows) << c.what;
    }

    // A line of 300 characters keeps the 255 that fill its room; the "-END" past them
    // belongs to it and is no line of its own.
    WriteCredits({"xxxx " + std::string(245, 'x') + " abcdefgh-END" + std::string(37, 'y'), "last"});
    CFrontCredits page(nullptr);
    const RowList rows = Rows(page);
    std::string text;
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        text += rows[k].first;
    }
    EXPECT_EQ(text, "xxxx " + std::string(245, 'x') + " abcd");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().first, "last");
}

TEST_F(FrontCreditsTest, TheRowsRiseFromTheBottomEdgeAPixelAFrameWithAGapForASpacer)
{
    WriteCredits({"AAAA", "!", "CCCC"});
    CFrontCredits page(nullptr);
    ASSERT_EQ(page.GetText().GetCount(), 3u);
    for (std::int32_t slot = 0; slot < CFrontCredits::kSlots; ++slot) {
        EXPECT_EQ(page.GetSlot(slot), page.GetBlankRow()) << slot;
    }
    CNewListBoxEntry* first = page.GetText().GetHead()->data;
    CNewListBoxEntry* spacer = page.GetText().GetHead()->next->data;
    CNewListBoxEntry* third = page.GetText().GetHead()->next->next->data;

    // The rows that come into the newest slot, in turn: the three rows, one blank, the
    // first again.
    Settle(page);
    std::vector<const CNewListBoxEntry*> entering;
    std::vector<std::int32_t> firstRowY;
    for (std::int32_t tick = 0; tick < 5 * kPlainLine; ++tick) {
        const CNewListBoxEntry* before = page.GetSlot(39);
        EXPECT_EQ(Tick(page), 0);
        if (page.GetSlot(39) != before || tick == 0) {
            entering.push_back(page.GetSlot(39));
        }
        page.Draw(0);
        if (page.GetSlot(38) == first) {
            firstRowY.push_back(first->GetY());
        }
    }
    EXPECT_EQ(entering, (std::vector<const CNewListBoxEntry*>{first, spacer, third, page.GetBlankRow(), first}));
    // Once it has a row below it, the first row stands with its top on the bottom edge
    // and then goes up a pixel every frame.
    ASSERT_FALSE(firstRowY.empty());
    EXPECT_EQ(firstRowY.front(), 479);
    for (std::size_t k = 1; k < firstRowY.size(); ++k) {
        EXPECT_EQ(firstRowY[k], firstRowY[k - 1] - 1) << k;
    }

    // Run on until the first row (its highest copy on the screen) stands at 300: the
    // spacer's line below it is empty, the third row follows under it.
    WriteCredits({"AAAA", "!", "CCCC"});
    CFrontCredits again(nullptr);
    Settle(again);
    for (std::int32_t tick = 0; tick < 400; ++tick) {
        Tick(again);
        again.Draw(0);
        if (again.GetText().GetHead()->data->GetY() == 300) {
            break;
        }
    }
    CImage* screen = CVideo::GetDrawingImage();
    CNewListBoxEntry* top = again.GetText().GetHead()->data;
    ASSERT_EQ(top->GetY(), 300);
    const std::uint16_t text = CVideo::MakeColor(240, 220, 176);
    EXPECT_EQ(PixelAt(*screen, 0, 300), text);
    EXPECT_EQ(PixelAt(*screen, 23, 313), text);
    EXPECT_EQ(PixelAt(*screen, 24, 313), kBack.Packed());
    EXPECT_EQ(PixelAt(*screen, 0, 299), kBack.Packed());
    for (std::int32_t y = 314; y < 328; ++y) {
        EXPECT_EQ(PixelAt(*screen, 0, y), kBack.Packed()) << y; // the spacer is not drawn
    }
    EXPECT_EQ(PixelAt(*screen, 0, 328), text);
    // The bars over the top and bottom edge, black beside the back picture.
    EXPECT_EQ(PixelAt(*screen, 0, 0), kBar.Packed());
    EXPECT_EQ(PixelAt(*screen, 639, 479), kBar.Packed());
    EXPECT_EQ(PixelAt(*screen, 639, 460), kBar.Packed());
    EXPECT_EQ(PixelAt(*screen, 599, 459), kBack.Packed());
    EXPECT_EQ(PixelAt(*screen, 600, 459), 0);
}

TEST_F(FrontCreditsTest, AnyKeyOrLeftReleaseAfterTheFirstFiveEventsLeavesWith1024x768)
{
    WriteCredits({"AAAA"});
    for (const std::uint32_t type : {CTQEVT_KEYUP, CTQEVT_MOUSELBUP}) {
        {
            CFrontCredits page(nullptr);
            EXPECT_EQ(CVideo::GetWidth(), 640) << type;
            EXPECT_EQ(CVideo::GetHeight(), 480) << type;
            for (std::uint32_t n = 0; n < CFrontEndPageBase::kStartUpEvents; ++n) {
                EXPECT_EQ(page.HandleEvent(Input(type, 10, 10).get()), 3) << type << ", event " << n;
            }
            EXPECT_EQ(CVideo::GetWidth(), 640) << type;
            EXPECT_EQ(page.HandleEvent(Input(CTQEVT_MOUSELBDOWN, 10, 10).get()), 0) << type;
            EXPECT_EQ(page.HandleEvent(Input(type, 10, 10).get()), 1) << type;
            EXPECT_FALSE(page.IsForward()) << type;
            EXPECT_EQ(CVideo::GetWidth(), 1024) << type;
            EXPECT_EQ(CVideo::GetHeight(), 768) << type;
        }
        // Gone, the page leaves the display as it found it.
        EXPECT_EQ(CVideo::GetWidth(), 1024) << type;
    }
}

} // namespace
