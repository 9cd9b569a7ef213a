/** @file GameAppDelegate.cpp The life of the process: launching, the run loop, quitting, hiding and activation. */
#include "platform/shell/GameAppDelegate.h"

#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/PropertyList.h"
#include "platform/shell/TarskPaths.h"
#include "platform/shell/XErrorExit.h"
#include "platform/win32/Clock.h"
#include "platform/win32/MainRunLoop.h"
#include "platform/win32/MessageQueue.h"
#include "platform/win32/Timer.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace {

TARSK_FILE_LOG_CHANNEL(g_log);

std::recursive_mutex& GlobalGameLock()
{
    static std::recursive_mutex lock;
    return lock;
}

std::atomic<bool> g_active{true};
Tarsk::EventHandler g_viewHandler = nullptr;
/// The window went windowed for the hiding and goes back to full screen when shown again.
bool g_hiddenFromFullscreen = false;

/// Without the game's shutdown and without exit handlers: nothing is saved.
[[noreturn]] void EndProcess(int code)
{
    std::_Exit(code);
}

/// The folders that the game writes into, named under "dataDirs" of the defaults and made
/// beside the program; git keeps no empty folder.
void MakeDataFolders()
{
    const auto folders = Tarsk::ReadPlistArray(Tarsk::GetResourcePath() + "defaults.plist", "dataDirs");
    if (!folders) {
        return;
    }
    for (const std::string& folder : *folders) {
        Tarsk::MakePath(Tarsk::GetBundleFolder() + folder);
    }
}

/// The user quit (the window's close button, the system, the game's quit key) while the
/// game runs: the game is not asked, and since quitting is no failure the code is 0.
[[noreturn]] void GameQuitRequest()
{
    EndProcess(0);
}

void WillHide()
{
    Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper();
    if (wrapper == nullptr || !wrapper->IsFullscreen()) {
        return;
    }
    wrapper->StartTemporaryWindowedMode();
    g_hiddenFromFullscreen = true;
}

void DidUnhide()
{
    Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper();
    if (wrapper == nullptr || !g_hiddenFromFullscreen) {
        return;
    }
    g_hiddenFromFullscreen = false;
    wrapper->DoneTemporaryWindowedMode();
    wrapper->Raise();
}

/// The end of the run: the display is given back before the process ends.
[[noreturn]] void QuitGameThread()
{
    if (Tarsk::GameWindowWrapper* wrapper = Tarsk::GetWindowWrapper()) {
        wrapper->Close();
        delete wrapper;
    }
    EndProcess(0);
}

} // namespace

namespace Tarsk {

void SetViewEventHandler(EventHandler handler)
{
    g_viewHandler = handler;
}

int RunApplication(const GameHooks& hooks)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        g_log.Error("Cannot start the video: %s", SDL_GetError());
        return 1;
    }
    EndOnXServerErrors();
    StartClock();
    SaveMainRunLoop(CurrentRunLoop());
    LockGlobalLock();
    MakeDataFolders();
    hooks.callWinMain();
    DiscardMessage();
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
    // Never waits: the frame step paces the loop with its own sleep.
    for (;;) {
        PollTimers();
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0) {
            DispatchEvent(event);
        } else if (hooks.gameLoopStep() == 0) {
            break;
        }
    }
    hooks.gameLoopEnded();
    QuitGameThread();
}

void DispatchEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        GameQuitRequest();
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            g_active = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            g_active = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            WillHide();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            DidUnhide();
            break;
        default:
            break;
        }
    }
    if (g_viewHandler != nullptr) {
        g_viewHandler(event);
    }
}

void PumpEvents(unsigned milliseconds)
{
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
    const Uint64 start = SDL_GetTicks64();
    while (SDL_GetTicks64() - start < milliseconds) {
        SDL_Event event;
        if (SDL_PollEvent(&event) != 0) {
            DispatchEvent(event);
        }
    }
}

bool IsApplicationActive()
{
    return g_active;
}

void LockGlobalLock()
{
    GlobalGameLock().lock();
}

void UnlockGlobalLock()
{
    GlobalGameLock().unlock();
}

void EnterWaitState()
{
    if (GameWindowWrapper* wrapper = GetWindowWrapper()) {
        wrapper->StartWaitState();
    }
}

} // namespace Tarsk
