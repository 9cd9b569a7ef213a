/** @file UnitListDrawingTest.cpp Tests of the armies of a province on the map: flags in a fan, bars under the figure shown, markers and hit tests. */
#include "graphics/UnitListDrawing.h"

#include "military/MilitaryWorld.h"
#include "military/CTQSelectedUnitList.h"
#include "military/CTQUnitList.h"
#include "support/RecordingSprite.h"
#include "support/RecordingUnitDisplay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The armies of one province drawn into a surface.
class UnitListDrawingTest : public MilitaryWorld {
protected:
    static constexpr std::int32_t kX = 300;
    static constexpr std::int32_t kY = 400;
    static constexpr std::int32_t kBarWidth = 44;
    static constexpr std::int32_t kBarHeight = 7;

    void SetUp() override
    {
        MilitaryWorld::SetUp();
        SetSelectionMarker(marker_.get());
    }
    void TearDown() override
    {
        SetSelectionMarker(nullptr);
        MilitaryWorld::TearDown();
    }

    /// `count` armies of a standing at the point in the mode.
    std::vector<CTQUnit*> Place(int count, std::int32_t mode = CTQUnit::kCentre)
    {
        std::vector<CTQUnit*> placed;
        for (int i = 0; i < count; ++i) {
            CTQUnit& unit = MakeUnit(&a_, 1);
            AddDivision(unit, TroopsOf(MILITIA, 100));
            unit.SetPositionMode(mode);
            RecordedUnitDisplay::FigureOf(unit).SetPosition(kX, kY);
            list_.AddTail(&unit);
            placed.push_back(&unit);
        }
        return placed;
    }

    /// The drawings of the surface whose name is the picture's.
    static std::vector<RecordingSprite::Drawing> Drawn(const CSpriteHandle& surface, const std::string& name)
    {
        std::vector<RecordingSprite::Drawing> found;
        for (const RecordingSprite::Drawing& drawing : Recorded(surface).GetDrawings()) {
            if (drawing.name == name) {
                found.push_back(drawing);
            }
        }
        return found;
    }

    static constexpr const char* kFlag = "gfx\\map\\flags\\flag.bmp";
    static constexpr const char* kPole = "gfx\\map\\flagpole.bmp";
    static std::unique_ptr<CSpriteHandle> Surface() { return MakeBlankSprite(1024, 768, 16, CSpriteHandle::Kind::kMap); }

    RecordingSprites sprites_;
    std::unique_ptr<CSpriteHandle> surface_ = Surface();
    std::unique_ptr<CSpriteHandle> marker_ = MakeBlankSprite(8, 8, 16, CSpriteHandle::Kind::kMap);
    CTQUnitList list_;
};

TEST_F(UnitListDrawingTest, TenArmiesOfOnePlaceShowTheLastNineFlagsInAFan)
{
    Place(10);
    EXPECT_FALSE(DrawUnitListFlags(list_, *surface_, CTQUnit::kCentre, false, false));

    // The n-th last army's flag stands 6 - 6 x (n / 2) right of the figure for odd n,
    // 6 + 6 x (n / 2) for even n, 58 above it; its pole 4 right and 20 below the flag.
    // The first of ten (n = 10) has none.
    const std::int32_t offsets[] = {-18, 30, -12, 24, -6, 18, 0, 12, 6}; // n = 9 .. 1
    std::vector<RecordingSprite::Drawing> flags;
    std::vector<RecordingSprite::Drawing> poles;
    for (const std::int32_t dx : offsets) {
        flags.push_back({kFlag, kX + dx, kY - 58, 0});
        poles.push_back({kPole, kX + dx + 4, kY - 58 + 20, 0});
    }
    EXPECT_EQ(Drawn(*surface_, kFlag), flags);
    EXPECT_EQ(Drawn(*surface_, kPole), poles);
}

TEST_F(UnitListDrawingTest, TheFlagsRiseLessWithBarsOnlyAndMoveWithTheZoomedFigure)
{
    const struct {
        bool zoom;
        bool barsOnly;
        std::int32_t x;
        std::int32_t y;
    } cases[] = {
        {false, false, kX + 6, kY - 58},
        {false, true, kX + 6, kY - 52},
        {true, false, kX + 6 - 15, kY - 58 - 25},
        {true, true, kX + 6 - 15, kY - 52 - 25},
    };
    Place(1);
    for (const auto& c : cases) {
        const auto surface = Surface();
        DrawUnitListFlags(list_, *surface, CTQUnit::kCentre, c.zoom, c.barsOnly);
        ASSERT_EQ(Recorded(*surface).GetDrawings().size(), 2U);
        EXPECT_EQ(Recorded(*surface).GetDrawings()[1], (RecordingSprite::Drawing{kFlag, c.x, c.y, 0})) << c.zoom << c.barsOnly;
    }
}

TEST_F(UnitListDrawingTest, OnlyOneRetreatFlagAndOnlyTheArmiesOfThePlace)
{
    std::vector<CTQUnit*> armies = Place(3);
    Place(2, CTQUnit::kMarching);
    armies[0]->SetRetreatMode(1);
    armies[1]->SetRetreatMode(1);
    DrawUnitListFlags(list_, *surface_, CTQUnit::kCentre, false, false);
    EXPECT_EQ(Drawn(*surface_, "gfx\\map\\flags\\flag_retreat.bmp").size(), 1U);
    EXPECT_EQ(Drawn(*surface_, kFlag).size(), 1U);

    const auto all = Surface();
    DrawUnitListPlaces(list_, *all, false);
    // Centre: two flags with their poles; marching: the same.
    EXPECT_EQ(Recorded(*all).GetDrawings().size(), 4U + 4U);
}

TEST_F(UnitListDrawingTest, TheBarsStandUnderTheFigureShownAndTheMarkerAtASelectedOnesBar)
{
    std::vector<CTQUnit*> armies = Place(3);
    EXPECT_FALSE(DrawUnitList(list_, *surface_, CTQUnit::kCentre, false, false));

    // The bars stand under the shown figure, 8 below its point, one under the other.
    const std::int32_t barX = kX - kBarWidth / 2;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(FindUnitAt(list_, barX, kY + 8 + i * (kBarHeight + 1)), armies[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(FindUnitAt(list_, barX - 1, kY + 8), nullptr);
    EXPECT_EQ(FindUnitAt(list_, barX + kBarWidth, kY + 8), nullptr);
    EXPECT_TRUE(Drawn(*surface_, "").empty()) << "no marker without a selected army";

    // A later selected army is shown instead: the bars move under it, the marker at its bar.
    armies[2]->ShowArrow();
    RecordedUnitDisplay::FigureOf(*armies[2]).SetPosition(kX + 10, kY);
    const auto surface = Surface();
    EXPECT_TRUE(DrawUnitList(list_, *surface, CTQUnit::kCentre, false, false));
    EXPECT_EQ(FindUnitAt(list_, kX + 10 - kBarWidth / 2, kY + 8), armies[0]);
    const std::vector<RecordingSprite::Drawing> markers = Drawn(*surface, "");
    ASSERT_EQ(markers.size(), 1U);
    EXPECT_EQ(markers[0].x, kX + 10 - kBarWidth / 2);
    EXPECT_EQ(markers[0].y, kY + 8 + 2 * (kBarHeight + 1)) << "the marker at the third bar";
}

TEST_F(UnitListDrawingTest, TheSelectionFindsAndMarksThroughTheProvinceListsOfItsArmies)
{
    // The armies stand in province 1, whose list holds them.
    std::vector<CTQUnit*> armies = Place(2);
    DrawUnitList(GetProvince(1)->GetUnits(), *surface_, CTQUnit::kCentre, false, false);
    CTQSelectedUnitList selection;
    selection.AddTail(armies[1]);
    EXPECT_EQ(FindSelectedUnitAt(selection, kX - kBarWidth / 2, kY + 8), armies[0]) << "its province's first army";
    EXPECT_EQ(FindSelectedUnitAt(selection, 0, 0), nullptr);

    const auto surface = Surface();
    const auto marker = MakeBlankSprite(8, 8, 16, CSpriteHandle::Kind::kMap);
    DrawSelectionMarkers(selection, *surface, [&](const CTQUnit& unit) { return &unit == armies[0]; }, *marker);
    const std::vector<RecordingSprite::Drawing> markers = Drawn(*surface, "");
    ASSERT_EQ(markers.size(), 1U) << "only the army the map shows";
    EXPECT_EQ(markers[0].y, kY + 8);
    selection.RemoveAll();
}

} // namespace
