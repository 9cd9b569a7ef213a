/** @file LoopbackSessionTest.cpp Two session objects over the ENet emulation on 127.0.0.1: a search, a join, one table on both machines, the host's departure in a game. */
#include "network/CDirectPlay.h"

#include "core/GameState.h"
#include "events/CScheduler.h"
#include "events/CTQChatEvent.h"
#include "events/EventTypes.h"
#include "platform/shell/Prefs.h"

#include "support/TempDataFolder.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// Serves a session object on a thread of its own while the other one blocks in a
/// join; the served one is not touched meanwhile.
class Served {
public:
    explicit Served(CDirectPlay& session)
        : thread_([this, &session] {
              while (!stop_) {
                  session.ServiceNetwork();
                  std::this_thread::sleep_for(2ms);
              }
          })
    {
    }
    ~Served()
    {
        stop_ = true;
        thread_.join();
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// Runs the step until it answers true, at most five seconds.
bool Within5s(const std::function<bool()>& step)
{
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        if (step()) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

/// The waiting events, taken out of the scheduler in its order.
std::vector<std::unique_ptr<CTQEvent>> TakeQueued()
{
    std::vector<std::unique_ptr<CTQEvent>> taken;
    GetScheduler()->DrainPosted();
    while (CTQEvent* event = GetScheduler()->Pop()) {
        taken.emplace_back(event);
    }
    return taken;
}

class LoopbackSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        Tarsk::Prefs::Shared().Set("network", "broadcastAddress", "127.0.0.1");
        Tarsk::Prefs::Shared().Set("network", "bindAddress", "127.0.0.1");
        CreateScheduler();
        LoadTestTexts(folder_, {{"HOSTLEFT", "The host left"}, {"JOINMPGAME", "%s joined"}});
    }
    void TearDown() override
    {
        DeleteDirectPlay();
        SetGameRunning(false);
        DeleteTextDatabase();
        DeleteScheduler();
    }

    TempDataFolder folder_;
};

TEST_F(LoopbackSessionTest, AJoinedClientHoldsTheHostsTableWithTheSameIdsAndHearsTheHostLeaveAGame)
{
    // The host is the process's session object: the frame's network copies go out
    // through it. The client is a second object on the same machine.
    CDirectPlay* host = CreateDirectPlay();
    ASSERT_TRUE(host->HostSession("Hall"));
    host->ClearPlayers();
    ASSERT_TRUE(host->UpdatePlayers());
    ASSERT_EQ(host->GetPlayerCount(), 1);
    auto owned = std::make_unique<CDirectPlay>();
    CDirectPlay& client = *owned;

    ASSERT_TRUE(Within5s([&] {
        host->ServiceNetwork();
        client.EnumSessions();
        client.ServiceNetwork();
        return client.GetSessionCount() > 0;
    })) << "the search finds the host";
    EXPECT_EQ(client.GetFoundSession(0)->name, "Hall");
    {
        const Served served(*host);
        ASSERT_EQ(client.JoinSession("Bertrand", 0), 0);
    }

    // The host learns its new player and sends the table; the client copies it.
    ASSERT_TRUE(Within5s([&] {
        host->HandleNetEvents();
        host->UpdatePlayers();
        TakeQueued();
        return host->GetPlayerCount() == 2;
    }));
    EXPECT_EQ(host->GetPlayerSlot(1)->name, "Bertrand");
    GetScheduler()->SendOutgoing();
    ASSERT_TRUE(Within5s([&] {
        host->ServiceNetwork();
        client.HandleNetEvents();
        for (const std::unique_ptr<CTQEvent>& event : TakeQueued()) {
            if (event->GetType() == CTQEVT_PLAYER_DATA) {
                client.ApplyPlayerData(*event);
            }
        }
        return client.GetPlayerCount() == 2 && client.GetPlayerSlot(0)->name == "Hall";
    }));
    for (std::int32_t slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(client.GetPlayerSlot(slot)->playerId, host->GetPlayerSlot(slot)->playerId) << slot;
        EXPECT_EQ(client.GetPlayerSlot(slot)->playerId, static_cast<std::uint32_t>(slot) + 1) << slot;
    }
    EXPECT_EQ(client.GetLocalIndex(), 1);
    EXPECT_EQ(host->GetLocalIndex(), 0);

    // In a game the host goes: the client hears it.
    SetGameRunning(true);
    DeleteDirectPlay();
    std::vector<std::string> lines;
    ASSERT_TRUE(Within5s([&] {
        client.HandleNetEvents();
        for (const std::unique_ptr<CTQEvent>& event : TakeQueued()) {
            if (event->GetType() == APPMSG_CHATSTRING) {
                lines.emplace_back(static_cast<CTQChatEvent*>(event.get())->GetText());
            }
        }
        return !lines.empty();
    }));
    EXPECT_EQ(lines, std::vector<std::string>{"The host left"});
}

} // namespace
