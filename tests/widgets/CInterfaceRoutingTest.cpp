/** @file CInterfaceRoutingTest.cpp Tests of the interface's routing of the player's input: the takers' order, the modal options page, the front end, the speed keys, raising a window and sending a chat line. */
#include "CInterfaceFixture.h"

#include "events/CTQChatEvent.h"
#include "events/NetEventReceive.h"
#include "network/CDirectPlay.h"
#include "support/FakeDirectPlay.h"
#include "support/QueuedEvents.h"
#include "widgets/ChatRecipients.h"

namespace {

using namespace interface_test;

using Names = std::vector<std::string>;

// The tests send one event through the fixture's Route, or straight to the interface, and compare
// the answer that comes back with the names log_ gathered on the way. A taker answers 0 unless the
// case's answers name it, so a table row says who takes the event and what the caller then sees.
// The takers hold a reference to log_, so assigning a new TakerLog to it between cases resets them
// all without building them again.
class CInterfaceRoutingTest : public CInterfaceFixture {};

TEST_F(CInterfaceRoutingTest, InAGameTheTakersAreOfferedTheInputInTheirOrderUntilOneTakesIt)
{
    InstallConsole();
    AddTakers();
    // AddTakers adds w1, b1 and r1 before w2, b2 and r2. Windows and buttons are thus offered
    // input newest first, but receivers in the order they were added.
    const Names all = {"console", "w2", "w1", "history", "b2", "b1", "r1", "r2", "map"};
    struct Case {
        const char* what;
        std::map<std::string, int> answers;
        Names offered;
        int answer;
    };
    // Who answers decides what becomes of the number. A window's or a button's 5 comes back as 3,
    // while the history's 5, the last receiver's 5 and the map's 6 come back unchanged. For r1 the
    // value itself matters: 2 lets the input go on to r2 and the map, 3 stops it there.
    const Case cases[] = {
        {"nobody takes it: the map answers", {{"map", 6}}, all, 6},
        {"the console took it", {{"console", 3}}, {"console"}, 3},
        {"the newest window first", {{"w2", 5}}, {"console", "w2"}, 3},
        {"the history", {{"history", 5}}, {"console", "w2", "w1", "history"}, 5},
        {"the last button listed first", {{"b2", 5}}, {"console", "w2", "w1", "history", "b2"}, 3},
        {"a receiver's 2 goes on", {{"r1", 2}, {"map", 6}}, all, 6},
        {"a receiver's 3 ends it", {{"r1", 3}}, {"console", "w2", "w1", "history", "b2", "b1", "r1"}, 3},
        {"the last receiver's answer beats the map", {{"r2", 5}},
         {"console", "w2", "w1", "history", "b2", "b1", "r1", "r2"}, 5},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers = c.answers;
        EXPECT_EQ(Route(CTQEVT_MOUSELBDOWN), c.answer) << c.what;
        EXPECT_EQ(log_.offered, c.offered) << c.what;
    }

    // An open chat box comes before the windows.
    log_ = TakerLog();
    // The box answers 0 here, so the click passes through it and the whole order shows in one
    // list. TearDown closes the box.
    OpenChatBox();
    Route(CTQEVT_MOUSELBDOWN);
    EXPECT_EQ(log_.offered, (Names{"console", "chat", "w2", "w1", "history", "b2", "b1", "r1", "r2", "map"}));
}

/// A receiver that leaves the interface's list as it takes an input, as a closing page does.
class LeavingReceiver : public CInputable {
public:
    // deleteItself may be true only for an object made with new, because the receiver then has
    // itself deleted by the interface.
    LeavingReceiver(TakerLog& log, CInterface& ui, bool deleteItself) : log_(log), ui_(ui), deleteItself_(deleteItself) {}
    int HandleInput(CTQEvent*) override
    {
        // DeleteInputable ends this object's life, so the log is reached through a local reference
        // afterwards. Reading log_ at the return would touch freed memory.
        TakerLog& log = log_;
        if (deleteItself_) {
            ui_.DeleteInputable(this);
        } else {
            ui_.RemoveInputable(this);
        }
        // The log has no answer for this name, so it is 0 and the input goes on to the receivers
        // behind.
        return log.Offer("leaving");
    }

private:
    TakerLog& log_;
    CInterface& ui_;
    bool deleteItself_;
};

TEST_F(CInterfaceRoutingTest, AReceiverThatLeavesTheListWhileItTakesAnInputLetsTheOthersHaveIt)
{
    RecordingReceiver last(log_, "last");
    for (const bool deleteItself : {false, true}) {
        log_ = TakerLog();
        // This one lives on the stack for the round that only unlinks. In the deleting round it is
        // built but never added to the list.
        LeavingReceiver kept(log_, *interface_, false);
        CInputable* leaving = deleteItself ? new LeavingReceiver(log_, *interface_, true) : &kept;
        interface_->AddInputable(leaving);
        interface_->AddInputable(&last);
        // The first click finds the leaving receiver and the second no longer does, so the
        // expected names are two walks in a row. A walk that lost its place when the entry went
        // would miss "last" in the first one, or read the deleted entry.
        Route(CTQEVT_MOUSELBDOWN);
        Route(CTQEVT_MOUSELBDOWN);
        EXPECT_EQ(log_.offered, (Names{"history", "leaving", "last", "map", "history", "last", "map"}))
            << (deleteItself ? "deleted" : "unlinked");
        // The receiver is added again in the next round. Left in the list it would stand there
        // twice and be offered each click twice, and it is a local that ends before the fixture's
        // interface does.
        interface_->RemoveInputable(&last);
    }
}

TEST_F(CInterfaceRoutingTest, TheOptionsPageIsModalUnlessTheConsoleTookTheInput)
{
    InstallConsole();
    AddTakers();
    SetOptionsPageInput([this](CTQEvent*) { return log_.Offer("options"); });
    struct Case {
        const char* what;
        std::map<std::string, int> answers;
        std::int32_t key; // 0: a click
        Names offered;
        int answer;
        std::int32_t speed;
    };
    // The speed column tells whether the key got as far as the speed keys. In the last row the
    // console's 3 skips the page, yet '.' still raises the speed from 2 to 3, while the windows
    // and the rest are offered nothing. In the row before, the same 3 for a click ends with the
    // speed still at 2.
    const Case cases[] = {
        {"the page's answer", {{"options", 7}}, 0, {"console", "options"}, 7, 2},
        {"the page takes nothing, and nothing else sees it", {}, 0, {"console", "options"}, 0, 2},
        {"the page holds a speed key too", {}, '.', {"console", "options"}, 0, 2},
        {"the console's click", {{"console", 3}}, 0, {"console"}, 3, 2},
        {"past the page to the speed keys", {{"console", 3}}, '.', {"console"}, 3, 3},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers = c.answers;
        // Every case starts from 2 again, so a 3 afterwards can come only from that case's own
        // key.
        GetConfig()->GetBlock().SetGameSpeed(2);
        EXPECT_EQ(c.key != 0 ? Route(CTQEVT_KEYUP, c.key) : Route(CTQEVT_MOUSELBDOWN), c.answer) << c.what;
        EXPECT_EQ(log_.offered, c.offered) << c.what;
        EXPECT_EQ(GetConfig()->GetBlock().GetGameSpeed(), c.speed) << c.what;
    }
}

TEST_F(CInterfaceRoutingTest, OutsideAGameTheReceiversThenTheWindowsThenTheFrontEndAnswer)
{
    AddTakers();
    GetSystemReceivers().frontEnd = [this](CTQEvent*) { return log_.Offer("front end"); };
    const Names all = {"r1", "r2", "w2", "w1", "front end"};
    struct Case {
        const char* what;
        bool gameRunning;
        std::map<std::string, int> answers;
        Names offered;
        int answer;
    };
    // Here the receivers come before the windows, and the console, history, buttons and map are
    // not asked. The last receiver's 5 does not end the walk as it does in a game: only a 3 stops
    // it, so r2's 5 still leads to the front end and an answer of 0. A window's 2 comes back as 3.
    const Case cases[] = {
        {"no game", false, {{"front end", 6}}, all, 6},
        {"a game under the open front end", true, {{"front end", 6}}, all, 6},
        {"receivers not answering 3 go on", false, {{"r1", 2}, {"r2", 5}}, all, 0},
        {"a receiver's 3 ends it", false, {{"r2", 3}}, {"r1", "r2"}, 3},
        {"a window", false, {{"w1", 2}}, {"r1", "r2", "w2", "w1"}, 3},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers = c.answers;
        SetGameRunning(c.gameRunning);
        // Both flags follow one column, which gives the two ways of being outside a game: none
        // running and the front end closed, or one running with the front end open over it.
        SetFrontEndActive(c.gameRunning);
        EXPECT_EQ(Route(CTQEVT_MOUSELBDOWN), c.answer) << c.what;
        EXPECT_EQ(log_.offered, c.offered) << c.what;
    }
    // A speed key is no speed key there.
    SetGameRunning(false);
    SetFrontEndActive(false);
    Route(CTQEVT_KEYUP, '.');
    EXPECT_EQ(GetConfig()->GetBlock().GetGameSpeed(), 2);
}

TEST_F(CInterfaceRoutingTest, TheSpeedKeysChangeTheSpeedOnTheAuthoritativeMachineWithinItsLimits)
{
    struct Case {
        const char* what;
        std::int32_t speed;
        std::int32_t key;
        bool control;
        bool chatOpen;
        bool client;
        std::int32_t speedAfter;
        std::int32_t ticksPerDay; // 0: the clock as it was
        std::vector<std::pair<std::string, std::int32_t>> lines;
        Names offered;
        int answer;
    };
    const std::vector<std::pair<std::string, std::int32_t>> none;
    const std::vector<std::pair<std::string, std::int32_t>> faster = {{"Faster now", -1}};
    const std::vector<std::pair<std::string, std::int32_t>> slower = {{"Slower now", -1}};
    // The speed keys come before every taker but the console, the options page and the
    // goto box (closed here, it passes them on).
    const Names speedKey = {};
    // The speed stays within 0 and 7. At a limit, or on a client, the key is still taken with 3,
    // but the speed, the clock and the history stay as they were. With the chat box open '.' goes
    // to the box as text, while '+' with Control held changes the speed before the box is offered
    // anything.
    const Case cases[] = {
        {"'.' from 2", 2, '.', false, false, false, 3, 67, faster, speedKey, 3},
        {"',' from 2", 2, ',', false, false, false, 1, 266, slower, speedKey, 3},
        {"Control '+'", 2, '+', true, false, false, 3, 67, faster, speedKey, 3},
        {"Control '-'", 2, '-', true, false, false, 1, 266, slower, speedKey, 3},
        {"'.' at 7", 7, '.', false, false, false, 7, 0, none, speedKey, 3},
        {"',' at 0", 0, ',', false, false, false, 0, 0, none, speedKey, 3},
        {"a client", 2, '.', false, false, true, 2, 0, none, speedKey, 3},
        {"'.' is text in the chat box", 2, '.', false, true, false, 2, 0, none, {"chat"}, 3},
        {"Control '+' is no text", 2, '+', true, true, false, 3, 67, faster, {}, 3},
        {"'+' alone is no speed key", 2, '+', false, false, false, 2, 0, none, {"history", "map"}, 0},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers["chat"] = 3;
        history_.lines.clear();
        GetConfig()->GetBlock().SetGameSpeed(c.speed);
        // A new clock for each case keeps the ticks set by the case before from passing for this
        // one's result.
        CreateTimer(15);
        // Rows with 0 ticks expect no change and are compared with this value, so it has to be
        // read before the key is routed.
        const std::int32_t ticksBefore = GetTimer()->GetTicksPerDay();
        GetInputState().controlHeld = c.control;
        if (c.chatOpen) {
            OpenChatBox();
        } else {
            DeleteOpenChatBox();
        }
        // No host query is set in this test, so a connected session makes this machine a client;
        // without the query it decides the speed itself.
        SetSessionConnectedQuery(c.client ? SessionQuery([] { return true; }) : nullptr);

        EXPECT_EQ(Route(CTQEVT_KEYUP, c.key), c.answer) << c.what;
        EXPECT_EQ(GetConfig()->GetBlock().GetGameSpeed(), c.speedAfter) << c.what;
        EXPECT_EQ(GetTimer()->GetTicksPerDay(), c.ticksPerDay != 0 ? c.ticksPerDay : ticksBefore) << c.what;
        EXPECT_EQ(history_.lines, c.lines) << c.what;
        EXPECT_EQ(log_.offered, c.offered) << c.what;
    }
}

TEST_F(CInterfaceRoutingTest, AWindowAnsweringTwoToAPressIsOfferedInputFirstAndPaintedOnTopFromThenOn)
{
    interface_->AddWindow(new RecordingWindow(log_, "w1"));
    interface_->AddWindow(new RecordingWindow(log_, "w2"));
    // Although added last, this window is offered input after the other two and painted after
    // them, so it lies at the bottom.
    interface_->AddWindowFront(new RecordingWindow(log_, "front"));
    log_.answers["w1"] = 2;
    // w1 answers 2, which comes back as 3 and ends the walk before "front" is asked.
    EXPECT_EQ(Route(CTQEVT_MOUSELBDOWN), 3);
    EXPECT_EQ(log_.offered, (Names{"w2", "w1"}));

    log_.offered.clear();
    // With no answers left the second click runs through the whole list and shows the new order,
    // w1 now ahead of w2.
    log_.answers.clear();
    Route(CTQEVT_MOUSELBDOWN);
    EXPECT_EQ(log_.offered, (Names{"w1", "w2", "front", "history", "map"}));
    interface_->Draw(CInterface::kWindowPass);
    EXPECT_EQ(log_.drawn, (Names{"w1", "w2", "front"})) << "painted first is seen on top";
}

/// Three players in the session, this machine's the second; the first is marked.
class ThreePlayers : public ChatRecipients {
public:
    std::int32_t GetPlayerCount() const override { return 3; }
    std::int32_t GetLocalIndex() const override { return 1; }
    // Players 0, 1 and 2 get countries 40, 41 and 42, so a receiver's number tells whose line it
    // is: 41 is this machine's own, 40 the marked player's.
    CTQID GetPlayerCountry(std::int32_t index) const override { return CTQID{kCountryKind, 40 + index}; }
    bool IsMarked(std::int32_t index) const override { return index == 0; }
};

TEST_F(CInterfaceRoutingTest, ASentChatLineGoesToThisMachineQueuedAndToEachMarkedPlayerOverTheNetworkOnly)
{
    const ThreePlayers players;
    // The session lends the chat its own table: this test's stands in for it after.
    FakeDirectPlayScope fake;
    CreateDirectPlay();
    SetChatRecipients(&players);
    SetSessionConnectedQuery([] { return true; });
    SetSessionHostQuery([] { return true; });

    struct Case {
        const char* what;
        int chatAnswer;
        bool send;
        int answer;
        bool boxStays;
        int restored;
    };
    // Only the chat box's answer together with its send flag puts a line out. Escape's 1 closes
    // the box without sending although the flag is set, and comes back as 3. An answer of 0 with
    // the flag set neither sends nor closes. The 5 with the flag sends, closes the box and
    // restores the history once.
    const Case cases[] = {
        {"Escape closes it", 1, true, 3, false, 0},
        {"typing", 3, false, 3, true, 0},
        {"not taken", 0, true, 0, true, 0},
        {"Return sends it", 5, true, 5, false, 1},
    };
    for (const Case& c : cases) {
        log_ = TakerLog();
        log_.answers["chat"] = c.chatAnswer;
        history_.restored = 0;
        OpenChatBox(c.send, "Hail, cousin");
        // The recording box answers without looking at the event, so a null one will do here.
        EXPECT_EQ(interface_->HandleChatInput(nullptr), c.answer) << c.what;
        EXPECT_EQ(GetOpenChatBox() != nullptr, c.boxStays) << c.what;
        EXPECT_EQ(history_.restored, c.restored) << c.what;
    }

    // Only the sending put chat lines out: this machine's, queued as it is ...
    const std::vector<CTQEvent*> queued = QueuedOfType(0);
    // One line after four cases means that the other three queued nothing.
    ASSERT_EQ(queued.size(), 1U);
    const auto* own = dynamic_cast<CTQChatEvent*>(queued.front());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetReceiver(), (CTQID{kCountryKind, 41}));
    EXPECT_EQ(own->Get(CTQChatEventData::sender), 1U);
    EXPECT_EQ(own->GetText(), "Hail, cousin");
    // The flag keeps this machine's copy off the network, so the sending below puts out one
    // message and not two.
    EXPECT_FALSE(own->GetSendToNet());

    // ... and the marked player's, gone out at once; the unmarked third hears nothing.
    GetScheduler()->SendOutgoing();
    ASSERT_EQ(fake.Sent().size(), 1U);
    const std::vector<std::uint8_t>& message = fake.Sent().front().bytes;
    std::unique_ptr<CTQEvent> sent = RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), 1);
    const auto* theirs = dynamic_cast<CTQChatEvent*>(sent.get());
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->GetReceiver(), (CTQID{kCountryKind, 40}));
    EXPECT_EQ(theirs->Get(CTQChatEventData::sender), 1U);
    EXPECT_EQ(theirs->GetText(), "Hail, cousin");

    // The table is a local of this test, so the chat has to let go of it before it ends. The
    // network object is likewise deleted while the fake it runs on still exists.
    SetChatRecipients(nullptr);
    DeleteDirectPlay();
}

} // namespace
