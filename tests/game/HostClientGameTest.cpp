/** @file HostClientGameTest.cpp One game played on a host and on a client as a session plays it: both end in the same save. */
#include "core/GameRandom.h"
#include "core/GameState.h"
#include "data/DataPath.h"
#include "events/CScheduler.h"
#include "events/CTQNetEvent.h"
#include "events/EventOrigin.h"
#include "events/EventPosting.h"
#include "events/MessageBuffer.h"
#include "events/NetEventPacker.h"
#include "events/NetEventReceive.h"
#include "game/CTQGame.h"
#include "game/HeadlessSteps.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The session of the test: the host in slot 0, the client in slot 1; neither plays a
// country, so every country is the computer's on both machines.
constexpr std::int32_t kHostSlot = 0;
constexpr std::int32_t kClientSlot = 1;

// What travels over a pipe: each message behind its 32-bit length, and two marks.
constexpr std::uint32_t kFrameEnd = 0;           ///< the sender's frame is over
constexpr std::uint32_t kGameEnd = 0xFFFFFFFFU;  ///< the host's game is over

/// The messages this machine's session has sent and not yet written to the pipe.
std::vector<std::vector<std::uint8_t>> g_sent;

bool RecordMessage(CTQNetEvent& event)
{
    MessageBuffer buffer;
    if (!PackNetEvent(buffer, event)) {
        return false;
    }
    g_sent.emplace_back(buffer.GetStorage(), buffer.GetStorage() + buffer.GetSize());
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* at = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, at, size);
        if (written <= 0) {
            return false;
        }
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size)
{
    auto* at = static_cast<std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t got = read(fd, at, size);
        if (got <= 0) {
            return false;
        }
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteMark(int fd, std::uint32_t mark)
{
    return WriteAll(fd, &mark, sizeof mark);
}

/// Writes what the session sent in this frame, then the frame's end.
bool FlushFrame(int fd)
{
    for (const std::vector<std::uint8_t>& message : g_sent) {
        const auto size = static_cast<std::uint32_t>(message.size());
        if (!WriteAll(fd, &size, sizeof size) || !WriteAll(fd, message.data(), message.size())) {
            return false;
        }
    }
    g_sent.clear();
    return WriteMark(fd, kFrameEnd);
}

/// Reads one frame of the peer, handing each message on; the mark that ended it, or
/// the game's end when the pipe broke.
template <class F>
std::uint32_t ReadFrame(int fd, F&& onMessage)
{
    for (;;) {
        std::uint32_t size = 0;
        if (!ReadAll(fd, &size, sizeof size)) {
            return kGameEnd;
        }
        if (size == kFrameEnd || size == kGameEnd) {
            return size;
        }
        std::vector<std::uint8_t> message(size);
        if (!ReadAll(fd, message.data(), size)) {
            return kGameEnd;
        }
        onMessage(message);
    }
}

/// Queues what a message from the peer in `slot` carries, as the session does.
void Receive(const std::vector<std::uint8_t>& message, std::int32_t slot)
{
    if (std::unique_ptr<CTQEvent> event =
            RebuildReceivedEvent(message.data(), static_cast<std::int32_t>(message.size()), slot)) {
        QueueEvent(event.release());
    }
}

/// The session as every machine of the test sees it.
void JoinSession(bool host)
{
    SessionSlotQueries queries;
    queries.countryOfSlot = [](std::int32_t) { return -1; };
    queries.isHostSlot = [](std::int32_t slot) { return slot == kHostSlot; };
    queries.slotHoldsPlayer = [](std::int32_t slot, std::uint32_t player) {
        return player == static_cast<std::uint32_t>(slot);
    };
    SetSessionSlotQueries(queries);
    SetSessionConnectedQuery([] { return true; });
    if (host) {
        SetSessionHostQuery([] { return true; });
    } else {
        SetSessionHostQuery([] { return false; });
    }
    CTQNetEvent::SetSessionSender(&RecordMessage);
}

void LeaveSession()
{
    CTQNetEvent::SetSessionSender(nullptr);
    SetSessionSlotQueries(SessionSlotQueries{});
}

/// The first line where the two saves part, with its number; empty when they are equal.
std::string FirstDifference(const std::string& host, const std::string& client)
{
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < host.size() || i < client.size(); ++i) {
        const char h = i < host.size() ? host[i] : '\0';
        const char c = i < client.size() ? client[i] : '\0';
        if (h != c) {
            const auto lineOf = [&](const std::string& text) {
                return start < text.size() ? text.substr(start, text.find('\n', start) - start) : std::string();
            };
            return "line " + std::to_string(line) + ": host \"" + lineOf(host) + "\", client \"" + lineOf(client) + "\"";
        }
        if (h == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {};
}

std::string ReadSave(const char* name)
{
    const std::optional<std::string> path = ResolveDataPath(name, DataPathUse::Read);
    if (!path) {
        return {};
    }
    std::ifstream in(*path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr const char* kHostSave = "scenarios\\save games\\host.tqg";
constexpr const char* kClientSave = "scenarios\\save games\\client.tqg";
constexpr std::uint32_t kSeed = 1066;

class HostClientGameTest : public GameWorld {
protected:
    void SetUp() override
    {
        GameWorld::SetUp();
        for (const char* file : {"scenarios/demo.tqg", "scenarios/small.tqg", "db/dynasties.txt", "db/events.txt",
                                 "db/events/characters.txt", "db/events/provinces.txt", "db/events/borders.txt",
                                 "db/events/meetings.txt", "db/events/realm.txt"}) {
            std::filesystem::create_directories((folder_.Root() / file).parent_path());
            std::filesystem::copy_file(std::filesystem::path(BRANNOCH_DEMO_DATA) / file, folder_.Root() / file);
        }
        std::filesystem::create_directories(folder_.Root() / "scenarios" / "save games");
    }
    void TearDown() override
    {
        LeaveSession();
        GameWorld::TearDown();
    }

    /// Plays the game file for `days` on this process as the host and, in a child
    /// process made before either game exists, as the client: the host's messages
    /// reach the client over one pipe, frame by frame, and the client's reach the host
    /// over another before the host's next frame. Each saves at the end. Whether the
    /// client ran to its save.
    bool Play(const char* scenario, int days)
    {
        int toClient[2];
        int toHost[2];
        if (pipe(toClient) != 0 || pipe(toHost) != 0) {
            return false;
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            return false;
        }
        if (child == 0) {
            close(toClient[1]);
            close(toHost[0]);
            _exit(PlayClient(scenario, toClient[0], toHost[1]) ? 0 : 1);
        }
        close(toClient[0]);
        close(toHost[1]);
        PlayHost(scenario, days, toClient[1], toHost[0]);
        close(toClient[1]);
        close(toHost[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static void PlayHost(const char* scenario, int days, int out, int in)
    {
        JoinSession(true);
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame* game = CreateGame(scenario, 0);
        StartGameTimer(*game);
        for (int day = 0; day < days && !game->HasEnded(); ++day) {
            StepOneDay(*game);
            if (!FlushFrame(out)) {
                break;
            }
            // The client's requests arrive before the host's next frame.
            ReadFrame(in, [](const std::vector<std::uint8_t>& message) { Receive(message, kClientSlot); });
        }
        WriteMark(out, kGameEnd);
        game->SaveAs(kHostSave);
        DeleteGame();
    }

    static bool PlayClient(const char* scenario, int in, int out)
    {
        JoinSession(false);
        GameSrand(kSeed);
        SeedRandom(kSeed);
        CTQGame* game = CreateGame(scenario, 0);
        StartGameTimer(*game);
        while (ReadFrame(in, [](const std::vector<std::uint8_t>& message) { Receive(message, kHostSlot); })
               == kFrameEnd) {
            RunFrameEnd(*game);
            if (!FlushFrame(out)) {
                return false;
            }
        }
        return game->SaveAs(kClientSave) != 0;
    }
};

TEST_F(HostClientGameTest, TheSmallScenarioEndsInTheSameSaveOnTheHostAndTheClient)
{
    ASSERT_TRUE(Play("scenarios\\small.tqg", 60));
    const std::string host = ReadSave(kHostSave);
    const std::string client = ReadSave(kClientSave);
    ASSERT_FALSE(host.empty());
    EXPECT_EQ(FirstDifference(host, client), "");
}

} // namespace
