/** @file InformationWindowTest.cpp Tests of the information windows' base: the clicks it passes on, the country banner it picks, the troop grid's numbers and cells, and the empty armies it has merged or disbanded. */
#include "windows/CInformationWindow.h"

#include "core/CTQStaticObject.h"
#include "core/CountrySlots.h"
#include "events/EventTypes.h"
#include "events/UnitEvents.h"
#include "military/CMilitaryComposition.h"
#include "realm/CCharacter.h"
#include "realm/CTier.h"
#include "support/ButtonFixture.h"

#include "military/MilitaryWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The local player's menu commands: each id it is given, answered with 100 + id.
class RecordingCommands : public CButtonHandler {
public:
    int OnButton(std::int32_t id) override
    {
        ids.push_back(id);
        return 100 + id;
    }
    std::vector<std::int32_t> ids;
};

/// White and the screen's untouched paper in the RGB555 format of the test display.
constexpr std::uint16_t kWhite = 0x7FFF;
constexpr std::uint16_t kPaper = 0x0421;

/// A 320 x 240 screen, the banners as flat pictures 8 x 4 of a colour each, and the
/// numbers' font of blocks 4 wide and 6 high.
class InformationWindowTest : public ButtonFixture {
protected:
    InformationWindowTest() : ButtonFixture(320, 240) {}

    struct Banner {
        const char* kind;
        TestColour colour;
    };
    static constexpr Banner kBanners[] = {
        {"kingdom", {136, 32, 32}}, {"duchy", {32, 64, 136}}, {"county", {48, 104, 48}},
        {"mongol", {152, 120, 56}}, {"turks", {24, 112, 104}}, {"muslim", {16, 88, 40}},
        {"order", {200, 200, 200}}, {"pagan", {96, 64, 32}}, {"republic", {88, 40, 120}},
    };

    void SetUp() override
    {
        ButtonFixture::SetUp();
        for (const Banner& banner : kBanners) {
            folder_.Write(std::string("gfx/interface/country_bg_") + banner.kind + ".bmp", FlatBitmap(8, 4, banner.colour));
        }
        folder_.Write("gfx/interface/middle.bmp", FlatBitmap(16, 16, {0, 0, 248}));
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 4, 6);
        ClearScreen();
    }

    static void ClearScreen() { CVideo::GetDrawingImage()->Fill(kPaper); }
    static std::uint16_t Screen(std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); }
    static std::uint16_t ColourOf(const char* kind)
    {
        for (const Banner& banner : kBanners) {
            if (std::string(banner.kind) == kind) {
                return banner.colour.Packed();
            }
        }
        return kPaper;
    }

    RecordingCommands commands_;
};

TEST_F(InformationWindowTest, TheWindowsOwnButtonIdsStopHereAndEveryOtherReachesThePlayersCommands)
{
    CInformationWindow window(&commands_);
    const struct {
        std::int32_t id;
        bool reaches;
    } cases[] = {
        {0, true}, {26, true}, {27, false}, {29, false}, {32, false}, {33, true}, {-1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        commands_.ids.clear();
        // A button reports its click through the window's button-handler part.
        CButtonHandler& handler = window;
        EXPECT_EQ(handler.OnButton(c.id), c.reaches ? 100 + c.id : 0);
        EXPECT_EQ(commands_.ids, c.reaches ? std::vector<std::int32_t>{c.id} : std::vector<std::int32_t>{});
    }
    // A window made without its player passes nothing on.
    CInformationWindow ownerless(nullptr);
    EXPECT_EQ(ownerless.OnButton(26), 0);
}

TEST_F(InformationWindowTest, TheBaseDrawsNothingHasNothingToSayAndShowsNobody)
{
    CInformationWindow window(&commands_);
    window.SetPosition(0, 0);
    window.Refresh();
    EXPECT_EQ(window.Draw(0), 0);
    // Not even its sprite's own picture.
    EXPECT_EQ(Screen(0, 0), kPaper);
    EXPECT_EQ(Screen(15, 15), kPaper);
    window.OnHide();
    EXPECT_EQ(window.GetTooltip(5, 5), nullptr);
    EXPECT_EQ(window.GetDropDownText(5, 5), nullptr);
    EXPECT_EQ(window.GetOwner(), (CTQID{0, 0}));
}

TEST_F(InformationWindowTest, ACountryGetsTheFirstBannerThatFitsItAtTheScreensLeftEdge)
{
    constexpr std::int32_t kCuman = 31;   // of the Turkish group, itself no group's head
    constexpr std::int32_t kPersian = 35; // the same group
    constexpr std::int32_t kFrankish = 16;
    constexpr std::int32_t kMongol = 36;
    constexpr std::int32_t kCatholic = 0;
    constexpr std::int32_t kMoslem = 2;
    constexpr std::int32_t kPagan = 4;
    enum Tier { kNoTier, kCounty, kDuchy, kKingdom };
    const struct {
        const char* what;
        std::int32_t slot;
        std::int32_t culture;
        std::int32_t religion;
        std::int32_t government;
        Tier tier;
        const char* banner; ///< null: nothing drawn
    } cases[] = {
        {"a Mongol realm whose ruler is of the Turkish group", kGoldenHordeSlot, kCuman, kMoslem, 0, kKingdom, "mongol"},
        {"a ruler of Mongol culture", 40, kMongol, kPagan, 1, kCounty, "mongol"},
        {"a Turkish-group ruler of the Moslem faith", 40, kPersian, kMoslem, 1, kKingdom, "turks"},
        {"a Moslem republic", 40, kFrankish, kMoslem, 1, kCounty, "muslim"},
        {"a pagan republic", 40, kFrankish, kPagan, 1, kDuchy, "pagan"},
        {"a Catholic republic", 40, kFrankish, kCatholic, 1, kKingdom, "republic"},
        {"an ecclesiastical kingdom", 40, kFrankish, kCatholic, 2, kKingdom, "order"},
        {"a knightly order", 40, kFrankish, kCatholic, 3, kCounty, "order"},
        {"a feudal kingdom", 40, kFrankish, kCatholic, 0, kKingdom, "kingdom"},
        {"a feudal duchy", 40, kFrankish, kCatholic, 0, kDuchy, "duchy"},
        {"a feudal county", 40, kFrankish, kCatholic, 0, kCounty, "county"},
        {"a feudal realm of no tier", 40, kFrankish, kCatholic, 0, kNoTier, nullptr},
    };
    CInformationWindow window(&commands_);
    // Wherever the player has placed the window.
    window.SetPosition(40, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScreen();
        CTQCountry country(c.slot);
        CCharacter ruler;
        ruler.SetCulture(c.culture);
        ruler.SetReligion(c.religion);
        country.SetRuler(&ruler);
        country.SetGovernment(c.government);
        country.SetTier(c.tier == kKingdom ? GetKingdomTier() : c.tier == kDuchy ? GetDuchyTier()
                        : c.tier == kCounty  ? GetCountyTier()
                                             : nullptr);
        window.DrawCountryBackground(country, 50);
        const std::uint16_t colour = c.banner != nullptr ? ColourOf(c.banner) : kPaper;
        EXPECT_EQ(Screen(0, 50), colour);
        EXPECT_EQ(Screen(7, 53), colour);
        EXPECT_EQ(Screen(0, 49), kPaper);
        EXPECT_EQ(Screen(8, 50), kPaper);
        EXPECT_EQ(Screen(40, 30), kPaper);
        country.SetRuler(nullptr);
    }

    // A realm without a ruler has no banner, whatever else it is.
    ClearScreen();
    CTQCountry ruleless(40);
    ruleless.SetTier(GetKingdomTier());
    window.DrawCountryBackground(ruleless, 50);
    EXPECT_EQ(Screen(0, 50), kPaper);
}

TEST_F(InformationWindowTest, TheSevenNumbersStandInTwoColumnsAt116And184InWhite)
{
    // Each number as many digits long as its place: 4 pixels a digit.
    const CMilitaryComposition troops =
        CMilitaryComposition::FromValues({1.0F, 22.0F, 333.4F, 4444.0F, 5.6F, 66.0F, 777.0F});
    constexpr std::int32_t kX = 10;
    constexpr std::int32_t kY = 20;
    CInformationWindow::DrawComposition(troops, kX, kY);
    const struct {
        std::int32_t x;
        std::int32_t y;
        std::int32_t digits;
    } numbers[] = {
        {kX + 116, kY + 4, 1}, {kX + 116, kY + 24, 2}, {kX + 116, kY + 44, 3}, {kX + 116, kY + 64, 4},
        {kX + 184, kY + 4, 1}, {kX + 184, kY + 24, 2}, {kX + 184, kY + 44, 3},
    };
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.digits);
        EXPECT_EQ(Screen(n.x, n.y), kWhite);
        EXPECT_EQ(Screen(n.x + 4 * n.digits - 1, n.y + 5), kWhite);
        EXPECT_EQ(Screen(n.x - 1, n.y), kPaper);
        EXPECT_EQ(Screen(n.x + 4 * n.digits, n.y), kPaper);
        EXPECT_EQ(Screen(n.x, n.y - 1), kPaper);
        EXPECT_EQ(Screen(n.x, n.y + 6), kPaper);
    }
}

TEST_F(InformationWindowTest, APointFindsTheTroopTypeOfTheCellLeftOfItsNumber)
{
    const struct {
        std::int32_t x;
        std::int32_t y;
        std::int32_t cell;
    } cases[] = {
        {100, 20, 0}, {100, 21, 1}, {100, 90, 7}, {170, 61, 7}, {-5, 10, 7},
        {82, 0, 0},   {116, 40, 1}, {90, 41, 2},  {90, 60, 2},  {90, 61, 3}, {116, 80, 3}, {100, 81, 7},
        {81, 10, 7},  {117, 10, 7}, {160, 0, 4},  {184, 21, 5}, {170, 41, 6}, {170, 60, 6}, {159, 10, 7},
        {185, 10, 7}, {100, -1, 7}, {130, 10, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInformationWindow::GetCompositionCell(c.x, c.y), c.cell) << "(" << c.x << ", " << c.y << ")";
    }
}

/// The host's request channels, which note the merges asked of them.
class RecordingServer : public CTQStaticObject {
public:
    int HandleEvent(CTQEvent* event) override
    {
        if (event->GetType() == CTQEVT_REQUEST_MERGE) {
            const CTQUnitMergeEvent merge(*event);
            merges.emplace_back(merge.Get(CTQUnitMergeEventData::into), merge.Get(CTQUnitMergeEventData::unit));
        }
        return 0;
    }
    std::vector<std::pair<CTQID, CTQID>> merges;
};

RecordingServer g_server;

/// Country a's armies in the provinces of the military world, a single-player host whose
/// request channels note the merges; the disbands wait in the scheduler.
class InformationWindowUnitsTest : public MilitaryWorld {
protected:
    void SetUp() override
    {
        MilitaryWorld::SetUp();
        SetServerLookup([]() -> CTQStaticObject* { return &g_server; });
        g_server.merges.clear();
    }
    void TearDown() override
    {
        g_server.merges.clear();
        SetServerLookup(nullptr);
        for (CTQCountry* country : {static_cast<CTQCountry*>(&a_), static_cast<CTQCountry*>(&b_)}) {
            for (CTQUnit* unit : country->GetUnits()) {
                if (CProvince* province = unit->GetProvince()) {
                    province->RemoveUnit(unit);
                }
                delete unit;
            }
            country->GetUnits().RemoveAll();
        }
        MilitaryWorld::TearDown();
    }

    /// An army of the country in the province with that many divisions.
    CTQUnit* Army(CTQCountry& owner, std::int32_t province, int divisions)
    {
        CTQUnit* unit = owner.CreateUnit(province, NewDynamicId());
        for (int i = 0; i < divisions; ++i) {
            AddDivision(*unit, TroopsOf(6, 1000.0F));
        }
        return unit;
    }

    /// The ids of the armies whose disbands were asked, in order; the queue emptied.
    static std::vector<CTQID> Disbanded()
    {
        std::vector<CTQID> ids;
        for (const std::unique_ptr<CTQEvent>& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_REQUEST_DISBAND_UNIT) {
                ids.push_back(CTQUnitEvent(*event).Get(CTQUnitEventData::unit));
            }
        }
        return ids;
    }
    using Merges = std::vector<std::pair<CTQID, CTQID>>;
};

TEST_F(InformationWindowUnitsTest, EachEmptyArmyJoinsTheBiggestOfItsCountrysArmiesThereOrIsDisbanded)
{
    // Two empty armies beside a smaller one and two of five divisions, and first an empty
    // one elsewhere: each empty one here joins the first five-division army, and the one
    // elsewhere is left alone.
    Army(a_, 4, 0);
    CTQUnit* empty1 = Army(a_, 3, 0);
    CTQUnit* small = Army(a_, 3, 2);
    CTQUnit* big = Army(a_, 3, 5);
    CTQUnit* equal = Army(a_, 3, 5);
    CTQUnit* empty2 = Army(a_, 3, 0);
    // The player has the big army selected: he keeps it so.
    big->ShowArrow();
    TakeQueued();
    CInformationWindow::RemoveEmptyUnits(a_, *GetProvince(3));
    EXPECT_EQ(g_server.merges, (Merges{{big->GetId(), empty1->GetId()}, {big->GetId(), empty2->GetId()}}));
    EXPECT_TRUE(Disbanded().empty());
    EXPECT_TRUE(big->IsSelected());
    EXPECT_FALSE(small->IsSelected());
    EXPECT_FALSE(equal->IsSelected());
    EXPECT_FALSE(a_.GetUnits().IsLocked());
}

TEST_F(InformationWindowUnitsTest, AnEmptyArmyWithNoPartnerOfItsOwnIsDisbanded)
{
    // Alone in its province.
    CTQUnit* alone = Army(a_, 5, 0);
    // Two empty armies and nothing else.
    CTQUnit* first = Army(a_, 6, 0);
    CTQUnit* second = Army(a_, 6, 0);
    // Beside a foreign army: the host would refuse a merge into it and the army would stay.
    CTQUnit* besideForeign = Army(a_, 7, 0);
    Army(b_, 7, 4);
    TakeQueued();
    const struct {
        std::int32_t province;
        std::vector<CTQID> disbanded;
    } cases[] = {
        {5, {alone->GetId()}},
        {6, {first->GetId(), second->GetId()}},
        {7, {besideForeign->GetId()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.province);
        CInformationWindow::RemoveEmptyUnits(a_, *GetProvince(c.province));
        EXPECT_EQ(Disbanded(), c.disbanded);
        EXPECT_TRUE(g_server.merges.empty());
    }
}

TEST_F(InformationWindowUnitsTest, NothingIsAskedWhileTheListIsWalkedOrForAnArmyAlreadyTakenOut)
{
    CTQUnit* marked = Army(a_, 3, 0);
    Army(a_, 3, 5);
    Army(a_, 4, 0);
    TakeQueued();
    marked->SetBeingDeleted(true);
    CInformationWindow::RemoveEmptyUnits(a_, *GetProvince(3));
    EXPECT_TRUE(g_server.merges.empty());
    EXPECT_TRUE(Disbanded().empty());
    marked->SetBeingDeleted(false);

    // While another walk holds the list: nothing, and the walk keeps its lock.
    a_.GetUnits().Lock();
    CInformationWindow::RemoveEmptyUnits(a_, *GetProvince(3));
    CInformationWindow::RemoveEmptyUnits(a_, *GetProvince(4));
    EXPECT_TRUE(a_.GetUnits().IsLocked());
    a_.GetUnits().Unlock();
    EXPECT_TRUE(g_server.merges.empty());
    EXPECT_TRUE(Disbanded().empty());
}

} // namespace
