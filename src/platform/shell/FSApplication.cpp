/** @file FSApplication.cpp The application's event filter. */
#include "platform/shell/FSApplication.h"

#include "platform/shell/GameAppDelegate.h"
#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/LocalizedStrings.h"

#include <string>

namespace {

/// Read on the first Command key and kept for the run.
const std::string& PassThroughCharacters()
{
    static const std::string characters = Tarsk::LocalizedString("GameWrapper", "passthroughCommands", "");
    return characters;
}

/// True when the menus take the key: the game does not see it.
bool IsMenuCommand(const SDL_KeyboardEvent& key)
{
    if (Tarsk::IsWrapperFullscreen() && key.keysym.sym == SDLK_TAB && key.repeat == 0) {
        SDL_MinimizeWindow(Tarsk::GetWrapperWindow());
        return true;
    }
    const SDL_Keycode character = key.keysym.sym;
    if (character <= 0 || character >= 0x80 || PassThroughCharacters().find(static_cast<char>(character)) == std::string::npos) {
        return false;
    }
    // Quit is the menus' one command.
    if (character == SDLK_q && key.type == SDL_KEYDOWN) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return true;
}

} // namespace

namespace Tarsk {

void FSApplication::SendEvent(const SDL_Event& event)
{
    const GameWindowWrapper* wrapper = GetWindowWrapper();
    GameOpenGLView* view = wrapper != nullptr ? wrapper->RenderView() : nullptr;
    if (view == nullptr) {
        return;
    }
    const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (isKey && (event.key.keysym.mod & KMOD_GUI) != 0 && IsMenuCommand(event.key)) {
        return;
    }
    view->HandleEvent(event);
}

void FSApplication::Install()
{
    SetViewEventHandler(SendEvent);
}

} // namespace Tarsk
