/** @file COverlapBoxTest.cpp Tests of the overlap box: its fanned layout, stacking under the mouse, input, texts and drawing. */
#include "widgets/COverlapBox.h"

#include "events/EventTypes.h"
#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/CBoxEntry.h"

#include "widgets/BoxInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// What the entries of one box heard and which of them went.
struct Record {
    std::vector<int> heard;
    // Filled by the entries' destructors, which is how a test sees when the box deletes them and
    // in what order.
    std::vector<int> deleted;
};

/// A square picture of one colour that names itself by its number and answers every
/// event with the answer it is given.
class NumberedEntry : public CBoxEntry {
public:
    // The entry writes to the record even in its destructor, so the record must outlive it. With
    // shows false it offers no drawable and counts as having nothing to show.
    NumberedEntry(int number, std::int32_t side, Record& record, bool shows = true)
        : number_(number), record_(record), shows_(shows), sprite_(side, side, 16)
    {
        // Distinct per number: 1 gives (40, 215, 100) and 2 gives (80, 175, 100). Both changing
        // channels stay within 0 to 255 up to number 6.
        sprite_.GetImage()->Fill(CVideo::MakeColor(40 * number, 255 - 40 * number, 100));
    }
    ~NumberedEntry() override { record_.deleted.push_back(number_); }

    int HandleEvent(CTQEvent*) override
    {
        record_.heard.push_back(number_);
        return answer;
    }
    CSprite* GetDrawable() override { return shows_ ? &sprite_ : nullptr; }
    const char* GetTooltip(CPoint) override
    {
        // The string lives in a member so that the returned pointer outlasts the call. The
        // drop-down text reuses it, so a caller must be done with one text before it asks the same
        // entry for the other.
        text_ = "name " + std::to_string(number_);
        return text_.c_str();
    }
    const char* GetDropDownText(CPoint) override
    {
        text_ = "description " + std::to_string(number_);
        return text_.c_str();
    }

    CSprite& Sprite() { return sprite_; }
    std::uint16_t Colour() const { return CVideo::MakeColor(40 * number_, 255 - 40 * number_, 100); }
    // 0 passes the event on, 3 takes it, and 1 takes it and makes the box delete the entry.
    int answer = 0;

private:
    int number_;
    Record& record_;
    bool shows_;
    CSprite sprite_;
    std::string text_;
};

class OverlapBoxTest : public testing::Test {
protected:
    /// Entries 1..count of the side in a list, the caller's to hand to a box.
    CList<CBoxEntry*> Entries(int count, std::int32_t side)
    {
        CList<CBoxEntry*> list;
        for (int number = 1; number <= count; ++number) {
            auto* entry = new NumberedEntry(number, side, record_);
            // These are plain observers: the box that gets the list deletes the entries, and
            // afterwards the pointers here dangle.
            entries_.push_back(entry);
            list.AddTail(entry);
        }
        return list;
    }
    NumberedEntry& Entry(int number) { return *entries_[static_cast<std::size_t>(number - 1)]; }
    std::vector<std::int32_t> Lefts()
    {
        // In order of creation whatever the stacking, and in screen coordinates. It reads through
        // the pointers, so no listed entry may have been deleted.
        std::vector<std::int32_t> lefts;
        for (NumberedEntry* entry : entries_) {
            lefts.push_back(entry->Sprite().GetX());
        }
        return lefts;
    }
    /// The numbers of the entries, front first.
    std::vector<int> Stacking(const COverlapBox& box)
    {
        std::vector<int> numbers;
        for (CBoxEntry* entry : box.GetDisplayOrder()) {
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                // Compares addresses without following them, so it still works after the box has
                // deleted one of the entries.
                if (entries_[i] == entry) {
                    numbers.push_back(static_cast<int>(i) + 1);
                }
            }
        }
        return numbers;
    }

    StandInVideo video_{320, 240};
    TempDataFolder folder_;
    Record record_;
    std::vector<NumberedEntry*> entries_;
};

TEST_F(OverlapBoxTest, PicturesSpreadWithAtMostFivePixelsBetweenThemAndOverlapToSpanTheBox)
{
    const struct {
        const char* what;
        int count;
        std::int32_t side;
        // Each step halves the size, so 64 pixels become 32 at 1 and 16 at 2. The gap is worked
        // out from the reduced size.
        std::int32_t zoom;
        // With 1 the first picture ends at the box's right edge and the rest go left: 200 - 64 =
        // 136, then steps of 64 - 19 = 45 down to 91, 46 and 1.
        std::uint32_t rightToLeft;
        std::vector<std::int32_t> lefts; ///< from the box's left edge
    } cases[] = {
        // (200 - 4 x 64) / 3 = -18.67, floored to -19
        {"four 64-pixel pictures", 4, 64, 0, 0, {0, 45, 90, 135}},
        // (200 - 4 x 32) / 3 = 24, limited to 5
        {"four 32-pixel pictures", 4, 32, 0, 0, {0, 37, 74, 111}},
        {"four 64-pixel pictures at half size", 4, 64, 1, 0, {0, 37, 74, 111}},
        {"four 64-pixel pictures right to left", 4, 64, 0, 1, {136, 91, 46, 1}},
        {"four 32-pixel pictures right to left", 4, 32, 0, 1, {168, 131, 94, 57}},
        {"one picture", 1, 64, 0, 0, {0}},
        {"one picture right to left", 1, 64, 0, 1, {200 - 64}},
        {"one quarter-size picture right to left", 1, 64, 2, 1, {200 - 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round's box has deleted its entries, so their pointers must go before new
        // ones are added.
        entries_.clear();
        const COverlapBox box(10, 20, 200, 64, Entries(c.count, c.side), c.zoom, c.rightToLeft);
        std::vector<std::int32_t> lefts;
        for (NumberedEntry* entry : entries_) {
            lefts.push_back(entry->Sprite().GetX() - 10);
            EXPECT_EQ(entry->Sprite().GetY(), 20) << "every picture on the box's top edge";
            EXPECT_EQ(entry->Sprite().GetZoom(), c.zoom);
        }
        EXPECT_EQ(lefts, c.lefts);
        EXPECT_EQ(box.GetSurface(), nullptr);
        EXPECT_EQ(std::string(box.GetName()), "d");
    }
}

TEST_F(OverlapBoxTest, AnEntryWithNothingToShowIsDeletedAndTheOthersAreSpacedWithoutIt)
{
    // The list form: a portrait of nobody among four pictures.
    CList<CBoxEntry*> list = Entries(4, 64);
    // Kept out of entries_, so Lefts does not follow the pointer once the box has deleted it.
    auto* nobody = new NumberedEntry(9, 64, record_, false);
    // Put between the first and second pictures, where a place kept for it would show: five
    // pictures would get a gap of -120 / 4 = -30 and lefts 34 apart.
    list.InsertBefore(nobody, CList<CBoxEntry*>::Position(list.GetHead()->next));
    list.AddTail(nullptr);
    {
        COverlapBox box(0, 0, 200, 64, list, 0, 0);
        EXPECT_EQ(record_.deleted, std::vector<int>{9});
        EXPECT_EQ(Lefts(), (std::vector<std::int32_t>{0, 45, 90, 135}));
        EXPECT_EQ(Stacking(box), (std::vector<int>{1, 2, 3, 4}));
        // Four pictures, the hidden entry and the null element make 6. One address in the list is
        // already dangling, so just the count is read.
        EXPECT_EQ(list.GetCount(), 6U) << "the list stays the caller's";
    }
    EXPECT_EQ(record_.deleted, (std::vector<int>{9, 1, 2, 3, 4})) << "the box deletes the entries it holds";

    // The one-entry form: the box stays empty.
    record_ = {};
    COverlapBox empty(0, 0, 64, 64, new NumberedEntry(7, 64, record_, false), 0, 0);
    EXPECT_EQ(record_.deleted, std::vector<int>{7});
    EXPECT_TRUE(empty.GetDisplayOrder().empty());
    EXPECT_EQ(std::string(empty.GetName()), "d") << "named as the list form";
    EXPECT_EQ(SendInput(empty, CTQEVT_MOUSELBUP, 5, 5), 0);
    EXPECT_EQ(empty.GetTooltip({5, 5}), nullptr);
    EXPECT_EQ(empty.Draw(0), 0);
    EXPECT_TRUE(record_.heard.empty());
}

TEST_F(OverlapBoxTest, TheHoveredPictureComesToTheFrontOverItsNeighboursInOrderOfDistance)
{
    // Five 64-pixel pictures in 200: the gap is -30, the lefts 0, 34, 68, 102, 136.
    COverlapBox box(0, 0, 200, 64, Entries(5, 64), 0, 0);
    EXPECT_EQ(Stacking(box), (std::vector<int>{1, 2, 3, 4, 5}));
    // The rows build on each other, each starting from the stacking the one before left, so their
    // order matters.
    const struct {
        const char* what;
        std::int32_t x;
        std::int32_t y;
        // The hovered picture first, then those before it from nearest to farthest, then those
        // after it the same way. For the third this is 3, then 2 and 1, then 4 and 5.
        std::vector<int> stacking;
    } moves[] = {
        {"onto the third alone", 100, 10, {3, 2, 1, 4, 5}},
        {"off every picture", 250, 10, {3, 2, 1, 4, 5}},
        {"below the pictures", 100, 64, {3, 2, 1, 4, 5}},
        // x 40 lies on the first and second: the second is nearer the front now.
        {"where the first and second overlap", 40, 10, {2, 1, 3, 4, 5}},
        {"onto the last", 190, 10, {5, 4, 3, 2, 1}},
        {"onto the first", 10, 10, {1, 2, 3, 4, 5}},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        EXPECT_EQ(SendInput(box, CTQEVT_MOUSEMOVE, move.x, move.y), 0);
        EXPECT_EQ(Stacking(box), move.stacking);
    }
    // Only a movement restacks.
    SendInput(box, CTQEVT_MOUSELBUP, 100, 10);
    EXPECT_EQ(Stacking(box), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(OverlapBoxTest, TextsComeFromTheFrontPictureUnderThePoint)
{
    COverlapBox box(0, 0, 200, 64, Entries(5, 64), 0, 0);
    SendInput(box, CTQEVT_MOUSEMOVE, 100, 10);
    // Front to back 3, 2, 1, 4, 5; a see-through pixel of the second lets the first answer.
    SetPixelAt(*Entry(2).Sprite().GetImage(), 46 - 34, 30, CVideo::GetColorKey());
    // The pictures cover 64 columns from 0, 34, 68, 102 and 136. So x 110 lies on the third and
    // fourth, x 140 on the fourth and fifth, and x 46 on the first and second, where the second is
    // see-through at its column 12.
    const struct {
        CPoint point;
        const char* tooltip;
        const char* description;
    } cases[] = {
        {{40, 10}, "name 2", "description 2"},
        {{110, 10}, "name 3", "description 3"},
        {{140, 10}, "name 4", "description 4"},
        {{46, 30}, "name 1", "description 1"},
        {{250, 10}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        const char* tooltip = box.GetTooltip(c.point);
        // Checked before the description is fetched, because both texts of an entry share one
        // buffer. The placeholder keeps std::string from being built from a null pointer.
        EXPECT_EQ(tooltip != nullptr ? std::string(tooltip) : "(null)", c.tooltip != nullptr ? c.tooltip : "(null)");
        const char* description = box.GetDropDownText(c.point);
        EXPECT_EQ(description != nullptr ? std::string(description) : "(null)",
                  c.description != nullptr ? c.description : "(null)");
    }
}

TEST_F(OverlapBoxTest, EventsGoFrontToBackUntilOneIsTakenAndAGoneEntryLeavesTheBox)
{
    COverlapBox box(0, 0, 200, 64, Entries(5, 64), 0, 0);
    SendInput(box, CTQEVT_MOUSEMOVE, 100, 10);
    record_.heard.clear();
    EXPECT_EQ(box.HandleEvent(nullptr), 0);
    EXPECT_TRUE(record_.heard.empty()) << "no event, nobody asked";
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSELBUP, 300, 300), 0);
    EXPECT_EQ(record_.heard, (std::vector<int>{3, 2, 1, 4, 5})) << "every entry hears an event nobody takes";

    record_.heard.clear();
    Entry(2).answer = 3;
    // The first would take the event too, so its absence from the record proves the walk ended at
    // the second.
    Entry(1).answer = 3;
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSELBUP, 40, 10), 3);
    EXPECT_EQ(record_.heard, (std::vector<int>{3, 2})) << "the walk stops at the first taker";
    EXPECT_TRUE(record_.deleted.empty());

    // The third's game object has gone: it answers 1 and is removed at once.
    record_.heard.clear();
    // The next event deletes this entry, so Entry(3) and Lefts must not be used in the rest of the
    // test.
    Entry(3).answer = 1;
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSELBDOWN, 0, 0), 1);
    EXPECT_EQ(record_.heard, std::vector<int>{3});
    EXPECT_EQ(record_.deleted, std::vector<int>{3});
    EXPECT_EQ(Stacking(box), (std::vector<int>{2, 1, 4, 5}));
    // Where only the third lay, nothing answers now; moving over its neighbours still works.
    EXPECT_EQ(box.GetTooltip({100, 10}), nullptr);
    CImageNode screen(200, 64, 16);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    screen.Fill(black);
    box.SetSurface(&screen);
    box.Draw(0);
    // The others keep their places: the second ends at column 97 and the fourth starts at 102, so
    // column 100 stays bare.
    EXPECT_EQ(PixelAt(screen, 100, 10), black);
    EXPECT_EQ(PixelAt(screen, 140, 10), Entry(4).Colour());
    record_.heard.clear();
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSEMOVE, 100, 10), 3) << "the second takes the movement";
    EXPECT_EQ(record_.heard, std::vector<int>{2});
    // The answer still comes from the second, since the fourth returns 0. Being taken by an entry
    // does not stop the movement from restacking.
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSEMOVE, 140, 10), 3);
    EXPECT_EQ(Stacking(box), (std::vector<int>{4, 2, 1, 5})) << "the fourth in front, then the earlier entries left";
}

TEST_F(OverlapBoxTest, PicturesAreDrawnBackToFrontThroughTheirSeeThroughPixels)
{
    CImageNode screen(200, 64, 16);
    const std::uint16_t black = CVideo::MakeColor(0, 0, 0);
    screen.Fill(black);
    // Two 64-pixel pictures in 100: the gap is -28, the second's left 36.
    COverlapBox box(0, 0, 100, 64, Entries(2, 64), 0, 0);
    // Column 40 lies in the overlap, columns 36 to 63, so the second picture has something to show
    // there.
    SetPixelAt(*Entry(1).Sprite().GetImage(), 40, 5, CVideo::GetColorKey());
    box.SetSurface(&screen);
    EXPECT_EQ(box.GetSurface(), &screen);
    EXPECT_EQ(box.Draw(0), 0);
    EXPECT_EQ(PixelAt(screen, 10, 5), Entry(1).Colour());
    EXPECT_EQ(PixelAt(screen, 41, 5), Entry(1).Colour()) << "the first on top where they overlap";
    EXPECT_EQ(PixelAt(screen, 40, 5), Entry(2).Colour()) << "the second through the first's see-through pixel";
    EXPECT_EQ(PixelAt(screen, 99, 5), Entry(2).Colour());
    EXPECT_EQ(PixelAt(screen, 100, 5), black);

    SendInput(box, CTQEVT_MOUSEMOVE, 90, 5);
    box.Draw(0);
    EXPECT_EQ(PixelAt(screen, 41, 5), Entry(2).Colour()) << "the hovered second on top";
}

TEST_F(OverlapBoxTest, APictureLoadedWithoutSeeThroughPixelsIsDrawnKeyedInTheBox)
{
    BitmapBytes file;
    file.width = 4;
    file.height = 1;
    file.bits = 24;
    file.pixels = std::string(12, '\x50');
    folder_.Write("gfx/plain.bmp", file.Encode());
    // The returned list is dropped; the entry lives on and is given to the box below through the
    // one-entry form, which then deletes it.
    Entries(1, 4);
    Entry(1).Sprite().LoadImage("gfx\\plain.bmp");
    ASSERT_NE(Entry(1).Sprite().GetImage(), nullptr);
    // Guards the test's premise: without it the last check could pass though the box did nothing.
    ASSERT_FALSE(Entry(1).Sprite().GetImage()->HasKey());
    const COverlapBox box(0, 0, 4, 1, &Entry(1), 0, 0);
    EXPECT_TRUE(Entry(1).Sprite().GetImage()->HasKey());
}

TEST_F(OverlapBoxTest, TheBoxMovesWithItsPicturesAndKnowsItsRectangle)
{
    COverlapBox box(10, 20, 200, 64, Entries(4, 64), 0, 0);
    box.SetPosition(30, 5);
    EXPECT_EQ(Lefts(), (std::vector<std::int32_t>{30, 75, 120, 165}));
    EXPECT_EQ(Entry(4).Sprite().GetY(), 5);
    const struct {
        std::int32_t x;
        std::int32_t y;
        bool inside;
    } points[] = {
        {30, 5, true}, {229, 68, true}, {29, 5, false}, {30, 4, false}, {230, 5, false}, {30, 69, false},
    };
    // The left and top edges count as inside, the right and bottom ones do not: columns 30 to 229
    // and rows 5 to 68.
    for (const auto& p : points) {
        EXPECT_EQ(box.IsInside(p.x, p.y), p.inside) << p.x << ", " << p.y;
    }
}

} // namespace
