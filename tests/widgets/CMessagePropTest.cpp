/** @file CMessagePropTest.cpp Tests of the message properties dialog: the choices it offers, the flags each writes, CANCEL, DEFAULT and OK, the layout. */
#include "widgets/CMessageProp.h"

#include "MessageBoxFixture.h"
#include "support/StandInVideo.h"
#include "widgets/CNewListBox.h"
#include "widgets/CNewListBoxString.h"
#include "widgets/CNewRadioButton.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/CTQMenuBtn.h"
#include "widgets/MessageTypeTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

using namespace message_box_test;

/// Types of the table: kinds and default choices as the table gives them.
constexpr std::uint32_t kDeclareWar = 1;     ///< "DECLWAR", go to, paused by default
constexpr std::uint32_t kPeaceProposal = 2;  ///< "PEACEPROP", a request, paused by default
constexpr std::uint32_t kDeclareOther = 5;   ///< "DECLWAROTHER", go to, a line by default
constexpr std::uint32_t kMobiliseHost = 13;  ///< "MOBHOST", a request, a box by default
constexpr std::uint32_t kOtherBattle = 18;   ///< "LBWINOTHER", go to, not shown by default

constexpr CPoint kCorner{100, 200};
/// The choices' tops in the dialog, 1 to 4; each picture 8 x 8.
constexpr std::int32_t kChoiceTops[] = {56, 73, 90, 107};
constexpr std::int32_t kButtonsTop = 127;

/// The four frames of a choice's picture.
constexpr TestColour kChoiceFrames[] = {{200, 0, 0}, {0, 0, 200}, {200, 200, 0}, {96, 96, 96}};

struct Flags {
    std::uint32_t display;
    std::uint32_t box;
    std::uint32_t pause;
    bool operator==(const Flags&) const = default;
};

Flags FlagsOf(std::uint32_t type)
{
    const SMessageType& row = MessageTypeTable()[type];
    return {row.displayFlag, row.boxFlag, row.pauseFlag};
}

void SetFlags(std::uint32_t type, Flags flags)
{
    SMessageType& row = MessageTypeTable()[type];
    row.displayFlag = flags.display;
    row.boxFlag = flags.box;
    row.pauseFlag = flags.pause;
}

class MessagePropTest : public MessageBoxFixture {
protected:
    void SetUp() override
    {
        MessageBoxFixture::SetUp();
        ResetMessageTypes();
        folder_.Write("gfx/settings/btn_radio.bmp",
                      ColumnsBitmap(32, 8, [](std::int32_t x) { return kChoiceFrames[x / 8]; }));
        Texts({{"OK", "OK"}, {"CANCEL", "CANCEL"}, {"DEFAULT", "DEFAULT"}, {"MESSAGE_HEADER_PROPERTIES", "Props"},
               {"DO_NOT_DISPLAY", "Off"}, {"DISPLAY_IN_LOG", "Log"}, {"DISPLAY_IN_BOX", "Box"},
               {"DISPLAY_PAUSE", "Pause"}, {"DECLWAR_SETUP", "War is declared on us."},
               {"DECLWAROTHER_SETUP", "War is declared between two other realms, far from our own borders."}});
    }
    void TearDown() override
    {
        ResetMessageTypes();
        MessageBoxFixture::TearDown();
    }

    /// A dialog on the interface's windows, which own it.
    static CMessageProp& Open(std::uint32_t type) { return *new CMessageProp(type, kCorner); }

    /// A left click on choice n (1 to 4) of the dialog at its corner.
    static int ClickChoice(CMessageProp& dialog, std::int32_t n)
    {
        return Click(dialog, kCorner.x + 16 + 3, kCorner.y + kChoiceTops[n - 1] + 3);
    }
    /// A press of the left button on the button centred on x in the dialog, without
    /// the release.
    static int Press(CMessageProp& dialog, std::int32_t centre)
    {
        const CPoint at{kCorner.x + centre, kCorner.y + kButtonsTop + 4};
        GetInputState().current = at;
        GetInputState().leftButtonDown = true;
        return dialog.HandleEvent(Input(CTQEVT_MOUSELBDOWN, at.x, at.y).get());
    }
    static int Release(CMessageProp& dialog, std::int32_t centre)
    {
        const CPoint at{kCorner.x + centre, kCorner.y + kButtonsTop + 4};
        GetInputState().leftButtonDown = false;
        return dialog.HandleEvent(Input(CTQEVT_MOUSELBUP, at.x, at.y).get());
    }
    static constexpr std::int32_t kDefaultCentre = 66;
    static constexpr std::int32_t kCancelCentre = 150;
    static constexpr std::int32_t kOkCentre = 222;
};

TEST_F(MessagePropTest, ARequestOffersTheTwoBoxChoicesOnlyAndEachTypeOpensOnItsFlags)
{
    struct Case {
        std::uint32_t type;
        bool allFour;
        MessageChoice opensOn;
    };
    const Case cases[] = {
        {kPeaceProposal, false, MessageChoice::DisplayPause},
        {kMobiliseHost, false, MessageChoice::DisplayInBox},
        {kDeclareWar, true, MessageChoice::DisplayPause},
        {kDeclareOther, true, MessageChoice::DisplayInLog},
        {kOtherBattle, true, MessageChoice::DoNotDisplay},
    };
    for (const Case& c : cases) {
        CMessageProp& dialog = Open(c.type);
        EXPECT_EQ(dialog.GetChoiceButton(MessageChoice::DoNotDisplay) != nullptr, c.allFour) << c.type;
        EXPECT_EQ(dialog.GetChoiceButton(MessageChoice::DisplayInLog) != nullptr, c.allFour) << c.type;
        EXPECT_NE(dialog.GetChoiceButton(MessageChoice::DisplayInBox), nullptr) << c.type;
        EXPECT_NE(dialog.GetChoiceButton(MessageChoice::DisplayPause), nullptr) << c.type;
        EXPECT_EQ(dialog.GetChoices()->GetSelected(), static_cast<std::int32_t>(c.opensOn)) << c.type;
        EXPECT_TRUE(dialog.GetChoiceButton(c.opensOn)->IsDown()) << c.type;
        EXPECT_EQ(dialog.GetX(), kCorner.x);
        EXPECT_EQ(dialog.GetY(), kCorner.y);
        EXPECT_TRUE(GetInterface()->GetWindows().Contains(&dialog)) << "on the interface's windows";
        delete &dialog;
    }

    // The pause is read first: a paused type that is not shown opens on the pause.
    SetFlags(kDeclareOther, {0, 1, 1});
    EXPECT_EQ(Open(kDeclareOther).GetChoices()->GetSelected(), 4);
    SetFlags(kDeclareOther, {1, 0, 0});
    EXPECT_EQ(Open(kDeclareOther).GetChoices()->GetSelected(), 2);
}

TEST_F(MessagePropTest, ARequestCannotBeTurnedOffFromTheDialog)
{
    CMessageProp& dialog = Open(kPeaceProposal);
    // Where "DO_NOT_DISPLAY" and "DISPLAY_IN_LOG" would stand, nothing takes the click.
    ClickChoice(dialog, 1);
    ClickChoice(dialog, 2);
    EXPECT_EQ(FlagsOf(kPeaceProposal), (Flags{1, 1, 1}));
    EXPECT_EQ(ClickChoice(dialog, 3), 3);
    EXPECT_EQ(FlagsOf(kPeaceProposal), (Flags{1, 1, 0}));
}

TEST_F(MessagePropTest, EachChoiceWritesItsFlagsAtOnceAndNotDisplayedKeepsTheBoxFlag)
{
    CMessageProp& dialog = Open(kDeclareWar);
    struct Step {
        std::int32_t choice;
        Flags flags;
    };
    const Step steps[] = {
        {1, {0, 1, 0}}, // off: the box flag stays as it was
        {2, {1, 0, 0}},
        {1, {0, 0, 0}}, // off again: the log's clear box flag stays
        {3, {1, 1, 0}},
        {4, {1, 1, 1}},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(ClickChoice(dialog, s.choice), 3) << s.choice;
        EXPECT_EQ(dialog.GetChoices()->GetSelected(), s.choice);
        EXPECT_EQ(FlagsOf(kDeclareWar), s.flags) << "choice " << s.choice;
    }
}

TEST_F(MessagePropTest, EscapeCancelsAsItGoesDownAndReturnKeeps)
{
    {
        CMessageProp& dialog = Open(kDeclareWar);
        ClickChoice(dialog, 2);
        EXPECT_EQ(dialog.HandleEvent(Key(14).get()), 1);
        EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 1, 1})) << "as the dialog found them";
        delete &dialog;
    }
    {
        CMessageProp& dialog = Open(kDeclareWar);
        ClickChoice(dialog, 2);
        EXPECT_EQ(Press(dialog, kCancelCentre), 1) << "the press closes, before any release";
        EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 1, 1}));
        delete &dialog;
    }
    {
        CMessageProp& dialog = Open(kDeclareWar);
        ClickChoice(dialog, 3);
        EXPECT_EQ(dialog.HandleEvent(Key(13).get()), 1);
        EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 1, 0}));
        delete &dialog;
    }
    {
        CMessageProp& dialog = Open(kDeclareWar);
        ClickChoice(dialog, 2);
        EXPECT_EQ(Release(dialog, kCancelCentre), 3) << "a release over CANCEL is taken and cancels nothing";
        EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 0, 0}));
        EXPECT_EQ(Press(dialog, kOkCentre), 3) << "OK closes on the click, not the press";
        EXPECT_EQ(Release(dialog, kOkCentre), 1);
        EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 0, 0}));
        delete &dialog;
    }
}

TEST_F(MessagePropTest, DefaultThenCancelRestoresTheFlagsFromBeforeTheDialog)
{
    SetFlags(kDeclareWar, {1, 0, 0});
    CMessageProp& dialog = Open(kDeclareWar);
    EXPECT_EQ(Press(dialog, kDefaultCentre), 3);
    EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 0, 0})) << "DEFAULT acts on the click";
    EXPECT_EQ(Release(dialog, kDefaultCentre), 3);
    EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 1, 1})) << "the type's defaults";
    EXPECT_EQ(dialog.GetChoices()->GetSelected(), 4);
    EXPECT_EQ(dialog.HandleEvent(Key(14).get()), 1);
    EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 0, 0}));
    delete &dialog;

    // The defaults of a type shown as a line select the line.
    SetFlags(kDeclareOther, {0, 0, 0});
    CMessageProp& other = Open(kDeclareOther);
    Press(other, kDefaultCentre);
    Release(other, kDefaultCentre);
    EXPECT_EQ(FlagsOf(kDeclareOther), (Flags{1, 0, 0}));
    EXPECT_EQ(other.GetChoices()->GetSelected(), 2);
}

TEST_F(MessagePropTest, CancelRestoresTheLatestSnapshotOfTheType)
{
    CMessageProp& first = Open(kDeclareWar);
    ClickChoice(first, 2);
    // A second dialog of the type takes the snapshots anew.
    CMessageProp& second = Open(kDeclareWar);
    EXPECT_EQ(second.HandleEvent(Key(14).get()), 1);
    delete &second;
    EXPECT_EQ(first.HandleEvent(Key(14).get()), 1);
    EXPECT_EQ(FlagsOf(kDeclareWar), (Flags{1, 0, 0}));
    delete &first;
}

TEST_F(MessagePropTest, TheDescriptionStandsLowerWhenItTakesOneRow)
{
    // 224 pixels hold 37 characters of the plain font.
    struct Case {
        std::uint32_t type;
        std::int32_t top;
        const char* firstRow;
    };
    for (const Case& c : {Case{kDeclareWar, 34, "War is declared on us."}, Case{kDeclareOther, 27, "War is declared between two other"}}) {
        CMessageProp& dialog = Open(c.type);
        const CNewListBox& text = *dialog.GetDescription();
        EXPECT_EQ(text.GetX(), 38) << c.type;
        EXPECT_EQ(text.GetY(), c.top) << c.type;
        EXPECT_EQ(text.GetWidth(), 224);
        EXPECT_EQ(text.GetHeight(), 56);
        const auto* row = dynamic_cast<const CNewListBoxString*>(text.GetHead()->data);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetColour(), CVideo::MakeColor(255, 255, 255));
        EXPECT_EQ(row->GetFullText().substr(0, std::string(c.firstRow).size()), c.firstRow) << c.type;
        delete &dialog;
    }
}

TEST_F(MessagePropTest, TheLabelsHeaderAndButtonsStandAtTheirPlaces)
{
    const std::uint16_t label = CVideo::MakeColor(240, 220, 176);
    CMessageProp& full = Open(kDeclareWar);
    full.Draw(0);
    CImage& picture = *full.GetSurface();
    // Labels at x 38: "Off" at y 59, "Log" at 76, "Box" at 93, "Pause" at 107.
    for (const std::int32_t y : {59, 76, 93, 107}) {
        EXPECT_EQ(PixelAt(picture, 38, y), label) << y;
        EXPECT_NE(PixelAt(picture, 37, y), label) << y;
    }
    // "Props" is 35 wide in the bold font, centred on 140 at y 12.
    EXPECT_EQ(PixelAt(picture, 123, 12), label);
    EXPECT_NE(PixelAt(picture, 121, 12), label);
    EXPECT_NE(PixelAt(picture, 123, 11), label);
    // The buttons are 64 wide, centred on 66, 150 and 222 at y 127, on the screen too.
    for (CTQGenericButton* button : {full.GetDefaultButton(), full.GetCancelButton(), full.GetOkButton()}) {
        EXPECT_EQ(button->GetFrameWidth(), 64);
        EXPECT_EQ(button->GetPosition().y, kCorner.y + 127);
    }
    EXPECT_EQ(full.GetDefaultButton()->GetPosition().x, kCorner.x + 34);
    EXPECT_EQ(full.GetCancelButton()->GetPosition().x, kCorner.x + 118);
    EXPECT_EQ(full.GetOkButton()->GetPosition().x, kCorner.x + 190);
    // On the picture: the choices (4 chosen, pressed), the buttons' left ends, the description.
    EXPECT_EQ(PixelAt(picture, 16, 56), kChoiceFrames[0].Packed());
    EXPECT_EQ(PixelAt(picture, 16, 107), kChoiceFrames[2].Packed()) << "the pressed frame";
    for (const std::int32_t x : {34, 118, 190}) {
        EXPECT_EQ(PixelAt(picture, x, 127), CVideo::MakeColor(40, 160, 80)) << x;
    }
    EXPECT_EQ(PixelAt(picture, 38, 34), CVideo::MakeColor(255, 255, 255));
    for (std::int32_t n = 1; n <= 4; ++n) {
        const CTQMenuBtn* option = full.GetChoiceButton(static_cast<MessageChoice>(n));
        EXPECT_EQ(option->GetPosition().x, kCorner.x + 16) << n;
        EXPECT_EQ(option->GetPosition().y, kCorner.y + kChoiceTops[n - 1]) << n;
    }
    delete &full;

    CMessageProp& request = Open(kPeaceProposal);
    request.Draw(0);
    for (const std::int32_t y : {59, 76}) {
        EXPECT_NE(PixelAt(*request.GetSurface(), 38, y), label) << "no label of a choice not offered, " << y;
    }
    EXPECT_EQ(PixelAt(*request.GetSurface(), 38, 93), label);
    delete &request;
}

TEST_F(MessagePropTest, ATypeOutsideTheTableIsRefused)
{
    EXPECT_THROW(CMessageProp(94, kCorner), std::out_of_range);
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U);
}

} // namespace
