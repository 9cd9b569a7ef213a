/** @file ProvinceSpriteTest.cpp Tests of the province figures: the fading copy of a deleted army, the map modes and lights they draw in, their end with the game, and the port's figure. */
#include "graphics/CFadingProvinceSprite.h"
#include "graphics/CTQPortFigure.h"

#include "core/GameState.h"
#include "data/KeywordTable.h"
#include "drawing/CImageBase.h"
#include "events/CTQInputEvent.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "support/BitmapBytes.h"
#include "support/RecordingUnitDisplay.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/CTQPort.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

/// A point as a pair, which the checks can compare and print.
std::pair<std::int32_t, std::int32_t> XY(CPoint point)
{
    return {point.x, point.y};
}

constexpr std::uint16_t kPaper = 0x1234;
constexpr std::int32_t kProvince = 1;

/// An 8-bit picture of 4 x 4, every pixel index 200.
std::string Square()
{
    BitmapBytes file;
    file.width = 4;
    file.height = 4;
    file.bits = 8;
    for (int i = 0; i < 256; ++i) {
        file.table += std::string(3, static_cast<char>(i)) + '\0';
    }
    file.pixels = std::string(16, '\xC8');
    return file.Encode();
}

CTQAnimTickEvent Ticks(std::uint32_t ticks)
{
    CTQAnimTickEvent event;
    event.SetType(CTQEVT_TICK_ANIMATIONS);
    event.Set(CTQAnimTickEventData::ticks, ticks);
    return event;
}

/// A 64 x 48 screen whose map view spans (16, 0) to (48, 32) with map (96, 192) at its
/// corner; a walking army's look facing east and the port's look, both a 4 x 4 square;
/// province 1 shown and lit, the map in the diplomacy mode.
class ProvinceSpriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_.Ok());
        BuildKeywordTree();
        folder_.Write("gfx/map/units/bmp/square.bmp", Square());
        folder_.Write("gfx/map/units/bmp/quay.bmp", Square());
        folder_.Write("GFX/Map/Units/t-army a-walk d-e.spr", "sprite = { bitmap = \"square.bmp\" frames = 1 } ");
        folder_.Write("GFX/Map/Units/v-2.spr", "sprite = { bitmap = \"quay.bmp\" frames = 1 } ");
        CGameMapBase::SetDisplayRect(16, 0, 48, 32);
        CGameMapBase::CenterMapOn(112, 208);
        CVideo::GetDrawingImage()->Fill(kPaper);
        CreateProvinceTable();
        GetProvince(kProvince)->SetDrawn(true);
        GetProvince(kProvince)->SetVisible(1);
        GetMapModeRecord().mode = kMapModeDiplomacy;
        // An army walking east at map (100, 200): screen (20, 8).
        army_.SetKey(0, 0, UnitFigure::kWalk, 2, 1);
        army_.SetPosition(100, 200);
    }
    void TearDown() override
    {
        SetFrontEndActive(false);
        GetMapModeRecord() = MapModeRecord{};
        DeleteProvinceTable();
        CUnitSprite::FreeSpriteSet();
        CSprite::ClearImageCache();
        FreeKeywordTree();
        CGameMapBase::ResetMapView();
    }

    static bool DrawnAt(CUnitSprite& figure, std::int32_t x, std::int32_t y)
    {
        CVideo::GetDrawingImage()->Fill(kPaper);
        figure.Draw(0);
        return PixelAt(*CVideo::GetDrawingImage(), x, y) != kPaper;
    }

    TempDataFolder folder_;
    StandInVideo video_{64, 48};
    RecordingFigure army_;
};

TEST_F(ProvinceSpriteTest, AFadingCopyTakesTheArmysLookAndPlaceAndStandsStill)
{
    CFadingProvinceSprite copy(army_, kProvince);
    EXPECT_EQ(copy.GetKey(), (SAnimationKey{0, 0, UnitFigure::kWalk, 2, 1}));
    EXPECT_EQ(copy.GetSprite().GetImageName(), std::string("gfx\\map\\units\\bmp\\square.bmp"));
    EXPECT_EQ(XY(copy.GetPosition()), XY({100, 200}));
    EXPECT_EQ(copy.GetSprite().GetTicksPerFrame(), 0);
    EXPECT_EQ(copy.GetProvinceId(), kProvince);
    EXPECT_EQ(copy.GetDuration(), 180);
    EXPECT_TRUE(DrawnAt(copy, 20, 8));
    EXPECT_FALSE(DrawnAt(copy, 19, 8));
}

TEST_F(ProvinceSpriteTest, AFadingCopyLosesItsOpacityOverOneHundredAndEightyTicks)
{
    const struct {
        std::uint32_t ticks;
        std::int32_t elapsed; // after the event
        std::int32_t opacity;
        int answer;
    } steps[] = {
        {90, 90, 16, 0},
        {89, 179, 1, 0}, // 32 - trunc(179 x 32 / 180) = 32 - 31
        {1, 180, 0, 1},  // gone
    };
    CFadingProvinceSprite copy(army_, kProvince);
    EXPECT_EQ(copy.GetSprite().GetOpacity(), 32) << "drawn plainly while fresh";
    for (const auto& step : steps) {
        CTQAnimTickEvent tick = Ticks(step.ticks);
        EXPECT_EQ(copy.HandleEvent(&tick), step.answer) << step.elapsed;
        EXPECT_EQ(copy.GetElapsed(), step.elapsed);
        EXPECT_EQ(copy.GetSprite().GetOpacity(), step.opacity) << step.elapsed;
    }
    CFadingProvinceSprite fresh(army_, kProvince);
    CTQAnimTickEvent many = Ticks(200);
    EXPECT_EQ(fresh.HandleEvent(&many), 1) << "200 ticks at once remove a fresh copy";
    EXPECT_EQ(fresh.GetSprite().GetOpacity(), 0);
}

TEST_F(ProvinceSpriteTest, ProvinceFiguresDrawInTheDiplomacyModeOnlyAndFadingOnesNotInTheDark)
{
    CProvinceSprite plain(kProvince);
    plain.SetKey(0, 0, UnitFigure::kWalk, 2, 1);
    plain.SetPosition(100, 200);
    CFadingProvinceSprite copy(army_, kProvince);
    EXPECT_TRUE(DrawnAt(plain, 20, 8));
    EXPECT_EQ(plain.GetSprite().GetPaletteTable(), CImageBase::kFullTable);

    GetMapModeRecord().mode = kMapModeEconomy;
    EXPECT_FALSE(DrawnAt(plain, 20, 8));
    EXPECT_FALSE(DrawnAt(copy, 20, 8));
    CTQAnimTickEvent tick = Ticks(90);
    copy.HandleEvent(&tick);
    EXPECT_EQ(copy.GetSprite().GetOpacity(), 16) << "it fades all the same";

    GetMapModeRecord().mode = kMapModeDiplomacy;
    GetProvince(kProvince)->SetVisible(0);
    EXPECT_TRUE(DrawnAt(plain, 20, 8)) << "an unlit province's figure is darkened";
    EXPECT_EQ(plain.GetSprite().GetPaletteTable(), CImageBase::kHalfTable);
    EXPECT_FALSE(DrawnAt(copy, 20, 8)) << "a fading one vanishes";

    GetProvince(kProvince)->SetVisible(1);
    GetProvince(kProvince)->SetDrawn(false);
    EXPECT_FALSE(DrawnAt(plain, 20, 8)) << "a province not shown shows no figure";
    EXPECT_FALSE(DrawnAt(copy, 20, 8));
}

TEST_F(ProvinceSpriteTest, WhileTheFrontEndRunsAnyEventRemovesAProvinceFigure)
{
    CProvinceSprite plain(kProvince);
    CFadingProvinceSprite copy(army_, kProvince);
    CTQInputEvent key;
    key.SetType(CTQEVT_KEYUP);
    CTQAnimTickEvent tick = Ticks(1);
    EXPECT_EQ(plain.HandleEvent(&key), 0);
    EXPECT_EQ(copy.HandleEvent(&tick), 0);
    SetFrontEndActive(true);
    EXPECT_EQ(plain.HandleEvent(&key), 1);
    EXPECT_EQ(copy.HandleEvent(&key), 1);
    EXPECT_EQ(copy.HandleEvent(&tick), 1);
}

TEST_F(ProvinceSpriteTest, TheDisplayListHoldsTheCopiesUntilTheyFadeOrTheGameEnds)
{
    CreateDisplayList();
    CFadingProvinceSprite::Fade(army_, kProvince);
    CFadingProvinceSprite::Fade(army_, kProvince);
    CDisplayList& list = *GetDisplayList();
    EXPECT_EQ(list.GetCount(), 2U);
    CTQAnimTickEvent tick = Ticks(180);
    EXPECT_EQ(list.HandleEvent(&tick), 3) << "the older one, offered first, goes";
    EXPECT_EQ(list.GetCount(), 1U);
    CFadingProvinceSprite::DeleteAll();
    EXPECT_EQ(list.GetCount(), 0U);
    DeleteDisplayList();
    // Without a display list no copy is made.
    CFadingProvinceSprite::Fade(army_, kProvince);
    CFadingProvinceSprite::DeleteAll();
}

TEST_F(ProvinceSpriteTest, APortLooksUpItsQuayAndBrightensWhileAskedUnlessAnotherBrightnessIsSet)
{
    UnitDisplayMaker maker;
    maker.portFigure = [](CTQPort& port) { return std::make_unique<CTQPortFigure>(port); };
    SetUnitDisplayMaker(std::move(maker));
    CTQPort port;
    SetUnitDisplayMaker({});
    auto& figure = dynamic_cast<CTQPortFigure&>(*port.GetFigure());
    EXPECT_EQ(figure.GetKey(), (SAnimationKey{5, 0, 3, 10, 2}));
    EXPECT_EQ(figure.GetSprite().GetImageName(), std::string("gfx\\map\\units\\bmp\\quay.bmp"));
    EXPECT_TRUE(figure.GetSprite().IsWholeBox());
    figure.SetPosition(100, 200);

    const struct {
        std::int32_t selector; // before the draw
        bool highlight;
        std::int32_t after;
    } cases[] = {
        {CImageBase::kFullTable, true, CImageBase::kBrightTable},
        {CImageBase::kBrightTable, true, CImageBase::kBrightTable},
        {CImageBase::kBrightTable, false, CImageBase::kFullTable}, // the mouse has left
        {CImageBase::kHalfTable, true, CImageBase::kHalfTable},
        {CImageBase::kHalfTable, false, CImageBase::kHalfTable},
    };
    for (const auto& c : cases) {
        figure.GetSprite().SetPaletteTable(c.selector);
        port.SetHighlightRequest(c.highlight);
        EXPECT_TRUE(DrawnAt(figure, 20, 8));
        EXPECT_EQ(figure.GetSprite().GetPaletteTable(), c.after) << c.selector << " " << c.highlight;
        EXPECT_FALSE(port.IsHighlightRequested()) << "every draw clears the request";
    }

    figure.SetKeyPart3(UnitFigure::kWalk);
    port.SetVisible(false);
    port.SetHighlightRequest(true);
    EXPECT_FALSE(DrawnAt(figure, 20, 8));
    EXPECT_EQ(figure.GetKeyPart(UnitFigure::kAction), UnitFigure::kNoAction);
    EXPECT_FALSE(port.IsHighlightRequested());
}

} // namespace
