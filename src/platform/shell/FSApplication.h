/** @file FSApplication.h The application's event filter: the run loop's events go to the game window's view, but the menu's Command keys. */
#pragma once

#include <SDL.h>

namespace Tarsk {

/// Hands every event to the game window's view. A key with Command held is a menu command
/// when its character is among the pass-through characters ("passthroughCommands" of the
/// string table "GameWrapper"; Command-Q quits) and never reaches the game; Command-Tab in
/// full screen hides the application. Other Command keys reach the game as keys.
class FSApplication {
public:
    static void SendEvent(const SDL_Event& event);
    /// Makes the run loop hand its events through SendEvent.
    static void Install();
};

} // namespace Tarsk
