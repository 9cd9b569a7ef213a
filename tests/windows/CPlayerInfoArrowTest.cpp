/** @file CPlayerInfoArrowTest.cpp Tests of the pointing arrow: its picture, its angle, where it stands at a province, a screen point and a sprite, its label and when it goes. */
#include "windows/CPlayerInfoArrow.h"

#include "PlayerInfoWorld.h"

#include "graphics/CImageNode.h"
#include "graphics/CSprite.h"
#include "widgets/CWindow.h"
#include "world/CProvince.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PlayerInfoArrowTest = PlayerInfoWorld;

/// A row of the arrow's picture: '.' transparent, else the palette colour's digit.
std::string PictureRow(CImageBase& image, std::int32_t y)
{
    std::string row;
    for (std::int32_t x = 0; x < CPlayerInfoArrow::kImageSide; ++x) {
        const std::uint8_t value = ByteAt(image, x, y);
        row += value == 0 ? '.' : static_cast<char>('0' + value);
    }
    return row;
}

struct Run {
    std::int32_t from;
    std::int32_t to; ///< included
    char colour;
};

std::string RowOfRuns(std::initializer_list<Run> runs)
{
    std::string row(CPlayerInfoArrow::kImageSide, '.');
    for (const Run& run : runs) {
        for (std::int32_t x = run.from; x <= run.to; ++x) {
            row[static_cast<std::size_t>(x)] = run.colour;
        }
    }
    return row;
}

TEST_F(PlayerInfoArrowTest, AtAngleZeroTheArrowPointsUpInColourFiveOverItsShadowInColourOne)
{
    // Unaimed, a province arrow stands at angle 0. About the centre (32, 32) the arrow's
    // corners are the tip (32, 8), left (16, 56), right (48, 56) and notch (32, 44); the
    // shadow's the same moved by (5, 5). Each half is filled row by row from its top
    // corner down to the row above its bottom corner, from one edge's x to the other's
    // (16.16 steps, truncated), both ends included. The long edges step -21845 and
    // +21845 a row (16 x 65536 / 48), the notch's lower edges -87381 and +87381 (/ 12).
    CPlayerInfoArrow arrow(kProvince, 0, CDate());
    EXPECT_STREQ(arrow.GetName(), "info-arrow");
    ASSERT_NE(arrow.GetArrowSprite(), nullptr);
    EXPECT_EQ(arrow.GetAngle(), 0);
    EXPECT_EQ(arrow.Draw(0), 0);
    CImageNode& image = *arrow.GetArrowSprite()->GetImage();
    ASSERT_EQ(image.GetWidth(), 64);
    ASSERT_EQ(image.GetHeight(), 64);
    const struct {
        std::int32_t y;
        std::string row;
    } rows[] = {
        // The tip alone; the shadow starts five rows lower.
        {7, RowOfRuns({})},
        {8, RowOfRuns({{32, 32, '5'}})},
        // Row 20, 12 rows down: 32 - 262140 / 65536 = 28.00006 to 35.9999; the shadow's
        // row 7: 34.67 to 39.33 shows right of the arrow only.
        {20, RowOfRuns({{28, 35, '5'}, {36, 39, '1'}})},
        // Row 50, past the notch (44): the wings 18..24 and 39..45; the shadow's wings
        // 24..35 and 38..49 show beside and between them, 36 and 37 stay clear.
        {50, RowOfRuns({{18, 24, '5'}, {25, 35, '1'}, {38, 38, '1'}, {39, 45, '5'}, {46, 49, '1'}})},
        // The arrow's corners' row 56 is not filled: only the shadow's wings.
        {56, RowOfRuns({{22, 27, '1'}, {46, 51, '1'}})},
        // The shadow's last row (its corners lie on 61).
        {60, RowOfRuns({{21, 22, '1'}, {51, 52, '1'}})},
        {61, RowOfRuns({})},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(PictureRow(image, r.y), r.row) << "row " << r.y;
    }

    // Drawn again, the picture is cleared first: the same rows, nothing left over.
    arrow.Draw(0);
    EXPECT_EQ(PictureRow(image, 50), rows[3].row);
}

TEST_F(PlayerInfoArrowTest, TheAngleIsTheArcsineOfTheDropMirroredOnTheLeftAndTurnedAQuarter)
{
    const struct {
        CPoint to;
        std::int32_t angle;
    } cases[] = {
        {{0, -10}, 0},   // straight up: -90 + 90
        {{10, 0}, 90},   // right
        {{0, 10}, 180},  // down
        {{-10, 0}, 270}, // left: 180 - 0 + 90
        {{3, 4}, 143},   // asin 0.8 = 53.13
        {{3, -4}, 37},
        {{-3, 4}, 217},  // 180 - 53 + 90
        {{-3, -4}, 323}, // 180 + 53 + 90
        // On the point itself the drop over the distance is 0 / 0: taken as 0, not NaN.
        {{0, 0}, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CPlayerInfoArrow::AngleTowards(CPoint{100, 100}, CPoint{100 + c.to.x, 100 + c.to.y}), c.angle)
            << c.to.x << ", " << c.to.y;
    }
}

TEST_F(PlayerInfoArrowTest, AProvinceArrowStandsBeforeANearProvinceAndAtTheViewsEdgeTurnedToAFarOne)
{
    // View pixels: the centre (416, 384); near means closer than 416 + 100. The arrow is
    // held to x 32..784 and y 32..656 of the view, then stands at the view's corner
    // (192, 0); on this wide screen, above y 600 it keeps left of x 1024 - 244 = 780.
    const struct {
        CPoint province;
        CPoint position;
        std::int32_t angle;
    } cases[] = {
        // Near, right of the centre: 32 pixels short of it, pointing right.
        {FromCentre(100, 0), {kViewLeft + 516 - 32, 384}, 90},
        // Near, below: 32 pixels above it, pointing down.
        {FromCentre(0, 200), {kViewLeft + 416, 584 - 32}, 180},
        // Exactly on the centre: pointing right, 32 pixels short.
        {kCentreOnMap, {kViewLeft + 416 - 32, 384}, 90},
        // Far right: held to 784, then to the right band's edge 780.
        {FromCentre(2000, 0), {780, 384}, 90},
        // Far below: held to the bottom margin.
        {FromCentre(0, 2000), {kViewLeft + 416, 656}, 180},
        // Far left: held to the left margin.
        {FromCentre(-2000, 0), {kViewLeft + 32, 384}, 270},
        // Far up: held to the top margin.
        {FromCentre(0, -2000), {kViewLeft + 416, 32}, 0},
    };
    for (const auto& c : cases) {
        PlaceProvince(c.province);
        CPlayerInfoArrow arrow(kProvince, 0, CDate(0, 0, 1));
        EXPECT_EQ(Update(arrow), 0) << c.province.x << ", " << c.province.y;
        EXPECT_EQ(arrow.GetPosition().x, c.position.x) << c.province.x << ", " << c.province.y;
        EXPECT_EQ(arrow.GetPosition().y, c.position.y) << c.province.x << ", " << c.province.y;
        EXPECT_EQ(arrow.GetArrowSprite()->GetX(), c.position.x);
        EXPECT_EQ(arrow.GetArrowSprite()->GetY(), c.position.y);
        EXPECT_EQ(arrow.GetAngle(), c.angle) << c.province.x << ", " << c.province.y;
    }
}

TEST_F(PlayerInfoArrowTest, ZoomedOutTheArrowStandsWhereTheProvinceIsDrawn)
{
    // At zoom 1 the view's corner is map point (3136, 2176) (a multiple of 64) and a
    // view pixel is two map pixels: map point (3136 + 2 x 516, 2176 + 2 x 384) lies at
    // view point (516, 384), 100 right of the centre, as at full size above.
    ViewAtZoom(1);
    PlaceProvince(CPoint{3136 + 2 * 516, 2176 + 2 * 384});
    CPlayerInfoArrow arrow(kProvince, 0, CDate(0, 0, 1));
    Update(arrow);
    EXPECT_EQ(arrow.GetPosition().x, kViewLeft + 516 - 32);
    EXPECT_EQ(arrow.GetPosition().y, 384);
    EXPECT_EQ(arrow.GetAngle(), 90);
}

TEST_F(PlayerInfoArrowTest, AProvincesLabelStands132PixelsBeforeItHeldInsideTheView)
{
    // "Home": 4 glyphs of 6 + 32 = 56 wide, a line of 14 high; the frame makes it 48 x 48
    // (whole tiles of 16, three at least).
    const struct {
        CPoint province;
        CPoint label;
    } cases[] = {
        // Near, right: its centre 132 left of the province, (516 - 132, 384), less half its size.
        {FromCentre(100, 0), {kViewLeft + 516 - 132 - 24, 384 - 24}},
        // Near, below: 132 above it.
        {FromCentre(0, 200), {kViewLeft + 416 - 24, 584 - 132 - 24}},
        // Far right: at the province's place, held to 832 - 48 - 48.
        {FromCentre(2000, 0), {kViewLeft + 736, 384}},
        // Far up: above the top margin 48 it drops to the lower line 64.
        {FromCentre(0, -2000), {kViewLeft + 416, 64}},
        // Far down: at most 768 - 48 - 112.
        {FromCentre(0, 2000), {kViewLeft + 416, 608}},
        // Far left: at least 48.
        {FromCentre(-2000, 0), {kViewLeft + 48, 384}},
    };
    for (const auto& c : cases) {
        PlaceProvince(c.province);
        CPlayerInfoArrow arrow(kProvince, "Home", 0, false, CDate(0, 0, 1));
        ASSERT_NE(arrow.GetLabel(), nullptr);
        ASSERT_EQ(arrow.GetLabel()->GetWidth(), 48);
        ASSERT_EQ(arrow.GetLabel()->GetHeight(), 48);
        Update(arrow);
        EXPECT_EQ(arrow.GetLabel()->GetX(), c.label.x) << c.province.x << ", " << c.province.y;
        EXPECT_EQ(arrow.GetLabel()->GetY(), c.label.y) << c.province.x << ", " << c.province.y;
    }
}

TEST_F(PlayerInfoArrowTest, ALabelledArrowTakesTheProvincesSecondPointWhenAskedTo)
{
    CProvince& province = *GetProvince(kProvince);
    PlaceProvince(FromCentre(100, 0));
    province.SetCentrePoint(FromCentre(0, 200));
    const CPlayerInfoArrow atCentre(kProvince, "Here", 3, false, CDate());
    EXPECT_EQ(atCentre.GetTarget().x, kCentreOnMap.x + 100);
    EXPECT_EQ(atCentre.GetTarget().y, kCentreOnMap.y);
    EXPECT_EQ(atCentre.GetFlag(), 3U);
    const CPlayerInfoArrow atSecond(kProvince, "Here", 3, true, CDate());
    EXPECT_EQ(atSecond.GetTarget().x, kCentreOnMap.x);
    EXPECT_EQ(atSecond.GetTarget().y, kCentreOnMap.y + 200);
}

TEST_F(PlayerInfoArrowTest, AScreenArrowStandsUpAndRightOfItsPointOrWhereTheScreenLeavesRoom)
{
    const struct {
        CPoint point;
        CPoint position;
    } cases[] = {
        {{100, 100}, {132, 68}},
        {{100, 31}, {132, 63}}, // 31 - 32 < 0: below it instead
        {{100, 32}, {132, 0}},
        {{991, 100}, {1023, 68}},
        {{992, 100}, {960, 68}}, // 1024 > 1023: left of it instead
    };
    for (const auto& c : cases) {
        CPlayerInfoArrow arrow(c.point.x, c.point.y, nullptr);
        EXPECT_EQ(arrow.GetPosition().x, c.position.x) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(arrow.GetPosition().y, c.position.y) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(arrow.GetArrowSprite()->GetX(), c.position.x);
        EXPECT_EQ(arrow.GetAngle(),
                  CPlayerInfoArrow::AngleTowards(c.position, c.point)) << "turned towards its point from the start";
    }
}

TEST_F(PlayerInfoArrowTest, ASpriteArrowStandsBesideTheSpriteAndFollowsIt)
{
    CSprite target(40, 20, 16);
    target.SetPosition(300, 200);
    CPlayerInfoArrow arrow(&target, "Look");
    // Centre (320, 210); a height above and a width right of the corner: (340, 180).
    EXPECT_EQ(arrow.GetTarget().x, 320);
    EXPECT_EQ(arrow.GetTarget().y, 210);
    EXPECT_EQ(arrow.GetPosition().x, 340);
    EXPECT_EQ(arrow.GetPosition().y, 180);
    // From (340, 180) to (320, 210): asin(30 / 36.06) = 56.3, mirrored: 180 - 56 + 90.
    EXPECT_EQ(arrow.GetAngle(), 214);

    // Moved to the screen's corner: below it, the first room above lacking.
    target.SetPosition(10, 5);
    EXPECT_EQ(Update(arrow), 0);
    EXPECT_EQ(arrow.GetPosition().x, 50);
    EXPECT_EQ(arrow.GetPosition().y, 25);
    EXPECT_EQ(arrow.GetArrowSprite()->GetX(), 50);
    EXPECT_EQ(arrow.GetArrowSprite()->GetY(), 25);
    // From (50, 25) to (30, 15): asin(-10 / 22.36) = -26.6, mirrored: 180 + 26 + 90.
    EXPECT_EQ(arrow.GetAngle(), 296);
    ASSERT_NE(arrow.GetLabel(), nullptr);
    EXPECT_EQ(arrow.GetLabel()->GetX(), 50 + 32);
    EXPECT_EQ(arrow.GetLabel()->GetY(), 25 - 32);

    // At the right edge: left of it.
    target.SetPosition(1000, 200);
    Update(arrow);
    EXPECT_EQ(arrow.GetPosition().x, 960);
}

TEST_F(PlayerInfoArrowTest, AnArrowGoesByItsDateAtTheRemovalEventAndWithNothingToPointAt)
{
    PlaceProvince(FromCentre(100, 0));
    auto tick = Event(kTickLoop);
    auto remove = Event(kRemovePlayerInfo);

    // An offset of one year (day 0) from 0/4/1200: kept through 0/4/1201, gone the day after.
    CPlayerInfoArrow yearly(kProvince, 0, CDate(0, 0, 1));
    GetTimer()->SetDate(CDate(0, 4, 1201));
    EXPECT_EQ(yearly.HandleEvent(tick.get()), 0);
    GetTimer()->SetDate(CDate(1, 4, 1201));
    EXPECT_EQ(yearly.HandleEvent(tick.get()), 1);

    // A day other than 0 never expires by date, but the removal event takes it.
    CPlayerInfoArrow lasting(kProvince, 0, CDate(1, 0, 0));
    GetTimer()->SetDate(CDate(29, 11, 1453));
    EXPECT_EQ(lasting.HandleEvent(tick.get()), 0);
    EXPECT_EQ(lasting.HandleEvent(remove.get()), 1);

    // A screen arrow goes on the first day after the one it was made on.
    GetTimer()->SetDate(CDate(0, 4, 1200));
    CPlayerInfoArrow screen(100, 100, nullptr);
    EXPECT_EQ(screen.HandleEvent(tick.get()), 0);
    GetTimer()->SetDate(CDate(1, 4, 1200));
    EXPECT_EQ(screen.HandleEvent(tick.get()), 1);

    // No sprite to point at: no arrow picture, gone at the next event.
    GetTimer()->SetDate(CDate(0, 4, 1200));
    CPlayerInfoArrow nothing(static_cast<CSprite*>(nullptr), "Gone");
    EXPECT_EQ(nothing.GetArrowSprite(), nullptr);
    EXPECT_EQ(nothing.Draw(0), 0);
    EXPECT_EQ(nothing.HandleEvent(tick.get()), 1);
    // No local player, so no interface button of the id.
    CPlayerInfoArrow noButton(6, nullptr);
    EXPECT_EQ(noButton.GetArrowSprite(), nullptr);
    EXPECT_EQ(noButton.HandleEvent(tick.get()), 1);
}

} // namespace
