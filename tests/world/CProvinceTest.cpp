/** @file CProvinceTest.cpp Tests of the province object and the province table: life, owner and controller, estates and ids. */
#include "world/CProvince.h"

#include "WorldNoticeLog.h"
#include "core/CDate.h"
#include "core/CIdRegistry.h"
#include "core/GameState.h"
#include "core/IdRegistries.h"
#include "core/WellKnownIds.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CFile.h"
#include "data/FatalError.h"
#include "drawing/CPalette.h"
#include "military/CDivision.h"
#include "military/CTQUnit.h"
#include "military/CTQUnitList.h"
#include "realm/CAdvanceType.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "realm/CTitle.h"
#include "realm/TitleTable.h"
#include "support/RecordingSprite.h"
#include "support/ProvinceOwner.h"
#include "support/RulerTitles.h"
#include "support/TempDataFolder.h"
#include "world/AdjacencyRecord.h"
#include "world/CProvinceEffectType.h"
#include "world/CTQPort.h"
#include "world/ProvinceTable.h"
#include "world/WorldNotices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kId = 17;

/// The two headers of an 8-bit bitmap of the size, which is all a sprite reads of it.
std::string BitmapHeader(std::int32_t width, std::int32_t height)
{
    std::string bytes = "BM";
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    put(54, 4); // file size, as far as it goes
    put(0, 4);
    put(54, 4); // pixel offset
    put(40, 4); // info header size
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(8, 2);
    bytes.append(24, '\0');
    return bytes;
}

std::vector<std::int32_t> Ids(CList<std::int32_t>& list)
{
    std::vector<std::int32_t> ids;
    for (std::int32_t id : list) {
        ids.push_back(id);
    }
    return ids;
}

void ExpectStands(const CStandsTuple& tuple, float p, float b, float c, float n, const char* what)
{
    EXPECT_FLOAT_EQ(tuple.GetPeasants(), p) << what;
    EXPECT_FLOAT_EQ(tuple.GetBurghers(), b) << what;
    EXPECT_FLOAT_EQ(tuple.GetClergy(), c) << what;
    EXPECT_FLOAT_EQ(tuple.GetNobles(), n) << what;
}

/// A province in an empty data folder, a clock on a date and the countries of slots
/// 1..3 and the rebels, entered in the country table.
class ProvinceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallWorldNoticeLog();
        SetClockDate(&today_);
        for (CTQCountry* country : {&a_, &b_, &c_, &rebels_}) {
            SetCountryAt(country->GetId().number, country);
        }
    }
    void TearDown() override
    {
        SetClockDate(nullptr);
        ClearCountryTable();
        ClearTitleTable();
        RemoveWorldNoticeLog();
    }

    TempDataFolder folder_;
    CDate today_{4, 5, 1100};
    CTQCountry a_{1};
    CTQCountry b_{2};
    CTQCountry c_{3};
    CTQCountry rebels_{1422};
    CProvince province_;
};

// ---------------------------------------------------------------- life

TEST_F(ProvinceTest, ANewProvinceHoldsTheResetValuesAndZeroesElsewhere)
{
    const CProvince& p = province_;
    EXPECT_STREQ(p.GetName(), "d");
    EXPECT_EQ(p.GetId(), kNullId);
    EXPECT_EQ(p.GetTerrain(), kTerrainOcean);
    EXPECT_EQ(p.GetMapShade(), 15);
    EXPECT_EQ(p.GetCulture(), 3);
    EXPECT_EQ(p.GetReligion(), 0);
    EXPECT_EQ(p.GetEconomy(), 10.0F);
    ExpectStands(p.GetPrivileges(), 0.25F, 0.25F, 0.25F, 0.25F, "privileges");
    ExpectStands(p.GetLoyalty(), 1.0F, 1.0F, 1.0F, 1.0F, "loyalty");
    EXPECT_EQ(p.GetUnderConstruction(), 44);
    EXPECT_FALSE(p.IsConstructing());
    EXPECT_EQ(p.GetConstructionType(), nullptr);
    EXPECT_EQ(p.GetController(), nullptr);
    EXPECT_EQ(p.GetOccupied(), 0.0F);
    EXPECT_FLOAT_EQ(p.GetLevelFactor(), 0.25F);
    EXPECT_EQ(p.GetDivisionId(), kNullId);
    EXPECT_EQ(p.GetSiegeLeaderId(), kNullId);

    // What only the province list, the adjacency and the map set starts empty.
    EXPECT_EQ(p.GetProvinceId(), 0);
    EXPECT_EQ(p.GetMapColour(), 0);
    EXPECT_EQ(p.GetAreaIndex(), 0);
    EXPECT_EQ(p.GetRegionIndex(), 0);
    EXPECT_EQ(p.GetMovementNeighbourCount(), 0);
    EXPECT_TRUE(p.GetNeighbours().empty());
    EXPECT_FALSE(p.IsDrawn());
    EXPECT_FALSE(p.IsVisible());
    EXPECT_EQ(p.GetSeaZone(), 0);
    EXPECT_EQ(p.GetPort(), nullptr);
    for (const CProvince::Point point : {p.GetHarbourPoint(), p.GetCastlePoint(), p.GetCentrePoint(), p.GetWorksPoint()}) {
        EXPECT_EQ(point.x, 0);
        EXPECT_EQ(point.y, 0);
    }
    for (std::int32_t title : {p.GetDuchyId(), p.GetKingdomId(), p.GetTitleId3(), p.GetTitleId4(), p.GetTitleId5()}) {
        EXPECT_EQ(title, 0);
    }
    EXPECT_EQ(p.GetCombats(), nullptr);
    EXPECT_EQ(p.GetArea(), nullptr);
    EXPECT_EQ(p.GetFront(), nullptr);
    EXPECT_EQ(p.GetMapPalette(), nullptr);
}

TEST_F(ProvinceTest, ResetRestoresTheGameStateButNotTheFixedData)
{
    province_.SetProvinceId(kId);
    province_.SetTerrain(kTerrainHill);
    province_.SetEconomy(3.0F);
    province_.SetRevoltRisk(4);
    province_.SetOccupied(0.5F);
    province_.SetLevyTotal(70.0F);
    province_.SetCoastal(true);
    province_.SetLoyalty(CStandsTuple(0.1F, 0.2F, 0.3F, 0.4F));
    province_.SetPrivileges(CStandsTuple(1.0F, 0.0F, 0.0F, 0.0F));
    province_.SetPort(new CTQPort);
    province_.LinkController(&a_);
    province_.SetFortressLevel(3);
    province_.SetNeighbourCounts(1, 1);
    province_.AddAdjacency(AdjacencyRecord{5, 1, 0}); // an extra neighbour across a river

    province_.Reset();
    EXPECT_EQ(province_.GetFortressLevel(), 0);
    EXPECT_EQ(province_.GetExtraNeighbourCount(), 0);
    EXPECT_FALSE(province_.HasRiverCrossing());
    EXPECT_EQ(province_.GetEconomy(), 10.0F);
    EXPECT_EQ(province_.GetRevoltRisk(), 0);
    EXPECT_EQ(province_.GetOccupied(), 0.0F);
    EXPECT_EQ(province_.GetLevyTotal(), 0.0F);
    EXPECT_FALSE(province_.IsCoastal());
    ExpectStands(province_.GetLoyalty(), 1.0F, 1.0F, 1.0F, 1.0F, "loyalty");
    ExpectStands(province_.GetPrivileges(), 0.25F, 0.25F, 0.25F, 0.25F, "privileges");
    EXPECT_EQ(province_.GetPort(), nullptr);
    // The field alone: the country's list goes with the country.
    EXPECT_EQ(province_.GetController(), nullptr);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), std::vector<std::int32_t>{kId});
    EXPECT_EQ(province_.GetProvinceId(), kId);
    EXPECT_EQ(province_.GetTerrain(), kTerrainHill);
}

TEST_F(ProvinceTest, TheSpritesNameTheirBitmapsAndPalettes)
{
    folder_.Write("gfx/coa/single.bmp", BitmapHeader(33, 20));
    const RecordingSprites sprites;
    const CProvince province;
    struct Case {
        const CSpriteHandle* sprite;
        const char* bitmap;
        const char* palette;
        std::int32_t frames;
        std::int32_t speed;
    };
    const Case cases[] = {
        {province.GetHammerSprite(), "gfx\\map\\hammer.bmp", "hammer_palette.bmp", 15, 5},
        {province.GetSiegeSprite(), "gfx\\map\\siege_v2_small.bmp", "siege_v2_palette.bmp", 45, 5},
        {province.GetHarbourSprite(), "gfx\\map\\harbour.bmp", "buildings_palette.bmp", 2, 0},
        {province.GetCastleSprite(0), "gfx\\map\\castle1_small.bmp", "castle1_palette.bmp", 1, 0},
        {province.GetCastleSprite(4), "gfx\\map\\castle5_small.bmp", "castle5_palette.bmp", 1, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.bitmap;
        EXPECT_EQ(Recorded(*c.sprite).GetKind(), CSpriteHandle::Kind::kMap) << c.bitmap;
        EXPECT_STREQ(c.sprite->GetImageName(), c.bitmap);
        EXPECT_EQ(Recorded(*c.sprite).GetPaletteName(), c.palette) << c.bitmap;
        EXPECT_EQ(c.sprite->GetFrameCount(), c.frames) << c.bitmap;
        EXPECT_EQ(c.sprite->GetAnimationSpeed(), c.speed) << c.bitmap;
    }
    // Half the coat of arms of 33 x 20, rounded down, in 16 bits.
    ASSERT_NE(province.GetArmsSprite(), nullptr);
    EXPECT_EQ(province.GetArmsSprite()->GetWidth(), 16);
    EXPECT_EQ(province.GetArmsSprite()->GetHeight(), 10);
    EXPECT_EQ(Recorded(*province.GetArmsSprite()).GetDepth(), 16);
}

TEST_F(ProvinceTest, TheDemoDataHoldsEverySpriteAndPalette)
{
    const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
    ASSERT_TRUE(UseDataFolder(demo.string()));
    const RecordingSprites recording;
    const CProvince province;
    std::vector<const CSpriteHandle*> sprites = {province.GetHammerSprite(), province.GetSiegeSprite(),
                                                 province.GetHarbourSprite()};
    for (int level = 0; level < CProvince::kCastleLevels; ++level) {
        sprites.push_back(province.GetCastleSprite(level));
    }
    for (const CSpriteHandle* sprite : sprites) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_GT(RecordingSprite(CSpriteHandle::Kind::kMap, sprite->GetImageName()).GetWidth(), 0)
            << sprite->GetImageName();
        const std::string& name = Recorded(*sprite).GetPaletteName();
        CPalette palette;
        EXPECT_EQ(palette.Load(name.c_str()), 1) << name;
    }
    EXPECT_TRUE(CFile::Exists("gfx\\coa\\single.bmp"));
}

TEST_F(ProvinceTest, ClearEmptiesTheGameStateOfAGame)
{
    province_.SetProvinceId(kId);
    province_.GetImprovements().Set(3);
    province_.GetEffects().Set(2);
    CAdvanceTuple advances;
    advances.AddAdvance(149);
    province_.SetAdvances(advances);
    province_.LinkController(&a_);
    province_.GetConstructions().AddTail(new CTQConstruction(0, 0, CDate(), kId, 0, 0, false));
    province_.GetConstructions().AddTail(new CTQConstruction(0, 0, CDate(), kId, 0, 0, false));
    CTQUnit unit;
    province_.GetUnits().AddTail(&unit);
    auto* port = new CTQPort;
    port->GetShips().AddTail(&unit);
    province_.SetPort(port);
    ProvinceOwner owner(province_, kId, &b_);
    ASSERT_EQ(province_.GetOwner(), &b_);

    province_.Clear();
    EXPECT_FALSE(province_.HasImprovement(3));
    EXPECT_EQ(province_.GetEffects().Get(2), 0U);
    EXPECT_FALSE(province_.GetAdvances().HasAdvance(149));
    EXPECT_EQ(province_.GetController(), nullptr);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), std::vector<std::int32_t>{kId}); // goes with the country
    EXPECT_TRUE(province_.GetConstructions().IsEmpty());                            // and deleted
    EXPECT_TRUE(province_.GetUnits().IsEmpty());
    EXPECT_EQ(province_.GetPort(), nullptr);
    EXPECT_EQ(province_.GetUnderConstruction(), 44);
    // The title cache is empty: the table's title now is asked again.
    CTitle other(kId);
    CCharacter holder;
    holder.SetCountry(&c_);
    other.SetHolder(&holder);
    SetTitleAt(kId, &other);
    EXPECT_EQ(province_.GetOwner(), &c_);
}

// ---------------------------------------------------------------- owner and controller

TEST_F(ProvinceTest, TheOwnerIsTheCountyTitleHoldersCountry)
{
    ProvinceOwner owner(province_, kId, &a_);
    EXPECT_EQ(province_.GetOwner(), &a_);
    EXPECT_EQ(province_.GetCountyTitle(), &owner.GetTitle());

    // The cache holds the title, not its holder: a new holder shows at once, even once
    // the title has left the table.
    SetTitleAt(kId, nullptr);
    CCharacter heir;
    heir.SetCountry(&b_);
    owner.GetTitle().SetHolder(&heir);
    EXPECT_EQ(province_.GetOwner(), &b_);
    heir.SetCountry(nullptr);
    EXPECT_EQ(province_.GetOwner(), nullptr);
    owner.GetTitle().SetHolder(nullptr);
    EXPECT_EQ(province_.GetOwner(), nullptr);

    // Reset empties the cache; a missing title is looked up again next time.
    province_.Reset();
    EXPECT_EQ(province_.GetOwner(), nullptr);
    SetTitleAt(kId, &owner.GetTitle());
    owner.GetTitle().SetHolder(&owner.GetHolder());
    EXPECT_EQ(province_.GetOwner(), &a_);
}

TEST_F(ProvinceTest, TheOwnerFollowsEachChangeOfWhatTheCountyTitleAnswersAfterItWasAsked)
{
    // A province owned by country 1, asked twice so that the answer is kept; then one
    // change of what the lookup reads, and the question again. Each case has a province,
    // a title and a holder of its own.
    struct Case {
        const char* change;
        std::function<void(CProvince&, ProvinceOwner&)> make;
        CTQCountry* owner;
    };
    CCharacter heir;
    heir.SetCountry(&c_);
    CTQCountry other{1};
    CProvince elsewhere;
    const ProvinceOwner elsewhereOwner(elsewhere, 40, &b_);
    const std::vector<Case> cases = {
        {"the holder moves to another court", [this](CProvince&, ProvinceOwner& o) { o.SetOwner(&b_); }, &b_},
        {"the holder leaves for no court", [](CProvince&, ProvinceOwner& o) { o.SetOwner(nullptr); }, nullptr},
        {"an heir at another court takes the title", [&heir](CProvince&, ProvinceOwner& o) { o.GetTitle().SetHolder(&heir); }, &c_},
        {"the tenure ends", [](CProvince&, ProvinceOwner& o) { o.GetTitle().SetHolder(nullptr); }, nullptr},
        {"the holder is forgotten", [](CProvince&, ProvinceOwner& o) { ForgetHolder(o.GetHolder()); }, nullptr},
        {"the owner's slot is emptied", [](CProvince&, ProvinceOwner&) { SetCountryAt(1, nullptr); }, nullptr},
        {"another country takes the owner's slot", [&other](CProvince&, ProvinceOwner&) { SetCountryAt(1, &other); }, &other},
        {"the province forgets the title, which then leaves the table",
         [](CProvince& p, ProvinceOwner&) {
             p.ForgetOwnerTitle();
             SetTitleAt(p.GetProvinceId(), nullptr);
         },
         nullptr},
    };
    std::int32_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SetCountryAt(1, &a_);
        CProvince province;
        ProvinceOwner owner(province, id++, &a_);
        ASSERT_EQ(province.GetOwner(), &a_);
        ASSERT_EQ(province.GetOwner(), &a_); // the kept answer
        c.make(province, owner);
        EXPECT_EQ(province.GetOwner(), c.owner);
    }
    SetCountryAt(1, &a_);

    // A province of an id without a title has no owner until it takes an id that has one.
    CProvince unnamed;
    unnamed.SetProvinceId(39);
    unnamed.SetTerrain(kTerrainPlains);
    ASSERT_EQ(unnamed.GetOwner(), nullptr);
    ASSERT_EQ(unnamed.GetOwner(), nullptr);
    unnamed.SetProvinceId(40);
    EXPECT_EQ(unnamed.GetOwner(), &b_);
}

TEST_F(ProvinceTest, WaterHasNoOwnerEvenWithATitle)
{
    ProvinceOwner owner(province_, kId, &a_);
    for (std::int32_t water : {kTerrainOcean, kTerrainRiver, kTerrainLake}) {
        province_.SetTerrain(water);
        EXPECT_EQ(province_.GetOwner(), nullptr) << water;
        EXPECT_FALSE(province_.IsCapital()) << water;
    }
    province_.SetTerrain(kTerrainDesert);
    EXPECT_EQ(province_.GetOwner(), &a_);
}

TEST_F(ProvinceTest, CapitalAndCoresAreTheCountrysLists)
{
    ProvinceOwner owner(province_, kId, &a_);
    EXPECT_FALSE(province_.IsCapital());
    a_.SetCapitalId(kId);
    EXPECT_TRUE(province_.IsCapital());
    b_.SetCapitalId(kId); // another country's capital id counts for nothing
    a_.SetCapitalId(5);
    EXPECT_FALSE(province_.IsCapital());

    EXPECT_FALSE(province_.IsCoreOf(b_));
    b_.GetCoreProvinces().AddTail(kId);
    EXPECT_TRUE(province_.IsCoreOf(b_));
    EXPECT_FALSE(province_.IsCoreOf(a_));
}

TEST_F(ProvinceTest, SetControllerMovesTheProvinceBetweenControlledLists)
{
    province_.SetProvinceId(kId);
    a_.GetControlledProvinces().AddTail(3);
    b_.GetControlledProvinces().AddTail(9);

    province_.SetController(&a_);
    EXPECT_EQ(province_.GetController(), &a_);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), (std::vector<std::int32_t>{3, kId}));
    // Nobody held it before, so no change of hands is dated.
    EXPECT_EQ(province_.GetControlChangeDate().GetOrdinal(), 0);

    // The same country again changes nothing, the siege included.
    province_.SetOccupied(0.4F);
    province_.SetController(&a_);
    EXPECT_EQ(province_.GetOccupied(), 0.4F);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), (std::vector<std::int32_t>{3, kId}));

    // Another ends the siege, moves the id and dates the change.
    province_.SetController(&b_);
    EXPECT_EQ(province_.GetController(), &b_);
    EXPECT_EQ(province_.GetOccupied(), 0.0F);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), std::vector<std::int32_t>{3});
    EXPECT_EQ(Ids(b_.GetControlledProvinces()), (std::vector<std::int32_t>{9, kId}));
    EXPECT_EQ(province_.GetControlChangeDate().GetOrdinal(), today_.GetOrdinal());
}

TEST_F(ProvinceTest, NoControllerMeansTheRebels)
{
    province_.SetProvinceId(kId);
    province_.SetController(&a_);
    province_.SetController(nullptr);
    EXPECT_EQ(province_.GetController(), &rebels_);
    EXPECT_TRUE(a_.GetControlledProvinces().IsEmpty());
    EXPECT_EQ(Ids(rebels_.GetControlledProvinces()), std::vector<std::int32_t>{kId});

    // Handing it to nobody while the rebels hold it changes nothing: not the siege, not
    // the date of the last change, not its place in the rebels' list.
    const CDate taken = province_.GetControlChangeDate();
    rebels_.GetControlledProvinces().AddTail(99);
    province_.SetOccupied(0.4F);
    today_ = CDate(9, 7, 1101);
    province_.SetController(nullptr);
    EXPECT_EQ(province_.GetOccupied(), 0.4F);
    EXPECT_EQ(province_.GetControlChangeDate(), taken);
    EXPECT_EQ(Ids(rebels_.GetControlledProvinces()), (std::vector<std::int32_t>{kId, 99}));

    // Without rebels in the table the province is left with none.
    SetCountryAt(1422, nullptr);
    province_.SetController(&a_);
    province_.SetController(nullptr);
    EXPECT_EQ(province_.GetController(), nullptr);
    EXPECT_TRUE(a_.GetControlledProvinces().IsEmpty());
}

TEST_F(ProvinceTest, LinkControllerKeepsOneEntryPerList)
{
    province_.SetProvinceId(kId);
    a_.GetControlledProvinces().AddTail(kId); // already listed: not listed twice
    province_.LinkController(&a_);
    EXPECT_EQ(Ids(a_.GetControlledProvinces()), std::vector<std::int32_t>{kId});
    province_.LinkController(nullptr);
    EXPECT_EQ(province_.GetController(), nullptr);
    EXPECT_TRUE(a_.GetControlledProvinces().IsEmpty());
}

TEST_F(ProvinceTest, ChangeOwnerPassesControlOnlyFromTheOldOwner)
{
    ProvinceOwner owner(province_, kId, &a_);
    province_.SetController(&a_);
    province_.SetRevoltRisk(6);

    // The caller hands the title over afterwards; the owner at the call is the old one.
    province_.ChangeOwner(&b_);
    EXPECT_EQ(province_.GetRevoltRisk(), 0);
    EXPECT_EQ(province_.GetController(), &b_);
    EXPECT_EQ(province_.GetOwnerChangeDate().GetOrdinal(), today_.GetOrdinal());
    EXPECT_EQ(LastProvinceNotice().topic, kOwnerChangeTopic);
    EXPECT_EQ(LastProvinceNotice().oldOwner, &a_);
    EXPECT_EQ(LastProvinceNotice().province, &province_);
    owner.SetOwner(&b_);

    // Occupied by a third country, the province stays occupied.
    province_.SetController(&c_);
    province_.SetRevoltRisk(6);
    province_.ChangeOwner(&a_);
    EXPECT_EQ(province_.GetController(), &c_);
    EXPECT_EQ(province_.GetRevoltRisk(), 0);
    owner.SetOwner(&a_);

    // Handing it to its own owner keeps the revolt risk.
    province_.SetRevoltRisk(6);
    province_.ChangeOwner(&a_);
    EXPECT_EQ(province_.GetRevoltRisk(), 6);
}

TEST_F(ProvinceTest, ChangeOwnerOfAnUnownedProvinceKeepsTheRevoltRisk)
{
    province_.SetProvinceId(kId);
    province_.SetTerrain(kTerrainPlains);
    province_.SetRevoltRisk(2);
    province_.ChangeOwner(&a_);
    EXPECT_EQ(province_.GetRevoltRisk(), 2);
    // No owner and no controller: control passes too.
    EXPECT_EQ(province_.GetController(), &a_);
    EXPECT_EQ(LastProvinceNotice().oldOwner, nullptr);
}

TEST_F(ProvinceTest, IsRuledByTheOwnersRulerItsLiegeOrTheKingAbove)
{
    CCharacter king;
    CCharacter duke;
    CCharacter count;
    CCharacter stranger;
    CCharacter emperor;
    CTQCountry kingdom(1263);
    CTQCountry duchy(1000);
    CTQCountry empire(1264);
    RulerTitles lieges;
    kingdom.SetTier(GetKingdomTier());
    duchy.SetTier(GetDuchyTier());
    for (auto [ruler, country] : {std::pair{&king, &kingdom}, std::pair{&duke, &duchy}, std::pair{&count, &a_}}) {
        SetCountryAt(country->GetId().number, country);
        ruler->SetCountry(country);
        country->SetRuler(ruler);
    }
    stranger.SetCountry(&b_);
    ProvinceOwner owner(province_, kId, &a_);

    // An independent count: only he.
    EXPECT_TRUE(province_.IsRuledBy(&count));
    EXPECT_FALSE(province_.IsRuledBy(&duke));
    EXPECT_FALSE(province_.IsRuledBy(&stranger));

    // A vassal of a duke under a king: the count, his liege the duke, and the king,
    // whose country is a kingdom, as ruler of the top liege.
    lieges.MakeVassal(count, &duke);
    lieges.MakeVassal(duke, &king);
    EXPECT_TRUE(province_.IsRuledBy(&count));
    EXPECT_TRUE(province_.IsRuledBy(&duke));
    EXPECT_TRUE(province_.IsRuledBy(&king));
    EXPECT_FALSE(province_.IsRuledBy(&stranger));

    // A king who is not at the top rules nothing of it through the chain.
    SetCountryAt(1264, &empire);
    emperor.SetCountry(&empire);
    empire.SetRuler(&emperor);
    lieges.MakeVassal(king, &emperor);
    EXPECT_FALSE(province_.IsRuledBy(&king));
    EXPECT_FALSE(province_.IsRuledBy(&emperor)); // his realm is no kingdom, nor the count's liege

    owner.SetOwner(nullptr);
    EXPECT_FALSE(province_.IsRuledBy(&count));
    EXPECT_FALSE(province_.IsRuledBy(nullptr));
}

// ---------------------------------------------------------------- estates and ids

TEST_F(ProvinceTest, PrivilegesAreNormalisedLoyaltyOnlyClamped)
{
    province_.SetPrivileges(CStandsTuple(2.0F, 1.0F, -1.0F, 1.0F));
    ExpectStands(province_.GetPrivileges(), 1.0F / 3.0F, 1.0F / 3.0F, 0.0F, 1.0F / 3.0F, "privileges");
    province_.SetPrivileges(CStandsTuple(0.0F, 0.0F, 0.0F, 0.0F));
    ExpectStands(province_.GetPrivileges(), 0.25F, 0.25F, 0.25F, 0.25F, "no privileges");

    province_.SetLoyalty(CStandsTuple(1.5F, 0.5F, -0.2F, 0.1F));
    ExpectStands(province_.GetLoyalty(), 1.0F, 0.5F, 0.0F, 0.1F, "loyalty");

    province_.SetRevoltRisk(-3);
    EXPECT_EQ(province_.GetRevoltRisk(), 0);
}

TEST_F(ProvinceTest, HasEffectAndHasAdvanceAskTheFlagOfTheTypesIndex)
{
    province_.GetEffects().Set(2);
    EXPECT_TRUE(province_.HasEffect(CProvinceEffectType(2)));
    EXPECT_FALSE(province_.HasEffect(CProvinceEffectType(3)));
    CAdvanceTuple advances;
    advances.AddAdvance(149);
    province_.SetAdvances(advances);
    EXPECT_TRUE(province_.HasAdvance(CAdvanceType(149)));
    EXPECT_FALSE(province_.HasAdvance(CAdvanceType(148)));
}

TEST_F(ProvinceTest, GetDivisionForgetsAVanishedDivision)
{
    InitIdRegistries(kNullId, 0);
    const CTQID id{4712, 40};
    auto* division = new CDivision(id);
    province_.SetDivisionId(id);
    EXPECT_EQ(province_.GetDivision(), division);
    EXPECT_EQ(province_.GetDivisionId(), id);

    delete division;
    EXPECT_EQ(province_.GetDivision(), nullptr);
    EXPECT_EQ(province_.GetDivisionId(), kNullId);

    // Whatever else bears the id now is no division.
    CTQUnit unit(id);
    province_.SetDivisionId(id);
    EXPECT_EQ(province_.GetDivision(), nullptr);
    EXPECT_EQ(province_.GetDivisionId(), kNullId);

    CCharacter leader;
    leader.SetId(CTQID{6, 12});
    EXPECT_EQ(province_.GetSiegeLeader(), nullptr);
    province_.SetSiegeLeaderId(CTQID{6, 12});
    EXPECT_EQ(province_.GetSiegeLeader(), &leader);
    leader.Unregister();
    EXPECT_EQ(province_.GetSiegeLeader(), nullptr);
    ClearIdRegistries();
}

// ---------------------------------------------------------------- the table

class ProvinceTableTest : public ::testing::Test {
protected:
    void TearDown() override { DeleteProvinceTable(); }

    TempDataFolder folder_;
};

TEST_F(ProvinceTableTest, HoldsSlots0To1007AndRefusesOtherIds)
{
    EXPECT_EQ(GetProvince(5), nullptr); // no map loaded yet
    EXPECT_EQ(FindIdentity(CTQID{4, 5}), nullptr);

    CreateProvinceTable();
    CProvince* first = GetProvince(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetProvince(1007), first + 1007);
    CreateProvinceTable(); // made once
    EXPECT_EQ(GetProvince(0), first);
    EXPECT_STREQ(GetProvince(1007)->GetName(), "d");

    for (std::int32_t id : {-1, 1008, 70000}) {
        EXPECT_THROW(GetProvince(id), CFatalDataError) << id;
        EXPECT_EQ(std::string(GetFatalErrorText()), "Illegal province id " + std::to_string(id));
    }

    // Kind 4 resolves into the table for the provinces of the list alone.
    EXPECT_EQ(FindIdentity(CTQID{4, 1003}), GetProvince(1003));
    EXPECT_EQ(FindIdentity(CTQID{4, 0}), GetProvince(0));
    EXPECT_EQ(FindIdentity(CTQID{4, 1004}), nullptr);
    EXPECT_EQ(FindIdentity(CTQID{4, -1}), nullptr);
}

TEST_F(ProvinceTableTest, AFreedTableLeavesNoProvinceBehindAndANewOneIsFoundWhole)
{
    CreateProvinceTable();
    DeleteProvinceTable();
    for (std::int32_t id : {0, 5, 1007}) {
        EXPECT_EQ(GetProvince(id), nullptr) << id;
        EXPECT_EQ(FindProvince(id), nullptr) << id;
    }

    CreateProvinceTable();
    CProvince* first = GetProvince(0);
    ASSERT_NE(first, nullptr);
    for (std::int32_t id : {5, 1003, 1007}) {
        EXPECT_EQ(GetProvince(id), first + id) << id;
        EXPECT_EQ(FindProvince(id), first + id) << id;
    }
    // A save's id outside the table finds nothing instead of ending the game.
    for (std::int32_t id : {-1, 1008, 70000}) {
        EXPECT_EQ(FindProvince(id), nullptr) << id;
    }
}

TEST_F(ProvinceTableTest, TheProvincesForgetTheCountyTitlesOfAGameThatEnds)
{
    // The table outlives a game: the next game's titles are new, and a province that
    // looked up the last game's county title must ask the table again. The first slot
    // and the last of the list's provinces, and one between.
    CreateProvinceTable();
    CTQCountry country{2};
    SetCountryAt(2, &country);
    for (const std::int32_t id : {0, kId, 1003}) {
        SCOPED_TRACE(id);
        CProvince& province = *GetProvince(id);
        province.SetProvinceId(id);
        province.SetTerrain(kTerrainPlains);
        CCharacter holder;
        holder.SetCountry(&country);
        CreateAllTitles();
        GetTitleById(CTQID{kTitleKind, id})->SetHolder(&holder);
        ASSERT_EQ(province.GetOwner(), &country);
        DeleteAllTitles();
        CreateAllTitles();
        EXPECT_EQ(province.GetOwner(), nullptr);
        CCharacter heir;
        heir.SetCountry(&country);
        GetTitleById(CTQID{kTitleKind, id})->SetHolder(&heir);
        EXPECT_EQ(province.GetOwner(), &country);
        DeleteAllTitles();

        // The tests' own titles leave the table the same way.
        CCharacter tested;
        tested.SetCountry(&country);
        CTitle own(static_cast<std::uint32_t>(id));
        own.SetHolder(&tested);
        SetTitleAt(id, &own);
        ASSERT_EQ(province.GetOwner(), &country);
        ClearTitleTable();
        EXPECT_EQ(province.GetOwner(), nullptr);
        own.SetHolder(nullptr);
    }
    SetCountryAt(2, nullptr);
}

TEST_F(ProvinceTableTest, AProvinceCarriesItsIdentityOutsideTheRegistry)
{
    InitIdRegistries(kNullId, 0);
    CreateProvinceTable();
    CProvince* province = GetProvince(kId);
    province->SetProvinceId(kId);
    EXPECT_EQ(province->GetId(), (CTQID{4, kId}));
    EXPECT_EQ(GetIdentityRegistry()->Find(CTQID{4, kId}), nullptr);
    EXPECT_EQ(FindIdentity(CTQID{4, kId}), province);
    ClearIdRegistries();
}

} // namespace
