/** @file CTQPlayerVisibilityTest.cpp Tests of the local player's fog of war: which provinces he sees with the military view on and off. */
#include "PlayerWorld.h"

#include "core/NoFogSwitch.h"

#include <set>

namespace {

/// Provinces 1..16 in pairs (1, 2), (3, 4) ... (15, 16), each pair neighbours; every
/// first of a pair stands for one rule of the fog.
class VisibilityTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        for (std::int32_t first = 1; first < 16; first += 2) {
            Link(first, first + 1);
        }
        SetCountryAt(ally_.GetId().number, &ally_);
        SetCountryAt(vassal_.GetId().number, &vassal_);
        rulerV_.SetId(CTQID{kCharacterKind, 4});
        rulerV_.SetCountry(&vassal_);
        vassal_.SetRuler(&rulerV_);
        titles_.MakeVassal(rulerV_, &rulerP_);
        ally_.SetAlliedWith(kPlayerSlot);

        Owned(1, player_.get());                      // owned: with its neighbour
        Owned(3, &b_).LinkController(player_.get());  // controlled: with its neighbour
        Owned(5, &b_).LinkController(&vassal_);       // held in the realm: with its neighbour
        Owned(7, &ally_);                             // an ally's: without
        Army(*player_, 9);                            // an own army: with its neighbour
        Army(ally_, 11);                              // an ally's army: with its neighbour
        GetProvince(13)->GetConstructions().Add(0, 0, 0, 0, today_, 13, kPlayerSlot, 0, true); // without
        Owned(15, &b_);                               // a foreign country's: hidden
        Army(b_, 15);
    }
    void TearDown() override
    {
        SetNoFog(false);
        PlayerWorld::TearDown();
    }

    static std::set<std::int32_t> Visible()
    {
        std::set<std::int32_t> seen;
        for (std::int32_t id = 0; id <= 20; ++id) {
            if (GetProvince(id)->IsVisible()) {
                seen.insert(id);
            }
        }
        return seen;
    }

    KillRecordingCountry ally_{5};
    KillRecordingCountry vassal_{6};
    CCharacter rulerV_;
    RulerTitles titles_;
};

TEST_F(VisibilityTest, TheMilitaryViewShowsWhatOwnControlRealmAlliesArmiesAndWorksReveal)
{
    const std::set<std::int32_t> all = [] {
        std::set<std::int32_t> ids;
        for (std::int32_t id = 0; id <= 20; ++id) {
            ids.insert(id);
        }
        return ids;
    }();
    const struct {
        const char* what;
        bool militaryView;
        bool noFog;
        bool ruler;
        std::set<std::int32_t> visible;
    } cases[] = {
        // Each case starts where the one before it left the map.
        {"no fog", true, true, true, all},
        {"military view", true, false, true, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13}},
        {"view off", false, false, true, all},
    };
    for (const auto& c : cases) {
        SetMapLayer(kVisibilityLayer, c.militaryView ? 1 : 0);
        SetNoFog(c.noFog);
        player_->UpdateVisibility();
        EXPECT_EQ(Visible(), c.visible) << c.what;
    }

    // Without a ruler nothing changes, whatever the view.
    SetMapLayer(kVisibilityLayer, 1);
    SetNoFog(false);
    player_->UpdateVisibility();
    const std::set<std::int32_t> before = Visible();
    player_->SetRuler(nullptr);
    SetMapLayer(kVisibilityLayer, 0);
    player_->UpdateVisibility();
    EXPECT_EQ(Visible(), before);
}

} // namespace
