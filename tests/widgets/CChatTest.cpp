/** @file CChatTest.cpp Tests of the chat: the box's toggles and group buttons, Escape, the received lines' prefix and lifetime, and the session's group message. */
#include "widgets/CChat.h"

#include "core/ControllerTable.h"
#include "countries/CTQCountry.h"
#include "countries/CountryTable.h"
#include "data/CNewText.h"
#include "drawing/CPaletteDB.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "graphics/CImageNode.h"
#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/ButtonFixture.h"
#include "support/RulerTitles.h"
#include "widgets/CChatShowText.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/ChatRecipients.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/MessageHistoryBand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// The history's lines as added.
class RecordingHistory : public MessageHistoryBand {
public:
    // The other overrides do nothing; AddEntry alone records, keeping each text with its message
    // type in order of arrival.
    int HandleEvent(CTQEvent*) override { return 0; }
    int Draw(std::int32_t) override { return 0; }
    void AddEntry(const char* text, std::int32_t messageType) override { lines.emplace_back(text, messageType); }
    void RestoreShown() override {}
    std::vector<std::pair<std::string, std::int32_t>> lines;
};

// These two are the codes the tests put into key-up events as the pressed character.
constexpr std::int32_t kEscape = 14;
constexpr std::int32_t kReturn = 13;
/// The label font's line: blocks 6 wide and 8 high, so each toggle row is 9 high.
constexpr std::int32_t kLabelHeight = 8;
/// The box's line starts at (252, 560); player i's toggle at (252, 553 - 9 i).
constexpr std::int32_t kLineX = 252;
// This comes to 553 for player 0, so player 1's toggle is at 544 and player 2's at 535.
constexpr std::int32_t kToggleY0 = 560 - kLabelHeight + 1;

/// A 1024 x 768 screen, the chat's fonts of blocks, the group buttons' pieces and texts,
/// and a session of four players: this machine's (slot 0, the local county 12, "Leon"), a
/// vassal of his realm (18, "Tours"), an independent realm (30, "Ulm") and one of a
/// country that the table does not hold (40).
class ChatTest : public ButtonFixture {
protected:
    // The panel tests count from the right edge and the foot of this screen, so their expected
    // numbers change with its size.
    ChatTest() : ButtonFixture(1024, 768) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 6, kLabelHeight);
        LoadBlockFont("gfx\\fonts\\Lafayette30.bmp", 10, 20);
        // Two sets of four frames, each in three pieces, make 24 files. The pieces are 6, 4 and 4
        // pixels wide and all 10 high, and they must be on disk, like the two palettes below,
        // before LoadGenericButtonSets reads them.
        for (const char* prefix : {"tb", "tbsmall"}) {
            for (const char* frame : {"plain", "over", "down", "dis"}) {
                const std::string stem = std::string("gfx/interface/") + prefix + "_" + frame + "_";
                folder_.Write(stem + "c.bmp", FlatBitmap(6, 10, {40, 80, 160}));
                folder_.Write(stem + "l.bmp", FlatBitmap(4, 10, {40, 160, 80}));
                folder_.Write(stem + "r.bmp", FlatBitmap(4, 10, {160, 40, 80}));
            }
        }
        folder_.Write("gfx/palette/tb.bmp", GreyPaletteFile());
        folder_.Write("gfx/palette/tb2.bmp", GreyPaletteFile());
        LoadGenericButtonSets();
        folder_.Write("config/text.csv", "CHAT_ALL;All;;;;;;;;;;x\r\nCHAT_NONE;None;;;;;;;;;;x\r\n"
                                         "CHAT_REALM;Realm;;;;;;;;;;x\r\nCHAT_ALLIES;Allies;;;;;;;;;;x\r\n"
                                         "CHAT_ENEMY;Foes;;;;;;;;;;x\r\nCHAT_NEIGHBOR;Near;;;;;;;;;;x\r\n"
                                         "PROV12;Leon;;;;;;;;;;x\r\nPROV18;Tours;;;;;;;;;;x\r\n"
                                         "PROV30;Ulm;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        CreateScheduler();
        ResetCountryControl();
        // The table receives the addresses of fixture members under their own numbers. Slot 40
        // stays empty on purpose of the fourth player, whose country must not be found.
        for (CTQCountry* country : {&local_, &vassal_, &other_}) {
            SetCountryAt(country->GetId().number, country);
        }
        SetCountryController(12, kLocalPlayerController);
        SetCountryController(18, kRemotePlayerController);
        SetCountryController(30, kRemotePlayerController);
        // Ruler and country are linked in both directions, since a realm is followed from a
        // country to its ruler and from there up to a liege.
        rulerL_.SetCountry(&local_);
        rulerV_.SetCountry(&vassal_);
        rulerO_.SetCountry(&other_);
        local_.SetRuler(&rulerL_);
        vassal_.SetRuler(&rulerV_);
        other_.SetRuler(&rulerO_);
        // Puts the vassal's ruler under the local one, so these two share a top liege. The third
        // ruler is given no liege and stands for a realm of his own.
        titles_.MakeVassal(rulerV_, &rulerL_);
        titles_.Ensure(rulerO_);

        session_ = CreateDirectPlay();
        fake_.Open(*session_, false);
        FakeDirectPlayScope::SetPlayers(*session_, 4);
        const std::int32_t countries[] = {12, 18, 30, 40};
        const char* names[] = {"Me", "Vassal", "Other", "Lost"};
        // The index i is the player's slot. The same number is the sender of a chat line, the
        // index of a toggle and the position in Marks().
        for (std::int32_t i = 0; i < 4; ++i) {
            session_->GetPlayerSlot(i)->country = countries[i];
            session_->GetPlayerSlot(i)->name = names[i];
        }
    }

    // The session goes first, and the country table is cleared while the countries it points to
    // are still alive as members of the fixture.
    void TearDown() override
    {
        DeleteDirectPlay();
        ClearCountryTable();
        ResetCountryControl();
        DeleteScheduler();
        DeleteTextDatabase();
        FreeGenericButtonSets();
        GetPaletteDatabase().DeleteAll();
        ButtonFixture::TearDown();
    }

    // Presses and releases at one point. The answer of the release is returned, and that of the
    // press is dropped, so the numbers the tests expect are those of the button-up event.
    static int Click(CChat& chat, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        chat.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        return chat.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    // Two pixels in from the corner, so the click lands inside the button and not on its edge.
    static int ClickButton(CChat& chat, CTQBtn& button)
    {
        return Click(chat, button.GetPosition().x + 2, button.GetPosition().y + 2);
    }
    // The marks in slot order: own player, vassal, independent realm, lost country. {0, 1, 0, 0}
    // therefore means that the vassal alone is marked.
    std::vector<std::int32_t> Marks() const
    {
        std::vector<std::int32_t> marks;
        for (std::int32_t i = 0; i < 4; ++i) {
            marks.push_back(session_->GetPlayerSlot(i)->chatMark);
        }
        return marks;
    }
    static std::unique_ptr<CTQChatEvent> Line(const char* text, std::int32_t sender)
    {
        return std::make_unique<CTQChatEvent>(text, sender, CTQID{kCountryKind, 12});
    }

    CTQCountry local_{12};
    CTQCountry vassal_{18};
    CTQCountry other_{30};
    CCharacter rulerL_;
    CCharacter rulerV_;
    CCharacter rulerO_;
    RulerTitles titles_;
    FakeDirectPlayScope fake_;
    // Borrowed from CreateDirectPlay; it is no longer valid after DeleteDirectPlay.
    CDirectPlay* session_ = nullptr;
};

TEST_F(ChatTest, EveryPlayerOfAKnownCountryGetsAToggleStackedUpFromTheLine)
{
    // Both marks are set before the box is built, because its constructor is what turns them into
    // toggle states or wipes them.
    session_->GetPlayerSlot(2)->chatMark = 1;
    session_->GetPlayerSlot(3)->chatMark = 1;
    const CChat chat(kLineX, 560);
    for (std::int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(chat.GetToggle(i), nullptr) << i;
        EXPECT_EQ(chat.GetToggle(i)->GetPosition().x, kLineX) << i;
        EXPECT_EQ(chat.GetToggle(i)->GetPosition().y, kToggleY0 - 9 * i) << i;
    }
    // The own toggle is disabled; a kept mark shows as a toggle down.
    EXPECT_TRUE(chat.GetToggle(0)->IsDisabled());
    EXPECT_FALSE(chat.GetToggle(1)->IsDisabled());
    EXPECT_TRUE(chat.GetToggle(2)->IsDown());
    // A country the table does not hold: no toggle, and no mark.
    EXPECT_EQ(chat.GetToggle(3), nullptr);
    // The 1 set above is gone: a player who gets no toggle also loses his mark while the box is
    // being built.
    EXPECT_EQ(session_->GetPlayerSlot(3)->chatMark, 0);
    // The panel: from 8 left of the line, 4 rows and 32 above the top toggle's line, to the
    // screen's right edge and 32 above its bottom.
    EXPECT_EQ(chat.GetPanelLeft(), 244);
    // 560 - 36 - 32 = 492. Four rows are counted although there are three toggles, so a player
    // without a toggle still takes up a row.
    EXPECT_EQ(chat.GetPanelTop(), 560 - 9 * 4 - 32);
    EXPECT_EQ(chat.GetPanelWidth(), 1024 - 252 + 7);
    // 36 + 208 = 244, which from the top at 492 reaches down to 736, or 32 above the foot of the
    // screen.
    EXPECT_EQ(chat.GetPanelHeight(), 9 * 4 + 768 - 560);
    EXPECT_EQ(chat.GetGroupButton(CChat::kAll).GetPosition().x, 244);
    EXPECT_EQ(chat.GetGroupButton(CChat::kAll).GetPosition().y, 560 - 9 * 4 - 32 + 4);
}

TEST_F(ChatTest, TheBoxDrawsItsPanelTogglesNamesAndLine)
{
    // Dark but not black, so three states can be told apart: untouched paper at 16, panel darkened
    // to 8, and black.
    const std::uint16_t paper = CVideo::MakeColor(16, 16, 16);
    CVideo::GetDrawingImage()->Fill(paper);
    CChat chat(kLineX, 560);
    EXPECT_EQ(chat.GetTextColour(), CVideo::MakeColor(240, 220, 176));
    // "Tours" is 5 blocks of 6: a frame of (30 + 4) cut to 32, four frames, 9 rows.
    CTQBtn& toggle = *chat.GetToggle(1);
    // The four frames lie side by side and start at x 0, 32, 64 and 96, which is where the colours
    // are sampled below.
    EXPECT_EQ(toggle.GetImage()->GetWidth(), 4 * 32);
    EXPECT_EQ(toggle.GetImage()->GetHeight(), 9);
    // The green that fills every sampled pixel no glyph covers: column 30, just past the 30 pixels
    // of text, and row 8, below the 8 rows of the letters.
    const std::uint16_t key = CVideo::MakeColor(0, 255, 0);
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 0, 0), CVideo::MakeColor(128, 128, 128));
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 32, 0), CVideo::MakeColor(255, 255, 255));
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 64, 7), CVideo::MakeColor(255, 255, 0));
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 96, 0), CVideo::MakeColor(64, 64, 64));
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 30, 0), key);
    EXPECT_EQ(PixelAt(*toggle.GetImage(), 0, 8), key);

    chat.Draw(0);
    const auto screen = [](std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); };
    const std::uint16_t half = CVideo::MakeColor(8, 8, 8);
    // The toggle up, in grey; its player's name in white 200 to its right, on the panel.
    EXPECT_EQ(screen(kLineX, kToggleY0 - 9), CVideo::MakeColor(128, 128, 128));
    // Counts white pixels in a name's place, 54 x 8, which is room for nine glyphs. The callers
    // ask only whether there are any, so the exact shape of the text doesn't matter.
    const auto whiteIn = [&screen](std::int32_t top) {
        int count = 0;
        for (std::int32_t y = top; y < top + kLabelHeight; ++y) {
            for (std::int32_t x = kLineX + 200; x < kLineX + 200 + 9 * 6; ++x) {
                count += screen(x, y) == CVideo::MakeColor(255, 255, 255) ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(whiteIn(kToggleY0 - 9), 0);
    // One pixel left of the name is bare panel: 16 halved once is 8. A panel darkened twice would
    // give a smaller value.
    EXPECT_EQ(screen(kLineX + 200 - 1, kToggleY0 - 9), half);
    // The panel is darkened to the screen's right edge and 32 above the foot (its right
    // edge, 244 + 1024 - 252 + 7 = 1023, is held to the pixel pairs the screen halves);
    // not left of it.
    EXPECT_EQ(screen(1021, 735), half);
    // Row 736 is the first one below the panel, and column 243 in the next check is the last one
    // to its left.
    EXPECT_EQ(screen(1021, 736), paper);
    EXPECT_EQ(screen(243, 700), paper);
    // The missing country's player has no toggle and so no name.
    EXPECT_EQ(whiteIn(kToggleY0 - 27), 0);
}

TEST_F(ChatTest, ACountryOutsideTheTableOrNegativeGetsNoToggleOrTheFirstSlot)
{
    // 5000 is too high and -7 too low. The first merely gets no toggle, while the second is also
    // written back to the player's slot as 0.
    session_->GetPlayerSlot(1)->country = 5000;
    session_->GetPlayerSlot(2)->country = -7;
    const CChat chat(kLineX, 560);
    EXPECT_EQ(chat.GetToggle(1), nullptr);
    // A negative country is read as slot 0, which the table does not hold here.
    EXPECT_EQ(session_->GetPlayerSlot(2)->country, 0);
    EXPECT_EQ(chat.GetToggle(2), nullptr);
}

TEST_F(ChatTest, TheRealmButtonMarksTheSameTopLiegesPlayersButNeverTheOwn)
{
    CChat chat(kLineX, 560);
    // The own player and the one without a toggle stay at 0, even for the button that takes
    // everyone.
    EXPECT_NE(ClickButton(chat, chat.GetGroupButton(CChat::kAll)), 0);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 1, 0}));
    // Starting with both others marked shows that a group button replaces the earlier marks: slot
    // 2 goes from 1 to 0 instead of being kept.
    ClickButton(chat, chat.GetGroupButton(CChat::kRealm));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    // The toggles have to follow the marks, or the box would show recipients other than those
    // stored in the session.
    EXPECT_TRUE(chat.GetToggle(1)->IsDown());
    EXPECT_FALSE(chat.GetToggle(2)->IsDown());
    ClickButton(chat, chat.GetGroupButton(CChat::kNone));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    // An enemy of the local country only.
    local_.SetAtWarWith(30, true);
    // The war was entered on the local country alone, so the button has to ask that side. All
    // marks were cleared before, so the 1 in slot 2 comes from this click.
    ClickButton(chat, chat.GetGroupButton(CChat::kEnemy));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 0, 1, 0}));
}

TEST_F(ChatTest, AToggleSetsItsPlayersMarkAndTheDisabledOwnOneIsTakenUnchanged)
{
    CChat chat(kLineX, 560);
    // y is 553 - 9 + 2 = 546, within player 1's row, which starts at 544.
    EXPECT_EQ(Click(chat, kLineX + 1, kToggleY0 - 9 + 2), 3);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    // The own toggle also answers 3: being disabled, it uses up the click without changing a mark,
    // so the click goes no further.
    EXPECT_EQ(Click(chat, kLineX + 1, kToggleY0 + 2), 3);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_FALSE(chat.GetToggle(0)->IsDown());
    EXPECT_EQ(chat.GetText(), "");
}

TEST_F(ChatTest, EscapeClosesUnsentAndReturnSetsTheSendFlag)
{
    CChat chat(kLineX, 560);
    // Each character is typed as one key-up event, with no key-down before it.
    for (const char c : std::string("hi")) {
        chat.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, c).get());
    }
    EXPECT_EQ(chat.GetText(), "hi");
    // Escape answers 1 and Return 3, and the send flag is what separates the two afterwards. The
    // same box is used for both, as Escape only reports the closing and leaves the object usable.
    EXPECT_EQ(chat.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, kEscape).get()), 1);
    EXPECT_FALSE(chat.IsSendSet());
    EXPECT_EQ(chat.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, kReturn).get()), 3);
    EXPECT_TRUE(chat.IsSendSet());
}

TEST_F(ChatTest, AReceivedLineNamesItsPlayerOnlyForASlotOfTheSession)
{
    CChatShowText shown;
    struct Case {
        const char* text;
        std::int32_t sender;
        const char* line;
    };
    // Slots run from 0 to 3 here, so -1 and 32 name no player and the text stays bare. The last
    // case shows that an empty text is still kept, with its prefix.
    const Case cases[] = {
        {"hello", 1, "Vassal (Tours) :hello"},
        {"mine", 0, "Me (Leon) :mine"},
        {"notice", -1, "notice"},
        {"peer", 32, "peer"},
        {"", 2, "Other (Ulm) :"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(shown.HandleEvent(Line(c.text, c.sender).get()), 0);
        expected.push_back(c.line);
    }
    EXPECT_EQ(shown.GetLines(), expected);
    // One sample for each line received, whether or not it has a sender or any text.
    EXPECT_EQ(Samples(), (std::vector<int>{25, 25, 25, 25, 25}));
}

TEST_F(ChatTest, TheLinesGoIntoTheHistoryAndShowWhiteOverABlackShadow)
{
    RecordingHistory history;
    // The band is a local of this test, so it is taken out again below before it can go out of
    // scope. The later Draw works from the lines that CChatShowText keeps itself.
    SetMessageHistoryBand(&history);
    const std::uint16_t paper = CVideo::MakeColor(16, 16, 16);
    CVideo::GetDrawingImage()->Fill(paper);
    CChatShowText shown;
    shown.Draw(0);
    EXPECT_EQ(PixelAt(*CVideo::GetDrawingImage(), 252, 56), paper) << "no line, nothing drawn";
    shown.HandleEvent(Line("one", 1).get());
    shown.HandleEvent(Line("two", -1).get());
    SetMessageHistoryBand(nullptr);
    // The history gets the finished line with its prefix, and the message type is -1 for both,
    // whoever sent them.
    EXPECT_EQ(history.lines, (std::vector<std::pair<std::string, std::int32_t>>{{"Vassal (Tours) :one", -1}, {"two", -1}}));
    shown.Draw(0);
    // The line font's blocks are 20 high: the first line from y 2 x 20 + 16 = 56, the
    // second 20 below; each white at x 252 over its black copy one pixel right and down.
    const auto screen = [](std::int32_t x, std::int32_t y) { return PixelAt(*CVideo::GetDrawingImage(), x, y); };
    const std::uint16_t white = CVideo::MakeColor(255, 255, 255);
    EXPECT_EQ(screen(252, 56), white);
    EXPECT_EQ(screen(251, 56), paper);
    EXPECT_EQ(screen(252, 55), paper);
    EXPECT_EQ(screen(252, 76), white);
    // The second line covers rows 76 to 95. Row 96 at x 252 is paper again, while at x 253 it
    // shows the last row of the shadow.
    EXPECT_EQ(screen(252, 95), white);
    EXPECT_EQ(screen(252, 96), paper);
    EXPECT_EQ(screen(253, 96), 0);
}

TEST_F(ChatTest, LinesASecondApartLeaveASecondApart)
{
    CChatShowText shown;
    // The lines are dropped when this event is handled, so each passage of time below is followed
    // by a tick before the list is read.
    const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
    shown.HandleEvent(Line("first", -1).get());
    PassTicks(70);
    shown.HandleEvent(Line("second", -1).get());
    // A line lives 18 x 70 = 1260 ticks. The first arrived at 0 and the second at 70, so this
    // brings the time to 70 + 1189 = 1259, one tick before the first is due. One more removes it
    // at 1260; the second holds at 1329 and leaves at 1330.
    PassTicks(18 * 70 - 71);
    shown.HandleEvent(tick.get());
    EXPECT_EQ(shown.GetLines(), (std::vector<std::string>{"first", "second"}));
    PassTicks(1);
    shown.HandleEvent(tick.get());
    EXPECT_EQ(shown.GetLines(), std::vector<std::string>{"second"});
    PassTicks(69);
    shown.HandleEvent(tick.get());
    EXPECT_EQ(shown.GetLines(), std::vector<std::string>{"second"});
    PassTicks(1);
    shown.HandleEvent(tick.get());
    EXPECT_TRUE(shown.GetLines().empty());
}

TEST_F(ChatTest, AGroupMessageGoesToAnOpenGroupOnlyWithItsLengthCounted)
{
    // Opened again with 2 as the last argument, the number expected below as the sender. The
    // players are then set up anew for the reopened session.
    fake_.Open(*session_, false, 2);
    FakeDirectPlayScope::SetPlayers(*session_, 4);
    // Of the five messages sent in this test, just the empty one finds an open group. This one
    // comes before the group exists, the next goes to a slot without one, "after" follows its
    // destruction, and the last has no connection.
    session_->SendGroupChat("before", 4);
    session_->CreateGroup("knights", 4);
    session_->SendGroupChat("", 4);
    session_->SendGroupChat("too far", 11);
    session_->DestroyGroup(4);
    session_->SendGroupChat("after", 4);
    // Without a connection no group is made.
    session_->ReleaseLobby();
    session_->CreateGroup("squires", 5);
    EXPECT_FALSE(session_->HasGroup(5));
    session_->SendGroupChat("unconnected", 5);

    std::vector<CTQChatEvent*> sent;
    // What was sent is looked up among the scheduler's events, and other types found there are
    // passed over.
    GetScheduler()->ForEach([&sent](CTQEvent* event) {
        if (event->GetType() == APPMSG_CHATSTRING) {
            sent.push_back(static_cast<CTQChatEvent*>(event));
        }
    });
    // An ASSERT, since the checks below read sent[0], which must exist.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]->GetText(), "");
    // An empty text has the length 1, so the count is one more than the number of characters.
    EXPECT_EQ(sent[0]->Get(CTQChatEventData::length), 1U);
    EXPECT_EQ(sent[0]->Get(CTQChatEventData::sender), 2U);
    EXPECT_EQ(sent[0]->GetReceiver().type, 1);
}

TEST_F(ChatTest, TheSessionLendsTheChatItsTableAndRemakesAGroupAfresh)
{
    ASSERT_EQ(GetChatRecipients(), session_);
    session_->GetPlayerSlot(2)->chatMark = 1;
    EXPECT_EQ(session_->GetPlayerCountry(1).type, kCountryKind);
    EXPECT_EQ(session_->GetPlayerCountry(1).number, 18);
    // Four players fill slots 0 to 3, so 4 is the first number past them and yields an id of type
    // 0.
    EXPECT_EQ(session_->GetPlayerCountry(4).type, 0) << "past the session's players";
    EXPECT_TRUE(session_->IsMarked(2));
    EXPECT_FALSE(session_->IsMarked(1));

    const FakeDirectPlay& fake = *fake_.Fake();
    session_->CreateGroup("knights", 1);
    EXPECT_TRUE(session_->HasGroup(1));
    session_->AddPlayerToGroup(7, 1);
    ASSERT_EQ(fake.groups.size(), 1U);
    // The old group's id is kept so that the remade group can be shown to be a different one and
    // not the old one renamed.
    const Windows::DPID first = fake.groups.begin()->first;
    EXPECT_EQ(fake.groupMembers.at(first), std::vector<Windows::DPID>{7});
    // The slot's old group goes before the new one is made.
    session_->CreateGroup("squires", 1);
    ASSERT_EQ(fake.groups.size(), 1U);
    EXPECT_NE(fake.groups.begin()->first, first);
    EXPECT_EQ(fake.groups.begin()->second, "squires");
    // Player 7 was in the old group and isn't carried over; whoever remakes a group has to add its
    // members again.
    EXPECT_TRUE(fake.groupMembers.empty());
    session_->AddPlayerToGroup(7, 2);
    EXPECT_TRUE(fake.groupMembers.empty()) << "no group in slot 2";
    // Slots past 0..9 hold no group.
    session_->CreateGroup("pages", 10);
    // 10 is the first slot out of range. The call is ignored, and the group in slot 1 stays the
    // single one.
    EXPECT_FALSE(session_->HasGroup(10));
    EXPECT_EQ(fake.groups.size(), 1U);

    // TearDown calls this again, so a second call with no session left has to do no harm. Neither
    // session_ nor the reference fake may be used after this.
    DeleteDirectPlay();
    EXPECT_EQ(GetChatRecipients(), nullptr);
}

} // namespace
