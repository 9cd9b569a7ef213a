/** @file CTraitBoxEntryTest.cpp Tests of a trait's icon in an overlap box: its frame of the icon strip, its texts, and the entries of a character's traits. */
#include "widgets/CTraitBoxEntry.h"

#include "core/CPoint.h"
#include "core/GameState.h"
#include "graphics/CSprite.h"
#include "realm/CCharacter.h"
#include "realm/TraitTable.h"
#include "support/ButtonFixture.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include "widgets/BoxInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The strip of 72 icons, each 4 pixels wide, and the texts of the excommunicated (70)
/// and of the chaste (0).
class TraitBoxEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        folder_.Write("gfx/interface/traits.bmp", FlatBitmap(72 * 4, 4, TestColour{200, 40, 40}));
        LoadTestTexts(folder_, {{"TRAIT_NAME_EXCOMMUNICATED", "Excommunicated"},
                                {"TRAIT_DESC_EXCOMMUNICATED", "Cast out: 50%% less piety"},
                                {"TRAIT_NAME_CHASTE", "Chaste"}});
    }
    void TearDown() override
    {
        DeleteTextDatabase();
        CSprite::ClearImageCache();
    }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
};

TEST_F(TraitBoxEntryTest, TheIconIsTheTraitsFrameOfTheStripAndItsTextsTheTraits)
{
    CTraitBoxEntry entry(*GetTraitType(70));
    ASSERT_NE(entry.GetDrawable(), nullptr);
    EXPECT_EQ(entry.GetDrawable()->GetFrame(), 70);
    EXPECT_EQ(entry.GetDrawable()->GetWidth(), 4);
    EXPECT_STREQ(entry.GetTooltip(CPoint{1, 1}), "Excommunicated");
    EXPECT_STREQ(entry.GetDropDownText(CPoint{1, 1}), "Cast out: 50% less piety");
    // A click on a trait does nothing.
    entry.GetDrawable()->SetPosition(0, 0);
    EXPECT_EQ(SendInput(entry, CTQEVT_MOUSELBDOWN, 1, 1), 0);
    EXPECT_EQ(SendInput(entry, CTQEVT_MOUSELBUP, 1, 1), 0);
}

TEST_F(TraitBoxEntryTest, ACharactersEntriesAreHisTraitsInTraitOrder)
{
    CCharacter character;
    for (const int trait : {70, 0, 18}) {
        character.SetTrait(trait, true);
    }
    CList<CBoxEntry*> entries = MakeTraitBoxEntries(character);
    std::vector<int> frames;
    for (CBoxEntry* entry : entries) {
        frames.push_back(entry->GetDrawable()->GetFrame());
        delete entry;
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 18, 70}));
    EXPECT_EQ(MakeTraitBoxEntries(CCharacter()).GetCount(), 0U);
}

} // namespace
