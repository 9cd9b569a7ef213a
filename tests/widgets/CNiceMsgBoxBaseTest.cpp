/** @file CNiceMsgBoxBaseTest.cpp Tests of the framed message box: its text split into areas, its layout, its arms, the pause of its pausing kind, and the country names joined for its texts. */
#include "widgets/CNiceMsgBoxBase.h"

#include "ArmsPictures.h"
#include "MessageBoxFixture.h"

#include "core/IdRegistries.h"
#include "core/TagTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "realm/CCharacter.h"
#include "graphics/CImageNode.h"
#include "graphics/SpriteHandles.h"
#include "widgets/CCoatOfArms.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNiceMsgBoxBasePause.h"
#include "widgets/ListCountryNames.h"
#include "widgets/MessageTypeTable.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/MapModeRecord.h"
#include "world/ProvinceTable.h"

#include <string>
#include <vector>

namespace {

using namespace message_box_test;

// The tests share process-wide tables: countries, id registries, message types and the sprite
// maker. A test fills what it needs through the helpers below, and TearDown empties these four
// again so that the next test starts without them.
class CNiceMsgBoxBaseTest : public MessageBoxFixture {
protected:
    void TearDown() override
    {
        SetSpriteMaker({});
        // The country table is emptied before countries_, because it was handed raw pointers to
        // the objects countries_ owns. In the other order it would hold dangling pointers for a
        // moment.
        ClearCountryTable();
        countries_.clear();
        ClearIdRegistries();
        ResetMessageTypes();
        MessageBoxFixture::TearDown();
    }
    /// The arms of each country id in its own index, composed of sprites from now on.
    void LoadArms(ArmsPictures& pictures, std::initializer_list<std::pair<std::int32_t, int>> arms)
    {
        // The picture files are written first, then the sprite maker is installed, and the load
        // comes last, so that both are in place when the images are read.
        for (const auto& [id, index] : arms) {
            pictures.WriteArms(id, index);
        }
        InstallSpriteMaker();
        LoadCoatOfArmsImages();
    }
    // Creates a country, keeps it alive in countries_ and enters it in the table under the slot.
    // The newest one is countries_.back(), which the tests use to give it a ruler or a capital.
    void Country(std::int32_t slot, const char* name)
    {
        countries_.push_back(std::make_unique<CTQCountry>(slot));
        countries_.back()->SetName(name);
        SetCountryAt(slot, countries_.back().get());
    }
    /// The texts of the area's lines.
    static std::vector<std::string> Lines(const CNewListBox& area)
    {
        std::vector<std::string> lines;
        for (CNewListBoxEntry* entry : area) {
            // The cast is unchecked, so this helper may be used just on areas whose entries are
            // text lines, as those filled by SetText are.
            lines.push_back(static_cast<CNewListBoxString*>(entry)->GetFullText());
        }
        return lines;
    }

    /// What the arms show at (50, 50), (50, 0), (0, 50) and (0, 0) of their picture.
    static ArmsPictures::Seen Seen(CCoatOfArms& coat)
    {
        // The picture is dereferenced without a check, so the arms passed in must already have
        // one.
        CImageNode& image = *coat.GetImage();
        return {PixelAt(image, 50, 50), PixelAt(image, 50, 0), PixelAt(image, 0, 50), PixelAt(image, 0, 0)};
    }

    // Owns the countries; the table refers to them by raw pointer.
    std::vector<std::unique_ptr<CTQCountry>> countries_;
};

using LineTexts = std::vector<std::string>;

TEST_F(CNiceMsgBoxBaseTest, TheTextIsSplitAtSemicolonsIntoTheFirstSevenAreasAndTheRestDropped)
{
    CNiceMsgBoxBase three(-1);
    three.SetText("Head;one;two");
    // Index i holds the lines expected in area i. An empty list means that the area got no line at
    // all, not one blank line.
    const LineTexts expectThree[] = {{"Head"}, {"one"}, {"two"}, {}, {}, {}, {}, {}};
    for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount; ++i) {
        EXPECT_EQ(Lines(three.GetArea(i)), expectThree[i]) << "area " << i;
    }
    CNiceMsgBoxBase nine(-1);
    nine.SetText("a;b;c;d;e;f;g;h;i");
    // Nine parts meet seven areas that take text: "g" lands in area 6, "h" and "i" are lost, and
    // area 7 stays empty although there was text left for it.
    const LineTexts expectNine[] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}, {}};
    for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount; ++i) {
        EXPECT_EQ(Lines(nine.GetArea(i)), expectNine[i]) << "area " << i;
    }
}

TEST_F(CNiceMsgBoxBaseTest, TheAreasTakeTheirFontsAndColoursAndAnAreaCanBeRestyledOrReplaced)
{
    CNiceMsgBoxBase box(-1);
    const std::uint16_t text = CVideo::MakeColor(240, 220, 176);
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    // One row for each area, in index order. Areas 0 to 3 are 160 wide and areas 4 to 7 are 288;
    // area 1 alone has the large font.
    const struct {
        std::int32_t width;
        std::int32_t lineHeight;
        std::uint16_t colour;
    } styles[] = {{160, kLineHeight, text}, {160, kLargeHeight, white}, {160, kLineHeight, text},
                  {160, kLineHeight, white}, {288, kLineHeight, text},  {288, kLineHeight, white},
                  {288, kLineHeight, text},  {288, kLineHeight, text}};
    for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount; ++i) {
        const CNewListBox& area = box.GetArea(i);
        EXPECT_EQ(area.GetWidth(), styles[i].width) << i;
        EXPECT_EQ(area.GetHeight(), 320) << i;
        ASSERT_NE(area.GetFont(), nullptr) << i;
        EXPECT_EQ(area.GetFont()->GetLineHeight(), styles[i].lineHeight) << i;
        EXPECT_EQ(area.GetColour(), styles[i].colour) << i;
    }
    const std::uint16_t yellow = CVideo::MakeColor(255, 255, 0);
    box.SetAreaStyle(4, "gfx\\fonts\\Lafayette30.bmp", yellow);
    EXPECT_EQ(box.GetArea(4).GetFont()->GetLineHeight(), kLargeHeight);
    EXPECT_EQ(box.GetArea(4).GetColour(), yellow);
    // The text gives area 3 the line "3" beforehand, so the count of 0 after SetArea shows that
    // the old list was replaced and not merely restyled.
    box.SetText("h;1;2;3;4");
    box.SetArea(3, "gfx\\fonts\\proforma12.bmp", yellow, 100);
    EXPECT_EQ(box.GetArea(3).GetWidth(), 100);
    EXPECT_EQ(box.GetArea(3).GetCount(), 0U) << "a new empty area";
    // Valid indexes run from 0 to 7, so 8 and -1 are the nearest wrong ones on either side.
    box.SetArea(8, "gfx\\fonts\\proforma12.bmp", yellow, 100); // no such area: nothing happens
    box.SetAreaStyle(-1, "gfx\\fonts\\proforma12.bmp", yellow);
}

TEST_F(CNiceMsgBoxBaseTest, BuildSizesTheBoxToItsAreasAndCentresEachAreaBelowTheLast)
{
    CNiceMsgBoxBase empty(-1);
    empty.Build();
    EXPECT_EQ(empty.GetWidth(), 320);
    EXPECT_EQ(empty.GetHeight(), 96) << "64 + 8 x 5 = 104, in whole 16-pixel tiles";

    // Area 0 holds one line of 14, area 1 one of 20, area 4 two.
    CNiceMsgBoxBase box(-1);
    box.SetText("Head;Big;;;first\nsecond");
    box.Build();
    EXPECT_EQ(box.GetHeight(), 160) << "64 + 14 + 20 + 28 + 8 x 5 = 166, in whole tiles";
    // The box is 320 wide, so a 160-wide area starts at (320 - 160) / 2 = 80 and a 288-wide one at
    // 16. Downwards, an area starts at the previous top plus that area's text height plus 5: 17 +
    // 14 + 5 = 36, then 36 + 20 + 5 = 61. The empty areas 2 and 3 add just the 5, and the two
    // lines of area 4 lead from 71 to 71 + 28 + 5 = 104.
    const struct {
        std::int32_t x;
        std::int32_t y;
    } places[] = {{80, 17}, {80, 36}, {80, 61}, {80, 66}, {16, 71}, {16, 104}, {16, 109}, {16, 114}};
    for (std::int32_t i = 0; i < CNiceMsgBoxBase::kAreaCount; ++i) {
        EXPECT_EQ(box.GetArea(i).GetX(), places[i].x) << i;
        EXPECT_EQ(box.GetArea(i).GetY(), places[i].y) << i;
        // The areas draw on the box's own surface, which is why their positions count from the
        // box's corner and not from the screen's.
        EXPECT_EQ(box.GetArea(i).GetSurface(), box.GetSurface()) << i;
    }
}

TEST_F(CNiceMsgBoxBaseTest, APictureAboveTheAreasMakesTheBoxHigherAndMovesTheAreasDown)
{
    folder_.Write("gfx/event/picture.bmp", FlatBitmap(100, 41, {200, 10, 10}));
    CNiceMsgBoxBase box(-1);
    box.SetPicture("gfx\\event\\picture.bmp");
    box.SetText("Head");
    box.Build();
    EXPECT_EQ(box.GetHeight(), 144) << "64 + 41 + 14 + 8 x 5 = 159, in whole tiles";
    // The picture's 41 rows push the first area from 17 down to 58.
    EXPECT_EQ(box.GetArea(0).GetY(), 58);
    // A picture 100 wide in a box of 320 begins at (320 - 100) / 2 = 110, so column 109 is the
    // last one outside it.
    EXPECT_EQ(PixelAt(*box.GetSurface(), 110, 16), CVideo::MakeColor(200, 10, 10)) << "centred, 16 down";
    EXPECT_NE(PixelAt(*box.GetSurface(), 109, 16), CVideo::MakeColor(200, 10, 10));
}

TEST_F(CNiceMsgBoxBaseTest, TheArmsAreThoseOfTheCountryAtHalfSizeInBothCorners)
{
    ArmsPictures pictures(folder_);
    LoadArms(pictures, {{12, 80}, {13, 88}});
    Country(12, "Ostmark");
    CNiceMsgBoxBase box(12);
    box.Build();
    ASSERT_NE(box.GetArms(), nullptr);
    EXPECT_EQ(Seen(*box.GetArms()), ArmsPictures::Expected(80, ArmsLook::kCounty));
    EXPECT_EQ(box.GetArms()->GetZoom(), 1);
    EXPECT_EQ(box.GetArms()->GetWidth(), 64);
    // The two countries have arms of different indexes, 80 and 88, so arms left over from country
    // 12 would show in the colours read below.
    box.SetCountry(13);
    EXPECT_EQ(box.GetCountry(), 13);
    EXPECT_EQ(Seen(*box.GetArms()), ArmsPictures::Expected(88, ArmsLook::kCounty)) << "new arms for the new country";
}

TEST_F(CNiceMsgBoxBaseTest, TheArmsTakeTheRulersCultureAndReligionOrWithoutACountryTheSlotsCulture)
{
    // A Moslem of the Muslim culture holds his county in the Muslim frame; the slot's own
    // culture with the first religion keeps the tier's.
    ArmsPictures pictures(folder_);
    LoadArms(pictures, {{12, 80}, {14, 96}});
    Country(12, "Ostmark");
    // The ruler is a local object while the country lives on in the fixture, hence the country
    // must let go of him before the test returns.
    CCharacter ruler;
    ruler.SetCulture(34);
    ruler.SetReligion(2);
    countries_.back()->SetRuler(&ruler);
    // Slot 14 gets a culture but no country object, so its arms have no ruler to take a culture or
    // religion from.
    GetTagEntry(14)->culture = 34;
    const struct {
        std::int32_t country;
        int arms;
        ArmsLook look;
    } cases[] = {{12, 80, ArmsLook::kMuslim}, {14, 96, ArmsLook::kCounty}};
    for (const auto& c : cases) {
        CNiceMsgBoxBase box(c.country);
        box.SetCountry(c.country);
        ASSERT_NE(box.GetArms(), nullptr);
        EXPECT_EQ(Seen(*box.GetArms()), ArmsPictures::Expected(c.arms, c.look)) << c.country;
    }
    countries_.back()->SetRuler(nullptr);
    // The tag table outlives the test, so the culture written above is set back to 0.
    GetTagEntry(14)->culture = 0;
}

TEST_F(CNiceMsgBoxBaseTest, AClickOnEitherArmsSelectsTheCountrysCapitalAndCentresTheMapOnIt)
{
    Country(12, "Ostmark");
    countries_.back()->SetCapitalId(7);
    CreateProvinceTable();
    ArmsPictures pictures(folder_);
    LoadArms(pictures, {{12, 80}});
    // The middle of this box is ((2900 + 3100) / 2, (1400 + 1600) / 2) = (3000, 1500), the point
    // the view must be centred on after a click.
    GetProvince(7)->SetBoundingBox({2900, 1400, 3100, 1600});
    CGameMapBase::SetMapZoom(0);
    CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
    // A static can be used by the lambda without a capture. It keeps its value between runs of the
    // test, hence the separate reset to 0.
    static int redrawn;
    redrawn = 0;
    MapDisplay display;
    display.invalidateMap = [] { ++redrawn; };
    SetMapDisplay(display);

    CNiceMsgBoxBase box(12);
    box.Build();
    // The arms land on the picture at both corners, at half size.
    const std::uint16_t arms = ArmsPictures::Colour(ArmsPictures::kArmsMarker, 80);
    EXPECT_EQ(PixelAt(*box.GetSurface(), 6 + 20, 14 + 20), arms);
    // At half size the arms are 64 pixels wide, so an offset of 63 both ways probes the last pixel
    // of the right-hand copy.
    EXPECT_EQ(PixelAt(*box.GetSurface(), 248 + 63, 14 + 63), arms);
    for (const CPoint corner : {CPoint{6, 14}, CPoint{248, 14}}) {
        // Selection, view and counter are put back before each click, or the second corner would
        // pass on what the first one left behind.
        SetSelectedProvince(0);
        CGameMapBase::CenterMapOn(1000, 1000);
        redrawn = 0;
        // Clicks are given in screen coordinates, so the box's position is added to the corner,
        // which counts from the box.
        EXPECT_NE(Click(box, box.GetX() + corner.x + 10, box.GetY() + corner.y + 10), 0) << corner.x;
        EXPECT_EQ(GetSelectedProvince(), 7) << corner.x;
        EXPECT_EQ(CGameMapBase::GetViewCentre().x, 3000) << corner.x;
        EXPECT_EQ(CGameMapBase::GetViewCentre().y, 1500) << corner.x;
        EXPECT_GE(redrawn, 1) << corner.x;
    }
    // With the selection cleared, a 0 after the click at x = 160 shows that it met neither the
    // left arms, which end at 69, nor the right ones, which begin at 248.
    SetSelectedProvince(0);
    GetInputState().leftButtonDown = true;
    EXPECT_EQ(box.HandleEvent(Input(CTQEVT_MOUSELBDOWN, box.GetX() + 160, box.GetY() + 40).get()), 2)
        << "between the arms a press raises the box";
    GetInputState().leftButtonDown = false;
    Click(box, box.GetX() + 160, box.GetY() + 40);
    EXPECT_EQ(GetSelectedProvince(), 0) << "between the arms";
    SetMapDisplay({});
    DeleteProvinceTable();
}

TEST_F(CNiceMsgBoxBaseTest, APausingBoxHoldsAStartedSinglePlayerGameWhenItsTypeAsksForIt)
{
    // Type 1 pauses by default, type 0 does not.
    const struct {
        const char* what;
        bool game;
        bool started;
        bool multiplayer;
        std::int32_t type;
        bool paused;
    } cases[] = {
        {"a pausing type", true, true, false, 1, true},
        {"a type that does not pause", true, true, false, 0, false},
        {"before the game started", true, false, false, 1, false},
        {"without a game", false, false, false, 1, false},
        {"in multiplayer", true, true, true, 1, false},
        {"no such type", true, true, false, 94, false},
        {"a negative type", true, true, false, -1, false},
    };
    for (const auto& c : cases) {
        // Game and pause flag are reset for each case, so a pause raised by an earlier row cannot
        // satisfy a later one.
        GetSystemReceivers().game = {};
        if (c.game) {
            GameExists(c.started);
        }
        Multiplayer(c.multiplayer);
        SetWindowPause(false);
        {
            // The box lives just for the inner block: the first check sees what its constructor
            // did, the one after the block what its destructor left.
            CNiceMsgBoxBasePause box(c.type, -1);
            EXPECT_EQ(IsWindowPauseSet(), c.paused) << c.what;
        }
        EXPECT_FALSE(IsWindowPauseSet()) << c.what;
    }
}

TEST_F(CNiceMsgBoxBaseTest, ClosingAnyPausingBoxOfASinglePlayerGameLiftsThePauseButInMultiplayerNone)
{
    GameExists(true);
    Multiplayer(false);
    auto first = std::make_unique<CNiceMsgBoxBasePause>(1, -1);
    auto second = std::make_unique<CNiceMsgBoxBasePause>(1, -1);
    first.reset();
    EXPECT_FALSE(IsWindowPauseSet()) << "one flag, no count: the other box is still open";
    auto quiet = std::make_unique<CNiceMsgBoxBasePause>(0, -1);
    // A box of type 0 does not raise the flag itself, so it is raised by hand to see whether the
    // destructor lowers a pause the box did not cause.
    SetWindowPause(true);
    quiet.reset();
    EXPECT_FALSE(IsWindowPauseSet()) << "whether or not this box set it";

    Multiplayer(true);
    auto shared = std::make_unique<CNiceMsgBoxBasePause>(1, -1);
    // In multiplayer the constructor leaves the flag alone, so it is set by hand here as well;
    // this time it must survive the box.
    SetWindowPause(true);
    shared.reset();
    EXPECT_TRUE(IsWindowPauseSet()) << "a multiplayer game's flag is not the box's";
}

TEST_F(CNiceMsgBoxBaseTest, CountryNamesAreJoinedByCommasAndTheLastByTheAndTextLeavingOutTheTwoExcluded)
{
    Texts({{"INVAND", " and "}});
    Country(1, "Avel");
    Country(2, "Brisk");
    Country(3, "Corran");
    Country(4, "Dunmere");
    // The ids a and b are left out of the list, and -1 leaves out nobody. The answer is a flag and
    // not a count: {2, 2} without 2 drops two entries and still gives 1. An excluded id that is
    // not in the list, such as 4 for {1, 2}, gives 0, and so does a skipped country that does not
    // exist. The last separator depends on the names really written: {1, 2, 9} puts the "and"
    // before Brisk, although 9 ends the list.
    const struct {
        std::vector<std::int32_t> list;
        std::int32_t a;
        std::int32_t b;
        const char* text;
        int answer;
    } cases[] = {
        {{1}, -1, -1, "Avel", 0},
        {{1, 2}, -1, -1, "Avel and Brisk", 0},
        {{1, 2, 3, 4}, -1, -1, "Avel, Brisk, Corran and Dunmere", 0},
        {{1, 2, 3}, 2, -1, "Avel and Corran", 1},
        {{1, 2, 3}, -1, 1, "Brisk and Corran", 1},
        {{1, 2, 3}, 3, 1, "Brisk", 1},
        {{1, 2}, 4, 5, "Avel and Brisk", 0},
        {{2, 2}, 2, 2, "", 1},
        {{}, -1, -1, "", 0},
        // A country that no longer exists leaves nothing hanging.
        {{1, 9, 2}, -1, -1, "Avel and Brisk", 0},
        {{1, 2, 9}, -1, -1, "Avel and Brisk", 0},
        {{9, 1, 2, 3}, -1, -1, "Avel, Brisk and Corran", 0},
    };
    for (const auto& c : cases) {
        // The string starts with some text to show that the names are appended to it; with no name
        // to add it must stay "Foes: ".
        std::string text = "Foes: ";
        EXPECT_EQ(ListCountryNames(text, c.list, c.a, c.b), c.answer) << c.text;
        EXPECT_EQ(text, std::string("Foes: ") + c.text);
    }
}

} // namespace
