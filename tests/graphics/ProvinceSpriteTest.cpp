/** @file ProvinceSpriteTest.cpp Tests of the province figures: the fading copy of a deleted army, the map modes and lights they draw in, their end with the game, the port's figure and a construction's, drawn over the map. */
#include "graphics/CFadingProvinceSprite.h"
#include "graphics/CTQPortFigure.h"

#include "core/GameState.h"
#include "data/KeywordTable.h"
#include "drawing/CImageBase.h"
#include "drawing/CPaletteDB.h"
#include "events/CTQInputEvent.h"
#include "events/ClockEvents.h"
#include "events/EventTypes.h"
#include "graphics/CDisplayList.h"
#include "graphics/CSprite.h"
#include "graphics/UnitDisplayMaker.h"
#include "military/CTQConstructionList.h"
#include "support/BitmapBytes.h"
#include "support/RecordingSprite.h"
#include "support/RecordingUnitDisplay.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/CProvinceListFile.h"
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

// The background on which drawing is detected. Its red, green and blue parts differ, so no grey of
// the test pictures can be mistaken for it.
constexpr std::uint16_t kPaper = 0x1234;
constexpr std::int32_t kProvince = 1;

/// An 8-bit picture of 4 x 4, every pixel index 200.
std::string Square()
{
    BitmapBytes file;
    file.width = 4;
    file.height = 4;
    file.bits = 8;
    // Each table entry is three equal colour bytes and a zero byte, which makes a grey ramp: index
    // 200 is grey 200.
    for (int i = 0; i < 256; ++i) {
        file.table += std::string(3, static_cast<char>(i)) + '\0';
    }
    // A width of 4 needs no row padding, so 16 bytes hold the whole picture.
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
        // The view is 32 x 32, so centring on (112, 208) puts map (96, 192) at its corner. Map
        // (100, 200) is then screen (16 + 4, 0 + 8) = (20, 8), the point used throughout these
        // tests.
        CGameMapBase::CenterMapOn(112, 208);
        CVideo::GetDrawingImage()->Fill(kPaper);
        CreateProvinceTable();
        // Two separate conditions: a province that is not drawn shows no figures, while one that
        // is drawn but not visible can still show a darkened one.
        GetProvince(kProvince)->SetDrawn(true);
        GetProvince(kProvince)->SetVisible(1);
        GetMapModeRecord().mode = kMapModeDiplomacy;
        // An army walking east at map (100, 200): screen (20, 8).
        army_.SetKey(0, 0, UnitFigure::kWalk, 2, 1);
        army_.SetPosition(100, 200);
    }
    void TearDown() override
    {
        // Display maker, palettes, front-end flag and map record are shared by the whole program.
        // What one test sets has to be undone here or it would reach the next.
        SetUnitDisplayMaker({});
        GetPaletteDatabase().DeleteAll();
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
        // Fresh paper before each draw keeps an earlier figure from counting. The answer concerns
        // this one pixel, so a test of an edge asks for the pixel beside it too.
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
    // Zero ticks per frame is what makes the copy stand still, although the army it was taken from
    // is walking.
    EXPECT_EQ(copy.GetSprite().GetTicksPerFrame(), 0);
    EXPECT_EQ(copy.GetProvinceId(), kProvince);
    EXPECT_EQ(copy.GetDuration(), 180);
    EXPECT_TRUE(DrawnAt(copy, 20, 8));
    EXPECT_FALSE(DrawnAt(copy, 19, 8));
}

TEST_F(ProvinceSpriteTest, AFadingCopyLosesItsOpacityOverOneHundredAndEightyTicks)
{
    // The steps run on one copy and add up: 90, then 179, then 180 ticks. The last step brings the
    // opacity to 0 and the answer to 1, which asks for the figure's removal.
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
    // The formula alone would give 32 - trunc(200 x 32 / 180) = 32 - 35 = -3, so the opacity has
    // to be held at 0.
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

    // From here on one condition is changed at a time, and the mode is put back before the
    // province's light is tested, so each missing figure has a single cause.
    GetMapModeRecord().mode = kMapModeEconomy;
    EXPECT_FALSE(DrawnAt(plain, 20, 8));
    EXPECT_FALSE(DrawnAt(copy, 20, 8));
    CTQAnimTickEvent tick = Ticks(90);
    copy.HandleEvent(&tick);
    EXPECT_EQ(copy.GetSprite().GetOpacity(), 16) << "it fades all the same";

    GetMapModeRecord().mode = kMapModeDiplomacy;
    GetProvince(kProvince)->SetVisible(0);
    EXPECT_TRUE(DrawnAt(plain, 20, 8)) << "an unlit province's figure is darkened";
    // The table is read after a draw because the figure chooses it from the province's state while
    // drawing.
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
    // A key release has nothing to do with animation. It shows that the removal does not depend on
    // the kind of event.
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
    // The answer of the first copy ends the round, so the second never gets these ticks. Had both
    // received them, both would have reached 180 and the list would be empty.
    EXPECT_EQ(list.HandleEvent(&tick), 3) << "the older one, offered first, goes";
    EXPECT_EQ(list.GetCount(), 1U);
    // The remaining copy has not aged, so it goes because of this call and not by fading.
    CFadingProvinceSprite::DeleteAll();
    EXPECT_EQ(list.GetCount(), 0U);
    DeleteDisplayList();
    // Without a display list no copy is made.
    CFadingProvinceSprite::Fade(army_, kProvince);
    // Must accept a display list that no longer exists, as the call before it does.
    CFadingProvinceSprite::DeleteAll();
}

TEST_F(ProvinceSpriteTest, APortLooksUpItsQuayAndBrightensWhileAskedUnlessAnotherBrightnessIsSet)
{
    // A port gets its figure while it is being constructed, so the maker has to be installed
    // before that. Afterwards it can be taken away at once, since the port keeps the figure.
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

    // Only the full and the bright table take turns with the request. The half table is left alone
    // with or without one, so highlighting does not undo a darkening.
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
        // A request lasts for one draw, so whoever wants the port to stay bright has to ask again
        // before the next.
        port.SetHighlightRequest(c.highlight);
        EXPECT_TRUE(DrawnAt(figure, 20, 8));
        EXPECT_EQ(figure.GetSprite().GetPaletteTable(), c.after) << c.selector << " " << c.highlight;
        EXPECT_FALSE(port.IsHighlightRequested()) << "every draw clears the request";
    }

    // Sets an action first so that its loss can be seen: drawing a port that is not visible paints
    // nothing, yet still resets the action and uses up the request.
    figure.SetKeyPart3(UnitFigure::kWalk);
    port.SetVisible(false);
    port.SetHighlightRequest(true);
    EXPECT_FALSE(DrawnAt(figure, 20, 8));
    EXPECT_EQ(figure.GetKeyPart(UnitFigure::kAction), UnitFigure::kNoAction);
    EXPECT_FALSE(port.IsHighlightRequested());
}

/// The display's own makers, with a status-bar palette of grey but for black at 3.
class DisplayedFigureTest : public ProvinceSpriteTest {
protected:
    void SetUp() override
    {
        ProvinceSpriteTest::SetUp();
        // The palette file is 256 entries of three bytes, 768 in all. Entry 3 therefore takes
        // bytes 9 to 11, which are made black.
        std::string act(768, '\x80');
        act[9] = act[10] = act[11] = '\0';
        folder_.Write("gfx/palette/statusbar.act", act);
        // A construction's look of the walking action, a 4 x 4 square in that grey.
        folder_.Write("GFX/Map/Units/a-walk.spr",
                      "sprite = { bitmap = \"square.bmp\" frames = 1 palette = \"statusbar.act\" } ");
        // The base TearDown removes these makers again, so this class needs no TearDown of its
        // own.
        InstallUnitDisplay();
    }
    static std::uint16_t ScreenAt(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }
};

TEST_F(DisplayedFigureTest, AConstructionShowsItsActionsLookAtItsPointAndItsBarOverItHalfItsHeightBelow)
{
    CTQConstructionList list;
    // The action passed here becomes the action part of the figure's key, which is how the
    // construction finds the walking look written in SetUp.
    const CTQConstruction& building = *list.Add(UnitFigure::kWalk, 100, 200, 0, CDate(1, 1, 1100), kProvince, 0, 0, true);
    auto& figure = dynamic_cast<CUnitSprite&>(*building.GetFigure());
    EXPECT_EQ(figure.GetKey(), (SAnimationKey{5, 0, UnitFigure::kWalk, 10, 1}));
    EXPECT_EQ(figure.GetSprite().GetImageName(), std::string("gfx\\map\\units\\bmp\\square.bmp"));
    // The 4 x 4 figure at map (100, 200), screen (20, 8); the 44 x 7 bar, black as made,
    // at map (100, 202), screen (20, 10), held to the view's right edge at 48.
    EXPECT_EQ(XY(building.GetBar()->GetMapPosition()), XY({100, 202}));
    list.Draw();
    // The bar covers rows 10 to 16 and columns 20 to 47; its 44 pixels would reach 63 but are cut
    // at 48. The figure covers (20, 8) to (23, 11), so black at (21, 10) proves that the bar is
    // drawn later. Grey 128 is 16 in each five-bit part, which makes 0x4210.
    const struct {
        std::int32_t x;
        std::int32_t y;
        const char* what;
        std::uint16_t pixel;
    } cases[] = {
        {20, 8, "the figure", 0x4210}, // grey 128 in RGB555
        {23, 9, "the figure", 0x4210},
        {21, 10, "the bar, drawn after the figure", 0},
        {47, 16, "the bar", 0},
        {19, 8, "left of both", kPaper},
        {30, 9, "above the bar", kPaper},
        {30, 17, "below the bar", kPaper},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenAt(c.x, c.y), c.pixel) << c.what << " at " << c.x << ", " << c.y;
    }
    // The test deletes the constructions itself. The references taken above point into one of them
    // and must not be used after this loop.
    for (CTQConstruction* construction : list) {
        delete construction;
    }
}

TEST_F(DisplayedFigureTest, TheProvinceDrawsItsPortsQuayAtTheHarbourPointWhileThePortIsVisible)
{
    // Province 1 with a harbour on sea zone 3 at map (104, 204): screen (24, 12).
    folder_.Write("db/places.csv", "1;PROV1;;region;-;3;plains;;;;;;;;;100;200;100;200;104;204;100;200\r\n");
    // Reading the record gives the province its port, and the port asks the installed makers for
    // its figure. SetUp must have installed them by now.
    CProvinceListFile file("db\\places.csv");
    CProvince& province = *GetProvince(kProvince);
    province.ReadListRecord(file, {});
    province.SetDrawn(true);
    province.SetVisible(1);
    SetMapLayer(kVisibilityLayer, 1);
    ASSERT_NE(province.GetPort(), nullptr);
    auto& quay = dynamic_cast<CTQPortFigure&>(*province.GetPort()->GetFigure());
    EXPECT_EQ(quay.GetSprite().GetImageName(), std::string("gfx\\map\\units\\bmp\\quay.bmp"));
    EXPECT_EQ(XY(quay.GetPosition()), XY({104, 204}));

    // The province draws to a surface of its own, but the pixel is read from the drawing image.
    // What is found there comes from the quay and not from the province's area.
    const auto drawnAt = [&province](std::int32_t x, std::int32_t y) {
        CVideo::GetDrawingImage()->Fill(kPaper);
        RecordingSprite surface(CSpriteHandle::Kind::kMap, 64, 48, 16);
        province.Draw(surface);
        return ScreenAt(x, y) != kPaper;
    };
    EXPECT_TRUE(drawnAt(24, 12));
    // The quay starts at screen (16 + 8, 12) and is 4 x 4, so (27, 15) is its last pixel and
    // column 23 lies outside.
    EXPECT_TRUE(drawnAt(27, 15));
    EXPECT_FALSE(drawnAt(23, 12));
    province.GetPort()->SetVisible(false);
    EXPECT_FALSE(drawnAt(24, 12)) << "a port not visible";
    // The port is made visible again so that only the province's own state can hide the quay in
    // the last check.
    province.GetPort()->SetVisible(true);
    province.SetVisible(0);
    EXPECT_FALSE(drawnAt(24, 12)) << "a province the player does not see";
}

} // namespace
