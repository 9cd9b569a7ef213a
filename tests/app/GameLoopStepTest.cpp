/** @file GameLoopStepTest.cpp Tests of the frame step: the frame's budget of clock ticks, the quit message, the busy frame, the input the mini map and the map take, and the ping. */
#include "app/GameLoopStep.h"

#include "AppFixture.h"
#include "EndedProcess.h"
#include "app/LoadScreen.h"
#include "app/NetworkRules.h"
#include "app/WindowProc.h"
#include "core/CTagEntry.h"
#include "core/TagTable.h"
#include "core/WellKnownIds.h"
#include "events/CScheduler.h"
#include "events/CTQInputEvent.h"
#include "events/EventPosting.h"
#include "events/EventTypes.h"
#include "events/GenericEvents.h"
#include "events/MakeEvent.h"
#include "frontend/CNewFrontEnd.h"
#include "game/CTQGame.h"
#include "game/GameHooks.h"
#include "graphics/CFont.h"
#include "graphics/CFontDB.h"
#include "graphics/CMiniMap.h"
#include "network/CDirectPlay.h"
#include "network/CNetwork.h"
#include "platform/win32/CursorFunctions.h"
#include "support/FakeDirectPlay.h"
#include "support/BitmapBytes.h"
#include "support/StandInVideo.h"
#include "support/TestTexts.h"
#include "world/CGameMap.h"
#include "widgets/CInput.h"
#include "world/CGameMapBase.h"
#include "windows/CLagMessage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class GameLoopStepTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartClock();
        // Each event of these types takes that many clock ticks to run.
        onEvent = [this](CTQEvent* event) {
            const auto cost = ticksOfType.find(event->GetType());
            if (cost != ticksOfType.end()) {
                PassTicks(cost->second);
            }
        };
    }
    void TearDown() override
    {
        GetFrontEnd().ClosePage();
        Tarsk::SetWindowProcedure(nullptr);
        DeleteDirectPlay();
        AppFixture::TearDown();
    }
    static void Queue(std::uint32_t type)
    {
        QueueEvent(MakeEvent<CTQGenericEvent>(type, kSystemId).release());
    }
    std::vector<std::uint32_t> TypesRun() const
    {
        std::vector<std::uint32_t> types;
        for (const SeenEvent& event : SeenBesideTicks()) {
            types.push_back(event.type);
        }
        return types;
    }

    std::map<std::uint32_t, int> ticksOfType;
};

TEST_F(GameLoopStepTest, AFrameRunsDueEventsUntilMoreThanTwoTicksHavePassed)
{
    ticksOfType = {{100, 2}, {101, 0}, {102, 1}, {103, 0}};
    for (const std::uint32_t type : {100u, 101u, 102u, 103u}) {
        Queue(type);
    }
    RunGameFrame();
    // Two ticks do not stop the frame; the third does, before the fourth event.
    EXPECT_EQ(TypesRun(), (std::vector<std::uint32_t>{100, 101, 102}));
    seen.clear();
    RunGameFrame();
    EXPECT_EQ(TypesRun(), (std::vector<std::uint32_t>{103}));

    // One event is tried even when the frame's ticks are gone before it.
    ticksOfType = {{104, 5}, {105, 0}};
    Queue(104);
    Queue(105);
    seen.clear();
    RunGameFrame();
    EXPECT_EQ(TypesRun(), (std::vector<std::uint32_t>{104}));
}

TEST_F(GameLoopStepTest, EveryFrameEndsWithTheTickToTheSystemButABusyFrameDoesNothing)
{
    RunGameFrame();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().type, 25u);

    Queue(100);
    seen.clear();
    GetFrameState().frameBusy = true;
    RunGameFrame();
    EXPECT_TRUE(seen.empty());
    GetFrameState().frameBusy = false;
}

TEST_F(GameLoopStepTest, AKeyAmongTheFramesInputReachesTheGameMap)
{
    RouteInputThroughInterface();
    SetGameRunning(true);
    CreateGameMap();
    auto key = MakeEvent<CTQInputEvent>(CTQEVT_KEYUP, kSystemId);
    key->Set(CTQInputEventData::code, 1); // up
    GetScheduler()->AddPosted(key.release());
    RunGameFrame();
    // The map holds the key's scroll for the next tick (the witness of the system's
    // events takes this frame's tick before the map would).
    EXPECT_EQ(CGameMap::GetScrollOffsets().y, -10000);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().type, static_cast<std::uint32_t>(CTQEVT_KEYUP)) << "the input went the input's way";
    DeleteGameMap();
    CGameMap::ResetMapState();
}

TEST_F(GameLoopStepTest, BothFramesPollTheMouseBeforeTheyDrainTheInput)
{
    Tarsk::SetCursorPosSource([] { return Windows::POINT{40, 50}; });
    RunGameFrame();
    EXPECT_EQ(SeenBesideTicks(), (std::vector<SeenEvent>{{13, 0, 0, 40, 50}})) << "the game frame's move, taken at once";

    seen.clear();
    Tarsk::SetCursorPosSource([] { return Windows::POINT{41, 50}; });
    SetFrontEndActive(true);
    EXPECT_EQ(StepFrame(), 1);
    EXPECT_EQ(SeenBesideTicks(), (std::vector<SeenEvent>{{13, 0, 0, 41, 50}})) << "the front end's";
    Tarsk::SetCursorPosSource({});
}

/// A game map that keeps the types of the input handed to it.
class InputWitnessMap : public CGameMap {
public:
    explicit InputWitnessMap(std::vector<std::uint32_t>& seen) : seen_(seen) {}
    int HandleInput(CTQEvent* input) override
    {
        seen_.push_back(input->GetType());
        return CGameMap::HandleInput(input);
    }

private:
    std::vector<std::uint32_t>& seen_;
};

/// The game frame over a mini map of a 20 x 10 picture, its corner at (92, 670), and a
/// game map that keeps what input reaches it.
class MiniMapFrameTest : public GameLoopStepTest {
protected:
    void SetUp() override
    {
        GameLoopStepTest::SetUp();
        ASSERT_TRUE(video_.Ok());
        RouteInputThroughInterface();
        SetGameRunning(true);
        SetLocalPlayerQuery(APlayerExists);
        BitmapBytes picture;
        picture.width = 20;
        picture.height = 10;
        picture.bits = 16;
        picture.pixels = std::string(20 * 2 * 10, '\0');
        folder_.Write("gfx/interface/minimap.bmp", picture.Encode());
        SetGameMapMaker([this] { return new InputWitnessMap(mapSaw_); });
        CreateGameMap();
        CreateMiniMap();
        // A view without a display rectangle: a centring keeps its point as it is.
        CGameMapBase::ResetMapView();
    }
    void TearDown() override
    {
        DeleteMiniMap();
        DeleteGameMap();
        SetGameMapMaker({});
        CGameMap::ResetMapState();
        CGameMapBase::ResetMapView();
        GameLoopStepTest::TearDown();
    }
    static void Post(std::uint32_t type, std::int32_t x, std::int32_t y)
    {
        auto input = MakeEvent<CTQInputEvent>(type, kSystemId);
        input->Set(CTQInputEventData::x, x);
        input->Set(CTQInputEventData::y, y);
        GetScheduler()->AddPosted(input.release());
    }

    StandInVideo video_{1024, 768};
    std::vector<std::uint32_t> mapSaw_;
};

TEST_F(MiniMapFrameTest, AReleaseOverTheMiniMapCentresTheViewThereAndTheMapBeneathDoesNotSeeIt)
{
    struct Case {
        std::uint32_t type;
        std::int32_t x;
        std::int32_t y;
        CPoint centre; // the view's centre after the frame
        bool mapSeesIt;
    };
    const Case cases[] = {
        // (102 - 92) x 9472 / 20, (675 - 670) x 6016 / 10
        {CTQEVT_MOUSELBUP, 102, 675, {4736, 3008}, false},
        {CTQEVT_MOUSELBUP, 92, 670, {0, 0}, false},
        // The right edge is off the picture for a click, but on the mini map for a press.
        {CTQEVT_MOUSELBUP, 112, 670, {0, 0}, true},
        {CTQEVT_MOUSELBDOWN, 112, 670, {0, 0}, false},
        {CTQEVT_MOUSERBUP, 102, 675, {0, 0}, true},
        {CTQEVT_MOUSELBUP, 300, 300, {0, 0}, true},
    };
    for (const Case& c : cases) {
        mapSaw_.clear();
        Post(c.type, c.x, c.y);
        RunGameFrame();
        const CPoint centre = CGameMapBase::GetViewCentre();
        EXPECT_EQ(std::make_pair(centre.x, centre.y), std::make_pair(c.centre.x, c.centre.y))
            << c.type << " at " << c.x << ", " << c.y;
        EXPECT_EQ(mapSaw_, c.mapSeesIt ? std::vector<std::uint32_t>{c.type} : std::vector<std::uint32_t>{})
            << c.type << " at " << c.x << ", " << c.y;
    }

    // While the front end is open neither takes the input.
    SetFrontEndActive(true);
    mapSaw_.clear();
    Post(CTQEVT_MOUSELBUP, 102, 675);
    Post(CTQEVT_KEYUP, 0, 0);
    RunGameFrame();
    SetFrontEndActive(false);
    EXPECT_EQ(CGameMapBase::GetViewCentre().x, 0);
    EXPECT_TRUE(mapSaw_.empty());
}

TEST_F(MiniMapFrameTest, TheInputsTakerAnswersAsTheMiniMapOrTheMapDid)
{
    CTQInputEvent click;
    click.SetType(CTQEVT_MOUSELBUP);
    click.Set(CTQInputEventData::x, 102);
    click.Set(CTQInputEventData::y, 675);
    EXPECT_EQ(inputTaker(&click), 3) << "the mini map took it";
    SetFrontEndActive(true);
    EXPECT_EQ(inputTaker(&click), 0) << "nothing takes it while the front end is open";
    SetFrontEndActive(false);
    SetLocalPlayerQuery(nullptr);
    EXPECT_EQ(inputTaker(&click), 0) << "without a local player the mini map is not offered it: the map answers";
    DeleteMiniMap();
    DeleteGameMap();
    EXPECT_EQ(inputTaker(&click), 0) << "nothing is there to take it";
}

TEST_F(GameLoopStepTest, TheQuitMessageEndsTheLoopWhateverWaitsBehindIt)
{
    SetFrontEndActive(true);
    Tarsk::SetWindowProcedure(WindowProc);
    Tarsk::QueueMessage(nullptr, Windows::WM_LBUTTONDOWN, 1, 0);
    EXPECT_EQ(StepFrame(), 1);
    EXPECT_TRUE(CInput::IsLeftButtonDown());
    EXPECT_EQ(StepFrame(), 1) << "the front end stays open";

    Windows::PostQuitMessage(0);
    Tarsk::QueueMessage(nullptr, Windows::WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(StepFrame(), 0);
    EXPECT_TRUE(CInput::IsLeftButtonDown()) << "the message behind the quit is not served";
}

TEST_F(GameLoopStepTest, AVideoModeThatCannotBeSetAgainForAChosenGameEndsTheProcessWithAnError)
{
    // No display at all: the mode the game is to start in cannot be set.
    GetFrontEnd().SetResultName("scenarios\\demo");
    SetFrontEndActive(false);

    testing::internal::CaptureStderr();
    const int code = EndCodeOf([] { StepFrame(); });
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(error.find("the video mode could not be set again"), std::string::npos) << error;
    EXPECT_EQ(GetGame(), nullptr) << "no game is built";
}

TEST_F(GameLoopStepTest, APingGoesOutOnceMoreThanAHundredTicksHavePassed)
{
    FakeDirectPlayScope fake;
    CreateDirectPlay();
    SetSessionConnectedQuery([] { return true; });
    const auto sent = [&fake] { return fake.Sent().size(); };
    const std::int32_t now = GetTimer()->GetTotalTicks();
    struct Case {
        std::int32_t lastPing;
        std::size_t sentAfter;
        std::int32_t lastPingAfter;
    };
    const Case cases[] = {
        {now - 100, 0, now - 100},
        {now - 101, 1, now},
        // A tick count below the last ping's starts the count again.
        {now + 5, 1, 0},
    };
    for (const Case& c : cases) {
        GetFrameState().lastPingTick = c.lastPing;
        ApplyPingRule();
        GetScheduler()->SendOutgoing();
        EXPECT_EQ(sent(), c.sentAfter) << "last ping at " << c.lastPing;
        EXPECT_EQ(GetFrameState().lastPingTick, c.lastPingAfter) << "last ping at " << c.lastPing;
    }
    EXPECT_EQ(fake.Sent()[0].player, CDirectPlay::kAllPlayers);
}

/// A little-endian number of the message's bytes.
std::uint32_t Bytes(const std::vector<std::uint8_t>& message, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;) {
        value = value << 8 | message.at(at + i);
    }
    return value;
}

TEST_F(GameLoopStepTest, TheLagRuleOpensTheLagWindowOnceAReadyPlayerIsSilentForMoreThan999Ticks)
{
    CreateInterface();
    FakeDirectPlayScope fake;
    CDirectPlay* session = CreateDirectPlay();
    fake.Open(*session, false, 1);
    FakeDirectPlayScope::SetPlayers(*session, 3);
    const auto silence = [session](std::int32_t slot) -> std::int32_t& {
        return session->GetPlayerSlot(slot)->silence;
    };
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        session->GetPlayerSlot(slot)->ready = slot != 2;
    }
    silence(0) = 900;
    silence(1) = 5000; // this machine's own
    silence(2) = 5000; // not ready
    session->GetPlayerSlot(3)->ready = true;
    silence(3) = 5000; // beyond the session's players
    const std::int32_t now = GetTimer()->GetTotalTicks();
    const auto frameAfter = [now](std::int32_t ticks) {
        GetFrameState().lastFrameTick = now - ticks;
        ApplyLagRule();
    };

    frameAfter(99);
    EXPECT_EQ(silence(0), 999);
    EXPECT_EQ(CLagMessage::GetOpen(), nullptr) << "exactly 999 is no lag";
    EXPECT_EQ(silence(1), 5000);
    EXPECT_EQ(silence(2), 5000);
    EXPECT_EQ(silence(3), 5000);

    frameAfter(1);
    CLagMessage* window = CLagMessage::GetOpen();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsLagging());
    EXPECT_TRUE(GetInterface()->GetWindows().Contains(window));
    frameAfter(0);
    EXPECT_EQ(CLagMessage::GetOpen(), window) << "one window";

    // His pings bring him under the limit: the window is told, and goes at its next event.
    CNetwork::ReducePlayerLag(0);
    frameAfter(0);
    EXPECT_EQ(silence(0), 900);
    EXPECT_FALSE(window->IsLagging());
    // A tick count below the previous frame's (a new clock) adds nothing.
    frameAfter(-50);
    EXPECT_EQ(silence(0), 900);
    EXPECT_FALSE(window->IsLagging());
    delete window;
    EXPECT_EQ(CLagMessage::GetOpen(), nullptr);
    EXPECT_FALSE(GetInterface()->GetWindows().Contains(window)) << "off the interface as it goes";
    DeleteInterface();
}

TEST_F(GameLoopStepTest, APingLowersTheSilenceBy100NotBelow0)
{
    CDirectPlay* session = CreateDirectPlay();
    FakeDirectPlayScope::SetPlayers(*session, 2);
    struct Case {
        std::int32_t slot;
        std::int32_t before;
        std::int32_t after;
    };
    // Slot 2 lies beyond the session's players: its count stays.
    for (const Case c : {Case{1, 50, 0}, Case{1, 250, 150}, Case{2, 250, 250}}) {
        session->GetPlayerSlot(c.slot)->silence = c.before;
        CNetwork::ReducePlayerLag(c.slot);
        EXPECT_EQ(session->GetPlayerSlot(c.slot)->silence, c.after) << c.slot << ", " << c.before;
    }
}

TEST_F(GameLoopStepTest, ThePingAfterADifferenceOf101IsTheSessionPlayersPing)
{
    FakeDirectPlayScope fake;
    CreateDirectPlay();
    SetSessionConnectedQuery([] { return true; });
    GetFrameState().lastPingTick = GetTimer()->GetTotalTicks() - 101;
    ApplyPingRule();
    GetScheduler()->SendOutgoing();
    ASSERT_FALSE(fake.Sent().empty());
    // The message: the start token, the length word, then the type (4 bytes), the date
    // (4) and the receiver's kind (2) and number (4).
    const std::vector<std::uint8_t>& message = fake.Sent().back().bytes;
    EXPECT_EQ(Bytes(message, 0, 1), 0x3FU);
    EXPECT_EQ(Bytes(message, 3, 4), 269U) << "_CTQEVT_PING_";
    EXPECT_EQ(Bytes(message, 11, 2), 8U) << "the receiver's kind";
    EXPECT_EQ(Bytes(message, 13, 4), 1U) << "the receiver's number";
}

TEST_F(GameLoopStepTest, WhileANetworkGameWaitsTheLoadImageShowsALinePerPlayerUntilTheGameIsSingle)
{
    StandInVideo video(320, 240);
    ASSERT_TRUE(video.Ok());
    std::ifstream font(std::string(BRANNOCH_DEMO_DATA) + "/gfx/fonts/proformaB12.bmp", std::ios::binary);
    folder_.Write("gfx/fonts/proformaB12.bmp", std::string(std::istreambuf_iterator<char>(font), {}));
    LoadTestTexts(folder_, {{"MP_OK", "ready"}, {"MP_WAITING", "riding"}});
    CreateFontDatabase();
    CFont bold;
    ASSERT_EQ(bold.Load("gfx\\fonts\\proformaB12.bmp", 14), 1);
    std::strcpy(GetTagEntry(1300)->name, "Tranmere");

    // The load image: one colour, its corners marked, so that the copy's place shows.
    const auto paintLoadImage = [](CImage& image) {
        image.Fill(0x1234);
        SetPixelAt(image, 0, 0, 0x0F0F);
        SetPixelAt(image, 319, 239, 0x0F0F);
    };
    CImage& screen = *CVideo::GetDrawingImage();
    const auto differingPixels = [&screen](CImage& expected) {
        int differing = 0;
        for (std::int32_t y = 0; y < 240; ++y) {
            for (std::int32_t x = 0; x < 320; ++x) {
                differing += PixelAt(screen, x, y) != PixelAt(expected, x, y);
            }
        }
        return differing;
    };
    GetGameHooks().sessionPlayerCount = [] { return 2; };
    GetFrameState().loadImage = std::make_unique<CImage>(320, 240, 16, 1);
    paintLoadImage(*GetFrameState().loadImage);
    CImage expected(320, 240, 16, 1);
    paintLoadImage(expected);
    // Without a session object yet, the load image alone.
    RunGameFrame();
    EXPECT_EQ(differingPixels(expected), 0);

    CDirectPlay* session = CreateDirectPlay();
    FakeDirectPlayScope::SetPlayers(*session, 2);
    *session->GetPlayerSlot(0) = {.name = "Aldous", .country = 1300, .ready = true};
    *session->GetPlayerSlot(1) = {.name = "Bertrand", .country = -1, .ready = false};
    RunGameFrame();
    // Over the load image the lines from the middle, 76 pixels up, 16 apart.
    const int blank = differingPixels(expected);
    bold.DrawTextCenteredInColor("Aldous(Tranmere)   -    ready", 160, 120 - 76, &expected, 0xFFFF, nullptr);
    bold.DrawTextCenteredInColor("Bertrand()   -    riding", 160, 120 - 60, &expected, 0xFFFF, nullptr);
    EXPECT_EQ(differingPixels(expected), 0);
    EXPECT_GT(blank, 100) << "the lines are drawn";
    EXPECT_NE(GetFrameState().loadImage, nullptr) << "kept until the game starts";

    // Alone again: the image goes.
    GetGameHooks().sessionPlayerCount = [] { return 1; };
    RunGameFrame();
    EXPECT_EQ(GetFrameState().loadImage, nullptr);
    GetGameHooks() = GameHooks();
    ResetTagTables();
    DeleteFontDatabase();
    DeleteTextDatabase();
}

TEST_F(GameLoopStepTest, TheWaitingTextStandsOnAPanelOfTheLoadImageAtHalfStrength100PixelsInFromItsEdges)
{
    StandInVideo video(320, 240, true);
    ASSERT_TRUE(video.Ok());
    LoadTestTexts(folder_, {{"WAITING_FOR_PLAYERS", "Waiting"}});
    CreateFontDatabase();
    CImage image(320, 240, 16, 1);
    image.Fill(0xFFFF);
    DrawWaitingText(image);
    // White (31, 63, 31) at half: (15, 31, 15). The panel runs from (100, 100) to
    // (219, 139); the text lacks its font here.
    constexpr std::uint16_t kHalfWhite = 15 << 11 | 31 << 5 | 15;
    const struct {
        std::int32_t x;
        std::int32_t y;
        std::uint16_t pixel;
    } cases[] = {
        {100, 100, kHalfWhite}, {219, 139, kHalfWhite}, {160, 120, kHalfWhite}, {99, 100, 0xFFFF},
        {100, 99, 0xFFFF},      {220, 139, 0xFFFF},     {219, 140, 0xFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PixelAt(image, c.x, c.y), c.pixel) << c.x << ", " << c.y;
    }
    DeleteFontDatabase();
    DeleteTextDatabase();
}

} // namespace
