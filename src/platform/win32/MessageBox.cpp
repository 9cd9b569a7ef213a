/** @file MessageBox.cpp Win32's modal message box, shown as the system's alert over the game window. */
#include "platform/win32/MessageBox.h"

#include "platform/shell/GameWindowWrapper.h"
#include "platform/shell/LocalizedStrings.h"

#include <SDL.h>

#include <utility>

namespace {

// Turns a Win32 message box into an alert and the pressed button's index back into a Win32 answer.
// MessageBox picks titles and answers from the type, holds an AlertScope while the alert is up,
// and calls the installed alert function or, without one, SDL's box.
Tarsk::AlertFunction g_alert;

/// A button's title: the text under its key in "GameWrapper", else the key itself.
std::string ButtonTitle(const char* key)
{
    return Tarsk::LocalizedString("GameWrapper", key, key);
}

int ShowSystemAlert(const std::string& caption, const std::string& text, const std::vector<std::string>& buttons)
{
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        // Return presses the first button and Escape the last. A single button is the first, so it
        // gets Return only.
        if (i == 0) {
            flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        } else if (i == buttons.size() - 1) {
            flags = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        // The title is borrowed, not copied: `buttons` has to outlive the call that shows the box.
        data.push_back(SDL_MessageBoxButtonData{flags, static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, Tarsk::GetWrapperWindow(), caption.c_str(), text.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    // Stays -1 unless SDL reports a button, which the caller reads as no answer.
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        return -1;
    }
    return pressed;
}

/// The game window goes windowed and shows the cursor while the alert is up.
class AlertScope {
public:
    AlertScope() : wrapper_(Tarsk::GetWindowWrapper())
    {
        if (wrapper_ == nullptr) {
            return;
        }
        view_ = wrapper_->RenderView();
        wrapper_->StartTemporaryWindowedMode();
        if (view_ != nullptr) {
            // Read before the cursor is forced on, so that the destructor can put back the game's
            // own setting.
            cursorVisible_ = view_->CursorVisible();
            view_->SetCursorVisible(true);
        }
    }
    ~AlertScope()
    {
        if (wrapper_ == nullptr) {
            return;
        }
        wrapper_->DoneTemporaryWindowedMode();
        if (view_ != nullptr) {
            view_->SetCursorVisible(cursorVisible_);
        }
        Tarsk::ShowGameWindowIfFullscreen();
    }
    AlertScope(const AlertScope&) = delete;
    AlertScope& operator=(const AlertScope&) = delete;

private:
    Tarsk::GameWindowWrapper* wrapper_;
    Tarsk::GameOpenGLView* view_ = nullptr;
    bool cursorVisible_ = true;
};

} // namespace

namespace Windows {

int MessageBox(HWND, const char* text, const char* caption, UINT type)
{
    // Higher bits of the type are dropped: 0x24 gives 4, the yes and no set.
    const UINT set = type & 0xF;
    std::vector<std::string> buttons;
    // Runs parallel to the buttons: index 2 of yes, no and cancel answers IDCANCEL. A new set must
    // fill both in the same order.
    std::vector<int> answers;
    if (set == MB_YESNOCANCEL) {
        buttons = {ButtonTitle("yes"), ButtonTitle("no"), ButtonTitle("cancel")};
        answers = {IDYES, IDNO, IDCANCEL};
    } else if (set == MB_YESNO) {
        buttons = {ButtonTitle("yes"), ButtonTitle("no")};
        answers = {IDYES, IDNO};
    } else if (set == MB_OK) {
        buttons = {ButtonTitle("ok")};
        answers = {IDOK};
    } else {
        buttons = {"unsupported"};
        answers = {0};
    }
    // Lives until the return, so the window and cursor are restored after the alert closes, even
    // if the alert function throws.
    AlertScope scope;
    const int pressed = (g_alert ? g_alert : ShowSystemAlert)(caption != nullptr ? caption : "",
                                                              text != nullptr ? text : "", buttons);
    // Covers -1 as well as an index beyond the buttons from an installed function.
    if (pressed < 0 || pressed >= static_cast<int>(answers.size())) {
        return 0;
    }
    return answers[static_cast<std::size_t>(pressed)];
}

} // namespace Windows

namespace Tarsk {

void SetAlertFunction(AlertFunction alert)
{
    g_alert = std::move(alert);
}

} // namespace Tarsk
