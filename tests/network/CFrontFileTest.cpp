/** @file CFrontFileTest.cpp The save transfer: the host's chunks paced by each client's acknowledgements, the client's copy expanded. */
#include "network/CFrontFileClient.h"
#include "network/CFrontFileHost.h"

#include "core/GameState.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/EventTypes.h"
#include "events/CTQTimer.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/NetEventReceive.h"
#include "events/SessionEvents.h"
#include "frontend/CNewFrontEnd.h"
#include "network/CDirectPlay.h"
#include "platform/win32/Timer.h"
#include "widgets/CInterface.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/SpanTable.h"

#include "support/ButtonFixture.h"
#include "support/FakeDirectPlay.h"
#include "support/QueuedEvents.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// A save of `size` bytes that is not all one value.
std::string SaveBytes(std::size_t size)
{
    // Since 7 and 251 have no common factor, the bytes repeat only after 251, and 2048 is not a
    // multiple of 251. Chunks therefore start at different points of the pattern: the first at
    // value 0, the second at 2048 * 7 % 251 = 29. A lost, repeated or swapped full chunk makes the
    // joined bytes differ.
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    return bytes;
}

// Gives each test a scheduler, a temporary data folder and a fake network session, played from the
// host's or the client's side. A test calls Host() or Client() before it builds the transfer
// object, then feeds that object events by hand and looks at what reached the fake wire.
class FrontFileTest : public testing::Test {
protected:
    void SetUp() override { CreateScheduler(); }
    // Runs before the members are destroyed, so the session goes while the fake it was opened on
    // still exists. The front end is not made anew by this fixture, so a result name left in it
    // would carry over into the next test.
    void TearDown() override
    {
        DeleteDirectPlay();
        DeleteScheduler();
        GetFrontEnd().SetResultName("");
    }

    /// The host of three players: slot s holds player s + 1.
    void Host()
    {
        CDirectPlay* session = CreateDirectPlay();
        FakeDirectPlayScope::Open(*session, *scope_.Fake(), true);
        FakeDirectPlayScope::SetPlayers(*session, 3);
    }
    /// A client at slot 1 of three.
    void Client()
    {
        CDirectPlay* session = CreateDirectPlay();
        FakeDirectPlayScope::Open(*session, *scope_.Fake(), false, 1);
        FakeDirectPlayScope::SetPlayers(*session, 3);
    }
    // An acknowledgement as the host receives it, its value being the slot that acknowledges. In
    // calls such as HandleEvent(Ack(2).get()) the temporary lives until the whole expression ends,
    // so the pointer is good for that call but must not be kept.
    static std::unique_ptr<CTQEvent> Ack(std::int32_t slot)
    {
        auto ack = std::make_unique<CTQIntEvent>();
        ack->SetType(CTQEVT_PACKET_RECIVED);
        ack->Set(CTQIntData::value, slot);
        return ack;
    }
    /// The events the host put on the wire since the last look, rebuilt as a client
    /// gets them, with the player each went to.
    std::vector<std::pair<std::uint32_t, std::unique_ptr<CTQEvent>>> Wire()
    {
        // Events bound for other machines wait in the scheduler until this call; without it the
        // fake would have nothing to show.
        GetScheduler()->SendOutgoing();
        std::vector<std::pair<std::uint32_t, std::unique_ptr<CTQEvent>>> events;
        for (const FakeDirectPlay::Sent& sent : scope_.Fake()->sent) {
            events.emplace_back(sent.player, RebuildReceivedEvent(sent.bytes.data(),
                                                                  static_cast<std::int32_t>(sent.bytes.size()), 0));
        }
        // Emptied so that the next look returns only what was sent after this one, which lets the
        // tests count events step by step.
        scope_.Fake()->sent.clear();
        return events;
    }
    // Returns the file's bytes unchanged; a file that cannot be opened gives an empty string
    // rather than an error.
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TempDataFolder folder_;
    FakeDirectPlayScope scope_;
};

TEST_F(FrontFileTest, ASaveGoesInChunksOfAt2048EachAfterItsAcknowledgementThenTheTransferEnds)
{
    struct Case {
        std::size_t size;
        std::vector<std::uint32_t> chunks;
    };
    // The sizes sit around the chunk limit: 2049 leaves one byte for a second chunk, 2048 fills
    // one chunk exactly with no empty one after it, and 5000 splits into 2048 + 2048 + 904.
    for (const Case& c : {Case{2049, {2048, 1}}, Case{2048, {2048}}, Case{5000, {2048, 2048, 904}}}) {
        Host();
        const std::string save = SaveBytes(c.size);
        folder_.Write("scenarios/duel.tqg", save);
        CFrontFileHost host("scenarios\\duel", 2, false);
        EXPECT_EQ(host.GetTotalSize(), static_cast<std::int32_t>(c.size));
        // Building the host is enough to queue the announcement. Exactly one event here also shows
        // that no chunk goes out before the first acknowledgement.
        auto wire = Wire();
        ASSERT_EQ(wire.size(), 1U) << c.size;
        EXPECT_EQ(wire[0].first, CDirectPlay::kAllPlayers) << "every client sees the size";
        ASSERT_EQ(wire[0].second->GetType(), CTQEVT_INIT_PACKET);
        EXPECT_EQ(CTQInitPacketEvent(*wire[0].second).Get(CTQInitPacketData::slot), 2U);
        EXPECT_EQ(CTQInitPacketEvent(*wire[0].second).Get(CTQInitPacketData::fileSize), c.size);

        std::string arrived;
        for (const std::uint32_t length : c.chunks) {
            // HandleEvent answers 3 when it sent a chunk, 1 when nothing is left to send and 0
            // when the event is not for this transfer. The first acknowledgement answers the
            // announcement, so 2049 bytes take three in all: one brings 2048 bytes, one brings 1
            // byte, and the last ends the transfer.
            EXPECT_EQ(host.HandleEvent(Ack(2).get()), 3) << c.size;
            wire = Wire();
            ASSERT_EQ(wire.size(), 1U) << c.size;
            EXPECT_EQ(wire[0].first, 3U) << "to the target's player alone";
            const CTQPacketEvent chunk(*wire[0].second);
            EXPECT_EQ(chunk.Get(CTQPacketData::used), length) << c.size;
            EXPECT_EQ(chunk.Get(CTQPacketData::slot), 2U);
            // Only the first `used` bytes of the data field belong to the save, so the rest is
            // left out of the comparison.
            arrived.append(reinterpret_cast<const char*>(chunk.Get(CTQPacketData::data).data()), length);
        }
        EXPECT_EQ(arrived, save);
        // Sending the last chunk does not end the transfer; the event that reports the end comes
        // only when that chunk has been acknowledged too.
        EXPECT_TRUE(QueuedOfType(CTQEVT_UPDATE_PLAYERS).empty());
        EXPECT_EQ(host.HandleEvent(Ack(2).get()), 1) << "all sent";
        EXPECT_TRUE(Wire().empty());
        EXPECT_EQ(QueuedOfType(CTQEVT_UPDATE_PLAYERS).size(), 1U);
        EXPECT_EQ(host.HandleEvent(Ack(2).get()), 1) << "and again";
        EXPECT_EQ(QueuedOfType(CTQEVT_UPDATE_PLAYERS).size(), 2U);
        // Two update events are still queued here, and the next size would fail its check that
        // none is there before its end.
        GetScheduler()->Clear();
    }
}

TEST_F(FrontFileTest, TwoClientsAskingAtOnceGetInterleavedChunksEachOnlyItsOwn)
{
    Host();
    // 4096 bytes make two full chunks for each client, hence the two rounds below.
    folder_.Write("scenarios/duel.tqg", SaveBytes(4096));
    CFrontFileHost first("scenarios\\duel", 1, false);
    CFrontFileHost second("scenarios\\duel", 2, false);
    // Takes the two announcements off the wire, so that each round below sees chunks alone.
    Wire();
    // An acknowledgement from a slot that is not the target's, or another event, is not theirs.
    CTQGenericEvent other;
    other.SetType(CTQEVT_UPDATE_PLAYERS);
    EXPECT_EQ(first.HandleEvent(&other), 0);
    EXPECT_EQ(first.HandleEvent(Ack(0).get()), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.HandleEvent(Ack(1).get()), 3);
        // Both hosts are offered slot 1's acknowledgement, but only the one whose target is slot 1
        // moves on. If the second reacted as well, the wire would hold three chunks this round
        // instead of two.
        EXPECT_EQ(second.HandleEvent(Ack(1).get()), 0);
        EXPECT_EQ(second.HandleEvent(Ack(2).get()), 3);
        const auto wire = Wire();
        ASSERT_EQ(wire.size(), 2U);
        // Players are numbered one above their slots, so slot 1's chunk goes to player 2 and slot
        // 2's to player 3.
        EXPECT_EQ(wire[0].first, 2U);
        EXPECT_EQ(CTQPacketEvent(*wire[0].second).Get(CTQPacketData::slot), 1U);
        EXPECT_EQ(wire[1].first, 3U);
        EXPECT_EQ(CTQPacketEvent(*wire[1].second).Get(CTQPacketData::slot), 2U);
    }
    EXPECT_EQ(first.GetBytesSent(), 4096);
    EXPECT_EQ(second.GetBytesSent(), 4096);
}

TEST_F(FrontFileTest, AFailedCompressionSendsTheSaveAsItStandsUnderTheFailureBox)
{
    CreateInterface();
    Host();
    folder_.Write("scenarios/duel.tqg", SaveBytes(300));
    // An older folder, not empty, where the copy would go: it is neither a current copy
    // nor taken away, and cannot be written.
    const std::filesystem::path copy = folder_.Root() / "scenarios" / "duel.bz2";
    folder_.Write("scenarios/duel.bz2/kept", "x");
    // Set back after the file inside is written, because creating a file in a folder renews the
    // folder's time. Left newer than the save, the folder would count as a current copy and no
    // packing would be tried.
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) - std::chrono::hours(24));
    {
        // The inner scope destroys the host while the interface still exists, so that the box's
        // removal can be seen in the window count.
        CFrontFileHost host("scenarios\\duel", 1, true);
        EXPECT_FALSE(host.IsCompressed());
        EXPECT_EQ(host.GetFileName(), "scenarios\\duel.tqg");
        EXPECT_EQ(host.GetTotalSize(), 300);
        EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 1U) << "the failure box stays";
    }
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << "and goes with the transfer";
    DeleteInterface();
}

TEST_F(FrontFileTest, TheWaitBoxIsOnScreenForTwoFramesWhileTheSaveIsPacked)
{
    StandInVideo video(1024, 768);
    ASSERT_TRUE(video.Ok());
    // The host page's world: the front end shows the interface's windows alone, framed
    // by pictures of one colour.
    SetFrontEndActive(true);
    // The nine pieces of the window frame, written before the frame sets are created below.
    for (const char* piece : {"b", "bl", "br", "c", "cl", "cr", "t", "tl", "tr"}) {
        folder_.Write(std::string("gfx/interface/win_") + piece + ".bmp", FlatBitmap(16, 16, {200, 100, 50}));
    }
    CreateSpanTable();
    CreateWindowFrameSets();
    CreateInterface();
    Host();
    folder_.Write("scenarios/duel.tqg", SaveBytes(3000));
    CImage& drawing = *CVideo::GetDrawingImage();
    // A known colour over the whole drawing image, so that a pixel of another colour on the screen
    // must have been painted during the packing.
    const std::uint16_t ground = 0x1234;
    for (std::int32_t y = 0; y < 768; ++y) {
        for (std::int32_t x = 0; x < 1024; ++x) {
            SetPixelAt(drawing, x, y, ground);
        }
    }
    // The counter is not reset for the test, so only the difference across the constructor is
    // compared.
    const std::uint32_t flips = Tarsk::GetFlipCount();
    CFrontFileHost host("scenarios\\duel", 1, true);
    ASSERT_TRUE(host.IsCompressed());
    EXPECT_EQ(Tarsk::GetFlipCount() - flips, 2u);
    std::int32_t painted = 0;
    CImage& screen = *CVideo::GetScreenImage();
    for (std::int32_t y = 0; y < 768; ++y) {
        for (std::int32_t x = 0; x < 1024; ++x) {
            painted += PixelAt(screen, x, y) != ground ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 0) << "the box on the frames shown";
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 0U) << "and gone once the copy is made";
    DeleteInterface();
    DeleteWindowFrameSets();
    DeleteSpanTable();
    SetFrontEndActive(false);
}

// Kept outside the test because the time source is a lambda without captures and can read only a
// variable of this kind.
Tarsk::TimerClock::time_point g_fileNow;

TEST_F(FrontFileTest, TheFailureBoxLives666SecondsOfTheClock)
{
    // The clock's ticks on fake time, 70 to a second.
    g_fileNow = Tarsk::TimerClock::time_point{} + std::chrono::hours(1);
    Tarsk::SetTimeSource([] { return g_fileNow; });
    CreateTimer(15);
    const auto passTicks = [](std::int32_t ticks) {
        g_fileNow += std::chrono::milliseconds(15) * ticks;
        // The result is dropped; the call is made so that the timer takes notice of the time just
        // moved on.
        GetTimer()->GetTotalTicks();
    };
    passTicks(0);
    CreateInterface();
    Host();
    folder_.Write("scenarios/duel.tqg", SaveBytes(300));
    // Where the copy would go, a folder that cannot be written over: the packing fails.
    folder_.Write("scenarios/duel.bz2/kept", "x");
    const std::filesystem::path copy = folder_.Root() / "scenarios" / "duel.bz2";
    std::filesystem::last_write_time(copy, std::filesystem::last_write_time(copy) - std::chrono::hours(24));
    {
        CFrontFileHost host("scenarios\\duel", 1, true);
        ASSERT_EQ(GetInterface()->GetWindows().GetCount(), 1U);
        // The predicate accepts any window, and since the count was just checked to be one, the
        // window found is the failure box.
        CDrawable* box = GetInterface()->GetWindows().FindFirst([](CDrawable&) { return true; });
        ASSERT_NE(box, nullptr);
        auto tick = MakeEvent<CTQGenericEvent>(CTQEVT_TIMER_TICK_LOOP, kSystemId);
        // The box's life is 666 * 70 = 46620 ticks. At tick 46619 the event must not yet close it,
        // and one tick later the same event is answered with 1.
        passTicks(666 * 70 - 1);
        EXPECT_NE(box->HandleEvent(tick.get()), 1) << "a tick early";
        passTicks(1);
        EXPECT_EQ(box->HandleEvent(tick.get()), 1);
    }
    DeleteInterface();
    CTQTimer::Shutdown();
    // The time source is not tied to this fixture, so the fake one would stay in place for tests
    // that run later in the same process.
    Tarsk::SetTimeSource({});
}

TEST_F(FrontFileTest, TheClientWritesItsOwnChunksAcknowledgesEachAndExpandsTheHostsCopy)
{
    // The host packs the save and puts every chunk on the wire.
    Host();
    const std::string save = SaveBytes(9000);
    folder_.Write("scenarios/duel.tqg", save);
    CFrontFileHost host("scenarios\\duel", 1, true);
    ASSERT_TRUE(host.IsCompressed());
    std::vector<std::unique_ptr<CTQEvent>> wire;
    for (auto& [player, event] : Wire()) {
        wire.push_back(std::move(event));
    }
    // Each acknowledgement releases one chunk, collected before the next is given. The answer 1
    // ends the loop, leaving the announcement first in the list and the chunks after it in order.
    while (host.HandleEvent(Ack(1).get()) == 3) {
        for (auto& [player, event] : Wire()) {
            wire.push_back(std::move(event));
        }
    }
    // The announcement is not a chunk. The count below is the packed size divided by 2048 and
    // rounded up: 2048 bytes give 1 chunk, 2049 give 2.
    const std::size_t chunks = wire.size() - 1;
    const auto packed = static_cast<std::size_t>(host.GetTotalSize());
    EXPECT_EQ(chunks, (packed + 2047) / 2048);

    // The client at slot 1 gets them under the name the front end chose.
    Client();
    // The name chosen is that of the expanded save; the packed bytes go to a file beside it with
    // the extension .bz2.
    GetFrontEnd().SetResultName("scenarios\\copy.tqg");
    CFrontFileClient client;
    CTQInitPacketEvent elsewhere;
    elsewhere.SetType(CTQEVT_INIT_PACKET);
    elsewhere.Set(CTQInitPacketData::slot, 2);
    elsewhere.Set(CTQInitPacketData::fileSize, 10);
    // The client is at slot 1. An announcement for slot 2 is still answered with 3, as its own
    // would be, so the return value does not tell the two apart; the unchanged size does. An event
    // of another type gets 0.
    EXPECT_EQ(client.HandleEvent(&elsewhere), 3);
    EXPECT_EQ(client.GetTotalSize(), 0) << "another slot's transfer changes nothing";
    CTQGenericEvent other;
    other.SetType(CTQEVT_UPDATE_PLAYERS);
    EXPECT_EQ(client.HandleEvent(&other), 0);

    for (const std::unique_ptr<CTQEvent>& event : wire) {
        EXPECT_EQ(client.HandleEvent(event.get()), 3);
    }
    EXPECT_EQ(client.GetBytesReceived(), static_cast<std::int32_t>(packed));
    EXPECT_STREQ(GetFrontEnd().GetResultName(), "");
    GetScheduler()->SendOutgoing();
    // One more than the chunks, because the announcement is acknowledged too; that is what makes
    // the host send its first chunk.
    EXPECT_EQ(scope_.Fake()->SentOfType(CTQEVT_PACKET_RECIVED), static_cast<int>(chunks) + 1);
    EXPECT_EQ(Read(folder_.Root() / "scenarios" / "copy.tqg"), save);
    EXPECT_FALSE(std::filesystem::exists(folder_.Root() / "scenarios" / "copy.bz2"));
}

TEST_F(FrontFileTest, AChunkNeverWritesPastTheAnnouncedSizeAndAFailedExpansionKeepsItsBox)
{
    CreateInterface();
    Client();
    // No save is written in this test, so the folder the client writes into has to be made by
    // hand.
    std::filesystem::create_directories(folder_.Root() / "scenarios");
    CFrontFileClient client;
    // Sets the name on every call, since a transfer that ends well leaves it empty.
    const auto init = [&client] {
        GetFrontEnd().SetResultName("scenarios\\copy.tqg");
        CTQInitPacketEvent packet;
        packet.SetType(CTQEVT_INIT_PACKET);
        packet.Set(CTQInitPacketData::slot, 1);
        packet.Set(CTQInitPacketData::fileSize, 10);
        client.HandleEvent(&packet);
    };
    const std::string bytes = SaveBytes(100);
    const auto chunk = [&client, &bytes](std::size_t from, std::uint32_t used) {
        CTQPacketEvent packet;
        packet.SetType(CTQEVT_PACKET);
        // The span is always 64 bytes, whatever `used` claims, so `from` may be at most 36 with
        // these 100 bytes; the calls below use 0 and 6.
        packet.Set(CTQPacketData::data, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + from, 64));
        packet.Set(CTQPacketData::slot, 1);
        packet.Set(CTQPacketData::used, used);
        return client.HandleEvent(&packet);
    };
    init();
    EXPECT_EQ(chunk(0, 6), 3);
    EXPECT_EQ(client.GetBytesReceived(), 6);
    // After 6 of the 10 announced bytes only 4 are missing, so 4 of the claimed 100 are taken.
    // That completes the transfer and starts the expansion.
    EXPECT_EQ(chunk(6, 100), 3) << "a chunk claiming more than the rest";
    EXPECT_EQ(client.GetBytesReceived(), 10);
    // Ten bytes are no bzip2 file: the copy stays, unexpanded, holds no more, and the
    // failure box stays up.
    EXPECT_EQ(Read(folder_.Root() / "scenarios" / "copy.bz2"), bytes.substr(0, 10));
    EXPECT_EQ(GetInterface()->GetWindows().GetCount(), 1U);
    // Each acknowledgement names this machine's slot.
    GetScheduler()->SendOutgoing();
    // One for the announcement and one for each of the two chunks, the overlong one included.
    ASSERT_EQ(scope_.Fake()->sent.size(), 3U);
    for (const FakeDirectPlay::Sent& sent : scope_.Fake()->sent) {
        const std::unique_ptr<CTQEvent> ack =
            RebuildReceivedEvent(sent.bytes.data(), static_cast<std::int32_t>(sent.bytes.size()), 1);
        ASSERT_NE(ack, nullptr);
        EXPECT_EQ(CTQIntEvent(*ack).Get(CTQIntData::value), 1);
    }
    // A new transfer starts from nothing.
    init();
    EXPECT_EQ(client.GetBytesReceived(), 0);
    DeleteInterface();
}

TEST_F(FrontFileTest, ACopyNewerThanTheSaveIsSentWithoutPackingAgain)
{
    Host();
    folder_.Write("scenarios/duel.tqg", SaveBytes(300));
    folder_.Write("scenarios/duel.bz2", "kept");
    const std::filesystem::path save = folder_.Root() / "scenarios" / "duel.tqg";
    // Two files written one after the other could carry nearly the same time; a day's difference
    // makes the copy plainly the newer.
    std::filesystem::last_write_time(save, std::filesystem::last_write_time(save) - std::chrono::hours(24));
    const CFrontFileHost host("scenarios\\duel", 1, true);
    EXPECT_TRUE(host.IsCompressed());
    // Four is the length of "kept": the existing file is announced as it stands, where a fresh
    // packing of the 300 bytes would have replaced it.
    EXPECT_EQ(host.GetTotalSize(), 4);
}

} // namespace
