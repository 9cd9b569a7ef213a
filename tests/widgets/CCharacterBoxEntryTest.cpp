/** @file CCharacterBoxEntryTest.cpp Tests of a character's portrait in an overlap box: the window a click opens, its texts, and an entry of nobody. */
#include "widgets/CCharacterBoxEntry.h"

#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "drawing/CPaletteDB.h"
#include "events/EventTypes.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "realm/CCharacter.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "widgets/COverlapBox.h"
#include "widgets/CTQBtn.h"
#include "widgets/CharacterWindowOpener.h"

#include "widgets/BoxInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// Boys of ten (the generic boy's picture, opaque all over) registered under (10, n);
/// the character window's opener records whom it was asked to show.
class CharacterBoxEntryTest : public testing::Test {
protected:
    // The palettes and the boy's picture are written before the calls that load them, and the id
    // registries stand before Boy() hands out the first id.
    void SetUp() override
    {
        // A fatal failure here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(video_.Ok());
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
        folder_.Write("gfx/palette/screen.bmp", FlatGreyPicture(1, 5));
        CVideo::SetGlobalPalette("screen.bmp");
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
        LoadPortraitSheets();
        InitIdRegistries(CTQID{}, 0);
        // The clock is given the address of the fixture's own date, so today_ must stay alive
        // until TearDown sets the clock back to null.
        SetClockDate(&today_);
        // An empty player keeps the clicks of the tests silent.
        CTQBtn::SetSamplePlayer([](int) {});
        SetCharacterWindowOpener([this](CCharacter& character) { opened_.push_back(&character); });
    }
    // The opener goes first, as its lambda holds this fixture. The characters are destroyed while
    // the registries they are registered in still exist, and the sheets are freed before the image
    // cache is cleared.
    void TearDown() override
    {
        SetCharacterWindowOpener({});
        CTQBtn::SetSamplePlayer(nullptr);
        characters_.clear();
        FreePortraitSheets();
        CSprite::ClearImageCache();
        SetClockDate(nullptr);
        ClearIdRegistries();
        GetPaletteDatabase().DeleteAll();
    }

    // The reference stays good when more boys are added, since the vector holds pointers and moves
    // only those. It ends when characters_ is cleared.
    CCharacter& Boy(std::int32_t number, const char* name)
    {
        auto boy = std::make_unique<CCharacter>();
        boy->SetId(CTQID{10, number});
        // Same day and month as today_, ten years earlier: 1100 - 1090 makes him exactly ten.
        boy->SetBirthDate(CDate(10, 5, 1090));
        boy->SetName(name);
        characters_.push_back(std::move(boy));
        return *characters_.back();
    }

    TempDataFolder folder_;
    StandInVideo video_{256, 256};
    CDate today_{10, 5, 1100};
    std::vector<std::unique_ptr<CCharacter>> characters_;
    // Pointers that own nothing, in the order the opener was called, so a second opening by one
    // click would show as an extra element.
    std::vector<CCharacter*> opened_;
};

// Each case sends two inputs at the same point and checks the answer to the second. The press
// alone is taken yet opens nothing: the window waits for the release.
TEST_F(CharacterBoxEntryTest, AClickCompletedOnThePortraitOpensTheCharacterWindowOnHim)
{
    CCharacter& boy = Boy(77, "Aldric");
    const struct {
        const char* what;
        std::uint32_t press;
        std::uint32_t release;
        // The portrait covers columns 0 to 127, so 60 is on it and 128 is the first column beside
        // it.
        std::int32_t x;
        int answer;
        bool opened;
    } cases[] = {
        {"a click on the portrait", CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 60, kTaken, true},
        {"a press alone", CTQEVT_MOUSEMOVE, CTQEVT_MOUSELBDOWN, 60, kTaken, false},
        {"a click beside it", CTQEVT_MOUSELBDOWN, CTQEVT_MOUSELBUP, 128, 0, false},
        {"the mouse passing over", CTQEVT_MOUSEMOVE, CTQEVT_MOUSEMOVE, 60, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        opened_.clear();
        // A new entry for each case, so that a press left without its release cannot complete a
        // click in the next one.
        CCharacterBoxEntry entry(boy.GetId());
        ASSERT_NE(entry.GetDrawable(), nullptr);
        EXPECT_EQ(entry.GetDrawable()->GetWidth(), 128);
        SendInput(entry, c.press, c.x, 60);
        EXPECT_EQ(SendInput(entry, c.release, c.x, 60), c.answer);
        EXPECT_EQ(opened_, c.opened ? std::vector<CCharacter*>{&boy} : std::vector<CCharacter*>{});
    }
}

TEST_F(CharacterBoxEntryTest, InARowOfPortraitsTheClickOpensTheWindowOnTheOneInFront)
{
    CCharacter& first = Boy(77, "Aldric");
    CCharacter& second = Boy(78, "Berin");
    CList<CBoxEntry*> entries;
    entries.AddTail(new CCharacterBoxEntry(first.GetId()));
    entries.AddTail(new CCharacterBoxEntry(second.GetId()));
    // Two 128-pixel portraits in 200: the second's left at 72, the first in front where
    // they overlap until the mouse comes onto the second alone.
    COverlapBox box(0, 0, 200, 128, entries, 0, 0);
    // The first portrait covers 0 to 127 and the second 72 to 199, so x = 100 lies on both and the
    // answer tells which is in front.
    EXPECT_EQ(std::string(box.GetTooltip({100, 60})), "Aldric");
    // 150 is past the first portrait's last column, 127, so this move brings the second to the
    // front, and it then takes the click at 100.
    SendInput(box, CTQEVT_MOUSEMOVE, 150, 60);
    SendInput(box, CTQEVT_MOUSELBDOWN, 100, 60);
    EXPECT_EQ(SendInput(box, CTQEVT_MOUSELBUP, 100, 60), kTaken);
    EXPECT_EQ(opened_, std::vector<CCharacter*>{&second});
    EXPECT_EQ(std::string(box.GetTooltip({100, 60})), "Berin");
    // Only the order changed, not the places: at x = 10 there is still the first portrait alone.
    EXPECT_EQ(std::string(box.GetTooltip({10, 60})), "Aldric");
}

TEST_F(CharacterBoxEntryTest, TheTextsAreHisNameAndDescriptionWhileHisIdResolves)
{
    CCharacter& boy = Boy(77, "Aldric");
    CCharacterBoxEntry entry(boy.GetId());
    const std::string description = boy.GetTooltipText();
    // Without this, two empty strings would match below and prove nothing.
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(std::string(entry.GetTooltip({60, 60})), "Aldric");
    EXPECT_EQ(std::string(entry.GetDropDownText({60, 60})), description);

    // He leaves the game: the entry keeps his id only, and a click opens nothing.
    characters_.clear();
    // The entry looks him up by id at each call and answers null, not an empty text, once the id
    // no longer resolves. The reference boy must not be used from here on.
    EXPECT_EQ(entry.GetTooltip({60, 60}), nullptr);
    EXPECT_EQ(entry.GetDropDownText({60, 60}), nullptr);
    SendInput(entry, CTQEVT_MOUSELBDOWN, 60, 60);
    SendInput(entry, CTQEVT_MOUSELBUP, 60, 60);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(CharacterBoxEntryTest, AnEntryOfNobodyHasNothingToShowAndTheBoxDropsIt)
{
    // No character is registered under (10, 99), so the id is well formed but resolves to nobody.
    CCharacterBoxEntry nobody(CTQID{10, 99});
    EXPECT_EQ(nobody.GetDrawable(), nullptr);
    EXPECT_EQ(nobody.HitTest(60, 60), 0);
    EXPECT_EQ(SendInput(nobody, CTQEVT_MOUSELBUP, 60, 60), 0);
    EXPECT_EQ(nobody.GetTooltip({60, 60}), nullptr);
    EXPECT_EQ(nobody.GetDropDownText({60, 60}), nullptr);

    CCharacter& boy = Boy(77, "Aldric");
    CList<CBoxEntry*> entries;
    // Nobody comes first on purpose: if he still took a place in the row, the boy would stand at
    // 200 - 128 = 72 instead of 0.
    entries.AddTail(new CCharacterBoxEntry(CTQID{10, 99}));
    entries.AddTail(new CCharacterBoxEntry(boy.GetId()));
    COverlapBox row(0, 0, 200, 128, entries, 0, 0);
    ASSERT_EQ(row.GetDisplayOrder().size(), 1U);
    EXPECT_EQ(row.GetDisplayOrder().front()->GetDrawable()->GetX(), 0) << "placed as the only one";
    // The constructor for a single entry drops it as well, here for a default id, and leaves a box
    // with nothing to display.
    const COverlapBox empty(0, 0, 64, 64, new CCharacterBoxEntry(CTQID{}), 1, 0);
    EXPECT_TRUE(empty.GetDisplayOrder().empty());
}

} // namespace
