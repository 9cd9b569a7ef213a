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
#include "network/CDirectPlay.h"
#include "support/ButtonFixture.h"
#include "support/RulerTitles.h"
#include "widgets/CChatShowText.h"
#include "widgets/CTQBtn.h"
#include "widgets/CTQGenericButton.h"
#include "widgets/GenericButtonSets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kEscape = 14;
constexpr std::int32_t kReturn = 13;
/// The label font's line: blocks 6 wide and 8 high, so each toggle row is 9 high.
constexpr std::int32_t kLabelHeight = 8;
/// The box's line starts at (252, 560); player i's toggle at (252, 553 - 9 i).
constexpr std::int32_t kLineX = 252;
constexpr std::int32_t kToggleY0 = 560 - kLabelHeight + 1;

/// A 1024 x 768 screen, the chat's fonts of blocks, the group buttons' pieces and texts,
/// and a session of four players: this machine's (slot 0, the local country 1272), a
/// vassal of his realm (1278), an independent realm (1290) and one of a country that the
/// table does not hold (1300).
class ChatTest : public ButtonFixture {
protected:
    ChatTest() : ButtonFixture(1024, 768) {}

    void SetUp() override
    {
        ButtonFixture::SetUp();
        LoadBlockFont("gfx\\fonts\\proformaB12.bmp", 6, kLabelHeight);
        LoadBlockFont("gfx\\fonts\\Lafayette30.bmp", 10, 20);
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
                                         "CHAT_ENEMY;Foes;;;;;;;;;;x\r\nCHAT_NEIGHBOR;Near;;;;;;;;;;x\r\n");
        CreateTextDatabase()->LoadTextDatabase(0);
        CreateScheduler();
        ResetCountryControl();
        for (CTQCountry* country : {&local_, &vassal_, &other_}) {
            SetCountryAt(country->GetId().number, country);
        }
        SetCountryController(1272, kLocalPlayerController);
        SetCountryController(1278, kRemotePlayerController);
        SetCountryController(1290, kRemotePlayerController);
        rulerL_.SetCountry(&local_);
        rulerV_.SetCountry(&vassal_);
        rulerO_.SetCountry(&other_);
        local_.SetRuler(&rulerL_);
        vassal_.SetRuler(&rulerV_);
        other_.SetRuler(&rulerO_);
        titles_.MakeVassal(rulerV_, &rulerL_);
        titles_.Ensure(rulerO_);

        session_ = CreateDirectPlay();
        session_->SetConnected(true);
        session_->SetPlayerCount(4);
        const std::int32_t countries[] = {1272, 1278, 1290, 1300};
        const char* names[] = {"Me", "Vassal", "Other", "Lost"};
        for (std::int32_t i = 0; i < 4; ++i) {
            session_->GetPlayerSlot(i)->country = countries[i];
            session_->GetPlayerSlot(i)->name = names[i];
        }
    }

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

    static int Click(CChat& chat, std::int32_t x, std::int32_t y)
    {
        GetInputState().current = CPoint{x, y};
        chat.HandleEvent(Input(CTQEVT_MOUSELBDOWN, x, y).get());
        return chat.HandleEvent(Input(CTQEVT_MOUSELBUP, x, y).get());
    }
    static int ClickButton(CChat& chat, CTQBtn& button)
    {
        return Click(chat, button.GetPosition().x + 2, button.GetPosition().y + 2);
    }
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
        return std::make_unique<CTQChatEvent>(text, sender, CTQID{kCountryKind, 1272});
    }

    CTQCountry local_{1272};
    CTQCountry vassal_{1278};
    CTQCountry other_{1290};
    CCharacter rulerL_;
    CCharacter rulerV_;
    CCharacter rulerO_;
    RulerTitles titles_;
    CDirectPlay* session_ = nullptr;
};

TEST_F(ChatTest, EveryPlayerOfAKnownCountryGetsAToggleStackedUpFromTheLine)
{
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
    EXPECT_EQ(session_->GetPlayerSlot(3)->chatMark, 0);
    // The panel: from 8 left of the line, 4 rows and 32 above the top toggle's line, to the
    // screen's right edge and 32 above its bottom.
    EXPECT_EQ(chat.GetPanelLeft(), 244);
    EXPECT_EQ(chat.GetPanelTop(), 560 - 9 * 4 - 32);
    EXPECT_EQ(chat.GetPanelWidth(), 1024 - 252 + 7);
    EXPECT_EQ(chat.GetPanelHeight(), 9 * 4 + 768 - 560);
    EXPECT_EQ(chat.GetGroupButton(CChat::kAll).GetPosition().x, 244);
    EXPECT_EQ(chat.GetGroupButton(CChat::kAll).GetPosition().y, 560 - 9 * 4 - 32 + 4);
}

TEST_F(ChatTest, ACountryOutsideTheTableOrNegativeGetsNoToggleOrTheFirstSlot)
{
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
    EXPECT_NE(ClickButton(chat, chat.GetGroupButton(CChat::kAll)), 0);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 1, 0}));
    ClickButton(chat, chat.GetGroupButton(CChat::kRealm));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_TRUE(chat.GetToggle(1)->IsDown());
    EXPECT_FALSE(chat.GetToggle(2)->IsDown());
    ClickButton(chat, chat.GetGroupButton(CChat::kNone));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 0, 0, 0}));
    // An enemy of the local country only.
    local_.SetAtWarWith(1290, true);
    ClickButton(chat, chat.GetGroupButton(CChat::kEnemy));
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 0, 1, 0}));
}

TEST_F(ChatTest, AToggleSetsItsPlayersMarkAndTheDisabledOwnOneIsTakenUnchanged)
{
    CChat chat(kLineX, 560);
    EXPECT_EQ(Click(chat, kLineX + 1, kToggleY0 - 9 + 2), 3);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(Click(chat, kLineX + 1, kToggleY0 + 2), 3);
    EXPECT_EQ(Marks(), (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_FALSE(chat.GetToggle(0)->IsDown());
    EXPECT_EQ(chat.GetText(), "");
}

TEST_F(ChatTest, EscapeClosesUnsentAndReturnSetsTheSendFlag)
{
    CChat chat(kLineX, 560);
    for (const char c : std::string("hi")) {
        chat.HandleEvent(Input(CTQEVT_KEYUP, 0, 0, c).get());
    }
    EXPECT_EQ(chat.GetText(), "hi");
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
    const Case cases[] = {
        {"hello", 1, "Vassal () :hello"},
        {"notice", -1, "notice"},
        {"peer", 32, "peer"},
        {"", 2, "Other () :"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(shown.HandleEvent(Line(c.text, c.sender).get()), 0);
        expected.push_back(c.line);
    }
    EXPECT_EQ(shown.GetLines(), expected);
    EXPECT_EQ(Samples(), (std::vector<int>{25, 25, 25, 25}));
}

TEST_F(ChatTest, LinesASecondApartLeaveASecondApart)
{
    CChatShowText shown;
    const auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TICK_ANIMATIONS, kSystemId);
    shown.HandleEvent(Line("first", -1).get());
    PassTicks(70);
    shown.HandleEvent(Line("second", -1).get());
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
    session_->SetLocalIndex(2);
    session_->SendGroupMessage("before", 4);
    session_->CreateGroup("knights", 4);
    session_->SendGroupMessage("", 4);
    session_->SendGroupMessage("too far", 11);
    session_->CloseGroup(4);
    session_->SendGroupMessage("after", 4);
    // Without a connection no group is made.
    session_->SetConnected(false);
    session_->CreateGroup("squires", 5);
    EXPECT_FALSE(session_->GetGroup(5)->open);
    session_->SendGroupMessage("unconnected", 5);

    std::vector<CTQChatEvent*> sent;
    GetScheduler()->ForEach([&sent](CTQEvent* event) {
        if (event->GetType() == APPMSG_CHATSTRING) {
            sent.push_back(static_cast<CTQChatEvent*>(event));
        }
    });
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0]->GetText(), "");
    EXPECT_EQ(sent[0]->Get(CTQChatEventData::length), 1U);
    EXPECT_EQ(sent[0]->Get(CTQChatEventData::sender), 2U);
    EXPECT_EQ(sent[0]->GetReceiver().type, 1);
}

} // namespace
