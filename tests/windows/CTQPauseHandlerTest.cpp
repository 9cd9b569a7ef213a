/** @file CTQPauseHandlerTest.cpp Tests of the pause: who may lift it, its countdowns, the clock it stops and the text it shows. */
#include "windows/CTQPauseHandler.h"

#include "core/CDate.h"
#include "core/GameState.h"
#include "core/LocalPlayerState.h"
#include "core/WellKnownIds.h"
#include "data/CNewText.h"
#include "events/CScheduler.h"
#include "events/CTQTimer.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "events/SessionEvents.h"
#include "graphics/SystemFonts.h"
#include "platform/win32/Timer.h"
#include "support/StandInVideo.h"
#include "support/TempDataFolder.h"
#include "support/TestTexts.h"
#include "windows/CPauseOwner.h"
#include "windows/CPlayerInfoTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kPause = 170;
constexpr std::uint32_t kUnpause = 171;
constexpr std::uint32_t kPauseAdd = 172;
constexpr std::uint32_t kTickLoop = 25;
constexpr std::uint32_t kOurSlot = 1;
constexpr std::uint32_t kOtherSlot = 3;

Tarsk::TimerClock::time_point g_now;
bool g_connected = false;
const CTQPauseHandler* g_handler = nullptr;

/// The local player: its slot is 1, its country is the one of slot 1.
class FakeOwner : public CPauseOwner {
public:
    void ReleasePauseButton() override { ++released; }
    bool IsDialogOpen() const override { return dialogOpen; }
    std::uint32_t GetSessionSlot() const override { return kOurSlot; }
    bool IsOwnCountryAtSlot(std::uint32_t slot) const override { return slot == kOurSlot; }

    int released = 0;
    bool dialogOpen = false;
};

/// A pause event as it reaches the handler.
struct Queued {
    std::uint32_t type;
    std::uint32_t slot;
    bool toNet;
    std::int32_t year;
    bool operator==(const Queued&) const = default;
};

class PauseHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadTestTexts(folder_, {{"PAUSE", "Paused"},
                                {"PAUSEREMOVAL", "Paused: %d s before anyone may go on"},
                                {"PAUSETIMEOUT", "Pausing in %d"}});
        g_now = Tarsk::TimerClock::time_point{} + 1h;
        Tarsk::SetTimeSource([] { return g_now; });
        g_connected = false;
        SetSessionConnectedQuery([] { return g_connected; });
        g_handler = &handler;
        // The local player tells the clock its handler's pause.
        SetLocalPlayerQuery([] { return LocalPlayerState{true, false, g_handler->IsPaused()}; });
        SetGameRunning(true);
        CreateScheduler();
        CreateTimer(15);
        GetTimer()->CheckRunning();
    }
    void TearDown() override
    {
        CTQTimer::Shutdown();
        DeleteScheduler();
        SetGameRunning(false);
        SetLocalPlayerQuery(nullptr);
        SetSessionConnectedQuery(nullptr);
        Tarsk::SetTimeSource({});
        DeleteTextDatabase();
    }

    /// Delivers the clock ticks of that much time.
    static void Pass(std::chrono::milliseconds time)
    {
        g_now += time;
        GetTimer()->GetTotalTicks();
    }
    int Offer(std::uint32_t type, std::uint32_t slot)
    {
        auto event = MakeEvent<CTQPauseEvent>(type, kSystemId);
        event->Set(CTQPauseEventData::slot, slot);
        return handler.HandleEvent(event.get());
    }
    int OfferTick()
    {
        auto event = MakeEvent<CTQGenericEvent>(kTickLoop, kSystemId);
        return handler.HandleEvent(event.get());
    }
    /// Takes what the handler queued out of the scheduler, oldest first.
    static std::vector<Queued> TakeQueued()
    {
        std::vector<Queued> queued;
        GetScheduler()->ForEach([&](CTQEvent* event) {
            const auto* pause = dynamic_cast<CTQPauseEvent*>(event);
            queued.push_back({event->GetType(), pause != nullptr ? pause->Get(CTQPauseEventData::slot) : 99,
                              event->GetSendToNet(), event->GetDate().year});
        });
        GetScheduler()->Clear();
        return queued;
    }

    TempDataFolder folder_;
    FakeOwner owner;
    CTQPauseHandler handler{owner};
};

TEST_F(PauseHandlerTest, AloneThePauseStopsTheClockAtOnceAndTheNextRequestLiftsIt)
{
    EXPECT_STREQ(handler.GetShownText(), "") << "nothing is shown before the first pause";
    EXPECT_EQ(OfferTick(), 0) << "other events pass on";
    EXPECT_EQ(Offer(kPause, kOurSlot), 3);
    EXPECT_TRUE(handler.IsPaused());
    EXPECT_FALSE(GetTimer()->IsRunning());
    EXPECT_STREQ(handler.GetShownText(), "Paused");

    // Any sender lifts it: the handler posts the lifting for every machine.
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    EXPECT_EQ(TakeQueued(), (std::vector<Queued>{{kUnpause, kOurSlot, true, 0}}));
    EXPECT_TRUE(handler.IsPaused()) << "only the lifting event unpauses";

    EXPECT_EQ(Offer(kUnpause, kOurSlot), 3);
    EXPECT_FALSE(handler.IsPaused());
    EXPECT_TRUE(GetTimer()->IsRunning());
    // A second lifting, from another machine, finds the game running and is swallowed.
    EXPECT_EQ(Offer(kUnpause, kOtherSlot), 3);
    EXPECT_TRUE(TakeQueued().empty());

    // The text stays, and shows again while a dialog holds the running game.
    EXPECT_STREQ(handler.GetShownText(), "");
    owner.dialogOpen = true;
    EXPECT_STREQ(handler.GetShownText(), "Paused");
}

TEST_F(PauseHandlerTest, InANetworkGameOnlyThePauserMayLiftItForThirtySeconds)
{
    g_connected = true;
    EXPECT_EQ(Offer(kPause, kOurSlot), 3);
    EXPECT_TRUE(handler.IsPaused());
    EXPECT_TRUE(handler.IsStartPending());
    EXPECT_TRUE(GetTimer()->IsRunning()) << "the clock runs through the starting step";
    EXPECT_STREQ(handler.GetShownText(), "Pausing in 0");

    // A countdown of 0 seconds has run out at the first event that passes.
    EXPECT_EQ(OfferTick(), 0);
    EXPECT_FALSE(handler.IsStartPending());
    EXPECT_FALSE(GetTimer()->IsRunning());
    EXPECT_STREQ(handler.GetShownText(), "Paused");
    // Our machine paused: it tells itself, five years on and never the network.
    EXPECT_EQ(TakeQueued(), (std::vector<Queued>{{kPauseAdd, kOurSlot, false, 5}}));

    // During the 30 seconds (2,100 ticks) another player's request is swallowed.
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    EXPECT_TRUE(TakeQueued().empty());
    Pass(15ms);
    EXPECT_EQ(OfferTick(), 0);
    EXPECT_STREQ(handler.GetText(), "Paused: 29 s before anyone may go on");
    Pass(15ms * 2098);
    EXPECT_EQ(OfferTick(), 0);
    EXPECT_STREQ(handler.GetText(), "Paused: 0 s before anyone may go on");
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    EXPECT_TRUE(TakeQueued().empty());

    // Once the period has run out anyone may.
    Pass(15ms);
    EXPECT_EQ(OfferTick(), 0);
    EXPECT_STREQ(handler.GetText(), "Paused");
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    EXPECT_EQ(TakeQueued(), (std::vector<Queued>{{kUnpause, kOurSlot, true, 0}}));
}

TEST_F(PauseHandlerTest, ThePauserLiftsItAtAnyTimeAndAnotherMachinesPauseIsNotToldBack)
{
    g_connected = true;
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    // Also during the starting step.
    EXPECT_EQ(Offer(kPause, kOtherSlot), 3);
    EXPECT_EQ(TakeQueued(), (std::vector<Queued>{{kUnpause, kOtherSlot, true, 0}}));

    EXPECT_EQ(OfferTick(), 0);
    EXPECT_TRUE(TakeQueued().empty()) << "only the pausing machine posts the pause's return";
    EXPECT_STREQ(handler.GetText(), "") << "nor does it take the pause text before the countdown";
    Pass(15ms);
    EXPECT_EQ(OfferTick(), 0);
    EXPECT_STREQ(handler.GetText(), "Paused: 29 s before anyone may go on");
}

TEST_F(PauseHandlerTest, ThePausesReturnReleasesOnlyItsOwnMachinesButton)
{
    EXPECT_EQ(Offer(kPauseAdd, kOtherSlot), 0);
    EXPECT_EQ(owner.released, 0);
    EXPECT_EQ(Offer(kPauseAdd, kOurSlot), 3);
    EXPECT_EQ(owner.released, 1);
    // While paused it is one more event that drives the pause and passes on.
    EXPECT_EQ(Offer(kPause, kOurSlot), 3);
    EXPECT_EQ(Offer(kPauseAdd, kOurSlot), 0);
    EXPECT_EQ(owner.released, 1);
}

TEST_F(PauseHandlerTest, AFormatThatAsksForOtherArgumentsIsShownAsItStands)
{
    DeleteTextDatabase();
    LoadTestTexts(folder_, {{"PAUSE", "Paused"}, {"PAUSEREMOVAL", "%s and %s"}, {"PAUSETIMEOUT", "%n"}});
    g_connected = true;
    Offer(kPause, kOurSlot);
    EXPECT_STREQ(handler.GetShownText(), "%n");
    OfferTick();
    Pass(15ms);
    OfferTick();
    EXPECT_STREQ(handler.GetText(), "%s and %s");
}

/// The box of the pixels of the colour in the image the frame is composed in, left, top,
/// right and bottom inclusive; all -1 when none has it.
std::array<std::int32_t, 4> BoxOfColour(std::uint16_t colour)
{
    CImage* screen = CVideo::GetDrawingImage();
    std::array<std::int32_t, 4> box = {-1, -1, -1, -1};
    for (std::int32_t y = 0; y < screen->GetHeight(); ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(screen->GetPixelAddress(0, y));
        for (std::int32_t x = 0; x < screen->GetWidth(); ++x) {
            if (row[x] != colour) {
                continue;
            }
            box = box[0] < 0 ? std::array<std::int32_t, 4>{x, y, x, y}
                             : std::array<std::int32_t, 4>{std::min(box[0], x), std::min(box[1], y),
                                                           std::max(box[2], x), std::max(box[3], y)};
        }
        screen->ReleaseBits();
    }
    return box;
}

TEST_F(PauseHandlerTest, ThePauseTextIsDrawnInWhiteOverTheMiddleOfTheMap)
{
    std::filesystem::create_directories(folder_.Root() / "gfx");
    std::filesystem::copy(std::filesystem::path(BRANNOCH_DEMO_DATA) / "gfx" / "fonts", folder_.Root() / "gfx" / "fonts");
    LoadSystemFonts();
    // The map lies right of the panel's 244 pixels: its middle is 634 at 1024, 522 at 800.
    const struct {
        std::int32_t width;
        std::int32_t centre;
    } screens[] = {{1024, 634}, {800, 522}};
    {
        const StandInVideo video(1024, 768);
        handler.Draw(4);
        EXPECT_EQ(BoxOfColour(0xFFFF)[0], -1) << "nothing before the first pause";
    }
    Offer(kPause, kOurSlot);
    for (const auto& screen : screens) {
        const StandInVideo video(screen.width, 600);
        ASSERT_TRUE(video.Ok());
        handler.Draw(4);
        const std::array<std::int32_t, 4> box = BoxOfColour(0xFFFF);
        EXPECT_NEAR((box[0] + box[2]) / 2.0, screen.centre, 1.0) << "at width " << screen.width;
        EXPECT_GE(box[1], 40) << "at width " << screen.width;
        EXPECT_LT(box[3], 40 + 20) << "at width " << screen.width;
    }
    FreeSystemFontPictures();
    FreeSystemFonts();
}

TEST(PlayerInfoTimerTest, CountsSecondsOfSeventyTicksOnTheClocksEveryTick)
{
    g_now = Tarsk::TimerClock::time_point{} + 1h;
    Tarsk::SetTimeSource([] { return g_now; });
    CreateTimer(15);
    CPlayerInfoTimer countdown(2, "text");
    struct Step {
        int ticks;
        std::int32_t secondsLeft;
        int runOut;
    };
    // The clock stands still: its total ticks go on all the same.
    const Step steps[] = {{0, 2, 0}, {1, 1, 0}, {70, 1, 0}, {71, 0, 0}, {139, 0, 0}, {140, 0, 1}, {211, -1, 1}};
    int passed = 0;
    for (const Step& step : steps) {
        g_now += 15ms * (step.ticks - passed);
        passed = step.ticks;
        EXPECT_EQ(countdown.GetSecondsLeft(), step.secondsLeft) << step.ticks << " ticks";
        EXPECT_EQ(countdown.HandleEvent(nullptr), step.runOut) << step.ticks << " ticks";
    }
    EXPECT_EQ(countdown.GetText(), "text");
    CTQTimer::Shutdown();
    Tarsk::SetTimeSource({});
}

} // namespace
