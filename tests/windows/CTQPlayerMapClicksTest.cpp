/** @file CTQPlayerMapClicksTest.cpp Tests of what the local player finds under the mouse: provinces by their owner and id, and armies by whose they are and where they stand. */
#include "PlayerWorld.h"

namespace {

class MapClicksTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        for (const std::int32_t id : {1002, 1003}) {
            GetProvince(id)->SetTerrain(kTerrainPlains);
        }
        Owned(1, player_.get());
        Owned(3, &b_);
        GetProvince(4)->SetTerrain(kTerrainOcean);
        WriteMap(2, {{Map(300, 100), 1}, {Map(400, 100), 3}, {Map(500, 100), 4}, {Map(600, 100), 1002},
                     {Map(700, 100), 1003}, {Map(900, 100), 0}});
    }
};

TEST_F(MapClicksTest, AProvinceIsOwnUnownedForeignOrWaterAndIdsOffTheMapAreNone)
{
    const struct {
        std::int32_t x;
        std::int32_t province;
        int code;
    } cases[] = {
        {300, 1, 6}, {350, 2, 7}, {400, 3, 8}, {500, 4, 10}, {600, 1002, 7}, {700, 1003, 0}, {900, 0, 0},
    };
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

    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 3);
    EXPECT_EQ(player_->GetClickedUnit(), &own);
    EXPECT_EQ(player_->ClassifyMapClick(400, 100), 4);
    EXPECT_EQ(player_->GetClickedUnit(), &seen);
    // The hidden army is kept as the one met, and the province under it decides.
    EXPECT_EQ(player_->ClassifyMapClick(350, 100), 7);
    EXPECT_EQ(player_->GetClickedUnit(), &hidden);

    // Without the military view no army can be clicked.
    SetMapLayer(kVisibilityLayer, 0);
    EXPECT_EQ(player_->ClassifyMapClick(300, 100), 6);
}

} // namespace
