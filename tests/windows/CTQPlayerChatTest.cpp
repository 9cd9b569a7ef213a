/** @file CTQPlayerChatTest.cpp Tests of the local player's chat: Tab opens the chat box only in a session, and the lines sent to his country show over his map. */
#include "windows/CTQPlayer.h"

#include "core/ControllerTable.h"
#include "data/CNewText.h"
#include "events/CTQChatEvent.h"
#include "events/CTQInputEvent.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "network/CDirectPlay.h"
#include "widgets/CChat.h"
#include "widgets/CChatShowText.h"
#include "widgets/ChatBoxSlot.h"

#include "PlayerWorld.h"

#include "support/FakeDirectPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The key's code as the input event carries it in its code field.
constexpr std::int32_t kTab = 267;

class PlayerChatTest : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        SetCountryController(kPlayerSlot, kLocalPlayerController);
    }
    // What a test has opened goes before the world beneath it, with the base class last. The chat
    // test opens no box, so deleting the box must also work when there is none.
    void TearDown() override
    {
        DeleteOpenChatBox();
        DeleteDirectPlay();
        ResetCountryControl();
        PlayerWorld::TearDown();
    }
    int Tab()
    {
        // The key acts when it is released, so a key-up event alone is enough to open the box.
        auto event = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, player_->GetId());
        event->Set(CTQInputEventData::code, kTab);
        return player_->HandleEvent(event.get());
    }
};

TEST_F(PlayerChatTest, TabOpensTheChatBoxOnlyInAConnectedSessionAndKeepsAnOpenOne)
{
    Tab();
    EXPECT_EQ(GetOpenChatBox(), nullptr) << "no session";
    FakeDirectPlayScope fake;
    // Creating the session does not connect it. The Tab that follows must still open nothing; only
    // after Open does the same key work.
    CDirectPlay* session = CreateDirectPlay();
    Tab();
    EXPECT_EQ(GetOpenChatBox(), nullptr) << "a session not connected";
    fake.Open(*session, false);
    EXPECT_EQ(Tab(), 3);
    auto* chat = dynamic_cast<CChat*>(GetOpenChatBox());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(Tab(), 3);
    // The same pointer shows that a second Tab neither closes the box nor replaces it.
    EXPECT_EQ(GetOpenChatBox(), chat);
    EXPECT_TRUE(chat->IsFocused());
}

TEST_F(PlayerChatTest, ALineToHisCountryShowsOverTheMap)
{
    // The player's country is a county: its display name is its province's.
    folder_.Write("config/text.csv", "PROV4;Maine;;;;;;;;;;x\r\n");
    GetTextDatabase()->LoadTextDatabase(0);
    CDirectPlay* session = CreateDirectPlay();
    // Two players are needed for slot 1 to exist, as slots count from 0.
    FakeDirectPlayScope::SetPlayers(*session, 2);
    session->GetPlayerSlot(1)->name = "Yann";
    session->GetPlayerSlot(1)->country = kPlayerSlot;
    // Sender 1 is looked up in the session: name "Yann", then his country's display name in
    // brackets, giving "Yann (Maine) :hail". Sender -1 stands for no player, and its text is shown
    // bare.
    CTQChatEvent line("hail", 1, player_->GetId());
    EXPECT_EQ(player_->HandleEvent(&line), 3);
    CTQChatEvent notice("saved", -1, player_->GetId());
    player_->HandleEvent(&notice);
    EXPECT_EQ(player_->GetChatText().GetLines(), (std::vector<std::string>{"Yann (Maine) :hail", "saved"}));
}

} // namespace
