/** @file CFrontendInfoTest.cpp Tests of the country panel of the menus: its ruler's title line, his portrait's frame and the map around the capital. */
#include "frontend/CFrontendInfo.h"

#include "core/TagTable.h"
#include "data/CScriptReader.h"
#include "data/KeywordTable.h"
#include "graphics/CPortrait.h"
#include "graphics/PortraitSheets.h"
#include "scenario/CTQScenarioInformation.h"
#include "support/ButtonFixture.h"
#include "support/TestTexts.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "world/CGameMap.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The ids decide the rank word: 1000 and 1001 are read as duchies and 1263 as a kingdom, while
// small ids such as 5 and 7 are counties named by their PROV texts.
constexpr std::int32_t kDuchyC = 1000;
constexpr std::int32_t kKingdomD = 1263;
constexpr std::int32_t kDuchyE = 1001;
constexpr std::int32_t kCapital = 7;

// The panel draws on global tables, sheets and map state, which SetUp fills and TearDown clears. A
// test calls Header to parse a scenario, then builds info_ from the address of the result, so
// scenario_ has to stay alive as long as the panel uses it.
class FrontendInfoTest : public ButtonFixture {
protected:
    FrontendInfoTest() : ButtonFixture(1024, 768) {}
    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proforma12.bmp", 6, 14);
        LoadTestTexts(folder_, {{"TIER_COUNT", "Count"},
                                {"TIER_COUNTESS", "Countess"},
                                {"TIER_DUKE", "Duke"},
                                {"TIER_DUCHESS", "Duchess"},
                                {"TIER_KING", "King"},
                                {"TIER_QUEEN", "Queen"},
                                {"TIER_OF", "of"},
                                {"PROV5", "Avon"},
                                {"PROV7", "Brede"}});
        ResetTagTables();
        // Duchy and kingdom names come from the tag table and not from the texts, so they are
        // written after the reset, which would otherwise wipe them.
        std::snprintf(GetTagEntry(kDuchyC)->name, CTagEntry::kTextSize, "Cornwall");
        std::snprintf(GetTagEntry(kKingdomD)->name, CTagEntry::kTextSize, "Dunmore");
        std::snprintf(GetTagEntry(kDuchyE)->name, CTagEntry::kTextSize, "Elmet");
        // The keyword tree stays up for the whole test, because a test with a table of cases
        // parses a header in each round.
        BuildKeywordTree();
        folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
        folder_.Write("gfx/palette/screen.bmp", FlatGreyPicture(1, 5));
        CVideo::SetGlobalPalette("screen.bmp");
        folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
        // The sheets are loaded last, when the palette has been chosen and the picture files they
        // are read from exist.
        LoadPortraitSheets();
    }
    void TearDown() override
    {
        // The panel goes before the sheets and the map, so that it never outlives what it was
        // built from.
        info_.reset();
        FreePortraitSheets();
        DeleteGameMap();
        DeleteProvinceTable();
        CGameMapBase::ResetMapView();
        // The map test leaves a mode and a viewed country in this record, and a default one keeps
        // them from the next test.
        GetMapModeRecord() = MapModeRecord();
        FreeKeywordTree();
        ResetTagTables();
        DeleteTextDatabase();
        ButtonFixture::TearDown();
    }

    /// The header offering the one nation of the slot, its block's statements given.
    const CTQScenarioInformation& Header(std::int32_t slot, const std::string& nation)
    {
        std::string capitals;
        // The capital list is read by position, so one 0 is written for each slot before the
        // wanted one. For slot 1000 that is a thousand zeros and then 7, which makes province 7
        // the capital of slot 1000 alone.
        for (std::int32_t k = 0; k < slot; ++k) {
            capitals += "0 ";
        }
        // The text has one closing brace more than it opens. Read starts inside the header block,
        // so the last brace is the one that ends it.
        folder_.Write("db/header.txt", std::string(GetTagFromId(slot)) + " = { " + nation + " } capital = { " +
                                           capitals + std::to_string(kCapital) + " } } ");
        CScriptReader reader;
        reader.Open("db\\header.txt", "r");
        scenario_ = std::make_unique<CTQScenarioInformation>();
        scenario_->Read(reader);
        reader.Close();
        return *scenario_;
    }
    // The tags keep the order of the ids, which matters because the title line follows the
    // header's order and does not sort by rank.
    static std::string Titles(std::initializer_list<int> ids)
    {
        std::string list = "title = { ";
        for (const int id : ids) {
            list += std::string(GetTagFromId(id)) + " ";
        }
        return list + "}";
    }

    std::unique_ptr<CTQScenarioInformation> scenario_;
    std::unique_ptr<CFrontendInfo> info_;
};

TEST_F(FrontendInfoTest, TheTitleLineNamesEachRankOnceBeforeItsFirstTitleInTheHeadersOrder)
{
    struct Case {
        const char* what;
        std::string nation;
        const char* line;
    };
    // A rank word is written at the first title of its rank, and later titles of that rank get
    // only a comma. In the fifth case Brede comes after a kingdom and still has no second "Count
    // of", so the ranks already named are remembered over the whole line and not just from the
    // title before.
    const Case cases[] = {
        {"a man of two counties and a duchy", "gender = male " + Titles({5, 7, kDuchyC}),
         "Count of Avon, Brede, Duke of Cornwall"},
        {"a woman of the same", "gender = female " + Titles({5, 7, kDuchyC}),
         "Countess of Avon, Brede, Duchess of Cornwall"},
        {"a queen whose county follows her duchy and kingdom", "gender = female " + Titles({kDuchyC, kKingdomD, 5}),
         "Duchess of Cornwall, Queen of Dunmore, Countess of Avon"},
        {"a man of two duchies", "gender = male " + Titles({kDuchyC, kDuchyE}), "Duke of Cornwall, Elmet"},
        {"a kingdom between two counties", "gender = male " + Titles({5, kKingdomD, 7}),
         "Count of Avon, King of Dunmore, Brede"},
        {"no titles", "gender = male", ""},
    };
    for (const Case& c : cases) {
        info_ = std::make_unique<CFrontendInfo>(&Header(kDuchyC, c.nation), kDuchyC);
        EXPECT_EQ(info_->GetTitleLine(), c.line) << c.what;
        // The box wraps the one line into its 308 pixels.
        std::string shown;
        // Joining the entries again must give the same line, so wrapping may not lose or add a
        // character, not even the space at a break. With no titles the joined text is empty too.
        for (CNewListBoxEntry* entry : *info_->GetTitleBox()) {
            shown += dynamic_cast<CNewListBoxString&>(*entry).GetFullText();
        }
        EXPECT_EQ(shown, c.line) << c.what;
        EXPECT_EQ(info_->GetTitleBox()->GetWidth(), 308) << c.what;
        EXPECT_EQ(info_->GetTitleBox()->GetHeight(), 80) << c.what;
        EXPECT_EQ(info_->GetTitleBox()->GetColour(), CVideo::MakeColor(255, 255, 255)) << c.what;
    }
}

TEST_F(FrontendInfoTest, ThePanelDrawsItsFrameArmsPortraitAndTitleLineInTheirPlaces)
{
    // The ground differs from the frame's colour and from white, so a pixel that still has it was
    // not drawn on.
    const std::uint16_t ground = 0x0421;
    const TestColour frame = {184, 160, 112};
    folder_.Write("gfx/interface/frontend/scenariomap_frame.bmp", FlatBitmap(384, 224, frame));
    info_ = std::make_unique<CFrontendInfo>(&Header(kDuchyC, "gender = male " + Titles({5})), kDuchyC);
    CImage* screen = CVideo::GetDrawingImage();
    screen->Fill(ground);
    EXPECT_EQ(info_->Draw(0), 0);
    // The frame is 384 x 224 from (576, 32), so its last pixel is (959, 255). The pairs 575/576
    // and 959/960 pin both side edges exactly.
    EXPECT_EQ(PixelAt(*screen, 576, 32), frame.Packed());
    EXPECT_EQ(PixelAt(*screen, 959, 255), frame.Packed());
    EXPECT_EQ(PixelAt(*screen, 575, 32), ground);
    EXPECT_EQ(PixelAt(*screen, 960, 255), ground);
    EXPECT_EQ(info_->GetArms()->GetPosition().x, 544);
    EXPECT_EQ(info_->GetArms()->GetPosition().y, 192);
    EXPECT_EQ(info_->GetArms()->GetWidth(), 128); // full size
    EXPECT_NE(PixelAt(*screen, 864 + 20, 192 + 20), ground);
    EXPECT_EQ(info_->GetPortrait()->GetPosition().x, 864);
    EXPECT_EQ(info_->GetPortrait()->GetPosition().y, 192);
    // "Count of Avon" in white from (620, 336), below the frame.
    EXPECT_EQ(PixelAt(*screen, 620, 336), CVideo::MakeColor(255, 255, 255));
    EXPECT_EQ(PixelAt(*screen, 619, 336), ground);
}

TEST_F(FrontendInfoTest, ThePortraitWearsTheFrameOfTheRulersRank)
{
    struct Case {
        const char* type;
        std::int32_t shown;
    };
    const Case cases[] = {{"county", 3}, {"duchy", 4}, {"kingdom", 5}};
    for (const Case& c : cases) {
        // The slot is the same duchy in each round and only the type statement changes, so the
        // portrait's frame must follow the header's type and not the id of the slot.
        info_ = std::make_unique<CFrontendInfo>(&Header(kDuchyC, std::string("type = ") + c.type), kDuchyC);
        // All three rank parts are checked each time, so a frame that is shown in addition to the
        // right one fails as well. A duchy shows part 4 and hides 3 and 5.
        for (std::int32_t part = 3; part <= 5; ++part) {
            EXPECT_EQ(info_->GetPortrait()->IsPartShown(part), part == c.shown) << c.type << ", part " << part;
        }
    }
}

TEST_F(FrontendInfoTest, TheMapShowsTheCapitalAtHalfSizeInTheFrameOfThePanel)
{
    // The table comes first, since the capital's box is stored in a province of it, and the box
    // must be set before the panel looks for its centre.
    CreateProvinceTable();
    // The capital's box centres on (4480, 2272): at zoom 1 the 384 x 224 view covers
    // 768 x 448 map pixels, whose corner is then (4096, 2048), a multiple of 64.
    GetProvince(kCapital)->SetBoundingBox({4400, 2200, 4560, 2344});
    // The map is created before the panel, whose constructor sets the view checked below. The
    // other tests of this fixture build the panel without creating one.
    CreateGameMap();
    info_ = std::make_unique<CFrontendInfo>(&Header(kDuchyC, "type = duchy"), kDuchyC);
    const Windows::RECT& view = CGameMapBase::GetDisplayRect();
    EXPECT_EQ(view.left, 576);
    EXPECT_EQ(view.top, 32);
    // The right and bottom edges are exclusive: 576 + 384 = 960 and 32 + 224 = 256, the same area
    // as the drawn frame.
    EXPECT_EQ(view.right, 960);
    EXPECT_EQ(view.bottom, 256);
    EXPECT_EQ(CGameMapBase::GetMapZoom(), 1);
    // Half the covered area is taken from the centre: 4480 - 384 = 4096 and 2272 - 224 = 2048.
    EXPECT_EQ(CGameMapBase::GetViewOrigin().x, 4096);
    EXPECT_EQ(CGameMapBase::GetViewOrigin().y, 2048);
    EXPECT_EQ(GetMapModeRecord().mode, 7);
    EXPECT_EQ(GetMapModeRecord().viewedCountry, kDuchyC);
}

} // namespace
