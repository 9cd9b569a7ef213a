/** @file CConfirmDialogTest.cpp Tests of the confirm box: its size and place for the question, its picture, OK and CANCEL by mouse and key, the disband confirmation. */
#include "widgets/CConfirmDialog.h"

#include "MessageBoxFixture.h"
#include "support/StandInVideo.h"
#include "widgets/CActionConfirmDialog.h"
#include "widgets/CDisbandCommander.h"
#include "widgets/CTQCancelButton.h"
#include "widgets/CTQOKButton.h"
#include "widgets/CWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace message_box_test;

// Takes the place of the commander a confirm dialog reports to. It carries nothing out and keeps
// the command numbers in call order, so a confirmed box shows as one entry and a dropped one as an
// empty list.
class RecordingCommander : public CDisbandCommander {
public:
    void RunDisbandCommand(std::int32_t command) override { commands.push_back(command); }
    std::vector<std::int32_t> commands;
};

class ConfirmDialogTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        LoadFont("gfx\\fonts\\Lafayette36.bmp", kLargeGlyph, kLargeHeight);
        // The keys are those the box looks up for its buttons, header and two closing lines. The
        // picture test measures these very texts, so a longer or shorter one moves the pixels it
        // expects.
        Texts({{"OK", "OK"}, {"CANCEL", "CANCEL"}, {"DWMLORD", "Lord"}, {"DWAREYOUSURE1", "Sure?"},
               {"DWAREYOUSURE2", "Certain?"}});
    }

    /// A click on the button: down, then up, at its middle.
    static int ClickOn(CConfirmDialog& dialog, const CTQBtn& button)
    {
        // Read at the moment of the click, because the buttons get their places in Show. The
        // position is the button's upper left corner, so 3 pixels further each way still has to
        // fall inside it.
        const CPoint at = button.GetPosition();
        return Click(dialog, at.x + 3, at.y + 3);
    }

    RecordingCommander player_;
};

TEST_F(ConfirmDialogTest, TheBoxIsCentredAndAsHighAsItsQuestionWithItsButtonsBelow)
{
    // One row of 14, and three rows: 288 pixels hold 48 characters of the plain font.
    struct Case {
        const char* question;
        std::int32_t textHeight;
    };
    // Declared outside the loop because the Case holds only a pointer into this string.
    std::string three;
    for (int word = 0; word < 12; ++word) {
        three += "abcdefghijk "; // four words to a row
    }
    for (const Case& c : {Case{"Disband the host?", 14}, Case{three.c_str(), 42}}) {
        CActionConfirmDialog dialog(c.question, 0, player_);
        dialog.Show();
        // The box adds 120 to the question's height: 134 for one row, so its top is 384 - 67 =
        // 317, and 162 for three rows, with the top at 384 - 81 = 303.
        const std::int32_t h = c.textHeight + 120;
        EXPECT_EQ(dialog.GetX(), 1024 / 2 - 160) << c.textHeight;
        EXPECT_EQ(dialog.GetY(), 768 / 2 - h / 2) << c.textHeight;
        EXPECT_EQ(dialog.GetFrame()->GetWidth(), 320);
        const CPoint ok = dialog.GetOkButton()->GetPosition();
        const CPoint cancel = dialog.GetCancelButton()->GetPosition();
        // The buttons are placed by their middles, at three quarters and one quarter of the 320
        // pixels, whatever width their pieces have.
        EXPECT_EQ(ok.x + dialog.GetOkButton()->GetFrameWidth() / 2, dialog.GetX() + 240);
        EXPECT_EQ(cancel.x + dialog.GetCancelButton()->GetFrameWidth() / 2, dialog.GetX() + 80);
        EXPECT_EQ(ok.y, dialog.GetY() + h - 30) << c.textHeight;
        EXPECT_EQ(cancel.y, dialog.GetY() + h - 30) << c.textHeight;
    }
}

TEST_F(ConfirmDialogTest, ThePictureHoldsTheHeaderTheQuestionAndTheTwoLines)
{
    CActionConfirmDialog dialog("Disband?", 1, player_);
    dialog.Show();
    dialog.Draw();
    CImage& screen = *CVideo::GetDrawingImage();
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    const std::int32_t x = dialog.GetX();
    const std::int32_t y = dialog.GetY();
    // The height of a one-row question; the two closing lines are placed from it, so a question
    // that wrapped would push them down.
    const std::int32_t t = 14;
    EXPECT_EQ(PixelAt(screen, x + 16, y + 50), white) << "the question at (16, 50)";
    EXPECT_NE(PixelAt(screen, x + 15, y + 50), white);
    // "Lord": 40 wide, centred on 160 at 18.
    EXPECT_EQ(PixelAt(screen, x + 140, y + 18), white);
    EXPECT_NE(PixelAt(screen, x + 139, y + 18), white);
    // "Sure?" 35 wide at t + 60, "Certain?" 56 wide at t + 74, centred on 160.
    EXPECT_EQ(PixelAt(screen, x + 143, y + t + 60), white);
    // 35 is odd, so the exact middle falls on a half pixel; column 142 is left unchecked and 141
    // is the first that must be clear.
    EXPECT_NE(PixelAt(screen, x + 141, y + t + 60), white);
    EXPECT_EQ(PixelAt(screen, x + 132, y + t + 74), white);
    EXPECT_NE(PixelAt(screen, x + 131, y + t + 74), white);
    // The two buttons over the picture, their left ends in the pieces' colour.
    for (const CTQBtn* button : {static_cast<const CTQBtn*>(dialog.GetOkButton()),
                                 static_cast<const CTQBtn*>(dialog.GetCancelButton())}) {
        const CPoint at = button->GetPosition();
        EXPECT_EQ(PixelAt(screen, at.x, at.y), CVideo::MakeColor(40, 160, 80)) << at.x;
    }
}

TEST_F(ConfirmDialogTest, OkConfirmsCancelDropsAndEitherFinishes)
{
    struct Case {
        const char* how;
        bool ok;
        bool key;
    };
    for (const Case& c : {Case{"OK clicked", true, false}, Case{"Return", true, true}, Case{"CANCEL clicked", false, false},
                          Case{"Escape", false, true}}) {
        // One recorder serves the four cases, so it is emptied before each.
        player_.commands.clear();
        CActionConfirmDialog dialog("Disband?", 1, player_);
        dialog.Show();
        int answer = 0;
        if (c.key) {
            // Codes 13 and 14 stand for Return and Escape in the events the dialog receives.
            answer = dialog.HandleEvent(Key(c.ok ? 13 : 14).get());
        } else if (c.ok) {
            answer = ClickOn(dialog, *dialog.GetOkButton());
        } else {
            answer = ClickOn(dialog, *dialog.GetCancelButton());
        }
        // 1 says that the box is finished, and it is the same for OK and CANCEL; only the recorded
        // command tells them apart.
        EXPECT_EQ(answer, 1) << c.how;
        EXPECT_EQ(player_.commands, c.ok ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{}) << c.how;
    }
}

TEST_F(ConfirmDialogTest, APressAloneAndInputElsewhereDoNotFinish)
{
    // The command is 0 here, a number that could also be run, so the last check looks for an empty
    // list and not for a value.
    CActionConfirmDialog dialog("Disband?", 0, player_);
    EXPECT_EQ(dialog.HandleEvent(Key(13).get()), 0) << "nothing before Show";
    EXPECT_EQ(dialog.Draw(), 0);
    dialog.Show();
    const CPoint ok = dialog.GetOkButton()->GetPosition();
    // The held button is set in the shared input state beside the event and cleared before the
    // release, so that both tell the same story.
    GetInputState().leftButtonDown = true;
    // 3 means the press was taken without finishing the box; 0 below means the input was not the
    // box's concern.
    EXPECT_EQ(dialog.HandleEvent(Input(CTQEVT_MOUSELBDOWN, ok.x + 3, ok.y + 3).get()), 3);
    GetInputState().leftButtonDown = false;
    // The box starts at x 352, so (5, 5) lies well outside it and the release completes no click.
    EXPECT_EQ(dialog.HandleEvent(Input(CTQEVT_MOUSELBUP, 5, 5).get()), 0);
    EXPECT_EQ(dialog.HandleEvent(Key(65).get()), 0);
    EXPECT_TRUE(player_.commands.empty());
}

} // namespace
