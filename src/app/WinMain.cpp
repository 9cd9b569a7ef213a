/** @file WinMain.cpp The game's entry: everything set up once for the whole run. */
#include "app/WinMain.h"

#include "app/CWindowsSystem.h"
#include "app/EndProcess.h"
#include "app/GameSounds.h"
#include "app/LoadScreen.h"
#include "app/RunObjects.h"
#include "app/StartUp.h"
#include "app/StartUpSettings.h"
#include "app/WindowProc.h"
#include "core/GameRandom.h"
#include "core/SessionService.h"
#include "data/CNewText.h"
#include "data/FatalError.h"
#include "drawing/CPaletteDB.h"
#include "drawing/CVideo.h"
#include "drawing/ImageTables.h"
#include "events/CTQInputEvent.h"
#include "events/SystemReceivers.h"
#include "frontend/CNewFrontEnd.h"
#include "frontend/FrontEndPages.h"
#include "frontend/GameBoxes.h"
#include "game/GameHooks.h"
#include "platform/movie/RealMoviePlayer.h"
#include "platform/sound/CSimpleSound.h"
#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/SettingsDialog.h"
#include "platform/shell/StartupSettings.h"
#include "platform/win32/Clock.h"
#include "platform/win32/ComFunctions.h"
#include "platform/win32/CursorFunctions.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/WindowCreation.h"
#include "platform/win32/WindowFunctions.h"
#include "scenario/CLoadingDisplay.h"
#include "widgets/CConsole.h"
#include "widgets/CHints.h"
#include "widgets/CInterface.h"
#include "widgets/CMessageHistoryList.h"
#include "widgets/CWindowFrameSet.h"
#include "widgets/GenericButtonSets.h"
#include "widgets/MessagePosters.h"
#include "widgets/SpanTable.h"
#include "windows/CCharacterWindow.h"
#include "windows/CPlayerInfoList.h"

#include <memory>

namespace {

constexpr const char* kSettingsFile = "settings.cfg";
constexpr const char* kMusicFile = "music.ini";
constexpr const char* kWindowClass = "StubDirectDrawWndClass";
constexpr Windows::UINT kDoubleClicks = 8;
constexpr Windows::DWORD kPopupVisible = 0x90000000U;
constexpr int kShowNormal = 5;
constexpr const char* kIconId = "101";
constexpr Windows::UINT kErrorIcon = 0x10;
constexpr std::int32_t kBackgrounds = 3;
/// The operating system's events served while the window settles.
constexpr unsigned kSettleMilliseconds = 300;
constexpr int kLoadScreenPresents = 5;
/// The intro movies in the order they play; a missing one is passed over.
constexpr const char* kIntroMovies[] = {"avi\\pellomar.mov", "avi\\hollin.mov", "avi\\game.mov"};

Windows::HWND g_window = nullptr;
std::unique_ptr<LoadingDisplayScope> g_loading;

/// Seeded from the time of day: the front end's background differs from start to start.
void SeedFromLocalTime()
{
    Windows::SYSTEMTIME now;
    Windows::GetLocalTime(&now);
    GameSrand(static_cast<std::uint32_t>(now.wYear + now.wMinute + now.wMilliseconds));
    GetStartUpSettings().frontEndBackground = GameRand() % kBackgrounds;
}

void CreateGameWindow(Windows::HINSTANCE instance)
{
    Windows::CoInitialize(nullptr);
    Windows::WNDCLASSEX windowClass;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = kDoubleClicks;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = Windows::LoadIcon(instance, kIconId);
    windowClass.hbrBackground = Windows::GetStockObject(4);
    windowClass.lpszClassName = kWindowClass;
    windowClass.hIconSm = windowClass.hIcon;
    if (Windows::RegisterClassEx(&windowClass) == 0) {
        EndProcessWithError("brannoch: the window class could not be registered.");
    }
    g_window = Windows::CreateWindowEx(0, kWindowClass, "Brannoch", kPopupVisible, 0, 0, Windows::GetSystemMetrics(0),
                                       Windows::GetSystemMetrics(1), nullptr, nullptr, instance, nullptr);
    if (g_window == nullptr) {
        Windows::UnregisterClass(kWindowClass, instance);
        Windows::MessageBox(nullptr, "Error Creating Window!", "Brannoch", kErrorIcon);
        EndProcessWithError("brannoch: the game window could not be created.");
    }
    Tarsk::SetWindowProcedure(WindowProc);
    Windows::ShowCursor(0);
    Windows::ShowWindow(g_window, kShowNormal);
    Windows::UpdateWindow(g_window);
}

void PlayIntroMovies()
{
    for (const char* movie : kIntroMovies) {
        Windows::ShowCursor(0);
        const std::unique_ptr<Tarsk::MoviePlayer> player = Tarsk::CreateMoviePlayer();
        if (player->Open(movie) > 0) {
            player->Play(Tarsk::MoviePlayer::kAnyStop);
        }
    }
}

/// Before the tables of the data: the window, the display, the fonts and the load screen.
void OpenWindow(Windows::HINSTANCE instance)
{
    CreateGameWindow(instance);
    BuildImageTables();
    GetRunObjects().video = std::make_unique<VideoForTheRun>();
    GetRunObjects().input = std::make_unique<CInput>();
    // Held by GetWindowsSystem until the shutdown deletes it.
    new CWindowsSystem;
    Tarsk::PumpEvents(kSettleMilliseconds);
    PlayIntroMovies();
    Windows::ShowCursor(0);
    if (CImage* screen = CVideo::GetDrawingImage()) {
        screen->Fill(0);
    }
    GetRunObjects().graphics = std::make_unique<GraphicsForTheRun>();
    if (std::unique_ptr<CImage> loadScreen = LoadLoadScreen()) {
        ShowLoadScreen(*loadScreen, kLoadScreenPresents);
    }
    // Over the load screen, which the display keeps under its strip.
    g_loading = std::make_unique<LoadingDisplayScope>();
}

/// The loading bar's step, and what start-up does at it beside the window-free loads.
void StepLoadingBar(std::int32_t progress, const char* key)
{
    g_loading->Step(progress, LookupText(key));
    switch (progress) {
    case 30:
        LoadGameSounds();
        StartGameMusic();
        GetRunObjects().network = std::make_unique<CNetwork>(false);
        break;
    case 40:
        GetPalette("arrows.act");
        GetPalette("statusbar.act");
        GetPalette("blob.bmp");
        LoadGenericButtonSets();
        break;
    case 42:
        CreateSpanTable();
        CreateWindowFrameSets();
        break;
    default:
        break;
    }
}

/// After the map object: the interface, which from now on routes the player's input.
void MakeInterface()
{
    CreateInterface();
    InstallMessageHistory();
    InstallConsole();
    CTQInputEvent::SetInputHandler([](CTQEvent* input) { return GetInterface()->HandleInput(input); });
    GetGameHooks().showHints = CHints::Open;
    InstallCharacterWindow();
    // What happens in the game reaches the player from now on.
    InstallMessagePosters();
    InstallGameBoxes();
    CreatePlayerInfoList();
}

/// Last of the start-up: the menus take the system's events and show the main menu.
void OpenFrontEnd()
{
    CNewFrontEnd& frontEnd = GetFrontEnd();
    InstallFrontEndPages(frontEnd, static_cast<std::uint32_t>(GetStartUpSettings().frontEndBackground), g_window);
    GetSystemReceivers().frontEnd = [](CTQEvent* event) { return GetFrontEnd().HandleEvent(event); };
    frontEnd.SetPage(CNewFrontEnd::kMainPage);
}

} // namespace

int WinMain(Windows::HINSTANCE instance, Windows::HINSTANCE, const char* commandLine, int)
{
    SetStartUpDefaults(commandLine);
    ReadSettingsFile(kSettingsFile);
    if (Tarsk::RunningStartupSettings().showSettingsDialog && !Tarsk::ShowSettingsDialog(kSettingsFile)) {
        EndProcess(0);
    }
    ReadMusicFile(kMusicFile);
    SeedFromLocalTime();
    GetGameHooks().keepAlive = [] {
        SoundIdle();
        ServiceSession();
    };
    StartUpHooks hooks;
    hooks.openWindow = [instance] { OpenWindow(instance); };
    hooks.afterGameMap = MakeInterface;
    hooks.progress = StepLoadingBar;
    StartUp(hooks);
    OpenFrontEnd();
    g_loading.reset();
    return 0;
}

void CallWinMain()
{
    WinMain(nullptr, nullptr, "", 0);
}
