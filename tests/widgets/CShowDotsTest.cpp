/** @file CShowDotsTest.cpp Tests of the dot overlay: the dots of each mode on the mini map, the war dots worked out at drawing, and the cancel event. */
#include "widgets/CShowDots.h"

#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "graphics/CSprite.h"
#include "military/CTQLandCombat.h"
#include "military/CTQCombatList.h"
#include "military/CTQCombatant.h"
#include "support/ButtonFixture.h"
#include "support/QueuedEvents.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "world/CGameMap.h"
#include "world/ProvinceWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// RGB555 pixels.
constexpr std::uint16_t kPaper = 0x1234;
constexpr std::uint16_t kRed = 0x7C00;  // (248, 0, 0)
constexpr std::uint16_t kPink = 0x7E17; // (248, 128, 184)

/// A battle in the province with the army on the attacking side, gone again with the
/// helper.
class Battle {
public:
    Battle(CProvince& province, std::int32_t number, CTQUnit& army)
        : province_(province), combat_(province, CTQID{4712, number})
    {
        province_.AddCombat(&combat_);
        combat_.GetAttacker().GetUnits().AddTail(&army);
    }
    ~Battle()
    {
        combat_.GetAttacker().GetUnits().RemoveAll();
        province_.GetCombats()->Remove(&combat_);
        province_.RemoveCombat(CTQID{});
    }
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

private:
    CProvince& province_;
    CTQLandCombat combat_;
};

/// Provinces 1..40 on a 1024 x 768 screen whose mini map is 148 x 94, one pixel for 64
/// map pixels from (92, 670). Each province p of 1..40 has its box's centre at map
/// (64 x 4p, 64 x 2p), which the mini map shows at (92 + 4p, 670 + 2p). Country a (1)
/// is the local player's; the dots are 2 x 2, red and pink.
class ShowDotsTest : public ProvinceWorld {
protected:
    void SetUp() override
    {
        ProvinceWorld::SetUp();
        ASSERT_TRUE(video_.Ok());
        folder_.Write("gfx/interface/dot_red.bmp", FlatBitmap(2, 2, {248, 0, 0}));
        folder_.Write("gfx/interface/dot_pink.bmp", FlatBitmap(2, 2, {248, 128, 184}));
        previousMiniMap_ = MiniMapSize();
        MiniMapSize() = {148, 94};
        for (std::int32_t id = 0; id <= kUsed; ++id) {
            const std::int32_t x = 64 * 4 * id;
            const std::int32_t y = 64 * 2 * id;
            GetProvince(id)->SetBoundingBox({x - 32, y - 32, x + 32, y + 32});
        }
        SetCountryController(1, kLocalPlayerController);
        CreateScheduler();
        Paper();
    }
    void TearDown() override
    {
        DeleteScheduler();
        CSprite::ClearImageCache();
        MiniMapSize() = previousMiniMap_;
        ProvinceWorld::TearDown();
    }

    static void Paper()
    {
        CImage& screen = *CVideo::GetDrawingImage();
        for (std::int32_t y = 660; y < 768; ++y) {
            for (std::int32_t x = 80; x < 260; ++x) {
                SetPixelAt(screen, x, y, kPaper);
            }
        }
    }
    /// The colour of each province of 0..40 whose mini-map point is not paper; a dot
    /// covers its point and the pixel to the right and below.
    static std::map<std::int32_t, std::uint16_t> Dots()
    {
        std::map<std::int32_t, std::uint16_t> dots;
        CImage& screen = *CVideo::GetDrawingImage();
        for (std::int32_t id = 0; id <= kUsed; ++id) {
            const std::uint16_t at = PixelAt(screen, 92 + 4 * id, 670 + 2 * id);
            if (at != kPaper) {
                dots[id] = at;
                EXPECT_EQ(PixelAt(screen, 93 + 4 * id, 671 + 2 * id), at) << id;
            }
        }
        return dots;
    }
    /// What the overlay draws on fresh paper.
    static std::map<std::int32_t, std::uint16_t> Drawn(CShowDots& dots)
    {
        Paper();
        EXPECT_EQ(dots.Draw(0), 0);
        return Dots();
    }
    using DotMap = std::map<std::int32_t, std::uint16_t>;

    StandInVideo video_{1024, 768};
    TempDataFolder folder_;
    CPoint previousMiniMap_;
};

TEST_F(ShowDotsTest, AMarkDotShowsOnItsProvinceUntilTheModeIsSetAgain)
{
    CShowDots dots(&a_);
    EXPECT_EQ(dots.GetMode(), 0U);
    dots.SetMode(3);
    dots.AddDot(17, 0);
    EXPECT_EQ(Drawn(dots), (DotMap{{17, kRed}}));
    dots.AddDot(4, 1);
    EXPECT_EQ(Drawn(dots), (DotMap{{4, kPink}, {17, kRed}}));

    dots.SetMode(3);
    EXPECT_EQ(dots.GetMode(), 3U);
    EXPECT_EQ(Drawn(dots), DotMap{}) << "the same mode again drops the dots";
}

TEST_F(ShowDotsTest, DotsThatNameNoSpriteOrNoProvinceAndTheZeroDotDrawNothing)
{
    CShowDots dots(&a_);
    dots.SetMode(3);
    dots.AddDot(0, 0);    // the element 0
    dots.AddDot(12, 2);   // no third sprite
    dots.AddDot(1500, 0); // past the province table
    dots.AddDot(-1, 1);
    EXPECT_EQ(Drawn(dots), DotMap{});
    dots.AddDot(0, 1);
    EXPECT_EQ(Drawn(dots), (DotMap{{0, kPink}})) << "only the red dot of province 0 is the element 0";
}

TEST_F(ShowDotsTest, NeighboursAreAddedInModeFourAlone)
{
    Link(17, 18);
    Link(17, 25);
    const struct {
        std::uint32_t mode;
        DotMap drawn;
    } cases[] = {
        {0, {}}, // at peace
        {1, {}},
        {3, {}},
        {4, {{18, kRed}, {25, kRed}}},
    };
    for (const auto& c : cases) {
        CShowDots dots(&a_);
        dots.SetMode(c.mode);
        dots.AddNeighbours(17);
        dots.AddNeighbours(2000);
        EXPECT_EQ(Drawn(dots), c.drawn) << "mode " << c.mode;
    }
}

TEST_F(ShowDotsTest, ArmyModeMarksWhereTheOwnersArmiesStoodWhenItWasSet)
{
    CTQUnit& first = MakeUnit(a_);
    CTQUnit& second = MakeUnit(a_);
    first.SetProvince(20);
    second.SetProvince(9);
    a_.GetUnits().AddTail(&first);
    a_.GetUnits().AddTail(&second);
    CShowDots dots(&a_);
    dots.SetMode(1);
    first.SetProvince(21);
    EXPECT_EQ(Drawn(dots), (DotMap{{9, kRed}, {20, kRed}}));

    CTQUnitList others;
    CTQUnit& foreign = MakeUnit(b_);
    foreign.SetProvince(30);
    others.AddTail(&foreign);
    others.AddTail(&first);
    dots.AddProvinceList(others, 1);
    EXPECT_EQ(Drawn(dots), (DotMap{{9, kRed}, {20, kRed}, {21, kPink}, {30, kPink}}));
    a_.GetUnits().RemoveAll();
}

TEST_F(ShowDotsTest, AtWarTheOwnersProvincesHeldByAnotherAndFoughtOverShowRedWorkedOutAtEachDrawing)
{
    const auto hold = [this](std::int32_t id, CTQCountry& owner, CTQCountry& controller) {
        Own(id, &owner);
        P(id).LinkController(&controller);
    };
    hold(5, a_, b_);  // ours, occupied
    hold(6, b_, a_);  // theirs, occupied by us
    hold(7, a_, a_);  // ours and held
    hold(8, a_, b_);  // occupied, no battle
    hold(9, b_, c_);  // not ours at all
    hold(10, a_, b_); // a battle of others
    hold(11, a_, b_); // added later
    CTQUnit& ours = MakeUnit(a_);
    CTQUnit& theirs = MakeUnit(b_);
    std::vector<std::unique_ptr<Battle>> battles;
    for (const std::int32_t id : {5, 6, 7, 9}) {
        battles.push_back(std::make_unique<Battle>(P(id), id, ours));
    }
    battles.push_back(std::make_unique<Battle>(P(10), 10, theirs));

    CShowDots dots(&a_);
    EXPECT_EQ(Drawn(dots), DotMap{}) << "at peace";
    a_.SetAtWar(true);
    EXPECT_EQ(Drawn(dots), (DotMap{{5, kRed}, {6, kRed}}));
    battles.push_back(std::make_unique<Battle>(P(11), 11, ours));
    EXPECT_EQ(Drawn(dots), (DotMap{{5, kRed}, {6, kRed}, {11, kRed}})) << "nothing is kept between drawings";
    dots.SetMode(3);
    EXPECT_EQ(Drawn(dots), DotMap{}) << "only mode 0 shows the war";
    dots.SetMode(0);
    SetCountryController(1, 0);
    EXPECT_EQ(Drawn(dots), DotMap{}) << "the battles are the local player's";
}

TEST_F(ShowDotsTest, DrawDotAtPlacesTheSpriteAtTheMiniMapPointOfTheMapPoint)
{
    CShowDots dots(&a_);
    Paper();
    dots.DrawDotAt(64 * 4 * 12, 64 * 2 * 12, 1);
    dots.DrawDotAt(64 * 4 * 14, 64 * 2 * 14, 0);
    dots.DrawDotAt(64 * 4 * 16, 64 * 2 * 16, 5);
    EXPECT_EQ(Dots(), (DotMap{{12, kPink}, {14, kRed}}));
}

TEST_F(ShowDotsTest, TheCancelEventGoesToTheOwnerTenDaysOnForThisMachineAlone)
{
    CShowDots dots(&a_);
    dots.PostCancelEvent();
    const std::vector<CTQEvent*> queued = QueuedOfType(CTQEVT_CANCEL_SHOWDOT);
    ASSERT_EQ(queued.size(), 1U);
    EXPECT_EQ(queued[0]->GetReceiver(), a_.GetId());
    EXPECT_EQ(queued[0]->GetDate(), CDate(11, 1, 1100));
    EXPECT_TRUE(queued[0]->GetProcessLocal());
    EXPECT_FALSE(queued[0]->GetSendToNet());
}

} // namespace
