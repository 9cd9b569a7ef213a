/** @file CPopupDialogTest.cpp Tests of the yes-or-no pop-up: its buttons' places and keys, its two lists, its closing when it no longer applies, the right click's settings. */
#include "windows/CPopupDialog.h"

#include "PopUpWorld.h"

#include "events/GenericEvents.h"
#include "graphics/PortraitSheets.h"
#include "support/BitmapBytes.h"
#include "widgets/CCharacterBoxEntry.h"
#include "widgets/CMessageProp.h"
#include "widgets/COverlapBox.h"
#include "widgets/CharacterWindowOpener.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQGenericButton.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pop_up_test;

// Packed into one 16-bit pixel, the form in which the drawn surfaces are compared.
std::uint16_t ColourOf(TestColour colour)
{
    return colour.Packed();
}

/// What a test pop-up was asked to do.
struct Answers {
    // Counts, not flags, so that an answer given twice shows as 2. The pop-up asks for valid
    // through IsValid each time, so a test can change it while the pop-up is open.
    int accepted = 0;
    int declined = 0;
    bool valid = true;
};

/// A pop-up that counts its answers and stands while the test says so.
class CountingPopUp : public CPopupDialog {
public:
    CountingPopUp(CTQPlayer* owner, std::int32_t country, Answers& answers) : CPopupDialog(owner, country), answers_(answers)
    {
        // Built here and not by the base constructor: in this body answers_ is bound and the
        // overrides below are in force, so a call to them during the build reaches this class.
        Build();
    }
    /// A portrait of each person on the box at the point.
    void Show(CTQID left, CPoint leftAt, CTQID right, CPoint rightAt)
    {
        // Each box is made at the same point that is given as its place, in the pop-up's own
        // coordinates; the new entry for the person is handed over to the box.
        SetLeftPicture(std::make_unique<COverlapBox>(leftAt.x, leftAt.y, 64, 64, new CCharacterBoxEntry(left), 1, 0U), leftAt);
        SetRightPicture(std::make_unique<COverlapBox>(rightAt.x, rightAt.y, 64, 64, new CCharacterBoxEntry(right), 1, 0U),
                        rightAt);
    }
    void OnAccept() override { ++answers_.accepted; }
    void OnDecline() override { ++answers_.declined; }
    bool IsValid() override { return answers_.valid; }

private:
    // A reference to the test's own counts, because the pop-up is deleted when it is answered and
    // the counts are read after that.
    Answers& answers_;
};

// Fixture that opens counting pop-ups for the local player. A pop-up stands in two lists at once,
// the interface's windows and the player's pop-ups, and the tests check that it leaves both
// together.
class PopupDialogTest : public PopUpWorld {
protected:
    void SetUp() override
    {
        PopUpWorld::SetUp();
        Texts({{"INVACCEPT", "Yes"}, {"INVDECLINE", "No"}, {"POPRESP", "Answer"}});
        GameExists(true);
    }
    // The caller does not delete the pop-up: an answer does, or the player when he goes. The
    // reference must not be used after either.
    CountingPopUp& Open() { return *new CountingPopUp(player_.get(), kPlayerSlot, answers_); }
    // Compares the pointer with the newest pop-up of the player's list and does not look into it.
    bool Listed(CPopupDialog* popUp) const { return !PopUps().empty() && PopUps().back() == popUp; }
    static std::unique_ptr<CTQEvent> Tick() { return MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId); }

    Answers answers_;
};

TEST_F(PopupDialogTest, ItStandsOnTopOfTheInterfaceAndInThePlayersListWithAnswerInTheLastArea)
{
    interface_test::TakerLog log;
    // An older window gives "on top" a meaning: the last window of the list is the topmost, and it
    // has to be the pop-up, not this one.
    auto* before = new interface_test::RecordingWindow(log, "before");
    GetInterface()->AddWindow(before);
    CountingPopUp& popUp = Open();
    EXPECT_TRUE(Listed(&popUp));
    EXPECT_EQ(GetInterface()->GetWindows().FindLast([](CDrawable&) { return true; }), &popUp) << "on top";
    ASSERT_EQ(popUp.GetArea(7).GetCount(), 1U);
    EXPECT_EQ(popUp.GetMessageType(), 1U);
    EXPECT_STREQ(popUp.GetAcceptButton().GetName(), "Yes");
    EXPECT_STREQ(popUp.GetDeclineButton().GetName(), "No");
    // The same key numbers that the later tests route as Return and Escape.
    EXPECT_EQ(popUp.GetAcceptButton().GetHotkey(), 13);
    EXPECT_EQ(popUp.GetDeclineButton().GetHotkey(), 14);
}

TEST_F(PopupDialogTest, TheButtonsStandCentredOn254And58SixteenAboveTheFootOnTheBox)
{
    CountingPopUp& popUp = Open();
    ResetSpanTable();
    // Drawing places the buttons, so their positions can be read only after it.
    popUp.Draw(2);
    CImage& surface = *popUp.GetSurface();
    // "Yes" and "No" fit 32 and 26 pixels: ends 4 wide, tiles of 6, 10 high.
    const std::int32_t top = popUp.GetHeight() - kButtonHeight - 16;
    const struct {
        const char* what;
        const CTQGenericButton& button;
        std::int32_t left;
        // Half the button's width is taken from its centre: 254 - 16 = 238 for the 32 pixels of
        // "Yes", 58 - 13 = 45 for the 26 of "No".
        std::int32_t width;
    } cases[] = {{"accept", popUp.GetAcceptButton(), 254 - 16, ButtonWidth(3)},
                 {"decline", popUp.GetDeclineButton(), 58 - 13, ButtonWidth(2)}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.button.GetX(), c.left) << c.what;
        EXPECT_EQ(c.button.GetY(), top) << c.what;
        EXPECT_EQ(c.button.GetFrameWidth(), c.width) << c.what;
        // Drawn on the box, from the even column at or before its left (two pixels a word).
        const std::int32_t drawn = c.left / 2 * 2;
        EXPECT_EQ(PixelAt(surface, drawn, top), ColourOf(kButtonLeft)) << c.what;
        // The last pixel of the last row proves the width and height; the two checks after it
        // prove that nothing of the button lies left of it or above it.
        EXPECT_EQ(PixelAt(surface, drawn + c.width - 1, top + kButtonHeight - 1), ColourOf(kButtonRight)) << c.what;
        EXPECT_NE(PixelAt(surface, drawn - 1, top), ColourOf(kButtonLeft)) << c.what;
        EXPECT_NE(PixelAt(surface, drawn, top - 1), ColourOf(kButtonLeft)) << c.what;
        // And the box on the screen.
        EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), popUp.GetX() + drawn, popUp.GetY() + top), ColourOf(kButtonLeft))
            << c.what;
    }
}

TEST_F(PopupDialogTest, ReturnAcceptsEscapeDeclinesAndAClickOnAButtonAnswersWithIt)
{
    const struct {
        const char* what;
        // Gives back what the event handling returned; 3 is the result when the pop-up has taken
        // the event.
        std::function<int(CPopupDialog&)> act;
        int accepted;
        int declined;
    } cases[] = {
        {"Return", [](CPopupDialog&) { return Route(Key(13).get()); }, 1, 0},
        {"Escape", [](CPopupDialog&) { return Route(Key(14).get()); }, 0, 1},
        {"accept clicked",
         [](CPopupDialog& p) {
             // The button's place counts from the box, so the box's place on the screen is added.
             // The click falls on the button's centre column, 2 pixels below its top.
             const CTQBtn& b = p.GetAcceptButton();
             return Click(*GetInterface(), p.GetX() + 254, p.GetY() + b.GetY() + 2);
         },
         1, 0},
        {"decline clicked",
         [](CPopupDialog& p) {
             const CTQBtn& b = p.GetDeclineButton();
             return Click(*GetInterface(), p.GetX() + 58, p.GetY() + b.GetY() + 2);
         },
         0, 1},
    };
    for (const auto& c : cases) {
        // Assigned in place, so the pop-up opened next refers to the same counts.
        answers_ = Answers();
        CountingPopUp& popUp = Open();
        popUp.Draw(2); // the buttons placed on the box
        // The pop-up is deleted by this call; from here on only the counts and the two lists may
        // be read.
        EXPECT_EQ(c.act(popUp), 3) << c.what;
        EXPECT_EQ(answers_.accepted, c.accepted) << c.what;
        EXPECT_EQ(answers_.declined, c.declined) << c.what;
        EXPECT_TRUE(PopUps().empty()) << c.what << ": closed";
        EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << c.what;
    }
}

TEST_F(PopupDialogTest, APopUpWithoutAcceptKeyIsAcceptedByTheMouseAlone)
{
    CountingPopUp& popUp = Open();
    popUp.GetAcceptButton().SetHotkey(CPopupDialog::kNoKey);
    // Without its key the accept button lets Return pass: the result is 0, nothing is counted and
    // the pop-up stays open.
    EXPECT_EQ(Route(Key(13).get()), 0);
    EXPECT_EQ(answers_.accepted, 0);
    EXPECT_TRUE(Listed(&popUp));
}

TEST_F(PopupDialogTest, OneThatNoLongerAppliesDeclinesOnceAtTheNextMoveOrTickAndIsGoneFromBothLists)
{
    // Three ways in, one through the player's own list, each of which must close the pop-up in
    // both lists.
    const struct {
        const char* what;
        std::function<int()> deliver;
    } cases[] = {
        {"a move through the interface", [] { return Route(Input(CTQEVT_MOUSEMOVE, 1000, 700).get()); }},
        {"a tick through the interface", [] { return GetInterface()->HandleEvent(Tick().get()); }},
        {"a move through the player's pop-ups",
         [this] { return player_->GetPopups().HandleEvent(Input(CTQEVT_MOUSEMOVE, 1000, 700).get()); }},
    };
    for (const auto& c : cases) {
        answers_ = Answers();
        CountingPopUp& popUp = Open();
        // Turned off only after the opening, as when the matter lapses while the pop-up stands.
        answers_.valid = false;
        // Drawing only refuses to draw and leaves the pop-up in place; declining and closing wait
        // for the next event.
        EXPECT_EQ(popUp.Draw(2), 0) << c.what << ": nothing drawn";
        EXPECT_EQ(c.deliver(), 3) << c.what;
        EXPECT_EQ(answers_.declined, 1) << c.what;
        EXPECT_EQ(answers_.accepted, 0) << c.what;
        EXPECT_TRUE(PopUps().empty()) << c.what;
        EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << c.what;
        // Nothing is left to decline again.
        c.deliver();
        EXPECT_EQ(answers_.declined, 1) << c.what;
    }
}

TEST_F(PopupDialogTest, ThePlainPopUpNeverStandsAndGoesAtItsFirstEvent)
{
    // The base class itself, whose IsValid says false unless a subclass overrides it. Build is
    // called by hand, since the base constructor does not do it.
    auto* plain = new CPopupDialog(player_.get(), kPlayerSlot);
    plain->Build();
    EXPECT_FALSE(plain->IsValid());
    // The pop-up is deleted here, so plain must not be used afterwards.
    EXPECT_EQ(GetInterface()->HandleEvent(Tick().get()), 3);
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(PopupDialogTest, ClicksOnThePicturesReachThemAtTheirPlacesAndLeaveThemOnTheBox)
{
    // Two boys of ten: the generic boy's picture, opaque all over.
    folder_.Write("gfx/palette/portraits.bmp", FlatGreyPicture(1, 5));
    // Opaque all over, so a click anywhere on a portrait hits it; the files must be written before
    // the sheets are loaded.
    folder_.Write("gfx/portraits/generic_boy.bmp", FlatGreyPicture(128, 5));
    LoadPortraitSheets();
    std::vector<std::unique_ptr<CCharacter>> boys;
    for (const std::int32_t number : {501, 502}) {
        boys.push_back(std::make_unique<CCharacter>());
        boys.back()->SetId(CTQID{10, number});
        boys.back()->SetBirthDate(CDate(10, 5, 1090));
    }
    std::vector<CTQID> opened;
    // The opener keeps a reference to the local list, so it has to be replaced before the test
    // ends.
    SetCharacterWindowOpener([&opened](CCharacter& character) { opened.push_back(character.GetId()); });
    CountingPopUp& popUp = Open();
    popUp.Show(boys[0]->GetId(), CPoint{16, 20}, boys[1]->GetId(), CPoint{200, 20});
    popUp.Draw(2);
    // Box place, then picture place, then 20 pixels into the 64 x 64 portrait: for the left one
    // the click is 36 right of the box's corner and 40 below it.
    EXPECT_EQ(Click(*GetInterface(), popUp.GetX() + 16 + 20, popUp.GetY() + 20 + 20), 3);
    EXPECT_EQ(Click(*GetInterface(), popUp.GetX() + 200 + 20, popUp.GetY() + 20 + 20), 3);
    EXPECT_EQ(opened, (std::vector<CTQID>{boys[0]->GetId(), boys[1]->GetId()}));
    // The corner of the picture in the box's own coordinates. Had the click left the picture moved
    // to its place on the screen, this point would miss it.
    EXPECT_TRUE(popUp.GetLeftPicture()->IsInside(16, 20)) << "back in the box's coordinates";
    EXPECT_TRUE(popUp.GetRightPicture()->IsInside(200, 20));
    EXPECT_EQ(answers_.accepted + answers_.declined, 0);
    // Not answered in this test, so it is removed by hand, while the portrait sheets are still
    // loaded.
    player_->GetPopups().RemoveAndDelete(&popUp);
    SetCharacterWindowOpener({});
    FreePortraitSheets();
}

TEST_F(PopupDialogTest, ARightClickInsideOpensTheSettingsOfItsTypeAndTheRestIsPassedOn)
{
    CountingPopUp& popUp = Open();
    // One past the last pixel both ways: x + width and y + height still count as inside, and one
    // column more does not.
    const CPoint corner{popUp.GetX() + popUp.GetWidth(), popUp.GetY() + popUp.GetHeight()};
    EXPECT_EQ(popUp.HandleEvent(Input(CTQEVT_MOUSERBUP, corner.x, corner.y).get()), 3) << "the edge is inside";
    const auto* settings = dynamic_cast<const CMessageProp*>(
        GetInterface()->GetWindows().FindLast([](CDrawable&) { return true; }));
    // Ends the test if the topmost window is not the settings window, since its row is read next.
    ASSERT_NE(settings, nullptr);
    // The row matches the message type 1 that the pop-up reports.
    EXPECT_EQ(settings->GetRow().id, 1U);
    EXPECT_TRUE(Listed(&popUp)) << "the pop-up stays";
    EXPECT_EQ(answers_.accepted + answers_.declined, 0);
    // A result of 0 leaves the event to whatever else may want it.
    EXPECT_EQ(popUp.HandleEvent(Input(CTQEVT_MOUSERBUP, corner.x + 1, corner.y).get()), 0) << "outside";
}

TEST_F(PopupDialogTest, ClosedThroughOneListItIsGoneFromTheOther)
{
    Open();
    EXPECT_EQ(player_->GetPopups().HandleEvent(Key(14).get()), 3);
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << "closed by the player's list";
    Open();
    // GetWindows gives a constant list, so the cast is needed to hand the key straight to it, past
    // the interface's own handling.
    EXPECT_EQ(const_cast<CSpriteList&>(GetInterface()->GetWindows()).HandleEvent(Key(14).get()), 3);
    EXPECT_TRUE(PopUps().empty()) << "closed by the interface's list";
    // One for each of the two pop-ups: leaving the second list does not decline again.
    EXPECT_EQ(answers_.declined, 2);
}

TEST_F(PopupDialogTest, ThePlayerDeletesThePopUpsStillOpenWhenHeGoes)
{
    Open();
    Open();
    // Deleting the player deletes both pop-ups, and they must also leave the interface's windows,
    // or the interface would keep pointers to deleted ones. Neither accept nor decline is called
    // on the way.
    player_.reset();
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U);
    EXPECT_EQ(answers_.accepted + answers_.declined, 0) << "unanswered";
}

} // namespace
