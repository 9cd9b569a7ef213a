/** @file MessageBoxButtonsTest.cpp Tests of the six message boxes of the message handler: their button rows, Return and Space, the go-to and history buttons, the chat that switches the keys off, and the pause. */
#include "widgets/MessageBoxButtons.h"

#include "MessageBoxFixture.h"

#include "core/IdRegistries.h"
#include "data/CNewText.h"
#include "drawing/CImage.h"
#include "graphics/CSpriteList.h"
#include "widgets/CMessageBoxDEvent.h"
#include "widgets/CMessageBoxDetail.h"
#include "widgets/CMessageBoxEvent.h"
#include "widgets/CMessageBoxGEvent.h"
#include "widgets/CMessageBoxGoto.h"
#include "widgets/CMessageBoxNormal.h"
#include "widgets/CMessageProp.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/MessageTypeTable.h"
#include "world/CGameMapBase.h"
#include "world/CProvince.h"
#include "world/MapDisplay.h"
#include "world/ProvinceTable.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace message_box_test;

// Key codes that Key() puts into the code field of a CTQEVT_KEYUP event, so the boxes are tested
// on the release of a key, not on its press.
constexpr std::int32_t kReturn = 13;
constexpr std::int32_t kSpace = 32;
/// The province the go-to buttons lead to, and its box's centre.
constexpr std::int32_t kProvince = 7;
// Must stay the middle of the bounding box that SetUp gives the province: (2900 + 3100) / 2 = 3000
// and (1400 + 1600) / 2 = 1500.
constexpr CPoint kProvinceCentre{3000, 1500};
/// Message type 0 shows a box without pausing, type 1 pauses.
constexpr std::int32_t kPlainType = 0;

// Raised by the invalidateMap hook that SetUp installs. It runs on through a test unless the test
// sets it back to 0, and some tests count on that.
int g_mapRedrawn = 0;

/// One box of each kind, built as the message handler builds it: its text, then its buttons.
struct SBuilt {
    // Owns the box, and through it the buttons that the other member points at.
    std::unique_ptr<CNiceMsgBoxBasePause> box;
    // Not owned: it points into the box, so it is good only while box lives. Moving an SBuilt
    // keeps it valid, because the box itself stays where it was allocated.
    const MessageBoxButtons* buttons;
};

// The values index kKindNames, so a new kind needs its name at the same position there.
enum class Kind { kNormal, kGoto, kDetail, kEvent, kGEvent, kDEvent };

constexpr const char* kText = "Header;A line";

// Keeps the concrete box type, since BuildButtons takes different arguments from kind to kind: one
// caption for the normal box, two captions and a number for the others. Only the result is held as
// the common base.
template <class Box, class... Captions>
SBuilt Built(std::unique_ptr<Box> box, Captions... captions)
{
    box->SetText(kText);
    box->BuildButtons(captions...);
    // Taken before the return, because the braces there are evaluated left to right: by the time
    // the second member is set, box has been moved from and is null.
    const MessageBoxButtons* buttons = &box->GetButtons();
    return {std::move(box), buttons};
}

SBuilt Build(Kind kind, std::int32_t type = kPlainType)
{
    switch (kind) {
    case Kind::kNormal:
        return Built(std::make_unique<CMessageBoxNormal>(-1, type), "Fine");
    case Kind::kGoto:
        return Built(std::make_unique<CMessageBoxGoto>(-1, type), "Fine", "Go there", kProvince);
    case Kind::kDetail:
        return Built(std::make_unique<CMessageBoxDetail>(-1, type), "Fine", "Show it", 5);
    case Kind::kEvent:
        // The second caption goes to the history button here, for this kind has no action button.
        // In the four other kinds that take two captions it names the action button.
        return Built(std::make_unique<CMessageBoxEvent>(-1, "first", "second", type), "Fine", "More", kProvince);
    case Kind::kGEvent:
        return Built(std::make_unique<CMessageBoxGEvent>(-1, "first", "second", type), "Fine", "Go there", kProvince);
    case Kind::kDEvent:
        return Built(std::make_unique<CMessageBoxDEvent>(-1, "first", "second", type), "Fine", "Show it", 5);
    }
    // Reached by none of the six kinds. It gives a null box and null buttons, which the tests
    // would dereference, so a new kind needs its own case above.
    return {};
}

constexpr Kind kAllKinds[] = {Kind::kNormal, Kind::kGoto, Kind::kDetail, Kind::kEvent, Kind::kGEvent, Kind::kDEvent};
// In the order of the enumerators of Kind, because Name() uses the enumerator's value as the
// index.
constexpr const char* kKindNames[] = {"Normal", "Goto", "Detail", "Event", "GEvent", "DEvent"};

const char* Name(Kind kind)
{
    return kKindNames[static_cast<int>(kind)];
}

/// The centre of the button on the screen, left of its box's left edge.
std::int32_t CentreInBox(const CTQGenericButton& button, const CWindow& box)
{
    // Halves are cut to whole pixels. A button 38 wide whose left edge is 141 from the box's gives
    // 141 + 19 = 160, the middle of a box 320 wide.
    return button.GetX() + button.GetFrameWidth() / 2 - box.GetX();
}

class MessageBoxButtonsTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        Texts({{"HISTORY", "Annals"}});
        CreateProvinceTable();
        GetProvince(kProvince)->SetBoundingBox({2900, 1400, 3100, 1600});
        CGameMapBase::SetMapZoom(0);
        CGameMapBase::SetDisplayRect(192, 0, 1024, 768);
        // A starting centre unlike the province's in both coordinates, so a go-to that moves only
        // one of them is noticed.
        CGameMapBase::CenterMapOn(1000, 1000);
        g_mapRedrawn = 0;
        MapDisplay display;
        display.invalidateMap = [] { ++g_mapRedrawn; };
        SetMapDisplay(display);
    }
    void TearDown() override
    {
        // Drops the counting hook, so nothing that runs after this test raises g_mapRedrawn.
        SetMapDisplay({});
        ClearIdRegistries();
        DeleteProvinceTable();
        ResetMessageTypes();
        MessageBoxFixture::TearDown();
    }
    /// Puts the left button down and up over the button, as the box sees it.
    static int ClickOn(CNiceMsgBoxBasePause& box, const CTQGenericButton& button)
    {
        // Two pixels in from the corner is well inside a button 10 high. The result is the box's
        // answer to the release only; the answer to the press is discarded by Click().
        return Click(box, button.GetX() + 2, button.GetY() + 2);
    }
};

TEST_F(MessageBoxButtonsTest, EachKindCentresItsButtonsOnHalvesAndQuartersOfTheBox16PixelsAboveItsBottom)
{
    // Centres are measured from the box's left edge. With a width of 320, 80 is a quarter, 160 the
    // half and 240 three quarters.
    const struct {
        Kind kind;
        std::int32_t ok;
        std::int32_t action;  ///< 0: none
        std::int32_t history; ///< 0: none; the second button of the event box
    } cases[] = {
        {Kind::kNormal, 160, 0, 0}, {Kind::kGoto, 80, 240, 0},    {Kind::kDetail, 80, 240, 0},
        {Kind::kEvent, 240, 0, 80}, {Kind::kGEvent, 160, 240, 80}, {Kind::kDEvent, 160, 240, 80},
    };
    for (const auto& c : cases) {
        SBuilt built = Build(c.kind);
        CNiceMsgBoxBasePause& box = *built.box;
        const MessageBoxButtons& buttons = *built.buttons;
        // The centres in the table hold for this width only, so another width ends the test here
        // instead of failing on each button.
        ASSERT_EQ(box.GetWidth(), 320);
        box.Draw(0);
        // The button's own height counts too: its top lies 10 + 16 = 26 pixels above the box's
        // bottom.
        const std::int32_t top = box.GetY() + box.GetHeight() - kButtonHeight - 16;
        ASSERT_NE(buttons.ok, nullptr) << Name(c.kind);
        EXPECT_EQ(CentreInBox(*buttons.ok, box), c.ok) << Name(c.kind);
        EXPECT_EQ(buttons.ok->GetY(), top) << Name(c.kind);
        EXPECT_STREQ(buttons.ok->GetName(), "Fine") << Name(c.kind);
        // Checks that the button exists exactly when the table gives it a place; the position is
        // compared only after that, as the pointer may be null.
        EXPECT_EQ(buttons.action != nullptr, c.action != 0) << Name(c.kind);
        if (buttons.action != nullptr) {
            EXPECT_EQ(CentreInBox(*buttons.action, box), c.action) << Name(c.kind);
            EXPECT_EQ(buttons.action->GetY(), top) << Name(c.kind);
        }
        EXPECT_EQ(buttons.history != nullptr, c.history != 0) << Name(c.kind);
        if (buttons.history != nullptr) {
            EXPECT_EQ(CentreInBox(*buttons.history, box), c.history) << Name(c.kind);
            EXPECT_EQ(buttons.history->GetY(), top) << Name(c.kind);
        }
    }
}

TEST_F(MessageBoxButtonsTest, TheButtonsAreDrawnOnTheBoxsPictureAtTheirPlacesAfterTheWindow)
{
    for (const Kind kind : kAllKinds) {
        SBuilt built = Build(kind);
        CNiceMsgBoxBasePause& box = *built.box;
        // Wiped, so that only this frame's drawing can put the buttons back.
        box.GetSurface()->Clear();
        EXPECT_EQ(box.Draw(0), 0) << Name(kind);
        for (CTQGenericButton* button :
             {built.buttons->ok.get(), built.buttons->action.get(), built.buttons->history.get()}) {
            if (button == nullptr) {
                continue;
            }
            // Buttons hold screen coordinates, while the box's surface starts at (0, 0), so the
            // box's position is taken off.
            const std::int32_t left = button->GetX() - box.GetX();
            const std::int32_t top = button->GetY() - box.GetY();
            // The plain frame's left end, and its first centre tile's bottom row.
            EXPECT_EQ(PixelAt(*box.GetSurface(), left, top), kButtonLeft.Packed()) << Name(kind) << button->GetName();
            EXPECT_EQ(PixelAt(*box.GetSurface(), left + kButtonEnd, top + kButtonHeight - 1), kButtonCentre.Packed())
                << Name(kind) << button->GetName();
        }
    }
}

TEST_F(MessageBoxButtonsTest, APressOnAButtonIsTheButtonsAndNeverRaisesTheBox)
{
    for (const Kind kind : {Kind::kGoto, Kind::kGEvent}) {
        SBuilt built = Build(kind);
        built.box->Draw(0);
        for (CTQGenericButton* button : {built.buttons->ok.get(), built.buttons->action.get(), built.buttons->history.get()}) {
            if (button == nullptr) {
                continue;
            }
            const std::int32_t x = button->GetX() + 2;
            const std::int32_t y = button->GetY() + 2;
            // Pointer and button state are set by hand because only the press is sent. Click()
            // would add the release and return the answer to that instead.
            GetInputState().current = CPoint{x, y};
            GetInputState().leftButtonDown = true;
            EXPECT_EQ(built.box->HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get()), 3)
                << Name(kind) << " " << button->GetName() << ": a press inside the box would raise it (2)";
            GetInputState().leftButtonDown = false;
            // No release event was sent, so the button is put up by hand before the next one is
            // pressed.
            button->SetUp();
        }
    }
    // Offered an event before its buttons are built, a box answers as a window.
    CMessageBoxNormal bare(-1, kPlainType);
    EXPECT_EQ(bare.HandleEvent(Input(CTQEVT_MOUSEMOVE, 1020, 760).get()), 0);
}

TEST_F(MessageBoxButtonsTest, TheHistoryButtonsReadTheirOwnCaptionAndTheEventBoxKeepsItsTexts)
{
    for (const Kind kind : {Kind::kGEvent, Kind::kDEvent}) {
        SBuilt built = Build(kind);
        // No history caption is passed to BuildButtons for these two kinds; "Annals" comes from
        // the HISTORY text loaded in SetUp.
        EXPECT_STREQ(built.buttons->history->GetName(), "Annals") << Name(kind) << ": the keys differ only in case";
        EXPECT_STREQ(built.buttons->action->GetName(), kind == Kind::kGEvent ? "Go there" : "Show it");
    }
    SBuilt event = Build(Kind::kEvent);
    EXPECT_STREQ(event.buttons->history->GetName(), "More");
    // The cast holds because Build makes a CMessageBoxEvent for this kind.
    const auto& box = static_cast<const CMessageBoxEvent&>(*event.box);
    EXPECT_EQ(box.GetFirstText(), "first");
    EXPECT_EQ(box.GetSecondText(), "second");
}

TEST_F(MessageBoxButtonsTest, ReturnClosesEveryKindAndSpacePressesTheActionButtonOfTheKindsThatHaveOne)
{
    for (const Kind kind : kAllKinds) {
        // A fresh box for each key, since the answer 1 to Return means the box is to close.
        SBuilt built = Build(kind);
        built.box->Draw(0);
        EXPECT_EQ(built.box->HandleEvent(Key(kReturn).get()), 1) << Name(kind);
    }
    for (const Kind kind : kAllKinds) {
        SBuilt built = Build(kind);
        built.box->Draw(0);
        // Cleared before the map is centred, so the counts below also rely on CenterMapOn not
        // calling the redraw hook itself.
        g_mapRedrawn = 0;
        CGameMapBase::CenterMapOn(1000, 1000);
        const int answer = built.box->HandleEvent(Key(kSpace).get());
        const bool hasAction = built.buttons->action != nullptr;
        // 3 says the key was used and the box stays, 0 that nothing took it.
        EXPECT_EQ(answer, hasAction ? 3 : 0) << Name(kind);
        // The detail and DEvent boxes have an action button as well, but it leaves the map alone;
        // they answer 3 with no redraw.
        const bool goes = kind == Kind::kGoto || kind == Kind::kGEvent;
        EXPECT_EQ(g_mapRedrawn, goes ? 1 : 0) << Name(kind);
        const CPoint expected = goes ? kProvinceCentre : CPoint{1000, 1000};
        EXPECT_EQ(CGameMapBase::GetViewCentre().x, expected.x) << Name(kind);
        EXPECT_EQ(CGameMapBase::GetViewCentre().y, expected.y) << Name(kind);
    }
}

TEST_F(MessageBoxButtonsTest, InMultiplayerWithTheChatOpenReturnAndSpacePressNothing)
{
    const struct {
        const char* what;
        bool multiplayer;
        bool chat;
        bool keysWork;
    } cases[] = {
        {"multiplayer, chat open", true, true, false},
        {"multiplayer, chat closed", true, false, true},
        {"single player, a chat box left", false, true, true},
    };
    for (const auto& c : cases) {
        Multiplayer(c.multiplayer);
        // Removes the chat box of the case before, which would otherwise still be open in the
        // "chat closed" case.
        DeleteOpenChatBox();
        if (c.chat) {
            OpenChatBox();
        }
        SBuilt built = Build(Kind::kGoto);
        built.box->Draw(0);
        g_mapRedrawn = 0;
        // Space goes first because Return would close the box. Its effect is read from the redraw
        // count, not from the answer.
        built.box->HandleEvent(Key(kSpace).get());
        EXPECT_EQ(g_mapRedrawn, c.keysWork ? 1 : 0) << c.what;
        EXPECT_EQ(built.box->HandleEvent(Key(kReturn).get()) == 1, c.keysWork) << c.what;
    }
}

TEST_F(MessageBoxButtonsTest, TheGoToButtonCentresTheMapEachTimeItIsClickedAndTheBoxStays)
{
    SBuilt built = Build(Kind::kGoto);
    built.box->Draw(0);
    for (int click = 1; click <= 2; ++click) {
        // Moves the view away again, so the second click has to centre the map anew to pass.
        CGameMapBase::CenterMapOn(1000, 1000);
        EXPECT_EQ(ClickOn(*built.box, *built.buttons->action), 3) << click;
        EXPECT_EQ(CGameMapBase::GetViewCentre().x, kProvinceCentre.x) << click;
        EXPECT_EQ(CGameMapBase::GetViewCentre().y, kProvinceCentre.y) << click;
        // Not reset between clicks: one redraw after the first, two after the second.
        EXPECT_EQ(g_mapRedrawn, click);
    }
    EXPECT_EQ(ClickOn(*built.box, *built.buttons->ok), 1) << "OK closes it";
}

TEST_F(MessageBoxButtonsTest, AClickedHistoryButtonLooksDisabledUntilTheNextInputAndDoesNothingElse)
{
    for (const Kind kind : {Kind::kEvent, Kind::kGEvent, Kind::kDEvent}) {
        SBuilt built = Build(kind);
        built.box->Draw(0);
        const CTQGenericButton& history = *built.buttons->history;
        EXPECT_EQ(ClickOn(*built.box, history), 3) << Name(kind);
        EXPECT_TRUE(history.IsDisabled()) << Name(kind);
        EXPECT_EQ(history.GetFrame(), 3) << Name(kind);
        // The count is never reset in this loop, so a redraw caused by one kind would fail the
        // later ones too.
        EXPECT_EQ(g_mapRedrawn, 0) << Name(kind);
        built.box->HandleEvent(Input(CTQEVT_MOUSEMOVE, 0, 0).get());
        EXPECT_FALSE(history.IsDisabled()) << Name(kind);
    }
}

TEST_F(MessageBoxButtonsTest, EachRightReleaseInsideABoxOpensAnotherPropertiesDialogForItsType)
{
    // Written before a properties dialog is opened, as the fixture itself provides only fonts,
    // button pieces and palettes.
    folder_.Write("gfx/settings/btn_radio.bmp", FlatBitmap(32, 8, {90, 90, 90}));
    const CSpriteList& windows = GetInterface()->GetWindows();
    const auto dialogs = [&windows] {
        std::vector<const CMessageProp*> found;
        windows.FindFirst([&found](CDrawable& window) {
            if (const auto* dialog = dynamic_cast<const CMessageProp*>(&window)) {
                found.push_back(dialog);
            }
            // Never reports a match, so the search goes on through all the windows and the lambda
            // above collects every dialog.
            return false;
        });
        return found;
    };
    constexpr std::int32_t kType = 2;
    // Grows over all kinds, because the dialogs are not closed between boxes: two openings for
    // each of six kinds make 12 at the end.
    std::size_t opened = 0;
    for (const Kind kind : kAllKinds) {
        SBuilt built = Build(kind, kType);
        CNiceMsgBoxBasePause& box = *built.box;
        box.Draw(0);
        // These edges still count as inside. For a box at x = 100 and 320 wide, a release at 420
        // opens a dialog and one at 421 does not.
        const std::int32_t right = box.GetX() + box.GetWidth();
        const std::int32_t bottom = box.GetY() + box.GetHeight();
        const struct {
            std::uint32_t type;
            std::int32_t x;
            std::int32_t y;
            bool opens;
        } releases[] = {
            {CTQEVT_MOUSERBUP, right, bottom, true},          // the edges belong to the box
            {CTQEVT_MOUSERBUP, box.GetX(), box.GetY(), true}, // and a second click opens a second
            {CTQEVT_MOUSERBUP, right + 1, box.GetY() + 5, false},
            {CTQEVT_MOUSERBUP, box.GetX() + 5, bottom + 1, false},
            {CTQEVT_MOUSERBDOWN, box.GetX() + 5, box.GetY() + 5, false},
        };
        for (const auto& r : releases) {
            GetInputState().current = CPoint{r.x, r.y};
            const int answer = box.HandleEvent(Input(r.type, r.x, r.y).get());
            opened += r.opens ? 1 : 0;
            EXPECT_EQ(dialogs().size(), opened) << Name(kind) << " at " << r.x << ", " << r.y;
            if (r.opens) {
                EXPECT_EQ(answer, 3) << Name(kind);
                EXPECT_EQ(dialogs().back()->GetRow().id, static_cast<std::uint32_t>(kType)) << Name(kind);
            }
        }
    }
}

TEST_F(MessageBoxButtonsTest, ABoxOfAPausingTypeHoldsASinglePlayerGameUntilItCloses)
{
    // The pause is tested for a started game with one player; Multiplayer(false) makes the
    // session's player count 1.
    GameExists(true);
    Multiplayer(false);
    for (const Kind kind : kAllKinds) {
        SBuilt built = Build(kind, 1);
        // No Draw comes first: building the box is enough to set the pause.
        EXPECT_TRUE(IsWindowPauseSet()) << Name(kind);
        // Destroying the box lifts the pause. From here on built.buttons dangles and must not be
        // used.
        built.box.reset();
        EXPECT_FALSE(IsWindowPauseSet()) << Name(kind);
        // Built only after the pausing box is gone, so a pause seen now could come from this box
        // alone.
        SBuilt plain = Build(kind, kPlainType);
        EXPECT_FALSE(IsWindowPauseSet()) << Name(kind);
    }
}

} // namespace
