/** @file CCharacterListBoxTest.cpp Tests of the character lines and their list box: the line's size and strict edges, what it draws, its colour under the pointer, the click told to the owner, and the tooltips. */
#include "widgets/CCharacterListBox.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "drawing/CImage.h"
#include "drawing/CPaletteDB.h"
#include "graphics/CFontDB.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"
#include "realm/CDynasty.h"
#include "realm/CTitle.h"
#include "realm/CTitleHolding.h"
#include "support/BlockFileTest.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"
#include "widgets/CCharacterListBoxEntry.h"
#include "widgets/CCharacterListOwner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A single non-zero grey fills the whole portrait picture, so whichever pixel of the portrait is
// sampled must equal PortraitColour(), and it can't be mistaken for the black ground.
constexpr std::uint8_t kPortraitGrey = 200;
// The number has to agree with the text key PROV5, which supplies "Aldmoor" in the expected title
// line.
constexpr std::int32_t kCounty = 5;

/// Remembers the box's clicked line each time the box calls.
class RecordingOwner : public CCharacterListOwner {
public:
    // The clicked entry is read during the call itself, so the test passes only if the box stores
    // the entry before it tells its owner. The null check covers the time before the test has
    // filled in box.
    void OnSelectionChanged() override { clicked.push_back(box != nullptr ? box->GetClickedEntry() : nullptr); }

    // Borrowed. It is set after construction, because the box's constructor already needs the
    // address of this owner.
    CCharacterListBox* box = nullptr;
    std::vector<CNewListBoxEntry*> clicked;
};

/// A 320 x 128 display; the two fonts of the lines as blocks, the bold one 3 pixels a
/// glyph and the plain one 2, both 10 high; boys' portraits (the generic picture, one grey);
/// the dynasty "Ulfing" (12, 40); the county 5 "Aldmoor"; today is 1 May 1100.
class CharacterListTest : public BlockFileTest {
protected:
    // The order counts: the texts, palette, portrait and font files are written into the test
    // folder before the loaders that read them, and the font database is created before the two
    // fonts are loaded.
    void SetUp() override
    {
        BlockFileTest::SetUp();
        ASSERT_TRUE(video_.Ok());
        InitIdRegistries(CTQID{}, 0);
        SetClockDate(&today_);
        LoadTestTexts(folder_, {{"COURTIER", "Courtier"},
                                {"NOTATCOURT", "Away"},
                                {"PROV5", "Aldmoor"},
                                {"TIER_COUNT", "Count"},
                                {"TIER_OF", "of"},
                                {"AGE_ALIVE", "born %d, aged %d"}});
        // The text starts inside the dynasty's block, without an opening brace, and ends with the
        // brace that closes it. The id (12, 40) is the one Boy() gives to his characters, which is
        // how "Ulfing" gets into their names.
        ASSERT_EQ(dynasty_.Read(Open("id = { type = 12 id = 40 } name = \"Ulfing\" }")), 0);
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 0));
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(kPortraitSide, kPortraitGrey));
        LoadPortraitSheets();
        CreateFontDatabase();
        bold_ = LoadFont(CCharacterListBoxEntry::kNameFont, 3);
        plain_ = LoadFont(CCharacterListBoxEntry::kLineFont, 2);
    }
    // Dependents go first. Titles hold CTitleHolding objects that point at characters, so titles_
    // is emptied before characters_; the fonts go before their database, and the id registries are
    // cleared after the characters are gone.
    void TearDown() override
    {
        titles_.clear();
        characters_.clear();
        fonts_.clear();
        DeleteFontDatabase();
        FreePortraitSheets();
        CSprite::ClearImageCache();
        // A palette stays once asked for: the next test reads its own files.
        GetPaletteDatabase().DeleteAll();
        DeleteTextDatabase();
        // The clock was given the address of today_, a member that dies with the fixture, so it is
        // set back to null while that member still exists.
        SetClockDate(nullptr);
        ClearIdRegistries();
        BlockFileTest::TearDown();
    }

    // Writes a block font under the given name and loads it. The file is written with forward
    // slashes, while Load gets the name unchanged, backslashes included. The returned pointer
    // belongs to fonts_ and holds until TearDown; a growing vector moves the unique_ptrs, not the
    // fonts.
    CFont* LoadFont(const char* name, std::int32_t glyphWidth)
    {
        std::string path = name;
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        folder_.Write(path, BlockFontFile(glyphWidth, 10));
        fonts_.push_back(std::make_unique<CFont>());
        // An EXPECT, because the ASSERT macros return without a value and can't be used in a
        // function that returns a pointer.
        EXPECT_EQ(fonts_.back()->Load(name, 10), 1);
        return fonts_.back().get();
    }
    /// A boy of ten of the Ulfings under (10, number), at his court in the position.
    CCharacter& Boy(std::int32_t number, const char* name, std::int32_t position = 1)
    {
        // Held through a unique_ptr, so the reference returned here stays good when later calls
        // make the vector grow.
        characters_.push_back(std::make_unique<CCharacter>());
        CCharacter& boy = *characters_.back();
        boy.SetId(CTQID{10, number});
        // Exactly ten years before today_, 1 May 1100.
        boy.SetBirthDate(CDate(1, 5, 1090));
        boy.SetGender(CCharacter::kMale);
        boy.SetCulture(0);
        boy.SetName(name);
        boy.SetDynastyId(CTQID{12, 40});
        boy.SetCourtPosition(position);
        return boy;
    }
    // Ties title and holder both ways: the title's holdings name the holder, and the holder lists
    // the title. The index becomes the title's number, so 5 is the county with the text "Aldmoor".
    void Give(CCharacter& holder, std::int32_t index)
    {
        titles_.push_back(std::make_unique<CTitle>(static_cast<std::uint32_t>(index)));
        CTitle& title = *titles_.back();
        title.Unregister();
        title.GetHoldings().Insert(new CTitleHolding(&holder));
        holder.AddTitle(title);
    }
    /// The picture of the two lines of text as the fonts draw them at the line's text
    /// place (x + 56, y and y + 12), on black.
    CImage& TextAlone(std::int32_t x, std::int32_t y, const char* name, const char* second, std::uint16_t colour)
    {
        // The same image is reused on every call, so a reference from an earlier call shows the
        // newest picture. Compare it before calling again.
        expected_.Fill(0);
        bold_->DrawText(name, x + 56, y, &expected_, colour, nullptr);
        plain_->DrawText(second, x + 56, y + 12, &expected_, colour, nullptr);
        return expected_;
    }
    /// Every pixel of the line's text area (x + 56 to its right edge, its 32 rows) as expected.
    static void ExpectTextArea(CImage& screen, CImage& expected, std::int32_t x, std::int32_t y)
    {
        // The differences are counted and checked once: the area is 144 x 32 = 4608 pixels, and a
        // check on each could print thousands of failures for one shifted glyph.
        int wrong = 0;
        for (std::int32_t row = y; row < y + 32; ++row) {
            for (std::int32_t column = x + 56; column < x + 200; ++column) {
                wrong += PixelAt(screen, column, row) != PixelAt(expected, column, row) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of the text area that differ";
        // Without this, a screen and an expected picture that are both blank would match and the
        // test would pass without any text. The first glyph's block starts at exactly this pixel.
        EXPECT_NE(PixelAt(expected, x + 56, y), 0) << "the expected text is drawn at all";
    }
    static std::uint16_t White() { return CVideo::MakeColor(255, 255, 255); }
    static std::uint16_t Tan() { return CVideo::MakeColor(240, 220, 176); }
    static std::uint16_t PortraitColour() { return CVideo::MakeColor(kPortraitGrey, kPortraitGrey, kPortraitGrey); }
    // The position goes both into the shared input state and into the event, so code that reads
    // either one sees the same point.
    static std::unique_ptr<CTQInputEvent> Input(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return event;
    }
    // The tick itself carries no position; the box can learn of the pointer only through the
    // shared input state, which is therefore set first.
    static int FrameTick(CNewListBox& box, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return box.HandleEvent(tick.get());
    }

    StandInVideo video_{320, 128}; ///< as high as a portrait, which is drawn within the screen's clip
    // The same size as the display, so a pixel has the same coordinates in both pictures.
    CImage expected_{320, 128, 16, 1};
    CDate today_{1, 5, 1100};
    CDynasty dynasty_;
    std::vector<std::unique_ptr<CFont>> fonts_;
    // Both font pointers are borrowed from fonts_ and are good from SetUp until TearDown empties
    // it.
    CFont* bold_ = nullptr;
    CFont* plain_ = nullptr;
    std::vector<std::unique_ptr<CCharacter>> characters_;
    std::vector<std::unique_ptr<CTitle>> titles_;
};

TEST_F(CharacterListTest, ALineIs200By32AndAPointOnItsLeftOrTopEdgeIsOutside)
{
    CCharacterListBoxEntry line(&Boy(1, "Osric"));
    line.SetPosition(10, 20);
    // The points come in pairs around each edge. With the line at (10, 20), a hit needs 10 < x <
    // 210 and 20 < y < 52: x 10 misses and 11 hits, 209 hits and 210 misses. The other coordinate
    // stays well inside, so a wrong answer points to one edge.
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool hits;
    } points[] = {
        {10, 30, false}, {11, 30, true}, {209, 30, true}, {210, 30, false},
        {50, 20, false}, {50, 21, true}, {50, 51, true},  {50, 52, false},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << "(" << point.x << ", " << point.y << ")");
        EXPECT_EQ(line.HitTest(point.x, point.y), point.hits);
    }
}

TEST_F(CharacterListTest, ALineShowsHisPortraitHisNameWithHisDynastyAndHisTitleOrElseHisCourtPosition)
{
    // The third boy has the same court position as the first, so "Count of Aldmoor" proves that a
    // title takes precedence over the position.
    const struct {
        const char* what;
        std::int32_t position;
        bool count;
        const char* second;
    } rows[] = {
        {"a landless courtier", 1, false, "Courtier"},
        {"a landless boy away from court", 0, false, "Away"},
        {"a count, at court too", 1, true, "Count of Aldmoor"},
    };
    CImage& screen = *CVideo::GetDrawingImage();
    std::int32_t number = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The number goes up with each row because the earlier boys stay alive in characters_
        // until TearDown, and two of them must not share an id.
        CCharacter& boy = Boy(number++, "Osric", row.position);
        if (row.count) {
            Give(boy, kCounty);
        }
        CCharacterListBoxEntry line(&boy);
        line.SetPosition(8, 40);
        screen.Fill(0);
        EXPECT_EQ(line.Draw(0), 0);

        CImage& expected = TextAlone(8, 40, "Osric Ulfing", row.second, White());
        ExpectTextArea(screen, expected, 8, 40);
        // The portrait a quarter of its size, 32 x 32 at (x + 16, y).
        EXPECT_EQ(PixelAt(screen, 24, 40), PortraitColour());
        // The portrait's last pixel: 24 + 31 = 55 and 40 + 31 = 71. The three checks after it lie
        // one pixel outside on the left, on the right and below, where the ground must still be
        // black; the text starts further right, at x 64.
        EXPECT_EQ(PixelAt(screen, 55, 71), PortraitColour());
        EXPECT_EQ(PixelAt(screen, 23, 40), 0);
        EXPECT_EQ(PixelAt(screen, 56, 40), 0);
        EXPECT_EQ(PixelAt(screen, 24, 72), 0);
    }
}

TEST_F(CharacterListTest, ABoxOnAPictureOfItsOwnDrawsItsLinesWhollyThere)
{
    CCharacterListBox box(200, 64, 0, 0, nullptr);
    box.AddEntry(new CCharacterListBoxEntry(&Boy(1, "Osric")));
    box.SetPosition(8, 16);
    CImage picture(320, 128, 16, 1);
    picture.Fill(0);
    // Set after the entry was added, so the box has to bring its surface to lines it already
    // holds.
    box.SetSurface(&picture);
    CImage& screen = *CVideo::GetDrawingImage();
    screen.Fill(0);
    box.Draw(0);
    CImage& expected = TextAlone(8, 16, "Osric Ulfing", "Courtier", White());
    ExpectTextArea(picture, expected, 8, 16);
    EXPECT_EQ(PixelAt(picture, 24, 16), PortraitColour());
    // The portrait's first pixel and, at x 8 + 56 = 64, the text's first pixel: the screen must
    // have received neither part of the line.
    EXPECT_EQ(PixelAt(screen, 24, 16), 0);
    EXPECT_EQ(PixelAt(screen, 64, 16), 0);
}

TEST_F(CharacterListTest, ALineUnderThePointerIsDrawnLightTanAndWhiteAgainOnceThePointerLeaves)
{
    CCharacterListBox box(200, 64, 0, 0, nullptr);
    box.AddEntry(new CCharacterListBoxEntry(&Boy(1, "Osric")));
    box.SetPosition(8, 16);
    CImage& screen = *CVideo::GetDrawingImage();
    const struct {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        bool tan;
    } rows[] = {
        {"over the line", 100, 30, true},
        {"below it", 100, 60, false},
        {"back over it", 9, 17, true},
        {"on its top edge", 100, 16, false},
    };
    // The rows share one box and run in order, so the second row proves that the tan is undone and
    // the third that it comes back. The line covers y 16 to 47 in a box that reaches to 79: y 60
    // is in the box but below the line, (9, 17) is the first point that hits, and y 16 is the
    // strict top edge.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The tick comes before the drawing because it is where the box takes in the pointer's new
        // place.
        FrameTick(box, row.x, row.y);
        screen.Fill(0);
        box.Draw(0);
        CImage& expected = TextAlone(8, 16, "Osric Ulfing", "Courtier", row.tan ? Tan() : White());
        ExpectTextArea(screen, expected, 8, 16);
    }
}

TEST_F(CharacterListTest, AClickOnALineIsKeptAsTheClickedEntryAndToldToTheOwner)
{
    RecordingOwner owner;
    CCharacterListBox box(200, 64, 0, 0, &owner);
    // Box and owner refer to each other, so one of the two links can be made only once both exist.
    owner.box = &box;
    box.SetClearClickOnRelease(false);
    auto* first = new CCharacterListBoxEntry(&Boy(1, "Osric"));
    auto* second = new CCharacterListBoxEntry(&Boy(2, "Wulf"));
    box.AddEntry(first);
    box.AddEntry(second);
    box.SetPosition(8, 16);

    // The told column is the owner's whole record up to that row, so a call too many shows up as
    // well as a missing one. With the box at y 16, the lines start at 16 and 48 and end before 80.
    // The answer is 3 when a line takes the click and 0 when none does.
    const struct {
        const char* what;
        std::int32_t y;
        int answer;
        std::vector<CNewListBoxEntry*> told;
    } rows[] = {
        {"the first line's top row: no line", 16, 0, {}},
        {"the first line's second row", 17, 3, {first}},
        {"the second line", 60, 3, {first, second}},
        {"below every line: nothing more", 90, 0, {first, second}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Nothing has been drawn yet at this point, so the second line must be found at its place
        // without a Draw before the click.
        EXPECT_EQ(box.HandleEvent(Input(CTQEVT_MOUSELBUP, 100, row.y).get()), row.answer);
        EXPECT_EQ(owner.clicked, row.told);
    }
    // The last click, below the lines, hit nothing and must leave the earlier clicked entry
    // standing.
    EXPECT_EQ(box.GetClickedEntry(), second);

    // Without an owner the click is only kept.
    CCharacterListBox alone(200, 64, 0, 0, nullptr);
    auto* line = new CCharacterListBoxEntry(&Boy(3, "Eadric"));
    alone.AddEntry(line);
    alone.SetPosition(8, 16);
    EXPECT_EQ(alone.HandleEvent(Input(CTQEVT_MOUSELBUP, 100, 30).get()), 3);
    EXPECT_EQ(alone.GetClickedEntry(), line);
}

TEST_F(CharacterListTest, TheBoxsTooltipIsTheCharacterTooltipOfTheLineUnderThePoint)
{
    CCharacterListBox box(200, 64, 0, 0, nullptr);
    CCharacter& osric = Boy(1, "Osric");
    CCharacter& wulf = Boy(2, "Wulf");
    box.AddEntry(new CCharacterListBoxEntry(&osric));
    box.AddEntry(new CCharacterListBoxEntry(&wulf));
    box.SetPosition(8, 16);
    box.Draw(0); // places the lines

    // The second line starts at 16 + 32 = 48, so y 60 falls on Wulf and y 30, further down, on
    // Osric.
    const char* tooltip = box.GetTooltip(100, 60);
    ASSERT_NE(tooltip, nullptr);
    // The std::string makes this a comparison of the text and not of two addresses.
    EXPECT_EQ(std::string(tooltip), wulf.GetTooltipText());
    // "Wulf Ulfing" and the line break are 4 + 1 + 6 + 1 = 12 characters. This ties the tooltip to
    // known words, which the comparison with GetTooltipText alone doesn't do.
    EXPECT_EQ(std::string(tooltip).substr(0, 12), "Wulf Ulfing\n");
    EXPECT_EQ(std::string(box.GetTooltip(100, 30)), osric.GetTooltipText());
    EXPECT_EQ(box.GetTooltip(100, 16), nullptr) << "the first line's top edge";
    EXPECT_EQ(box.GetTooltip(100, 90), nullptr) << "below the lines";
    EXPECT_EQ(box.GetDropDownText(100, 30), nullptr);

    // A line of someone no longer there answers nothing, and the walk stops at it.
    characters_.front().reset();
    // The entry is still in the box and still lies under this point, but its character has been
    // destroyed. From here on the reference osric must not be used.
    EXPECT_EQ(box.GetTooltip(100, 30), nullptr);
}

TEST_F(CharacterListTest, ALineOfNobodyDrawsNothingAndHasNoTexts)
{
    CCharacterListBoxEntry nobody(nullptr);
    // This line starts out with a living character who is destroyed on the next statement, so the
    // line has to notice the loss by itself; the other one has had nobody from the start.
    CCharacterListBoxEntry gone(&Boy(1, "Osric"));
    characters_.clear();
    CImage& screen = *CVideo::GetDrawingImage();
    for (CCharacterListBoxEntry* line : {&nobody, &gone}) {
        line->SetPosition(8, 16);
        screen.Fill(0);
        EXPECT_EQ(line->Draw(0), 0);
        // The whole display is searched, not just the line's own area, so a stray portrait or
        // glyph is caught wherever it lands.
        int lit = 0;
        for (std::int32_t y = 0; y < 128; ++y) {
            for (std::int32_t x = 0; x < 320; ++x) {
                lit += PixelAt(screen, x, y) != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(lit, 0);
        EXPECT_EQ(line->GetCharacter(), nullptr);
        // The point (20, 30) is inside the line at (8, 16), so the null comes from the absent
        // character and not from a miss.
        EXPECT_EQ(line->GetTooltip(CPoint{20, 30}), nullptr);
        EXPECT_EQ(line->GetDropDownText(CPoint{20, 30}), nullptr);
    }
}

} // namespace
