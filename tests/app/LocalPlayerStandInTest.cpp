/** @file LocalPlayerStandInTest.cpp Tests of the local player's stand-in: the demo buttons it reads with a game, where it places the zoom buttons and what they do, and the bound of the message history. */
#include "app/LocalPlayerStandIn.h"

#include "AppFixture.h"

#include "core/WellKnownIds.h"
#include "data/KeywordTable.h"
#include "events/EventTypes.h"
#include "events/MakeEvent.h"
#include "game/GameHooks.h"
#include "game/HistoryLog.h"
#include "graphics/CGameMapDrawable.h"
#include "support/StandInVideo.h"
#include "widgets/CHistoryLog.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CNewListBox.h"
#include "widgets/CTQInterfaceBaseBtn.h"
#include "world/CGameMap.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class LocalPlayerStandInTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(video_.Ok());
        BuildKeywordTree();
        // The demo's own buttons and their pictures.
        const std::filesystem::path demo(BRANNOCH_DEMO_DATA);
        folder_.CopyDataFrom(demo / "gfx" / "interface", "gfx/interface");
        std::ifstream file(demo / "db" / "buttons.txt", std::ios::binary);
        // The stream buffer iterators copy every byte, white space and line ends included, so the
        // table read is the demo's own.
        folder_.Write("db/buttons.txt",
                      std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        InstallGameMapMaker();
        CreateGameMap();
    }
    void TearDown() override
    {
        // Goes first, while the map still exists. It also runs when a test has already deleted the
        // player, so a second call must do no harm.
        LocalPlayerStandIn::Delete();
        DeleteGameMap();
        SetGameMapMaker(nullptr);
        CGameMapBase::ResetMapView();
        CGameMap::ResetMapState();
        FreeKeywordTree();
        AppFixture::TearDown();
    }

    // Sends one input event to the button alone and returns the handler's result. The local handle
    // keeps the event alive for the call; a mouse event passes 0 as its code, a key event 0 for
    // its position.
    static int Send(CTQInterfaceBaseBtn& button, std::uint32_t type, std::int32_t x, std::int32_t y, std::int32_t code)
    {
        auto event = MakeEvent<CTQInputEvent>(type, kSystemId);
        event->Set(CTQInputEventData::code, code);
        event->Set(CTQInputEventData::x, x);
        event->Set(CTQInputEventData::y, y);
        return button.HandleInput(event.get());
    }

    // As a member it is made before SetUp and destroyed after TearDown, so it outlasts the map and
    // the buttons.
    StandInVideo video_{1024, 768};
};

TEST_F(LocalPlayerStandInTest, TheZoomButtonsStandOnThePanelAndZoomTheMapByClickAndByKey)
{
    LocalPlayerStandIn::Create();
    const InterfaceButtonTable* buttons = LocalPlayerStandIn::GetButtons();
    ASSERT_NE(buttons, nullptr);
    CTQInterfaceBaseBtn* in = GetInterfaceButton(*buttons, 0);
    CTQInterfaceBaseBtn* out = GetInterfaceButton(*buttons, 1);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->GetPosition().x, 216);
    EXPECT_EQ(in->GetPosition().y, 662);
    EXPECT_EQ(out->GetPosition().x, 216);
    EXPECT_EQ(out->GetPosition().y, 742);
    // The other demo buttons wait off screen.
    for (const std::int32_t id : {14, 16, 17, 18, 19, 20, 21}) {
        ASSERT_NE(GetInterfaceButton(*buttons, id), nullptr) << id;
        EXPECT_EQ(GetInterfaceButton(*buttons, id)->GetPosition().x, -1000) << id;
    }

    // A click on a button, or its key (0: a click); the zoom after it.
    const struct {
        CTQInterfaceBaseBtn* button;
        std::int32_t key;
        std::int32_t zoom;
    } steps[] = {
        {out, 0, 1}, {out, 0, 2}, {in, 0, 1}, {in, 0, 0}, {out, '-', 1}, {in, '+', 0}, {out, '-', 1}, {in, '=', 0},
    };
    // The steps build on each other: zoom starts at 0 and runs 1, 2, 1, 0, 1, 0, 1, 0, so a
    // reordered row needs new expected values.
    for (const auto& step : steps) {
        if (step.key == 0) {
            // One pixel in from the corner lies inside the button, wherever the table puts it.
            const CPoint corner = step.button->GetPosition();
            EXPECT_EQ(Send(*step.button, CTQEVT_MOUSELBDOWN, corner.x + 1, corner.y + 1, 0), 3);
            EXPECT_EQ(Send(*step.button, CTQEVT_MOUSELBUP, corner.x + 1, corner.y + 1, 0), 3);
        } else {
            EXPECT_EQ(Send(*step.button, CTQEVT_KEYUP, 0, 0, step.key), 3);
        }
        EXPECT_TRUE(step.button->IsUp());
        EXPECT_EQ(CGameMap::GetMapZoom(), step.zoom) << step.key;
    }

    LocalPlayerStandIn::Delete();
    EXPECT_EQ(LocalPlayerStandIn::GetButtons(), nullptr);
}

TEST_F(LocalPlayerStandInTest, EachTickTakesTheOldestHistoryLineOnlyWhileMoreThanAHundredAreKept)
{
    // The counts below are absolute, so the history must start empty.
    ClearHistoryLog();
    InstallMessageHistory();
    GetGameHooks().resetMessageHistory();
    CMessageHistoryList* history = GetMessageHistory();
    ASSERT_NE(history, nullptr);
    // The lines are named 0 to 100, so the head's text tells how many have been taken.
    for (int line = 0; line < 101; ++line) {
        history->AddEntry(std::to_string(line).c_str(), -1);
    }
    // No player yet: the history is left as it is.
    LocalPlayerStandIn::OnTickLoop();
    EXPECT_EQ(history->GetCount(), 101u);

    LocalPlayerStandIn::Create();
    LocalPlayerStandIn::OnTickLoop();
    ASSERT_EQ(history->GetCount(), 100u);
    EXPECT_EQ(history->GetHead()->data->text, "1");
    EXPECT_EQ(history->GetLines().GetCount(), 100u);
    LocalPlayerStandIn::OnTickLoop();
    EXPECT_EQ(history->GetCount(), 100u);
    EXPECT_EQ(history->GetHead()->data->text, "1");

    // Three over the bound: one a tick.
    for (const char* text : {"a", "b", "c"}) {
        history->AddEntry(text, -1);
    }
    // 103 lines become 102: "1" goes and "2" leads, though the count is still over the bound.
    LocalPlayerStandIn::OnTickLoop();
    EXPECT_EQ(history->GetCount(), 102u);
    EXPECT_EQ(history->GetHead()->data->text, "2");
    RemoveMessageHistory();
    ClearHistoryLog();
}

} // namespace
