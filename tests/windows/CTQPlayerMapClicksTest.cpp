/** @file CTQPlayerMapClicksTest.cpp Tests of what the local player finds under the mouse: provinces by their owner and id, and armies by whose they are and where they stand. */
#include "PlayerWorld.h"

#include "core/FullControlSwitch.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHistoryList.h"
#include "world/CTQPort.h"

namespace {

// Checks which code, and which province or unit, the player reports for a point on the screen. The
// fixture paints provinces of different owners and terrain along y 100, and the tests then add
// armies, a port or a construction and ask again at the same points. The classifying calls return
// a code and leave what they met in the player, so GetClickedProvince and GetClickedUnit are read
// right after the call they belong to. The last test turns to the area of the interface and to the
// drag box, which follow the mouse state and the events sent to the player.
class MapClicksTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // Both ids get the same land, so that only the id can part them: 1002 still counts as an
        // unowned province, 1003 as none.
        for (const std::int32_t id : {1002, 1003}) {
            GetProvince(id)->SetTerrain(kTerrainPlains);
        }
        Owned(1, player_.get());
        Owned(3, &b_);
        GetProvince(4)->SetTerrain(kTerrainOcean);
        // The leading 2 fills the tiles not listed, which is why x 350, between two listed points,
        // is found to be province 2.
        WriteMap(2, {{Map(300, 100), 1}, {Map(400, 100), 3}, {Map(500, 100), 4}, {Map(600, 100), 1002},
                     {Map(700, 100), 1003}, {Map(900, 100), 0}});
    }
};

TEST_F(MapClicksTest, AProvinceIsOwnUnownedForeignOrWaterAndIdsOffTheMapAreNone)
{
    // Code 6 is an own province, 7 an unowned one, 8 a foreign one, 10 water and 0 none. For 1003
    // the code is 0 while the clicked province still holds the id read from the map, so the code
    // has to be checked before that id is used.
    const struct {
        std::int32_t x;
        std::int32_t province;
        int code;
    } cases[] = {
        {300, 1, 6}, {350, 2, 7}, {400, 3, 8}, {500, 4, 10}, {600, 1002, 7}, {700, 1003, 0}, {900, 0, 0},
    };
    // With no army about, the military view must make no difference, and ClassifyMapClick must
    // fall through to the province's own code.
    for (const bool militaryView : {false, true}) {
        SetMapLayer(kVisibilityLayer, militaryView ? 1 : 0);
        for (const auto& c : cases) {
            EXPECT_EQ(player_->ClassifyProvinceAt(c.x, 100), c.code) << c.x;
            EXPECT_EQ(player_->GetClickedProvince(), c.province) << c.x;
            EXPECT_EQ(player_->ClassifyMapClick(c.x, 100), c.code) << c.x << " with nothing else there";
        }
    }
}

TEST_F(MapClicksTest, AnArmysSpriteIsCommandedForeignWhereSeenOrPassedOverWhereHidden)
{
    CTQUnit& own = Army(*player_, 1);
    CTQUnit& seen = Army(b_, 3);
    CTQUnit& hidden = Army(b_, 2);
    PlaceBar(own, 300, 100);
    PlaceBar(seen, 400, 100);
    PlaceBar(hidden, 350, 100);
    GetProvince(3)->SetVisible(1);
    GetProvince(2)->SetVisible(0);

    // A sprite gives 3 when the army is the player's own and 4 when it is a foreign one in a
    // visible province.
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 3);
    EXPECT_EQ(player_->GetClickedUnit(), &own);
    EXPECT_EQ(player_->ClassifyMapClick(400, 100), 4);
    EXPECT_EQ(player_->GetClickedUnit(), &seen);
    // The hidden army is kept as the one met, and the province under it decides.
    EXPECT_EQ(player_->ClassifyMapClick(350, 100), 7);
    EXPECT_EQ(player_->GetClickedUnit(), &hidden);

    // Without the military view no army can be clicked.
    SetMapLayer(kVisibilityLayer, 0);
    // The own army's bar is still at this point, but the answer now comes from province 1 beneath
    // it, hence 6 instead of 3.
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 6);
}

/// The figure of an army, a port or a construction, hit wherever the mouse is.
void HitEverywhere(UnitFigure* figure)
{
    // The cast is unchecked, so this may only be given figures that were made as RecordingFigure.
    static_cast<RecordingFigure*>(figure)->SetHit(true);
}

TEST_F(MapClicksTest, ArmyCountersAreTheOwnFirstThenThoseCommandedThenForeignOnesWhereSeen)
{
    CTQUnit& foreign = Army(b_, 3);
    HitEverywhere(foreign.GetFigure());
    // What counts is whether province 3 is visible, where the army stands, although the mouse is
    // over province 1.
    GetProvince(3)->SetVisible(0);
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 6) << "hidden, the province decides";
    GetProvince(3)->SetVisible(1);
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 2);
    EXPECT_EQ(player_->GetClickedUnit(), &foreign);

    CTQUnit& commanded = Army(b_, 3);
    HitEverywhere(commanded.GetFigure());
    // Full control makes both armies of b_ commanded ones, so the code turns from 2 to 1. It is
    // switched off again so that the next check rests on ownership alone.
    SetFullControl(true);
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 1);
    EXPECT_EQ(player_->GetClickedUnit(), &foreign) << "the first counter the player commands";
    SetFullControl(false);

    CTQUnit& own = Army(*player_, 1);
    HitEverywhere(own.GetFigure());
    // The own army was added last and the mouse is over foreign land, yet it is found before the
    // two foreign counters that are hit here too.
    EXPECT_EQ(player_->ClassifyMapClick(400, 100), 1);
    EXPECT_EQ(player_->GetClickedUnit(), &own);

    // An army of the selection wins over every other; one that is no longer the
    // player's is passed over.
    CTQUnit& selected = Army(*player_, 1);
    // This army is hit only by its bar at x 500, while the own counter is hit everywhere, so
    // finding it shows that the selection is asked first. The code is 1, not the 3 of an
    // unselected sprite.
    PlaceBar(selected, 500, 100);
    player_->SelectUnit(selected);
    EXPECT_EQ(player_->ClassifyMapClick(500, 100), 1);
    EXPECT_EQ(player_->GetClickedUnit(), &selected);
    selected.SetOwner(&b_);
    player_->ClassifyMapClick(500, 100);
    EXPECT_EQ(player_->GetClickedUnit(), &own);
}

TEST_F(MapClicksTest, APortBesideTheWaterAndTheWorksOfAProvinceOrItsNeighboursAreHitWhereSeen)
{
    // Sea 4 lies by 1 and 3; 3 has a port, 1 a construction.
    Link(4, 1);
    Link(4, 3);
    GetProvince(3)->SetPort(new CTQPort);
    HitEverywhere(GetProvince(3)->GetPort()->GetFigure());
    EXPECT_EQ(player_->ClassifyProvinceAt(500, 100), 10) << "the port is hidden";
    GetProvince(3)->SetVisible(1);
    // The mouse is over sea 4, but a port hit gives 9 and makes the port's province, 3, the
    // clicked one.
    EXPECT_EQ(player_->ClassifyProvinceAt(500, 100), 9);
    EXPECT_EQ(player_->GetClickedProvince(), 3);

    CTQUnit& ship = MakeUnit(&b_, 3);
    GetProvince(3)->GetPort()->GetShips().AddTail(&ship);
    EXPECT_EQ(player_->ClassifyProvinceAt(500, 100), 9) << "a port with ships";
    EXPECT_EQ(player_->GetClickedProvince(), 3);

    CTQConstruction* works = GetProvince(1)->GetConstructions().Add(0, 0, 0, 0, today_, 1, kPlayerSlot, 0, true);
    HitEverywhere(works->GetFigure());
    EXPECT_EQ(player_->ClassifyProvinceAt(300, 100), 6) << "hidden works";
    GetProvince(1)->SetVisible(1);
    // Code 11 is a construction; it takes the place of the province's own 6 once province 1 is
    // visible.
    EXPECT_EQ(player_->ClassifyProvinceAt(300, 100), 11);
    EXPECT_EQ(player_->ClassifyProvinceAt(500, 100), 9) << "the port before the neighbour's works";
    GetProvince(3)->GetPort()->GetShips().RemoveAll();
    // Hiding province 3 takes its port out of the running, which leaves the works of province 1,
    // the sea's other neighbour.
    GetProvince(3)->SetVisible(0);
    EXPECT_EQ(player_->ClassifyProvinceAt(500, 100), 11) << "the neighbour's works";
}

TEST_F(MapClicksTest, ThePanelTheHistoryBandAndTheHoverPanelAreTheInterfaceAndADragIsABoxFrom17Pixels)
{
    StandInVideo video(1024, 768);
    folder_.Write("gfx/interface/top.bmp", FlatGreyPicture(200, 1));
    CreateInterface();
    GetInterface()->LoadFrameBitmaps();
    const struct {
        std::int32_t x;
        std::int32_t y;
        // The panel covers x 0 to 243 and y 0 to 199, so (243, 199) is its last pixel and one step
        // right or down is already off it.
        int over;
    } points[] = {{243, 199, 1}, {244, 199, 0}, {243, 200, 0}, {0, 0, 1}, {600, 500, 0}};
    for (const auto& p : points) {
        EXPECT_EQ(player_->IsOverInterface(p.x, p.y), p.over) << p.x << ", " << p.y;
    }
    // A press on the map arms the box; a move over the map keeps it, one over the panel disarms it.
    const auto send = [this](std::uint32_t type, std::int32_t x, std::int32_t y) {
        GetInputState().current = {x, y};
        auto event = MakeEvent<CTQInputEvent>(type, player_->GetId());
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        player_->HandleEvent(event.get());
    };
    DeleteInterface();
    send(CTQEVT_MOUSELBDOWN, 500, 500);
    send(CTQEVT_MOUSEMOVE, 600, 500);
    EXPECT_TRUE(player_->IsDragging());
    CreateInterface();
    GetInterface()->LoadFrameBitmaps();
    send(CTQEVT_MOUSEMOVE, 100, 100);
    EXPECT_FALSE(player_->IsDragging());
    DeleteInterface();
    // The history band across the foot of the screen, while it is shown.
    ResetMessageHistory();
    // With the interface deleted only the band can answer, and 767 is the last row of the 768
    // pixel high screen.
    EXPECT_EQ(player_->IsOverInterface(600, 767), 1);
    EXPECT_EQ(player_->IsOverInterface(600, 500), 0);
    RemoveMessageHistory();

    const struct {
        std::int32_t x;
        std::int32_t y;
        // The distances across and down from (500, 500) are added: 10 + 6 = 16 is still a click, 8
        // + 9 = 17 is a box, and (492, 491) gives the same 17 up and to the left.
        int box;
    } drags[] = {{510, 506, 0}, {508, 509, 1}, {492, 491, 1}, {500, 500, 0}};
    for (const auto& d : drags) {
        GetInputState().current = {500, 500};
        // The press is given no coordinates, so the box starts where the input state has the
        // mouse; that must be set before the event is handled.
        auto press = MakeEvent<CTQInputEvent>(CTQEVT_MOUSELBDOWN, player_->GetId());
        player_->HandleEvent(press.get());
        GetInputState().current = {d.x, d.y};
        EXPECT_EQ(player_->IsDragSelecting(), d.box) << d.x << ", " << d.y;
    }
}

} // namespace
