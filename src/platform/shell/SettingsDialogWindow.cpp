/** @file SettingsDialogWindow.cpp The settings dialog's own window, drawn by the shell. */
#include "platform/shell/SettingsDialogWindow.h"

#include "platform/shell/CreditsWindow.h"
#include "platform/shell/LogChannel.h"
#include "platform/shell/ShellFont.h"
#include "platform/shell/StartupSettings.h"

#include <string>

namespace {

// Runs the settings dialog as a small modal event loop on its own SDL window.
// RunSettingsDialogWindow sets up video, window and renderer, and Dialog alternates between
// drawing everything and handling one event until something ends it. Mouse clicks are matched to
// the layout's rectangles, and a control is identified by the address of its rectangle. Edits go
// straight into the caller's controls, even if Cancel follows, so the caller has to discard them
// on false.
TARSK_FILE_LOG_CHANNEL(dialogLog);

using namespace Tarsk::SettingsDialogLayout;

constexpr int kScale = 2;

bool Inside(const SDL_Rect& rect, int x, int y)
{
    const SDL_Point point{x, y};
    // SDL leaves out the right and bottom edges: a box at 30, 60 of 460 by 20 takes x from 30 to
    // 489 and y from 60 to 79.
    return SDL_PointInRect(&point, &rect) == SDL_TRUE;
}

void DrawCheckBox(SDL_Renderer* renderer, const SDL_Rect& area, const char* label, bool on)
{
    // Only this 18-pixel square is framed, but area as a whole takes the click, label included.
    const SDL_Rect box{area.x, area.y, 18, 18};
    SDL_SetRenderDrawColor(renderer, 220, 214, 196, 255);
    SDL_RenderDrawRect(renderer, &box);
    if (on) {
        // A margin of 4 on each side leaves 18 - 4 - 4 = 10 pixels for the mark.
        const SDL_Rect mark{area.x + 4, area.y + 4, 10, 10};
        SDL_RenderFillRect(renderer, &mark);
    }
    Tarsk::DrawShellText(renderer, area.x + 28, area.y + 2, label, kScale);
}

void DrawButton(SDL_Renderer* renderer, const SDL_Rect& area, const char* title, bool pressed)
{
    SDL_SetRenderDrawColor(renderer, pressed ? 120 : 80, pressed ? 104 : 70, 60, 255);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawColor(renderer, 220, 214, 196, 255);
    SDL_RenderDrawRect(renderer, &area);
    const int width = Tarsk::ShellTextWidth(title, kScale);
    Tarsk::DrawShellText(renderer, area.x + (area.w - width) / 2, area.y + (area.h - 14) / 2, title, kScale);
}

/// Drops the last UTF-8 character.
void EraseLastCharacter(std::string& text)
{
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes have the form 10xxxxxx, so bytes go until one without it has gone
        // too. For "é", stored as C3 A9, A9 is dropped, the loop goes on, and dropping C3 ends it.
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

/// Typed text joins the host, control characters left out, within the lobby host's size.
void Type(std::string& host, const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        // As a signed char, the bytes of non-ASCII characters would be negative and fail the test
        // against 0x20; unsigned, they are kept. The size limit counts bytes, not characters.
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte != 0x7F && host.size() < Tarsk::kMaxLobbyHost) {
            host.push_back(*c);
        }
    }
}

// Borrows the window, renderer and controls; all three must outlive Run, and the caller frees the
// first two.
class Dialog {
public:
    Dialog(SDL_Window* window, SDL_Renderer* renderer, Tarsk::SettingsDialogControls& controls)
        : window_(window), renderer_(renderer), controls_(controls)
    {
    }

    /// True for OK, false for Cancel.
    bool Run()
    {
        // SDL starts with text input on; the game window after the dialog needs it too.
        const bool typing = SDL_IsTextInputActive() == SDL_TRUE;
        SDL_StartTextInput();
        while (!ended_) {
            // Drawing comes before waiting, so the dialog shows before any input, and the effect
            // of each event appears on the next round. With no events the loop sleeps in
            // SDL_WaitEvent.
            Draw();
            SDL_Event event;
            if (SDL_WaitEvent(&event) == 1) {
                Handle(event);
            }
        }
        if (!typing) {
            SDL_StopTextInput();
        }
        return pressedOK_;
    }

private:
    void Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT:
            End(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                End(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Null when the press misses every control. Draw also uses pressed_ to show a held
                // button darker.
                pressed_ = ControlAt(event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // A control acts when the button is let go over the one it went down on.
                const SDL_Rect* released = ControlAt(event.button.x, event.button.y);
                // A press and a release that both miss are both null and would compare equal, so
                // the null test must come before the dereference in Press.
                if (released != nullptr && released == pressed_) {
                    Press(*released);
                }
                pressed_ = nullptr;
            }
            break;
        case SDL_TEXTINPUT:
            // There is no focus to manage: the host is the only text field and takes typing
            // wherever the mouse was clicked.
            Type(controls_.serverHostname, event.text.text);
            break;
        case SDL_KEYDOWN:
            Key(event.key.keysym.sym);
            break;
        default:
            break;
        }
    }

    void Key(SDL_Keycode key)
    {
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
            End(true);
        } else if (key == SDLK_ESCAPE) {
            End(false);
        } else if (key == SDLK_BACKSPACE) {
            EraseLastCharacter(controls_.serverHostname);
        }
    }

    const SDL_Rect* ControlAt(int x, int y) const
    {
        // The returned pointers are the addresses of the layout constants themselves, which Press
        // and Draw compare against; a copy of a rectangle would match nothing. kHostField is not
        // in the list, so clicking it has no effect.
        for (const SDL_Rect* control : {&kMusicBox, &kWindowedBox, &kStretchedBox, &kDontShowBox, &kCreditsButton,
                                        &kCancelButton, &kOKButton}) {
            if (Inside(*control, x, y)) {
                return control;
            }
        }
        return nullptr;
    }

    void Press(const SDL_Rect& control)
    {
        if (&control == &kMusicBox) {
            controls_.playBackgroundMusic = !controls_.playBackgroundMusic;
        } else if (&control == &kWindowedBox) {
            controls_.windowedMode = !controls_.windowedMode;
        } else if (&control == &kStretchedBox) {
            controls_.stretchedVideoModes = !controls_.stretchedVideoModes;
        } else if (&control == &kDontShowBox) {
            controls_.dontShowThisDialog = !controls_.dontShowThisDialog;
        } else if (&control == &kCreditsButton) {
            SDL_HideWindow(window_);
            // Runs inside the handling of this click, so the dialog neither draws nor takes events
            // until the credits return.
            Tarsk::RunCreditsWindow();
            SDL_ShowWindow(window_);
        } else {
            // Only Cancel and OK are left here, since ControlAt returns no other rectangles. A
            // control added to its list needs a branch of its own above, or it would act as
            // Cancel.
            End(&control == &kOKButton);
        }
    }

    void End(bool pressedOK)
    {
        ended_ = true;
        pressedOK_ = pressedOK;
    }

    void Draw()
    {
        SDL_SetRenderDrawColor(renderer_, 36, 32, 28, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, 220, 214, 196, 255);
        Tarsk::DrawShellText(renderer_, 30, 20, "Start-up settings", kScale);
        DrawCheckBox(renderer_, kMusicBox, "Play background music", controls_.playBackgroundMusic);
        DrawCheckBox(renderer_, kWindowedBox, "Windowed mode", controls_.windowedMode);
        DrawCheckBox(renderer_, kStretchedBox, "Stretched video modes", controls_.stretchedVideoModes);
        DrawCheckBox(renderer_, kDontShowBox, "Do not show this dialog", controls_.dontShowThisDialog);
        Tarsk::DrawShellText(renderer_, 30, kHostField.y + 5, "Lobby host", kScale);
        SDL_RenderDrawRect(renderer_, &kHostField);
        // The end of a long host stays in sight, where the typing goes.
        const std::size_t fits = static_cast<std::size_t>((kHostField.w - 12) / (Tarsk::kGlyphAdvance * kScale));
        const std::string& host = controls_.serverHostname;
        // If 25 fit and the host has 30 bytes, the last 25 are shown; the stored host is
        // untouched.
        const std::string shown = host.size() > fits ? host.substr(host.size() - fits) : host;
        Tarsk::DrawShellText(renderer_, kHostField.x + 6, kHostField.y + 5, shown + "_", kScale);
        DrawButton(renderer_, kCreditsButton, "Credits", pressed_ == &kCreditsButton);
        DrawButton(renderer_, kCancelButton, "Cancel", pressed_ == &kCancelButton);
        DrawButton(renderer_, kOKButton, "OK", pressed_ == &kOKButton);
        SDL_RenderPresent(renderer_);
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Tarsk::SettingsDialogControls& controls_;
    const SDL_Rect* pressed_ = nullptr;
    bool ended_ = false;
    bool pressedOK_ = false;
};

} // namespace

namespace Tarsk {

bool RunSettingsDialogWindow(SettingsDialogControls& controls)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        dialogLog.Error("No settings dialog without video: %s", SDL_GetError());
        // Initialising failed, so there is no SDL_QuitSubSystem to match it on this path.
        return true;
    }
    SDL_Window* window = SDL_CreateWindow("Settings", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    // Stays true when the window or renderer cannot be made. ShowSettingsDialog then goes on as
    // after OK, with the controls it read from the file.
    bool pressedOK = true;
    if (renderer == nullptr) {
        dialogLog.Error("No settings dialog window: %s", SDL_GetError());
    } else {
        pressedOK = Dialog(window, renderer, controls).Run();
        // Freed in reverse order of creation: renderer, then window, then the video subsystem.
        SDL_DestroyRenderer(renderer);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return pressedOK;
}

} // namespace Tarsk
