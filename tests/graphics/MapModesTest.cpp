/** @file MapModesTest.cpp Tests of the map modes: each mode's colour columns, the shades, the terrain palettes and the country the map is seen as. */
#include "graphics/MapModes.h"

#include "core/CDate.h"
#include "core/ControllerTable.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/LocalPlayerState.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CScriptReader.h"
#include "data/DataPath.h"
#include "data/KeywordTable.h"
#include "drawing/CPaletteDB.h"
#include "game/CTQGlobal.h"
#include "realm/CCharacter.h"
#include "realm/CClaim.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "scenario/CTQScenarioInformation.h"
#include "support/TempDataFolder.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"
#include "world/TerrainTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr std::uint16_t kCharacterKind = 6;
constexpr std::uint16_t kClaimKind = 14;
// Serves as a country slot and as a title index alike, because a ruler made here holds the title
// with the number of his country's slot.
constexpr std::int32_t kViewer = 1300;

// The redraw callback captures nothing, so its count is kept here. It must be zeroed before a call
// whose redraws are counted.
int g_redraws = 0;

/// The province table of plains, every province seen; the titles, the registries and
/// the clock; countries with rulers made by the test; no local player, no selection,
/// and the record at mode 0 for country 0 with every layer off.
class MapModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetTagTables();
        InitIdRegistries(CTQID{}, 0);
        // The clock is given the address of a fixture member, as the tile palette setter is below.
        // TearDown takes both back before the fixture goes.
        SetClockDate(&today_);
        CreateProvinceTable();
        CreateAllTitles();
        for (std::int32_t id = 0; id < kProvinceCount; ++id) {
            P(id).SetProvinceId(id);
            P(id).SetTerrain(kTerrainPlains);
            P(id).SetVisible(1);
        }
        GetMapModeRecord() = {};
        // With province 0 selected, the map is coloured from the viewpoint of the country passed
        // to the mode call. Another selection puts its owner in that place.
        SetSelectedProvince(0);
        SetTilePalette(&tile_);
        g_redraws = 0;
        SetMapDisplay({nullptr, [] { ++g_redraws; }});
    }
    void TearDown() override
    {
        SetMapDisplay({});
        SetTilePalette(nullptr);
        SetSelectedProvince(1);
        GetMapModeRecord() = {};
        SetLocalPlayerQuery(nullptr);
        ResetCountryControl();
        // Titles were given pointers to their holders, and characters pointers to their countries.
        // Each group therefore goes before the one it points to.
        DeleteAllTitles();
        rulers_.clear();
        countries_.clear();
        ClearCountryTable();
        DeleteProvinceTable();
        SetClockDate(nullptr);
        ClearIdRegistries();
        ResetTagTables();
    }

    static CProvince& P(std::int32_t id) { return *GetProvince(id); }
    static CTitle& T(std::int32_t index) { return *LookupTitle(index); }

    CTQCountry& Country(std::int32_t slot)
    {
        // The vector owns each object through a pointer, so the references handed to a test stay
        // valid when later countries make the vector grow. The characters are kept the same way.
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        SetCountryAt(slot, countries_.back().get());
        return *countries_.back();
    }
    /// A character at the court of the country.
    CCharacter& Courtier(CTQCountry& country, std::int32_t number)
    {
        rulers_.push_back(std::make_unique<CCharacter>());
        CCharacter& character = *rulers_.back();
        character.SetId(CTQID{kCharacterKind, number});
        character.SetCountry(&country);
        return character;
    }
    /// The country of the slot, ruled by a character who holds the title of the slot.
    CCharacter& Ruler(std::int32_t slot)
    {
        // One number serves as country slot, character number and title index, so it must be valid
        // as all three, and two rulers must not share it.
        CTQCountry& country = Country(slot);
        CCharacter& ruler = Courtier(country, slot);
        country.SetRuler(&ruler);
        T(slot).SetHolder(&ruler);
        return ruler;
    }
    /// The character holds the county of the province, so his country owns it.
    static void Own(std::int32_t province, CCharacter& holder) { T(province).SetHolder(&holder); }

    // The result is a colour column; for a province that is not visible it has 32 added.
    static std::int32_t ColourOf(std::int32_t id) { return P(id).GetMapColour(); }

    CDate today_{1, 2, 1100};
    CPalette tile_;
    std::vector<std::unique_ptr<CCharacter>> rulers_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(MapModesTest, DiplomacyColoursEachOwnerAsTheViewerSeesIt)
{
    CCharacter& viewer = Ruler(kViewer);
    CCharacter& vassal = Ruler(1001);
    CCharacter& rearVassal = Ruler(1002);
    CCharacter& enemy = Ruler(1003);
    CCharacter& ally = Ruler(1004);
    CCharacter& neutral = Ruler(1005);
    CCharacter& foe = Ruler(1006);
    // The lieges form a chain, 1002 under 1001 under the viewer. The direct vassal gets column 1,
    // and the one further down gets 17 because only his top liege is the viewer.
    T(1001).SetLiege(&T(kViewer));
    T(1002).SetLiege(&T(1001));
    // War is set on both sides because the enemy becomes the viewpoint later, when the viewer's
    // land has to show as at war. For country 1006 it is set on the owner's side only.
    GetCountryAt(1003)->SetAtWarWith(kViewer, true);
    GetCountryAt(kViewer)->SetAtWarWith(1003, true);
    GetCountryAt(1004)->SetAlliedWith(kViewer);
    GetCountryAt(1006)->SetAtWarWith(kViewer, true); // war comes before the alliance
    GetCountryAt(1006)->SetAlliedWith(kViewer);
    CCharacter& steward = Courtier(Country(1007), 77); // a country without a ruler
    Own(1, viewer);
    Own(2, vassal);
    Own(3, rearVassal);
    Own(4, enemy);
    Own(5, ally);
    // Provinces 6 and 7 share one owner, so the claim on 6 is the only thing that can make their
    // columns differ.
    Own(6, neutral);
    Own(7, neutral);
    Own(8, steward);
    Own(11, foe);
    P(10).SetTerrain(kTerrainOcean);
    P(12).SetTerrain(kTerrainLake);
    CClaim claim(6, viewer.GetId());
    claim.SetId(CTQID{kClaimKind, 1});
    claim.Register(); // the viewer's ruler claims county 6
    ASSERT_TRUE(viewer.HasClaimOn(T(6)));
    // These three lines set up what the call must change or respect: a hidden province, an old
    // colour to be painted over, and a texture layer to be switched off.
    P(1).SetVisible(0);
    P(4).SetMapColour(20);
    SetMapLayer(kTextureLayer, 1);

    SetMapMode(kViewer, kMapModeDiplomacy);

    struct Case {
        std::int32_t province;
        std::int32_t colour;
        const char* what;
    };
    const Case cases[] = {
        {1, 11 + 32, "own, hidden: the half-bright column"},
        {2, 1, "vassal"},
        {3, 17, "same top liege"},
        {4, 16, "at war"},
        {5, 3, "allied"},
        {6, 9, "claimed"},
        {7, 2, "unrelated"},
        {8, 2, "owner without a ruler"},
        {9, 2, "no owner"},
        {10, 23, "ocean"},
        {11, 16, "at war and allied"},
        {12, 23, "lake"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourOf(c.province), c.colour) << c.what;
    }
    EXPECT_FALSE(IsMapLayerOn(kTextureLayer));
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kViewer);
    EXPECT_EQ(GetMapModeRecord().mode, kMapModeDiplomacy);
    EXPECT_EQ(g_redraws, 1);

    // A selected province's owner is the viewpoint: the enemy sees his own land.
    SetSelectedProvince(4);
    // Only the viewpoint of the colours moves to the enemy. The call still names the viewer, and
    // the record must keep him as the viewed country.
    SetMapMode(kViewer, kMapModeDiplomacy);
    EXPECT_EQ(ColourOf(4), 11);
    EXPECT_EQ(ColourOf(1), 16 + 32);
    EXPECT_EQ(ColourOf(6), 2); // the enemy's ruler claims nothing
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kViewer);

    // A viewpoint without a country: nothing is its own, allied or claimed.
    SetSelectedProvince(9);
    // Province 9 has no owner and slot 1200 no country, so neither source gives a viewpoint.
    SetMapMode(1200, kMapModeDiplomacy);
    for (const std::int32_t province : {1, 2, 3, 4, 5, 6, 7}) {
        // The mask removes the 32 of hidden province 1, leaving the plain column to compare.
        EXPECT_EQ(ColourOf(province) & 31, 2) << province;
    }
    // The claim is a local object that was registered, so it is detached while it still exists.
    claim.Detach();
}

TEST_F(MapModesTest, EconomyPicksAPaletteByTheWholeEconomyAndLeavesUnownedLandItsOwnColour)
{
    ASSERT_TRUE(UseDataFolder(BRANNOCH_DEMO_DATA));
    CCharacter& owner = Ruler(1001);
    struct Case {
        float economy;
        const char* palette;
    };
    // The number in the name is the whole part of the economy held to 0 to 9, plus 1. So 3.7 gives
    // 3 and palette 4, 12.0 is held to 9 and gives 10, and both negative values give 1.
    const Case cases[] = {{9.9F, "economy_10.bmp"}, {12.0F, "economy_10.bmp"}, {-0.5F, "economy_1.bmp"},
                          {-3.0F, "economy_1.bmp"}, {0.0F, "economy_1.bmp"},   {3.7F, "economy_4.bmp"}};
    std::int32_t province = 1;
    for (const Case& c : cases) {
        Own(province, owner);
        P(province).SetEconomy(c.economy);
        ++province;
    }
    P(20).SetTerrain(kTerrainRiver);
    // An old colour other than 0, so that the 0 found later shows that province 0 was painted.
    P(0).SetMapColour(5);

    SetMapMode(1001, kMapModeEconomy);

    province = 1;
    for (const Case& c : cases) {
        // Palettes are compared by address: the same name must give the same palette object.
        EXPECT_EQ(P(province).GetMapPalette(), GetPalette(c.palette)) << c.economy;
        EXPECT_EQ(ColourOf(province), 2) << c.economy;
        ++province;
    }
    EXPECT_EQ(ColourOf(0), 0); // the economy paints province 0 too
    EXPECT_EQ(ColourOf(21), 0);
    EXPECT_EQ(P(21).GetMapPalette(), &tile_);
    EXPECT_EQ(ColourOf(20), 23);
    EXPECT_TRUE(IsMapLayerOn(kTextureLayer));
}

TEST_F(MapModesTest, EveryModeResetsShadesAndPalettesAndShadesTheSelectedProvince)
{
    SetSelectedProvince(6);
    struct Case {
        std::int32_t mode;
        bool textureBefore;
        bool textureAfter;
    };
    // The known modes are tested from the opposite state of the texture layer, so the result has
    // to come from the call. Modes 8 and -1 must leave it as it was.
    const Case cases[] = {
        {kMapModeTerrain, false, true}, {kMapModeLaw, true, false},      {kMapModeAdvance, true, false},
        {kMapModeRealms, true, false},  {kMapModeScenario, true, false}, {8, true, true}, // unknown modes
        {-1, false, false},                                                                 // leave the layer
    };
    for (const Case& c : cases) {
        // Spoils the state on each pass, so values left by the pass before cannot satisfy the
        // checks. Shade 29 also shows that the reset to 15 comes first: 29 - 16 would leave 13.
        P(5).SetMapPalette(nullptr);
        P(5).SetMapShade(3);
        P(6).SetMapShade(29);
        P(7).SetMapColour(19);
        SetMapLayer(kTextureLayer, c.textureBefore ? 1 : 0);
        g_redraws = 0;
        SetMapMode(0, c.mode);
        EXPECT_EQ(P(5).GetMapShade(), 15) << c.mode;
        EXPECT_EQ(P(5).GetMapPalette(), &tile_) << c.mode;
        EXPECT_EQ(P(6).GetMapShade(), 0) << c.mode; // 15 - 16, held at 0
        // No law or advance is chosen, so every land province is plain land; an unknown
        // mode keeps the colours as they were.
        EXPECT_EQ(ColourOf(7), c.mode >= 0 && c.mode <= 7 ? 2 : 19) << c.mode;
        EXPECT_EQ(IsMapLayerOn(kTextureLayer), c.textureAfter) << c.mode;
        EXPECT_EQ(g_redraws, 1) << c.mode;
        // An unknown mode is recorded and redrawn like a known one; only colours and texture layer
        // stay untouched.
        EXPECT_EQ(GetMapModeRecord().mode, c.mode);
    }
}

TEST_F(MapModesTest, RealmsTakeTheTopLiegesColourAndReligionsTheirFaiths)
{
    CCharacter& king = Ruler(kViewer);
    CCharacter& duke = Ruler(1001);
    T(1001).SetLiege(&T(kViewer));
    // The two colours differ so that the duke's 13 would show if his land took his own colour
    // instead of the king's.
    GetTagEntry(kViewer)->colour = 7;
    GetTagEntry(1001)->colour = 13;
    Own(1, duke);
    Own(2, king);

    SetMapMode(0, kMapModeRealms);
    EXPECT_EQ(ColourOf(1), 7);
    EXPECT_EQ(ColourOf(2), 7);
    EXPECT_EQ(ColourOf(3), 2);

    struct Case {
        std::int32_t religion;
        bool heretic;
        std::int32_t colour;
    };
    // For religions 0 and 1 heresy moves the column up by 2, from 14 to 16 and from 19 to 21.
    // Religions 5 and -1 expect 20, the colour each province is given before the call.
    const Case cases[] = {{0, false, 14}, {0, true, 16}, {1, false, 19}, {1, true, 21}, {2, false, 1},
                          {3, false, 9},  {4, true, 10}, {5, false, 20}, {-1, false, 20}};
    std::int32_t province = 10;
    for (const Case& c : cases) {
        P(province).SetReligion(c.religion);
        if (c.heretic) {
            P(province).GetEffects().Set(1);
        }
        P(province).SetMapColour(20);
        ++province;
    }
    // After nine cases the counter stands at 19. This province joins a religion from the table's
    // end with ocean terrain, and the terrain must decide the colour.
    P(province).SetTerrain(kTerrainOcean);
    P(province).SetReligion(5);
    SetMapMode(0, kMapModeReligion);
    province = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(ColourOf(province), c.colour) << c.religion << (c.heretic ? " heretic" : "");
        ++province;
    }
    EXPECT_EQ(ColourOf(province), 23);
}

TEST_F(MapModesTest, TheScenarioModeShowsTheViewedCountrysProvincesOfTheDescription)
{
    GetTagEntry(1001)->colour = 5;
    TempDataFolder folder;
    // The position in the list is the province number: 0 for province 0, then 1001, 1002 and 1001
    // for 1 to 3. Province 3 is listed too but is made ocean, and 4 lies past the end of the list.
    folder.Write("db/header.txt", "province = { 0, 1001 1002 1001 } } ");
    BuildKeywordTree();
    CScriptReader reader;
    reader.Open("db\\header.txt", "r");
    auto description = std::make_unique<CTQScenarioInformation>();
    description->Read(reader);
    reader.Close();
    FreeKeywordTree();
    // The global takes over the description, so deleting the global below removes the description
    // with it.
    CreateGlobal()->SetScenarioInfo(std::move(description));
    P(3).SetTerrain(kTerrainOcean);

    SetMapMode(1001, kMapModeScenario); // no country object: the description alone decides
    EXPECT_EQ(ColourOf(1), 5);
    EXPECT_EQ(ColourOf(2), 2);
    EXPECT_EQ(ColourOf(3), 23);
    EXPECT_EQ(ColourOf(4), 2);
    DeleteGlobal();
    SetMapMode(1001, kMapModeScenario); // no description: nothing is listed
    EXPECT_EQ(ColourOf(1), 2);
}

TEST_F(MapModesTest, ASlotWithoutCountryIsSeenAsTheLocalPlayers)
{
    Ruler(kViewer);
    SetLocalPlayerQuery([] { return LocalPlayerState{true, false, false}; });
    SetCountryController(kViewer, kLocalPlayerController);
    // Only the viewer's slot has a country object, so 1200 and 1001 both lead to the country
    // controlled by the local player.
    SetMapMode(1200, kMapModeTerrain);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kViewer);
    SetMapMode(1001, kMapModeTerrain);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kViewer);
    SetMapMode(kViewer, kMapModeTerrain);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kViewer);

    // Without a local player the slot stays as given and the hidden stay hidden.
    SetLocalPlayerQuery(nullptr);
    P(8).SetVisible(0);
    SetMapMode(1200, kMapModeTerrain);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, 1200);
    EXPECT_EQ(ColourOf(8), 2 + 32);
}

TEST(ProvinceShadeTest, TheShadeIsHeldToZeroTo31)
{
    CProvince province;
    struct Case {
        std::int32_t set, add, shade;
    };
    // The last two cases add the extreme 32-bit values. 30 + INT32_MAX does not fit into 32 bits,
    // so the sum must be limited without wrapping round to a negative number.
    const Case cases[] = {{40, 0, 31}, {15, -20, 0}, {15, 10, 25}, {-3, 0, 0}, {30, INT32_MAX, 31},
                          {0, INT32_MIN, 0}};
    for (const Case& c : cases) {
        province.SetMapShade(c.set);
        province.AddMapShade(c.add);
        EXPECT_EQ(province.GetMapShade(), c.shade) << c.set << " + " << c.add;
    }
}

} // namespace
