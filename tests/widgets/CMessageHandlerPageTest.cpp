/** @file CMessageHandlerPageTest.cpp Tests of the message settings page: its list of types in four sections, the choice buttons of the selected type, DEFAULT, OK and CANCEL; and of its rows' word wrap and click. */
#include "widgets/CMessageHandler.h"

#include "MessageBoxFixture.h"

#include "core/CConfig.h"
#include "core/ConfigBlock.h"
#include "drawing/CImage.h"
#include "drawing/CVideo.h"
#include "graphics/CSprite.h"
#include "support/StandInVideo.h"
#include "widgets/CMessageHandEntry.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQMenuBtn.h"
#include "widgets/MessageTypeTable.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;

/// The area the settings window lends the page.
constexpr std::int32_t kPageX = 100;
constexpr std::int32_t kPageY = 40;
constexpr std::int32_t kPageWidth = 400;
constexpr std::int32_t kPageHeight = 460;

// Indices into the type table, which also index the flag arrays of the settings block. The
// defaults noted here are what the tests start from: display, box and pause flags of 1, 0, 0 for a
// type in the log and 1, 1, 0 for one in a box.
constexpr std::int32_t kRealmDeath = 25;     ///< "CHARDIEDOFAGEREALM": kind 0, in the log
constexpr std::int32_t kOtherDeath = 26;     ///< "CHARDIEDOFAGEOTHER": kind 0, not shown
constexpr std::int32_t kVassalOffer = 42;    ///< "OFFERVASSALIZATION": a request, kind 4, in a box
constexpr std::int32_t kDeclareWar = 83;     ///< "DECLAREWAR": kind 0, in the log
constexpr std::int32_t kBattleLost = 9;      ///< "LBLOSS": kind 1, in a box

// Fixture for a page that lives in the program-wide message handler. The handler, the type table
// and the settings outlast a test, so SetUp puts each in a known state and TearDown takes it back.
class CMessageHandlerPageTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        // The base comes first: the folder, the text database and the fonts used below are its
        // own.
        MessageBoxFixture::SetUp();
        ResetMessageTypes();
        // Four frames side by side.
        folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(32, 8, {200, 200, 200}));
        folder_.Write("gfx/settings/bg_settings_listbox.bmp", FlatBitmap(16, 16, {20, 20, 20}));
        // Three icons serve four choices. The first choice, not displayed, has none, which is why
        // the tests read a null icon as "shown nowhere".
        for (const char* icon : {"log", "box", "pause"}) {
            folder_.Write(std::string("gfx/settings/msg_setting_") + icon + ".bmp", FlatBitmap(12, 12, {90, 90, 9}));
        }
        // Just one type gets a "_SETUP" description. The other rows have no text of their own
        // here, so their wrapped lines and heights are not asserted.
        Texts({{"HEADER_CHARACTER", "Characters"},
               {"HEADER_ECONOMICAL", "Economy"},
               {"HEADER_DIPLOMATIC", "Diplomacy"},
               {"HEADER_BATTLES_AND_MILITARY", "Battles"},
               {"OK", "Ok"},
               {"CANCEL", "Cancel"},
               {"DEFAULT", "Default"},
               {"CHARDIEDOFAGEREALM_SETUP", "A death in the realm"}});
        // The page takes its place from its parent, so this has to precede each BuildSettingsPage:
        // the list expected at kPageX + 48 depends on it.
        parent_.SetPosition(kPageX, kPageY);
        // OK copies the flags into this object's block, so it must exist before a test presses OK.
        CreateConfig();
    }
    void TearDown() override
    {
        // Released while parent_, a member of the fixture, still exists; the page was built on it
        // and would otherwise outlive it in the handler.
        GetMessageHandler().ReleaseSettingsPage();
        DeleteConfig();
        ResetMessageTypes();
        MessageBoxFixture::TearDown();
    }

    static CMessageHandler& Page() { return GetMessageHandler(); }
    // Gives the table's own row, so a write through it changes the type for the handler too. The
    // cast does no checking: a negative type would become a huge index.
    static SMessageType& Row(std::int32_t type) { return MessageTypeTable()[static_cast<std::size_t>(type)]; }
    // A snapshot of the list's pointers in page order, headings included. The page must be built,
    // since GetRowList is null otherwise, and the pointers are of no use after
    // ReleaseSettingsPage.
    static std::vector<CNewListBoxEntry*> Entries()
    {
        std::vector<CNewListBoxEntry*> entries;
        for (CNewListBoxEntry* entry : *Page().GetRowList()) {
            entries.push_back(entry);
        }
        return entries;
    }
    // Headings and rows share one list. The cast gives null for a heading, which is skipped, and a
    // type without a row gives nullptr.
    static CMessageHandEntry* RowOfType(std::int32_t type)
    {
        for (CNewListBoxEntry* entry : Entries()) {
            auto* row = dynamic_cast<CMessageHandEntry*>(entry);
            if (row != nullptr && row->GetMessageType() == type) {
                return row;
            }
        }
        return nullptr;
    }
    /// The frame's tick, which places the visible rows and the pointer off the page.
    static int Tick()
    {
        // The page begins at 100, 40, so a pointer at 0, 0 touches none of its rows or buttons.
        GetInputState().current = CPoint{0, 0};
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        return Page().HandleEvent(tick.get());
    }
    /// A left click inside the entry, brought to the top of the list, and the tick after
    /// it, at which the page takes the clicked row.
    static void ClickEntry(CNewListBoxEntry* entry)
    {
        CNewListBox& list = *Page().GetRowList();
        // Starting from the top makes the search independent of earlier scrolling. It ends when
        // the entry is the first visible one or nothing is left below; an entry near the end of
        // the list then stands further down but is visible.
        list.ScrollToTop();
        while (list.GetFirstVisible()->data != entry && list.HasMoreBelow()) {
            list.ScrollDown();
        }
        // Rows get their positions in the tick, so GetX and GetY are read after it. Read before,
        // they would be those from ahead of the scrolling.
        Tick();
        const std::int32_t x = entry->GetX() + 30;
        const std::int32_t y = entry->GetY() + 3;
        Page().HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        Page().HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
        // The release only marks the row as chosen. The page compares and takes over the choice in
        // this tick, so a test that left it out would still see the old type.
        Tick();
        Page().Draw(0); // places the choice buttons
    }
    /// A click on a choice button: the answer of its press.
    static int ClickChoice(std::int32_t choice)
    {
        // Choice runs from 1 to 4, with the buttons 17 pixels apart, and the last 2 pixels put the
        // point inside the button. Choice 3 gives x = 132 and y = 40 + 337 + 34 + 2 = 413.
        const std::int32_t x = kPageX + 30 + 2;
        const std::int32_t y = kPageY + 337 + 17 * (choice - 1) + 2;
        // The shared input state is set to agree with the event, both in place and in button, and
        // the button is let go again before the release is sent.
        GetInputState().current = CPoint{x, y};
        GetInputState().leftButtonDown = true;
        const int answer = Page().HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        GetInputState().leftButtonDown = false;
        Page().HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
        // The tick also moves the pointer back off the page, so the next step does not start over
        // a choice button.
        Tick();
        return answer;
    }
    // Sends a hotkey: 13 for OK, 14 for CANCEL and 100 for DEFAULT, as the layout test checks. The
    // answers seen are 1 when the page closes, 3 when it stays open, and 0 when it is not built.
    static int PressKey(std::int32_t code)
    {
        return Page().HandleEvent(Key(code).get());
    }
    // Choices count from 1 but the result from 0, so its first element belongs to choice 1.
    static std::vector<bool> ChoicesEnabled()
    {
        std::vector<bool> enabled;
        for (std::int32_t choice = 1; choice <= 4; ++choice) {
            enabled.push_back(!Page().GetChoiceButton(choice)->IsDisabled());
        }
        return enabled;
    }
    // The flags in the order display, box, pause. Choice 2 reads 1, 0, 0, choice 3 reads 1, 1, 0
    // and choice 4 reads 1, 1, 1; choice 1 clears the display flag and leaves the box flag as it
    // was.
    static std::vector<std::uint32_t> Flags(std::int32_t type)
    {
        const SMessageType& row = Row(type);
        return {row.displayFlag, row.boxFlag, row.pauseFlag};
    }

    // Spans x from 100 and y from 40 over 400 by 460 pixels once SetUp has placed it.
    CSprite parent_{kPageWidth, kPageHeight, 16};
};

TEST_F(CMessageHandlerPageTest, ListsTheTypesInFourSectionsWithTheIconOfTheirChoice)
{
    Page().BuildSettingsPage(&parent_);
    ASSERT_TRUE(Page().IsBuilt());
    EXPECT_EQ(Page().GetSelectedType(), -1);
    EXPECT_EQ(Page().GetChosenRow(), nullptr);

    // One walk over the list fills all three, so they are in page order. That puts type 18 last
    // among those without an icon, because the battles section comes last.
    std::vector<std::string> headings;
    std::vector<std::int32_t> types;
    std::vector<std::int32_t> withoutIcon;
    for (CNewListBoxEntry* entry : Entries()) {
        if (auto* row = dynamic_cast<CMessageHandEntry*>(entry)) {
            types.push_back(row->GetMessageType());
            if (row->GetIcon() == nullptr) {
                withoutIcon.push_back(row->GetMessageType());
            }
        } else {
            // The static cast rests on the list holding two kinds of entry: what is not a message
            // row is a heading.
            headings.push_back(static_cast<CNewListBoxString*>(entry)->GetFullText());
            types.push_back(-1);
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Characters", "Economy", "Diplomacy", "Battles"}));
    // A -1 stands for a heading. The sections do not follow the table's order: diplomacy begins
    // with 83, 72 and 82 before it goes on to 73, and battles jumps from 10 to 16 and comes back
    // to 11 later.
    std::vector<std::int32_t> expected = {-1};
    for (std::int32_t t = 24; t <= 40; ++t) {
        expected.push_back(t);
    }
    expected.insert(expected.end(), {-1, 41, -1, 83, 72, 82});
    for (std::int32_t t = 73; t <= 81; ++t) {
        expected.push_back(t);
    }
    expected.push_back(88);
    for (std::int32_t t = 42; t <= 71; ++t) {
        expected.push_back(t);
    }
    expected.insert(expected.end(), {84, 85, 86, 87, 89, 90, 91, 92, 93, -1, 8, 9, 10, 16, 17, 18, 19, 20, 21, 11, 12,
                                     13, 14, 15, 22, 23});
    EXPECT_EQ(types, expected);
    // The sections hold 17, 1, 52 and 16 types, which makes 86: types 8 to 93, each once. Types 0
    // to 7 have no row on the page.
    EXPECT_EQ(types.size(), 90U) << "86 types and 4 headings";
    // The types shown nowhere by default.
    EXPECT_EQ(withoutIcon, (std::vector<std::int32_t>{26, 29, 32, 35, 45, 48, 52, 55, 59, 62, 18}));

    const CMessageHandEntry* realmDeath = RowOfType(kRealmDeath);
    ASSERT_NE(realmDeath, nullptr);
    EXPECT_EQ(realmDeath->GetLines(), (std::vector<std::string>{"A death in the realm"}));
    EXPECT_EQ(realmDeath->GetWidth(), 222);
}

TEST_F(CMessageHandlerPageTest, NothingHappensWhileThePageIsNotBuilt)
{
    EXPECT_FALSE(Page().IsBuilt());
    EXPECT_EQ(PressKey(13), 0);
    EXPECT_EQ(Page().Draw(0), 0);
    Page().BuildSettingsPage(&parent_);
    // The second half checks that a released page behaves like one never built. Key 14 answers 1
    // on a built page, so the 0 below shows that no button is left to take it.
    Page().ReleaseSettingsPage();
    EXPECT_FALSE(Page().IsBuilt());
    EXPECT_EQ(Page().GetRowList(), nullptr);
    EXPECT_EQ(PressKey(14), 0);
}

TEST_F(CMessageHandlerPageTest, AHeadingSelectsNothingAndARowSelectsItsTypesChoice)
{
    Page().BuildSettingsPage(&parent_);
    ClickEntry(Entries()[0]); // "Characters"
    EXPECT_EQ(Page().GetSelectedType(), -1);
    EXPECT_EQ(Page().GetChosenRow(), nullptr);
    // The buttons have the ids 1 to 4, so 0 means that none is selected.
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 0);

    ClickEntry(RowOfType(kRealmDeath));
    EXPECT_EQ(Page().GetSelectedType(), kRealmDeath);
    EXPECT_EQ(Page().GetChosenRow(), RowOfType(kRealmDeath));
    EXPECT_TRUE(RowOfType(kRealmDeath)->IsChosen());
    // Flags of 1, 0, 0 select choice 2. The other death below has a display flag of 0 and so
    // selects choice 1.
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 2) << "shown in the log";

    ClickEntry(Entries()[0]);
    EXPECT_EQ(Page().GetSelectedType(), kRealmDeath) << "a heading keeps the type and its choice";
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 2);

    ClickEntry(RowOfType(kOtherDeath));
    EXPECT_EQ(Page().GetSelectedType(), kOtherDeath);
    EXPECT_FALSE(RowOfType(kRealmDeath)->IsChosen()) << "the row chosen before is no longer";
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 1);
}

TEST_F(CMessageHandlerPageTest, ARequestTypeCannotBeSetToTheFirstTwoChoices)
{
    Page().BuildSettingsPage(&parent_);
    ClickEntry(RowOfType(kVassalOffer));
    // A type of kind 4 needs the player's answer, and the two choices that open no box are
    // disabled for it.
    EXPECT_EQ(ChoicesEnabled(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 3);
    // The click lands on a disabled button, so the flags below are still the type's defaults.
    ClickChoice(1);
    EXPECT_EQ(Flags(kVassalOffer), (std::vector<std::uint32_t>{1, 1, 0}));

    ClickEntry(RowOfType(kDeclareWar));
    // The disabling belongs to the selected type: taking an ordinary one enables the four buttons
    // again.
    EXPECT_EQ(ChoicesEnabled(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(CMessageHandlerPageTest, AChoiceAppliesAtOnceAndShowsItsIcon)
{
    Page().BuildSettingsPage(&parent_);
    ClickEntry(RowOfType(kBattleLost));
    // The same row object is looked at throughout; a choice swaps its icon and does not rebuild
    // the list.
    const CMessageHandEntry* row = RowOfType(kBattleLost);
    ASSERT_NE(row->GetIcon(), nullptr);

    // Choice 1 only clears the display flag, so the box flag of 1 survives. It has no effect while
    // the display flag is 0.
    EXPECT_EQ(ClickChoice(1), 3);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{0, 1, 0})) << "the box flag stays";
    EXPECT_EQ(row->GetIcon(), nullptr);
    EXPECT_EQ(ClickChoice(2), 3);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{1, 0, 0}));
    EXPECT_NE(row->GetIcon(), nullptr);
    // Choice 4 is pressed before 3, so the pause flag is 1 when 3 is pressed and the last check
    // shows that 3 clears it.
    EXPECT_EQ(ClickChoice(4), 3);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{1, 1, 1}));
    EXPECT_EQ(ClickChoice(3), 3);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{1, 1, 0}));
}

TEST_F(CMessageHandlerPageTest, CancelRestoresEveryTypeChangedSinceThePageOpened)
{
    // Set before the page is built, because CANCEL goes back to the flags found at opening. They
    // are 1, 0, 1 for this type, which are not its defaults.
    Row(kDeclareWar).pauseFlag = 1; // as the settings file had it
    Page().BuildSettingsPage(&parent_);
    ClickEntry(RowOfType(kBattleLost));
    ClickChoice(1);
    ClickEntry(RowOfType(kDeclareWar));
    // The box flag is 0 here, yet choice 4 is selected: a set pause flag decides before the box
    // flag is looked at.
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 4);
    EXPECT_EQ(PressKey(100), 3) << "DEFAULT answers as the button did";
    EXPECT_EQ(Flags(kDeclareWar), (std::vector<std::uint32_t>{1, 0, 0})) << "the type's defaults";
    EXPECT_EQ(Page().GetChoiceGroup()->GetSelected(), 2);
    ClickEntry(RowOfType(kVassalOffer));
    ClickChoice(4);

    // Three types were changed one after the other, and CANCEL restores them all, not just the one
    // selected last. The war type returns to 1, 0, 1 and not to the defaults DEFAULT gave it.
    EXPECT_EQ(PressKey(14), 1);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{1, 1, 0}));
    EXPECT_EQ(Flags(kDeclareWar), (std::vector<std::uint32_t>{1, 0, 1}));
    EXPECT_EQ(Flags(kVassalOffer), (std::vector<std::uint32_t>{1, 1, 0}));
}

TEST_F(CMessageHandlerPageTest, OkKeepsTheChangesAndCopiesThemIntoTheSettings)
{
    Page().BuildSettingsPage(&parent_);
    EXPECT_EQ(PressKey(100), 3) << "DEFAULT without a type";
    EXPECT_EQ(PressKey(13), 1) << "OK without a type closes";
    ConfigBlock& block = GetConfig()->GetBlock();
    // The table holds a box flag of 1 for this type, so a 0 in the block shows that OK without a
    // selected type skips the copying.
    EXPECT_EQ(block.boxFlags[kBattleLost], 0U) << "nothing was copied";

    Page().BuildSettingsPage(&parent_);
    ClickEntry(RowOfType(kBattleLost));
    ClickChoice(2);
    ClickEntry(RowOfType(kOtherDeath));
    ClickChoice(4);
    EXPECT_EQ(PressKey(13), 1);
    EXPECT_EQ(Flags(kBattleLost), (std::vector<std::uint32_t>{1, 0, 0}));
    EXPECT_EQ(Flags(kOtherDeath), (std::vector<std::uint32_t>{1, 1, 1}));
    // The block keeps each flag in an array of its own, indexed by type. The three are gathered
    // here in the order that Flags uses.
    EXPECT_EQ((std::vector<std::uint32_t>{block.shownFlags[kBattleLost], block.boxFlags[kBattleLost],
                                          block.pauseFlags[kBattleLost]}),
              (std::vector<std::uint32_t>{1, 0, 0}));
    EXPECT_EQ((std::vector<std::uint32_t>{block.shownFlags[kOtherDeath], block.boxFlags[kOtherDeath],
                                          block.pauseFlags[kOtherDeath]}),
              (std::vector<std::uint32_t>{1, 1, 1}));
    // This type was not touched in the test, yet its display flag of 1 is expected in the block,
    // so the copy is not limited to changed types.
    EXPECT_EQ(block.shownFlags[kDeclareWar], 1U) << "every type is copied";
}

TEST_F(CMessageHandlerPageTest, ARowWrapsItsDescriptionWithIndentedContinuations)
{
    CFont* plain = fonts_[0].get(); // six pixels a glyph, blanks of its own width
    // The cases show the rules of wrapping. A line keeps its blank at the break and the next
    // starts with four blanks, while a line after an explicit break has no indent. A carriage
    // return and a line feed each end a line, so the pair leaves an empty one between. A break at
    // the very end adds no line.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // Width 80: the lines wrap below 60 pixels.
    const Case cases[] = {
        {"aaaa bbbb", {"aaaa bbbb"}},
        {"aaaa bbbb cccc dddd", {"aaaa bbbb ", "    cccc dddd"}},
        {"aaaaaaaaaaa bb", {"", "    aaaaaaaaaaa ", "    bb"}}, // a first word too wide starts with an empty line
        {"aa\r\nbb", {"aa", "", "bb"}},
        {"aa\n", {"aa"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Eleven glyphs of six pixels make 66, which is over the limit of 60. That first word is
        // therefore moved to a second line and leaves the first one empty.
        CMessageHandEntry row(plain, c.text, nullptr, 80, kRealmDeath);
        EXPECT_EQ(row.GetLines(), c.lines) << c.text;
        // Each line takes one pixel more than the font's line height, and an empty text gives a
        // row of height 0.
        EXPECT_EQ(row.GetHeight(), static_cast<std::int32_t>(c.lines.size()) * (kLineHeight + 1)) << c.text;
        EXPECT_EQ(row.GetWidth(), 60);
        EXPECT_EQ(row.GetData(), 1U);
    }
}

TEST_F(CMessageHandlerPageTest, ARowIsChosenByALeftReleaseOnItsEdgesInclusive)
{
    CMessageHandEntry row(fonts_[0].get(), "aa\nbb", "gfx\\settings\\msg_setting_log.bmp", 80, kRealmDeath);
    ASSERT_NE(row.GetIcon(), nullptr);
    row.SetPosition(10, 20);
    // The text breaks into two lines, so the lower edge is two line steps below the top at 20.
    const std::int32_t bottom = 20 + 2 * (kLineHeight + 1);
    struct Case {
        std::uint32_t type;
        std::int32_t x;
        std::int32_t y;
        bool chosen;
    };
    // The right edge is 10 + 80 = 90 and still counts, while 91 misses. The width of 80 given to
    // the row is what is tested, not the 60 that GetWidth reports. A press alone chooses nothing.
    const Case cases[] = {
        {CTQEVT_MOUSELBUP, 10, 20, true},      {CTQEVT_MOUSELBUP, 90, bottom, true},
        {CTQEVT_MOUSELBUP, 91, 25, false},     {CTQEVT_MOUSELBUP, 9, 25, false},
        {CTQEVT_MOUSELBUP, 50, bottom + 1, false}, {CTQEVT_MOUSELBDOWN, 50, 25, false},
    };
    for (const Case& c : cases) {
        // A hit leaves the row chosen and a miss does not clear it, so the mark is taken off
        // before each case.
        row.SetChosen(false);
        // The answer is 0 for a hit and a miss alike; whether the row was chosen can only be read
        // from IsChosen.
        EXPECT_EQ(row.HandleEvent(Input(c.type, c.x, c.y).get()), 0);
        EXPECT_EQ(row.IsChosen(), c.chosen) << c.x << ", " << c.y;
    }
    row.SetIcon(nullptr);
    EXPECT_EQ(row.GetIcon(), nullptr);
}

TEST_F(CMessageHandlerPageTest, ThePageLiesOnTheLentArea)
{
    Page().BuildSettingsPage(&parent_);
    EXPECT_EQ(Page().GetRowList()->GetX(), kPageX + 48);
    EXPECT_EQ(Page().GetRowList()->GetY(), kPageY + 60);
    EXPECT_EQ(Page().GetRowList()->GetWidth(), 254);
    EXPECT_EQ(Page().GetRowList()->GetHeight(), 254);
    // The buttons' tops 48 above the area's bottom, centred on its quarters.
    struct Case {
        CTQGenericButton* button;
        std::int32_t centre;
        std::int32_t hotkey;
    };
    // With a width of 400 the quarters lie at 100, 200 and 300 from the left edge. The tops come
    // to 40 + 460 - 48 = 452.
    const Case cases[] = {{Page().GetCancelButton(), kPageX + 100, 14},
                          {Page().GetDefaultButton(), kPageX + 200, 100},
                          {Page().GetOkButton(), kPageX + 300, 13}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.button->GetX() + c.button->GetFrameWidth() / 2, c.centre) << c.button->GetName();
        EXPECT_EQ(c.button->GetY(), kPageY + kPageHeight - 48) << c.button->GetName();
        EXPECT_EQ(c.button->GetHotkey(), c.hotkey) << c.button->GetName();
    }
    for (std::int32_t choice = 1; choice <= 4; ++choice) {
        const CTQMenuBtn* button = Page().GetChoiceButton(choice);
        EXPECT_EQ(button->GetOffsetX(), kPageX + 30) << choice;
        // The four tops are 377, 394, 411 and 428, all below the list, which ends at 40 + 60 + 254
        // = 354.
        EXPECT_EQ(button->GetOffsetY(), kPageY + 337 + 17 * (choice - 1)) << choice;
        EXPECT_EQ(button->GetId(), choice);
    }
    EXPECT_EQ(Page().GetChoiceGroup()->GetSurface(), CVideo::GetDrawingImage());
    // Release clears the pointers as well as the objects, so the getters give nullptr and not a
    // stale address.
    Page().ReleaseSettingsPage();
    EXPECT_EQ(Page().GetOkButton(), nullptr);
    EXPECT_EQ(Page().GetChoiceGroup(), nullptr);
    EXPECT_EQ(Page().GetChoiceButton(1), nullptr);
}

TEST_F(CMessageHandlerPageTest, TheChoicesAndTheirLabelsAreDrawnOnceATypeIsSelected)
{
    Page().BuildSettingsPage(&parent_);
    CImage& screen = *CVideo::GetDrawingImage();
    // Looks at one pixel, 2 in and 2 down, of each label, 18 pixels to the right of its button.
    // White counts as lit. It reads the screen when called, so it has to follow the Draw it
    // judges.
    const auto labelsLit = [&screen] {
        std::vector<bool> lit;
        for (std::int32_t i = 0; i < 4; ++i) {
            lit.push_back(PixelAt(screen, kPageX + 48 + 2, kPageY + 337 + 17 * i + 2) == 0xFFFF);
        }
        return lit;
    };
    // From a black screen, a pixel that is not 0 must have come from the Draw that follows.
    screen.Fill(0);
    Page().Draw(0);
    EXPECT_EQ(labelsLit(), (std::vector<bool>{false, false, false, false}));
    EXPECT_NE(PixelAt(screen, kPageX + 31, kPageY + 51), 0) << "the background";
    EXPECT_NE(PixelAt(screen, kPageX + 100, kPageY + kPageHeight - 48 + 2), 0) << "CANCEL";

    ClickEntry(RowOfType(kRealmDeath));
    // ClickEntry draws the page itself, so the screen is blackened again before the Draw under
    // test.
    screen.Fill(0);
    Page().Draw(0);
    EXPECT_EQ(labelsLit(), (std::vector<bool>{true, true, true, true}));
    EXPECT_NE(PixelAt(screen, kPageX + 30 + 6, kPageY + 337 + 6), 0) << "the first choice button";
}

} // namespace
