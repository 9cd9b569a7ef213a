/** @file CRankingBoxTest.cpp Tests of the end box and the information box: their texts, their ranking rows and its place, their place on the screen, and what their buttons do. */
#include "frontend/CEndBox.h"
#include "frontend/CInfoBox.h"

#include "BoxWindowReading.h"
#include "support/DemoTexts.h"
#include "widgets/ArmsPictures.h"
#include "support/QueuedEvents.h"
#include "widgets/MessageBoxFixture.h"

#include "core/CSimpleScore.h"
#include "core/ControllerTable.h"
#include "core/IdRegistries.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "events/CScheduler.h"
#include "events/CTQClient.h"
#include "events/CTQTimer.h"
#include "events/SessionEvents.h"
#include "frontend/CInfoEntry.h"
#include "frontend/GameBoxes.h"
#include "game/CTQGlobal.h"
#include "graphics/SpriteHandles.h"
#include "realm/CCharacter.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CTQGenericButton.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;
using namespace box_test;

// The type number by which the tests find the winner event among the queued ones.
constexpr std::uint32_t kGameWinner = 76;
/// Two kingdoms lead the ranking, by realm power 57 and 31; the slots 0 to 5 without a
/// country object follow them in slot order, and a third kingdom of power -2 comes
/// after all of those.
constexpr std::int32_t kFirst = 1263;
constexpr std::int32_t kSecond = 1270;
constexpr std::int32_t kLowRealm = 1280;

// Owns the rulers and countries that the global tables see as plain pointers. SetUp builds three
// realms and ranks them once, so a test that changed a realm's power would have to update the
// ranking itself.
class RankingBoxTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        CreateGlobal();
        Realm(kFirst, "Avaria", 57.0F);
        Realm(kSecond, "Belmark", 31.0F);
        Realm(kLowRealm, "Corlund", -2.0F);
        // Has to come after all three realms are in the country table, since the ranking is made
        // from what stands there at this moment.
        GetGlobal()->UpdateRanking();
    }
    void TearDown() override
    {
        GetScheduler()->Clear();
        SetSpriteMaker({});
        ResetCountryControl();
        // Taken apart from the users to the used: first the countries let go of their rulers, then
        // the table forgets the countries, and just then are the objects themselves destroyed. In
        // another order a country or the table would point to something already deleted.
        for (auto& country : countries_) {
            country->SetRuler(nullptr);
        }
        ClearCountryTable();
        countries_.clear();
        rulers_.clear();
        DeleteGlobal();
        ClearIdRegistries();
        MessageBoxFixture::TearDown();
    }

    /// A country object whose ruler's prestige is its realm power.
    void Realm(std::int32_t slot, const char* name, float power)
    {
        rulers_.push_back(std::make_unique<CCharacter>());
        // The score's second part is the prestige, and the other two stay 0, so the realm power
        // equals the number passed in.
        rulers_.back()->AddScore(CSimpleScore(0.0F, power, 0.0F));
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        countries_.back()->SetName(name);
        countries_.back()->SetRuler(rulers_.back().get());
        // The table gets a plain pointer, while the vector keeps ownership. The vector may grow
        // later without harm, because that moves the unique_ptr and not the country.
        SetCountryAt(slot, countries_.back().get());
    }
    void EndTexts()
    {
        // The second losing text is empty, so a lost game has one line of text under its header;
        // the heights in the row test count on that. The PROV names are what slots without a
        // country object are shown by.
        Texts({{"END_GOOD_HEADER", "Won"},
               {"END_GOOD_1", "Glory"},
               {"END_GOOD_2", "Yours"},
               {"END_BAD_HEADER", "Lost"},
               {"END_BAD_1", "Alas"},
               {"END_BAD_2", ""},
               {"END_BUTTON", "End"},
               {"PROV1", "Ashby"},
               {"PROV2", "Brent"},
               {"PROV3", "Crane"},
               {"PROV4", "Dunmore"},
               {"PROV5", "Elk"},
               {"PROV6", "Fenn"}});
    }
    static std::vector<std::int32_t> Rows(const CRankingBox& box)
    {
        // Reads the ranking back as country slots, top row first. The cast is unchecked and holds
        // because the rows of this list are CInfoEntry objects.
        std::vector<std::int32_t> rows;
        for (CNewListBoxEntry* entry : *box.GetRankingList()) {
            rows.push_back(static_cast<CInfoEntry*>(entry)->GetCountry());
        }
        return rows;
    }

    std::vector<std::unique_ptr<CCharacter>> rulers_;
    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

TEST_F(RankingBoxTest, TheLocalCountrysWinOrItsLossChoosesTheEndTexts)
{
    EndTexts();
    // The local country is kSecond in both cases and just the winner changes. An empty text gives
    // a box without lines, not one with an empty line.
    const struct {
        std::int32_t winner;
        Lines header;
        Lines one;
        Lines two;
    } cases[] = {
        {kSecond, {"Won"}, {"Glory"}, {"Yours"}},
        // No two countries are friends: another's win is the local country's loss.
        {kFirst, {"Lost"}, {"Alas"}, {}},
    };
    for (const auto& c : cases) {
        CEndBox box(kSecond, c.winner);
        box.SetEndText();
        EXPECT_EQ(LinesOf(box.GetTextBox(0)), c.header) << c.winner;
        EXPECT_EQ(LinesOf(box.GetTextBox(1)), c.one) << c.winner;
        EXPECT_EQ(LinesOf(box.GetTextBox(2)), c.two) << c.winner;
        EXPECT_EQ(box.GetWinner(), c.winner);
    }
}

TEST_F(RankingBoxTest, EightLeadersAndALocalCountryOutsideThemMakeNineRowsAboveTheLowerEdge)
{
    EndTexts();
    // kSecond is already among the eight leaders and adds nothing. kLowRealm, with its negative
    // power, ranks behind the empty slots, so it is appended as a ninth row and the box grows by
    // one.
    const struct {
        std::int32_t local;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {kSecond, {kFirst, kSecond, 0, 1, 2, 3, 4, 5}},
        {kLowRealm, {kFirst, kSecond, 0, 1, 2, 3, 4, 5, kLowRealm}},
    };
    for (const auto& c : cases) {
        auto* box = new CEndBox(c.local, kFirst);
        box->SetEndText();
        box->AddButton("END_BUTTON");
        ASSERT_EQ(OpenBox<CEndBox>(), box);
        EXPECT_EQ(Rows(*box), c.rows) << c.local;
        // Text boxes 1 to 7 but the header: "Alas" in the 20-row font, then seven gaps.
        const auto rows = static_cast<std::int32_t>(c.rows.size());
        // For eight rows 70 + 25 + 30 + 240 = 365, for nine 395. The box's top then comes to 384 -
        // 182 = 202 or 384 - 197 = 187, since the half is rounded down.
        const std::int32_t height = 70 + (20 + 5) + 6 * 5 + rows * 30;
        EXPECT_EQ(box->GetX(), (1024 - 244) / 2 + 84);
        EXPECT_EQ(box->GetX(), 474);
        EXPECT_EQ(box->GetY(), 768 / 2 - height / 2) << c.local;
        // Whole frame tiles of 16, at least that high; the list stands above the foot.
        EXPECT_EQ(box->GetHeight(), (height + 15) / 16 * 16) << c.local;
        // The frame rounds 365 up to 368 and 395 up to 400, which puts the list at 368 - 240 - 26
        // = 102 or 400 - 270 - 26 = 104. Measured from the foot, the list takes up the rounding in
        // the space above it.
        EXPECT_EQ(box->GetRankingY(), box->GetHeight() - rows * 30 - 26) << c.local;
        EXPECT_GE(box->GetRankingY(), 17 + 19 + height - 70 - rows * 30) << "below the texts";
        // The list counts 31 for each row although the rows are drawn 30 apart: 248 for eight
        // rows, 279 for nine.
        EXPECT_EQ(box->GetRankingList()->GetHeight(), rows * 31);
        EXPECT_EQ(box->GetRankingList()->GetWidth(), 320);
        EXPECT_EQ(box->GetRankingList()->GetY(), box->GetY() + box->GetRankingY()) << "on screen for the pointer";
        // Taken from the interface before it is deleted, so no pointer to it is left there and the
        // next round's OpenBox finds the new box.
        GetInterface()->RemoveWindow(box);
        delete box;
    }
}

TEST_F(RankingBoxTest, ARowShowsTheRealmPowerAndTheNameAndARowWithoutACountryItsSlotsNameAlone)
{
    EndTexts();
    // A local country outside the leaders gives all nine rows, so that the last one can show a
    // negative power.
    auto* box = new CEndBox(kLowRealm, kFirst);
    box->SetEndText();
    box->AddButton("END_BUTTON");
    box->Draw(0);
    CImage& picture = *box->GetSurface();
    // "End" fits a button 32 wide: from x 160 - 16, 10 high, 16 above the lower edge.
    EXPECT_EQ(PixelAt(picture, 144, box->GetHeight() - 10 - 16), kButtonLeft.Packed());
    EXPECT_EQ(PixelAt(picture, 144 + 31, box->GetHeight() - 16 - 1), kButtonRight.Packed());
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::int32_t top = box->GetRankingY();
    // Row 2 is slot 0 and row 3 slot 1, which goes by PROV1, "Ashby". The minus sign counts as a
    // glyph, so -2 is as wide as 57.
    const struct {
        std::int32_t row;
        std::int32_t powerGlyphs; ///< of the large font, 10 wide
        std::int32_t nameGlyphs;  ///< of the bold font, 7 wide
    } cases[] = {
        {0, 2, 6},  // 57, Avaria
        {1, 2, 7},  // 31, Belmark
        {3, 0, 5},  // Ashby, no number
        {8, 2, 7},  // -2, Corlund
    };
    for (const auto& c : cases) {
        const std::int32_t y = top + c.row * 30;
        // Looks at one glyph more than the widest number has. The third place must stay black in
        // all rows, and in the row without a country all three must.
        for (std::int32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(PixelAt(picture, 72 + k * 10 + 4, y + 7 + 10), k < c.powerGlyphs ? white : 0)
                << "row " << c.row << " glyph " << k;
        }
        EXPECT_EQ(PixelAt(picture, 136 + 3, y + 9), white) << c.row;
        // The name is bounded on three sides: "Avaria" is 42 wide, so its last pixel is 136 + 41,
        // the column 136 + 43 is black again, and so is the line just above its top at 8.
        EXPECT_EQ(PixelAt(picture, 136 + 7 * c.nameGlyphs - 1, y + 9 + 13), white) << c.row;
        EXPECT_EQ(PixelAt(picture, 136 + 7 * c.nameGlyphs + 1, y + 9), 0) << c.row;
        EXPECT_EQ(PixelAt(picture, 136 + 3, y + 8), 0) << c.row << ": 9 below the row's top";
    }
}

TEST_F(RankingBoxTest, TheEndBoxsButtonPostsTheWinnerAndClosesIt)
{
    EndTexts();
    // Set before the box opens: the hook is given the winner alone, and the box finds the local
    // country through who controls it.
    SetCountryController(kSecond, kLocalPlayerController);
    InstallGameBoxes();
    // Goes through the installed hook and not the constructor, so the whole path from the client's
    // call to the open box is covered.
    GetClientHooks().openEndBox(kFirst);
    CEndBox* box = OpenBox<CEndBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLocalCountry(), kSecond) << "the local player's country";
    EXPECT_EQ(box->GetWinner(), kFirst);
    EXPECT_EQ(LinesOf(box->GetTextBox(1)), Lines{"Alas"}) << "the loser's texts";
    EXPECT_STREQ(box->GetButton()->GetName(), "End");
    // Away from the button and the ranking a press is the window's: it raises the box.
    const CPoint inside{box->GetX() + 160, box->GetY() + 30};
    GetInputState().current = inside;
    GetInputState().leftButtonDown = true;
    // The answer 2 is the window's own for a press it takes. The release after it ends that press,
    // so the keys below meet a box in its normal state.
    EXPECT_EQ(box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, inside.x, inside.y).get()), 2);
    GetInputState().leftButtonDown = false;
    box->HandleEvent(Input(CTQEVT_MOUSELBUP, inside.x, inside.y).get());

    // Some other key first: it must neither close the box nor post anything. Key 13 then works as
    // a click on the button.
    Route(Key('a').get());
    EXPECT_TRUE(QueuedOfType(kGameWinner).empty());
    Route(Key(13).get());
    EXPECT_EQ(OpenBox<CEndBox>(), nullptr);
    const std::vector<CTQEvent*> winners = QueuedOfType(kGameWinner);
    // Asserted because the next lines take the first element. One event, not more, shows that
    // closing the box does not post the winner a second time.
    ASSERT_EQ(winners.size(), 1U);
    EXPECT_EQ(CTQWinnerEvent(*winners[0]).Get(CTQWinnerEventData::country), kFirst);
    EXPECT_EQ(winners[0]->GetReceiver(), kSystemId);
    // The hooks are global and TearDown leaves them alone, so the test puts the empty ones back
    // itself.
    GetClientHooks() = ClientHooks{};
}

TEST_F(RankingBoxTest, TheInformationTextsChainUntilTheFirstEmptyOneAndTakeTheDateOnlyWhenAllFiveStand)
{
    // Day and month count from 0, so the clock stands on 1 May 1453. The box names the day before,
    // which is why the expected text is April 30 and why the month's text supplied is APRIL.
    GetTimer()->SetDate(CDate(0, 4, 1453));
    // Case one fills the date into the second text. In case two the fifth text has a "%s" of its
    // own, and then both stay as written. In case three the third text is empty: four and five
    // stay empty although their keys have texts, and the second keeps its bare "%s".
    const struct {
        const char* five;
        const char* three;
        Lines two;
        Lines four;
        Lines fiveLines;
    } cases[] = {
        {"Five", "Three", {"On April 30, 1453"}, {"Four"}, {"Five"}},
        {"Five %s", "Three", {"On %s"}, {"Four"}, {"Five %s"}},
        {"Five", "", {"On %s"}, {}, {}},
    };
    for (const auto& c : cases) {
        // Loaded again for each case and before the box is built, because the texts are looked up
        // when SetInfoText runs.
        Texts({{"STANDARDGAME_INFO_HEADER", "Head"},
               {"STANDARDGAME_INFO_1", "One"},
               {"STANDARDGAME_INFO_2", "On %s"},
               {"STANDARDGAME_INFO_3", c.three},
               {"STANDARDGAME_INFO_4", "Four"},
               {"STANDARDGAME_INFO_5", c.five},
               {"APRIL", "April"}});
        CInfoBox box(kFirst);
        box.SetInfoText("STANDARDGAME_INFO");
        EXPECT_EQ(LinesOf(box.GetTextBox(0)), Lines{"Head"});
        EXPECT_EQ(LinesOf(box.GetTextBox(1)), Lines{"One"});
        EXPECT_EQ(LinesOf(box.GetTextBox(4)), c.four) << c.three << "/" << c.five;
        EXPECT_EQ(LinesOf(box.GetTextBox(5)), c.fiveLines) << c.three << "/" << c.five;
        EXPECT_EQ(LinesOf(box.GetTextBox(2)), c.two) << c.three << "/" << c.five;
    }
}

TEST_F(RankingBoxTest, OneInformationBoxAtATimeItsButtonClosesItAndItsListStands46AboveTheFoot)
{
    // An empty second text ends the chain at once, leaving a header and one line. That line's 20 +
    // 5 is the 25 in the height below.
    Texts({{"STANDARDGAME_INFO_HEADER", "Head"},
           {"STANDARDGAME_INFO_1", "One"},
           {"STANDARDGAME_INFO_2", ""},
           {"RESUME_BUTTON", "Resume"}});
    SetCountryController(kFirst, kLocalPlayerController);
    ASSERT_TRUE(OpenInfoBox());
    CInfoBox* box = OpenBox<CInfoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetOwner(), kFirst);
    // Refused, not replaced: the box found above is still the open one and is used for the rest of
    // the test.
    EXPECT_FALSE(OpenInfoBox()) << "the one opened before is still open";
    // 70 + 25 + 30 + 240 = 365, which the frame rounds to 368. The list then starts at 368 - 240 -
    // 46 = 82, twenty higher than in an end box of the same size.
    const std::int32_t height = 70 + 25 + 6 * 5 + 8 * 30;
    EXPECT_EQ(box->GetY(), 384 - height / 2);
    EXPECT_EQ(box->GetHeight(), (height + 15) / 16 * 16);
    EXPECT_EQ(box->GetRankingY(), box->GetHeight() - 8 * 30 - 46);

    // Drawn again over the picture kept before the list: the rows stay as they were.
    box->Draw(0);
    // A pixel in the first letter of the top row's name, 3 into the text that starts at x 136.
    // Text drawn over itself without restoring the ground first could change it.
    const std::uint16_t once = PixelAt(*box->GetSurface(), 139, box->GetRankingY() + 9);
    box->Draw(0);
    EXPECT_EQ(PixelAt(*box->GetSurface(), 139, box->GetRankingY() + 9), once);
    EXPECT_EQ(once, CVideo::MakeColor(255, 255, 255));
    // Whatever was drawn on the picture since its build goes under the kept one.
    const std::uint16_t blank = PixelAt(*box->GetSurface(), 300, box->GetRankingY() + 20);
    // One stray pixel on empty ground and one on a letter. The next Draw has to remove both: the
    // first by putting back the kept picture, the second by drawing the rows over it again.
    SetPixelAt(*box->GetSurface(), 300, box->GetRankingY() + 20, CVideo::MakeColor(200, 8, 8));
    SetPixelAt(*box->GetSurface(), 139, box->GetRankingY() + 9, CVideo::MakeColor(200, 8, 8));
    box->Draw(0);
    EXPECT_EQ(PixelAt(*box->GetSurface(), 300, box->GetRankingY() + 20), blank);
    EXPECT_EQ(PixelAt(*box->GetSurface(), 139, box->GetRankingY() + 9), once);

    Route(Key(13).get());
    EXPECT_EQ(OpenBox<CInfoBox>(), nullptr);
    // Unlike the end box, whose button posts the winner, this one leaves the scheduler empty.
    EXPECT_TRUE(GetScheduler()->IsAllEmpty()) << "closing posts nothing";
    EXPECT_TRUE(OpenInfoBox()) << "a new one once it closed";
    auto closeAll = MakeEvent<CTQGenericEvent>(CTQEVT_CLOSEALLWINDOWS, kSystemId);
    // Here the event is handed to the box directly, and the answer 1 is its agreement to close.
    EXPECT_EQ(OpenBox<CInfoBox>()->HandleEvent(closeAll.get()), 1) << "closed with every window";
}

TEST_F(RankingBoxTest, AClickOnARowsArmsCentresTheMapOnThatCountrysCapital)
{
    Texts({{"STANDARDGAME_INFO_HEADER", "Head"},
           {"STANDARDGAME_INFO_1", "One"},
           {"STANDARDGAME_INFO_2", ""},
           {"RESUME_BUTTON", "Resume"}});
    CreateProvinceTable();
    // The arms take clicks where their picture is not see-through.
    ArmsPictures pictures(folder_);
    // Pictures for all nine possible rows, written before LoadCoatOfArmsImages reads them. With
    // kFirst as the local country eight rows are shown, so kLowRealm's picture is not looked at.
    for (const std::int32_t country : {kFirst, kSecond, kLowRealm, 0, 1, 2, 3, 4, 5}) {
        pictures.WriteArms(country, 80);
    }
    InstallSpriteMaker();
    LoadCoatOfArmsImages();
    // The middle of this box is (3000, 1500), the point the map must be centred on when the
    // province is the clicked country's capital.
    GetProvince(7)->SetBoundingBox({2900, 1400, 3100, 1600});
    // SetUp adds the realms in order, so index 1 is kSecond, the ranking's second row.
    countries_[1]->SetCapitalId(7);
    // The leader holds no capital: a click on his arms moves nothing.
    countries_[0]->SetCapitalId(-1);
    CGameMapBase::SetMapZoom(0);
    CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
    // Static, so that the hook's lambda can count without capturing anything. A static keeps its
    // value between runs of the test, hence the reset on the next line.
    static int redrawn;
    redrawn = 0;
    MapDisplay display;
    display.invalidateMap = [] { ++redrawn; };
    SetMapDisplay(display);
    SetCountryController(kFirst, kLocalPlayerController);
    ASSERT_TRUE(OpenInfoBox());
    CInfoBox& box = *OpenBox<CInfoBox>();
    box.Draw(0);
    // Each row's arms at a quarter size, 32 x 32, from 24 in.
    const std::uint16_t arms = ArmsPictures::Colour(ArmsPictures::kArmsMarker, 80);
    // The arms are 32 high but the rows only 30 apart, so the next row's arms cover the last two
    // lines. The lowest line that is surely this row's own is 29; across, 31 is the last column
    // and 33 lies outside.
    for (std::int32_t row = 0; row < 8; ++row) {
        const std::int32_t top = box.GetRankingY() + row * 30;
        EXPECT_EQ(PixelAt(*box.GetSurface(), 24 + 20, top + 20), arms) << row;
        EXPECT_EQ(PixelAt(*box.GetSurface(), 24 + 31, top + 29), arms) << row;
        EXPECT_NE(PixelAt(*box.GetSurface(), 24 + 33, top + 20), arms) << row;
    }
    const struct {
        std::int32_t row;
        bool centres;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    // Row 1 has a capital. Row 0 has a country whose capital is -1, and row 2 is slot 0 with no
    // country object at all; for both the click must leave the map as it was.
    for (const auto& c : cases) {
        // Puts the view at a known place first, and just then resets the count, so that a redraw
        // caused by this call is not taken for the click's.
        CGameMapBase::CenterMapOn(1000, 1000);
        redrawn = 0;
        // The arms, a quarter size, 24 in from the row's left.
        const std::int32_t x = box.GetX() + 24 + 10;
        // Ten pixels into the arms from their left and top, in screen coordinates: the box's
        // place, then the list's top within it, then 30 for each row.
        const std::int32_t y = box.GetY() + box.GetRankingY() + c.row * 30 + 10;
        Click(box, x, y);
        EXPECT_EQ(CGameMapBase::GetViewCentre().x, c.centres ? 3000 : 1000) << "row " << c.row;
        EXPECT_EQ(CGameMapBase::GetViewCentre().y, c.centres ? 1500 : 1000) << "row " << c.row;
        EXPECT_EQ(redrawn >= 1, c.centres) << "row " << c.row;
    }
    EXPECT_EQ(OpenBox<CInfoBox>(), &box) << "the box stays open";
    // The display hooks and the province table were set up by this test and not by the fixture, so
    // they are taken down here as well.
    SetMapDisplay(MapDisplay{});
    DeleteProvinceTable();
}

// Runs without the fixture, on the demo's own text files and not on texts written for a test, so
// it notices when a key the boxes ask for is dropped from the data or changes its arguments.
TEST(BoxDemoDataTest, TheDemoTextsHoldTheBoxesKeysWithTheStartBoxsOneDate)
{
    // The start box's texts are one format: the date goes into its only "%s".
    const DemoTextKey keys[] = {{"STANDARDGAME_HEADER", {}},
                                {"STANDARDGAME_1", {}},
                                {"STANDARDGAME_2", {TextArgument::kText}},
                                {"STANDARDGAME_3", {}},
                                {"STANDARDGAME_4", {}},
                                {"SCENARIO_STANDSUP_INFO1", {}},
                                {"BOX_BUTTON", {}},
                                {"END_GOOD_HEADER", {}},
                                {"END_GOOD_1", {}},
                                {"END_BAD_HEADER", {}},
                                {"END_BAD_1", {}},
                                {"END_BUTTON", {}},
                                {"STANDARDGAME_INFO_HEADER", {}},
                                {"STANDARDGAME_INFO_1", {}},
                                {"STANDARDGAME_INFO_2", {}},
                                {"RESUME_BUTTON", {}}};
    ExpectDemoTexts(keys);
    // The information's chain ends after its second text, so it takes no date.
    ASSERT_TRUE(UseDataFolder(std::filesystem::path(BRANNOCH_DEMO_DATA).string()));
    // Created and deleted within the test, since there is no fixture to do it. The folder has to
    // be chosen first, because loading reads from it.
    CreateTextDatabase()->LoadTextDatabase(0);
    // A key without a text answers with an empty string, and that is what ends the chain in
    // SetInfoText.
    EXPECT_STREQ(GetTextDatabase()->GetText("STANDARDGAME_INFO_3"), "");
    DeleteTextDatabase();
}

} // namespace
