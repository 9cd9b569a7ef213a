/** @file InterfaceButtonTableTest.cpp Tests of the button file's reader and the button table: names, shortcuts, up lists, the file's errors, and the slots of unknown and repeated ids. */
#include "InterfaceButtonFiles.h"

#include "data/CNewText.h"
#include "graphics/CDisplayList.h"
#include "support/ListValues.h"
#include "support/TestTexts.h"
#include "widgets/CInterface.h"
#include "widgets/CTQInterfaceLightedButton.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::HasSubstr;

using InterfaceButtonTableTest = InterfaceButtonFiles;

/// Where the button stands, as x and y.
std::pair<std::int32_t, std::int32_t> PlaceOf(const CSprite& sprite)
{
    return {sprite.GetPosition().x, sprite.GetPosition().y};
}

// Turns the up list into a vector, so that its order, its length and its -1 entries are compared
// in one expectation.
std::vector<int> UpListOf(const CTQInterfaceBaseBtn& button)
{
    return ListValues(button.GetUpList());
}

// Reads one file with all the cases, then looks each button up by the slot its name should map to.
TEST_F(InterfaceButtonTableTest, ShortcutsAndButtonNamesMatchInAnyCase)
{
    const struct {
        const char* id;
        const char* shortcut;
        std::int32_t slot;
        // The expected hotkey. The two function keys fit 256 - n: f1 gives 255 and f10 gives 246.
        // A plain character gives its own code, and the byte 0xE9, 233 unsigned, gives 233 - 256 =
        // -23.
        std::int32_t code;
    } cases[] = {
        {"BUTTON_ZOOM_IN", "F1", 0, 255},
        {"button_zoom_out", "f10", 1, 246},
        {"Button_Split_Army", "x", 4, 'x'},
        {"BUTTON_CREATE_UNIT", "f11", 5, 'f'}, // only f1 to f10 are names
        {"BUTTON_REORGANISE_ARMY", "Enter", 6, 13},
        {"BUTTON_DISBAND_ARMY", "ESC", 7, 14},
        {"BUTTON_MERGE", "del", 8, 7},
        {"BUTTON_EXIT_SORVIK", "\xE9", 15, -23}, // a signed byte
        {"BUTTON_EDITOR_DELETE", "+", 32, '+'},
    };
    std::string file;
    for (const auto& c : cases) {
        file += std::string("press = { id = ") + c.id + " shortcut = \"" + c.shortcut + "\" }\n";
    }
    Load(file);
    for (const auto& c : cases) {
        EXPECT_EQ(Button(c.slot).GetHotkey(), c.code) << c.shortcut;
        EXPECT_EQ(Button(c.slot).GetId(), c.slot) << c.id;
    }
    EXPECT_EQ(GetInterfaceButton(table_, 2), nullptr) << "ids 2 and 3 have no name";
    // The ids just outside the slots 0 to 32 must answer null, not an element beside the table.
    EXPECT_EQ(GetInterfaceButton(table_, -1), nullptr);
    EXPECT_EQ(GetInterfaceButton(table_, 33), nullptr);
}

// A block that leaves out its id is not refused: the id stays 0, which is a real slot, so such a
// block in a file stands where BUTTON_ZOOM_IN belongs.
TEST_F(InterfaceButtonTableTest, ABlockWithoutIdTakesTheSlotOfZoomIn)
{
    Load("hold = { upper = TIP }");
    EXPECT_EQ(Button(0).GetId(), 0);
}

TEST_F(InterfaceButtonTableTest, UpListsNameButtonsDefinedLaterAndUnknownNamesGiveMinusOne)
{
    Load("lighted = { id = BUTTON_MAPMODE_TYPE_A up = { BUTTON_MAPMODE_TYPE_B, \"nobody\" button_zoom_out } }\n"
         "lighted = { id = BUTTON_MAPMODE_TYPE_B }");
    // BUTTON_MAPMODE_TYPE_B gives 18 although its block comes later, and button_zoom_out gives 1
    // although this file has no block for it: names become ids without a button having to exist.
    // The unknown name keeps its place as -1, and the comma between entries is optional.
    EXPECT_EQ(UpListOf(Button(17)), (std::vector<int>{18, -1, 1}));
    // Without an up key the list is empty, not missing.
    EXPECT_TRUE(UpListOf(Button(18)).empty());
}

TEST_F(InterfaceButtonTableTest, KeysApplyInTheirOrderAndBackgroundsComeFromTheKindsFolder)
{
    // The generic button's caption is looked up by key in these texts, so they are loaded before
    // the button file and given up at the end of the test.
    LoadTestTexts(folder_, {{"CAPTION", "Options"}});
    // The later background replaces the earlier one, for a lighted button from the
    // buildings' folder, cut into four frames.
    Load("press = { id = BUTTON_ZOOM_IN background = missing.bmp background = four.bmp bitmap = four.bmp }\n"
         "lighted = { id = BUTTON_MAPMODE_TYPE_A background = four.bmp }\n"
         "lighted = { id = BUTTON_MAPMODE_TYPE_B }\n"
         "generic = { id = BUTTON_GAME_SETTING bitmap = CAPTION }");
    EXPECT_STREQ(Button(0).GetImageName(), "gfx\\interface\\button area\\four.bmp");
    // The picture is 16 pixels wide, so a frame width of 4 means that it was cut into four.
    EXPECT_EQ(Button(0).GetFrameWidth(), kTestFrameSide);
    EXPECT_STREQ(Button(0).GetOverlay().GetImageName(), "gfx\\interface\\button area\\four.bmp");
    EXPECT_STREQ(Button(17).GetImageName(), "gfx\\interface\\piw\\buildings\\four.bmp");
    EXPECT_EQ(Button(17).GetFrameCount(), 4);
    // A lighted button without a background has no picture to cut and stays at one frame.
    EXPECT_EQ(Button(18).GetFrameCount(), 1);
    // A text button's bitmap is its caption's key; its overlay is the empty picture.
    EXPECT_STREQ(Button(14).GetName(), "Options");
    EXPECT_STREQ(Button(14).GetOverlay().GetImageName(), "gfx\\interface\\button area\\empty.bmp");
    // The same bitmap key names a picture for a press button, so no caption comes of it.
    EXPECT_STREQ(Button(0).GetName(), "");
    DeleteTextDatabase();
}

// Each text must raise the fatal data error, and its message must contain the given part; the rest
// of the message is left open.
TEST_F(InterfaceButtonTableTest, MalformedFilesAreScriptErrors)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"button = { id = BUTTON_ZOOM_IN }", "(Unexpected field)"},
        {"press = BUTTON_ZOOM_IN", "(No Left Curly)"},
        {"press = { id = BUTTON_ZOOM_IN colour = red }", "(InterfaceButton : Unexpected Field)"},
        // Cut by the end of the file: inside a block, inside an up list.
        {"press = { id = BUTTON_ZOOM_IN", "end of file inside a button"},
        {"press = { up = { BUTTON_ZOOM_OUT", "end of file inside a list"},
        // Anything but names and commas in an up list.
        {"press = { up = { BUTTON_ZOOM_OUT 12 } }", "a button name must stand in the up list"},
        {"press = { up = { id } }", "a button name must stand in the up list"},
        {"press = { up = BUTTON_ZOOM_OUT }", "the up list must be a block"},
        {"press = { id = { BUTTON_ZOOM_OUT } }", "a value must follow"},
        {"} press = { }", "without its"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(FailureOf(c.text), HasSubstr(c.message)) << c.text;
        // The next case must start with empty slots, whatever the failed load had already put into
        // the table.
        RemoveInterfaceButtons(table_);
    }
}

TEST_F(InterfaceButtonTableTest, AButtonOfNoSlotTakesNoneAndAReplacedOneIsDeleted)
{
    // Slots that held what the table held before are forgotten, not deleted.
    CTQInterfaceBaseBtn* stale = reinterpret_cast<CTQInterfaceBaseBtn*>(&table_);
    // The stale pointer is the table's own address: not null, yet no button. Deleting it or
    // calling through it would break the test, so the load has to clear the slots without looking
    // at what they hold.
    table_.fill(stale);
    Load("press = { id = NO_SUCH_BUTTON shortcut = a }\n"
         "press = { id = BUTTON_ZOOM_OUT shortcut = b }\n"
         "press = { id = BUTTON_ZOOM_OUT shortcut = c }");
    // Of two blocks with the same id the later one holds the slot, hence c and not b.
    EXPECT_EQ(Button(1).GetHotkey(), 'c');
    // Every other slot must be null, which shows both that the stale pointers are gone and that
    // the unknown name did not land in some slot.
    for (std::int32_t id = 0; id < 33; ++id) {
        if (id != 1) {
            EXPECT_EQ(GetInterfaceButton(table_, id), nullptr) << id;
        }
    }
}

TEST_F(InterfaceButtonTableTest, AButtonOfNoSlotAndAReplacedButtonLeaveTheInterfaceAndAreDeleted)
{
    // The interface has to exist before the load, so that the buttons being read can join its
    // list.
    CreateInterface();
    Load("press = { id = NO_SUCH_BUTTON background = four.bmp }\n"
         "press = { id = BUTTON_ZOOM_OUT background = four.bmp shortcut = b }\n"
         "press = { id = BUTTON_ZOOM_OUT background = four.bmp shortcut = c }\n"
         "press = { id = BUTTON_ZOOM_IN background = four.bmp }");
    // The frames are 4 x 4, so the buttons now cover 10 to 13 and 20 to 23 across and do not
    // overlap; each point asked about below lies in just one of them.
    Button(1).SetPosition(10, 10);
    Button(0).SetPosition(20, 10);
    // The interface asks every button it lists: one deleted but listed would be read
    // after its end.
    EXPECT_EQ(GetInterface()->GetButtonIdAt(11, 11), 1);
    EXPECT_EQ(GetInterface()->GetButtonIdAt(21, 11), 0);
    // Buttons are parked at (-1000, -1000) as they are read, and this point lies inside a 4 x 4
    // frame there. Both live buttons have been moved away, so only the unknown or the replaced
    // one, if still listed, could be found here.
    EXPECT_EQ(GetInterface()->GetButtonIdAt(-999, -999), -1);

    // Deleted, a button leaves the display list too, should it stand there.
    CDisplayList* list = CreateDisplayList();
    list->Add(GetInterfaceButton(table_, 0), 2200, 4);
    RemoveInterfaceButtons(table_);
    // The same point gave 1 before the removal, so the button has left the interface as well as
    // the table.
    EXPECT_EQ(GetInterface()->GetButtonIdAt(11, 11), -1);
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(GetInterfaceButton(table_, 1), nullptr);
    DeleteDisplayList();
    // The fixture's TearDown removes the buttons once more after this; by then the table is
    // already empty and no button is left that needs the interface.
    DeleteInterface();
}

TEST_F(InterfaceButtonTableTest, ShowHideEnableAndDisableWorkOnTheSlotsButton)
{
    Load("press = { id = BUTTON_ZOOM_IN background = four.bmp }\n"
         "lighted = { id = BUTTON_MAPMODE_TYPE_A background = four.bmp }");
    CTQInterfaceBaseBtn& zoom = Button(0);
    EXPECT_EQ(PlaceOf(zoom), std::make_pair(-1000, -1000)) << "parked as read";
    // Parking does not touch the home position: hiding moves the button off the screen, and
    // showing brings it back to this place.
    zoom.SetHomePosition(216, 662);
    ShowInterfaceButton(table_, 0);
    EXPECT_EQ(PlaceOf(zoom), std::make_pair(216, 662));
    // The overlay is a sprite of its own and has to travel with its button, both when shown and
    // when hidden.
    EXPECT_EQ(PlaceOf(zoom.GetOverlay()), std::make_pair(216, 662));

    DisableInterfaceButton(table_, 0);
    DisableInterfaceButton(table_, 17);
    EXPECT_TRUE(zoom.IsDisabled());
    // A press button shows that it is disabled by its last frame, 3 of 0 to 3; the lighted button
    // stays on frame 0 and changes its palette table.
    EXPECT_EQ(zoom.GetFrame(), 3);
    EXPECT_EQ(Button(17).GetPaletteTable(), 1) << "a lighted button's disabled look";
    EXPECT_EQ(Button(17).GetFrame(), 0);
    EnableInterfaceButton(table_, 0);
    EXPECT_FALSE(zoom.IsDisabled());
    EXPECT_EQ(zoom.GetFrame(), 0);
    // Disabled once more, so that the show that follows has a state to undo.
    DisableInterfaceButton(table_, 0);
    ShowInterfaceButton(table_, 0);
    EXPECT_FALSE(zoom.IsDisabled()) << "shown, it is enabled";

    HideInterfaceButtons(table_);
    EXPECT_EQ(PlaceOf(zoom), std::make_pair(-1000, -1000));
    EXPECT_EQ(PlaceOf(zoom.GetOverlay()), std::make_pair(-1000, -1000));
    // Nothing happens to empty slots.
    ShowInterfaceButton(table_, 5);
    DisableInterfaceButton(table_, 5);
    EnableInterfaceButton(table_, 5);
}

} // namespace
